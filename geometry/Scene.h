// The scene model: the corner and face tables, the viewing scalars and the
// mouse-drag state, plus the arithmetic that every pipeline stage does on them.
//
// This layer uses the C++ standard library only.
//
// Numbers: every real stored here is a float. Each formula is evaluated in
// double from the widened floats and rounded to float once, by single(), at
// the point where the result is stored. The build uses -ffp-contract=off so
// that no multiply-add is fused behind our back.
//
// Undefined arithmetic: floats are IEEE 754 (checked below), so a division by
// zero gives an infinity (or NaN for 0/0), and a product beyond the float
// range rounds to an infinity when stored. Such values are stored as they are;
// nothing here converts them to integers. The render layer skips what it
// cannot draw.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace zentrel {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the arithmetic relies on IEEE 754 single and double precision");

// Rounds a double-precision intermediate to single precision, once. IEEE 754
// round-to-nearest-even; values beyond the float range become infinities.
constexpr float single(double v) {
    return static_cast<float>(v);
}

// One corner: model coordinates in twips (x right, y down, z away from the
// viewer) and the projected position written only by CalculatePointProjections.
struct Point3D {
    float x = 0;
    float y = 0;
    float z = 0;
    float xp = 0;
    float yp = 0;
};

// One triangle: three corner slots (1 to 8) and two values computed per frame.
struct Face {
    std::int32_t p1 = 0;
    std::int32_t p2 = 0;
    std::int32_t p3 = 0;
    float zDepth = 0;
    float dot = 0;
};

struct MousePosition {
    float x = 0;
    float y = 0;
};

inline constexpr int kFirstCorner = 1;
inline constexpr int kLastCorner = 8;
inline constexpr int kFirstFace = 1;
inline constexpr int kLastFace = 12;

// The interval in milliseconds that Initialize puts back on the animation
// timer. The timer belongs to the window, so the window applies it right after
// calling Initialize.
inline constexpr std::int32_t kInitialInterval = 25;

struct Scene {
    // Slots 1 to 8 are the corners. Slot 0 is no corner: its x, y, z hold the
    // most recent face normal (scratch for the back-face pass).
    std::array<Point3D, 9> Points{};
    // Slots 1 to 12 hold the twelve triangles in some order; slot 0 stays zero.
    std::array<Face, 13> Faces{};
    float POV = 0;         // viewing distance; the eye is at (0, 0, -POV)
    float DeltaTheta = 0;  // rotation step in radians; its sign is the direction
    float Center = 0;      // added to drawn x and y alike
    bool MouseIsDown = false;
    MousePosition LastMouse{};
};

// Builds the axis-aligned cube of half edge L centred on the origin into
// corner slots 1-8 and face slots 1-12, and sets DeltaTheta to 0.02 and POV to
// 5000. Leaves xp, yp, Points(0), zDepth, dot, Faces(0), Center and the mouse
// state alone. The caller (the window) then sets its timer to kInitialInterval.
void Initialize(Scene& s, float L);

// The half edge of the cube that fits a drawing area of the given width (in
// twips): a fifth of the width, so the cube's edge is 0.4 of it.
float HalfEdgeFor(float areaWidth);

// What every resize does to the scene: rebuilds the cube unrotated for the
// area's width (Initialize with HalfEdgeFor), centres the drawing on half that
// width and puts the eye at four times that distance. The caller still owns
// the timer and sets it to kInitialInterval.
void FitToDrawingArea(Scene& s, float areaWidth);

// Turn corners 1-8 in place about one axis by Angle radians (right-handed).
// Sine and cosine are taken in double; each new coordinate is rounded once.
void RotateCoordinatesX(Scene& s, float Angle);
void RotateCoordinatesY(Scene& s, float Angle);
void RotateCoordinatesZ(Scene& s, float Angle);

// The projection rule shared by every reader: v * POV / (z + POV) + Center,
// evaluated in that order in double and rounded once. With z + POV = 0 the
// result is an infinity, or NaN when v * POV is also zero.
float ProjectCoordinate(float v, float z, float POV, float Center);

// Stores xp and yp of corners 1-8 by the projection rule.
void CalculatePointProjections(Scene& s);

// Writes the (inward) normal of Faces(i) into x, y, z of Points(0).
void ComputeCrossProduct(Scene& s, const std::int32_t& i);

// Points(0).z * POV, rounded to single. Beyond the float range: +/-infinity.
float ComputeDotProduct(const Scene& s);

// For faces 1-12: ComputeCrossProduct, then store ComputeDotProduct in dot.
void BackFaceCulling(Scene& s);

// Gives faces 1-12 their mean depth and exchange-sorts the whole records into
// ascending zDepth. NaN depths compare false and are never exchanged.
void SortByZDepth(Scene& s);

}  // namespace zentrel
