// A window model over a recording surface, with a front end that counts what
// it is asked to show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameDoubles.h"
#include "MemorySettingsStore.h"
#include "WindowModel.h"

namespace zentrel::test {

// A window that takes any place and any size above 0.
struct RecordingFront : WindowFront {
    int frames = 0;
    int timerChanges = 0;
    std::vector<Mark> followed;
    float left = 0, top = 0, width = 0, height = 0;
    std::vector<std::string> failures;

    void showFrame() override { ++frames; }
    void followTimer() override { ++timerChanges; }
    void followMark(Mark m) override { followed.push_back(m); }
    float Left() const override { return left; }
    float Top() const override { return top; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    bool setLeft(float v) override { return left = v, true; }
    bool setTop(float v) override { return top = v, true; }
    bool setWidth(float v) override { return v > 0 && (width = v, true); }
    bool setHeight(float v) override { return v > 0 && (height = v, true); }
    bool HasPosition() const override { return true; }
    void settingsFailed(const Text& message) override { failures.push_back(english(message)); }
};

// The default window's drawing area: 312 pixels of 15 twips.
inline constexpr float kDefaultAreaWidth = 4680;

class ModelTest : public ::testing::Test {
  protected:
    RecordingSurface surface;
    RecordingFront front;
    WindowModel model{surface, front};
    MemorySettingsStore store;

    // As the window is before its first frame, with the animation stopped.
    void setUpStopped() {
        model.setUp(kDefaultAreaWidth);
        model.mnuStop_Click();
    }
    void setOnly(std::initializer_list<Mark> on) {
        for (const Option& o : kOptions) {
            model.setMark(o.mark, false);
        }
        for (const Mark m : on) {
            model.setMark(m, true);
        }
    }
};

}  // namespace zentrel::test
