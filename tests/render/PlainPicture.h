// A pixel surface over plain memory, for the pixels' Qt-free tests, and its
// picture as text: 'B' edge blue, 'R' fill red, '.' background, '?' other.
// Each row has a few spare pixels past its end; a row any of them changed in
// reads with a '!' after it, so every picture compared shows a write past the
// end of a row.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "PixelSurface.h"

namespace zentrel::test {

inline constexpr int kSparePixels = 3;
inline constexpr std::uint32_t kSpare = 0x5A5A5A5A;  // what the spare pixels hold

// The memory comes first, so that it is there when the surface takes it.
struct PlainMemory {
    std::vector<std::uint32_t> pixels;
    PixelView memoryView;
    PlainMemory(int width, int height, PixelFormat format) {
        if (width > 0 && height > 0) {
            const std::ptrdiff_t stride = width + kSparePixels;
            pixels.assign(static_cast<std::size_t>(stride * height), kSpare);
            memoryView = {pixels.data(), stride, width, height, format};
        }
    }
};

struct PlainSurface : private PlainMemory, PixelSurface {
    PlainSurface(int width, int height, float twipsPerPixelX, float twipsPerPixelY,
                 PixelFormat format = PixelFormat::Xrgb32)
        : PlainMemory(width, height, format),
          PixelSurface(memoryView, twipsPerPixelX, twipsPerPixelY) {}

    // To new memory of the new size, as the owner of a canvas's buffer does.
    void resize(int width, int height) {
        PlainMemory next(width, height, view().format);
        PixelSurface::resize(next.memoryView);
        static_cast<PlainMemory&>(*this) = std::move(next);
    }
};

// The pixel's red, green and blue, read back by the format's own definition.
struct Rgb {
    unsigned red, green, blue;
    bool operator==(const Rgb&) const = default;
};

inline Rgb rgbOf(std::uint32_t pixel, PixelFormat format) {
    if (format == PixelFormat::Xrgb32) {
        return {pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
    }
    unsigned char bytes[4];
    std::memcpy(bytes, &pixel, sizeof bytes);
    return {bytes[0], bytes[1], bytes[2]};
}

inline char colourChar(std::uint32_t pixel, PixelFormat format) {
    const Rgb c = rgbOf(pixel, format);
    if (c == Rgb{0, 0, 255}) {
        return 'B';
    }
    if (c == Rgb{255, 0, 0}) {
        return 'R';
    }
    if (c == Rgb{0xF0, 0xF0, 0xF0}) {
        return '.';
    }
    return '?';
}

inline char pixelChar(const PixelSurface& s, int x, int y) {
    return colourChar(s.view().row(y)[x], s.view().format);
}

inline std::string rowOf(const PixelSurface& s, int y) {
    std::string row;
    const PixelView& v = s.view();
    for (int x = 0; x < v.width; ++x) {
        row += pixelChar(s, x, y);
    }
    for (std::ptrdiff_t x = v.width; x < v.stride; ++x) {
        if (v.row(y)[x] != kSpare) {
            return row + '!';
        }
    }
    return row;
}

inline std::vector<std::string> pictureOf(const PixelSurface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.view().height; ++y) {
        rows.push_back(rowOf(s, y));
    }
    return rows;
}

}  // namespace zentrel::test
