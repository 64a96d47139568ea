// A store that keeps its texts in memory for as long as it lives: it starts
// from the texts it is given and always reads in full, and a flush has
// nothing to write. For a front end that loads and keeps the texts itself,
// and for whatever drives the settings procedure without a file.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "SettingsStore.h"

namespace zentrel {

class MemorySettingsStore : public SettingsStore {
  public:
    using Texts = std::map<std::string, std::string>;

    MemorySettingsStore() = default;
    explicit MemorySettingsStore(Texts texts) : texts_(std::move(texts)) {}

    std::string GetSetting(const std::string& key, const std::string& defaultText) const override;
    void SaveSetting(const std::string& key, const std::string& text) override;
    bool flush(Text* why) override;
    Text unreadableReason() const override;
    std::string keptAs() const override;

    // Every key and its text, as saved last.
    const Texts& texts() const { return texts_; }

  private:
    Texts texts_;
};

}  // namespace zentrel
