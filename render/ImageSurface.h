// The drawing surface over a retained raster picture (a QImage in device
// pixels, Format_RGB32): the pixel surface drawing straight on the image's
// pixels, and the image for the window to show and paint on. Every drawing
// call is passed on to the pixel surface, after the image's pixels are made
// its own again.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QRect>
#include <QRgb>
#include <cstdint>

#include "DrawingSurface.h"
#include "PixelSurface.h"

namespace zentrel {

class ImageSurface : public SurfaceDecorator {
  public:
    // A negative or zero size gives an empty picture on which every operation
    // does nothing. Twips per pixel are those of the picture's own pixels.
    ImageSurface(int widthPx, int heightPx, float twipsPerPixelX, float twipsPerPixelY);

    // Keeps the existing picture at the top-left; new area is background.
    void resize(int widthPx, int heightPx);
    void setTwipsPerPixel(float x, float y) { pixels_.setTwipsPerPixel(x, y); }

    // The picture as of the last EndFrame (or fill, resize or paintDevice).
    // Segments drawn since may still be held back.
    const QImage& image() const { return image_; }
    // For painting on the picture with QPainter, after every segment held back
    // (the image itself cannot be replaced through it, so the surface keeps
    // its own bookkeeping right).
    // Painting through it counts as touching the whole picture.
    QPaintDevice& paintDevice();

    // The region (in pixels) outside which every pixel is background.
    PixelRegion touched() const { return pixels_.touched(); }
    // The region of every pixel that may have changed since the last call:
    // what was cleared and what was drawn. A resize counts as the whole
    // picture.
    PixelRegion takeChanged() { return pixels_.takeChanged(); }
    // A box of pixels as a rectangle of the image.
    static QRect rectOf(const PixelBox& box);

    // A blue-green-red design colour as this picture's pixel value.
    static QRgb toRgb(std::int32_t bgr) { return pixelValue(bgr, kFormat); }
    // Light neutral grey: never the edge colour, never the fill colour.
    static QRgb background() { return toRgb(kBackgroundColor); }

  private:
    void beforeDrawing() override { ownPixels(); }

    // QImage::Format_RGB32 holds 0xFFRRGGBB words.
    static constexpr PixelFormat kFormat = PixelFormat::Xrgb32;

    static PixelView viewOf(QImage& image);
    void ownPixels();

    QImage image_;
    PixelSurface pixels_;
};

}  // namespace zentrel
