// The settings procedure over a store double: no file, no Qt.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Printing.h"
#include "Settings.h"
#include "SettingsDoubles.h"

namespace zentrel {
namespace {

using namespace std::string_literals;

// The texts kept from one run to the next, as the store's file holds them.
class SettingsProcedure : public testing::Test {
  protected:
    // Key=text pairs, as an earlier run would have left them.
    void seed(const std::vector<std::pair<std::string, std::string>>& keys) {
        // The whole map is replaced, so a second seed does not add to the first. Seed before
        // building a StoreDouble, which starts from the texts it finds here.
        file = MemorySettingsStore::Texts(keys.begin(), keys.end());
    }
    // The marker for an absent key keeps it apart from a key stored with an empty text.
    std::string stored(const std::string& key) const {
        const auto found = file.find(key);
        return found == file.end() ? "<missing>" : found->second;
    }

    // A StoreDouble keeps a reference to this member and assigns its texts to it only in a flush
    // that succeeds. It therefore has to outlive the stores built over it, and a save that never
    // flushed would leave it unchanged.
    MemorySettingsStore::Texts file;
};

// The expected list is the window's four geometry calls followed by the stored marks in catalogue
// order. Whole lists are compared, so a missing, extra or misplaced call fails the test. The last
// two checks show that reading defaults does not write them to the store's file.
TEST_F(SettingsProcedure, EmptyStoreAppliesTheDefaultsInOrder) {
    FakeWindow w;
    // Each stored mark starts opposite its default, so that every default shows.
    std::vector<Call> expected = {{"Left", 1200}, {"Top", 1200}, {"Width", 5000}, {"Height", 6000}};
    for (const Option& o : kOptions) {
        if (o.stored()) {
            w.marks[indexOf(o.mark)] = !o.defaultOn;
            expected.emplace_back(o.storedKey, o.defaultOn ? 1.0f : 0.0f);
        }
    }
    StoreDouble store(file);
    Settings("get", w, store);
    EXPECT_TRUE(w.failures.empty());
    EXPECT_EQ(w.calls, expected);
    EXPECT_EQ(store.flushes, 0);
    EXPECT_TRUE(file.empty());
}

// One stored text and the value it must lead to. A text that cannot be used is expected to give
// the default of its key, such as 1200 for MainLeft or 5000 for MainWidth.
struct StoredTextCase {
    std::string key;
    std::string text;
    float expected;  // the value the window ends with; a mark as 0 or 1
};

// GoogleTest finds this through argument-dependent lookup when it prints a case, so it has to stay
// in the namespace of StoredTextCase.
void PrintTo(const StoredTextCase& c, std::ostream* os) {
    *os << c.key << "=" << describe(c.text);
}

// SettingsProcedure already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class StoredTexts : public SettingsProcedure, public testing::WithParamInterface<StoredTextCase> {};

// Reads the window's final state by stored key, so one test body serves both geometry and marks.
// An unknown key adds a failure as well as returning 0, since a misspelt key in a case expecting 0
// would otherwise pass.
float valueOf(const FakeWindow& w, const std::string& key) {
    if (key == "MainLeft")
        return w.left;
    if (key == "MainTop")
        return w.top;
    if (key == "MainWidth")
        return w.width;
    if (key == "MainHeight")
        return w.height;
    for (const Option& o : kOptions) {
        // stored() is asked first, so storedKey is not compared for an option that is not stored.
        if (o.stored() && key == o.storedKey)
            return w.mark(o.mark) ? 1.0f : 0.0f;
    }
    ADD_FAILURE() << "no such key " << key;
    return 0;
}

TEST_P(StoredTexts, ConvertOrGiveWayToTheDefault) {
    const StoredTextCase& c = GetParam();
    seed({{c.key, c.text}});
    FakeWindow w;
    StoreDouble store(file);
    Settings("get", w, store);
    EXPECT_EQ(valueOf(w, c.key), c.expected);
    // -0.0f equals 0.0f, so the comparison above cannot tell them apart. The sign bit does, which
    // matters for MainTop stored as "-0".
    EXPECT_EQ(std::signbit(valueOf(w, c.key)), std::signbit(c.expected));
}

// 1 << 20 is 1048576 digits, a number far beyond the range of a float. As a left edge it gives way
// to 1200, while a mark stored this way is expected to be on.
const std::string kMegabyteOfSevens(1 << 20, '7');
// These digits are not ASCII: a left edge stored this way must become the default 1200 and not 12.
const std::string kFullWidthTwelve = "\xEF\xBC\x91\xEF\xBC\x92";

// Places may be negative, even -1e9, but a text has to be a finite decimal number within float
// range: "1e40" exceeds the largest float, about 3.4e38, and gives 1200. Sizes face a second test,
// the window's own: "1e9" converts, yet FakeWindow takes at most 1e6, so the width becomes 5000.
// The explicit length 3 keeps the zero byte in the text; without it the string would end at "12".
INSTANTIATE_TEST_SUITE_P(
    Geometry, StoredTexts,
    testing::Values(
        StoredTextCase{"MainLeft", "300", 300}, StoredTextCase{"MainLeft", "-450.5", -450.5f},
        StoredTextCase{"MainLeft", " 77 ", 77}, StoredTextCase{"MainLeft", "1e+05", 100000},
        StoredTextCase{"MainLeft", "", 1200}, StoredTextCase{"MainLeft", "   ", 1200},
        StoredTextCase{"MainLeft", "abc", 1200}, StoredTextCase{"MainLeft", "12abc", 1200},
        StoredTextCase{"MainLeft", "1e40", 1200}, StoredTextCase{"MainLeft", "-1e40", 1200},
        StoredTextCase{"MainLeft", "nan", 1200}, StoredTextCase{"MainLeft", "inf", 1200},
        StoredTextCase{"MainLeft", "0x10", 1200}, StoredTextCase{"MainLeft", "1,5", 1200},
        StoredTextCase{"MainLeft", kFullWidthTwelve, 1200},
        StoredTextCase{"MainLeft", kMegabyteOfSevens, 1200},
        StoredTextCase{"MainLeft", std::string("12\0", 3), 1200},
        StoredTextCase{"MainTop", "-0", -0.0f}, StoredTextCase{"MainTop", "True", 1200},
        StoredTextCase{"MainTop", "-1e9", -1e9f}, StoredTextCase{"MainWidth", "7000.25", 7000.25f},
        // Sizes the window cannot take give way to the default size.
        StoredTextCase{"MainWidth", "1e9", 5000}, StoredTextCase{"MainWidth", "0", 5000},
        StoredTextCase{"MainWidth", "-5000", 5000}, StoredTextCase{"MainHeight", "-0", 6000},
        StoredTextCase{"MainHeight", "abc", 6000}, StoredTextCase{"MainHeight", "300", 300}));

// True and False count in the letter cases tried here, and a number turns a mark on unless it is
// zero, so "-1" and "2.5" give 1 and "-0" gives 0. Other words leave the default, which is why
// "yes" gives 0 for Shade but 1 for RotateX. "1e40" still turns AllowMouse on although it is too
// large for a float. The s suffix keeps the zero byte in the text.
INSTANTIATE_TEST_SUITE_P(
    Marks, StoredTexts,
    testing::Values(StoredTextCase{"Shade", "True", 1}, StoredTextCase{"Shade", "true", 1},
                    StoredTextCase{"Shade", "TRUE", 1}, StoredTextCase{"Shade", "1", 1},
                    StoredTextCase{"Shade", "yes", 0}, StoredTextCase{"Shade", "", 0},
                    StoredTextCase{"Painter", " True ", 1}, StoredTextCase{"BackFace", "-1", 1},
                    StoredTextCase{"Projection", "2.5", 1}, StoredTextCase{"AllowMouse", "1e40", 1},
                    StoredTextCase{"AllowMouse", "nan", 0}, StoredTextCase{"RotateX", "False", 0},
                    StoredTextCase{"RotateX", "0", 0}, StoredTextCase{"RotateX", "yes", 1},
                    StoredTextCase{"RotateX", "", 1}, StoredTextCase{"RotateY", "false", 0},
                    StoredTextCase{"RotateY", "0x0", 1},
                    StoredTextCase{"RotateY", kMegabyteOfSevens, 1},
                    StoredTextCase{"RotateZ", "-0", 0}, StoredTextCase{"RotateZ", "True\0"s, 1},
                    StoredTextCase{"RotateZ", "\xEF\xBC\x90", 1}));

TEST_F(SettingsProcedure, WhenEvenTheDefaultSizeIsRefusedTheWindowKeepsItsOwn) {
    seed({{"MainWidth", "1e9"}});
    FakeWindow w;
    w.width = 4321;
    w.refuseAllSizes = true;
    StoreDouble store(file);
    Settings("get", w, store);
    EXPECT_EQ(w.width, 4321);
    // FakeWindow notes a call before it judges the value, so refused sizes appear too: first the
    // stored 1e9, then the default 5000. After both refusals the width stays 4321.
    const std::vector<Call> widthCalls = {{"Width", 1e9f}, {"Width", 5000}};
    std::vector<Call> seen;
    for (const Call& c : w.calls) {
        if (c.first == "Width")
            seen.push_back(c);
    }
    EXPECT_EQ(seen, widthCalls);
}

// The one table of the stored keys, spelled out as published; every other test
// takes the stored marks' keys from the catalogue.
TEST_F(SettingsProcedure, SaveWritesEveryKeyAsText) {
    // Nothing is seeded, so the size check further down counts only keys this save wrote. The
    // width is the float 1234.567749..., and both 1234.5677 and 1234.5678 read back as that float;
    // the text expected is the nearer one, 1234.5677.
    FakeWindow w = touchedWindow();
    {
        StoreDouble store(file);
        Settings("save", w, store);
    }
    const std::pair<const char*, const char*> expected[] = {
        {"MainLeft", "1234.5"},   {"MainTop", "-20"},      {"MainWidth", "1234.5677"},
        {"MainHeight", "100000"}, {"POV", "9350"},         {"DeltaTheta", "0.02"},
        {"Interval", "12"},       {"Shade", "True"},       {"Painter", "False"},
        {"BackFace", "True"},     {"Projection", "False"}, {"RotateX", "False"},
        {"RotateY", "True"},      {"RotateZ", "False"},    {"AllowMouse", "True"},
    };
    for (const auto& [key, text] : expected) {
        EXPECT_EQ(stored(key), text) << key;
    }
    // Nothing else: the face-list and fill marks and the web host are not written.
    EXPECT_EQ(file.size(), std::size(expected));
    // A save only reads from the window; any setter call would show up here.
    EXPECT_TRUE(w.calls.empty());
}

TEST_F(SettingsProcedure, SaveWritesAnIntervalOfAnySign) {
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign is applied only after the literal has its type.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"}, {-25, "-25"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& [interval, text] : cases) {
        FakeWindow w = touchedWindow();
        w.interval = interval;
        {
            StoreDouble store(file);
            Settings("save", w, store);
        }
        EXPECT_EQ(stored("Interval"), text);
    }
}

class EndState : public SettingsProcedure, public testing::WithParamInterface<int> {};

// The window's own geometry differs from the seeded one, so a save that wrote it would replace 111
// with 1234.5. Shade goes from False to True, which shows that the save did run.
TEST_P(EndState, AMaximizedOrMinimizedRunKeepsTheLastNormalGeometry) {
    seed({{"MainLeft", "111"},
          {"MainTop", "222"},
          {"MainWidth", "3333"},
          {"MainHeight", "4444"},
          {"Shade", "False"}});
    FakeWindow w = touchedWindow();
    w.state = GetParam();
    {
        StoreDouble store(file);
        Settings("save", w, store);
    }
    EXPECT_EQ(stored("MainLeft"), "111");
    EXPECT_EQ(stored("MainTop"), "222");
    EXPECT_EQ(stored("MainWidth"), "3333");
    EXPECT_EQ(stored("MainHeight"), "4444");
    // The rest is written as usual.
    EXPECT_EQ(stored("POV"), "9350");
    EXPECT_EQ(stored("Shade"), "True");
}

// State 0 is left out because ANormalRunWritesItsGeometry expects the opposite there.
INSTANTIATE_TEST_SUITE_P(MinimizedAndMaximized, EndState, testing::Values(1, 2));

TEST_F(SettingsProcedure, AWindowWithoutAPositionLeavesTheStoredPlaceAsItWasRead) {
    // Both place texts are in a form a save would not produce: rewritten, they would read 111 and
    // 222. Finding them unchanged shows they were neither replaced nor converted and written back.
    // The size does not depend on a position and is still saved.
    seed({{"MainLeft", "0111"}, {"MainTop", "2.22e2"}, {"MainWidth", "3333"}, {"Shade", "False"}});
    FakeWindow w = touchedWindow();
    w.hasPosition = false;
    {
        StoreDouble store(file);
        Settings("save", w, store);
    }
    EXPECT_EQ(stored("MainLeft"), "0111");
    EXPECT_EQ(stored("MainTop"), "2.22e2");
    EXPECT_EQ(stored("MainWidth"), "1234.5677");
    EXPECT_EQ(stored("MainHeight"), "100000");
    EXPECT_EQ(stored("Shade"), "True");
}

TEST_F(SettingsProcedure, ANormalRunWritesItsGeometry) {
    seed({{"MainLeft", "111"}});
    FakeWindow w = touchedWindow();
    w.state = 0;
    {
        StoreDouble store(file);
        Settings("save", w, store);
    }
    EXPECT_EQ(stored("MainLeft"), "1234.5");
}

class TaskName : public SettingsProcedure, public testing::WithParamInterface<std::string> {};

// The window's left edge replacing 111, with no setter called, shows that the task was taken as a
// save.
TEST_P(TaskName, AnythingButExactlyGetWrites) {
    seed({{"MainLeft", "111"}});
    FakeWindow w = touchedWindow();
    {
        StoreDouble store(file);
        Settings(GetParam(), w, store);
    }
    EXPECT_TRUE(w.calls.empty());
    EXPECT_EQ(stored("MainLeft"), "1234.5");
}

// Letter case and surrounding spaces count. The explicit length 4 keeps the zero byte, so a
// comparison that stopped there would wrongly see "get".
INSTANTIATE_TEST_SUITE_P(Texts, TaskName,
                         testing::Values("Get", "GET", "gEt", "", "save", "get ", " get",
                                         std::string("get\0", 4)));

TEST_F(SettingsProcedure, GetLeavesTheStoreUntouched) {
    seed({{"MainLeft", "111"}, {"Shade", "yes"}});
    const MemorySettingsStore::Texts before = file;
    FakeWindow w = touchedWindow();
    StoreDouble store(file);
    Settings("get", w, store);
    // The store's own texts are compared, not just the file, because a write that was never
    // flushed would show only there. Shade's "yes" has to survive even though it does not convert.
    EXPECT_EQ(store.texts(), before);
    EXPECT_EQ(store.flushes, 0);
}

// A window that reopens where the store says and is then closed untouched.
FakeWindow runOnce(MemorySettingsStore::Texts& file) {
    FakeWindow w;
    w.pov = 2000;  // what start-up makes of them, whatever is stored
    w.deltaTheta = 0x1.47ae14p-6f;
    w.interval = 25;
    StoreDouble store(file);
    // The read comes first so that the save writes back what the window made of the stored texts.
    // Saving first would store the fresh window's own left edge, -1.
    Settings("get", w, store);
    Settings("save", w, store);
    return w;
}

TEST_F(SettingsProcedure, RunAfterRunLeavesEveryValueUnchanged) {
    // Several texts are deliberately not in the form a save writes: "true" and "1" both become
    // "True", and 1234.5678 becomes 1234.5677.
    seed({{"MainLeft", "1234.5678"},
          {"MainTop", "-20"},
          {"MainWidth", "100000"},
          {"MainHeight", "7000.25"},
          {"POV", "5000"},
          {"DeltaTheta", "0.02"},
          {"Interval", "12"},
          {"Shade", "true"},
          {"RotateY", "False"},
          {"AllowMouse", "1"}});
    const FakeWindow first = runOnce(file);
    // The first run writes each value in its own shortest text.
    EXPECT_EQ(stored("MainLeft"), "1234.5677");
    EXPECT_EQ(stored("Shade"), "True");
    EXPECT_EQ(stored("AllowMouse"), "True");
    // The seeded 12 is gone because reading does not set the interval; the save stores the
    // window's own 25.
    EXPECT_EQ(stored("Interval"), "25");
    // The baseline is taken after the first run, since that run may change the texts' form. From
    // then on, each read and save has to give back exactly the same texts.
    const MemorySettingsStore::Texts afterFirst = file;
    for (int run = 2; run <= 4; ++run) {
        const FakeWindow w = runOnce(file);
        EXPECT_EQ(file, afterFirst) << "run " << run;
        EXPECT_EQ(w.left, first.left);
        EXPECT_EQ(w.top, first.top);
        EXPECT_EQ(w.width, first.width);
        EXPECT_EQ(w.height, first.height);
        EXPECT_EQ(w.marks, first.marks);
    }
    // 1234.5678 and the saved 1234.5677 both convert to this float, so rewriting the text does not
    // make the window drift from run to run.
    EXPECT_EQ(first.left, 0x1.34a456p10f);
    EXPECT_EQ(first.top, -20);
    EXPECT_EQ(first.width, 100000);
    EXPECT_EQ(first.height, 7000.25f);
    // Shade, RotateY and AllowMouse come from the seeded texts; the other five have no stored text
    // and show their defaults.
    const std::pair<Mark, bool> marks[] = {{Mark::Shade, true},     {Mark::Painter, false},
                                           {Mark::BackFace, false}, {Mark::Projection, false},
                                           {Mark::RotateX, true},   {Mark::RotateY, false},
                                           {Mark::RotateZ, true},   {Mark::AllowMouse, true}};
    for (const auto& [mark, on] : marks) {
        EXPECT_EQ(first.mark(mark), on) << nameOf(mark);
    }
}

TEST_F(SettingsProcedure, AStoreThatCannotBeReadOrWrittenIsReportedAndTheRunGoesOn) {
    seed({{"MainLeft", "300"}});
    FakeWindow w = touchedWindow();
    StoreDouble store(file);
    // A reason alone marks the read as failed, while the seeded MainLeft can still be had. This
    // stands for a read that succeeded in part. The reasons carry no full stop, as the message
    // adds it.
    store.unreadable = "F is out of reach";
    store.writeFailure = "F is full";
    testing::internal::CaptureStderr();
    Settings("get", w, store);
    const std::string onRead = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    Settings("save", w, store);
    const std::string onSave = testing::internal::GetCapturedStderr();
    const std::string readFailure =
        "The settings could not be read: F is out of reach. What could not be read starts "
        "from the defaults.";
    const std::string saveFailure = "The settings could not be saved: F is full.";
    EXPECT_EQ(onRead, "Zentrel: " + readFailure + "\n");
    EXPECT_EQ(onSave, "Zentrel: " + saveFailure + "\n");
    EXPECT_EQ(w.failures, (std::vector<std::string>{readFailure, saveFailure}));
    // What could be read is applied; the rest starts from the defaults.
    EXPECT_EQ(w.left, 300);
    EXPECT_EQ(w.width, 5000);
    EXPECT_TRUE(w.mark(Mark::RotateX));
    EXPECT_FALSE(w.mark(Mark::Shade));
}

TEST_F(SettingsProcedure, WhatCouldNotBeReadIsSaidToBeKeptWhereTheStoreKeepsIt) {
    FakeWindow w;
    StoreDouble store(file);
    // writeFailure stays empty, so the flush succeeds: a failed read does not stop a later save or
    // make it report anything, and the count of failures stays at one.
    store.unreadable = "F is damaged";
    store.keptElsewhere = "F.old";
    testing::internal::CaptureStderr();
    Settings("get", w, store);
    const std::string readFailure =
        "The settings could not be read: F is damaged. It is kept as F.old. What could not be "
        "read starts from the defaults.";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Zentrel: " + readFailure + "\n");
    EXPECT_EQ(w.failures, std::vector<std::string>{readFailure});
    testing::internal::CaptureStderr();
    Settings("save", w, store);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(w.failures.size(), 1u);
}

}  // namespace
}  // namespace zentrel
