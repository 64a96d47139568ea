#include "ImageSurface.h"

#include <cstddef>
#include <utility>

namespace zentrel {

namespace {

// The surface clears the pixels itself when it takes them.
QImage makePicture(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        return {};
    }
    // A size the allocator refuses leaves a null image: an empty picture.
    return QImage(widthPx, heightPx, QImage::Format_RGB32);
}

}  // namespace

ImageSurface::ImageSurface(int widthPx, int heightPx, float twipsPerPixelX, float twipsPerPixelY)
    : SurfaceDecorator(pixels_),
      image_(makePicture(widthPx, heightPx)),
      pixels_(viewOf(image_), twipsPerPixelX, twipsPerPixelY) {}

// Non-const bits() is where QImage copies pixels it shares with a copy, so it
// is the only way to the pixels, and the view follows it wherever it leads.
PixelView ImageSurface::viewOf(QImage& image) {
    if (image.isNull()) {
        return {};
    }
    return {reinterpret_cast<std::uint32_t*>(image.bits()),
            image.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)}, image.width(), image.height(),
            kFormat};
}

QRect ImageSurface::rectOf(const PixelBox& box) {
    return box.isEmpty() ? QRect()
                         : QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

// A copy of the picture someone keeps (image() hands out the QImage, which
// shares its pixels until one side writes) must keep its pixels, so before any
// drawing the surface makes the pixels the image's own again.
void ImageSurface::ownPixels() {
    if (!image_.isNull()) {
        pixels_.movePixels(reinterpret_cast<std::uint32_t*>(image_.bits()));
    }
}

void ImageSurface::resize(int widthPx, int heightPx) {
    if (widthPx == this->widthPx() && heightPx == this->heightPx()) {
        return;
    }
    ownPixels();
    QImage next = makePicture(widthPx, heightPx);
    pixels_.resize(viewOf(next));
    image_ = std::move(next);
}

QPaintDevice& ImageSurface::paintDevice() {
    ownPixels();
    pixels_.touchAll();
    return image_;
}

}  // namespace zentrel
