// What the figure sections share: number formatting, mark sets, the
// pictures' scale and a drawing surface that keeps every call it passes on.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "DrawingSurface.h"
#include "Picture.h"
#include "Scene.h"

namespace zentrel::guide {

// The shortest text that reads back as the same float ("0.02", "936").
std::string num(float v);

// printf-style formatting into a string.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

MarkSet marksOf(std::initializer_list<Mark> marks);

// The three turns alone, and Rendering > All with them (the flood fill).
MarkSet turnMarks();
MarkSet allMarks();

// The pictures' screen: 96 dpi, 15 twips per pixel.
float perPixel();

struct Vec {
    double x, y, z;
};

Vec vecOf(const Point3D& p);
double distance(const Vec& a, const Vec& b);
double dotOf(const Vec& a, const Vec& b);
Vec crossOf(const Vec& a, const Vec& b);
Vec minus(const Vec& a, const Vec& b);
double lengthOf(const Vec& a);

// The slot Initialize puts a triangle in: after a sort, which triangle a slot holds.
int builtSlotOf(const Face& f);

// The twelve edges of the cube, as pairs of corner slots.
extern const std::array<std::array<int, 2>, 12> kCubeEdges;

// A drawing surface that passes every call on and keeps each segment and fill.
class RecordingSurface : public DrawingSurface {
  public:
    struct Segment {
        float x1, y1, x2, y2;
        std::int32_t color;
    };
    struct Fill {
        std::int32_t x, y;
        std::size_t segmentsBefore;  // how many segments were drawn before it
    };

    explicit RecordingSurface(DrawingSurface& inner) : inner_(inner) {}

    void Cls() override;
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override;
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override;
    void EndFrame() override { inner_.EndFrame(); }
    float TwipsPerPixelX() const override { return inner_.TwipsPerPixelX(); }
    float TwipsPerPixelY() const override { return inner_.TwipsPerPixelY(); }

    std::vector<Segment> segments;
    std::vector<Fill> fills;

  private:
    DrawingSurface& inner_;
};

}  // namespace zentrel::guide
