// The desktop's settings store: texts under the group "Settings" of the
// application "Zentrel", kept by QSettings in the platform's native per-user
// format (on Linux $XDG_CONFIG_HOME/Zentrel/Zentrel.conf, under ~/.config
// when XDG_CONFIG_HOME is not set or is not an absolute path). QSettings
// replaces the file atomically when it writes, so a failed or interrupted
// write never leaves a half-written file behind.
#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <string>

#include "SettingsStore.h"

namespace zentrel {

class QtSettingsStore final : public SettingsStore {
  public:
    // The real per-user store.
    QtSettingsStore();
    // A given file in the same format, for tests and tools.
    explicit QtSettingsStore(const QString& iniPath);

    std::string GetSetting(const std::string& key, const std::string& defaultText) const override;
    // The text reaches the file at the next flush.
    void SaveSetting(const std::string& key, const std::string& text) override;

    // Writes what was saved. The reason it could not: "<file> is a folder,
    // not a file", "<folder> is a file, not a folder" or "<file> could not be
    // written".
    bool flush(std::string* why) override;
    // When the file exists but could not be read or parsed in full: "<file>
    // is a folder, not a file", "<file> could not be read" or "<file> is
    // damaged".
    std::string unreadableReason() const override;
    // A damaged file is renamed as it is opened, to <file>.unreadable (or
    // .unreadable-2, ...), and the next flush writes a clean file with what
    // could be read of it. The name it was kept under, or empty when none.
    std::string keptAs() const override;

  private:
    // A write puts a new file in the old one's place, while the old one still
    // exists: the new file always has another identity on its device, even
    // when its size and time of change (which ticks coarsely) are the same.
    struct FileStamp {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        qint64 size = 0;
        qint64 modifiedMs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    void noteLoad();
    void keepDamagedFileAside();
    void saveWhatWasRead();
    QString writeFailureReason() const;
    QString groupKey(const std::string& key) const;
    bool fileReplaced() const;
    FileStamp currentFileStamp() const;

    QSettings settings_;
    QString unreadableReason_;  // empty when the file was read in full
    QString keptAs_;
    bool whatWasReadSaved_ = false;
    bool pending_ = false;  // saved since the last flush
    FileStamp fileStamp_;
};

}  // namespace zentrel
