/*
 * Measures the cube program and writes the numbers as text, one headed section per topic. Each
 * section here builds its own scene with sceneForArea, runs single stages or whole frames on it,
 * and then reads the corners, faces, recorded lines or pixels that the run left behind. No scene
 * passes from one section to another, so their order shapes only the output. Sections that need
 * just the corners or faces draw on a surface of 0 x 0 pixels. printFigures sets the order and
 * weaves in the sections defined elsewhere.
 */
#include "Figures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "CorrectFigures.h"
#include "CorrectFrame.h"
#include "Exercises.h"
#include "FanFigures.h"
#include "FaultFigures.h"
#include "FigureTools.h"
#include "Picture.h"

namespace zentrel::guide {

namespace {

const MarkSet kTurns = turnMarks();

// The pictures' screen: 96 dpi, 15 twips per pixel.
const float kPerPixel = perPixel();

void setUp(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    // Corner 7 lies at plus half an edge in x, so its x serves as the half edge; this holds only
    // before the first turn.
    const float L = s.Points[7].x;
    out << "== set-up: a 312 x 330 pixel drawing area at 96 dpi ==\n";
    out << "twips per pixel: " << num(kPerPixel) << "\n";
    out << "area width: " << num(single(312.0 * kPerPixel)) << " twips\n";
    out << "half edge L: " << num(L) << " twips; edge 2L: " << num(2 * L)
        << " twips = " << fmt("%.1f", 2.0 * L / kPerPixel) << " pixels\n";
    out << "Center: " << num(s.Center) << " twips\n";
    out << "POV: " << num(s.POV) << " twips\n";
    out << "L / POV: " << fmt("%.4f", double{L} / s.POV) << "\n";
    out << "DeltaTheta: " << num(s.DeltaTheta)
        << " rad = " << fmt("%.4f", s.DeltaTheta * 180 / std::numbers::pi) << " degrees\n";
}

void turns(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    const double a = s.DeltaTheta;
    out << "\n== one turn about Z of corner 4 ==\n";
    // The step is stored as a single, a little below 0.02; s shows it in its
    // ninth digit.
    out << fmt("step as stored (single): %.10f\n", a);
    out << fmt("c = cos(step) = %.9f, s = sin(step) = %.9f (sin of 0.02 itself: %.9f)\n",
               std::cos(a), std::sin(a), std::sin(0.02));
    // A copy, not a reference: the turn overwrites the corner inside the scene, and both states
    // are printed.
    const Point3D before = s.Points[4];
    RotateCoordinatesZ(s, s.DeltaTheta);
    const Point3D& p = s.Points[4];
    out << "corner 4 before: (" << num(before.x) << ", " << num(before.y) << ", " << num(before.z)
        << ")\n";
    out << "corner 4 after: (" << num(p.x) << ", " << num(p.y) << ", " << num(p.z) << ")\n";
}

void projection(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    CalculatePointProjections(s);
    out << "\n== projection of the fresh cube ==\n";
    // Corners 1 and 7 are the two ends of a space diagonal, so one lies on the near side and the
    // other on the far side.
    for (int k : {1, 7}) {
        const Point3D& p = s.Points[k];
        out << "corner " << k << " (" << num(p.x) << ", " << num(p.y) << ", " << num(p.z)
            << ") -> xp = " << num(p.xp) << ", yp = " << num(p.yp) << "\n";
    }
    // The eye stands at z = -POV, so a corner at depth z is POV + z away from it. The near side at
    // z = -L therefore gets the divisor POV - L, and the far side POV + L.
    out << fmt("near scale POV/(POV - L) = %.6f, far scale POV/(POV + L) = %.6f\n",
               double{s.POV} / (double{s.POV} - s.Points[7].x),
               double{s.POV} / (double{s.POV} + s.Points[7].x));
}

void backFace(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    out << "\n== back-face values of the fresh cube ==\n";
    for (std::int32_t i = kFirstFace; i <= kLastFace; ++i) {
        // Leaves the normal in Points[0], the slot no corner uses. ComputeDotProduct takes no slot
        // number, so it has to follow the cross product of the same face, and the normal must be
        // printed before the next round overwrites it.
        ComputeCrossProduct(s, i);
        const Point3D& n = s.Points[0];
        out << "slot " << i << ": n = (" << num(n.x) << ", " << num(n.y) << ", " << num(n.z)
            << "), dot = " << num(ComputeDotProduct(s)) << "\n";
    }
}

void depthSort(std::ostream& out) {
    out << "\n== depth sort ==\n";
    Scene s = sceneForArea(312, 96);
    SortByZDepth(s);
    out << "fresh cube, slots 1-12 after the sort hold the triangles built in slots:";
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        // The sort moves triangles between slots, so the slot number no longer tells which
        // triangle it holds; builtSlotOf recovers the slot it was built in.
        out << " " << builtSlotOf(s.Faces[i]);
    }
    out << "\n";
    // The frame of the sort pictures: 40 frames, every stage but culling.
    Scene t = sceneForArea(312, 96);
    MarkSet marks = marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Painter,
                             Mark::Projection, Mark::Shade, Mark::API});
    ImageSurface nowhere(0, 0, kPerPixel, kPerPixel);
    Frame frame(t, marks, nowhere);
    for (int n = 0; n < 40; ++n) {
        frame.PipeLine();
    }
    out << "frame 40, sorted: slot: built triangle (mean depth in twips):";
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        out << " " << i << ":" << builtSlotOf(t.Faces[i]) << " (" << fmt("%.0f", t.Faces[i].zDepth)
            << ")";
    }
    out << "\n";
}

void fan(std::ostream& out) {
    // The fan picture's scene: an 800 x 800 area, the cube unturned and flat.
    Scene s = sceneForArea(800, 96);
    const MarkSet marks = marksOf({Mark::BackFace, Mark::Shade, Mark::API});
    ImageSurface picture(800, 800, kPerPixel, kPerPixel);
    // The recorder passes each call on to the picture, so one frame yields both the line ends and
    // the finished pixels.
    RecordingSurface recorder(picture);
    Frame frame(s, marks, recorder);
    frame.PipeLine();
    // Slot 1 draws first: its 200 fan lines, then its three edges.
    const std::vector<RecordingSurface::Call> seg = recorder.linesSinceCls();
    const RecordingSurface::Call& side = seg[201];  // edge p2 -> p3
    const double sideTwips = std::hypot(double{side.x2} - side.x1, double{side.y2} - side.y1);
    const RecordingSurface::Call& last = seg[199];
    // The distance between the ends of two neighbouring fan lines, in pixels. Above 1, the lines
    // can leave pixels between them uncovered.
    const double spacing =
        std::hypot(double{seg[1].x2} - seg[0].x2, double{seg[1].y2} - seg[0].y2) / kPerPixel;
    out << "\n== fan of slot 1, 800 x 800 area, unturned, flat ==\n";
    out << "L: " << num(s.Points[7].x) << " twips; side p2-p3: " << fmt("%.0f", sideTwips)
        << " twips = " << fmt("%.1f", sideTwips / kPerPixel) << " pixels\n";
    out << "fan line ends apart along that side: " << fmt("%.2f", spacing) << " pixels\n";
    // The square's inside, between its edges: corner 1 of slot 1 to corner 3.
    const QImage& image = picture.image();
    // One pixel is taken off at either end so that the edge lines are not counted. The same two
    // bounds serve for y as well, which needs corners 1 and 3 to lie on the picture's diagonal.
    const int left = static_cast<int>(std::lround(seg[0].x1 / kPerPixel)) + 1;
    const int right = static_cast<int>(std::lround(side.x2 / kPerPixel)) - 1;
    long grey = 0, inside = 0;
    for (int y = left; y <= right; ++y) {
        for (int x = left; x <= right; ++x) {
            ++inside;
            grey += image.pixel(x, y) == ImageSurface::background();
        }
    }
    out << "pixels inside the square left grey: " << grey << " of " << inside << " ("
        << fmt("%.1f", 100.0 * grey / inside) << " %)\n";
    // Shows how far the last fan line stops from the corner it heads for; %g keeps a tiny
    // difference visible where a fixed number of decimals would print zero.
    out << "last line's end minus p3: (" << fmt("%g", double{last.x2} - side.x2) << ", "
        << fmt("%g", double{last.y2} - side.y2) << ") twips\n";

    // The longest side of a face drawn in the default window, over 2000 frames
    // with every stage on: do the default window's fans ever leave gaps?
    Scene d = sceneForArea(312, 96);
    const MarkSet all = marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Painter,
                                 Mark::BackFace, Mark::Projection, Mark::Shade, Mark::API});
    ImageSurface nowhere(0, 0, kPerPixel, kPerPixel);
    Frame run(d, all, nowhere);
    double longest = 0;
    for (int n = 0; n < 2000; ++n) {
        run.PipeLine();
        for (int i = kFirstFace; i <= kLastFace; ++i) {
            const Face& f = d.Faces[i];
            // Only a dot above zero counts as drawn, so a value of exactly zero is skipped, and so
            // is one that is not a number.
            if (!(f.dot > 0)) {
                continue;
            }
            const Point3D& b = d.Points[f.p2];
            const Point3D& c = d.Points[f.p3];
            longest = std::max(longest, std::hypot(double{c.xp} - b.xp, double{c.yp} - b.yp));
        }
    }
    out << "312 x 330 area, 2000 frames, every stage: longest side p2-p3 of a drawn face: "
        << fmt("%.1f", longest / kPerPixel) << " pixels\n";
}

// Culling looks only at z of the normal. The eye at (0, 0, -POV) sees a
// face's outer side exactly when it lies on the outer side of the face's
// plane: (A - E) . n > 0 for a corner A and the inward normal n.
void culling(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    // The painter's sort is left out, so a slot keeps its triangle through the run and the slot
    // numbers printed below name the same faces in every frame.
    const MarkSet marks =
        marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::BackFace, Mark::Projection});
    ImageSurface nowhere(0, 0, kPerPixel, kPerPixel);
    Frame frame(s, marks, nowhere);
    const int frames = 2000;
    int drawnTurnedAway = 0, culledSeen = 0, firstFrame = 0, bestFrame = 0, bestSlot = 0;
    double bestArea = 0, bestCos = 0, largestCos = 0;
    std::string bestSlots;
    for (int n = 1; n <= frames; ++n) {
        frame.PipeLine();
        bool wrong = false;
        std::string wrongSlots;
        for (std::int32_t i = kFirstFace; i <= kLastFace; ++i) {
            // ComputeCrossProduct writes its result into the scene, so it works on a copy and the
            // running scene stays as the frame left it.
            Scene copy = s;
            ComputeCrossProduct(copy, i);
            const Vec nrm = vecOf(copy.Points[0]);
            const Face& f = s.Faces[i];
            const Point3D& a = s.Points[f.p1];
            // This is (A - E) . n written out with E = (0, 0, -POV). With A = (0, 0, -100), n =
            // (0, 0, 1) and POV = 500 it gives 400: the eye sees the outer side. Zero means the
            // eye lies in the face's plane, and neither branch below counts that.
            const double eyeSide = a.x * nrm.x + a.y * nrm.y + (double{a.z} + s.POV) * nrm.z;
            const bool drawn = f.dot > 0;
            if (drawn && eyeSide < 0) {
                wrong = true;
                wrongSlots += " " + std::to_string(i);
                const double cosZ = nrm.z / std::hypot(nrm.x, nrm.y, nrm.z);
                largestCos = std::max(largestCos, cosZ);
                const Point3D& b = s.Points[f.p2];
                const Point3D& c = s.Points[f.p3];
                // Half the cross product of two projected edges, then divided by the square twips
                // in a pixel. Legs of 150 twips at a right angle give 11250 square twips, and over
                // 15 x 15 that is 50 square pixels.
                const double area = std::fabs((double{b.xp} - a.xp) * (double{c.yp} - a.yp) -
                                              (double{c.xp} - a.xp) * (double{b.yp} - a.yp)) /
                                    2 / (double{kPerPixel} * kPerPixel);
                if (area > bestArea) {
                    bestArea = area;
                    bestFrame = n;
                    bestSlot = i;
                    bestCos = cosZ;
                }
            } else if (!drawn && eyeSide > 0) {
                ++culledSeen;
            }
        }
        // Waits until all slots of the frame are done: when the record is set inside the loop,
        // later slots may still add to the list.
        if (bestFrame == n) {
            bestSlots = wrongSlots;
        }
        if (wrong) {
            ++drawnTurnedAway;
            // Frames count from 1, so 0 can stand for "none found yet".
            if (firstFrame == 0) {
                firstFrame = n;
            }
        }
    }
    out << "\n== culling by z of the normal, 312 x 330 area, three turns, frames 1-" << frames
        << " ==\n";
    out << "frames with a face drawn though the eye sees its inner side: " << drawnTurnedAway
        << "; the first: " << firstFrame << "\n";
    out << "largest n_z / |n| of such a face: " << fmt("%.4f", largestCos) << "\n";
    out << "largest such face on screen: frame " << bestFrame << ", slot " << bestSlot << ", "
        << fmt("%.1f", bestArea) << " square pixels, n_z / |n| = " << fmt("%.4f", bestCos) << "\n";
    out << "every slot drawn at frame " << bestFrame
        << " though the eye sees its inner side:" << bestSlots << "\n";
    out << "faces culled though the eye sees their outer side: " << culledSeen << "\n";
}

void eyeInside(std::ostream& out) {
    out << "\n== the eye at and inside the cube, 312 x 330 area ==\n";
    const MarkSet unturned = marksOf({Mark::Painter, Mark::Projection, Mark::Shade});
    const MarkSet every = marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Painter,
                                   Mark::BackFace, Mark::Projection, Mark::Shade});
    const MarkSet wire = marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Projection});
    // The table holds the mark sets by reference, so they must be declared before it and outlive
    // it.
    const struct {
        const char* what;
        float pov;
        int frames;
        const MarkSet& marks;
    } cases[] = {
        {"unturned, culling off", 936, 1, unturned},
        {"40 frames, every stage", 936, 40, every},
        {"40 frames, wireframe", 600, 40, wire},
    };
    for (const auto& c : cases) {
        Scene s = sceneForArea(312, 96);
        // Overrides the viewing distance the scene was built with, before any frame runs, so that
        // the whole run uses it.
        s.POV = c.pov;
        ImageSurface picture(312, 330, kPerPixel, kPerPixel);
        RecordingSurface recorder(picture);
        Frame frame(s, c.marks, recorder);
        for (int n = 0; n < c.frames; ++n) {
            frame.PipeLine();
        }
        int behind = 0, inPlane = 0;
        for (int k = kFirstCorner; k <= kLastCorner; ++k) {
            // The corner's depth as seen from the eye. At POV 600 a corner at z = -700 gives -100
            // and lies behind it; at POV 936 a corner at z = -936 gives 0, which leaves the
            // perspective division with a zero divisor.
            const double d = double{s.Points[k].z} + c.pov;
            behind += d < 0;
            inPlane += d == 0;
        }
        const std::vector<RecordingSurface::Call> segments = recorder.linesSinceCls();
        int notFinite = 0;
        for (const auto& g : segments) {
            // Counts lines, not ends: a line with both ends infinite still adds one.
            notFinite += !(std::isfinite(g.x1) && std::isfinite(g.y1) && std::isfinite(g.x2) &&
                           std::isfinite(g.y2));
        }
        int seenOutside = 0;
        for (int i = kFirstFace; i <= kLastFace; ++i) {
            seenOutside += seesOuterSide(s, i, true);
        }
        out << "POV " << num(c.pov) << ", " << c.what << ": corners behind the eye: " << behind
            << ", in its plane: " << inPlane << "; faces drawn: " << frame.faceList()
            << "; edges drawn: " << segments.size() << ", with an end not finite: " << notFinite
            << "; faces whose outer side the eye sees: " << seenOutside << "\n";
    }
}

// The corners as exact arithmetic would have them: the same turns, in double,
// never rounded.
struct ExactCube {
    // Nine places with the first unused, so a corner has the same index here as in Scene::Points.
    std::array<Vec, 9> p{};

    explicit ExactCube(const Scene& s) {
        for (int k = kFirstCorner; k <= kLastCorner; ++k) {
            p[k] = vecOf(s.Points[k]);
        }
    }
    // Turns the pair from the first axis towards the second: (1, 0) with c = 0, sn = 1 becomes (0,
    // 1). Both old values are kept because each result needs both.
    static void turn(double& a, double& b, double c, double sn) {
        const double oldA = a, oldB = b;
        a = oldA * c - oldB * sn;
        b = oldB * c + oldA * sn;
    }
    void frame(double angle) {
        const double c = std::cos(angle), sn = std::sin(angle);
        for (int k = kFirstCorner; k <= kLastCorner; ++k) {
            turn(p[k].y, p[k].z, c, sn);  // about X
            // z comes before x here. Swapped, the turn about Y would run the other way and no
            // longer match the matrix in oneFrame.
            turn(p[k].z, p[k].x, c, sn);  // about Y
            turn(p[k].x, p[k].y, c, sn);  // about Z
        }
    }
};

// The pixel a projected coordinate lands on, as the surface rounds it.
float pixelOf(float twips) {
    // Under the default rounding mode a half goes to the even neighbour: 37.5 twips are 2.5 pixels
    // and land on 2, while 52.5 twips are 3.5 and land on 4.
    return std::nearbyint(single(double{twips} / kPerPixel));
}

// Does any corner, in perspective, land on another pixel than the exact one?
bool cornerOnOtherPixel(const Scene& s, const ExactCube& exact) {
    for (int k = kFirstCorner; k <= kLastCorner; ++k) {
        const Point3D& p = s.Points[k];
        // The exact corners are narrowed to float and sent through the same projection, so a
        // difference can come only from where the corners have drifted to.
        const float x = single(exact.p[k].x), y = single(exact.p[k].y), z = single(exact.p[k].z);
        if (pixelOf(ProjectCoordinate(p.x, p.z, s.POV, s.Center)) !=
                pixelOf(ProjectCoordinate(x, z, s.POV, s.Center)) ||
            pixelOf(ProjectCoordinate(p.y, p.z, s.POV, s.Center)) !=
                pixelOf(ProjectCoordinate(y, z, s.POV, s.Center))) {
            return true;
        }
    }
    return false;
}

// Takes the scene by value and draws its corners where they stand, so taking a picture in the
// middle of a run does not disturb that run.
QImage drawn(Scene s, const MarkSet& marks) {
    ImageSurface picture(312, 330, kPerPixel, kPerPixel);
    Frame frame(s, marks, picture);
    frame.PipeLineWithoutTurning();
    return picture.image();
}

// With culling on, does the sort's order ever change the picture? Two scenes
// turn alike, one sorted every frame and one never; their pictures are compared.
void sortWithCulling(std::ostream& out) {
    out << "\n== the sort with culling on, 312 x 330 area, three turns, frames 1-2000 ==\n";
    for (const bool perspective : {false, true}) {
        MarkSet unsorted =
            marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::BackFace, Mark::Shade});
        if (perspective) {
            // Added before the set is copied, so both runs have it and the painter's sort remains
            // their only difference.
            unsorted.on.insert(Mark::Projection);
        }
        MarkSet sorted = unsorted;
        sorted.on.insert(Mark::Painter);
        Scene a = sceneForArea(312, 96);
        Scene b = a;
        ImageSurface pa(312, 330, kPerPixel, kPerPixel);
        ImageSurface pb(312, 330, kPerPixel, kPerPixel);
        Frame fa(a, sorted, pa);
        Frame fb(b, unsorted, pb);
        int differing = 0;
        for (int n = 0; n < 2000; ++n) {
            fa.PipeLine();
            fb.PipeLine();
            // Adds at most one per frame, however many pixels differ.
            differing += pa.image() != pb.image();
        }
        out << (perspective ? "perspective" : "flat") << ", flood fill: frames whose sorted and "
            << "unsorted pictures differ: " << differing << "\n";
    }
}

void longRun(std::ostream& out) {
    out << "\n== long run, 312 x 330 area, three turns, step 0.02 ==\n";
    out << "frames | shortest edge | longest edge | farthest corner from exact | pixels that "
           "differ from the exact cube's picture\n";
    Scene s = sceneForArea(312, 96);
    ExactCube exact(s);
    ImageSurface nowhere(0, 0, kPerPixel, kPerPixel);
    Frame frame(s, kTurns, nowhere);
    // Holds no turns, unlike the marks of the running frame: it is used only for the pictures
    // taken at the checkpoints.
    const MarkSet every = marksOf({Mark::Painter, Mark::BackFace, Mark::Projection, Mark::Shade});
    long done = 0;
    long lastFrames = 0, cornerMoved = 0;
    // The checkpoints are running totals and must rise: done carries over, so the second stage
    // adds 99000 frames to the first 1000.
    for (const long checkpoint : {1000L, 100000L, 1000000L}) {
        for (; done < checkpoint; ++done) {
            frame.PipeLine();
            // Uses the same stored step as the scene, widened to double, so the drift measures
            // rounding in the corners and not a different angle.
            exact.frame(s.DeltaTheta);
            // done counts from 0, so 990000 is frame 990001, and 10000 frames are compared up to
            // the last checkpoint.
            if (done >= 990000) {
                ++lastFrames;
                cornerMoved += cornerOnOtherPixel(s, exact);
            }
        }
        double shortest = 1e30, longest = 0, drift = 0;
        // A pure turn keeps all twelve edges equal, so a gap between the shortest and the longest
        // shows how far rounding has bent the cube.
        for (const auto& e : kCubeEdges) {
            const double len = distance(vecOf(s.Points[e[0]]), vecOf(s.Points[e[1]]));
            shortest = std::min(shortest, len);
            longest = std::max(longest, len);
        }
        // Copied from the running scene so that faces and viewing distance agree, and only the
        // corners are replaced.
        Scene ideal = s;
        for (int k = kFirstCorner; k <= kLastCorner; ++k) {
            drift = std::max(drift, distance(vecOf(s.Points[k]), exact.p[k]));
            ideal.Points[k].x = single(exact.p[k].x);
            ideal.Points[k].y = single(exact.p[k].y);
            ideal.Points[k].z = single(exact.p[k].z);
        }
        out << checkpoint << " | " << fmt("%.4f", shortest) << " | " << fmt("%.4f", longest)
            << " | " << fmt("%.4f", drift) << " twips | "
            << differingPixels(drawn(s, every), drawn(ideal, every)) << "\n";
    }
    out << "frames 990001-1000000 with a corner drawn on another pixel than the exact cube's: "
        << cornerMoved << " of " << lastFrames << " ("
        << fmt("%.1f", 100.0 * cornerMoved / lastFrames) << " %)\n";
}

}  // namespace

void printFigures(std::ostream& out) {
    // Comes first because its heading, unlike the others in this file, has no blank line before
    // it.
    setUp(out);
    printSlotEdges(out);
    turns(out);
    printMotion(out);
    projection(out);
    printNearestCorner(out);
    backFace(out);
    depthSort(out);
    sortWithCulling(out);
    printPaintOrder(out);
    fan(out);
    printFanHoles(out);
    culling(out);
    printResetBand(out);
    printWinding(out);
    printNormalError(out);
    printFloodFrames(out);
    printFloodRepeats(out);
    eyeInside(out);
    longRun(out);
    printFloatSpacing(out);
    printCorrectStages(out);
    printExerciseAnswers(out);
}

}  // namespace zentrel::guide
