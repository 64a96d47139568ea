#include "ImageSurface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace zentrel {

namespace {

QImage makePicture(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        return {};
    }
    QImage picture(widthPx, heightPx, QImage::Format_RGB32);
    // A size the allocator refuses leaves a null image: an empty picture.
    if (!picture.isNull()) {
        picture.fill(ImageSurface::background());
    }
    return picture;
}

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
    return (a < 0 && b < 0) || (a > count - 1 && b > count - 1);
}

}  // namespace

ImageSurface::ImageSurface(int widthPx, int heightPx, float twipsPerPixelX, float twipsPerPixelY)
    : image_(makePicture(widthPx, heightPx)),
      twipsPerPixelX_(twipsPerPixelX),
      twipsPerPixelY_(twipsPerPixelY) {}

void ImageSurface::resize(int widthPx, int heightPx) {
    if (widthPx == this->widthPx() && heightPx == this->heightPx()) {
        return;
    }
    QImage next = makePicture(widthPx, heightPx);
    if (!next.isNull() && !image_.isNull()) {
        const int rows = std::min(next.height(), image_.height());
        const auto bytes =
            static_cast<std::size_t>(std::min(next.width(), image_.width())) * sizeof(QRgb);
        for (int y = 0; y < rows; ++y) {
            std::memcpy(next.scanLine(y), image_.constScanLine(y), bytes);
        }
    }
    image_ = std::move(next);
}

void ImageSurface::setTwipsPerPixel(float x, float y) {
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
}

QRgb ImageSurface::toRgb(std::int32_t bgr) {
    const auto v = static_cast<std::uint32_t>(bgr);
    return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

QRgb ImageSurface::background() {
    return qRgb(0xF0, 0xF0, 0xF0);
}

void ImageSurface::Cls() {
    if (!isEmpty()) {
        image_.fill(background());
    }
}

// Twips become pixel space by one division per axis (in double, so no finite
// twips value overflows). A segment with an end that is not finite is skipped,
// as is every segment while the twips-per-pixel ratios are not positive.
void ImageSurface::Line(float X1, float Y1, float X2, float Y2, std::int32_t color) {
    if (isEmpty() || !usableScale(twipsPerPixelX_) || !usableScale(twipsPerPixelY_)) {
        return;
    }
    Segment s{double{X1} / twipsPerPixelX_, double{Y1} / twipsPerPixelY_,
              double{X2} / twipsPerPixelX_, double{Y2} / twipsPerPixelY_};
    if (!std::isfinite(s.x0) || !std::isfinite(s.y0) || !std::isfinite(s.x1) ||
        !std::isfinite(s.y1)) {
        return;
    }
    const int w = widthPx();
    const int h = heightPx();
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
    rasterize(clampToPicture(x0, w), clampToPicture(y0, h), clampToPicture(x1, w),
              clampToPicture(y1, h), toRgb(color));
}

// Integer midpoint (Bresenham) line, one pixel per step of the longer axis,
// both end pixels set. It always runs from the end with the smaller major
// coordinate, so a segment and its reverse set the same pixels; a tie between
// two rows (or columns) goes to the one nearer that start. Both ends are
// inside the picture, so every pixel between them is too.
void ImageSurface::rasterize(int x0, int y0, int x1, int y1, QRgb color) {
    QRgb* const bits = reinterpret_cast<QRgb*>(image_.bits());
    const std::ptrdiff_t stride = image_.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)};
    const std::int64_t dx = std::abs(x1 - x0);
    const std::int64_t dy = std::abs(y1 - y0);
    const bool xMajor = dx >= dy;
    if (xMajor ? x0 > x1 : y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const std::int64_t major = xMajor ? dx : dy;
    const std::int64_t minor = xMajor ? dy : dx;
    const std::ptrdiff_t majorStep = xMajor ? 1 : stride;
    const std::ptrdiff_t minorStep = xMajor ? (y1 >= y0 ? stride : -stride) : (x1 >= x0 ? 1 : -1);
    std::ptrdiff_t at = y0 * stride + x0;
    std::int64_t error = 2 * minor - major;
    for (std::int64_t i = 0;; ++i) {
        bits[at] = color;
        if (i == major) {
            break;
        }
        if (error > 0) {
            at += minorStep;
            error -= 2 * major;
        }
        error += 2 * minor;
        at += majorStep;
    }
}

std::uint16_t ImageSurface::nextGeneration() {
    const auto pixels = static_cast<std::size_t>(widthPx()) * static_cast<std::size_t>(heightPx());
    if (visited_.size() != pixels) {
        // Marks left from another size are all older than the next generation,
        // so they never count as visited; only the length has to follow.
        visited_.resize(pixels, 0);
    }
    ++generation_;
    if (generation_ == 0) {
        // Wrapped: old marks could now match, so clear them once.
        std::fill(visited_.begin(), visited_.end(), std::uint16_t{0});
        generation_ = 1;
    }
    return generation_;
}

// Paints the run of fillable pixels through x (which is fillable) on one row,
// returns its left end and stores its right end. A pixel is fillable when it is
// not of the border colour and not yet visited by this fill: red already there
// belongs to the region like any other colour.
int ImageSurface::fillRun(QRgb* row, std::uint16_t* marks, int x, int& right, QRgb border,
                          std::uint16_t generation) const {
    const QRgb red = toRgb(kFillColor);
    const int last = widthPx() - 1;
    row[x] = red;
    marks[x] = generation;
    int left = x;
    while (left > 0 && row[left - 1] != border && marks[left - 1] != generation) {
        --left;
        row[left] = red;
        marks[left] = generation;
    }
    right = x;
    while (right < last && row[right + 1] != border && marks[right + 1] != generation) {
        ++right;
        row[right] = red;
        marks[right] = generation;
    }
    return left;
}

// Fills every run on row s.y that touches the parent run [s.left, s.right] of
// the row it came from. Each run found continues in the same direction; the
// parts of it that stick out past the parent run also go back the other way,
// which is how the fill turns round corners and U-bends.
void ImageSurface::fillRowFrom(const Span& s, QRgb border, std::uint16_t generation) {
    if (s.y < 0 || s.y >= heightPx()) {
        return;
    }
    QRgb* const row = reinterpret_cast<QRgb*>(image_.scanLine(s.y));
    std::uint16_t* const marks = visited_.data() + static_cast<std::ptrdiff_t>(s.y) * widthPx();
    int x = s.left;
    while (x <= s.right) {
        if (row[x] == border || marks[x] == generation) {
            ++x;
            continue;
        }
        int right = x;
        const int left = fillRun(row, marks, x, right, border, generation);
        pending_.push_back({s.y + s.dy, left, right, s.dy});
        if (left < s.left) {
            pending_.push_back({s.y - s.dy, left, s.left - 1, -s.dy});
        }
        if (right > s.right) {
            pending_.push_back({s.y - s.dy, s.right + 1, right, -s.dy});
        }
        x = right + 2;  // right + 1 stopped the run
    }
}

// Iterative span fill, four-connected: a closed outline of Line segments
// (eight-connected) always stops it. Fills with red up to the border colour; a
// seed outside the picture or on a border pixel fills nothing.
void ImageSurface::FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) {
    if (isEmpty() || x < 0 || y < 0 || x >= widthPx() || y >= heightPx()) {
        return;
    }
    const QRgb border = toRgb(borderColor);
    QRgb* const row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    if (row[x] == border) {
        return;
    }
    const std::uint16_t generation = nextGeneration();
    std::uint16_t* const marks = visited_.data() + static_cast<std::ptrdiff_t>(y) * widthPx();
    int right = x;
    const int left = fillRun(row, marks, x, right, border, generation);
    pending_.clear();
    pending_.push_back({y + 1, left, right, +1});
    pending_.push_back({y - 1, left, right, -1});
    while (!pending_.empty()) {
        const Span s = pending_.back();
        pending_.pop_back();
        fillRowFrom(s, border, generation);
    }
}

}  // namespace zentrel
