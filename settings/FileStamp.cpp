/*
 * Turns one stat call, which follows links, into a stamp that can be compared.
 */
#include "FileStamp.h"

#include <sys/stat.h>

namespace zentrel {

FileStamp FileStamp::of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // Any stat failure, a denied folder included, compares equal to a missing file.
        return {};
    }
    return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace zentrel
