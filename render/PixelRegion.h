// A set of a picture's pixels kept coarsely, as bands of rows each holding
// column intervals: what a frame drew (so that the next clear erases only
// that) and what changed since the picture was last shown (so that only that
// is copied to the screen). A band of eight rows keeps a slanted segment's
// intervals about as narrow as the cache lines its pixels lie in, and keeps a
// frame's bookkeeping to a few thousand intervals at the largest picture.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "PixelView.h"

namespace zentrel {

class PixelRegion {
  public:
    static constexpr int kBandRows = 8;

    // The empty region of a picture of this size.
    PixelRegion(int width = 0, int height = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const;
    // Whether it holds every pixel, from addAll.
    bool isAll() const { return all_; }

    // Follows the picture to another size: what lies outside it is dropped.
    void resize(int width, int height);
    void clear();
    // Every pixel of the picture.
    void addAll();
    // Columns [left, right] of rows [top, bottom]; the part outside the
    // picture is dropped.
    void add(const PixelBox& box);
    // At least every pixel of the one-pixel segment between these two pixels
    // of the picture, as the line rasterizer sets them.
    void addSegment(int x0, int y0, int x1, int y1);
    void unite(const PixelRegion& other);

    // The region as boxes that do not overlap, band after band from the top
    // and left to right within a band; each box holds its band's rows. Where
    // the boxes would be more than `most`, bands are joined in pairs and
    // intervals nearer than a growing gap are merged until they are not.
    std::vector<PixelBox> boxes(std::size_t most = SIZE_MAX) const;
    // The same boxes into `out`, whose storage is reused: a frame's clear
    // allocates nothing once the vectors have grown to its size.
    void boxesInto(std::vector<PixelBox>& out, std::size_t most = SIZE_MAX) const;
    // Whether pixel (x, y) lies in one of the boxes.
    bool contains(int x, int y) const;

    struct Interval {
        int left;
        int right;
    };
    // The intervals of the band holding row y, sorted, none touching another
    // (put in that order where they were not).
    const std::vector<Interval>& rowIntervals(int y) const;

  private:
    void addToBand(int band, int left, int right) const;
    void foldHull() const;
    static void compact(std::vector<Interval>& intervals);
    void finestBoxes(std::vector<PixelBox>& out) const;

    int width_ = 0;
    int height_ = 0;
    bool all_ = false;
    // Unsorted and overlapping, except where a band is marked sorted.
    mutable std::vector<std::vector<Interval>> bands_;
    mutable std::vector<bool> sorted_;
    // Segments since the last clear; past kExactSegments of them each band
    // keeps the extent of the rest in [hullLow_, hullHigh_], bands
    // hullFirst_ to hullLast_, until they are read.
    static constexpr int kExactSegments = 64;
    int segments_ = 0;
    mutable std::vector<double> hullLow_, hullHigh_;
    mutable int hullFirst_ = std::numeric_limits<int>::max();
    mutable int hullLast_ = -1;
    // Scratch of boxesInto.
    mutable std::vector<Interval> band_;
    mutable std::vector<PixelBox> finer_, group_;
};

}  // namespace zentrel
