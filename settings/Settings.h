// Carrying the window's placement and its stored option marks over from one run to
// the next, through the per-user settings store.
#pragma once

#include <cstdint>
#include <string>

#include "Marks.h"
#include "SettingsStore.h"
#include "Text.h"

namespace zentrel {

// What Settings needs of the window.
class SettingsTarget {
  public:
    virtual ~SettingsTarget() = default;

    // Outer bounds of the window, in twips.
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    // Each returns false when the window cannot take the value.
    virtual bool setLeft(float) = 0;
    virtual bool setTop(float) = 0;
    virtual bool setWidth(float) = 0;
    virtual bool setHeight(float) = 0;

    // 0 normal, 1 minimized, 2 maximized.
    virtual int WindowState() const = 0;
    // False where the platform neither reports nor applies a window's
    // position (Wayland): Left and Top then mean nothing, and the stored
    // place is left as it was.
    virtual bool HasPosition() const { return true; }

    virtual float POV() const = 0;
    virtual float DeltaTheta() const = 0;
    virtual std::int32_t Interval() const = 0;

    // Only the stored marks of the option catalogue are read or written.
    virtual bool Checked(Mark) const = 0;
    virtual void setChecked(Mark, bool) = 0;

    // Tells the person that the store could not be read or written; the
    // message names the file and the reason.
    // The message is a pattern the window may translate; english(message) is
    // the sentence in English.
    virtual void settingsFailed(const Text& message) = 0;
};

// Task "get" (exactly, case-sensitive) reads the store and applies what it
// finds to the window; any other Task writes the window's state to the store
// and flushes it (the place only when the window has one). A stored text that
// does not convert, or a value the window refuses, is replaced by that key's
// default. A store that cannot be read or written is reported to the window
// (settingsFailed) and on standard error; the call still returns normally.
void Settings(const std::string& Task, SettingsTarget& w, SettingsStore& store);

}  // namespace zentrel
