/*
 * Joins and intersects inclusive pixel boxes, which the surface uses to track touched and changed
 * areas, and packs colours into the whole words that drawing stores and the flood fill compares.
 */
#include "PixelView.h"

#include <algorithm>
#include <bit>

namespace zentrel {

PixelBox& PixelBox::operator|=(const PixelBox& other) {
    // An empty box must stay out of the min and max: its corners 0, 0, -1, -1 would stretch a box
    // starting at (5, 5) back to (0, 0).
    if (other.isEmpty()) {
        return *this;
    }
    if (isEmpty()) {
        return *this = other;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
    return *this;
}

PixelBox PixelBox::operator&(const PixelBox& other) const {
    const PixelBox both{std::max(left, other.left), std::max(top, other.top),
                        std::min(right, other.right), std::min(bottom, other.bottom)};
    // Boxes that miss each other give crossed corners, such as left 5 and right 3; returning the
    // default box instead keeps operator== true between empty results.
    return isEmpty() || other.isEmpty() || both.isEmpty() ? PixelBox{} : both;
}

PixelBox boxOf(const PixelView& view) {
    return view.isEmpty() ? PixelBox{} : PixelBox{0, 0, view.width - 1, view.height - 1};
}

std::uint32_t pixelValue(std::int32_t bgr, PixelFormat format) {
    // Bits above the low 24 are masked away below, so they never reach the pixel.
    const auto v = static_cast<std::uint32_t>(bgr);
    const std::uint32_t red = v & 0xFF;
    const std::uint32_t green = (v >> 8) & 0xFF;
    const std::uint32_t blue = (v >> 16) & 0xFF;
    constexpr std::uint32_t kOpaque = 0xFF;
    switch (format) {
        case PixelFormat::Xrgb32:
            // Pure red, 0x0000FF, becomes 0xFFFF0000 here and 0xFF0000FF in the little-endian case
            // below.
            return kOpaque << 24 | red << 16 | green << 8 | blue;
        case PixelFormat::Rgba8888:
            // The bytes in memory are red, green, blue, alpha: read as one word,
            // the first byte is the low one on a little-endian processor.
            if constexpr (std::endian::native == std::endian::little) {
                return kOpaque << 24 | blue << 16 | green << 8 | red;
            } else {
                return red << 24 | green << 16 | blue << 8 | kOpaque;
            }
    }
    return 0;
}

}  // namespace zentrel
