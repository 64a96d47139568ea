// Picture helpers shared by the render tests, beside the frame's test doubles:
// the pictures of PlainPicture.h, read from an image surface's QImage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FrameDoubles.h"
#include "ImageSurface.h"
#include "PlainPicture.h"

namespace zentrel::test {

// One character per pixel: 'B' edge blue, 'R' fill red, '.' background, '?' other.
inline char colourChar(QRgb p) {
    return colourChar(p, PixelFormat::Xrgb32);
}

// The pixels of an image surface's picture, to read (a view has no const
// form; nothing writes through this one).
inline PixelView pixelsOf(const ImageSurface& s) {
    const QImage& image = s.image();
    auto* bits =
        const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(image.constBits()));
    return {bits, image.bytesPerLine() / 4, image.width(), image.height(), PixelFormat::Xrgb32};
}

inline char pixelChar(const ImageSurface& s, int x, int y) {
    return colourChar(s.image().pixel(x, y));
}

inline std::string rowOf(const ImageSurface& s, int y) {
    std::string row;
    for (int x = 0; x < s.widthPx(); ++x) {
        row += pixelChar(s, x, y);
    }
    return row;
}

inline std::vector<std::string> pictureOf(const ImageSurface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.heightPx(); ++y) {
        rows.push_back(rowOf(s, y));
    }
    return rows;
}

}  // namespace zentrel::test
