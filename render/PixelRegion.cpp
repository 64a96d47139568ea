#include "PixelRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentrel {

namespace {

// At the finest grain, intervals a cache line apart or nearer are one: the
// pixels between cost no more to clear or copy than the lines they share.
constexpr int kFinestGap = 16;
// A band holding this many intervals is joined to at most half as many, with
// wider gaps where needed: a region added to frame after frame, never taken,
// stays the same size.
constexpr std::size_t kMostPerBand = 64;

template <typename Interval>
void join(std::vector<Interval>& intervals, int gap) {
    if (intervals.empty()) {
        return;
    }
    std::sort(intervals.begin(), intervals.end(),
              [](const Interval& a, const Interval& b) { return a.left < b.left; });
    std::size_t out = 0;
    for (std::size_t k = 1; k < intervals.size(); ++k) {
        if (intervals[k].left <= intervals[out].right + 1 + gap) {
            intervals[out].right = std::max(intervals[out].right, intervals[k].right);
        } else {
            intervals[++out] = intervals[k];
        }
    }
    intervals.resize(out + 1);
}

}  // namespace

PixelRegion::PixelRegion(int width, int height) {
    resize(width, height);
}

bool PixelRegion::isEmpty() const {
    foldHull();
    if (all_) {
        return width_ <= 0 || height_ <= 0;
    }
    return std::all_of(bands_.begin(), bands_.end(), [](const auto& b) { return b.empty(); });
}

void PixelRegion::resize(int width, int height) {
    foldHull();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    bands_.resize(static_cast<std::size_t>((height_ + kBandRows - 1) / kBandRows));
    sorted_.assign(bands_.size(), false);
    hullLow_.assign(bands_.size(), std::numeric_limits<double>::infinity());
    hullHigh_.assign(bands_.size(), -std::numeric_limits<double>::infinity());
    for (std::vector<Interval>& band : bands_) {
        std::erase_if(band, [this](const Interval& i) { return i.left >= width_; });
        for (Interval& i : band) {
            i.right = std::min(i.right, width_ - 1);
        }
    }
}

void PixelRegion::clear() {
    all_ = false;
    for (std::vector<Interval>& band : bands_) {
        band.clear();
    }
    for (int b = hullFirst_; b <= hullLast_; ++b) {
        hullLow_[static_cast<std::size_t>(b)] = std::numeric_limits<double>::infinity();
        hullHigh_[static_cast<std::size_t>(b)] = -std::numeric_limits<double>::infinity();
    }
    hullFirst_ = std::numeric_limits<int>::max();
    hullLast_ = -1;
    segments_ = 0;
}

// The bands' extents of the segments past the exact ones become intervals.
void PixelRegion::foldHull() const {
    for (int b = hullFirst_; b <= hullLast_; ++b) {
        const auto band = static_cast<std::size_t>(b);
        if (hullLow_[band] <= hullHigh_[band]) {
            addToBand(b, std::max(0, static_cast<int>(std::floor(hullLow_[band])) - 1),
                      std::min(width_ - 1, static_cast<int>(std::ceil(hullHigh_[band])) + 1));
        }
        hullLow_[band] = std::numeric_limits<double>::infinity();
        hullHigh_[band] = -std::numeric_limits<double>::infinity();
    }
    hullFirst_ = std::numeric_limits<int>::max();
    hullLast_ = -1;
}

void PixelRegion::addAll() {
    clear();
    all_ = true;
}

const std::vector<PixelRegion::Interval>& PixelRegion::rowIntervals(int y) const {
    foldHull();
    const auto band = static_cast<std::size_t>(y / kBandRows);
    if (!sorted_[band]) {
        join(bands_[band], 0);
        sorted_[band] = true;
    }
    return bands_[band];
}

void PixelRegion::addToBand(int band, int left, int right) const {
    sorted_[static_cast<std::size_t>(band)] = false;
    std::vector<Interval>& intervals = bands_[static_cast<std::size_t>(band)];
    // A segment's next band usually continues one of the intervals just
    // added, a fan's next segment in a band lies beside the one before, and
    // a fill's rows add their edges' intervals in turn.
    constexpr std::size_t kLatest = 4;
    for (std::size_t k = intervals.size(); k > 0 && k + kLatest > intervals.size(); --k) {
        Interval& near = intervals[k - 1];
        if (left <= near.right + 1 + kFinestGap && right >= near.left - 1 - kFinestGap) {
            near.left = std::min(near.left, left);
            near.right = std::max(near.right, right);
            return;
        }
    }
    intervals.push_back({left, right});
    compact(intervals);
}

void PixelRegion::compact(std::vector<Interval>& intervals) {
    if (intervals.size() < kMostPerBand) {
        return;
    }
    for (int gap = kFinestGap; intervals.size() > kMostPerBand / 2; gap *= 2) {
        join(intervals, gap);
    }
}

void PixelRegion::add(const PixelBox& box) {
    if (all_ || box.isEmpty()) {
        return;
    }
    const PixelBox in = box & PixelBox{0, 0, width_ - 1, height_ - 1};
    if (in.isEmpty()) {
        return;
    }
    for (int band = in.top / kBandRows; band <= in.bottom / kBandRows; ++band) {
        addToBand(band, in.left, in.right);
    }
}

// The rasterizer sets, in each row, pixels within half a pixel of where the
// exact line crosses that row's middle, or (for a shallow segment) the pixels
// whose exact line lies within half a pixel of the row. Either way a band's
// pixels lie where the exact line runs from half a row above the band to half
// a row below it; one pixel more on each side absorbs rounding.
void PixelRegion::addSegment(int x0, int y0, int x1, int y1) {
    if (all_) {
        return;
    }
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const int lowX = std::min(x0, x1);
    const int highX = std::max(x0, x1);
    if (y0 == y1) {
        add(PixelBox{lowX, y0, highX, y0});
        return;
    }
    // A steep segment sets one pixel a row, within half a pixel of the exact
    // line at that row; a shallow one sets, in a row, the columns where the
    // exact line is within half a row of it. One pixel more each side holds
    // the rounding.
    const bool steep = y1 - y0 >= highX - lowX;
    const double reach = steep ? 0 : 0.5;
    const double perRow = double(x1 - x0) / double(y1 - y0);
    const auto xAt = [&](double y) { return x0 + (y - y0) * perRow; };
    if (++segments_ > kExactSegments) {
        // Past a few dozen segments (a fan of them), each band keeps only the
        // extent of all of them, kept in doubles and rounded once.
        hullFirst_ = std::min(hullFirst_, y0 / kBandRows);
        hullLast_ = std::max(hullLast_, y1 / kBandRows);
        for (int band = y0 / kBandRows; band <= y1 / kBandRows; ++band) {
            const int top = std::max(y0, band * kBandRows);
            const int bottom = std::min(y1, band * kBandRows + kBandRows - 1);
            const double a = xAt(top - reach);
            const double b = xAt(bottom + reach);
            const auto k = static_cast<std::size_t>(band);
            hullLow_[k] = std::min(hullLow_[k], std::max(double(lowX), std::min(a, b)));
            hullHigh_[k] = std::max(hullHigh_[k], std::min(double(highX), std::max(a, b)));
        }
        return;
    }
    for (int band = y0 / kBandRows; band <= y1 / kBandRows; ++band) {
        const int top = std::max(y0, band * kBandRows);
        const int bottom = std::min(y1, band * kBandRows + kBandRows - 1);
        const double a = xAt(top - reach);
        const double b = xAt(bottom + reach);
        addToBand(band, std::max(lowX, static_cast<int>(std::floor(std::min(a, b))) - 1),
                  std::min(highX, static_cast<int>(std::ceil(std::max(a, b))) + 1));
    }
}

void PixelRegion::unite(const PixelRegion& other) {
    foldHull();
    other.foldHull();
    if (all_) {
        return;
    }
    if (other.all_) {
        addAll();
        return;
    }
    const std::size_t bands = std::min(bands_.size(), other.bands_.size());
    for (std::size_t b = 0; b < bands; ++b) {
        for (const Interval& i : other.bands_[b]) {
            if (i.left < width_) {
                bands_[b].push_back({i.left, std::min(i.right, width_ - 1)});
                sorted_[b] = false;
                compact(bands_[b]);
            }
        }
    }
}

namespace {

// Boxes of `rows` rows from boxes of finer bands (sorted band by band, then
// by left end): each band's and the next ones' boxes side by side are sorted
// together and merged where nearer than gap.
void joinBands(const std::vector<PixelBox>& finer, int rows, int gap, int height,
               std::vector<PixelBox>& group, std::vector<PixelBox>& out) {
    out.clear();
    for (std::size_t k = 0; k < finer.size();) {
        const int top = finer[k].top / rows * rows;
        group.clear();
        for (; k < finer.size() && finer[k].top < top + rows; ++k) {
            group.push_back(finer[k]);
        }
        std::sort(group.begin(), group.end(),
                  [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
        const int bottom = std::min(height, top + rows) - 1;
        PixelBox run{group.front().left, top, group.front().right, bottom};
        for (const PixelBox& b : group) {
            if (b.left <= run.right + 1 + gap) {
                run.right = std::max(run.right, b.right);
            } else {
                out.push_back(run);
                run = PixelBox{b.left, top, b.right, bottom};
            }
        }
        out.push_back(run);
    }
}

}  // namespace

void PixelRegion::finestBoxes(std::vector<PixelBox>& out) const {
    foldHull();
    out.clear();
    if (width_ <= 0 || height_ <= 0) {
        return;
    }
    if (all_) {
        for (int top = 0; top < height_; top += kBandRows) {
            out.push_back({0, top, width_ - 1, std::min(height_, top + kBandRows) - 1});
        }
        return;
    }
    for (std::size_t b = 0; b < bands_.size(); ++b) {
        if (bands_[b].empty()) {
            continue;
        }
        band_.assign(bands_[b].begin(), bands_[b].end());
        join(band_, kFinestGap);
        const int top = static_cast<int>(b) * kBandRows;
        const int bottom = std::min(height_, top + kBandRows) - 1;
        for (const Interval& i : band_) {
            out.push_back({i.left, top, i.right, bottom});
        }
    }
}

void PixelRegion::boxesInto(std::vector<PixelBox>& out, std::size_t most) const {
    finestBoxes(out);
    int rows = kBandRows;
    for (int gap = 2 * kFinestGap; out.size() > std::max<std::size_t>(most, 1); gap *= 2) {
        rows *= 2;
        finer_.swap(out);
        joinBands(finer_, rows, gap, height_, group_, out);
    }
}

std::vector<PixelBox> PixelRegion::boxes(std::size_t most) const {
    std::vector<PixelBox> out;
    boxesInto(out, most);
    return out;
}

bool PixelRegion::contains(int x, int y) const {
    for (const PixelBox& box : boxes()) {
        if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) {
            return true;
        }
    }
    return false;
}

}  // namespace zentrel
