/*
 * Turns convex polygons into runs of pixels, and draws triangles so that the nearest surface stays
 * visible. For a triangle, depthPlane first fits depth as a linear function of position,
 * coveredSpans lists the rows, nearerSpans cuts each row to the runs that pass the depth test, and
 * fillSpan writes the colour. The depth buffer is the state that carries over between triangles,
 * so it has to be cleared before a new picture or old depths hide new surfaces.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentrel {

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

// Twice the signed area of the triangle a, b, c.
double doubleArea(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c) {
    // The sign tells which way the corners turn: (0,0), (4,0), (0,4) gives 16, and swapping the
    // last two gives -16.
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

bool finite(const ScreenPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Where the edge a-b crosses the level y, measured from its upper end; the
// edge must not be level.
double crossingX(ScreenPoint a, ScreenPoint b, double y) {
    if (b.y < a.y) {
        std::swap(a, b);
    }
    // The edge (0,0)-(4,8) crosses y = 2 at 0 + 2 * 4 / 8 = 1.
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

// The first whole number at or above v, and the last one below it, kept to
// [lo, hi] before any conversion, so that no value is too large for an int.
double firstAtOrAbove(double v, int lo, int hi) {
    // 2 stays 2 and 2.3 gives 3; a value beyond hi gives hi + 1, which leaves the range empty.
    return std::clamp(std::ceil(v), double(lo), double(hi) + 1);
}
double lastBelow(double v, int lo, int hi) {
    // 5 gives 4 and 5.2 gives 5, so a centre exactly on the right or bottom limit is left out.
    return std::clamp(std::ceil(v) - 1, double(lo) - 1, double(hi));
}

}  // namespace

std::vector<PixelSpan> coveredSpans(std::span<const ScreenPoint> convex, int width, int height) {
    std::vector<PixelSpan> spans;
    if (convex.size() < 3 || width <= 0 || height <= 0 ||
        !std::all_of(convex.begin(), convex.end(), finite)) {
        return spans;
    }
    // The fan's triangles all turn the same way in a convex polygon, so their signed areas cannot
    // cancel. The sum can still become NaN when huge finite corners overflow.
    double area = 0;
    for (std::size_t k = 1; k + 1 < convex.size(); ++k) {
        area += doubleArea(convex[0], convex[k], convex[k + 1]);
    }
    if (area == 0 || std::isnan(area)) {
        return spans;
    }
    double top = convex[0].y, bottom = convex[0].y;
    for (const ScreenPoint& p : convex) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int firstRow = static_cast<int>(firstAtOrAbove(top, 0, height - 1));
    const int lastRow = static_cast<int>(lastBelow(bottom, 0, height - 1));
    for (int y = firstRow; y <= lastRow; ++y) {
        // Starting inside out makes a row that no edge crosses come out empty: x0 becomes width
        // and x1 becomes -1.
        double left = kFar, right = -kFar;
        for (std::size_t k = 0; k < convex.size(); ++k) {
            const ScreenPoint& a = convex[k];
            const ScreenPoint& b = convex[(k + 1) % convex.size()];
            // Each edge reaches the rows in [its top, its bottom): a level edge none.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                const double x = crossingX(a, b, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const double x0 = firstAtOrAbove(left, 0, width - 1);
        const double x1 = lastBelow(right, 0, width - 1);
        // A sliver between two centres covers nothing: crossings 2.2 and 2.8 give x0 = 3 and x1 =
        // 2.
        if (x0 <= x1) {
            spans.push_back({y, static_cast<int>(x0), static_cast<int>(x1)});
        }
    }
    return spans;
}

void fillSpan(const PixelView& image, const PixelSpan& span, std::uint32_t pixel) {
    if (image.isEmpty() || span.y < 0 || span.y >= image.height) {
        return;
    }
    const int x0 = std::max(span.x0, 0);
    const int x1 = std::min(span.x1, image.width - 1);
    if (x0 <= x1) {
        std::fill(image.row(span.y) + x0, image.row(span.y) + x1 + 1, pixel);
    }
}

std::optional<DepthPlane> depthPlane(std::span<const ScreenPoint> convex,
                                     std::span<const double> depths) {
    if (convex.size() < 3 || depths.size() != convex.size()) {
        return std::nullopt;
    }
    // The fan triangle of the largest area: its corners lie farthest apart,
    // so the plane through them is the least disturbed by rounding.
    std::size_t best = 1;
    double bestArea = 0;
    for (std::size_t k = 1; k + 1 < convex.size(); ++k) {
        const double a = std::fabs(doubleArea(convex[0], convex[k], convex[k + 1]));
        if (a > bestArea) {
            best = k;
            bestArea = a;
        }
    }
    const ScreenPoint& p0 = convex[0];
    const ScreenPoint& p1 = convex[best];
    const ScreenPoint& p2 = convex[best + 1];
    const double area = doubleArea(p0, p1, p2);
    // The signed area is the divisor below, so zero, infinity and NaN must all stop here.
    if (!(area != 0) || !std::isfinite(area)) {
        return std::nullopt;
    }
    const double d1 = depths[best] - depths[0];
    const double d2 = depths[best + 1] - depths[0];
    // Solves for the two slopes by Cramer's rule; the signed area makes either turning direction
    // work. Corners (0,0), (4,0), (0,4) with depths 1, 3, 5 give perX = 8 / 16 = 0.5 and perY = 16
    // / 16 = 1.
    return DepthPlane{p0, depths[0], (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / area,
                      ((p1.x - p0.x) * d2 - (p2.x - p0.x) * d1) / area};
}

// One bad dimension zeroes both, so a negative size never reaches the unsigned product. The sizes
// are declared before depth_ and so are ready when it is built.
DepthBuffer::DepthBuffer(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      depth_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kFar) {}

void DepthBuffer::clear() {
    std::fill(depth_.begin(), depth_.end(), kFar);
}

// The position is not checked, so callers must clip first, as nearerSpans does. A NaN depth fails
// the comparison and changes nothing.
bool DepthBuffer::testAndSet(int x, int y, double depth) {
    double& kept = depth_[index(x, y)];
    if (depth < kept) {
        kept = depth;
        return true;
    }
    return false;
}

std::vector<PixelSpan> nearerSpans(DepthBuffer& depth, const PixelSpan& span,
                                   const DepthPlane& plane) {
    std::vector<PixelSpan> runs;
    if (span.y < 0 || span.y >= depth.height()) {
        return runs;
    }
    const int x1 = std::min(span.x1, depth.width() - 1);
    for (int x = std::max(span.x0, 0); x <= x1; ++x) {
        if (!depth.testAndSet(x, span.y, plane.at(x, span.y))) {
            continue;
        }
        // If pixels 2, 3 and 5 pass, the runs are 2 to 3 and 5 to 5.
        if (!runs.empty() && runs.back().x1 == x - 1) {
            runs.back().x1 = x;
        } else {
            runs.push_back({span.y, x, x});
        }
    }
    return runs;
}

void fillTriangle(const PixelView& image, DepthBuffer& depth, const ScreenPoint (&corners)[3],
                  const double (&depths)[3], std::uint32_t pixel) {
    const std::optional<DepthPlane> plane = depthPlane(corners, depths);
    if (!plane) {
        return;
    }
    for (const PixelSpan& span : coveredSpans(corners, depth.width(), depth.height())) {
        for (const PixelSpan& run : nearerSpans(depth, span, *plane)) {
            fillSpan(image, run, pixel);
        }
    }
}

}  // namespace zentrel
