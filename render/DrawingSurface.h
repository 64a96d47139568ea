// What the frame drawing needs of its drawing surface: a retained picture
// addressed in twips, cleared, drawn on with segments and flood-filled.
#pragma once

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
    // The frame's last call: whatever drawing the surface still holds back is
    // done now, so the picture is complete when the frame returns. A surface
    // that draws every call at once has nothing to do here.
    virtual void EndFrame() {}

    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;
};

}  // namespace zentrel
