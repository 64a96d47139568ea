// Short, printable descriptions of test texts, for test names and failures:
// a megabyte of digits or a NUL must not end up in either as it is.
#pragma once

#include <ostream>
#include <string>

namespace zentrel {

inline std::string describe(const std::string& text) {
    std::string out = "\"";
    for (const char c : text.substr(0, 24)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u >= 0x7F) ? '?' : c;
    }
    out += "\"";
    if (text.size() > 24) {
        out += "...(" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

}  // namespace zentrel
