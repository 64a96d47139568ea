// What the frame drawing needs of its drawing surface: a retained picture of a
// known size, addressed in twips, cleared, drawn on with segments and rows of
// pixels, and flood-filled.
#pragma once

#include <concepts>
#include <cstdint>

namespace zentrel {

// Colours are 24-bit blue-green-red values, as the frame drawing names them.
inline constexpr std::int32_t kEdgeColor = 0xFF0000;  // blue: edges and fill border
inline constexpr std::int32_t kFillColor = 255;       // red: fan lines and fill brush

class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    // Clears the whole picture to the background colour.
    virtual void Cls() = 0;
    // A one-pixel segment from (X1, Y1) to (X2, Y2), in twips, both ends set.
    virtual void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) = 0;
    // Four-connected fill with the solid red brush from pixel (x, y) up to pixels
    // of borderColor. A seed outside the picture or on the border fills nothing.
    virtual void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) = 0;
    // Pixels x0 to x1 of row y, both included, in pixels: what a stage that
    // decides pixel by pixel draws. The part outside the picture is left out.
    virtual void Span(int y, int x0, int x1, std::int32_t color) = 0;
    // The frame's last call: whatever drawing the surface still holds back is
    // done now, so the picture is complete when the frame returns. A surface
    // that draws every call at once has nothing to do here.
    virtual void EndFrame() {}

    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;
    // The picture's size in pixels; zero for a picture of no pixels.
    virtual int widthPx() const = 0;
    virtual int heightPx() const = 0;
};

// Passes every call on to another surface. A surface that records or changes
// some of the calls derives from it and overrides only those, calling through
// to pass them on; an operation added to the seam is passed on here, once.
class SurfaceDecorator : public DrawingSurface {
  public:
    // Wraps any surface, another decorator included. The inner surface may be
    // a member of the derived class still to be constructed: it is not used
    // before the first call. (A template, so that passing a decorator wraps
    // it rather than choosing the copy constructor.)
    template <typename Inner>
    requires std::derived_from<Inner, DrawingSurface>
    explicit SurfaceDecorator(Inner& inner) : inner_(inner) {}
    // A copy would pass its calls on to the original's inner surface.
    SurfaceDecorator(const SurfaceDecorator&) = delete;
    SurfaceDecorator& operator=(const SurfaceDecorator&) = delete;

    void Cls() override {
        beforeDrawing();
        inner_.Cls();
    }
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override {
        beforeDrawing();
        inner_.Line(X1, Y1, X2, Y2, color);
    }
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override {
        beforeDrawing();
        inner_.FloodFill(x, y, borderColor);
    }
    void Span(int y, int x0, int x1, std::int32_t color) override {
        beforeDrawing();
        inner_.Span(y, x0, x1, color);
    }
    void EndFrame() override {
        beforeDrawing();
        inner_.EndFrame();
    }
    float TwipsPerPixelX() const override { return inner_.TwipsPerPixelX(); }
    float TwipsPerPixelY() const override { return inner_.TwipsPerPixelY(); }
    int widthPx() const override { return inner_.widthPx(); }
    int heightPx() const override { return inner_.heightPx(); }

  protected:
    DrawingSurface& inner() const { return inner_; }
    // Runs before each drawing call is passed on.
    virtual void beforeDrawing() {}

  private:
    DrawingSurface& inner_;
};

}  // namespace zentrel
