// The window the settings fuzzers read into: it takes any finite place and
// any positive size below ten million twips, as a real window may refuse the
// rest.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Settings.h"

namespace zentrel::fuzz {

struct Window : SettingsTarget {
    float left = 0, top = 0, width = 1, height = 1;
    std::array<bool, kMarkCount> marks{};
    float Left() const override { return left; }
    float Top() const override { return top; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    static bool usable(float v) { return std::isfinite(v) && std::fabs(v) < 1e7f; }
    bool setLeft(float v) override { return usable(v) && (left = v, true); }
    bool setTop(float v) override { return usable(v) && (top = v, true); }
    bool setWidth(float v) override { return usable(v) && v > 0 && (width = v, true); }
    bool setHeight(float v) override { return usable(v) && v > 0 && (height = v, true); }
    int WindowState() const override { return 0; }
    float POV() const override { return 1; }
    float DeltaTheta() const override { return 1; }
    std::int32_t Interval() const override { return 1; }
    bool Checked(Mark m) const override { return marks[indexOf(m)]; }
    void setChecked(Mark m, bool v) override { marks[indexOf(m)] = v; }
    void settingsFailed(const Text& message) override {
        if (english(message).empty())
            std::abort();  // a failure always says what it was
    }
};

}  // namespace zentrel::fuzz
