// The desktop's settings store: texts under the group "Settings" of the
// application "Zentrel", kept by QSettings in the platform's native per-user
// format (on Linux $XDG_CONFIG_HOME/Zentrel/Zentrel.conf, under ~/.config
// when XDG_CONFIG_HOME is not set or is not an absolute path). QSettings
// replaces the file atomically when it writes, so a failed or interrupted
// write never leaves a half-written file behind.
//
// Only a regular file, or a link that ends at one, is read or replaced.
// Anything else at the path (a folder, a named pipe, a socket, a device, or a
// link to one) is never read and never written: the store then holds only
// what the run saves in it, and a flush reports why it kept nothing.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "FileStamp.h"
#include "SettingsStore.h"

namespace zentrel {

class QtSettingsStore final : public SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(QtSettingsStore)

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
    bool flush(std::string* why) override;
    // When the file exists but could not be read or parsed in full: "<file>
    // is a folder, not a file", "<file> is a named pipe, not a regular file"
    // (or a socket, or a device), "<file> could not be read", "<file> is
    // damaged", or "<file> is damaged and could not be kept aside, so it is
    // left as it is".
    std::string unreadableReason() const override;
    // A damaged file is renamed as it is opened, to the first free name of
    // <file>.unreadable, .unreadable-2, ..., and the next flush writes a clean
    // file with what could be read of it. The name it was kept under, or
    // empty when none.
    std::string keptAs() const override;

  private:
    void open();
    void keepDamagedFileAside();
    bool saveWhatWasRead();
    QString writeRefusal() const;
    QString writeFailureReason() const;
    static QString groupKey(const std::string& key);
    bool fileReplaced() const;
    FileStamp currentFileStamp() const;

    QString path_;
    // None when the path holds something other than a regular file: then
    // nothing is read, and nothing is written.
    std::unique_ptr<QSettings> settings_;
    // Saved since the last flush, and not yet handed to QSettings: it writes
    // whatever it holds when it goes, so it is given only what is to be
    // written at once.
    std::map<std::string, std::string> pending_;
    QString unreadableReason_;  // empty when the file was read in full
    QString keptAs_;
    QString refusal_;  // why the file is never to be written, if it is not
    bool whatWasReadSaved_ = false;
    FileStamp fileStamp_;
};

}  // namespace zentrel
