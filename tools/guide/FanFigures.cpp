#include "FanFigures.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <utility>

#include "FigureTools.h"
#include "Frame.h"
#include "PixelSurface.h"

namespace zentrel::guide {

namespace {

using Call = RecordingSurface::Call;

// A picture of its own pixels, drawn by the program's pixel surface.
struct Grid {
    int width, height;
    std::vector<std::uint32_t> pixels;
    PixelView view;

    Grid(int w, int h)
        : width(w),
          height(h),
          pixels(static_cast<std::size_t>(w) * h),
          view{pixels.data(), w, w, h} {}
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The last frame's calls, for a scene set up for an area of that size and
// turned by that many frames under those marks.
std::vector<Call> frameCalls(int width, int frames, const MarkSet& marks) {
    Scene s = sceneForArea(width, 96);
    RecordingSurface recorder(perPixel(), perPixel());
    Frame frame(s, marks, recorder);
    for (int n = 0; n < frames; ++n) {
        frame.PipeLine();
    }
    return recorder.linesSinceCls();
}

// A segment through its exact ends, in pixels: one pixel per whole step along
// the longer axis, the other coordinate rounded there. Only the ends' own
// rounding is left out; the program rounds them first and then steps.
void unroundedLine(const Grid& g, double x1, double y1, double x2, double y2, std::uint32_t c) {
    const bool xMajor = std::fabs(x2 - x1) >= std::fabs(y2 - y1);
    double a1 = xMajor ? x1 : y1, a2 = xMajor ? x2 : y2;
    double b1 = xMajor ? y1 : x1, b2 = xMajor ? y2 : x2;
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    for (double j = std::nearbyint(a1); j <= std::nearbyint(a2); ++j) {
        const double t = a2 == a1 ? 0 : (j - a1) / (a2 - a1);
        const double b = std::nearbyint(b1 + t * (b2 - b1));
        const int x = static_cast<int>(xMajor ? j : b), y = static_cast<int>(xMajor ? b : j);
        if (x >= 0 && y >= 0 && x < g.width && y < g.height) {
            g.view.pixels[static_cast<std::size_t>(y) * g.width + x] = c;
        }
    }
}

// The frame's segments drawn again in order: the edges by the program's own
// lines, the fan's red lines by the program's or through their exact ends.
Grid replay(const std::vector<Call>& calls, int width, int height, bool exactEnds) {
    Grid g(width, height);
    PixelSurface surface(g.view, perPixel(), perPixel());
    const double px = perPixel();
    for (const Call& c : calls) {
        if (exactEnds && c.color == kFillColor) {
            surface.EndFrame();  // what is held back is drawn before these pixels
            unroundedLine(g, c.x1 / px, c.y1 / px, c.x2 / px, c.y2 / px,
                          surface.pixelOf(kFillColor));
        } else {
            surface.Line(c.x1, c.y1, c.x2, c.y2, c.color);
        }
    }
    surface.EndFrame();
    return g;
}

std::uint32_t grey(const Grid& g) {
    return pixelValue(kBackgroundColor, g.view.format);
}

// Background pixels inside the square's outline (between its edges).
long greyInSquare(const Grid& g, int left, int right) {
    long n = 0;
    for (int y = left; y <= right; ++y) {
        for (int x = left; x <= right; ++x) {
            n += g.at(x, y) == grey(g);
        }
    }
    return n;
}

// Background pixels that no path of background pixels, by steps left, right,
// up and down, joins to the picture's border: holes enclosed by the drawing.
long enclosedGrey(const Grid& g) {
    std::vector<bool> outside(g.pixels.size(), false);
    std::deque<std::pair<int, int>> todo;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= g.width || y >= g.height) {
            return;
        }
        const std::size_t i = static_cast<std::size_t>(y) * g.width + x;
        if (!outside[i] && g.pixels[i] == grey(g)) {
            outside[i] = true;
            todo.emplace_back(x, y);
        }
    };
    for (int x = 0; x < g.width; ++x) {
        visit(x, 0);
        visit(x, g.height - 1);
    }
    for (int y = 0; y < g.height; ++y) {
        visit(0, y);
        visit(g.width - 1, y);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop_front();
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    long n = 0;
    for (std::size_t i = 0; i < g.pixels.size(); ++i) {
        n += g.pixels[i] == grey(g) && !outside[i];
    }
    return n;
}

const MarkSet& squareMarks() {
    static const MarkSet marks = marksOf({Mark::BackFace, Mark::Shade, Mark::API});
    return marks;
}

const MarkSet& windowMarks() {
    static const MarkSet marks =
        marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Painter, Mark::BackFace,
                 Mark::Projection, Mark::Shade, Mark::API});
    return marks;
}

}  // namespace

std::vector<int> fanSquareEndGaps() {
    // Slot 1 draws first: its 200 fan lines, then its edges p1-p2 and p2-p3.
    const std::vector<Call> calls = frameCalls(800, 1, squareMarks());
    const Call& side = calls[201];
    const double px = perPixel();
    // The side runs down the square's right edge: its ends differ in y only.
    double previous = std::nearbyint(side.y1 / px);
    std::vector<int> gaps;
    for (int k = 0; k < 200; ++k) {
        const double end = std::nearbyint(calls[static_cast<std::size_t>(k)].y2 / px);
        gaps.push_back(static_cast<int>(std::lround(std::fabs(end - previous))));
        previous = end;
    }
    return gaps;
}

double predictedEmptyShare(const std::vector<int>& gaps) {
    double empty = 0, whole = 0;
    for (const int g : gaps) {
        empty += g > 1 ? (g - 1.0) * (g - 1.0) / (2.0 * g) : 0.0;
        whole += g / 2.0;
    }
    return empty / whole;
}

void printFanHoles(std::ostream& out) {
    out << "\n== the fan's holes: rounded ends against exact ends ==\n";
    const std::vector<int> gaps = fanSquareEndGaps();
    int ones = 0, twos = 0;
    for (const int g : gaps) {
        ones += g == 1;
        twos += g == 2;
    }
    out << "800 x 800 square, slot 1: gaps between neighbouring rounded ends: " << ones
        << " of 1 pixel, " << twos << " of 2 pixels, " << gaps.size() - ones - twos << " other\n";
    out << "first ten rounded gaps:";
    for (std::size_t k = 0; k < 10; ++k) {
        out << " " << gaps[k];
    }
    out << "\n";
    out << "predicted empty share from the rounded ends: "
        << fmt("%.2f", 100 * predictedEmptyShare(gaps)) << " %\n";

    const std::vector<Call> square = frameCalls(800, 1, squareMarks());
    const int left = 241, right = 559;  // between the square's edges at 240 and 560
    const long inside = long{right - left + 1} * (right - left + 1);
    for (const bool exact : {false, true}) {
        const long n = greyInSquare(replay(square, 800, 800, exact), left, right);
        out << (exact ? "fan through exact ends" : "the program's fan") << ": " << n << " of "
            << inside << " inside pixels grey (" << fmt("%.2f", 100.0 * n / inside) << " %)\n";
    }
    const std::vector<Call> window = frameCalls(312, 40, windowMarks());
    for (const bool exact : {false, true}) {
        out << "312 x 330 area, frame 40, every stage with the fan, "
            << (exact ? "through exact ends" : "the program's") << ": "
            << enclosedGrey(replay(window, 312, 330, exact)) << " enclosed grey pixels\n";
    }
}

}  // namespace zentrel::guide
