// Doubles for the settings procedure's tests: a window that notes what it is
// given, and a store over texts kept outside it, as a file keeps them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Marks.h"
#include "MemorySettingsStore.h"
#include "Settings.h"

namespace zentrel {

// The key a mark is stored under, as the catalogue gives it.
inline const char* nameOf(Mark m) {
    const Option& o = optionOf(m);
    if (!o.stored()) {
        ADD_FAILURE() << o.itemName << ", a mark that is not stored, was read or written";
        return "?";
    }
    return o.storedKey;
}

// Every key a save writes: the window's place and size, the three parameters,
// then each stored mark in the catalogue's order.
inline std::vector<std::string> keysSaved() {
    std::vector<std::string> keys = {"MainLeft", "MainTop",    "MainWidth", "MainHeight",
                                     "POV",      "DeltaTheta", "Interval"};
    for (const Option& o : kOptions) {
        if (o.stored()) {
            keys.push_back(o.storedKey);
        }
    }
    return keys;
}

// One call made on the window: what was set, and to what.
using Call = std::pair<std::string, float>;

// A window that takes any position, refuses sizes that are not positive or
// larger than a million twips, and notes every value written to it.
class FakeWindow : public SettingsTarget {
  public:
    float left = -1, top = -1, width = -1, height = -1;
    int state = 0;
    float pov = 0, deltaTheta = 0;
    std::int32_t interval = 0;
    std::array<bool, kMarkCount> marks{};
    std::vector<Call> calls;
    bool refuseAllSizes = false;
    bool hasPosition = true;

    float Left() const override { return left; }
    float Top() const override { return top; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    bool setLeft(float v) override { return take("Left", v, left, true); }
    bool setTop(float v) override { return take("Top", v, top, true); }
    bool setWidth(float v) override { return take("Width", v, width, fitsSize(v)); }
    bool setHeight(float v) override { return take("Height", v, height, fitsSize(v)); }
    int WindowState() const override { return state; }
    bool HasPosition() const override { return hasPosition; }
    float POV() const override { return pov; }
    float DeltaTheta() const override { return deltaTheta; }
    std::int32_t Interval() const override { return interval; }
    bool Checked(Mark m) const override {
        nameOf(m);
        return marks[indexOf(m)];
    }
    void setChecked(Mark m, bool on) override {
        calls.emplace_back(nameOf(m), on ? 1.0f : 0.0f);
        marks[indexOf(m)] = on;
    }
    void settingsFailed(const Text& message) override { failures.push_back(english(message)); }
    bool mark(Mark m) const { return marks[indexOf(m)]; }
    std::vector<std::string> failures;

  private:
    bool fitsSize(float v) const { return !refuseAllSizes && v > 0 && v <= 1e6f; }
    bool take(const char* what, float v, float& field, bool acceptable) {
        calls.emplace_back(what, v);
        if (acceptable) {
            field = v;
        }
        return acceptable;
    }
};

// A window state after a run, with every value away from the defaults.
inline FakeWindow touchedWindow() {
    FakeWindow w;
    w.left = 1234.5f;
    w.top = -20;
    w.width = 0x1.34a456p10f;  // the float nearest 1234.5678
    w.height = 100000;
    w.pov = 9350;
    w.deltaTheta = 0x1.47ae14p-6f;  // the float nearest 0.02
    w.interval = 12;
    for (const Mark m : {Mark::Shade, Mark::BackFace, Mark::RotateY, Mark::AllowMouse}) {
        w.marks[indexOf(m)] = true;
    }
    return w;
}

// A store that starts from the texts kept outside it, as a file keeps them
// from one run to the next, and keeps what was saved there at each flush. It
// reports a read or a write as failed when told to.
class StoreDouble : public MemorySettingsStore {
  public:
    explicit StoreDouble(Texts& kept) : MemorySettingsStore(kept), kept_(kept) {}

    std::string unreadable;     // the reason it gives for a read that failed
    std::string keptElsewhere;  // where it says the unread texts are kept
    std::string writeFailure;   // the reason it gives for a flush that failed
    int flushes = 0;

    bool flush(Text* why) override {
        ++flushes;
        if (!writeFailure.empty()) {
            if (why != nullptr) {
                *why = {writeFailure, {}};
            }
            return false;
        }
        kept_ = texts();
        return true;
    }
    Text unreadableReason() const override { return {unreadable, {}}; }
    std::string keptAs() const override { return keptElsewhere; }

  private:
    Texts& kept_;
};

}  // namespace zentrel
