// A plain view of a picture's pixels, for the pixel code that draws on them
// without knowing who owns the memory (a QImage, a canvas's buffer, a test's
// array), and the one place a design colour becomes a pixel value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zentrel {

// How a pixel's 32 bits hold its colour. The drawing itself only stores and
// compares whole pixel values; the format matters where a colour becomes one.
enum class PixelFormat {
    // One 32-bit word per pixel, 0xFFRRGGBB in the processor's own byte order
    // (QImage::Format_RGB32).
    Xrgb32,
    // Four bytes per pixel in memory order red, green, blue, alpha = 255 (a
    // canvas's ImageData), whatever the processor's byte order.
    Rgba8888,
};

// Rows of 32-bit pixels. Pixel (x, y) is pixels[y * stride + x], for x in
// [0, width) and y in [0, height); stride counts pixels, not bytes, and is at
// least width. A view without pixels or with a width or height not above zero
// is empty.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Xrgb32;

    bool isEmpty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    std::uint32_t* row(int y) const { return pixels + y * stride; }
};

// A box of pixels, both corners included, as the tracked boxes keep them. The
// empty box is the one default-constructed; no other box is empty.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool isEmpty() const { return right < left || bottom < top; }
    bool operator==(const PixelBox&) const = default;
    // The smallest box holding both.
    PixelBox& operator|=(const PixelBox& other);
    // The pixels in both, or the empty box.
    PixelBox operator&(const PixelBox& other) const;
};

// The whole picture of a view, or the empty box for an empty view.
PixelBox boxOf(const PixelView& view);

// The colour clearing gives the picture: light neutral grey, never the edge
// colour, never the fill colour. A 24-bit blue-green-red value like theirs.
inline constexpr std::int32_t kBackgroundColor = 0xF0F0F0;

// The one place a 24-bit blue-green-red design colour (0xBBGGRR, the form
// the frame drawing names its colours in) becomes a pixel value of a format.
std::uint32_t pixelValue(std::int32_t bgr, PixelFormat format);

}  // namespace zentrel
