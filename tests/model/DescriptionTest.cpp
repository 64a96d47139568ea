// What the drawing's description says: the stages on, the fill, turning or
// stopped with the faces the last frame drew; every word in the person's
// language.
#include <string>

#include "ModelFixture.h"
#include "Translatable.h"

namespace zentrel::test {
namespace {

std::string asIs(const char*, const char* english) {
    return english;
}

class Description : public ModelTest {
  protected:
    void SetUp() override { setUpStopped(); }
};

TEST_F(Description, SaysTheStagesTheFillAndWhetherTheCubeTurns) {
    const struct {
        std::initializer_list<Mark> on;
        const char* expected;
    } cases[] = {
        {{}, "No stage on: a wire frame. Turning."},
        {{Mark::RotateX, Mark::Faces, Mark::AllowMouse}, "No stage on: a wire frame. Turning."},
        {{Mark::Projection}, "Stages on: Projection. Turning."},
        {{Mark::Shade, Mark::BackFace},
         "Stages on: Shade, Backface Culling. Faces filled by a flood fill. Turning."},
        {{Mark::Shade, Mark::API}, "Stages on: Shade. Faces filled by a fan of lines. Turning."},
        {{Mark::API}, "No stage on: a wire frame. Turning."},  // no fill without Shade
        {{Mark::Shade, Mark::Painter, Mark::BackFace, Mark::Projection},
         "Stages on: Shade, Painter's Algorithm, Backface Culling, Projection. Faces filled by a "
         "flood fill. Turning."},
    };
    model.mnuStart_Click();
    for (const auto& c : cases) {
        setOnly(c.on);
        EXPECT_EQ(model.pictureDescription(asIs), c.expected);
    }
}

TEST_F(Description, StoppedItNamesTheFacesTheLastFrameDrew) {
    setOnly({});
    model.DrawCube();  // no culling: all twelve
    EXPECT_EQ(
        model.pictureDescription(asIs),
        "No stage on: a wire frame. Stopped. Faces seen: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.");
    // Culled, the unturned cube shows no face square on: none is named.
    setOnly({Mark::BackFace, Mark::AllowMouse});
    model.DrawCube();
    EXPECT_EQ(model.pictureDescription(asIs), "Stages on: Backface Culling. Stopped.");
    // Turned by hand, it shows some.
    model.PictureBox1_ArrowKey(WindowModel::Arrow::Up);
    const std::string said = model.pictureDescription(asIs);
    EXPECT_EQ(said.rfind("Stages on: Backface Culling. Stopped. Faces seen: ", 0), 0u) << said;
}

TEST_F(Description, EveryWordGoesThroughTheTranslation) {
    // A translation that marks what it was given, by its kind, shows which
    // words passed: a caption in brackets, a sentence's words in angles.
    const auto marked = [](const char* context, const char* english) {
        return std::string(context) == kTextContext      ? "[" + std::string(english) + "]"
               : std::string(context) == kMessageContext ? "<" + std::string(english) + ">"
                                                         : std::string("?");
    };
    setOnly({Mark::Shade, Mark::BackFace});
    model.mnuStart_Click();
    EXPECT_EQ(
        model.pictureDescription(marked),
        "<Stages on: [Shade]<, >[Backface Culling].> <Faces filled by a flood fill.> <Turning.>");
    model.mnuStop_Click();
    setOnly({});
    model.DrawCube();
    const std::string said = model.pictureDescription(marked);
    EXPECT_EQ(said.rfind("<No stage on: a wire frame.> <Stopped.> <Faces seen: 1<, >2<, >3", 0), 0u)
        << said;
}

}  // namespace
}  // namespace zentrel::test
