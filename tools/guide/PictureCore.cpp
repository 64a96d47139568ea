/*
 * Turns option texts into one finished picture of the cube. parseOptions fills a PictureOptions,
 * from which a scene is set up through the window's own model and then advanced by frames without
 * pixels, up to the one before the last. The last frame runs on a surface that writes into a
 * PixelPicture, and the result is cropped and enlarged at the end. The scene carries the state
 * from frame to frame, so the steps must run in that order. A contact sheet repeats the whole path
 * once for each panel.
 */
#include "PictureCore.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <type_traits>

#include "CorrectFrame.h"
#include "FloatText.h"
#include "Frame.h"
#include "PixelSurface.h"
#include "WindowModel.h"

namespace zentrel::guide {

namespace {

// The marks the frame asks, by the tool names the guide's picture list uses.
const std::map<std::string, Mark>& markNames() {
    // Built on the first call and shared afterwards. Options without a tool name are skipped,
    // because a std::string key cannot be made from a null pointer.
    static const std::map<std::string, Mark> names = [] {
        std::map<std::string, Mark> byName;
        for (const Option& o : kOptions) {
            if (o.toolName) {
                byName.emplace(o.toolName, o.mark);
            }
        }
        return byName;
    }();
    return names;
}

// The parts between the separators; a separator at the end ends the last part.
std::vector<std::string> split(const std::string& text, char by) {
    // Empty text gives no parts, "a," gives one, and "a,,b" gives three with an empty one in the
    // middle.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        // find returns npos when no separator is left; the min turns that into the text's end, so
        // the last part is cut there and start then passes the end and stops the loop.
        const std::size_t end = std::min(text.find(by, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

template <typename T>
bool parseNumber(const std::string& text, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // Not every C++ library reads floating point with from_chars.
        FloatRead<T> read{};
        if constexpr (std::is_same_v<T, float>) {
            read = readFloat(text);
        } else {
            read = readDouble(text);
        }
        // The value is stored even when the reading failed, so a caller may use it only after a
        // true result.
        value = read.value;
        return read.error == std::errc();
    } else {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // Both tests are needed: from_chars stops at the first character it cannot use, so "40px"
        // reads as 40 without an error, but ptr then falls short of the end.
        return ec == std::errc() && ptr == end;
    }
}

bool parseMarks(const std::string& text, MarkSet& marks) {
    // The list replaces the marks set before, defaults included; with an empty text the loop does
    // not run and no mark stays checked.
    marks.on.clear();
    for (const std::string& name : split(text, ',')) {
        const auto found = markNames().find(name);
        if (found == markNames().end()) {
            return false;
        }
        marks.on.insert(found->second);
    }
    return true;
}

// Both numbers are written straight into the caller's fields, so after a false result one or both
// may already have changed.
bool parseSize(const std::string& text, int& w, int& h) {
    const std::vector<std::string> parts = split(text, 'x');
    return parts.size() == 2 && parseNumber(parts[0], w) && parseNumber(parts[1], h) && w > 0 &&
           h > 0;
}

bool parseRect(const std::string& text, PixelRect& r) {
    const std::vector<std::string> parts = split(text, ',');
    int v[4];
    if (parts.size() != 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!parseNumber(parts[i], v[i])) {
            return false;
        }
    }
    r = PixelRect{v[0], v[1], v[2], v[3]};
    // Only the size must be positive. The corner may be negative or lie beyond the picture, which
    // cropAndZoom handles pixel by pixel.
    return v[2] > 0 && v[3] > 0;
}

}  // namespace

PictureOptions::PictureOptions() {
    marks.on = {Mark::RotateX, Mark::RotateY, Mark::RotateZ};
}

// The defaults are spelled out in this text, not taken from PictureOptions, so a default changed
// there must be changed here too.
const char* optionsHelp() {
    return "  --area WxH        drawing area in pixels (default 312x330)\n"
           "  --dpi N           logical dots per inch of the screen (default 96)\n"
           "  --marks a,b,...   the checked marks: rotate-x rotate-y rotate-z painter backface\n"
           "                    projection shade fan (default rotate-x,rotate-y,rotate-z;\n"
           "                    an empty list checks none)\n"
           "  --frames N        frames the timer runs (default 40; 0 is the first picture\n"
           "                    the window shows, before any tick)\n"
           "  --pov T           Point of View typed after the set-up, in twips\n"
           "  --angle R         Angle of Rotation typed after the set-up, in radians\n"
           "  --crop X,Y,W,H    keep only this part of the drawing area (pixels)\n"
           "  --zoom K          enlarge what is kept K times, each pixel a K x K square\n";
}

// Arguments are taken in pairs, name then value, and applied in order, so a repeated option ends
// with its last value. The first error stops the reading and leaves earlier changes in o; use o
// only when nothing is returned.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, PictureOptions& o) {
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            return name + " needs a value";
        }
        const std::string& value = args[i + 1];
        bool ok = false;
        if (name == "--area") {
            ok = parseSize(value, o.widthPx, o.heightPx);
        } else if (name == "--dpi") {
            // twipsPerPixel divides by this value, so zero must not get through.
            ok = parseNumber(value, o.dpi) && o.dpi > 0;
        } else if (name == "--marks") {
            ok = parseMarks(value, o.marks);
        } else if (name == "--frames") {
            ok = parseNumber(value, o.frames) && o.frames >= 0;
        } else if (name == "--pov") {
            // emplace() makes the optional hold a value before the text is read, so it stays set
            // even if the reading fails; the error returned below keeps that from mattering to a
            // caller who stops there.
            ok = parseNumber(value, o.pov.emplace());
        } else if (name == "--angle") {
            ok = parseNumber(value, o.angle.emplace());
        } else if (name == "--crop") {
            ok = parseRect(value, o.crop.emplace());
        } else if (name == "--zoom") {
            // cropAndZoom divides by the zoom, so it must be at least 1. Memory grows with its
            // square: at 64, one kept pixel becomes 4096.
            ok = parseNumber(value, o.zoom) && o.zoom >= 1 && o.zoom <= 64;
        } else if (isExtraOption(name)) {
            ok = parseExtra(name, value, o.extras);
        } else {
            return "unknown option " + name;
        }
        if (!ok) {
            return "cannot use " + name + " " + value;
        }
    }
    return std::nullopt;
}

// 1440 twips to the inch, at the screen's logical dots per inch.
float twipsPerPixel(double dpi) {
    // At 96 dots per inch this gives 1440 / 96 = 15, at 120 it gives 12.
    return single(1440 / dpi);
}

// Only the width and the dpi shape the scene; the area's height plays no part in the set-up.
Scene sceneForArea(int widthPx, double dpi) {
    const float perPixel = twipsPerPixel(dpi);
    PixelSurface nowhere(PixelView{}, perPixel, perPixel);
    WindowFront quiet;
    WindowModel window(nowhere, quiet);
    // The area's width as the window reads it back at its first showing.
    window.setUp(single(widthPx * double{perPixel}));
    return window.scene();
}

// The typed values go in after the set-up, so they replace what it chose; an option not given
// leaves the set-up's value.
Scene sceneFor(const PictureOptions& o) {
    Scene scene = sceneForArea(o.widthPx, o.dpi);
    if (o.pov) {
        scene.POV = *o.pov;
    }
    if (o.angle) {
        scene.DeltaTheta = *o.angle;
    }
    return scene;
}

// Advances the caller's scene in place; a count of zero or less leaves it as it was.
void runUnseenFrames(Scene& scene, const PictureOptions& o, long count) {
    const float perPixel = twipsPerPixel(o.dpi);
    PixelSurface nowhere(PixelView{}, perPixel, perPixel);
    Frame unseen(scene, o.marks, nowhere);
    for (long n = 0; n < count; ++n) {
        unseen.PipeLine();
    }
}

namespace {

// Frame count 0 draws the scene without running the pipeline; any other count runs it exactly once
// here, the earlier runs being the caller's task.
void runLastFrame(Scene& scene, const PictureOptions& o, DrawingSurface& shown) {
    Frame last(scene, o.marks, shown);
    if (o.frames == 0) {
        last.DrawCube();  // what the window's activation draws
    } else {
        last.PipeLine();
    }
}

}  // namespace

void runFrames(Scene& scene, const PictureOptions& o, DrawingSurface& shown) {
    // 40 frames become 39 unseen ones and the shown one; both 0 and 1 give no unseen frame.
    runUnseenFrames(scene, o, std::max(o.frames - 1, 0L));
    runLastFrame(scene, o, shown);
}

// Compares p1, p2 and p3 in that order with a freshly initialised scene, so a face is recognised
// wherever sorting has moved it. A face that matches none gives 0.
int builtSlotOf(const Face& f) {
    Scene fresh;
    Initialize(fresh, 1);
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        const Face& b = fresh.Faces[i];
        if (b.p1 == f.p1 && b.p2 == f.p2 && b.p3 == f.p3) {
            return i;
        }
    }
    return 0;
}

// Negative sizes become 0 before the cast to size_t, which would otherwise turn them into huge
// counts. The pixel count reads the members width and height, so they must stay declared before
// pixels.
PixelPicture::PixelPicture(int w, int h, PixelFormat f)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      format(f),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
             pixelValue(kBackgroundColor, f)) {}

// The view points into this picture's own pixels, so it must not outlive the picture or a resize
// of the vector.
PixelView PixelPicture::view() {
    return PixelView{pixels.data(), width, width, height, format};
}

// Works backwards from each output pixel to its source by whole-number division: with zoom 3 and a
// crop starting at x = 10, output columns 0 to 2 read column 10 and 3 to 5 read column 11.
PixelPicture cropAndZoom(const PixelPicture& picture, const PictureOptions& o) {
    const PixelRect kept = o.crop.value_or(PixelRect{0, 0, picture.width, picture.height});
    const int k = o.zoom;
    PixelPicture out(kept.width * k, kept.height * k, picture.format);
    const std::uint32_t outside = pixelValue(0, picture.format);
    for (int y = 0; y < out.height; ++y) {
        const int fromY = kept.y + y / k;
        for (int x = 0; x < out.width; ++x) {
            const int fromX = kept.x + x / k;
            // at() checks no range, so a crop that reaches past the picture must be caught before
            // the read; those pixels get colour 0.
            const bool inside =
                fromX >= 0 && fromY >= 0 && fromX < picture.width && fromY < picture.height;
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                       static_cast<std::size_t>(x)] = inside ? picture.at(fromX, fromY) : outside;
        }
    }
    return out;
}

namespace {

constexpr std::int32_t kSeedColour = 0x00C000;  // green, blue-green-red

// Passes the program's drawing on, changing two things: each fan is drawn in
// its triangle's own colour, and each flood fill becomes its start pixel,
// drawn after everything else so that no later edge hides it.
class MarkingSurface : public SurfaceDecorator {
  public:
    // Keeps references only. The scene must be the very one the frame runs on, since Line reads
    // its faces while the frame is being drawn.
    MarkingSurface(DrawingSurface& inner, const Scene& scene, const Marks& marks,
                   const PictureExtras& extras)
        : SurfaceDecorator(inner), scene_(scene), marks_(marks), extras_(extras) {}

    void Cls() override {
        drawn_.clear();
        seeds_.clear();
        // Lets the first fan after a clear count as a new one even if no edge was drawn before it.
        afterEdge_ = true;
        SurfaceDecorator::Cls();
    }
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override {
        // An empty list means the slots have not been read since the last Cls. If culling leaves
        // no face, it stays empty and is read again at each line, which changes nothing.
        if (drawn_.empty()) {
            drawn_ = drawnSlots();  // the frame's stages have all run by its first line
            face_ = kNoFace;
        }
        if (color == kEdgeColor) {
            afterEdge_ = true;
        } else if (extras_.faceColours && color == kFillColor) {
            // A fan after an edge is the next drawn slot's.
            if (afterEdge_) {
                // Moves on once per fan: the first fill line after an edge steps to the next slot,
                // and the fan's other lines keep it. From kNoFace, the largest size_t, the step
                // wraps round to 0, the first entry.
                ++face_;
                afterEdge_ = false;
            }
            if (face_ < drawn_.size()) {
                // The colour follows the triangle, not its slot, so it stays the same when sorting
                // moves the face from frame to frame.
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
            // Row first, then equal first and last columns: a span of one pixel. It must come
            // before the inner EndFrame to belong to this frame.
            SurfaceDecorator::Span(y, x, x, kSeedColour);
        }
        SurfaceDecorator::EndFrame();
    }

  private:
    // Slots in ascending order, without those whose dot is zero or less when culling is on. Line
    // pairs fans with this list by counting, so it must match the faces the frame draws and their
    // order.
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

// The drawing area's whole picture for the options, before any crop, from
// the scene the frames before the last one left.
PixelPicture drawArea(Scene scene, const PictureOptions& o, PixelFormat format) {
    // The scene is a copy, so running the last frame here leaves the caller's scene one frame
    // behind, ready to be used again.
    const float perPixel = twipsPerPixel(o.dpi);
    PixelPicture picture(o.widthPx, o.heightPx, format);
    PixelSurface surface(picture.view(), perPixel, perPixel);
    if (o.extras.pipeline != Pipeline::Program) {
        // The program's frames turn the cube; the correct stages draw the last one.
        PixelSurface nowhere(PixelView{}, perPixel, perPixel);
        runLastFrame(scene, o, nowhere);
        drawCorrect(scene, o.marks, surface, o.extras.pipeline == Pipeline::DepthBuffer,
                    o.extras.faceColours);
    } else if (o.extras.faceColours || o.extras.seeds) {
        MarkingSurface marking(surface, scene, o.marks, o.extras);
        runLastFrame(scene, o, marking);
    } else {
        runLastFrame(scene, o, surface);
    }
    return picture;
}

// The frame with the marked stages added in the order the guide takes them,
// then the correct pipeline with all of them, three to a row.
PixelPicture contactSheet(const PictureOptions& o, PixelFormat format) {
    PictureOptions panel = o;
    // Without this, drawPicture would call contactSheet again for each panel and never end.
    panel.extras.sheet = false;
    // Crop and zoom are dropped because the grid below counts on panels of exactly widthPx by
    // heightPx.
    panel.crop.reset();
    panel.zoom = 1;
    for (const Mark stage : {Mark::Projection, Mark::BackFace, Mark::Painter, Mark::Shade}) {
        panel.marks.on.erase(stage);
    }
    std::vector<PixelPicture> panels{drawPicture(panel, format)};
    for (const Mark stage : {Mark::Projection, Mark::BackFace, Mark::Painter, Mark::Shade}) {
        if (o.marks.checked(stage)) {
            // Stages pile up: each panel keeps those added before it, so after the loop the marks
            // are again the ones asked for, as the last panel needs.
            panel.marks.on.insert(stage);
            panels.push_back(drawPicture(panel, format));
        }
    }
    panel.extras.pipeline = Pipeline::Correct;
    panels.push_back(drawPicture(panel, format));

    constexpr int kGap = 6;
    constexpr int kColumns = 3;
    // Rounds up: 4 panels give (4 + 2) / 3 = 2 rows, and so do 6.
    const int rows = (static_cast<int>(panels.size()) + kColumns - 1) / kColumns;
    // One gap more than there are columns or rows, to frame the sheet: at 312x330 with two rows, 3
    // * 312 + 4 * 6 = 960 by 2 * 330 + 3 * 6 = 678.
    PixelPicture sheet(kColumns * o.widthPx + (kColumns + 1) * kGap,
                       rows * o.heightPx + (rows + 1) * kGap, format);
    std::fill(sheet.pixels.begin(), sheet.pixels.end(), pixelValue(0xFFFFFF, format));
    for (std::size_t k = 0; k < panels.size(); ++k) {
        // For k = 4 at 312x330 the panel stands in column 1, row 1: left is 6 + 318 = 324 and top
        // is 6 + 336 = 342.
        const int left = kGap + static_cast<int>(k % kColumns) * (o.widthPx + kGap);
        const int top = kGap + static_cast<int>(k / kColumns) * (o.heightPx + kGap);
        const PixelPicture& p = panels[k];
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                sheet.pixels[static_cast<std::size_t>(top + y) *
                                 static_cast<std::size_t>(sheet.width) +
                             static_cast<std::size_t>(left + x)] = p.at(x, y);
            }
        }
    }
    return sheet;
}

}  // namespace

Scene sceneBeforeLastFrame(const PictureOptions& o) {
    Scene scene = sceneFor(o);
    runUnseenFrames(scene, o, std::max(o.frames - 1, 0L));
    return scene;
}

PixelPicture drawLastFrame(Scene scene, const PictureOptions& o, PixelFormat format) {
    // The crop comes after the drawing, so it changes neither the scene nor its scale.
    return cropAndZoom(drawArea(std::move(scene), o, format), o);
}

PixelPicture drawPicture(const PictureOptions& o, PixelFormat format) {
    // Sheets branch off before any scene is set up, as each panel comes back through this function
    // with its own marks.
    if (o.extras.sheet) {
        return contactSheet(o, format);
    }
    return drawLastFrame(sceneBeforeLastFrame(o), o, format);
}

}  // namespace zentrel::guide
