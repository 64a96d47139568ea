// The raster core: which pixels a triangle covers, as rows of pixels (spans),
// and a depth buffer that keeps, pixel by pixel, the nearest of what was drawn
// there. Free functions over a picture's pixels (a PixelView) and a depth
// buffer, both passed in; standard C++, for any stage or tool that decides
// pixel by pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "PixelView.h"

namespace zentrel {

// A point of the picture in pixels: pixel (x, y) is the unit square centred on
// the point (x, y).
struct ScreenPoint {
    double x, y;
};

// Pixels x0 to x1 of row y, both included.
struct PixelSpan {
    int y, x0, x1;
    bool operator==(const PixelSpan&) const = default;
};

// The pixels a convex polygon covers (a triangle, or what is left of one after
// clipping), row by row from the top, within a picture of width x height.
//
// Fill rule: a pixel is covered when its centre lies inside the polygon. A
// centre exactly on an edge is covered when the edge is a top edge (level,
// with the inside below it) or a left edge (the inside on its right), and not
// when it is a right or bottom edge: the top-left rule. So two polygons that
// share an edge cover each pixel along it once, and a corner belongs to one
// polygon of those that meet there. Row by row: a row is reached when its
// centre lies in [top, bottom) of the polygon, and in it the centres in
// [left, right) are covered. An edge's crossing of a row is always measured
// from its upper end, so the two polygons that share the edge find the same
// crossing to the last bit.
//
// The corners may turn either way. Fewer than three corners, a polygon of no
// area and a corner that is not finite cover nothing.
std::vector<PixelSpan> coveredSpans(std::span<const ScreenPoint> convex, int width, int height);

// Sets a span's pixels to one value; the part off the picture is left out.
void fillSpan(const PixelView& image, const PixelSpan& span, std::uint32_t pixel);

// A depth that varies linearly across the picture: its value at each pixel
// centre is that of the plane through three corners' values. Under a
// perspective projection the depth to give the corners is therefore not z
// (the distance from the eye), which is not linear on the screen, but -1/z,
// which is: a plane's 1/z is a linear function of the screen position. Under a
// parallel projection z itself is. Smaller is nearer in either case.
struct DepthPlane {
    ScreenPoint origin;  // a corner, and its depth
    double atOrigin;
    double perX;  // change per pixel to the right
    double perY;  // change per pixel down

    double at(int x, int y) const {
        return atOrigin + (x - origin.x) * perX + (y - origin.y) * perY;
    }
};

// The plane of a convex polygon whose corners have the given depths (one each,
// all on one plane), taken through the three corners that span the largest
// triangle. Nothing when the polygon has no area.
std::optional<DepthPlane> depthPlane(std::span<const ScreenPoint> convex,
                                     std::span<const double> depths);

// One depth per pixel, each the nearest drawn there since the last clear.
class DepthBuffer {
  public:
    // Every pixel starts infinitely far. A size not above zero holds no pixels.
    DepthBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void clear();
    double at(int x, int y) const { return depth_[index(x, y)]; }

    // The depth test of one pixel of the picture: when depth is nearer (smaller)
    // than what the pixel holds, the pixel keeps it and the test passes. An
    // equal depth fails, so of two equally near the first drawn stays.
    bool testAndSet(int x, int y, double depth);

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<double> depth_;
};

// The runs of a span's pixels that pass the depth test at the plane's depth,
// left to right; the buffer keeps their depths. The part of the span off the
// buffer is left out.
std::vector<PixelSpan> nearerSpans(DepthBuffer& depth, const PixelSpan& span,
                                   const DepthPlane& plane);

// A triangle whose corners have the given depths, drawn on the image where it
// is nearer than what the depth buffer holds (which keeps its depths). The
// image and the buffer must be of one size.
void fillTriangle(const PixelView& image, DepthBuffer& depth, const ScreenPoint (&corners)[3],
                  const double (&depths)[3], std::uint32_t pixel);

}  // namespace zentrel
