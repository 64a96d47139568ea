#include "Scene.h"

#include <cmath>
#include <utility>

namespace zentrel {

namespace {

struct Corner {
    int x, y, z;  // signs of the corner's coordinates
};

// Slots 1-4 the near square (z = -L), 5-8 the far square, same circular order.
constexpr std::array<Corner, 9> kCorners{{
    {0, 0, 0},
    {-1, -1, -1},
    {-1, +1, -1},
    {+1, +1, -1},
    {+1, -1, -1},
    {-1, -1, +1},
    {-1, +1, +1},
    {+1, +1, +1},
    {+1, -1, +1},
}};

// Two triangles per side; (p2 - p1) x (p3 - p1) points into the cube.
constexpr std::array<std::array<std::int32_t, 3>, 13> kTriangles{{
    {0, 0, 0},
    {1, 4, 3},
    {1, 3, 2},
    {5, 1, 2},
    {5, 2, 6},
    {8, 5, 6},
    {8, 6, 7},
    {4, 8, 7},
    {4, 7, 3},
    {3, 7, 6},
    {3, 6, 2},
    {4, 1, 5},
    {4, 5, 8},
}};

float signedHalfEdge(int sign, float L) {
    return sign < 0 ? -L : L;
}

}  // namespace

void Initialize(Scene& s, float L) {
    s.DeltaTheta = 0.02f;
    s.POV = 5000;
    for (int k = kFirstCorner; k <= kLastCorner; ++k) {
        s.Points[k].x = signedHalfEdge(kCorners[k].x, L);
        s.Points[k].y = signedHalfEdge(kCorners[k].y, L);
        s.Points[k].z = signedHalfEdge(kCorners[k].z, L);
    }
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        s.Faces[i].p1 = kTriangles[i][0];
        s.Faces[i].p2 = kTriangles[i][1];
        s.Faces[i].p3 = kTriangles[i][2];
    }
}

float HalfEdgeFor(float areaWidth) {
    return single(double{areaWidth} * 0.2);
}

void FitToDrawingArea(Scene& s, float areaWidth) {
    Initialize(s, HalfEdgeFor(areaWidth));
    s.Center = single(double{areaWidth} * 0.5);
    s.POV = single(double{s.Center} * 4.0);
}

namespace {

// Turns every corner in the plane of two of its coordinates, a toward b:
// a' = a c - b s and b' = b c + a s, both from the old values, each rounded
// once. Sine and cosine are taken afresh for every corner; the angle does not
// change during a call, so every corner turns by the same rotation.
void turnCorners(Scene& s, float Angle, float Point3D::*a, float Point3D::*b) {
    for (int k = kFirstCorner; k <= kLastCorner; ++k) {
        Point3D& p = s.Points[k];
        const double c = std::cos(double{Angle});
        const double sn = std::sin(double{Angle});
        const double oldA = p.*a, oldB = p.*b;
        p.*a = single(oldA * c - oldB * sn);
        p.*b = single(oldB * c + oldA * sn);
    }
}

}  // namespace

// y = y c - z s, z = z c + y s: +y turns toward +z.
void RotateCoordinatesX(Scene& s, float Angle) {
    turnCorners(s, Angle, &Point3D::y, &Point3D::z);
}

// z = z c - x s, x = x c + z s: +z turns toward +x.
void RotateCoordinatesY(Scene& s, float Angle) {
    turnCorners(s, Angle, &Point3D::z, &Point3D::x);
}

// x = x c - y s, y = y c + x s: +x turns toward +y.
void RotateCoordinatesZ(Scene& s, float Angle) {
    turnCorners(s, Angle, &Point3D::x, &Point3D::y);
}

float ProjectCoordinate(float v, float z, float POV, float Center) {
    // Multiply, divide by the sum, add the offset: all in double, one rounding.
    return single(double{v} * double{POV} / (double{z} + double{POV}) + double{Center});
}

void CalculatePointProjections(Scene& s) {
    for (int k = kFirstCorner; k <= kLastCorner; ++k) {
        Point3D& p = s.Points[k];
        p.xp = ProjectCoordinate(p.x, p.z, s.POV, s.Center);
        p.yp = ProjectCoordinate(p.y, p.z, s.POV, s.Center);
    }
}

void ComputeCrossProduct(Scene& s, const std::int32_t& i) {
    const Face& f = s.Faces[i];
    const Point3D& a = s.Points[f.p1];
    const Point3D& b = s.Points[f.p2];
    const Point3D& c = s.Points[f.p3];
    // The six edge differences are stored values: each is rounded on its own.
    const float ux = single(double{b.x} - double{a.x}), uy = single(double{b.y} - double{a.y}),
                uz = single(double{b.z} - double{a.z});
    const float vx = single(double{c.x} - double{a.x}), vy = single(double{c.y} - double{a.y}),
                vz = single(double{c.z} - double{a.z});
    // Slot 0 is no corner; it is the scratch home of the latest normal.
    Point3D& n = s.Points[0];
    n.x = single(double{uy} * double{vz} - double{uz} * double{vy});
    n.y = single(double{uz} * double{vx} - double{ux} * double{vz});
    n.z = single(double{ux} * double{vy} - double{uy} * double{vx});
}

float ComputeDotProduct(const Scene& s) {
    return single(double{s.Points[0].z} * double{s.POV});
}

void BackFaceCulling(Scene& s) {
    for (std::int32_t i = kFirstFace; i <= kLastFace; ++i) {
        ComputeCrossProduct(s, i);
        s.Faces[i].dot = ComputeDotProduct(s);
    }
}

void SortByZDepth(Scene& s) {
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        Face& f = s.Faces[i];
        // Added p2 first, then p1, then p3, as the sum has always been formed.
        const double sum =
            double{s.Points[f.p2].z} + double{s.Points[f.p1].z} + double{s.Points[f.p3].z};
        f.zDepth = single(sum / 3);
    }
    // Exchange sort: slot i is re-read after every exchange, so the order among
    // equal depths is exactly what this loop produces (it is not stable).
    for (int i = kFirstFace; i < kLastFace; ++i) {
        for (int j = i + 1; j <= kLastFace; ++j) {
            if (s.Faces[i].zDepth > s.Faces[j].zDepth) {
                std::swap(s.Faces[i], s.Faces[j]);
            }
        }
    }
}

}  // namespace zentrel
