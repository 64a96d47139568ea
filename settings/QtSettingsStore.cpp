#include "QtSettingsStore.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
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

QtSettingsStore::QtSettingsStore()
    : settings_(nativeFormatInAbsoluteFolder(), QSettings::UserScope, kOrganization, kApplication) {
    noteLoad();
}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : settings_(iniPath, QSettings::IniFormat) {
    noteLoad();
}

void QtSettingsStore::noteLoad() {
    // Write to a new file and rename it over the old one, never in place: an
    // interrupted or failed write then leaves the old file whole.
    settings_.setAtomicSyncRequired(true);
    // The reader parses a group only when one of its keys is first asked for;
    // listing every key parses them all now, so that status() tells the truth.
    settings_.allKeys();
    const QString name = settings_.fileName();
    switch (settings_.status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            unreadableReason_ = QFileInfo(name).isDir()
                                    ? name + QStringLiteral(" is a folder, not a file")
                                    : name + QStringLiteral(" could not be read");
            break;
        case QSettings::FormatError:
            unreadableReason_ = name + QStringLiteral(" is damaged");
            keepDamagedFileAside();
            break;
    }
    fileStamp_ = currentFileStamp();
}

// What could be parsed stays in memory; the file itself is renamed to the
// first free name of Zentrel.conf.unreadable, Zentrel.conf.unreadable-2, ...
// so that nothing of it is lost, and the next write makes a clean one.
void QtSettingsStore::keepDamagedFileAside() {
    constexpr int kTries = 100;
    const QString name = settings_.fileName();
    for (int n = 1; n <= kTries; ++n) {
        const QString aside = name + QStringLiteral(".unreadable") +
                              (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (QFileInfo::exists(aside)) {
            continue;
        }
        if (QFile::rename(name, aside)) {
            keptAs_ = aside;
        }
        return;
    }
}

// Writing after the damaged file was kept aside: the reader reads the file
// again, finds none and writes only what was saved since; the keys of the
// group are saved again so that what could be read is kept, and nothing else
// the damaged file seemed to hold is written.
void QtSettingsStore::saveWhatWasRead() {
    settings_.beginGroup(QString::fromLatin1(kGroup));
    const QStringList keys = settings_.childKeys();
    for (const QString& key : keys) {
        settings_.setValue(key, settings_.value(key));
    }
    settings_.endGroup();
    pending_ = pending_ || !keys.isEmpty();
    whatWasReadSaved_ = true;
}

QString QtSettingsStore::groupKey(const std::string& key) const {
    return QString::fromLatin1(kGroup) + QLatin1Char('/') + QString::fromStdString(key);
}

std::string QtSettingsStore::GetSetting(const std::string& key,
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

void QtSettingsStore::SaveSetting(const std::string& key, const std::string& text) {
    settings_.setValue(groupKey(key), QString::fromStdString(text));
    pending_ = true;
}

bool QtSettingsStore::flush(std::string* why) {
    if (!keptAs_.isEmpty() && !whatWasReadSaved_) {
        saveWhatWasRead();
    }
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
        *why = writeFailureReason().toStdString();
    }
    return false;
}

QString QtSettingsStore::writeFailureReason() const {
    const QString name = settings_.fileName();
    if (QFileInfo(name).isDir()) {
        return name + QStringLiteral(" is a folder, not a file");
    }
    // The nearest folder on the way that exists, unless it is a file.
    for (QFileInfo up(QFileInfo(name).absolutePath());; up.setFile(up.absolutePath())) {
        if (up.exists()) {
            if (!up.isDir()) {
                return up.filePath() + QStringLiteral(" is a file, not a folder");
            }
            break;
        }
        if (up.isRoot()) {
            break;
        }
    }
    return name + QStringLiteral(" could not be written");
}

std::string QtSettingsStore::unreadableReason() const {
    return unreadableReason_.toStdString();
}

std::string QtSettingsStore::keptAs() const {
    return keptAs_.toStdString();
}

// QSettings keeps only the first error it meets, so after a file that did not
// parse, a failed write shows no error of its own. A successful write replaces
// the file with a new one.
bool QtSettingsStore::fileReplaced() const {
    return currentFileStamp() != fileStamp_;
}

QtSettingsStore::FileStamp QtSettingsStore::currentFileStamp() const {
    // Only a file counts: a folder put in its place is no write of ours.
    const QFileInfo info(settings_.fileName());
    struct stat identity {};
    if (!info.isFile() || ::stat(QFile::encodeName(info.filePath()).constData(), &identity) != 0) {
        return {};
    }
    return {true, static_cast<std::uint64_t>(identity.st_dev),
            static_cast<std::uint64_t>(identity.st_ino), info.size(),
            info.lastModified().toMSecsSinceEpoch()};
}

}  // namespace zentrel
