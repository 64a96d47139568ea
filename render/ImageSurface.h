// The drawing surface over a retained raster picture (a QImage in device
// pixels). Cls, Line and FloodFill work straight on the image's pixels; this
// class maps twips to pixels and clips, LinePixels and SpanFill set pixels.
//
// The surface keeps the box of the pixels drawing has touched since the last
// clear; every pixel outside it is background, so Cls clears only that box.
// It also keeps the box of what changed since the picture was last shown.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QRect>
#include <QRgb>
#include <cstdint>

#include "DrawingSurface.h"
#include "LinePixels.h"
#include "SpanFill.h"

namespace zentrel {

class ImageSurface : public DrawingSurface {
  public:
    // A negative or zero size gives an empty picture on which every operation
    // does nothing. Twips per pixel are those of the picture's own pixels.
    ImageSurface(int widthPx, int heightPx, float twipsPerPixelX, float twipsPerPixelY);

    // Keeps the existing picture at the top-left; new area is background.
    void resize(int widthPx, int heightPx);
    void setTwipsPerPixel(float x, float y);

    // The picture as of the last EndFrame (or fill, resize or paintDevice).
    // Segments drawn since may still be held back.
    const QImage& image() const { return image_; }
    // For painting on the picture with QPainter, after every segment held back
    // (the image itself cannot be replaced through it, so the surface keeps
    // its own bookkeeping right).
    // Painting through it counts as touching the whole picture.
    QPaintDevice& paintDevice();

    // The box (in pixels) outside which every pixel is background.
    QRect touched() const { return touched_; }
    // The box of every pixel that may have changed since the last call: what
    // was cleared and what was drawn. A resize counts as the whole picture.
    QRect takeChanged();
    int widthPx() const { return image_.width(); }
    int heightPx() const { return image_.height(); }

    // The one place a blue-green-red design colour becomes a pixel value.
    static QRgb toRgb(std::int32_t bgr);
    // Light neutral grey: never the edge colour, never the fill colour.
    static QRgb background();

    void Cls() override;
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override;
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override;
    void EndFrame() override;
    float TwipsPerPixelX() const override { return twipsPerPixelX_; }
    float TwipsPerPixelY() const override { return twipsPerPixelY_; }

  private:
    bool isEmpty() const { return image_.isNull(); }
    void touch(const QRect& box) { touched_ |= box; }

    QImage image_;
    QRect touched_;
    QRect changed_;  // cleared or resized since takeChanged, less touched_
    LinePixels lines_;
    SpanFill fill_;
    float twipsPerPixelX_;
    float twipsPerPixelY_;
};

}  // namespace zentrel
