// Test doubles for the frame drawing's two questions, what is checked and
// where to draw: standard C++ only, so that the frame's and the pixels' Qt-free
// tests can use them, and so can the guide's tool and the benchmarks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "DrawingSurface.h"
#include "Marks.h"
#include "PixelSurface.h"

namespace zentrel::test {

// The option marks as a plain set; tests switch marks between calls.
struct TestMarks : Marks {
    std::set<Mark> on;
    TestMarks() = default;
    TestMarks(std::initializer_list<Mark> marks) : on(marks) {}
    bool checked(Mark m) const override { return on.count(m) != 0; }
    void set(Mark m, bool value);
};

// A picture of no pixels, at a given scale: every drawing call on it does nothing.
struct NoPixels {
    PixelSurface nowhere;
    NoPixels(float twipsPerPixelX, float twipsPerPixelY)
        : nowhere(PixelView{}, twipsPerPixelX, twipsPerPixelY) {}
};

// Records every call the frame makes, in order, with its exact arguments, and
// passes it on: to the surface it is given, which also answers the twips per
// pixel and the picture's size, or else to a picture of no pixels.
struct RecordingSurface : private NoPixels, SurfaceDecorator {
    enum class Kind { Cls, Line, FloodFill };
    struct Call {
        Kind kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line, twips
        std::int32_t x = 0, y = 0;             // FloodFill, pixels
        std::int32_t color = 0;                // Line colour or fill border
    };

    explicit RecordingSurface(float twipsPerPixelX = 1, float twipsPerPixelY = 1)
        : NoPixels(twipsPerPixelX, twipsPerPixelY), SurfaceDecorator(nowhere) {}
    explicit RecordingSurface(DrawingSurface& passOnTo)
        : NoPixels(1, 1), SurfaceDecorator(passOnTo) {}

    std::vector<Call> calls;

    void Cls() override;
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override;
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override;

    std::vector<Call> lines() const { return callsOf(Kind::Line); }
    std::vector<Call> fills() const { return callsOf(Kind::FloodFill); }
    std::vector<Call> callsOf(Kind kind) const;
    // The calls since the last clear (the frame's drawing, when a frame has
    // run), and of those the segments: what the picture shows now.
    std::vector<Call> callsSinceCls() const;
    std::vector<Call> linesSinceCls() const;
};

}  // namespace zentrel::test
