// Whole frames drawn on a surface for a table of scenes, each picture reduced
// to a digest. The digests recorded in frame_pictures.txt pin every pixel of
// these frames, so any change to how a frame is drawn that moves a single
// pixel shows up as a changed line. Standard C++ only: the desktop's image
// surface and the web edition's canvas buffer are held to the same recording.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Frame.h"
#include "FrameDoubles.h"
#include "PixelView.h"
#include "Scene.h"

namespace zentrel::test {

// One scene: picture size, scale, how the cube sits, and the marks.
struct PictureCase {
    std::string name;
    int widthPx;
    int heightPx;
    float twipsPerPixel;
    enum class Fill { Wire, Flood, Fan } fill;
    bool projection;
    bool culling;
    enum class Place { Window, EyeInside, FarOut, Offside } place;
    std::vector<int> framesToCheck;  // after how many PipeLine calls, ascending
};

std::vector<PictureCase> pictureCases();

// "wire", "flood" or "fan", as case names begin.
const char* fillName(PictureCase::Fill f);

// The marks of a frame with this fill, projection and culling: the three
// turns and the sort are always on.
TestMarks marksFor(PictureCase::Fill fill, bool projection, bool culling);

// Builds the cube and sets the eye and the step for a place, from the
// picture's width in twips.
void placeScene(Scene& s, PictureCase::Place place, float width, bool projected);

// What a picture is reduced to: an FNV-1a hash of its pixels row by row (the
// low 24 bits of each, least significant byte first) and how many pixels are
// edge blue, fill red and background.
struct PictureDigest {
    std::uint64_t hash = 0;
    long blue = 0;
    long red = 0;
    long background = 0;
    bool operator==(const PictureDigest&) const = default;
};

// Of the picture's pixels as their format defines them.
PictureDigest digestOf(const PixelView& picture);

// Runs the case's frames on a Surface(width px, height px, twips per pixel x,
// y) and calls back after each frame it lists.
template <typename Surface>
void drawCase(const PictureCase& c,
              const std::function<void(int frame, const Surface& surface)>& check) {
    const TestMarks marks = marksFor(c.fill, c.projection, c.culling);
    Scene scene;
    placeScene(scene, c.place, single(double{c.twipsPerPixel} * c.widthPx), c.projection);
    Surface surface(c.widthPx, c.heightPx, c.twipsPerPixel, c.twipsPerPixel);
    Frame frame(scene, marks, surface);
    int drawn = 0;
    for (const int upTo : c.framesToCheck) {
        while (drawn < upTo) {
            frame.PipeLine();
            ++drawn;
        }
        check(drawn, surface);
    }
}

// "name frame hash blue red background", the fixture file's line format.
std::string fixtureLine(const std::string& name, int frame, const PictureDigest& d);

}  // namespace zentrel::test
