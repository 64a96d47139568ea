// Every frame of the picture cases against the digest recorded for it (see
// RecordFramePictures.cpp). A frame that differs is saved as a PNG under
// frame_pictures_failed/ in the build folder, for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "FramePictures.h"
#include "Support.h"

namespace zentrel::test {
namespace {

std::map<std::string, std::string> recordedLines() {
    std::map<std::string, std::string> lines;
    std::ifstream in(ZENTREL_FRAME_PICTURES);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name, frame;
        fields >> name >> frame;
        lines[name + " " + frame] = line;
    }
    return lines;
}

void saveForALook(const std::string& name, int frame, const QImage& picture) {
    QString file = QString::fromStdString(name + "-" + std::to_string(frame) + ".png");
    file.replace('/', '_');
    QDir().mkpath("frame_pictures_failed");
    picture.save("frame_pictures_failed/" + file);
}

// Compares the frames of every case with this fill; returns how many.
std::size_t compareFrames(PictureCase::Fill fill,
                          const std::map<std::string, std::string>& recorded) {
    std::size_t compared = 0;
    for (const PictureCase& c : pictureCases()) {
        if (c.fill != fill) {
            continue;
        }
        drawCase<ImageSurface>(c, [&](int frame, const ImageSurface& surface) {
            const std::string key = c.name + " " + std::to_string(frame);
            const auto it = recorded.find(key);
            ASSERT_NE(it, recorded.end()) << "nothing recorded for " << key;
            const std::string now = fixtureLine(c.name, frame, digestOf(pixelsOf(surface)));
            EXPECT_EQ(now, it->second);
            if (now != it->second) {
                saveForALook(c.name, frame, surface.image());
            }
            ++compared;
        });
    }
    return compared;
}

class FramePictures : public testing::TestWithParam<PictureCase::Fill> {};

TEST_P(FramePictures, EveryFrameHasThePixelsRecordedForIt) {
    const std::map<std::string, std::string> recorded = recordedLines();
    ASSERT_FALSE(recorded.empty()) << "no fixture at " << ZENTREL_FRAME_PICTURES;
    // A third of the recorded frames for each fill.
    EXPECT_EQ(compareFrames(GetParam(), recorded) * 3, recorded.size());
}

INSTANTIATE_TEST_SUITE_P(Fills, FramePictures,
                         testing::Values(PictureCase::Fill::Wire, PictureCase::Fill::Flood,
                                         PictureCase::Fill::Fan),
                         [](const auto& info) { return std::string(fillName(info.param)); });

}  // namespace
}  // namespace zentrel::test
