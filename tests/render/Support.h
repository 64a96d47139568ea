// Picture helpers shared by the render tests, beside the frame's test doubles.
#pragma once

#include <string>
#include <vector>

#include "FrameDoubles.h"
#include "ImageSurface.h"

namespace zentrel::test {

// One character per pixel: 'B' edge blue, 'R' fill red, '.' background, '?' other.
inline char colourChar(QRgb p) {
    if (p == qRgb(0, 0, 255)) {
        return 'B';
    }
    if (p == qRgb(255, 0, 0)) {
        return 'R';
    }
    if (p == ImageSurface::background()) {
        return '.';
    }
    return '?';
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
