// Test doubles for the frame drawing: standard C++ only, so that the frame's
// Qt-free tests can use them.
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
    void set(Mark m, bool value) {
        if (value) {
            on.insert(m);
        } else {
            on.erase(m);
        }
    }
};

// Records every call the frame makes, in order, with its exact arguments.
struct RecordingSurface : DrawingSurface {
    enum class Kind { Cls, Line, FloodFill };
    struct Call {
        Kind kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line, twips
        std::int32_t x = 0, y = 0;             // FloodFill, pixels
        std::int32_t color = 0;                // Line colour or fill border
    };

    float twipsX = 1;
    float twipsY = 1;
    std::vector<Call> calls;

    void Cls() override { calls.push_back({Kind::Cls}); }
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override {
        calls.push_back({Kind::Line, X1, Y1, X2, Y2, 0, 0, color});
    }
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override {
        calls.push_back({Kind::FloodFill, 0, 0, 0, 0, x, y, borderColor});
    }
    float TwipsPerPixelX() const override { return twipsX; }
    float TwipsPerPixelY() const override { return twipsY; }

    std::vector<Call> lines() const { return callsOf(Kind::Line); }
    std::vector<Call> fills() const { return callsOf(Kind::FloodFill); }
    std::vector<Call> callsOf(Kind kind) const {
        std::vector<Call> out;
        for (const Call& c : calls) {
            if (c.kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }
};

}  // namespace zentrel::test
