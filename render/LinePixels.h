// Sets the pixels of one-pixel segments whose two ends lie inside a picture:
// the integer midpoint line, both end pixels included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PixelView.h"

namespace zentrel {

class LinePixels {
  public:
    // Both ends must be pixels of the view. Steep segments may be queued and
    // drawn at the next finish(); the order between colours is kept. A queued
    // segment keeps no address, only its place in the rows, so the pixels may
    // move (to a copy of the same size) before it is drawn.
    void draw(const PixelView& view, int x0, int y0, int x1, int y1, std::uint32_t color);
    // Draws whatever is queued. Call at the end of a frame, and before the
    // pixels are read, painted over by other means or the picture changes size.
    void finish(const PixelView& view);
    // Forgets what is queued: the whole picture is about to be overwritten.
    void discard() { queued_.clear(); }

  private:
    __extension__ using Fixed = unsigned __int128;  // 64.64 fixed point

    // The pixels still to set of one segment, walked along its major axis.
    struct Segment {
        std::ptrdiff_t base;  // index of the next pixel, less its minor offset
        std::ptrdiff_t majorStep;
        std::ptrdiff_t minorStep;
        std::int64_t remaining;
        Fixed offset;  // minor offset of the next pixel, in pixels
        Fixed slope;   // minor offset added per pixel
        int nextRow;   // row of the next pixel (used for steep segments)
        bool steep;
    };

    static Segment segmentOf(const PixelView& view, int x0, int y0, int x1, int y1);
    static void setPixels(std::uint32_t* pixels, Segment& s, std::int64_t count,
                          std::uint32_t color);

    std::vector<Segment> queued_;  // steep segments, all of queuedColor_
    std::uint32_t queuedColor_ = 0;
};

}  // namespace zentrel
