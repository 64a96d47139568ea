/*
 * Supplies the helpers that the figure sections build on: text formatting, sets of stage marks,
 * vector and matrix arithmetic in double, and a pixel count for two pictures. The functions keep
 * no state, so they can be called in any order. Scene corners enter the double arithmetic through
 * vecOf, and turned applies a matrix to a vector taken as a column.
 */
#include "FigureTools.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace zentrel::guide {

std::string num(float v) {
    char text[32];
    // to_chars writes no terminating zero, so the string has to be cut at the end it returns.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string fmt(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // vsnprintf stops at the buffer's size, so a result longer than 511 characters comes back cut
    // off.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

MarkSet marksOf(std::initializer_list<Mark> marks) {
    MarkSet m;
    m.on = marks;
    return m;
}

MarkSet turnMarks() {
    return marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ});
}

MarkSet allMarks() {
    return marksOf({Mark::RotateX, Mark::RotateY, Mark::RotateZ, Mark::Painter, Mark::BackFace,
                    Mark::Projection, Mark::Shade});
}

float perPixel() {
    return twipsPerPixel(96);
}

Vec vecOf(const Point3D& p) {
    return {p.x, p.y, p.z};
}

double distance(const Vec& a, const Vec& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

double dotOf(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order of the arguments matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them
// flips the sign.
Vec crossOf(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec minus(const Vec& a, const Vec& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double lengthOf(const Vec& a) {
    return std::hypot(a.x, a.y, a.z);
}

// The bounds come from the first picture alone, so the second must be at least as large.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

Matrix product(const Matrix& a, const Matrix& b) {
    // Must start at zero, because the inner loop adds to each element.
    Matrix m{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                m[i][j] += a[i][k] * b[k][j];
            }
        }
    }
    return m;
}

Matrix transposed(const Matrix& a) {
    Matrix t{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            t[i][j] = a[j][i];
        }
    }
    return t;
}

Vec turned(const Matrix& m, const Vec& v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix oneFrame(double angle) {
    const double c = std::cos(angle), sn = std::sin(angle);
    const Matrix rx{{{1, 0, 0}, {0, c, -sn}, {0, sn, c}}};
    const Matrix ry{{{c, 0, sn}, {0, 1, 0}, {-sn, 0, c}}};
    const Matrix rz{{{c, -sn, 0}, {sn, c, 0}, {0, 0, 1}}};
    // The rightmost factor meets the vector first, so the turns run X, Y, Z.
    return product(rz, product(ry, rx));
}

const std::array<std::array<int, 2>, 12> kCubeEdges{{{1, 2},
                                                     {2, 3},
                                                     {3, 4},
                                                     {4, 1},
                                                     {5, 6},
                                                     {6, 7},
                                                     {7, 8},
                                                     {8, 5},
                                                     {1, 5},
                                                     {2, 6},
                                                     {3, 7},
                                                     {4, 8}}};

}  // namespace zentrel::guide
