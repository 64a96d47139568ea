// The flood fill on a picture's pixels: iterative, four-connected, filling
// every pixel connected to the seed that is not of the border colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PixelRegion.h"
#include "PixelView.h"

namespace zentrel {

// Sets pixels [from, end) of a row (or of rows without a gap between them) to
// one colour, four pixels per store where the processor allows (a plain loop
// is not vectorized at -O2).
void fillPixels(std::uint32_t* row, std::ptrdiff_t from, std::ptrdiff_t end, std::uint32_t color);

// Columns [left, right] of row y.
struct RowRun {
    int y;
    int left;
    int right;
};

class SpanFill {
  public:
    // The seed must be a pixel of the view that is not of the border colour.
    // Returns the box of the pixels painted. Where `borders` is given, every
    // pixel of the border colour lies in it, and the fill reads no pixel
    // outside it to find where a run ends.
    PixelBox fill(const PixelView& view, int x, int y, std::uint32_t border, std::uint32_t color,
                  const PixelRegion* borders = nullptr);
    // The runs the last fill painted, none overlapping another, in no order.
    const std::vector<RowRun>& runs() const { return runs_; }

    struct Run {
        int left;
        int right;
    };

  private:
    struct Span {
        int y;      // row to scan
        int left;   // the run on row y - dy that this row is reached from
        int right;  //
        int dy;     // +1 going down, -1 going up
    };

    void start(int rows);
    const Run* paintedRunAt(int y, int x) const;
    Run paintRun(const PixelView& view, int y, int x);
    void fillRowFrom(const PixelView& view, const Span& s);

    int runEnd(const std::uint32_t* row, int y, int x, int width) const;
    int runStart(const std::uint32_t* row, int y, int x) const;

    std::uint32_t border_ = 0;
    std::uint32_t color_ = 0;
    const PixelRegion* borders_ = nullptr;
    PixelBox painted_;  // the box of the current fill's runs
    // What the current fill has painted, row by row, as runs sorted by their
    // left end. A row's runs belong to the current fill only when its stamp
    // equals the fill's generation, so a new fill starts by stepping the
    // generation and nothing is cleared (until the counter wraps).
    std::vector<std::vector<Run>> paintedRuns_;
    std::vector<std::uint16_t> rowGeneration_;
    std::uint16_t generation_ = 0;
    std::vector<Span> pending_;
    std::vector<RowRun> runs_;
};

}  // namespace zentrel
