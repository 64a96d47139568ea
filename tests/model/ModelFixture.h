// A window model over a recording surface, with a front end that counts what
// it is asked to show.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "FrameDoubles.h"
#include "WindowModel.h"

namespace zentrel::test {

struct RecordingFront : WindowFront {
    int frames = 0;
    int timerChanges = 0;
    std::vector<Mark> followed;
    void showFrame() override { ++frames; }
    void followTimer() override { ++timerChanges; }
    void followMark(Mark m) override { followed.push_back(m); }
};

// The default window's drawing area: 312 pixels of 15 twips.
inline constexpr float kDefaultAreaWidth = 4680;

class ModelTest : public ::testing::Test {
  protected:
    RecordingSurface surface;
    RecordingFront front;
    WindowModel model{surface, front};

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
