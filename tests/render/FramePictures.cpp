/*
 * Lists the scenes to draw, sets up the cube and marks for each, and boils a drawn picture down to
 * one line of text. drawCase in the header ties these together: it passes a case through marksFor
 * and placeScene, draws, and hands the surface back at the listed frames, where digestOf and
 * fixtureLine turn it into a line. Recorded lines are found again by case name and frame number,
 * so changing a name, the table, a scene's numbers or the hashing order makes the recording out of
 * date.
 */
#include "FramePictures.h"

#include <cstdio>

#include "PlainPicture.h"

namespace zentrel::test {

namespace {

struct SizeCase {
    int w, h;
    float twipsPerPixel;
    // Must ascend, because drawCase only draws forward: with {9, 2} it would check frame 9 twice.
    std::vector<int> frames;
};

// Part of the case name and so of the key in the recording. Leaving out a default lets compilers
// warn when a new place is not handled.
const char* placeName(PictureCase::Place p) {
    switch (p) {
        case PictureCase::Place::Window:
            return "window";
        case PictureCase::Place::EyeInside:
            return "eye-inside";
        case PictureCase::Place::FarOut:
            return "far-out";
        case PictureCase::Place::Offside:
            return "offside";
    }
    return "?";
}

}  // namespace

const char* fillName(PictureCase::Fill f) {
    switch (f) {
        case PictureCase::Fill::Wire:
            return "wire";
        case PictureCase::Fill::Flood:
            return "flood";
        case PictureCase::Fill::Fan:
            return "fan";
    }
    return "?";
}

// Wire has neither Shade nor API, Flood has Shade alone, and Fan has both.
TestMarks marksFor(PictureCase::Fill fill, bool projection, bool culling) {
    TestMarks marks{Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Painter};
    marks.set(Mark::Projection, projection);
    marks.set(Mark::BackFace, culling);
    marks.set(Mark::Shade, fill != PictureCase::Fill::Wire);
    marks.set(Mark::API, fill == PictureCase::Fill::Fan);
    return marks;
}

void placeScene(Scene& s, PictureCase::Place place, float width, bool projected) {
    switch (place) {
        case PictureCase::Place::Window:  // as the window sets it up after a resize
            FitToDrawingArea(s, width);
            break;
        case PictureCase::Place::EyeInside:  // the eye between the front and back faces
            FitToDrawingArea(s, width);
            // A fitted cube's half edge is a fifth of the width, so an eye at a tenth lies inside:
            // for 4995 twips, 499.5 against 999.
            s.POV = single(width * 0.1);
            break;
        case PictureCase::Place::FarOut: {
            // A cube two thousand pictures across, one corner placed on the
            // picture's centre and turned slowly, so that edges from a corner
            // millions of pixels out cross the picture.
            const float L = single(width * 2000.0);
            Initialize(s, L);
            s.POV = single(width * 20000.0);
            // With L at 2000 widths and the eye at 20000, the projected corner lands at 2000 *
            // 20000 / 18000, about 2222 widths, and Center becomes about -2221.7 widths, which
            // puts the corner at 0.5. Working in double matters because floats near a hundred
            // million are 8 apart.
            const double corner = projected ? double{L} * s.POV / (double{s.POV} - L) : L;
            s.Center = single(width * 0.5 - corner);
            // At 2000 widths out, one such step moves a point by about 0.004 of a width, a little
            // over a pixel in a picture 333 wide. The return below keeps the big step at the end
            // from replacing it.
            s.DeltaTheta = 2e-6f;
            return;
        }
        case PictureCase::Place::Offside:  // the cube's centre off the top-left corner
            Initialize(s, single(width * 0.3));
            // Unturned and unprojected, the cube reaches from -0.4 to 0.2 of the width, so its
            // edges are cut off at the picture's border.
            s.Center = single(width * -0.1);
            s.POV = single(width * 3.0);
            break;
    }
    s.DeltaTheta = 0.0731f;  // big steps, so a few frames see many angles
}

// Crosses 3 sizes, 3 fills, projection, culling and 4 places into 144 cases. Each fill gets the
// same share, which the test relies on when it multiplies its count by three.
std::vector<PictureCase> pictureCases() {
    using Fill = PictureCase::Fill;
    using Place = PictureCase::Place;
    const SizeCase sizes[] = {
        {333, 400, 15, {1, 2, 9, 30}},
        {1001, 641, 12, {1, 4, 17}},  // a 1.25 pixel ratio
        {3840, 2160, 15, {1, 6}},
    };
    std::vector<PictureCase> cases;
    for (const SizeCase& size : sizes) {
        for (const Fill fill : {Fill::Wire, Fill::Flood, Fill::Fan}) {
            for (const bool projection : {true, false}) {
                for (const bool culling : {true, false}) {
                    for (const Place place :
                         {Place::Window, Place::EyeInside, Place::FarOut, Place::Offside}) {
                        char name[160];
                        // Everything that varies goes into the name, which keeps names unique, and
                        // no part has a space, since the recording is split at spaces.
                        std::snprintf(name, sizeof name, "%s/%dx%d@%g/%s/%s/%s", fillName(fill),
                                      size.w, size.h, double{size.twipsPerPixel},
                                      projection ? "projected" : "flat",
                                      culling ? "culled" : "all-faces", placeName(place));
                        cases.push_back({name, size.w, size.h, size.twipsPerPixel, fill, projection,
                                         culling, place, size.frames});
                    }
                }
            }
        }
    }
    return cases;
}

PictureDigest digestOf(const PixelView& picture) {
    PictureDigest d;
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) {
            const Rgb c = rgbOf(row[x], picture.format);
            for (const unsigned byte : {c.blue, c.green, c.red}) {
                // The product is meant to wrap at 64 bits. Each step depends on the one before, so
                // the same pixels in another order give another hash.
                hash = (hash ^ byte) * 1099511628211ull;
            }
            // A pixel of any other colour is in none of the three counts, but it still changes the
            // hash.
            switch (colourChar(row[x], picture.format)) {
                case 'B':
                    ++d.blue;
                    break;
                case 'R':
                    ++d.red;
                    break;
                case '.':
                    ++d.background;
                    break;
            }
        }
    }
    d.hash = hash;
    return d;
}

std::string fixtureLine(const std::string& name, int frame, const PictureDigest& d) {
    char line[256];
    // The hash is padded to 16 digits so that equal digests give equal text. The cast makes the
    // argument match %llx on platforms where uint64_t is unsigned long.
    std::snprintf(line, sizeof line, "%s %d %016llx %ld %ld %ld", name.c_str(), frame,
                  static_cast<unsigned long long>(d.hash), d.blue, d.red, d.background);
    return line;
}

}  // namespace zentrel::test
