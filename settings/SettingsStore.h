// Where the settings are kept from one run to the next: texts under keys.
// Each front end brings its own store; the settings procedure needs no more
// of it than this.
#pragma once

#include <string>

#include "Text.h"

namespace zentrel {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text of the key, or defaultText when the key is missing or
    // holds something that is not text.
    virtual std::string GetSetting(const std::string& key,
                                   const std::string& defaultText) const = 0;
    // Stores the text under the key; it is kept from the next flush on.
    virtual void SaveSetting(const std::string& key, const std::string& text) = 0;

    // Keeps what was saved. False, with the reason in *why when why is not
    // null, when it could not be kept: a sentence fragment naming the place
    // ("<file> could not be written"), as a pattern a front end may translate.
    virtual bool flush(Text* why) = 0;

    // Why what was stored could not be read in full ("<file> is damaged"), or
    // an empty pattern when it was. What could be read is still read; the
    // rest reads as missing.
    virtual Text unreadableReason() const = 0;
    // Where what could not be read is kept now, when that is another place
    // than the store's own; otherwise empty.
    virtual std::string keptAs() const = 0;

    bool readable() const { return unreadableReason().pattern.empty(); }

  protected:
    SettingsStore() = default;
};

// The web page's host when the store names none.
inline constexpr char kDefaultWebHost[] = "www.zentrel.example";

// The host of the web page, read from the store each time it is called.
std::string webHost(const SettingsStore& store);

}  // namespace zentrel
