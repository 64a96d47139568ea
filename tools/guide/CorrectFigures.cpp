#include "CorrectFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CorrectFrame.h"
#include "FigureTools.h"
#include "Frame.h"
#include "ImageSurface.h"

namespace zentrel::guide {

namespace {

Point3 p3(const Point3D& p) {
    return {p.x, p.y, p.z};
}

std::string point(const Point3& p) {
    return fmt("(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
}

// A scene with a viewing distance typed in, turned by some frames in perspective.
Scene nearEyeScene(float pov, int frames) {
    Scene s = sceneForArea(312, 96);
    s.POV = pov;
    const MarkSet marks = marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Projection});
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    Frame frame(s, marks, nowhere);
    for (int n = 0; n < frames; ++n) {
        frame.PipeLine();
    }
    return s;
}

struct Clipped {
    int slot = 0;  // 0: no slot has that many corners in front
    std::array<Point3, 3> corners{};
    std::vector<Point3> kept;
};

// The first slot, in slot order, with that many corners in front of the plane.
Clipped firstClipped(const Scene& s, int inside) {
    const double nearZ = nearPlaneDistance(s.POV) - s.POV;
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        const Face& f = s.Faces[i];
        const Point3 t[3] = {p3(s.Points[f.p1]), p3(s.Points[f.p2]), p3(s.Points[f.p3])};
        if ((t[0].z >= nearZ) + (t[1].z >= nearZ) + (t[2].z >= nearZ) == inside) {
            Clipped c{i, {t[0], t[1], t[2]}, {}};
            std::vector<bool> originalEdge;
            clipToNearPlane(t, s.POV, c.kept, originalEdge);
            return c;
        }
    }
    return {};
}

// The two frames of the guide's near-eye pictures: a quadrilateral kept, and a
// smaller triangle.
Clipped quadrilateralCase() {
    return firstClipped(nearEyeScene(1500, 91), 2);
}
Clipped triangleCase() {
    return firstClipped(nearEyeScene(600, 40), 1);
}

void printCase(std::ostream& out, const char* scene, const Clipped& c, double nearZ) {
    out << scene << ", slot " << c.slot << ":";
    for (const Point3& p : c.corners) {
        out << " " << point(p) << " d = " << fmt("%.1f", p.z - nearZ);
    }
    out << "\n  kept " << c.kept.size() << " corners:";
    for (const Point3& p : c.kept) {
        out << " " << point(p);
    }
    out << "\n";
}

void printClipping(std::ostream& out) {
    out << "\n== clipping against the near plane, a hundredth of POV in front of the eye ==\n";
    printCase(out, "POV 1500, frame 91 (2 corners in front)", quadrilateralCase(), 15 - 1500);
    printCase(out, "POV 600, frame 40 (1 corner in front)", triangleCase(), 6 - 600);
    for (const auto& [pov, frames] : {std::pair{1500.0f, 91}, std::pair{600.0f, 40}}) {
        const Scene s = nearEyeScene(pov, frames);
        const double nearZ = nearPlaneDistance(s.POV) - s.POV;
        int counts[4] = {};
        for (int i = kFirstFace; i <= kLastFace; ++i) {
            const Face& f = s.Faces[i];
            counts[(s.Points[f.p1].z >= nearZ) + (s.Points[f.p2].z >= nearZ) +
                   (s.Points[f.p3].z >= nearZ)] += 1;
        }
        out << "POV " << num(pov) << ", frame " << frames
            << ": near plane z = " << fmt("%.0f", nearZ)
            << "; slots with 3, 2, 1, 0 corners in front: " << counts[3] << ", " << counts[2]
            << ", " << counts[1] << ", " << counts[0] << "\n";
    }
}

// A small triangle with corners on pixel centres and between them.
const std::vector<ScreenPoint> kFillTriangle = {{1, 0}, {7.5, 3}, {2.5, 6}};

void printFill(std::ostream& out) {
    out << "\n== the scanline rule on a worked triangle (1, 0), (7.5, 3), (2.5, 6), in pixels ==\n";
    const std::vector<PixelSpan> runs = coveredSpans(kFillTriangle, 10, 8);
    long covered = 0;
    for (const PixelSpan& r : runs) {
        covered += r.x1 - r.x0 + 1;
        out << "row " << r.y << ": pixels " << r.x0 << " to " << r.x1 << "\n";
    }
    const ScreenPoint &a = kFillTriangle[0], &b = kFillTriangle[1], &c = kFillTriangle[2];
    const double area = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    out << "pixels covered: " << covered << "; the triangle's area: " << fmt("%.2f", area)
        << " square pixels\n";
    for (int y = 0; y < 7; ++y) {
        std::string row(9, '.');
        for (const PixelSpan& r : runs) {
            for (int x = r.x0; r.y == y && x <= r.x1; ++x) {
                row[static_cast<std::size_t>(x)] = '#';
            }
        }
        out << "  " << row << "\n";
    }
    // Two triangles sharing a diagonal that runs through pixel centres.
    const std::vector<ScreenPoint> upper = {{0, 0}, {4, 0}, {4, 4}};
    const std::vector<ScreenPoint> lower = {{0, 0}, {4, 4}, {0, 4}};
    std::array<std::array<int, 4>, 4> times{};
    for (const auto* t : {&upper, &lower}) {
        for (const PixelSpan& r : coveredSpans(*t, 4, 4)) {
            for (int x = r.x0; x <= r.x1; ++x) {
                ++times[static_cast<std::size_t>(r.y)][static_cast<std::size_t>(x)];
            }
        }
    }
    int once = 0, twice = 0, never = 0;
    for (const auto& row : times) {
        for (const int n : row) {
            once += n == 1;
            twice += n > 1;
            never += n == 0;
        }
    }
    out << "square (0, 0)-(4, 4) split along its diagonal, pixels 0 to 3 each way: covered once "
        << once << ", twice " << twice << ", never " << never << "\n";
}

// The depth w = z + POV of a face's plane along the line of sight through a
// point of the picture (x, y in twips from the middle).
double planeDepth(const Point3& n, const Point3& a, double pov, double x, double y) {
    const double towardFace = n.x * a.x + n.y * a.y + n.z * (a.z + pov);
    return towardFace / (n.x * x + n.y * y + n.z * pov) * pov;
}

// One face's depth at the worked pixel, three ways.
struct PixelDepth {
    int slot;
    double w[3];         // the corners' w = z + POV
    double weight[3];    // the pixel's barycentric weights in the projected triangle
    double plane;        // w of the face's plane along the line of sight
    double fromInverse;  // 1 / (the weighted 1/w)
    double averaged;     // the weighted w, the wrong interpolation
};

constexpr int kDepthPixelX = 156, kDepthPixelY = 165;  // the middle of the picture

// The faces covering the worked pixel at frame 40, turns and perspective, culling off.
std::vector<PixelDepth> depthsAtThePixel() {
    Scene s = sceneForArea(312, 96);
    const MarkSet marks = marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Projection});
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    Frame frame(s, marks, nowhere);
    for (int n = 0; n < 40; ++n) {
        frame.PipeLine();
    }
    const int px = kDepthPixelX, py = kDepthPixelY;
    const double x = px * double{perPixel()} - s.Center, y = py * double{perPixel()} - s.Center;
    std::vector<PixelDepth> depths;
    for (const ScreenFace& f : screenFaces(s, marks, perPixel())) {
        bool covers = false;
        for (const PixelSpan& r : coveredSpans(f.screen, 312, 330)) {
            covers = covers || (r.y == py && r.x0 <= px && px <= r.x1);
        }
        if (!covers) {
            continue;
        }
        // 1/w is linear on the screen, so its weights are the pixel's
        // barycentric weights in the projected triangle.
        const ScreenPoint &A = f.screen[0], &B = f.screen[1], &C = f.screen[2];
        const double area = (B.x - A.x) * (C.y - A.y) - (C.x - A.x) * (B.y - A.y);
        const double wb = ((px - A.x) * (C.y - A.y) - (C.x - A.x) * (py - A.y)) / area;
        const double wc = ((B.x - A.x) * (py - A.y) - (px - A.x) * (B.y - A.y)) / area;
        PixelDepth d{f.slot, {}, {1 - wb - wc, wb, wc}, 0, 0, 0};
        double inverse = 0;
        for (int k = 0; k < 3; ++k) {
            d.w[k] = f.world[static_cast<std::size_t>(k)].z + s.POV;
            inverse += d.weight[k] / d.w[k];
            d.averaged += d.weight[k] * d.w[k];
        }
        d.fromInverse = 1 / inverse;
        d.plane = planeDepth(f.normal, f.corner, s.POV, x, y);
        depths.push_back(d);
    }
    return depths;
}

void printDepth(std::ostream& out) {
    out << "\n== a pixel of the depth buffer: frame 40, turns and perspective, culling off ==\n";
    out << "pixel (" << kDepthPixelX << ", " << kDepthPixelY << ")\n";
    for (const PixelDepth& d : depthsAtThePixel()) {
        out << "slot " << d.slot
            << ": corners' w = " << fmt("%.1f, %.1f, %.1f", d.w[0], d.w[1], d.w[2]) << "; weights "
            << fmt("%.4f, %.4f, %.4f", d.weight[0], d.weight[1], d.weight[2]) << "; w of its plane "
            << fmt("%.2f", d.plane) << ", 1 / (weighted 1/w) " << fmt("%.2f", d.fromInverse)
            << ", weighted w " << fmt("%.2f", d.averaged) << "\n";
    }
}

// The turn kept as one total: the fresh corners stay as built, a matrix in
// double holds every frame's turn so far, and the corners are the fresh ones
// turned by it, rounded once.
Vec rounded(const Vec& v) {
    return {single(v.x), single(v.y), single(v.z)};
}

std::string withinARounding(double drift) {
    return drift < 1e-4 ? std::string("below 0.0001 twips") : fmt("%.6f twips", drift);
}

// The farthest any corner strayed from the exact one at the three checkpoints.
double largestKeptTotalDrift = 0;

void printDriftCure(std::ostream& out) {
    out << "\n== the turn kept as one total: fresh corners times the frames' matrix, rounded once "
           "==\n";
    const Scene fresh = sceneForArea(312, 96);
    const Matrix step = oneFrame(fresh.DeltaTheta);
    Matrix total{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::array<Vec, 9> exact{};  // each corner turned frame by frame in double
    for (int k = kFirstCorner; k <= kLastCorner; ++k) {
        exact[k] = vecOf(fresh.Points[k]);
    }
    long done = 0;
    out << "frames | shortest edge | longest edge | farthest corner from exact\n";
    for (const long checkpoint : {1000L, 100000L, 1000000L}) {
        for (; done < checkpoint; ++done) {
            total = product(step, total);
            for (int k = kFirstCorner; k <= kLastCorner; ++k) {
                exact[k] = turned(step, exact[k]);
            }
        }
        std::array<Vec, 9> corner{};
        double drift = 0;
        for (int k = kFirstCorner; k <= kLastCorner; ++k) {
            corner[k] = rounded(turned(total, vecOf(fresh.Points[k])));
            drift = std::max(drift, distance(corner[k], exact[k]));
        }
        double shortest = 1e30, longest = 0;
        for (const auto& e : kCubeEdges) {
            const double len = distance(corner[e[0]], corner[e[1]]);
            shortest = std::min(shortest, len);
            longest = std::max(longest, len);
        }
        largestKeptTotalDrift = std::max(largestKeptTotalDrift, drift);
        // Each corner is one rounding from its place, so which way a coordinate
        // near a rounding's midpoint goes decides the last digits here; those
        // can differ between builds whose sine and cosine differ in the last
        // bit. The figures print what does not.
        out << checkpoint << " | " << fmt("%.3f", shortest) << " | " << fmt("%.3f", longest)
            << " | " << withinARounding(drift) << "\n";
    }
    // Reverse as the inverse: the transpose of a frame's turn undoes it.
    Matrix there{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int n = 0; n < 100; ++n) {
        there = product(step, there);
    }
    for (int n = 0; n < 100; ++n) {
        there = product(transposed(step), there);
    }
    bool back = true;
    for (int k = kFirstCorner; k <= kLastCorner; ++k) {
        const Vec v = rounded(turned(there, vecOf(fresh.Points[k])));
        back = back && v.x == fresh.Points[k].x && v.y == fresh.Points[k].y &&
               v.z == fresh.Points[k].z;
    }
    out << "100 frames on, then 100 undone by the inverse turn: every corner the fresh cube's, "
        << (back ? "to the last bit" : "not exactly") << "\n";
}

}  // namespace

void printCorrectStages(std::ostream& out) {
    printClipping(out);
    printFill(out);
    printDepth(out);
    printDriftCure(out);
}

void printCorrectStageAnswers(std::ostream& out) {
    // 3.3: the crossing on the edge from the corner behind to the next one.
    const Clipped q = quadrilateralCase();
    const double nearZ = 15 - 1500;
    const double dA = q.corners[0].z - nearZ, dB = q.corners[1].z - nearZ;
    out << "answer 3.3: " << fmt("%.1f", dA) << " | " << fmt("%.1f", dB) << " | "
        << fmt("%.4f", dA / (dA - dB)) << " | " << point(q.kept[0]) << "\n";
    // 4.2: the true test on the fresh cube's slot 3, a side seen edge-on.
    const Scene fresh = sceneForArea(312, 96);
    const Face& f = fresh.Faces[3];
    const Point3 a = p3(fresh.Points[f.p1]), b = p3(fresh.Points[f.p2]), c = p3(fresh.Points[f.p3]);
    const Point3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    const Point3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double eyeSide = a.x * n.x + a.y * n.y + (a.z + fresh.POV) * n.z;
    out << "answer 4.2: " << fmt("(%.0f, %.0f, %.0f)", n.x, n.y, n.z) << " | "
        << fmt("%.0f", eyeSide) << "\n";
    // 7.2: row 3 of the worked triangle: where it crosses the edges, its
    // pixels, and every pixel the triangle covers.
    long covered = 0;
    std::string row3;
    for (const PixelSpan& r : coveredSpans(kFillTriangle, 10, 8)) {
        covered += r.x1 - r.x0 + 1;
        row3 = r.y == 3 ? fmt("%d to %d", r.x0, r.x1) : row3;
    }
    const ScreenPoint &ta = kFillTriangle[0], &tb = kFillTriangle[1], &tc = kFillTriangle[2];
    const double left = tc.x + (3 - tc.y) * (ta.x - tc.x) / (ta.y - tc.y);
    out << "answer 7.2: " << fmt("%.2f", left) << " | " << fmt("%g", tb.x) << " | " << row3 << " | "
        << covered << "\n";
    // 5.2: the farther face at the worked pixel.
    const std::vector<PixelDepth> depths = depthsAtThePixel();
    const auto farther = std::max_element(
        depths.begin(), depths.end(),
        [](const PixelDepth& p, const PixelDepth& q) { return p.plane < q.plane; });
    out << "answer 5.2: " << fmt("%.2f", farther->fromInverse) << " | "
        << fmt("%.2f", farther->averaged) << "\n";
    // 10.2: one rounding per coordinate, half the spacing of floats from 1024
    // to 2048, where the largest coordinates lie; a corner, three of them.
    const double h = std::ldexp(1.0, -14);
    std::ostringstream ignored;
    printDriftCure(ignored);
    out << "answer 10.2: " << fmt("%.6f", h) << " | " << fmt("%.6f", std::sqrt(3.0) * h) << " | "
        << (largestKeptTotalDrift < 1e-4 ? std::string("0.0001")
                                         : fmt("%.6f", largestKeptTotalDrift))
        << "\n";
}

}  // namespace zentrel::guide
