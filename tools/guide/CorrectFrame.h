// The correct pipeline, for comparison with the program's: the stages a
// textbook renderer runs where the program's own stages go wrong. It reads the
// scene the program's frame left (the turned corners, the slots in their
// order) and the same marks, and draws through the same drawing surface, so
// its edges are set by the same line pixels:
//
//   culling      the eye E = (0, 0, -POV) sees a face's outer side when
//                (A - E) . n > 0 (n inward, A a corner); flat, when n_z > 0
//   projection   each triangle is clipped against a plane just in front of the
//                eye before anything is divided by the depth
//   sort         farthest first, with each pair of faces that overlap on the
//                screen put in the order their planes decide; or a depth buffer
//   fill         the raster core's coverage: a pixel is filled when its centre
//                lies in the triangle, by the top-left rule
#pragma once

#include <cstdint>
#include <vector>

#include "DrawingSurface.h"
#include "Marks.h"
#include "Raster.h"
#include "Scene.h"

namespace zentrel::guide {

struct Point3 {
    double x, y, z;
};

// One face after culling and clipping, ready to draw.
struct ScreenFace {
    int slot = 0;                     // the slot it is drawn from
    int built = 0;                    // the slot Initialize built it in: its identity
    Point3 normal{};                  // inward, from the corners as stored
    Point3 corner{};                  // a corner of the face: a point of its plane
    std::vector<Point3> world;        // the corners in front of the near plane
    std::vector<ScreenPoint> screen;  // the same, projected, in pixels
    std::vector<bool> originalEdge;   // edge k (corner k to k + 1) lies on a triangle edge
};

// The near plane's distance in front of the eye: a hundredth of the viewing distance.
double nearPlaneDistance(double pov);

// The true back-face test of a slot: does the eye see its outer side?
bool seesOuterSide(const Scene& s, int slot, bool perspective);

// The triangle A, B, C less its part nearer the eye than the near plane (in
// front means z + POV >= the near distance); empty when nothing is in front.
// Each edge of the result is marked whether it lies on an edge of the triangle.
void clipToNearPlane(const Point3 (&triangle)[3], double pov, std::vector<Point3>& kept,
                     std::vector<bool>& originalEdge);

// The faces the correct pipeline draws, in slot order.
std::vector<ScreenFace> screenFaces(const Scene& s, const Marks& marks, float twipsPerPixel);

// The order to paint faces in, farthest first, each pair that overlaps on the
// screen in the order their planes decide.
struct PaintOrder {
    std::vector<int> order;  // indexes into the faces
    int overlappingPairs = 0;
    int undecidedPairs = 0;  // overlapping pairs that neither plane test orders
    int cycles = 0;          // times no face was free to go next
};
PaintOrder farthestFirst(const std::vector<ScreenFace>& faces, const Scene& s, bool perspective);

// Does the painter's order by mean depth, farthest first, paint some face
// over one that the overlap tests put in front of it?
bool meanDepthOrderWrong(const std::vector<ScreenFace>& faces, const Scene& s, bool perspective);

// A colour of its own for each built triangle, as a blue-green-red value; the
// two triangles of a side share a hue.
std::int32_t faceColour(int built);

// Draws the scene by the correct pipeline on the surface, following the marks
// for what is switched on. Faces are ordered farthest first, or by a depth
// buffer; they are filled red, or each in its own colour.
void drawCorrect(const Scene& s, const Marks& marks, DrawingSurface& surface, bool depthBuffer,
                 bool faceColours);

}  // namespace zentrel::guide
