/*
 * Lookups and saves share one in-memory map, so a saved text is returned at once, without a flush.
 */
#include "MemorySettingsStore.h"

namespace zentrel {

std::string MemorySettingsStore::GetSetting(const std::string& key,
                                            const std::string& defaultText) const {
    const auto found = texts_.find(key);
    // A key saved with an empty text gives that empty text, not the default.
    return found == texts_.end() ? defaultText : found->second;
}

void MemorySettingsStore::SaveSetting(const std::string& key, const std::string& text) {
    texts_[key] = text;
}

// Never fails, so the caller's reason is left untouched and may be null.
bool MemorySettingsStore::flush(Text*) {
    return true;
}

Text MemorySettingsStore::unreadableReason() const {
    return {};
}

std::string MemorySettingsStore::keptAs() const {
    return {};
}

}  // namespace zentrel
