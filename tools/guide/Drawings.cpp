#include "Drawings.h"

#include <vector>

#include "CorrectFrame.h"
#include "FigureTools.h"
#include "ImageSurface.h"

namespace zentrel::guide {

namespace {

constexpr std::int32_t kSeedColour = 0x00C000;  // green, blue-green-red

// Passes the program's drawing on, changing two things: each fan is drawn in
// its triangle's own colour, and each flood fill becomes its start pixel,
// drawn after everything else so that no later edge hides it.
class MarkingSurface : public SurfaceDecorator {
  public:
    MarkingSurface(DrawingSurface& inner, const Scene& scene, const Marks& marks,
                   const PictureExtras& extras)
        : SurfaceDecorator(inner), scene_(scene), marks_(marks), extras_(extras) {}

    void Cls() override {
        drawn_.clear();
        seeds_.clear();
        afterEdge_ = true;
        SurfaceDecorator::Cls();
    }
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override {
        if (drawn_.empty()) {
            drawn_ = drawnSlots();  // the frame's stages have all run by its first line
            face_ = kNoFace;
        }
        if (color == kEdgeColor) {
            afterEdge_ = true;
        } else if (extras_.faceColours && color == kFillColor) {
            // A fan after an edge is the next drawn slot's.
            if (afterEdge_) {
                ++face_;
                afterEdge_ = false;
            }
            if (face_ < drawn_.size()) {
                color = faceColour(builtSlotOf(scene_.Faces[drawn_[face_]]));
            }
        }
        SurfaceDecorator::Line(X1, Y1, X2, Y2, color);
    }
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override {
        if (extras_.seeds) {
            seeds_.push_back({x, y});
        } else {
            SurfaceDecorator::FloodFill(x, y, borderColor);
        }
    }
    void EndFrame() override {
        for (const auto& [x, y] : seeds_) {
            SurfaceDecorator::Span(y, x, x, kSeedColour);
        }
        SurfaceDecorator::EndFrame();
    }

  private:
    std::vector<int> drawnSlots() const {
        std::vector<int> list;
        const bool culling = marks_.checked(Mark::BackFace);
        for (int i = kFirstFace; i <= kLastFace; ++i) {
            if (!culling || scene_.Faces[i].dot > 0) {
                list.push_back(i);
            }
        }
        return list;
    }

    const Scene& scene_;
    const Marks& marks_;
    const PictureExtras& extras_;
    std::vector<int> drawn_;
    std::vector<std::pair<std::int32_t, std::int32_t>> seeds_;
    static constexpr std::size_t kNoFace = static_cast<std::size_t>(-1);
    std::size_t face_ = kNoFace;  // the drawn slot whose fan is being drawn
    bool afterEdge_ = true;
};

// The drawing area's whole picture for the options, before any crop.
QImage drawFrame(const PictureOptions& o) {
    Scene scene = sceneFor(o);
    const float perPixel = twipsPerPixel(o.dpi);
    ImageSurface picture(o.widthPx, o.heightPx, perPixel, perPixel);
    if (o.extras.pipeline != Pipeline::Program) {
        // The program's frames turn the cube; the correct stages draw the last one.
        ImageSurface nowhere(0, 0, perPixel, perPixel);
        runFrames(scene, o, nowhere);
        drawCorrect(scene, o.marks, picture, o.extras.pipeline == Pipeline::DepthBuffer,
                    o.extras.faceColours);
    } else if (o.extras.faceColours || o.extras.seeds) {
        MarkingSurface marking(picture, scene, o.marks, o.extras);
        runFrames(scene, o, marking);
    } else {
        runFrames(scene, o, picture);
    }
    return picture.image();
}

// The frame with the marked stages added in the order the guide takes them,
// then the correct pipeline with all of them, three to a row.
QImage contactSheet(const PictureOptions& o) {
    PictureOptions panel = o;
    panel.extras.sheet = false;
    panel.crop.reset();
    panel.zoom = 1;
    for (const Mark stage : {Mark::Projection, Mark::BackFace, Mark::Painter, Mark::Shade}) {
        panel.marks.on.erase(stage);
    }
    std::vector<QImage> panels{drawFrame(panel)};
    for (const Mark stage : {Mark::Projection, Mark::BackFace, Mark::Painter, Mark::Shade}) {
        if (o.marks.checked(stage)) {
            panel.marks.on.insert(stage);
            panels.push_back(drawFrame(panel));
        }
    }
    panel.extras.pipeline = Pipeline::Correct;
    panels.push_back(drawFrame(panel));

    constexpr int kGap = 6;
    constexpr int kColumns = 3;
    const int rows = (static_cast<int>(panels.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * o.widthPx + (kColumns + 1) * kGap,
                 rows * o.heightPx + (rows + 1) * kGap, QImage::Format_RGB32);
    sheet.fill(qRgb(255, 255, 255));
    for (std::size_t k = 0; k < panels.size(); ++k) {
        const int left = kGap + static_cast<int>(k % kColumns) * (o.widthPx + kGap);
        const int top = kGap + static_cast<int>(k / kColumns) * (o.heightPx + kGap);
        const QImage p = panels[k].convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                sheet.setPixel(left + x, top + y, p.pixel(x, y));
            }
        }
    }
    return sheet;
}

}  // namespace

QImage makePicture(const PictureOptions& o) {
    if (o.extras.sheet) {
        return contactSheet(o);
    }
    return cropAndZoom(drawFrame(o), o);
}

}  // namespace zentrel::guide
