// Twips: a twentieth of a typographic point, 1440 to the inch. The window,
// the drawing area and the mouse all speak twips; this is the one place that
// turns them into whole pixels and back.
#pragma once

#include <optional>

class QWidget;

namespace zentrel {

class TwipsScale {
  public:
    TwipsScale(float perPixelX, float perPixelY) : perPixelX_(perPixelX), perPixelY_(perPixelY) {}

    // 1440 / the widget's logical DPI, per axis: 15 twips per pixel at 96 DPI.
    static TwipsScale of(const QWidget& w);
    // The same for a screen of the given logical DPI (tools that draw without a widget).
    static TwipsScale atDpi(double dpiX, double dpiY);

    float perPixelX() const { return perPixelX_; }
    float perPixelY() const { return perPixelY_; }

    float fromPixelsX(int px) const { return fromPixels(px, perPixelX_); }
    float fromPixelsY(int px) const { return fromPixels(px, perPixelY_); }
    float fromPixelsX(double px) const { return fromPixels(px, perPixelX_); }
    float fromPixelsY(double px) const { return fromPixels(px, perPixelY_); }

    // The nearest whole pixel (halves to even). No value when the twips are not
    // finite or the pixel would lie beyond what a widget coordinate can hold.
    std::optional<int> toPixelsX(float twips) const { return toPixels(twips, perPixelX_); }
    std::optional<int> toPixelsY(float twips) const { return toPixels(twips, perPixelY_); }

  private:
    static float fromPixels(double px, float perPixel);
    static std::optional<int> toPixels(float twips, float perPixel);

    float perPixelX_;
    float perPixelY_;
};

}  // namespace zentrel
