/*
 * Copies a finished pixel buffer into a QImage one row at a time, because the image sets its own
 * row stride while the buffer's rows follow each other without gaps.
 */
#include "Drawings.h"

#include <cstring>

namespace zentrel::guide {

QImage makePicture(const PictureOptions& o) {
    // The picture's pixels are QImage::Format_RGB32's own words.
    const PixelPicture picture = drawPicture(o, PixelFormat::Xrgb32);
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(image.scanLine(y), &picture.pixels[static_cast<std::size_t>(y) * picture.width],
                    static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
    }
    return image;
}

}  // namespace zentrel::guide
