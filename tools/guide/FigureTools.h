// What the figure sections share: number formatting, mark sets, the
// pictures' scale and a drawing surface that keeps every call it passes on.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "FrameDoubles.h"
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

// How many pixels two pictures of one size differ in.
int differingPixels(const QImage& a, const QImage& b);

// A 3 x 3 matrix in double, rows first.
using Matrix = std::array<std::array<double, 3>, 3>;
Matrix product(const Matrix& a, const Matrix& b);
Matrix transposed(const Matrix& a);
Vec turned(const Matrix& m, const Vec& v);
// One frame's turn Rz Ry Rx by the step angle, in double.
Matrix oneFrame(double angle);

// The twelve edges of the cube, as pairs of corner slots.
extern const std::array<std::array<int, 2>, 12> kCubeEdges;

// A drawing surface that passes every call on to the picture and keeps each one.
using test::RecordingSurface;

}  // namespace zentrel::guide
