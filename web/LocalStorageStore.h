// The settings store of the web page: the browser's local storage for the
// page's origin, each setting under "Zentrel/Settings/" and its key, as the
// desktop keeps them under the application and its "Settings" group.
//
// Local storage may be unusable: blocked by the browser's settings (reading it
// throws), or full (writing throws). Either is a store that cannot be read or
// written, reported through the settings procedure; the page then runs on
// the defaults, and the person is told once, not again at every save.
#pragma once

#include <map>
#include <string>

#include "SettingsStore.h"

namespace zentrel {

class LocalStorageStore : public SettingsStore {
  public:
    LocalStorageStore();

    std::string GetSetting(const std::string& key, const std::string& defaultText) const override;
    // Saved texts are kept back and written to local storage by flush.
    void SaveSetting(const std::string& key, const std::string& text) override;
    bool flush(std::string* why) override;
    std::string unreadableReason() const override;
    std::string keptAs() const override { return {}; }

    // Whether a failure of this store has already been told: the first is.
    bool alreadyTold();

  private:
    bool usable_;
    std::map<std::string, std::string> unsaved_;
    bool told_ = false;
};

}  // namespace zentrel
