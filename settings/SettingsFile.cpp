#include "SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>

namespace zentrel {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void appendHexEscape(std::string& out, unsigned char c) {
    out += "\\x";
    if (c >= 16) {
        out += kHexDigits[c >> 4];
    }
    out += kHexDigits[c & 15];
}

// Letters, digits, '-', '_' and '.' as they are, and every byte of a
// character beyond ASCII; any other byte as %XX, which the reader turns back,
// so that no key can end at '=' or start a comment.
std::string escapedKey(const std::string& key) {
    std::string out;
    for (const char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c >= 0x80;
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 15];
        }
    }
    return out;
}

// The reader's escapes for the control characters, the backslash and the
// quote; every other byte as it is (a character beyond ASCII stays UTF-8). A
// \x escape runs on over every hex digit after it, so a hex digit that
// follows one is escaped too. Quoted where the reader would otherwise split
// the text into a list at a comma, take ';' or '=' for syntax, or drop the
// spaces at its ends; a text starting with '@' gets a second one, which the
// reader takes off, so that it is never read as a typed value.
std::string escapedText(const std::string& text) {
    std::string out = text.starts_with('@') ? "@" : "";
    bool quoted = false;
    bool afterHexEscape = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        quoted = quoted || ch == ',' || ch == ';' || ch == '=';
        if (afterHexEscape && isHexDigit(ch)) {
            appendHexEscape(out, c);
            continue;
        }
        afterHexEscape = false;
        switch (ch) {
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            case '\\':
            case '"':
                out += '\\';
                out += ch;
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    appendHexEscape(out, c);
                    afterHexEscape = true;
                } else {
                    out += ch;
                }
        }
    }
    quoted = quoted || out.starts_with(' ') || out.ends_with(' ');
    return quoted ? '"' + out + '"' : out;
}

// Everything of the bytes, however many writes it takes.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// A new file at the first free name of the path and 7 bytes more
// (".a1B2c3"), as readable as a new file of the user's is (umask applied).
int createBeside(const std::string& path, std::string* name) {
    static constexpr char kNameCharacters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kNameCharacters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = path + '.';
        for (int i = 0; i < 6; ++i) {
            *name += kNameCharacters[pick(random)];
        }
        const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

std::int64_t milliseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Qt's reader keeps what it parsed of a file for as long as the file has the
// same size and the same time of change to the millisecond, and the file
// system's clock ticks more coarsely than that: a new file is given a time
// of change at least a millisecond after the one it replaces, so that it is
// never taken for it.
int changedAfter(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return errno;
    }
    if (milliseconds(now.st_mtim) > milliseconds(old.st_mtim)) {
        return 0;
    }
    const std::int64_t later = milliseconds(old.st_mtim) + 1;
    const timespec times[2] = {
        {0, UTIME_OMIT},
        {static_cast<time_t>(later / 1000), static_cast<long>(later % 1000) * 1'000'000}};
    return ::futimens(fd, times) == 0 ? 0 : errno;
}

// The new file's contents on the disk, in the old file's mode when there is
// one; 0 or the errno.
int writeAndSync(int fd, const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        return errno;
    }
    if (const int error = writeAll(fd, bytes); error != 0) {
        return error;
    }
    if (replacing) {
        if (const int error = changedAfter(fd, old); error != 0) {
            return error;
        }
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The rename itself reaches the disk with the folder's own sync. Whether it
// does decides only which whole file a power cut leaves, so a file system
// that cannot sync a folder does not fail the save.
void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string settingsFileText(const std::map<std::string, std::string>& texts) {
    std::string out = "[Settings]\n";
    for (const auto& [key, text] : texts) {
        if (!key.empty()) {
            out += escapedKey(key) + '=' + escapedText(text) + '\n';
        }
    }
    return out;
}

int replaceFileWhole(const std::string& path, std::string_view bytes) {
    std::string newName;
    const int fd = createBeside(path, &newName);
    if (fd < 0) {
        return errno;
    }
    int error = writeAndSync(fd, path, bytes);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(newName.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(newName.c_str());
        return error;
    }
    syncFolderOf(path);
    return 0;
}

}  // namespace zentrel
