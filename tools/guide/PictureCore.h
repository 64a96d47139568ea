// One picture of the guide, without any toolkit: a drawing area of a given
// size, set up as the window sets it up, a set of option marks, a number of
// frames, what the maker draws beyond the program's picture, and optionally an
// enlarged part of the result. The picture maker writes it as a PNG file; the
// guide's page draws it on a canvas, so both show the same pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DrawingSurface.h"
#include "FrameDoubles.h"
#include "Marks.h"
#include "PictureExtras.h"
#include "PixelView.h"
#include "Scene.h"

namespace zentrel::guide {

// The option marks as a plain set: a mark is checked when it is in the set.
using MarkSet = test::TestMarks;

// A part of a picture, in pixels from its top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PictureOptions {
    int widthPx = 312;  // the drawing area of the window at its first-run size
    int heightPx = 330;
    double dpi = 96;
    MarkSet marks;                  // default: the window's first-run marks
    long frames = 40;               // 0: the picture the window draws when it first appears
    std::optional<float> pov;       // typed into Point of View after the set-up
    std::optional<float> angle;     // typed into Angle of Rotation after the set-up
    std::optional<PixelRect> crop;  // the part of the drawing area to keep, in pixels
    int zoom = 1;                   // each kept pixel becomes zoom x zoom pixels
    PictureExtras extras;           // what the maker draws beyond the program's picture
    PictureOptions();
};

// Reads options such as "--area 312x330 --marks rotate-x,shade --frames 40".
// Returns an error text, or nothing when every option was understood.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, PictureOptions& o);

// The usage text for the options above.
const char* optionsHelp();

// A scene as the window has it for a drawing area of the given pixel size:
// the cube built at load, then fitted to the area's width by the first resize.
Scene sceneForArea(int widthPx, double dpi);

// The twips-per-pixel of the area's picture.
float twipsPerPixel(double dpi);

// The scene set up for the options, with the dialogs' values applied.
Scene sceneFor(const PictureOptions& o);

// Runs frames on the scene on a picture of no pixels: drawing only reads the
// scene, so the frames before the shown one need no pixels.
void runUnseenFrames(Scene& scene, const PictureOptions& o, long count);

// Runs the options' frames on the scene, the last one drawn on the given surface.
void runFrames(Scene& scene, const PictureOptions& o, DrawingSurface& shown);

// The slot Initialize puts a triangle in: after a sort, which triangle a slot holds.
int builtSlotOf(const Face& f);

// The pixels of a picture, row after row, in the given format.
struct PixelPicture {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Xrgb32;
    std::vector<std::uint32_t> pixels;

    PixelPicture() = default;
    PixelPicture(int w, int h, PixelFormat f);  // every pixel background
    PixelView view();
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Keeps the options' part of a picture and enlarges it.
PixelPicture cropAndZoom(const PixelPicture& picture, const PictureOptions& o);

// The picture the options ask for: the program's, or with the extras.
PixelPicture drawPicture(const PictureOptions& o, PixelFormat format);

// The same, from the scene as the frames before the last one left it (see
// sceneBeforeLastFrame): what a page that steps frame by frame keeps between
// two pictures. Not for sheets, whose panels each run the frames afresh.
PixelPicture drawLastFrame(Scene scene, const PictureOptions& o, PixelFormat format);

// The options' scene after every frame but the last (none for frames 0 and 1).
Scene sceneBeforeLastFrame(const PictureOptions& o);

}  // namespace zentrel::guide
