/*
 * Measures how far the drawing's tests and fills depart from exact geometry, by running its
 * pipeline and comparing the results with the same quantities worked out in double. The reports
 * over many frames build a fresh scene for a 312-pixel-wide area, step it with Frame::PipeLine,
 * which changes the scene in place, and read corners and faces afterwards. Turns accumulate, so
 * frame n is reached by stepping through the frames before it. The helpers give projected
 * positions, distances from outlines and facing; fillStarts combines them with a chain of surfaces
 * that watches the fills, and its records feed the flood-fill reports.
 */
#include "FaultFigures.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "CorrectFrame.h"
#include "FigureTools.h"
#include "Frame.h"
#include "ImageSurface.h"
#include "WindowModel.h"

namespace zentrel::guide {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// A point of the picture in pixels, as the surface places it (pixel k is centred on k).
struct Pixel2 {
    double x, y;
};

// Projects with the program's own float routine, then divides in double without rounding, so the
// fraction of a pixel survives for the outline tests.
Pixel2 projectedPixel(const Scene& s, const Point3D& p) {
    const float X = ProjectCoordinate(p.x, p.z, s.POV, s.Center);
    const float Y = ProjectCoordinate(p.y, p.z, s.POV, s.Center);
    return {X / double{perPixel()}, Y / double{perPixel()}};
}

// The flood fill's start before it is rounded to a pixel: the corners' sum
// times 0.33333, projected, in pixels.
Pixel2 centroidPixel(const Scene& s, const Face& f) {
    const Point3D& a = s.Points[f.p1];
    const Point3D& b = s.Points[f.p2];
    const Point3D& c = s.Points[f.p3];
    // The sums are taken in double and rounded once, after the multiplication. The factor is
    // slightly under a third, so the centre moves a little towards the origin: a sum of 3000 gives
    // 999.99, not 1000.
    Point3D centre;
    centre.x = single((double{a.x} + b.x + c.x) * 0.33333);
    centre.y = single((double{a.y} + b.y + c.y) * 0.33333);
    centre.z = single((double{a.z} + b.z + c.z) * 0.33333);
    return projectedPixel(s, centre);
}

// Twice the signed area of the triangle o, a, b. With y downward it is positive for clockwise
// corners: (0, 0), (1, 0), (0, 1) gives 1.
double cross2(const Pixel2& o, const Pixel2& a, const Pixel2& b) {
    return (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
}

// The distance from p to the segment ab.
double segmentDistance(const Pixel2& p, const Pixel2& a, const Pixel2& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // The nearest point's place along ab, held between the ends. For a = (0, 0), b = (10, 0), p =
    // (13, 4) the raw value 1.3 becomes 1 and the distance is 5, measured from b. A segment of no
    // length takes t = 0, the distance to a, and avoids dividing by zero.
    const double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far p lies outside the triangle abc (0 when inside or on it).
double outsideBy(const Pixel2& p, const Pixel2& a, const Pixel2& b, const Pixel2& c) {
    // A point is inside when it lies on the same side of all three edges. Both signs are accepted
    // because a face may run either way round on the screen, and a zero means the point is on an
    // edge's line.
    const double s1 = cross2(a, b, p), s2 = cross2(b, c, p), s3 = cross2(c, a, p);
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    if (inside) {
        return 0;
    }
    return std::min({segmentDistance(p, a, b), segmentDistance(p, b, c), segmentDistance(p, c, a)});
}

// The inward normal of a slot in double from the stored corners, and the
// value of the true test (A - E) . n, with E the eye at (0, 0, -POV).
struct TrueFacing {
    // Not scaled to length 1: its length is twice the triangle's area, so callers divide by it
    // when they need a cosine.
    Vec n;
    // Positive when the face is seen from outside: the sight line A - E then runs the same way as
    // the inward normal.
    double eyeSide;
};

TrueFacing trueFacing(const Scene& s, int slot) {
    const Face& f = s.Faces[slot];
    const Vec a = vecOf(s.Points[f.p1]);
    // The cross product follows the order p1, p2, p3, so swapping two of a slot's corners would
    // flip the normal and with it the sign of eyeSide.
    const Vec n = crossOf(minus(vecOf(s.Points[f.p2]), a), minus(vecOf(s.Points[f.p3]), a));
    const Vec eye{0, 0, -double{s.POV}};
    return {n, dotOf(minus(a, eye), n)};
}

// Twice the signed area of a slot's stored projected corners: positive when
// they run clockwise on the screen (y downward).
double screenWinding(const Scene& s, int slot) {
    // Reads the stored xp and yp instead of projecting afresh, so the projection must already have
    // been run for the corners' present positions.
    const Face& f = s.Faces[slot];
    const Point3D& a = s.Points[f.p1];
    const Point3D& b = s.Points[f.p2];
    const Point3D& c = s.Points[f.p3];
    return (double{b.xp} - a.xp) * (double{c.yp} - a.yp) -
           (double{c.xp} - a.xp) * (double{b.yp} - a.yp);
}

// Looks for the fill colour, matched exactly, in the outermost rows and columns; red there is
// taken as the sign that a fill has spread to the picture's edge.
bool redOnBorder(const QImage& image) {
    const QRgb red = ImageSurface::toRgb(kFillColor);
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, 0) == red || image.pixel(x, image.height() - 1) == red) {
            return true;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(0, y) == red || image.pixel(image.width() - 1, y) == red) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Whichever corner a slot starts from, |u x v| is twice the area of half a square side, (2L)^2,
// even where u or v is the longer diagonal. The last line prints the expected values to compare
// with.
void printSlotEdges(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    const double L = s.Points[7].x;
    out << "\n== the edge vectors u = B - A, v = C - A of the fresh cube's slots ==\n";
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        const Face& f = s.Faces[i];
        const Vec a = vecOf(s.Points[f.p1]);
        const Vec u = minus(vecOf(s.Points[f.p2]), a);
        const Vec v = minus(vecOf(s.Points[f.p3]), a);
        out << "slot " << i << ": |u| = " << fmt("%.1f", lengthOf(u))
            << ", |v| = " << fmt("%.1f", lengthOf(v))
            << ", |u x v| = " << fmt("%.0f", lengthOf(crossOf(u, v))) << "\n";
    }
    out << "2L = " << fmt("%.0f", 2 * L)
        << ", face diagonal 2L sqrt 2 = " << fmt("%.1f", 2 * L * std::numbers::sqrt2)
        << ", (2L)^2 = " << fmt("%.0f", 4 * L * L) << "\n";
}

// Reads the single turn off the frame's matrix: the trace of a rotation is 1 + 2 cos(angle). For a
// step of 0.02 the trace is about 2.998808, the angle about 0.034525 rad and the period about
// 181.99 frames. The trace is also printed from its closed form 3c^2 + s^3 as a check on the
// matrix.
void printMotion(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    const double c = std::cos(double{s.DeltaTheta}), sn = std::sin(double{s.DeltaTheta});
    const Matrix m = oneFrame(s.DeltaTheta);
    const double trace = m[0][0] + m[1][1] + m[2][2];
    const double angle = std::acos((trace - 1) / 2);
    // The antisymmetric part of a rotation is 2 sin(angle) times the axis.
    Vec axis{m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]};
    const double len = lengthOf(axis);
    // Kept before scaling, because the report prints both the raw components, whose length should
    // equal 2 sin(angle), and the unit axis.
    const Vec rawAxis = axis;
    axis = {axis.x / len, axis.y / len, axis.z / len};
    out << "\n== one default frame Rz Ry Rx (step 0.02) as a single turn ==\n";
    out << fmt("trace = %.9f; 3c^2 + s^3 = %.9f\n", trace, 3 * c * c + sn * sn * sn);
    out << fmt("angle = acos((trace - 1) / 2) = %.6f rad = %.3f degrees\n", angle,
               angle * kDegrees);
    out << fmt(
        "(M32 - M23, M13 - M31, M21 - M12) = (%.6f, %.6f, %.6f), length %.6f = 2 sin "
        "angle = %.6f\n",
        rawAxis.x, rawAxis.y, rawAxis.z, len, 2 * std::sin(angle));
    out << fmt("axis = (%.3f, %.3f, %.3f)\n", axis.x, axis.y, axis.z);
    // The second period shows what rounding the angle first does: 360 / 1.978 gives 182.00 where
    // the full value gives 181.99.
    out << fmt("period = 2 pi / angle = %.2f frames (360 / %.3f, the angle rounded, gives %.2f)\n",
               2 * std::numbers::pi / angle, angle * 180 / std::numbers::pi,
               360 / std::stod(fmt("%.3f", angle * 180 / std::numbers::pi)));
}

// The eye lies on the negative z side, so the corner nearest to it is the one with the smallest z.
void printNearestCorner(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    const double L = s.Points[7].x;
    // A surface of no width and height: the frames are run for what they do to the scene, and no
    // picture is needed.
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    const MarkSet turns = turnMarks();
    Frame frame(s, turns, nowhere);
    double nearest = 0;
    int nearestFrame = 0, nearestCorner = 0;
    // 182 is the period of about 181.99 frames rounded up, so the search covers a whole turn.
    for (int n = 1; n <= 182; ++n) {
        frame.PipeLine();
        for (int k = kFirstCorner; k <= kLastCorner; ++k) {
            // The strict comparison keeps the earliest frame, and in it the lowest corner number,
            // when two values are equal.
            if (s.Points[k].z < nearest) {
                nearest = s.Points[k].z;
                nearestFrame = n;
                nearestCorner = k;
            }
        }
    }
    out << "\n== corners near the eye, the default turn, frames 1-182 (one period) ==\n";
    out << "a corner's distance from the middle: sqrt 3 L = " << fmt("%.1f", std::sqrt(3.0) * L)
        << " twips\n";
    out << "smallest z of a corner: " << fmt("%.1f", nearest) << ", corner " << nearestCorner
        << " at frame " << nearestFrame << "\n";
    // The wireframe at POV 1500 of that frame: which corners are behind the eye.
    Scene t = sceneForArea(312, 96);
    // A second scene is needed because the first has already been turned on to frame 182. It takes
    // the same turns up to the frame found, now with the nearer eye.
    t.POV = 1500;
    Frame again(t, turns, nowhere);
    for (int n = 0; n < nearestFrame; ++n) {
        again.PipeLine();
    }
    std::string behind;
    for (int k = kFirstCorner; k <= kLastCorner; ++k) {
        // The sum is the corner's depth in front of the eye: z = -1600 with POV 1500 gives -100,
        // behind it.
        if (double{t.Points[k].z} + t.POV < 0) {
            behind += " " + std::to_string(k);
        }
    }
    out << "POV 1500, frame " << nearestFrame << ": corners behind the eye:" << behind << "\n";
}

void printResetBand(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    // Actions > Reset on the window the guide follows: the cube rebuilt for the area, and
    // the viewing distance put back to its starting value.
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    WindowFront quiet;
    WindowModel window(nowhere, quiet);
    window.setUp(312 * perPixel());
    window.mnuReset_Click(312 * perPixel());
    // A copy of the window's scene, taken after the reset, so that its viewing distance can be set
    // beside that of the freshly set-up scene.
    const Scene reset = window.scene();
    const double L = s.Points[7].x;
    out << "\n== the culling band: faces within arcsin(L / POV) past edge-on ==\n";
    for (const Scene* scene : {&s, static_cast<const Scene*>(&reset)}) {
        // A side lies L from the middle, so with a unit inward normal the true test is POV n_z - L
        // > 0, while the program asks only for n_z > 0. The two disagree for n_z between 0 and L /
        // POV, which as an angle past edge-on is the arcsine: a ratio of 0.2 would give 11.54
        // degrees.
        const double ratio = L / scene->POV;
        out << (scene == &s ? "after a resize" : "after Actions > Reset") << ": POV "
            << num(scene->POV) << ", L / POV = " << fmt("%.4f", ratio)
            << ", band = " << fmt("%.2f", std::asin(ratio) * kDegrees) << " degrees\n";
    }
}

// Compares two back-face tests with the true one on the same corners: the program's stored dot,
// and the sign of the projected outline's area. The marks must include BackFace and Projection,
// since the loop reads the values those stages leave in the scene.
void printWinding(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    const MarkSet marks =
        marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::BackFace, Mark::Projection});
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    Frame frame(s, marks, nowhere);
    int programWrong = 0, windingWrong = 0, faces = 0;
    double worstFormula = 0;
    const double pov = s.POV;
    const double L = s.Points[7].x;
    for (int n = 1; n <= 2000; ++n) {
        frame.PipeLine();
        for (int i = kFirstFace; i <= kLastFace; ++i) {
            const TrueFacing t = trueFacing(s, i);
            const bool seen = t.eyeSide > 0;
            const double winding = screenWinding(s, i);
            ++faces;
            // Each comparison adds 1 when the test and the true answer differ in either direction,
            // whether a hidden face is kept or a visible one dropped.
            programWrong += (s.Faces[i].dot > 0) != seen;
            windingWrong += (winding > 0) != seen;
            const Face& f = s.Faces[i];
            // The product of the three corners' depths from the eye. Projection divides each
            // corner by its own depth, so the doubled screen area is POV^2 (A - E) . n over this
            // product; while all three depths are positive it has the sign of the true test.
            const double w = (double{s.Points[f.p1].z} + pov) * (double{s.Points[f.p2].z} + pov) *
                             (double{s.Points[f.p3].z} + pov);
            const double formula = pov * pov * t.eyeSide / w;
            // The difference is scaled by L |n| POV^2 / w and not by the area itself, which goes
            // to zero for a face seen edge-on and would make the ratio meaningless there.
            worstFormula = std::max(
                worstFormula, std::fabs(winding - formula) / (pov * pov * lengthOf(t.n) * L / w));
        }
    }
    out << "\n== back-face tests against the true one, 312 x 330 area, frames 1-2000 ==\n";
    out << "faces tested: " << faces << "\n";
    out << "the program's n_z test disagrees with (A - E) . n: " << programWrong << "\n";
    out << "the screen winding of the stored positions disagrees with it: " << windingWrong << "\n";
    out << "largest difference between the screen's doubled area and "
           "POV^2 (A - E) . n / (w_A w_B w_C), relative to L |n| POV^2 / (w_A w_B w_C): "
        << fmt("%.1e", worstFormula) << "\n";
}

void printNormalError(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    const double L = s.Points[7].x;
    const MarkSet turns = turnMarks();
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    Frame frame(s, turns, nowhere);
    double worst = 0;
    for (int n = 1; n <= 2000; ++n) {
        frame.PipeLine();
        for (int i = kFirstFace; i <= kLastFace; ++i) {
            // ComputeCrossProduct leaves its result in Points[0], so it works on a copy and the
            // scene being turned stays as the frames left it.
            Scene copy = s;
            ComputeCrossProduct(copy, i);
            // The differences of two floats are exact in double, so this is
            // the normal of the stored corners to double precision.
            const TrueFacing t = trueFacing(s, i);
            // Dividing by |n| turns the error into an error of the normal's cosine. That makes it
            // comparable with L / POV, the smallest cosine of a face seen from outside, and gives
            // the viewing distance L / worst printed below.
            worst = std::max(worst, std::fabs(copy.Points[0].z - t.n.z) / lengthOf(t.n));
        }
    }
    out << "\n== n_z as computed against the exact n_z of the same corners, frames 1-2000 ==\n";
    out << "largest |computed - exact| / |n|: " << fmt("%.2e", worst) << " (" << fmt("%.4e", worst)
        << ")\n";
    // Divided unrounded: the rounded 1.43e-07 would give 6.5e+09.
    out << "viewing distance past which a face seen from outside can be culled, L / that: "
        << fmt("%.2e", L / worst) << " twips\n";
}

void printFloodFrames(std::ostream& out) {
    out << "\n== Rendering > All (flood fill): frames whose fill reaches the picture's border, "
           "312 x 330 area, frames 1-2000 ==\n";
    // Both passes start from a fresh scene, so frame n shows the cube in the same position with
    // and without perspective.
    for (const bool perspective : {true, false}) {
        MarkSet marks = allMarks();
        if (!perspective) {
            marks.on.erase(Mark::Projection);
        }
        Scene s = sceneForArea(312, 96);
        // Here the picture has its real size, because the answer is read from its pixels.
        ImageSurface picture(312, 330, perPixel(), perPixel());
        Frame frame(s, marks, picture);
        std::string frames;
        int count = 0;
        for (int n = 1; n <= 2000; ++n) {
            frame.PipeLine();
            if (redOnBorder(picture.image())) {
                ++count;
                frames += " " + std::to_string(n);
            }
        }
        out << (perspective ? "perspective" : "flat") << ": " << count << " frames:" << frames
            << "\n";
    }
    out << "frame 5: slots drawn: " << drawnAt(5) << "\n";
    // Printing the start both as a whole pixel and before rounding tells two cases apart: a centre
    // already outside the outline, and one that only the rounding moved out.
    for (const FillStart& f : fillStarts(5)) {
        out << "frame 5, slot " << f.slot << ": area " << fmt("%.1f", f.area)
            << " square pixels, start pixel (" << f.x << ", " << f.y << ") "
            << (f.outside > 0 ? fmt("outside its outline by %.2f pixels", f.outside)
                              : std::string("inside its outline"))
            << fmt(", before rounding (%.2f, %.2f) ", f.unroundedX, f.unroundedY)
            << (f.unroundedOutside ? "outside" : "inside")
            << ", n_z / |n| = " << fmt("%.4f", f.cosZ)
            << (f.seen ? ", seen from outside" : ", seen from inside") << "\n";
    }
}

// Lists the slots drawn in one frame by replaying from the first. The surface has no pixels, since
// the list comes from the frame itself.
std::string drawnAt(int frameNumber) {
    Scene s = sceneForArea(312, 96);
    const MarkSet marks = allMarks();
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    Frame frame(s, marks, nowhere);
    for (int n = 1; n <= frameNumber; ++n) {
        frame.PipeLine();
    }
    return frame.faceList();
}

// Passes every call on to the picture and notes, at each fill, whether its
// start pixel is already blue, as the fill itself will find it.
struct SeedColours : SurfaceDecorator {
    // The surface that the calls are passed on to, kept here under its own type so that image()
    // can be read.
    ImageSurface& picture;
    // One entry for each fill since the last clear, in the order of the fills; painted runs
    // parallel to it, and fillStarts relies on both matching the recorder's order.
    std::vector<bool> blue;
    std::vector<long> painted;

    explicit SeedColours(ImageSurface& p) : SurfaceDecorator(p), picture(p) {}
    void Cls() override {
        blue.clear();  // a frame starts: only its own fills count
        painted.clear();
        SurfaceDecorator::Cls();
    }
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override {
        picture.EndFrame();  // the segments held back are drawn first, as the fill does
        const QImage& image = picture.image();
        // The start may lie outside the picture, so valid is asked first: QImage::pixel must not
        // be given a position out of range. Such a start counts as not blue.
        blue.push_back(image.valid(x, y) && image.pixel(x, y) == ImageSurface::toRgb(kEdgeColor));
        // A deep copy, because the fill changes the image in place and the count needs the pixels
        // from before it.
        const QImage before = image.copy();
        SurfaceDecorator::FloodFill(x, y, borderColor);
        painted.push_back(differingPixels(before, picture.image()));
    }
};

// Replays up to the frame asked for and describes that frame's fills. Calls go from the frame to
// the recorder, then to SeedColours, then to the picture; the first two start afresh at a clear,
// so afterwards they hold the last frame alone.
std::vector<FillStart> fillStarts(int frameNumber) {
    Scene s = sceneForArea(312, 96);
    const MarkSet marks = allMarks();
    ImageSurface picture(312, 330, perPixel(), perPixel());
    SeedColours seeds(picture);
    RecordingSurface recorder(seeds);
    Frame frame(s, marks, recorder);
    for (int n = 1; n <= frameNumber; ++n) {
        frame.PipeLine();
    }
    std::vector<int> drawn;
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        // The faces still hold the last frame's dot values, so this rebuilds which slots were
        // drawn, in drawing order.
        if (s.Faces[i].dot > 0) {
            drawn.push_back(i);
        }
    }
    std::vector<FillStart> starts;
    // After its clear a frame only draws segments and fills.
    std::size_t segmentsBefore = 0;
    for (const RecordingSurface::Call& fill : recorder.callsSinceCls()) {
        if (fill.kind == RecordingSurface::Kind::Line) {
            // The running count identifies a fill's slot: the second fill comes after six
            // segments, and 6 / 3 - 1 = 1 picks the second drawn slot. A change in the number of
            // segments drawn per slot would break this.
            ++segmentsBefore;
            continue;
        }
        // Each slot draws its three edges, then fills.
        const int slot = drawn[segmentsBefore / 3 - 1];
        const Face& f = s.Faces[slot];
        const Pixel2 a = projectedPixel(s, s.Points[f.p1]);
        const Pixel2 b = projectedPixel(s, s.Points[f.p2]);
        const Pixel2 c = projectedPixel(s, s.Points[f.p3]);
        const Pixel2 unrounded = centroidPixel(s, f);
        const TrueFacing t = trueFacing(s, slot);
        // starts.size() is this fill's index, as the new entry is not yet added when the arguments
        // are worked out; it selects the matching notes in seeds.
        starts.push_back({slot, std::fabs(cross2(a, b, c)) / 2, fill.x, fill.y,
                          outsideBy({double(fill.x), double(fill.y)}, a, b, c), unrounded.x,
                          unrounded.y, outsideBy(unrounded, a, b, c) > 0, t.n.z / lengthOf(t.n),
                          t.eyeSide > 0, seeds.blue[starts.size()], seeds.painted[starts.size()]});
    }
    return starts;
}

void printFloodRepeats(std::ostream& out) {
    out << "\n== slot 3's fill at frame 5 and one to four periods (181.99 frames) later ==\n";
    // The frames are 182 apart, the whole number nearest to the period. Four periods after frame 5
    // is 732.96, so frame 733 is still only 0.04 of a frame away from the same position.
    for (const int n : {5, 187, 369, 551, 733}) {
        for (const FillStart& f : fillStarts(n)) {
            // A frame in which slot 3 is not drawn has no such record and prints no line.
            if (f.slot != 3) {
                continue;
            }
            out << "frame " << n << ": start pixel (" << f.x << ", " << f.y << ") "
                << (f.outside > 0 ? fmt("outside its outline by %.2f pixels", f.outside)
                                  : std::string("inside its outline"))
                << (f.blue ? ", already blue: nothing filled"
                           : fmt(", not blue: the fill turns %ld pixels red", f.painted))
                << "\n";
        }
    }
}

void printFloatSpacing(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    const double L = s.Points[7].x;
    out << "\n== the spacing of floats where the corners lie (up to sqrt 3 L = "
        << fmt("%.1f", std::sqrt(3.0) * L) << " twips) ==\n";
    for (const float v : {512.0f, 1024.0f}) {
        // The step from v to the next float above it, which holds up to 2v: 2^-14 from 512 and
        // 2^-13 from 1024. Half a step is the largest error of one rounding to nearest.
        const double gap = double{std::nextafter(v, 4096.0f)} - v;
        out << "from " << num(v) << " to " << num(2 * v) << ": " << fmt("%.9f", gap) << " apart (2^"
            << std::lround(std::log2(gap)) << "), half of it " << fmt("%.9f", gap / 2) << "\n";
    }
}

}  // namespace zentrel::guide

namespace zentrel::guide {

// BackFace is left out of the marks so that the sides turned away are painted too and the order of
// painting matters. For each frame the order found by the overlap tests is compared with the order
// by mean depth.
void printPaintOrder(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    const MarkSet marks =
        marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Painter, Mark::Projection});
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    Frame frame(s, marks, nowhere);
    int meanWrong = 0, undecided = 0, cycles = 0;
    long pairs = 0;
    for (int n = 1; n <= 2000; ++n) {
        frame.PipeLine();
        const std::vector<ScreenFace> faces = screenFaces(s, marks, perPixel());
        const PaintOrder order = farthestFirst(faces, s, true);
        pairs += order.overlappingPairs;
        undecided += order.undecidedPairs;
        cycles += order.cycles;
        // This adds at most one per frame, so it counts frames, while the other three totals add
        // up pairs or cycles over all the frames.
        meanWrong += meanDepthOrderWrong(faces, s, true);
    }
    out << "\n== painting farthest first, culling off, perspective, 312 x 330 area, frames 1-2000 "
           "==\n";
    out << "pairs of faces overlapping on the screen: " << pairs << "\n";
    out << "frames where farthest mean depth first paints a face over one the overlap tests put "
           "in front of it: "
        << meanWrong << "\n";
    out << "overlapping pairs neither plane test orders: " << undecided
        << "; times no face was free to go next (a cycle): " << cycles << "\n";
}

}  // namespace zentrel::guide
