#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace zentrel {
namespace {

constexpr char kOrganization[] = "Zentrel";
constexpr char kApplication[] = "Zentrel";
constexpr char kGroup[] = "Settings";

// The native format, with the per-user folder made sound first: Qt takes
// XDG_CONFIG_HOME as it is, so a relative one would put the store under
// whatever folder the program was started from. The base-directory rules say
// to ignore it, which leaves ~/.config.
QSettings::Format nativeFormatInAbsoluteFolder() {
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (QDir::isRelativePath(configHome)) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir::homePath() + QStringLiteral("/.config"));
    }
    return QSettings::NativeFormat;
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(nativeFormatInAbsoluteFolder(), QSettings::UserScope, kOrganization, kApplication) {
    noteLoad();
}

SettingsStore::SettingsStore(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {
    noteLoad();
}

void SettingsStore::noteLoad() {
    // Write to a new file and rename it over the old one, never in place: an
    // interrupted or failed write then leaves the old file whole.
    settings_.setAtomicSyncRequired(true);
    // The reader parses a group only when one of its keys is first asked for;
    // listing every key parses them all now, so that status() tells the truth.
    settings_.allKeys();
    readable_ = settings_.status() == QSettings::NoError;
    fileStamp_ = currentFileStamp();
}

QString SettingsStore::groupKey(const std::string& key) const {
    return QString::fromLatin1(kGroup) + QLatin1Char('/') + QString::fromStdString(key);
}

std::string SettingsStore::GetSetting(const std::string& key,
                                      const std::string& defaultText) const {
    const QVariant value = settings_.value(groupKey(key));
    // An unquoted comma in a hand-edited file makes the reader split the text
    // into a list; put it back together so that it is judged as written.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    if (!value.isValid() || !value.canConvert<QString>()) {
        return defaultText;
    }
    return value.toString().toStdString();
}

void SettingsStore::SaveSetting(const std::string& key, const std::string& text) {
    settings_.setValue(groupKey(key), QString::fromStdString(text));
    pending_ = true;
}

bool SettingsStore::flush(std::string* why) {
    settings_.sync();
    const QSettings::Status status = settings_.status();
    const bool written = status == QSettings::NoError ||
                         (status == QSettings::FormatError && (!pending_ || fileReplaced()));
    pending_ = false;
    fileStamp_ = currentFileStamp();
    if (written) {
        return true;
    }
    if (why != nullptr) {
        const QString name = settings_.fileName();
        *why = (QFileInfo(name).isDir() ? name + QStringLiteral(" is a folder, not a file")
                                        : name + QStringLiteral(" could not be written"))
                   .toStdString();
    }
    return false;
}

bool SettingsStore::readable() const {
    return readable_;
}

// QSettings keeps only the first error it meets, so after a file that did not
// parse, a failed write shows no error of its own. A successful write replaces
// the file, which shows in its size and time of change.
bool SettingsStore::fileReplaced() const {
    return currentFileStamp() != fileStamp_;
}

SettingsStore::FileStamp SettingsStore::currentFileStamp() const {
    const QFileInfo info(settings_.fileName());
    return {info.exists(), info.size(), info.lastModified().toMSecsSinceEpoch()};
}

std::string webHost(const SettingsStore& store) {
    return store.GetSetting("WebHost", kDefaultWebHost);
}

}  // namespace zentrel
