// The guide page's figures, drawn by the picture maker's own code
// (PictureCore.h) in the canvas's byte order. The page writes a figure's
// options into the argument buffer, one word a line, and asks for a frame; the
// picture is then at guidePixels(). A figure that steps on by one frame goes on
// from the scene its last picture left, so a long run is run once.
#include <emscripten/emscripten.h>

#include <map>
#include <string>
#include <vector>

#include "Marks.h"
#include "PictureCore.h"

namespace {

using namespace zentrel;
using namespace zentrel::guide;

// What a figure's last picture left: its options and the scene before its last frame.
struct Kept {
    std::string args;
    long frames = -1;
    Scene beforeLast;
};

std::map<int, Kept> kept;
std::string args;
PixelPicture shown;
std::string switches;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        list.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return list;
}

// The caption without its access key's '&'.
std::string plainCaption(const char* caption) {
    std::string plain;
    for (const char* c = caption; *c; ++c) {
        if (*c != '&' || c[1] == '&') {
            plain += *c;
        }
        if (*c == '&' && c[1] == '&') {
            ++c;
        }
    }
    return plain;
}

}  // namespace

extern "C" {

// Room for the next options, `length` bytes: one word a line.
EMSCRIPTEN_KEEPALIVE char* guideArgs(int length) {
    args.assign(static_cast<std::size_t>(length), '\0');
    return args.data();
}

// Draws figure `figure` at `frames` frames with the options written: 1 when
// drawn, 0 when the options were not understood.
EMSCRIPTEN_KEEPALIVE int guideDraw(int figure, int frames) {
    PictureOptions o;
    if (parseOptions(words(args), o) || frames < 0) {
        return 0;
    }
    o.frames = frames;
    if (o.extras.sheet) {
        shown = drawPicture(o, PixelFormat::Rgba8888);
        return 1;
    }
    Kept& k = kept[figure];
    if (k.args == args && k.frames >= 1 && k.frames + 1 == frames) {
        runUnseenFrames(k.beforeLast, o, 1);  // the last picture's frame, now one before
    } else if (k.args != args || k.frames != frames) {
        k.beforeLast = sceneBeforeLastFrame(o);
    }
    k.args = args;
    k.frames = frames;
    shown = drawLastFrame(k.beforeLast, o, PixelFormat::Rgba8888);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* guidePixels() {
    return shown.pixels.data();
}
EMSCRIPTEN_KEEPALIVE int guideWidth() {
    return shown.width;
}
EMSCRIPTEN_KEEPALIVE int guideHeight() {
    return shown.height;
}

// The marks a figure can switch, a line each: the options' name, a tab, the
// menu item's caption.
EMSCRIPTEN_KEEPALIVE const char* guideSwitches() {
    if (switches.empty()) {
        for (const Option& option : kOptions) {
            if (option.toolName) {
                switches +=
                    std::string(option.toolName) + "\t" + plainCaption(option.caption) + "\n";
            }
        }
    }
    return switches.c_str();
}

}  // extern "C"
