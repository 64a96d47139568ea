#include "LocalStorageStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <utility>

#include "Translatable.h"

namespace zentrel {

namespace {

constexpr char kPrefix[] = "Zentrel/Settings/";

const char* blocked() {
    return ZENTREL_MESSAGE("the browser's local storage is blocked",
                           "the page's settings store: the browser refuses it to this page");
}

// The browser's side. Each call catches what local storage throws and says
// so in its result, so that no exception ever crosses into the C++ frames.
// The bodies are JavaScript, which clang-format would take for C++.
// clang-format off

// 1 when local storage can be read.
EM_JS(int, zentrel_storage_readable, (), {
    try {
        return globalThis.localStorage.length >= 0 ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

// The stored text (allocated, for the caller to free), or null when missing
// or unreadable.
EM_JS(char*, zentrel_storage_get, (const char* key), {
    try {
        const text = globalThis.localStorage.getItem(UTF8ToString(key));
        return text === null ? 0 : allocateUTF8(text);
    } catch (e) {
        return 0;
    }
});

// 1 when stored.
EM_JS(int, zentrel_storage_set, (const char* key, const char* text), {
    try {
        globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

std::optional<std::string> storedText(const std::string& key) {
    char* text = zentrel_storage_get((kPrefix + key).c_str());
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

LocalStorageStore::LocalStorageStore() : usable_(zentrel_storage_readable() == 1) {}

std::string LocalStorageStore::GetSetting(const std::string& key,
                                          const std::string& defaultText) const {
    if (!usable_) {
        return defaultText;
    }
    return storedText(key).value_or(defaultText);
}

void LocalStorageStore::SaveSetting(const std::string& key, const std::string& text) {
    unsaved_[key] = text;
}

bool LocalStorageStore::shouldWrite(const std::string& key, const std::string& text) const {
    const auto own = ownAtStart_.find(key);
    const auto stored = storedAtStart_.find(key);
    return own == ownAtStart_.end() || stored == storedAtStart_.end() || own->second != text ||
           storedText(key) == stored->second;
}

bool LocalStorageStore::flush(Text* why) {
    if (std::exchange(learning_, false)) {
        for (const auto& [key, text] : std::exchange(unsaved_, {})) {
            ownAtStart_[key] = text;
            storedAtStart_[key] = usable_ ? storedText(key) : std::nullopt;
        }
        return true;
    }
    bool kept = usable_;
    if (usable_) {
        for (const auto& [key, text] : unsaved_) {
            if (!shouldWrite(key, text)) {
                continue;
            }
            if (zentrel_storage_set((kPrefix + key).c_str(), text.c_str()) == 1) {
                ownAtStart_[key] = text;
                storedAtStart_[key] = text;
            } else {
                kept = false;
            }
        }
    }
    unsaved_.clear();
    if (!kept && why) {
        *why = {usable_ ? ZENTREL_MESSAGE("the browser's local storage is full") : blocked(), {}};
    }
    return kept;
}

Text LocalStorageStore::unreadableReason() const {
    return usable_ ? Text{} : Text{blocked(), {}};
}

bool LocalStorageStore::alreadyTold() {
    return std::exchange(told_, true);
}

}  // namespace zentrel
