// The settings file as the store writes it: its text, and the one way it
// reaches the disk. Standard C++ over POSIX; the store reads the file back
// through QSettings, whose INI format the text keeps.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zentrel {

// The group "Settings" with each text under its key, one line each, keys in
// byte order: "[Settings]\nMainLeft=300\n". A text reads back exactly as it
// is given, whatever bytes it holds; a key that is empty is left out.
std::string settingsFileText(const std::map<std::string, std::string>& texts);

// Puts the bytes at the path as a whole new file: written to a new file
// beside it (the path with 7 bytes more), every write checked, synced to the
// disk, and only then renamed over the old one, whose permissions it takes.
// 0, or the errno of the step that failed; the old file is then as it was
// and the new one is gone. The path is the file's own, links resolved.
int replaceFileWhole(const std::string& path, std::string_view bytes);

}  // namespace zentrel
