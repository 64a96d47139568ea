#include "PixelSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    : view_(view),
      drawn_(boxOf(view).right + 1, boxOf(view).bottom + 1),
      changed_(drawn_.width(), drawn_.height()),
      twipsPerPixelX_(twipsPerPixelX),
      twipsPerPixelY_(twipsPerPixelY) {
    clearAll();
}

void PixelSurface::resize(const PixelView& next) {
    lines_.finish(view_);
    settleFills();  // on the old pixels, still there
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
    // The kept part outside the region is background, and so is the new area.
    const PixelBox all = boxOf(view_);
    drawn_.resize(all.right + 1, all.bottom + 1);
    segmentsAreAll_ = false;  // some may now reach past the picture
    clipRuns(filled_);
    changed_.resize(all.right + 1, all.bottom + 1);
    changed_.addAll();
    filledShown_ = filled_.size();
}

void PixelSurface::clipRuns(std::vector<RowRun>& runs) const {
    std::erase_if(runs,
                  [this](const RowRun& r) { return r.y >= view_.height || r.left >= view_.width; });
    for (RowRun& r : runs) {
        r.right = std::min(r.right, view_.width - 1);
    }
}

void PixelSurface::setTwipsPerPixel(float x, float y) {
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
}

PixelRegion PixelSurface::touched() const {
    PixelRegion region = drawn_;
    for (const std::vector<RowRun>* runs : {&filled_, &lastFilled_}) {
        for (const RowRun& r : *runs) {
            region.add(PixelBox{r.left, r.y, r.right, r.y});
        }
    }
    return region;
}

PixelRegion PixelSurface::takeChanged() {
    lines_.finish(view_);
    settleFills();
    PixelRegion changed = changed_;
    changed.unite(drawn_);
    changed_.clear();
    return changed;
}

void PixelSurface::touchAll() {
    lines_.finish(view_);
    settleFills();
    drawn_.addAll();
    segmentsAreAll_ = false;
    changed_.addAll();
}

void PixelSurface::EndFrame() {
    lines_.finish(view_);
    settleFills();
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
    settleFills();     // a frame that did not end: its fills against the one before
    if (drawn_.isAll()) {
        clearAll();
        filled_.clear();
    } else {
        eraseDrawn();
    }
    changed_.unite(drawn_);
    drawn_.clear();
    segments_.clear();
    segmentPixels_ = 0;
    segmentsAreAll_ = true;
    lastFilled_.swap(filled_);
    filled_.clear();
    filledShown_ = 0;
}

// Setting a segment's pixel costs about as much as clearing eight pixels of
// a row (each of its pixels is a store of its own, often in a cache line of
// its own; a row's pixels are cleared eight to a store).
void PixelSurface::eraseDrawn() {
    constexpr double kSegmentPixelCost = 8;
    const std::uint32_t background = pixelOf(kBackgroundColor);
    drawn_.boxesInto(boxes_);
    double boxPixels = 0;
    for (const PixelBox& b : boxes_) {
        boxPixels += double{1} * (b.right - b.left + 1) * (b.bottom - b.top + 1);
    }
    if (segmentsAreAll_ && segmentPixels_ * kSegmentPixelCost < boxPixels) {
        for (const DrawnSegment& s : segments_) {
            lines_.draw(view_, s.x0, s.y0, s.x1, s.y1, background);
        }
        lines_.finish(view_);
        return;
    }
    for (const PixelBox& box : boxes_) {
        for (int y = box.top; y <= box.bottom; ++y) {
            fillPixels(view_.row(y), box.left, box.right + 1, background);
        }
    }
}

namespace {

using Interval = SpanFill::Run;

// Sorts one row's runs by their left ends and joins those that overlap or
// touch, in place; returns the end of the joined runs.
Interval* joinRuns(Interval* first, Interval* last) {
    if (first == last) {
        return last;
    }
    std::sort(first, last, [](const Interval& a, const Interval& b) { return a.left < b.left; });
    Interval* out = first;
    for (Interval* i = first + 1; i != last; ++i) {
        if (i->left <= out->right + 1) {
            out->right = std::max(out->right, i->right);
        } else {
            *++out = *i;
        }
    }
    return out + 1;
}

// Calls f(left, right) for every stretch of [a, aEnd) that none of [b, bEnd)
// covers; both are sorted and joined.
template <typename F>
void eachOutside(const Interval* a, const Interval* aEnd, const Interval* b, const Interval* bEnd,
                 F&& f) {
    for (; a != aEnd; ++a) {
        int from = a->left;
        while (b != bEnd && b->right < from) {
            ++b;
        }
        for (const Interval* c = b; c != bEnd && c->left <= a->right; ++c) {
            if (c->left > from) {
                f(from, c->left - 1);
            }
            from = std::max(from, c->right + 1);
        }
        if (from <= a->right) {
            f(from, a->right);
        }
    }
}

// Runs ordered by row, stably: row y's are [start[y], start[y + 1]).
void byRows(const std::vector<RowRun>& runs, int rows, std::vector<int>& start,
            std::vector<int>& next, std::vector<Interval>& out) {
    start.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (const RowRun& r : runs) {
        ++start[static_cast<std::size_t>(r.y) + 1];
    }
    for (std::size_t y = 1; y < start.size(); ++y) {
        start[y] += start[y - 1];
    }
    out.resize(runs.size());
    next.assign(start.begin(), start.end() - 1);
    for (const RowRun& r : runs) {
        out[static_cast<std::size_t>(next[static_cast<std::size_t>(r.y)]++)] = {r.left, r.right};
    }
}

}  // namespace

// Pixels the last frame filled and this one did not are still red, unless a
// segment of this frame has set them since: those red ones are set back to
// background. Until this is done, only edge-coloured segments and fills
// bordered by the edge colour are drawn, and to those a left-over red pixel
// is the same as background, so the picture comes out as if the last
// frame's fills had been erased at Cls.
void PixelSurface::settleFills() {
    if (lastFilled_.empty()) {
        for (std::size_t k = filledShown_; k < filled_.size(); ++k) {
            const RowRun& r = filled_[k];
            changed_.add(PixelBox{r.left, r.y, r.right, r.y});
        }
        filledShown_ = filled_.size();
        return;
    }
    lines_.finish(view_);  // so that no pixel this frame sets is still to come
    const int rows = view_.height;
    byRows(lastFilled_, rows, lastStart_, next_, lastRuns_);
    byRows(filled_, rows, start_, next_, runs_);
    const std::uint32_t red = pixelOf(kFillColor);
    const std::uint32_t background = pixelOf(kBackgroundColor);
    for (int y = 0; y < rows; ++y) {
        const auto row = static_cast<std::size_t>(y);
        Interval* oldFirst = lastRuns_.data() + lastStart_[row];
        Interval* oldEnd = joinRuns(oldFirst, lastRuns_.data() + lastStart_[row + 1]);
        Interval* newFirst = runs_.data() + start_[row];
        Interval* newEnd = joinRuns(newFirst, runs_.data() + start_[row + 1]);
        std::uint32_t* const pixels = view_.row(y);
        eachOutside(oldFirst, oldEnd, newFirst, newEnd, [&](int left, int right) {
            for (int x = left; x <= right; ++x) {
                if (pixels[x] == red) {
                    pixels[x] = background;
                }
            }
            changed_.add(PixelBox{left, y, right, y});
        });
        eachOutside(newFirst, newEnd, oldFirst, oldEnd, [&](int left, int right) {
            changed_.add(PixelBox{left, y, right, y});
        });
    }
    lastFilled_.clear();
    filledShown_ = filled_.size();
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
    const std::uint32_t pixel = pixelOf(color);
    if (pixel != pixelOf(kEdgeColor)) {
        settleFills();  // a red left over would now differ from what this sets
    }
    drawn_.addSegment(px0, py0, px1, py1);
    segments_.push_back({px0, py0, px1, py1});
    segmentPixels_ += std::max(std::abs(px1 - px0), std::abs(py1 - py0)) + 1;
    lines_.draw(view_, px0, py0, px1, py1, pixel);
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
    if (border != pixelOf(kEdgeColor)) {
        settleFills();  // to this border a red left over is not background
    }
    if (view_.row(y)[x] == border) {
        return;
    }
    // Every pixel of the edge colour was set by drawing since the last clear.
    const bool edges = border == pixelOf(kEdgeColor) && !drawn_.isAll();
    fill_.fill(view_, x, y, border, pixelOf(kFillColor), edges ? &drawn_ : nullptr);
    filled_.insert(filled_.end(), fill_.runs().begin(), fill_.runs().end());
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
    const std::uint32_t pixel = pixelOf(color);
    if (pixel != pixelOf(kEdgeColor)) {
        settleFills();  // as for a segment of that colour
    }
    drawn_.add(PixelBox{x0, y, x1, y});
    segmentsAreAll_ = false;
    fillPixels(view_.row(y), x0, x1 + 1, pixel);
}

}  // namespace zentrel
