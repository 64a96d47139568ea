// A text the program shows, kept as its English pattern and the values put
// into it, so that a front end can translate the pattern before it fills it.
//
// A pattern names its values %1 to %9, as translators know them. Filling goes
// once through the pattern, so a value that itself holds "%1" stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrel {

struct Text {
    std::string pattern;
    std::vector<std::string> args;

    bool operator==(const Text&) const = default;
};

// The pattern with each %N replaced by the N-th value. A %N with no value,
// and a % not followed by a digit 1 to 9, stay as they are.
inline std::string fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            out += args[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The text in English, as the program has always shown it.
inline std::string english(const Text& t) {
    return fill(t.pattern, t.args);
}

}  // namespace zentrel
