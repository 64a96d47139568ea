#include "Exercises.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "CorrectFigures.h"
#include "FanFigures.h"
#include "FaultFigures.h"
#include "FigureTools.h"
#include "Frame.h"
#include "ImageSurface.h"

namespace zentrel::guide {

namespace {

// Separates the numbers with " | ", which the check splits on, so no number may contain that text,
// nor the exercise's name a colon.
void answer(std::ostream& out, const char* exercise, const std::vector<std::string>& numbers) {
    out << "answer " << exercise << ":";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out << (i == 0 ? " " : " | ") << numbers[i];
    }
    out << "\n";
}

// The set-up for a 480-pixel-wide area.
void setUpOfAWiderArea(std::ostream& out) {
    const Scene s = sceneForArea(480, 96);
    answer(out, "1.1", {num(s.Points[7].x), num(s.Center), num(s.POV)});
}

// How near the turned corners come to the fresh cube's corners after n frames,
// in pixels: each corner to its own start when labelled, else to the nearest
// start corner of any label.
double cornersFromStart(const Scene& fresh, const Scene& turned, bool labelled) {
    double worst = 0;
    for (int k = 1; k <= 8; ++k) {
        double nearest = distance(vecOf(turned.Points[k]), vecOf(fresh.Points[k]));
        for (int j = 1; j <= 8 && !labelled; ++j) {
            nearest = std::min(nearest, distance(vecOf(turned.Points[k]), vecOf(fresh.Points[j])));
        }
        worst = std::max(worst, nearest);
    }
    return worst / perPixel();
}

// The frame within [from, to] whose corners, labels ignored, come nearest the start.
std::pair<int, double> nearestReturn(int from, int to) {
    const Scene fresh = sceneForArea(312, 96);
    Scene s = fresh;
    const MarkSet turns = turnMarks();
    ImageSurface nowhere(0, 0, perPixel(), perPixel());
    Frame frame(s, turns, nowhere);
    std::pair<int, double> best{0, 1e30};
    for (int n = 1; n <= to; ++n) {
        frame.PipeLine();
        const double d = cornersFromStart(fresh, s, false);
        if (n >= from && d < best.second) {
            best = {n, d};
        }
    }
    return best;
}

void periodFromTrace(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    const double c = std::cos(double{s.DeltaTheta}), sn = std::sin(double{s.DeltaTheta});
    const double angle = std::acos((3 * c * c + sn * sn * sn - 1) / 2);
    const double period = 2 * std::numbers::pi / angle;
    // A third of a turn about an axis this near the cube's diagonal maps the
    // cube nearly onto itself, with its corners' labels moved round.
    const auto [third, thirdApart] = nearestReturn(40, 80);
    const auto [twoThirds, twoThirdsApart] = nearestReturn(100, 140);
    answer(out, "2.1",
           {fmt("%.2f", period), fmt("%.0f", std::ceil(period)), std::to_string(third),
            std::to_string(twoThirds), fmt("%.1f", std::max(thirdApart, twoThirdsApart))});
}

void cornerTwo(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    CalculatePointProjections(s);
    answer(out, "3.1", {num(s.Points[2].xp), num(s.Points[2].yp)});
}

// A corner lies sqrt(3) half edges from the cube's middle, and turning cannot take it farther, so
// an eye beyond this distance keeps each corner in front of it.
void safeDistance(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    answer(out, "3.2", {fmt("%.1f", std::sqrt(3.0) * s.Points[7].x)});
}

void bandAfterReset(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    Scene reset = s;
    Initialize(reset, s.Points[7].x);  // Reset keeps the half edge, sets POV 5000
    const double ratio = double{s.Points[7].x} / reset.POV;
    answer(out, "4.1",
           {fmt("%.4f", ratio), fmt("%.2f", std::asin(ratio) * 180 / std::numbers::pi)});
}

void freshMeanDepths(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    SortByZDepth(s);
    // Sorting may move a face to another slot, so the depths are filed under the slot each face
    // was built in; 1 and 3 then name the same triangles in whatever order the sort leaves them.
    std::map<int, float> depthOfBuilt;
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        depthOfBuilt[builtSlotOf(s.Faces[i])] = s.Faces[i].zDepth;
    }
    answer(out, "5.1", {num(depthOfBuilt[1]), num(depthOfBuilt[3])});
}

void segmentsOfFrame40(std::ostream& out) {
    Scene s = sceneForArea(312, 96);
    ImageSurface picture(312, 330, perPixel(), perPixel());
    RecordingSurface recorder(picture);
    const MarkSet marks = allMarks();
    Frame frame(s, marks, recorder);
    for (int n = 0; n < 40; ++n) {
        frame.PipeLine();
    }
    std::istringstream list(frame.faceList());
    int drawn = 0;
    for (int slot; list >> slot;) {
        ++drawn;
    }
    // A segment drawn twice (a side's diagonal, an edge two drawn sides share)
    // has the same two ends, in one order or the other.
    std::set<std::array<float, 4>> distinct;
    for (const RecordingSurface::Call& c : recorder.linesSinceCls()) {
        const bool forward = std::tie(c.x1, c.y1) < std::tie(c.x2, c.y2);
        distinct.insert(forward ? std::array{c.x1, c.y1, c.x2, c.y2}
                                : std::array{c.x2, c.y2, c.x1, c.y1});
    }
    answer(out, "6.1",
           {std::to_string(drawn), std::to_string(recorder.linesSinceCls().size()),
            std::to_string(distinct.size())});
}

// The program rounds each fan line's end to a whole pixel before drawing it,
// so neighbouring ends are 1 or 2 pixels apart, not 1.6: a gap of 2 pixels
// is 2t wide at the fraction t from the apex and opens a hole past t = 1/2.
void fanGaps(std::ostream& out) {
    const std::vector<int> gaps = fanSquareEndGaps();
    const int widest = *std::max_element(gaps.begin(), gaps.end());
    const long twos = std::count(gaps.begin(), gaps.end(), 2);
    answer(out, "7.1",
           {fmt("%.1f", 1.0 / widest), std::to_string(twos),
            fmt("%.2f", 100 * predictedEmptyShare(gaps))});
}

// The first fill of frame 5 to start outside its slot's outline.
// Three periods on, the same slot's start pixel is still outside, but blue.
void redFlood(std::ostream& out) {
    for (const FillStart& f : fillStarts(5)) {
        if (f.outside > 0) {
            double later = 0;
            for (const FillStart& g : fillStarts(551)) {
                later = g.slot == f.slot ? g.outside : later;
            }
            answer(out, "8.1",
                   {fmt("slot %d", f.slot), fmt("(%d, %d)", f.x, f.y), fmt("%.2f", f.outside),
                    fmt("%.4f", f.cosZ), "187", "369", "551", fmt("%.2f", later)});
            return;
        }
    }
}

// The near side's first triangle, slot 1, with the eye in its plane.
void nearSideCentre(std::ostream& out) {
    const Scene s = sceneForArea(312, 96);
    const Face& f = s.Faces[1];
    const double sum = double{s.Points[f.p1].z} + s.Points[f.p2].z + s.Points[f.p3].z;
    // The factor falls just short of a third, so the centre comes out slightly nearer the middle
    // than the corners. With three corners at z = -1000 the sum -3000 gives -999.99, and an eye
    // distance of 1000 leaves about 0.01 instead of 0.
    const float centreZ = single(sum * 0.33333);
    const double pov = -s.Points[f.p1].z;
    answer(out, "9.1", {num(centreZ), fmt("%.5f", double{centreZ} + pov)});
}

// One rounding errs evenly between -h and h: its typical size (standard
// deviation) is h / sqrt 3, and N of them add up to sqrt N times that. A
// corner's distance takes three coordinates, sqrt 3 times one's.
void randomWalk(std::ostream& out) {
    const double roundings = 2e6;
    const double walk = std::sqrt(roundings);
    const double below = std::ldexp(1.0, -15), above = std::ldexp(1.0, -14);
    const double typical = walk / std::sqrt(3.0);
    answer(out, "10.1",
           {fmt("%.0f", walk), fmt("%.3f", typical * below), fmt("%.3f", typical * above),
            fmt("%.3f", walk * below), fmt("%.3f", walk * above), fmt("%.0f", roundings * above)});
}

// The guide writes minus signs as such; the figures, as hyphens.
std::string withHyphens(const std::string& text) {
    const std::string minusSign = "\u2212";
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, minusSign.size(), minusSign) == 0) {
            plain += '-';
            i += minusSign.size();
        } else {
            plain += text[i++];
        }
    }
    return plain;
}

}  // namespace

void printExerciseAnswers(std::ostream& out) {
    out << "\n== the numbers in the exercises' answers ==\n";
    setUpOfAWiderArea(out);
    periodFromTrace(out);
    cornerTwo(out);
    safeDistance(out);
    bandAfterReset(out);
    freshMeanDepths(out);
    segmentsOfFrame40(out);
    fanGaps(out);
    redFlood(out);
    nearSideCentre(out);
    randomWalk(out);
    printCorrectStageAnswers(out);
}

bool guideStatesTheAnswers(const std::string& guideText, const std::string& figuresText,
                           std::ostream& problems) {
    bool all = true;
    std::map<std::string, std::vector<std::string>> expected;
    std::istringstream lines(figuresText);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("answer ", 0) != 0) {
            continue;
        }
        const auto colon = line.find(':');
        // In "answer 1.1: a | b" the name starts at 7 and the colon is at 10, so the name is "1.1"
        // and the numbers start at 12.
        std::vector<std::string>& numbers = expected[line.substr(7, colon - 7)];
        std::string rest = line.substr(colon + 2);
        for (std::size_t bar; (bar = rest.find(" | ")) != std::string::npos;) {
            numbers.push_back(rest.substr(0, bar));
            rest = rest.substr(bar + 3);
        }
        numbers.push_back(rest);
    }
    for (const auto& [exercise, numbers] : expected) {
        const std::string head = "**Answer " + exercise + ".**";
        const auto start = guideText.find(head);
        if (start == std::string::npos) {
            problems << "the guide has no " << head << "\n";
            all = false;
            continue;
        }
        // An answer runs to the next blank line, or to the end of the text when none follows. Its
        // minus signs become hyphens first, or no negative number would match.
        const std::string paragraph =
            withHyphens(guideText.substr(start, guideText.find("\n\n", start) - start));
        for (const std::string& n : numbers) {
            if (paragraph.find(n) == std::string::npos) {
                problems << head << " does not state " << n << "\n";
                all = false;
            }
        }
    }
    // The way back finds answers in the guide for which the figures hold no line, which the loop
    // above cannot notice.
    const std::string mark = "**Answer ";
    for (auto at = guideText.find(mark); at != std::string::npos;
         at = guideText.find(mark, at + 1)) {
        const auto end = guideText.find(".**", at);
        const std::string exercise = guideText.substr(at + mark.size(), end - at - mark.size());
        if (!expected.count(exercise)) {
            problems << "**Answer " << exercise << ".** has no numbers in the figures\n";
            all = false;
        }
    }
    return all;
}

}  // namespace zentrel::guide
