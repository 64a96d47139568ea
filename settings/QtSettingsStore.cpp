#include "QtSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "Translatable.h"

#include "SettingsFile.h"

namespace zentrel {
namespace {

constexpr char kGroup[] = "Settings";

// A reason naming a path, as the front end translates it.
Text about(const QString& path, const char* pattern) {
    return {pattern, {path.toStdString()}};
}

// Where the native format keeps the per-user file, with the folder made sound
// first: Qt takes XDG_CONFIG_HOME as it is, so a relative one would put the
// store under whatever folder the program was started from. The
// base-directory rules say to ignore it, which leaves ~/.config. The store
// reads this one file by its path, not the organisation's and the system's
// files that QSettings would read beside it, so that every file read is one
// whose kind was looked at first.
QString perUserFile() {
    QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (QDir::isRelativePath(configHome)) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return configHome + QStringLiteral("/Zentrel/Zentrel.conf");
}

// What a path leads to, links followed.
enum class PathKind { Absent, Unknown, Regular, Folder, NamedPipe, Socket, Device, Other };

// Asked of a descriptor opened for nothing but asking (O_PATH), not by a
// separate look before opening: such an open neither waits for a named
// pipe's other end nor runs a device's own open (a watchdog, for one, starts
// counting when opened), and it reaches a socket too.
PathKind kindAt(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? PathKind::Absent : PathKind::Unknown;
    }
    struct stat st {};
    const int statted = ::fstat(fd, &st);
    ::close(fd);
    if (statted != 0) {
        return PathKind::Unknown;
    }
    switch (st.st_mode & S_IFMT) {
        case S_IFREG:
            return PathKind::Regular;
        case S_IFDIR:
            return PathKind::Folder;
        case S_IFIFO:
            return PathKind::NamedPipe;
        case S_IFSOCK:
            return PathKind::Socket;
        case S_IFCHR:
        case S_IFBLK:
            return PathKind::Device;
        default:
            return PathKind::Other;
    }
}

// Moves a file to a name that nothing holds: a rename that replaces nothing
// and follows no link, or where the file system cannot rename so, a second
// name by link(), which neither replaces nor follows, and then the first
// removed. 0, or the failure's errno: EEXIST when the name is taken by
// anything, a dangling link included.
int moveToFreeName(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    if (::link(source.constData(), target.constData()) != 0) {
        return errno;
    }
    if (::unlink(source.constData()) != 0) {
        const int error = errno;
        ::unlink(target.constData());
        return error;
    }
    return 0;
}

// Why a path of this kind is neither read nor written; empty for a kind that
// may be, or that the reader itself is to judge.
Text notARegularFile(const QString& path, PathKind kind) {
    switch (kind) {
        case PathKind::Folder:
            return about(path,
                         ZENTREL_MESSAGE("%1 is a folder, not a file", "%1: the file's path"));
        case PathKind::NamedPipe:
            return about(path, ZENTREL_MESSAGE("%1 is a named pipe, not a regular file",
                                               "%1: the file's path"));
        case PathKind::Socket:
            return about(
                path, ZENTREL_MESSAGE("%1 is a socket, not a regular file", "%1: the file's path"));
        case PathKind::Device:
            return about(path, ZENTREL_MESSAGE("%1 is a device, not a regular file",
                                               "%1: the file's path; a device: a device file"));
        case PathKind::Other:
            return about(path, ZENTREL_MESSAGE("%1 is not a regular file", "%1: the file's path"));
        case PathKind::Absent:
        case PathKind::Unknown:
        case PathKind::Regular:
            break;
    }
    return {};
}

// The texts of the group "Settings", each as GetSetting gives it; a value
// that is no text (@Invalid(), a typed value such as @Point(1 2)) reads as
// missing and is not written back.
std::map<std::string, std::string> textsOf(QSettings& reader) {
    std::map<std::string, std::string> texts;
    reader.beginGroup(QString::fromLatin1(kGroup));
    const QStringList keys = reader.childKeys();
    for (const QString& key : keys) {
        const QVariant value = reader.value(key);
        // An unquoted comma in a hand-edited file makes the reader split the
        // text into a list; put it back together so that it is judged as
        // written.
        if (value.typeId() == QMetaType::QStringList) {
            texts[key.toStdString()] = value.toStringList().join(QLatin1Char(',')).toStdString();
        } else if (value.isValid() && value.canConvert<QString>()) {
            texts[key.toStdString()] = value.toString().toStdString();
        }
    }
    reader.endGroup();
    return texts;
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(perUserFile()) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : path_(iniPath) {
    open();
}

void QtSettingsStore::open() {
    // The reader opens the file by its name to read it, a moment after this
    // look; that a file could be swapped for a pipe in between is the one
    // gap left, as it takes no descriptor of ours.
    unreadableReason_ = refusal_ = notARegularFile(path_, kindAt(path_));
    if (!refusal_.pattern.empty()) {
        return;  // not even handed to the reader, which would open it
    }
    // Only read: the reader is given nothing to write, so it never writes the
    // file (its commit does not stop at a failed write) nor takes its lock
    // (it waits for ever on a folder or a dangling link at the lock's name).
    QSettings reader(path_, QSettings::IniFormat);
    // The reader parses a group only when one of its keys is first asked for;
    // listing every key parses them all now, so that status() tells the truth.
    reader.allKeys();
    texts_ = textsOf(reader);
    switch (reader.status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            unreadableReason_ =
                about(path_, ZENTREL_MESSAGE("%1 could not be read", "%1: the file's path"));
            break;
        case QSettings::FormatError:
            keepDamagedFileAside();
            // What could be read of it goes into the clean file the next
            // save writes, even when nothing else is saved.
            unsaved_ = !keptAs_.isEmpty() && !texts_.empty();
            break;
    }
}

// What could be parsed stays in memory; the file itself moves to the first
// free name of Zentrel.conf.unreadable, Zentrel.conf.unreadable-2, ...,
// however many are taken, so that nothing of it is lost, and the next write
// makes a clean one. A file that cannot be moved is left where it is and is
// never written over.
void QtSettingsStore::keepDamagedFileAside() {
    for (int n = 1;; ++n) {
        const QString aside = path_ + QStringLiteral(".unreadable") +
                              (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const int error = moveToFreeName(path_, aside);
        if (error == 0) {
            keptAs_ = aside;
            unreadableReason_ =
                about(path_, ZENTREL_MESSAGE("%1 is damaged", "%1: the file's path"));
            return;
        }
        if (error != EEXIST) {
            break;
        }
    }
    unreadableReason_ = refusal_ =
        about(path_, ZENTREL_MESSAGE("%1 is damaged and could not be kept aside, so it is left as "
                                     "it is",
                                     "%1: the file's path. Kept aside: moved to another name"));
}

std::string QtSettingsStore::GetSetting(const std::string& key,
                                        const std::string& defaultText) const {
    const auto text = texts_.find(key);
    return text == texts_.end() ? defaultText : text->second;
}

void QtSettingsStore::SaveSetting(const std::string& key, const std::string& text) {
    texts_[key] = text;
    unsaved_ = true;
}

bool QtSettingsStore::flush(Text* why) {
    if (Text refused = writeRefusal(); !refused.pattern.empty()) {
        if (why != nullptr) {
            *why = std::move(refused);
        }
        return false;
    }
    if (!unsaved_) {
        return true;
    }
    const int error = replaceFileWhole(writtenFile(), settingsFileText(texts_));
    if (error == 0) {
        unsaved_ = false;
        return true;
    }
    if (why != nullptr) {
        *why = writeFailureReason();
    }
    return false;
}

// The file a save replaces: the one a link at the path ends at, so that the
// link stays; the path itself when nothing is there yet, its folder made.
std::string QtSettingsStore::writtenFile() const {
    const QFileInfo info(path_);
    const QString target = info.canonicalFilePath();
    if (target.isEmpty()) {
        QDir().mkpath(info.absolutePath());
        return QFile::encodeName(path_).toStdString();
    }
    return QFile::encodeName(target).toStdString();
}

// Why nothing is to be written now: what was found when the store was opened,
// or something other than a regular file put in the file's place since.
Text QtSettingsStore::writeRefusal() const {
    return refusal_.pattern.empty() ? notARegularFile(path_, kindAt(path_)) : refusal_;
}

Text QtSettingsStore::writeFailureReason() const {
    // The nearest folder on the way that exists, unless it is a file.
    for (QFileInfo up(QFileInfo(path_).absolutePath());; up.setFile(up.absolutePath())) {
        if (up.exists()) {
            if (!up.isDir()) {
                return about(up.filePath(), ZENTREL_MESSAGE("%1 is a file, not a folder",
                                                            "%1: a folder on the file's path"));
            }
            break;
        }
        if (up.isRoot()) {
            break;
        }
    }
    return about(path_, ZENTREL_MESSAGE("%1 could not be written", "%1: the file's path"));
}

Text QtSettingsStore::unreadableReason() const {
    return unreadableReason_;
}

std::string QtSettingsStore::keptAs() const {
    return keptAs_.toStdString();
}

}  // namespace zentrel
