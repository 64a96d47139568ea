// Which file a path leads to, as far as telling one file from the next needs.
#pragma once

#include <cstdint>
#include <string>

namespace zentrel {

struct FileStamp {
    bool exists = false;  // a regular file, or a link that ends at one
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    // The file at the path now, links followed; a stamp of nothing when
    // there is none, or something other than a regular file.
    static FileStamp of(const std::string& path);

    // A write puts a new file in the old one's place while the old one still
    // exists, so the new file always has another identity on its device, even
    // when its size and time of change (which ticks coarsely) are the same.
    bool operator==(const FileStamp&) const = default;
};

}  // namespace zentrel
