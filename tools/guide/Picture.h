// One picture of the guide: a drawing area of a given size, set up as the
// window sets it up, a set of option marks, a number of frames, and
// optionally an enlarged part of the result.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "Frame.h"
#include "FrameDoubles.h"
#include "ImageSurface.h"
#include "Marks.h"
#include "PictureExtras.h"
#include "Scene.h"

namespace zentrel::guide {

// The option marks as a plain set: a mark is checked when it is in the set.
using MarkSet = test::TestMarks;

struct PictureOptions {
    int widthPx = 312;  // the drawing area of the window at its first-run size
    int heightPx = 330;
    double dpi = 96;
    MarkSet marks;               // default: the window's first-run marks
    long frames = 40;            // 0: the picture the window draws when it first appears
    std::optional<float> pov;    // typed into Point of View after the set-up
    std::optional<float> angle;  // typed into Angle of Rotation after the set-up
    std::optional<QRect> crop;   // the part of the drawing area to keep, in pixels
    int zoom = 1;                // each kept pixel becomes zoom x zoom pixels
    PictureExtras extras;        // what the maker draws beyond the program's picture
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

// Runs the options' frames on the scene, the last one drawn on the given surface.
void runFrames(Scene& scene, const PictureOptions& o, DrawingSurface& shown);

// Keeps the options' part of a picture and enlarges it.
QImage cropAndZoom(QImage image, const PictureOptions& o);

// Sets the scene up, applies the dialogs' values, runs the frames and returns
// the program's picture of the drawing area (or the enlarged part of it).
QImage render(const PictureOptions& o);

}  // namespace zentrel::guide
