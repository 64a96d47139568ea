// The drawing surface over a retained raster picture (a QImage in device
// pixels). Cls, Line and FloodFill work straight on the image's pixels.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QRgb>
#include <cstdint>
#include <vector>

#include "DrawingSurface.h"

namespace zentrel {

class ImageSurface : public DrawingSurface {
  public:
    // A negative or zero size gives an empty picture on which every operation
    // does nothing. Twips per pixel are those of the picture's own pixels.
    ImageSurface(int widthPx, int heightPx, float twipsPerPixelX, float twipsPerPixelY);

    // Keeps the existing picture at the top-left; new area is background.
    void resize(int widthPx, int heightPx);
    void setTwipsPerPixel(float x, float y);

    const QImage& image() const { return image_; }
    // For painting on the picture with QPainter (the image itself cannot be
    // replaced through it, so the surface keeps its own bookkeeping right).
    QPaintDevice& paintDevice() { return image_; }
    int widthPx() const { return image_.width(); }
    int heightPx() const { return image_.height(); }

    // The one place a blue-green-red design colour becomes a pixel value.
    static QRgb toRgb(std::int32_t bgr);
    // Light neutral grey: never the edge colour, never the fill colour.
    static QRgb background();

    void Cls() override;
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override;
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override;
    float TwipsPerPixelX() const override { return twipsPerPixelX_; }
    float TwipsPerPixelY() const override { return twipsPerPixelY_; }

  private:
    struct Span {
        int y;      // row to scan
        int left;   // the span on row y - dy that this row is reached from
        int right;  //
        int dy;     // +1 going down, -1 going up
    };

    bool isEmpty() const { return image_.isNull(); }
    void rasterize(int x0, int y0, int x1, int y1, QRgb color);
    std::uint16_t nextGeneration();
    int fillRun(QRgb* row, std::uint16_t* marks, int x, int& right, QRgb border,
                std::uint16_t generation) const;
    void fillRowFrom(const Span& s, QRgb border, std::uint16_t generation);

    QImage image_;
    float twipsPerPixelX_;
    float twipsPerPixelY_;
    // Flood-fill visited marks, one per pixel: a pixel belongs to the current
    // fill when its mark equals the current generation. Stepping the generation
    // starts a new fill without clearing anything; the marks are cleared only
    // when the counter wraps.
    std::vector<std::uint16_t> visited_;
    std::uint16_t generation_ = 0;
    std::vector<Span> pending_;
};

}  // namespace zentrel
