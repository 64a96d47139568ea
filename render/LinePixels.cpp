#include "LinePixels.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zentrel {

namespace {

// Rows drawn of every queued segment before going on to the next rows. Small
// enough that neighbouring segments find the cache lines the previous one
// just wrote; large enough that the per-segment cost is spread thin.
constexpr int kBandRows = 64;
// A face's fan is 200 lines; more than this is drawn in several batches.
constexpr std::size_t kMostQueued = 256;

}  // namespace

// The classic midpoint (Bresenham) line, one pixel per step of the longer
// axis, both end pixels set: step j along the major axis sets the pixel
// round(j * minor / major) along the minor axis, a tie going back toward the
// start. A segment always runs from the end with the smaller major coordinate,
// so a segment and its reverse set the same pixels. Both ends are inside the
// picture, so every pixel between them is too.
//
// The minor offset is carried in 64.64 fixed point rather than as the usual
// error term: one addition per pixel and no branch. For any length a 32-bit
// size allows, the slope's truncation adds up to less than the smallest
// distance from j * minor / major to a half, so every pixel comes out exactly
// as the error-term form would set it. (The error-term form, with its compare
// and conditional step, sets the same pixels but made the fan frame about a
// third slower on the small picture and 7 % slower on the large one.)
LinePixels::Segment LinePixels::segmentOf(const PixelView& view, int x0, int y0, int x1, int y1) {
    const std::ptrdiff_t stride = view.stride;
    const std::int64_t dx = std::abs(x1 - x0);
    const std::int64_t dy = std::abs(y1 - y0);
    const bool xMajor = dx >= dy;
    if (xMajor ? x0 > x1 : y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const std::int64_t major = xMajor ? dx : dy;
    const std::int64_t minor = xMajor ? dy : dx;
    // Just under one half, so that an exact half rounds toward the start.
    constexpr Fixed kJustUnderHalf = (Fixed{1} << 63) - 1;
    Segment s{};
    s.base = y0 * stride + x0;
    s.majorStep = xMajor ? 1 : stride;
    s.minorStep = xMajor ? (y1 >= y0 ? stride : -stride) : (x1 >= x0 ? 1 : -1);
    s.remaining = major + 1;
    s.offset = kJustUnderHalf;
    s.slope = major == 0 ? 0
                         : (Fixed(static_cast<std::uint64_t>(minor)) << 64) /
                               static_cast<std::uint64_t>(major);
    s.nextRow = y0;
    s.steep = !xMajor;
    return s;
}

void LinePixels::setPixels(std::uint32_t* pixels, Segment& s, std::int64_t count,
                           std::uint32_t color) {
    for (std::int64_t i = 0; i < count; ++i) {
        pixels[s.base + static_cast<std::ptrdiff_t>(s.offset >> 64) * s.minorStep] = color;
        s.base += s.majorStep;
        s.offset += s.slope;
    }
    s.remaining -= count;
}

// A steep segment sets one pixel per row, each in a cache line of its own; on
// a large picture drawn one segment after another, a fan of them misses the
// cache at nearly every pixel. Queued and drawn band by band instead, the
// segments of a fan share the cache lines of each band while they are fresh.
// Pixels of one colour do not depend on the order they are set in, so only a
// change of colour has to wait for the queue. (Drawn one after another, the
// large fan frame took a fifth longer: 3.87 against 3.23 ms.)
void LinePixels::draw(const PixelView& view, int x0, int y0, int x1, int y1, std::uint32_t color) {
    if (!queued_.empty() && color != queuedColor_) {
        finish(view);
    }
    Segment s = segmentOf(view, x0, y0, x1, y1);
    if (!s.steep) {
        setPixels(view.pixels, s, s.remaining, color);
        return;
    }
    queuedColor_ = color;
    queued_.push_back(s);
    if (queued_.size() >= kMostQueued) {
        finish(view);
    }
}

void LinePixels::finish(const PixelView& view) {
    if (queued_.empty()) {
        return;
    }
    std::sort(queued_.begin(), queued_.end(),
              [](const Segment& a, const Segment& b) { return a.nextRow < b.nextRow; });
    std::int64_t bottom = 0;
    for (const Segment& s : queued_) {
        bottom = std::max(bottom, s.nextRow + s.remaining - 1);
    }
    // Segments stay ordered by their next row: those drawn in a band end at
    // its last row, those not reached yet start below it.
    std::size_t first = 0;
    for (std::int64_t band = queued_.front().nextRow; band <= bottom; band += kBandRows) {
        const std::int64_t end = band + kBandRows;
        for (std::size_t k = first; k < queued_.size() && queued_[k].nextRow < end; ++k) {
            Segment& s = queued_[k];
            const std::int64_t rows = std::min(s.remaining, end - s.nextRow);
            setPixels(view.pixels, s, rows, queuedColor_);
            s.nextRow += static_cast<int>(rows);
        }
        while (first < queued_.size() && queued_[first].remaining == 0) {
            ++first;
        }
    }
    queued_.clear();
}

}  // namespace zentrel
