// The desktop's settings store: texts under the group "Settings" of the
// application "Zentrel", kept by QSettings in the platform's native per-user
// format (on Linux $XDG_CONFIG_HOME/Zentrel/Zentrel.conf, under ~/.config
// when XDG_CONFIG_HOME is not set or is not an absolute path). QSettings
// reads it; the store writes it itself, as a whole new file renamed over the
// old one only once every byte is on the disk, so a failed or interrupted
// write (a full disk) never leaves a half-written or empty file behind. It
// takes no lock: two saves at once leave one of them whole.
//
// Only a regular file, or a link that ends at one, is read or replaced.
// Anything else at the path (a folder, a named pipe, a socket, a device, or a
// link to one) is never read and never written: the store then holds only
// what the run saves in it, and a flush reports why it kept nothing.
#pragma once

#include <QString>
#include <map>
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
    // not a file", "<file> is a named pipe, not a regular file" (or a socket,
    // or a device), "<file> is damaged and could not be kept aside, so it is
    // left as it is", "<folder> is a file, not a folder" or "<file> could not
    // be written".
    bool flush(Text* why) override;
    // When the file exists but could not be read or parsed in full: "<file>
    // is a folder, not a file", "<file> is a named pipe, not a regular file"
    // (or a socket, or a device), "<file> could not be read", "<file> is
    // damaged", or "<file> is damaged and could not be kept aside, so it is
    // left as it is".
    Text unreadableReason() const override;
    // A damaged file is renamed as it is opened, to the first free name of
    // <file>.unreadable, .unreadable-2, ..., and the next flush writes a clean
    // file with what could be read of it. The name it was kept under, or
    // empty when none.
    std::string keptAs() const override;

  private:
    void open();
    void keepDamagedFileAside();
    std::string writtenFile() const;
    Text writeRefusal() const;
    Text writeFailureReason() const;

    QString path_;
    // What the file holds once the next flush has written it: the texts read
    // from it, and over them the ones saved since.
    std::map<std::string, std::string> texts_;
    bool unsaved_ = false;   // texts_ holds what the file does not
    Text unreadableReason_;  // no pattern when the file was read in full
    QString keptAs_;
    Text refusal_;  // why the file is never to be written, if it is not
};

}  // namespace zentrel
