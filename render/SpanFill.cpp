#include "SpanFill.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace zentrel {

namespace {

// The first x in [from, end) whose pixel has the border colour, or end. The
// flood fill spends most of its time here, so four pixels are compared at once
// where the processor allows.
int findBorder(const std::uint32_t* row, int from, int end, std::uint32_t border) {
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(border));
    for (; end - from >= 4; from += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + from));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi32(four, wanted)));
        if (hits != 0) {
            return from + std::countr_zero(hits) / 4;
        }
    }
#endif
    for (; from < end; ++from) {
        if (row[from] == border) {
            break;
        }
    }
    return from;
}

// The last x in [first, end) whose pixel has the border colour, or first - 1.
int findBorderBackwards(const std::uint32_t* row, int first, int end, std::uint32_t border) {
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(border));
    for (; end - first >= 4; end -= 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + end - 4));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi32(four, wanted)));
        if (hits != 0) {
            return end - 4 + (31 - std::countl_zero(hits)) / 4;
        }
    }
#endif
    for (--end; end >= first; --end) {
        if (row[end] == border) {
            break;
        }
    }
    return end;
}

// The fill walks on row after row under the run just painted; on a large
// picture those rows are not cached, so the one after next is asked for now
// and arrives while the next is painted.
void prefetchRow(const PixelView& view, int y, const SpanFill::Run& run) {
    if (y < 0 || y >= view.height) {
        return;
    }
    const std::uint32_t* const row = view.row(y);
    constexpr int kPixelsPerCacheLine = 16;
    for (int x = run.left; x <= run.right; x += kPixelsPerCacheLine) {
        __builtin_prefetch(row + x, 1);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels per store, on processors that have them (the picture's whole
// clear ran a quarter slower with the four-pixel stores alone).
__attribute__((target("avx2"))) void fillPixelsAvx2(std::uint32_t* row, std::ptrdiff_t from,
                                                    std::ptrdiff_t end, std::uint32_t color) {
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(color));
    for (; end - from >= 32; from += 32) {
        __m256i* const at = reinterpret_cast<__m256i*>(row + from);
        _mm256_storeu_si256(at, eight);
        _mm256_storeu_si256(at + 1, eight);
        _mm256_storeu_si256(at + 2, eight);
        _mm256_storeu_si256(at + 3, eight);
    }
    for (; end - from >= 8; from += 8) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + from), eight);
    }
    for (; from < end; ++from) {
        row[from] = color;
    }
}
#endif

}  // namespace

// Four stores of four pixels per step: one store per step ran at about half
// the speed on long runs (a whole picture's clear took twice as long).
void fillPixels(std::uint32_t* row, std::ptrdiff_t from, std::ptrdiff_t end, std::uint32_t color) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (end - from >= 64 && __builtin_cpu_supports("avx2")) {
        fillPixelsAvx2(row, from, end, color);
        return;
    }
#endif
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    for (; end - from >= 16; from += 16) {
        __m128i* const at = reinterpret_cast<__m128i*>(row + from);
        _mm_storeu_si128(at, four);
        _mm_storeu_si128(at + 1, four);
        _mm_storeu_si128(at + 2, four);
        _mm_storeu_si128(at + 3, four);
    }
    for (; end - from >= 4; from += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + from), four);
    }
#endif
    std::fill(row + from, row + end, color);
}

void SpanFill::start(int rowCount) {
    const auto rows = static_cast<std::size_t>(rowCount);
    if (rowGeneration_.size() != rows) {
        // Stamps left from another size are all older than the next
        // generation, so they never count; only the length has to follow.
        rowGeneration_.resize(rows, 0);
        paintedRuns_.resize(rows);
    }
    ++generation_;
    if (generation_ == 0) {
        // Wrapped: old stamps could now match, so clear them once.
        std::fill(rowGeneration_.begin(), rowGeneration_.end(), std::uint16_t{0});
        generation_ = 1;
    }
}

const SpanFill::Run* SpanFill::paintedRunAt(int y, int x) const {
    if (rowGeneration_[y] != generation_) {
        return nullptr;
    }
    const std::vector<Run>& runs = paintedRuns_[y];
    auto after = std::upper_bound(runs.begin(), runs.end(), x,
                                  [](int v, const Run& r) { return v < r.left; });
    if (after == runs.begin()) {
        return nullptr;
    }
    const Run& run = *(after - 1);
    return run.right >= x ? &run : nullptr;
}

// Paints the whole run of non-border pixels through x on row y and records it.
// Every run the fill paints reaches from border to border (or the picture's
// side), so a pixel that is not of the border colour and not in a recorded run
// lies in a run with nothing painted yet: red that was already there is filled
// over like any other colour, and only the border colour stops the fill.
// The first border pixel in [x, width) of row y, or width: only the parts
// where a border pixel may lie are read.
int SpanFill::runEnd(const std::uint32_t* row, int y, int x, int width) const {
    if (borders_ == nullptr) {
        return findBorder(row, x, width, border_);
    }
    for (const PixelRegion::Interval& c : borders_->rowIntervals(y)) {
        if (c.right < x) {
            continue;
        }
        const int from = std::max(x, c.left);
        const int to = std::min(width, c.right + 1);
        const int hit = findBorder(row, from, to, border_);
        if (hit < to) {
            return hit;
        }
    }
    return width;
}

// The last border pixel in [0, x) of row y, or -1.
int SpanFill::runStart(const std::uint32_t* row, int y, int x) const {
    if (borders_ == nullptr) {
        return findBorderBackwards(row, 0, x, border_);
    }
    const std::vector<PixelRegion::Interval>& columns = borders_->rowIntervals(y);
    for (auto c = columns.rbegin(); c != columns.rend(); ++c) {
        if (c->left >= x) {
            continue;
        }
        const int to = std::min(x, c->right + 1);
        const int hit = findBorderBackwards(row, c->left, to, border_);
        if (hit >= c->left) {
            return hit;
        }
    }
    return -1;
}

SpanFill::Run SpanFill::paintRun(const PixelView& view, int y, int x) {
    std::uint32_t* const row = view.row(y);
    const Run run{runStart(row, y, x) + 1, runEnd(row, y, x, view.width) - 1};
    fillPixels(row, run.left, run.right + 1, color_);
    painted_ |= PixelBox{run.left, y, run.right, y};
    runs_.push_back({y, run.left, run.right});

    std::vector<Run>& runs = paintedRuns_[y];
    if (rowGeneration_[y] != generation_) {
        runs.clear();
        rowGeneration_[y] = generation_;
    }
    runs.insert(std::upper_bound(runs.begin(), runs.end(), run.left,
                                 [](int v, const Run& r) { return v < r.left; }),
                run);
    return run;
}

// Fills every run on row s.y that touches the parent run [s.left, s.right] of
// the row it came from. Each run found continues in the same direction; the
// parts of it that stick out past the parent run also go back the other way,
// which is how the fill turns round corners and U-bends.
void SpanFill::fillRowFrom(const PixelView& view, const Span& s) {
    if (s.y < 0 || s.y >= view.height) {
        return;
    }
    const std::uint32_t* const row = view.row(s.y);
    int x = s.left;
    while (x <= s.right) {
        if (row[x] == border_) {
            ++x;
            continue;
        }
        if (const Run* done = paintedRunAt(s.y, x)) {
            x = done->right + 2;  // right + 1 is a border pixel or off the picture
            continue;
        }
        const Run run = paintRun(view, s.y, x);
        prefetchRow(view, s.y + 2 * s.dy, run);
        pending_.push_back({s.y + s.dy, run.left, run.right, s.dy});
        if (run.left < s.left) {
            pending_.push_back({s.y - s.dy, run.left, s.left - 1, -s.dy});
        }
        if (run.right > s.right) {
            pending_.push_back({s.y - s.dy, s.right + 1, run.right, -s.dy});
        }
        x = run.right + 2;
    }
}

// A span fill: each row is painted a whole run at a time and the rows above
// and below are searched only under the run they were reached from, so a pixel
// is looked at about once. Pending spans wait on a stack, never in recursion.
PixelBox SpanFill::fill(const PixelView& view, int x, int y, std::uint32_t border,
                        std::uint32_t color, const PixelRegion* borders) {
    border_ = border;
    color_ = color;
    borders_ = borders;
    painted_ = PixelBox{};
    runs_.clear();
    start(view.height);
    const Run seed = paintRun(view, y, x);
    pending_.clear();
    pending_.push_back({y + 1, seed.left, seed.right, +1});
    pending_.push_back({y - 1, seed.left, seed.right, -1});
    while (!pending_.empty()) {
        const Span s = pending_.back();
        pending_.pop_back();
        fillRowFrom(view, s);
    }
    return painted_;
}

}  // namespace zentrel
