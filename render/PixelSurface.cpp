#include "PixelSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zentrel {

namespace {

bool usableScale(float twipsPerPixel) {
    return std::isfinite(twipsPerPixel) && twipsPerPixel > 0;
}

// A segment in pixel space: pixel k is centred on k, so it covers [k - 0.5, k + 0.5).
struct Segment {
    double x0, y0, x1, y1;
};

struct Box {
    double left, top, right, bottom;
};

enum Outside : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

unsigned outcode(double x, double y, const Box& box) {
    unsigned code = 0;
    if (x < box.left) {
        code |= kLeft;
    } else if (x > box.right) {
        code |= kRight;
    }
    if (y < box.top) {
        code |= kTop;
    } else if (y > box.bottom) {
        code |= kBottom;
    }
    return code;
}

// Moves the outside end (px, py) onto the boundary it crosses. The new point is
// measured from the other end (qx, qy), which is the nearer one when the
// moving end is huge, so no large coordinate cancels against another.
void moveOntoBoundary(double& px, double& py, double qx, double qy, unsigned code, const Box& box) {
    if (code & (kLeft | kRight)) {
        const double x = (code & kLeft) ? box.left : box.right;
        py = qy + (py - qy) * ((x - qx) / (px - qx));
        px = x;
    } else {
        const double y = (code & kTop) ? box.top : box.bottom;
        px = qx + (px - qx) * ((y - qy) / (py - qy));
        py = y;
    }
}

// Cohen-Sutherland clipping in double precision, so that a segment reaching a
// billion pixels out costs no more than one inside the picture. Returns false
// when nothing of the segment is inside the box.
bool clipToBox(Segment& s, const Box& box) {
    // Each pass puts one end onto one boundary; four passes do it exactly. The
    // spare passes absorb rounding near a corner, and the caller clamps what is
    // left of that.
    for (int pass = 0; pass < 8; ++pass) {
        const unsigned c0 = outcode(s.x0, s.y0, box);
        const unsigned c1 = outcode(s.x1, s.y1, box);
        if ((c0 | c1) == 0) {
            return true;
        }
        if ((c0 & c1) != 0) {
            return false;  // both ends beyond the same boundary
        }
        // The other end is not beyond the chosen boundary, so the divisor in
        // moveOntoBoundary is never zero.
        if (c0 != 0) {
            moveOntoBoundary(s.x0, s.y0, s.x1, s.y1, c0, box);
        } else {
            moveOntoBoundary(s.x1, s.y1, s.x0, s.y0, c1, box);
        }
    }
    return true;
}

// Pixel-space coordinate to pixel index: rounded to single precision, then to
// the nearest whole number with halves to even, the same rule the frame uses
// for the flood-fill seed, so a seed computed on an edge lands on that edge's
// pixel.
float roundToPixel(double u) {
    return std::nearbyint(static_cast<float>(u));
}

int clampToPicture(float pixel, int count) {
    return static_cast<int>(std::clamp(pixel, 0.0f, static_cast<float>(count - 1)));
}

// After clipping, an end can still round one pixel past the picture, when it
// lies exactly on the outer edge of the last pixel and halves go outward.
bool bothBeyond(float a, float b, int count) {
    const auto last = static_cast<float>(count - 1);
    return (a < 0 && b < 0) || (a > last && b > last);
}

}  // namespace

PixelSurface::PixelSurface(const PixelView& view, float twipsPerPixelX, float twipsPerPixelY)
    : view_(view), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {
    clearAll();
}

void PixelSurface::resize(const PixelView& next) {
    lines_.finish(view_);
    const PixelView old = view_;
    view_ = next;
    clearAll();
    if (!old.isEmpty() && !view_.isEmpty()) {
        const int rows = std::min(old.height, view_.height);
        const auto bytes =
            static_cast<std::size_t>(std::min(old.width, view_.width)) * sizeof(std::uint32_t);
        for (int y = 0; y < rows; ++y) {
            std::memcpy(view_.row(y), old.row(y), bytes);
        }
    }
    // The kept part outside the box is background, and so is the new area.
    touched_ = touched_ & boxOf(view_);
    changed_ = boxOf(view_);
}

void PixelSurface::setTwipsPerPixel(float x, float y) {
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
}

PixelBox PixelSurface::takeChanged() {
    PixelBox changed = changed_;
    changed |= touched_;
    changed_ = PixelBox{};
    return changed;
}

void PixelSurface::touchAll() {
    lines_.finish(view_);
    touch(boxOf(view_));
}

void PixelSurface::EndFrame() {
    lines_.finish(view_);
}

void PixelSurface::clearAll() {
    if (view_.isEmpty()) {
        return;
    }
    const std::uint32_t background = pixelOf(kBackgroundColor);
    if (view_.stride == view_.width) {
        // No gaps between the rows: one run, without a short tail every row.
        fillPixels(view_.pixels, 0, view_.stride * view_.height, background);
        return;
    }
    for (int y = 0; y < view_.height; ++y) {
        fillPixels(view_.row(y), 0, view_.width, background);
    }
}

void PixelSurface::Cls() {
    lines_.discard();  // every pixel they would set is about to be cleared
    const PixelBox box = touched_ & boxOf(view_);
    if (box == boxOf(view_)) {
        clearAll();
    } else if (!box.isEmpty()) {
        const std::uint32_t background = pixelOf(kBackgroundColor);
        for (int y = box.top; y <= box.bottom; ++y) {
            fillPixels(view_.row(y), box.left, box.right + 1, background);
        }
    }
    changed_ |= touched_;
    touched_ = PixelBox{};
}

// Twips become pixel space by one division per axis (in double, so no finite
// twips value overflows). A segment with an end that is not finite is skipped,
// as is every segment while the twips-per-pixel ratios are not positive.
void PixelSurface::Line(float X1, float Y1, float X2, float Y2, std::int32_t color) {
    if (view_.isEmpty() || !usableScale(twipsPerPixelX_) || !usableScale(twipsPerPixelY_)) {
        return;
    }
    Segment s{double{X1} / double{twipsPerPixelX_}, double{Y1} / double{twipsPerPixelY_},
              double{X2} / double{twipsPerPixelX_}, double{Y2} / double{twipsPerPixelY_}};
    if (!std::isfinite(s.x0) || !std::isfinite(s.y0) || !std::isfinite(s.x1) ||
        !std::isfinite(s.y1)) {
        return;
    }
    const int w = view_.width;
    const int h = view_.height;
    // The outer edges of the border pixels: whatever survives rounds onto the picture.
    const Box picture{-0.5, -0.5, w - 0.5, h - 0.5};
    if (!clipToBox(s, picture)) {
        return;
    }
    const float x0 = roundToPixel(s.x0), y0 = roundToPixel(s.y0);
    const float x1 = roundToPixel(s.x1), y1 = roundToPixel(s.y1);
    if (bothBeyond(x0, x1, w) || bothBeyond(y0, y1, h)) {
        return;  // only touches the picture's outer edge
    }
    // A clipped end that rounded just outside comes back to the border pixel.
    const int px0 = clampToPicture(x0, w), py0 = clampToPicture(y0, h);
    const int px1 = clampToPicture(x1, w), py1 = clampToPicture(y1, h);
    // Every pixel of a segment lies in the box of its two ends.
    touch(PixelBox{std::min(px0, px1), std::min(py0, py1), std::max(px0, px1), std::max(py0, py1)});
    lines_.draw(view_, px0, py0, px1, py1, pixelOf(color));
}

// Iterative span fill, four-connected: a closed outline of Line segments
// (eight-connected) always stops it. Fills with red up to the border colour; a
// seed outside the picture or on a border pixel fills nothing.
void PixelSurface::FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) {
    if (view_.isEmpty() || x < 0 || y < 0 || x >= view_.width || y >= view_.height) {
        return;
    }
    lines_.finish(view_);
    const std::uint32_t border = pixelOf(borderColor);
    if (view_.row(y)[x] == border) {
        return;
    }
    touch(fill_.fill(view_, x, y, border, pixelOf(kFillColor)));
}

// Drawn at once, after the segments held back, so that what was drawn first
// stays underneath.
void PixelSurface::Span(int y, int x0, int x1, std::int32_t color) {
    if (view_.isEmpty() || y < 0 || y >= view_.height) {
        return;
    }
    x0 = std::max(x0, 0);
    x1 = std::min(x1, view_.width - 1);
    if (x0 > x1) {
        return;
    }
    lines_.finish(view_);
    touch(PixelBox{x0, y, x1, y});
    fillPixels(view_.row(y), x0, x1 + 1, pixelOf(color));
}

}  // namespace zentrel
