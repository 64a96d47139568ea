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

namespace zentrel::test {

// The option marks as a plain set; tests switch marks between calls.
struct TestMarks : Marks {
    std::set<Mark> on;
    TestMarks() = default;
    TestMarks(std::initializer_list<Mark> marks) : on(marks) {}
    bool checked(Mark m) const override { return on.count(m) != 0; }
    void set(Mark m, bool value);
};

// Records every call the frame makes, in order, with its exact arguments.
// Given a surface to pass them on to, it also draws each call there, and
// answers the twips per pixel that surface answers.
struct RecordingSurface : DrawingSurface {
    enum class Kind { Cls, Line, FloodFill };
    struct Call {
        Kind kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line, twips
        std::int32_t x = 0, y = 0;             // FloodFill, pixels
        std::int32_t color = 0;                // Line colour or fill border
    };

    RecordingSurface() = default;
    explicit RecordingSurface(DrawingSurface& passOnTo) : passOnTo_(&passOnTo) {}

    float twipsX = 1;  // answered when nothing is passed on
    float twipsY = 1;
    std::vector<Call> calls;

    void Cls() override;
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override;
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override;
    void EndFrame() override;
    float TwipsPerPixelX() const override;
    float TwipsPerPixelY() const override;

    std::vector<Call> lines() const { return callsOf(Kind::Line); }
    std::vector<Call> fills() const { return callsOf(Kind::FloodFill); }
    std::vector<Call> callsOf(Kind kind) const;
    // The calls since the last clear (the frame's drawing, when a frame has
    // run), and of those the segments: what the picture shows now.
    std::vector<Call> callsSinceCls() const;
    std::vector<Call> linesSinceCls() const;

  private:
    DrawingSurface* passOnTo_ = nullptr;
};

}  // namespace zentrel::test
