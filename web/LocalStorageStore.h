// The settings store of the web page: the browser's local storage for the
// page's origin, each setting under "Zentrel/Settings/" and its key, as the
// desktop keeps them under the application and its "Settings" group.
//
// Local storage may be unusable: blocked by the browser's settings (reading it
// throws), or full (writing throws). Either is a store that cannot be read or
// written, reported through the settings procedure; the page then runs on
// the defaults, and the person is told once, not again at every save.
//
// Several tabs of the page share one local storage. A tab writes a key when
// it changed that key's text since its start, or when no other tab has
// written the key since this tab read it: a tab that closes last does not
// undo what another changed meanwhile, and the last change of a key wins.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "SettingsStore.h"

namespace zentrel {

class LocalStorageStore : public SettingsStore {
  public:
    LocalStorageStore();

    std::string GetSetting(const std::string& key, const std::string& defaultText) const override;
    // Saved texts are kept back and written to local storage by flush.
    void SaveSetting(const std::string& key, const std::string& text) override;
    bool flush(Text* why) override;
    Text unreadableReason() const override;
    std::string keptAs() const override { return {}; }

    // Whether a failure of this store has already been told: the first is.
    bool alreadyTold();
    // The next flush writes nothing: what it was given is what this tab
    // holds at its start, against which later saves tell its own changes.
    void learnStartFromNextFlush() { learning_ = true; }

  private:
    bool shouldWrite(const std::string& key, const std::string& text) const;

    bool usable_;
    bool learning_ = false;
    std::map<std::string, std::string> unsaved_;
    // Each key's text as this tab holds it from its start, and as the storage
    // held it then (nothing for a missing key); both follow each write.
    std::map<std::string, std::string> ownAtStart_;
    std::map<std::string, std::optional<std::string>> storedAtStart_;
    bool told_ = false;
};

}  // namespace zentrel
