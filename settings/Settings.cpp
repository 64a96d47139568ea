#include "Settings.h"

#include <cstdio>

#include "Conversions.h"
#include "Translatable.h"

namespace zentrel {
namespace {

struct GeometryKey {
    const char* key;
    const char* defaultText;
    float (SettingsTarget::*get)() const;
    bool (SettingsTarget::*set)(float);
    bool isPosition;
};

// In the order they are read and written.
constexpr GeometryKey kGeometryKeys[] = {
    {"MainLeft", "1200", &SettingsTarget::Left, &SettingsTarget::setLeft, true},
    {"MainTop", "1200", &SettingsTarget::Top, &SettingsTarget::setTop, true},
    {"MainWidth", "5000", &SettingsTarget::Width, &SettingsTarget::setWidth, false},
    {"MainHeight", "6000", &SettingsTarget::Height, &SettingsTarget::setHeight, false},
};

constexpr int kNormalState = 0;

// Applies one stored geometry value. Text that is not a number, and a value
// the window cannot take, both give way to the key's default.
void applyGeometry(const GeometryKey& g, SettingsTarget& w, const SettingsStore& store) {
    const float fallback = *parseSingle(g.defaultText).value;
    const float value =
        parseSingle(store.GetSetting(g.key, g.defaultText)).value.value_or(fallback);
    if (!(w.*g.set)(value) && value != fallback) {
        (w.*g.set)(fallback);
    }
}

// Said to the window and, for whoever started the program from a terminal,
// on standard error.
void report(SettingsTarget& w, const Text& message) {
    std::fprintf(stderr, "Zentrel: %s\n", english(message).c_str());
    w.settingsFailed(message);
}

Text readFailure(const SettingsStore& store) {
    if (store.keptAs().empty()) {
        return {ZENTREL_MESSAGE("The settings could not be read: %1. What could not be read "
                                "starts from the defaults.",
                                "%1: why, naming the file (\"<file> is damaged\"). The "
                                "program starts with the default value of every setting it "
                                "could not read"),
                {},
                {store.unreadableReason()}};
    }
    return {ZENTREL_MESSAGE("The settings could not be read: %1. It is kept as %2. What could "
                            "not be read starts from the defaults.",
                            "%1: why, naming the file (\"<file> is damaged\"); %2: the name "
                            "the damaged file was moved to, kept for the person to look at"),
            {"", store.keptAs()},
            {store.unreadableReason()}};
}

void readSettings(SettingsTarget& w, const SettingsStore& store) {
    if (!store.readable()) {
        report(w, readFailure(store));
    }
    // Each size written here resizes the window at once, so the keys are
    // applied one by one, in this order.
    for (const GeometryKey& g : kGeometryKeys) {
        applyGeometry(g, w, store);
    }
    for (const Option& o : kOptions) {
        if (o.stored()) {
            const std::string text = store.GetSetting(o.storedKey, formatMark(o.defaultOn));
            w.setChecked(o.mark, parseMark(text).value_or(o.defaultOn));
        }
    }
}

void writeSettings(SettingsTarget& w, SettingsStore& store) {
    // A maximized or minimized window's bounds are not the ones to reopen at;
    // the keys keep the last normal placement.
    if (w.WindowState() == kNormalState) {
        for (const GeometryKey& g : kGeometryKeys) {
            if (!g.isPosition || w.HasPosition()) {
                store.SaveSetting(g.key, formatSingle((w.*g.get)()));
            }
        }
    }
    store.SaveSetting("POV", formatSingle(w.POV()));
    store.SaveSetting("DeltaTheta", formatSingle(w.DeltaTheta()));
    store.SaveSetting("Interval", formatInt32(w.Interval()));
    for (const Option& o : kOptions) {
        if (o.stored()) {
            store.SaveSetting(o.storedKey, formatMark(w.Checked(o.mark)));
        }
    }
    Text why;
    if (!store.flush(&why)) {
        report(w, {ZENTREL_MESSAGE("The settings could not be saved: %1.",
                                   "%1: why, naming the file (\"<file> could not be written\")"),
                   {},
                   {why}});
    }
}

}  // namespace

void Settings(const std::string& Task, SettingsTarget& w, SettingsStore& store) {
    if (Task == "get") {
        readSettings(w, store);
    } else {
        writeSettings(w, store);
    }
}

}  // namespace zentrel
