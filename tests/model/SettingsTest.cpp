// The settings at Load and Unload: the model hands the settings procedure its
// own values and the front end's window, and follows what Load reads. What
// each stored text converts to is the procedure's own affair (settings_tests).
#include "ModelFixture.h"

namespace zentrel::test {
namespace {

using Settings = ModelTest;

TEST_F(Settings, LoadAppliesTheStoredWindowAndMarksAndFollowsEachChangedMark) {
    MemorySettingsStore stored({{"MainLeft", "300"},
                                {"MainTop", "-45.5"},
                                {"MainWidth", "6000"},
                                {"MainHeight", "7000"},
                                {"Shade", "True"},
                                {"RotateY", "False"},
                                {"AllowMouse", "1"},
                                {"Painter", "False"}});
    model.Form_Load(stored);
    EXPECT_EQ(front.left, 300.0f);
    EXPECT_EQ(front.top, -45.5f);
    EXPECT_EQ(front.width, 6000.0f);
    EXPECT_EQ(front.height, 7000.0f);
    // The stored ones as read; every other mark as the first run has it.
    const std::pair<Mark, bool> read[] = {{Mark::Shade, true},
                                          {Mark::RotateY, false},
                                          {Mark::AllowMouse, true},
                                          {Mark::Painter, false}};
    for (const Option& o : kOptions) {
        bool on = o.defaultOn;
        for (const auto& [mark, value] : read) {
            if (mark == o.mark) {
                on = value;
            }
        }
        EXPECT_EQ(model.checked(o.mark), on) << o.itemName;
    }
    // Only the three that differ from the first run's marks changed.
    EXPECT_EQ(front.followed, (std::vector<Mark>{Mark::AllowMouse, Mark::RotateY, Mark::Shade}));
    EXPECT_TRUE(front.failures.empty());
    // The cube is Load's, whatever was stored.
    EXPECT_EQ(model.scene().Points[7].x, 1000.0f);
}

TEST_F(Settings, UnloadStoresTheWindowTheMarksAndTheModelsValuesAndStopsTheTicks) {
    model.setUp(kDefaultAreaWidth);
    model.Form_Activate();
    front.left = 1234.5f;
    front.top = 0;
    front.width = 5000;
    front.height = 0x1.34a456p10f;  // the float nearest 1234.5678
    model.answer(Dialog::Angle, "0.05");
    model.mnuReverse_Click();
    model.mnuFaster_Click();
    model.mnuAll_Click();
    model.setMark(Mark::RotateX, false);
    model.setMark(Mark::API, true);  // not stored
    model.Form_Unload(store);
    EXPECT_FALSE(model.ticksAllowed());
    MemorySettingsStore::Texts expected = {{"MainLeft", "1234.5"}, {"MainTop", "0"},
                                           {"MainWidth", "5000"},  {"MainHeight", "1234.5677"},
                                           {"POV", "9360"},        {"DeltaTheta", "-0.05"},
                                           {"Interval", "12"}};
    // Each stored mark is written as the model holds it: RotateX turned off, the
    // rendering marks turned on by All.
    EXPECT_FALSE(model.checked(Mark::RotateX));
    EXPECT_TRUE(model.checked(Mark::Shade));
    EXPECT_TRUE(model.checked(Mark::RotateY));
    for (const Option& o : kOptions) {
        if (o.stored()) {
            expected[o.storedKey] = model.checked(o.mark) ? "True" : "False";
        }
    }
    EXPECT_EQ(store.texts(), expected);
}

// A round trip through the store alone. Projection on and RotateZ off both differ from the first
// run, so a load that ignored the store could not pass.
TEST_F(Settings, WhatOneRunSavesTheNextLoads) {
    model.setUp(kDefaultAreaWidth);
    front.left = 15;
    front.top = 30;
    front.width = 4500;
    front.height = 5100;
    model.setMark(Mark::Projection, true);
    model.setMark(Mark::RotateZ, false);
    model.saveSettings(store);
    // Form_Activate has not run, so ticks were not allowed before, and saving by itself must not
    // change that.
    EXPECT_TRUE(model.ticksAllowed() == false);

    // The second model gets its own surface and front end; the store is all it shares with the
    // first, so matching values can only have come from there.
    RecordingSurface nextSurface;
    RecordingFront next;
    WindowModel nextRun(nextSurface, next);
    nextRun.Form_Load(store);
    EXPECT_EQ(next.left, 15.0f);
    EXPECT_EQ(next.top, 30.0f);
    EXPECT_EQ(next.width, 4500.0f);
    EXPECT_EQ(next.height, 5100.0f);
    for (const Option& o : kOptions) {
        // An option that is not stored, such as API, starts from its own default whatever the
        // first run had.
        EXPECT_EQ(nextRun.checked(o.mark), o.stored() ? model.checked(o.mark) : o.defaultOn)
            << o.itemName;
    }
}

TEST_F(Settings, AStoreThatCannotBeReadOrWrittenIsToldToTheFrontEnd) {
    struct Broken : MemorySettingsStore {
        Text unreadableReason() const override { return {"%1 is damaged", {"/x/Zentrel.conf"}}; }
        bool flush(Text* why) override {
            *why = {"%1 could not be written", {"/x/Zentrel.conf"}};
            return false;
        }
    } broken;
    testing::internal::CaptureStderr();
    model.Form_Load(broken);
    model.Form_Unload(broken);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(front.failures,
              (std::vector<std::string>{
                  "The settings could not be read: /x/Zentrel.conf is damaged. What could not be "
                  "read starts from the defaults.",
                  "The settings could not be saved: /x/Zentrel.conf could not be written."}));
}

}  // namespace
}  // namespace zentrel::test
