/*
 * Turns option words into settings, and settings into an image. parseOptions fills a
 * PictureOptions from name and value pairs, leaving the extra options to isExtraOption and
 * parseExtra. render then builds the scene, runs the frames on a surface of the area's size, and
 * crops and enlarges the result. The scene is shared by every frame and changes as they run, so
 * the set-up and the typed values must come before runFrames.
 */
#include "Picture.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>

#include "Twips.h"
#include "WindowModel.h"

namespace zentrel::guide {

namespace {

// The marks the frame asks, by the tool names the guide's picture list uses.
const std::map<std::string, Mark>& markNames() {
    // Built from kOptions on the first call and kept until the program ends, so iterators into it
    // stay valid. Options without a tool name are left out.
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

// Empty text gives no parts at all, which is how an empty mark list comes to check nothing.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) {
        parts.push_back(part);
    }
    return parts;
}

template <typename T>
bool parseNumber(const std::string& text, T& value) {
    // The whole text must be the number: for "40x" from_chars succeeds but stops at the x, so ptr
    // is not end and the text is refused.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool parseMarks(const std::string& text, MarkSet& marks) {
    // Clearing first makes the list replace the default marks instead of adding to them.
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

bool parseSize(const std::string& text, int& w, int& h) {
    const std::vector<std::string> parts = split(text, 'x');
    return parts.size() == 2 && parseNumber(parts[0], w) && parseNumber(parts[1], h) && w > 0 &&
           h > 0;
}

bool parseRect(const std::string& text, QRect& r) {
    const std::vector<std::string> parts = split(text, ',');
    int v[4];
    // The count is checked before any part is indexed. X and Y may be negative; just the width and
    // height must be above zero.
    if (parts.size() != 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!parseNumber(parts[i], v[i])) {
            return false;
        }
    }
    r = QRect(v[0], v[1], v[2], v[3]);
    return v[2] > 0 && v[3] > 0;
}

}  // namespace

PictureOptions::PictureOptions() {
    marks.on = {Mark::RotateX, Mark::RotateY, Mark::RotateZ};
}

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

// Takes the arguments two at a time and stops at the first error. Values read before the error
// stay in o, so a caller that gets an error text should drop o. When an option is repeated, the
// later value wins.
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
            ok = parseNumber(value, o.dpi) && o.dpi > 0;
        } else if (name == "--marks") {
            ok = parseMarks(value, o.marks);
        } else if (name == "--frames") {
            ok = parseNumber(value, o.frames) && o.frames >= 0;
        } else if (name == "--pov") {
            // emplace makes the optional hold a value for parseNumber to write into. It stays set
            // even if parsing fails, but then the error return below ends the reading.
            ok = parseNumber(value, o.pov.emplace());
        } else if (name == "--angle") {
            ok = parseNumber(value, o.angle.emplace());
        } else if (name == "--crop") {
            ok = parseRect(value, o.crop.emplace());
        } else if (name == "--zoom") {
            // The upper limit bounds the image size: at 64 the default 312 x 330 area already
            // becomes 19968 x 21120 pixels.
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

float twipsPerPixel(double dpi) {
    return TwipsScale::atDpi(dpi, dpi).perPixelX();
}

Scene sceneForArea(int widthPx, double dpi) {
    const float perPixel = twipsPerPixel(dpi);
    // The window needs a surface to be built, but just its scene is wanted, so this one has no
    // pixels.
    ImageSurface nowhere(0, 0, perPixel, perPixel);
    WindowFront quiet;
    WindowModel window(nowhere, quiet);
    // The area's width as the window reads it back at its first showing.
    window.setUp(TwipsScale::atDpi(dpi, dpi).fromPixelsX(widthPx));
    return window.scene();
}

Scene sceneFor(const PictureOptions& o) {
    Scene scene = sceneForArea(o.widthPx, o.dpi);
    // Applied after the set-up, so that a typed value replaces the one the set-up left in the
    // scene.
    if (o.pov) {
        scene.POV = *o.pov;
    }
    if (o.angle) {
        scene.DeltaTheta = *o.angle;
    }
    return scene;
}

void runFrames(Scene& scene, const PictureOptions& o, DrawingSurface& shown) {
    Frame last(scene, o.marks, shown);
    if (o.frames == 0) {
        last.DrawCube();  // what the window's activation draws
        return;
    }
    // Drawing only reads the scene, so the frames before the last one run
    // on a picture of no pixels: the same scene, without the cost.
    const float perPixel = twipsPerPixel(o.dpi);
    ImageSurface nowhere(0, 0, perPixel, perPixel);
    Frame unseen(scene, o.marks, nowhere);
    // Counting from 1 leaves one frame for the real surface: with 40 frames, 39 run here and the
    // 40th is drawn below. With 1 frame the loop does not run.
    for (long n = 1; n < o.frames; ++n) {
        unseen.PipeLine();
    }
    last.PipeLine();
}

QImage cropAndZoom(QImage image, const PictureOptions& o) {
    // Cropping comes first, so the rectangle is in pixels of the drawing area whatever the zoom. A
    // 20 x 10 part at zoom 8 gives 160 x 80 pixels.
    if (o.crop) {
        image = image.copy(*o.crop);
    }
    if (o.zoom > 1) {
        // The fast transformation copies the nearest pixel and blends nothing, which keeps each
        // enlarged pixel a square of one colour.
        image = image.scaled(image.size() * o.zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return image;
}

QImage render(const PictureOptions& o) {
    Scene scene = sceneFor(o);
    const float perPixel = twipsPerPixel(o.dpi);
    ImageSurface picture(o.widthPx, o.heightPx, perPixel, perPixel);
    runFrames(scene, o, picture);
    return cropAndZoom(picture.image(), o);
}

}  // namespace zentrel::guide
