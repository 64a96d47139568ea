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
    // Values that are texts of their own, translated as the pattern is (the
    // reason in "The settings could not be read: %1."): where inner[k] has a
    // pattern, it fills %(k+1) in place of args[k].
    std::vector<Text> inner = {};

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

// The text with its pattern, and the patterns of its inner texts, given in a
// language by translate (a pattern to its translation), then filled.
template <typename Translate>
std::string filledIn(const Text& t, const Translate& translate) {
    std::vector<std::string> values = t.args;
    if (values.size() < t.inner.size()) {
        values.resize(t.inner.size());
    }
    for (std::size_t k = 0; k < t.inner.size(); ++k) {
        if (!t.inner[k].pattern.empty()) {
            values[k] = filledIn(t.inner[k], translate);
        }
    }
    return fill(translate(t.pattern), values);
}

// A caption as a person reads it: the access key's '&' gone, "&&" a plain '&'.
inline std::string withoutAccessMark(std::string_view caption) {
    std::string text;
    text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size()) {
            break;
        }
        text += caption[i];
    }
    return text;
}

// The text in English, as the program has always shown it.
inline std::string english(const Text& t) {
    return filledIn(t, [](const std::string& pattern) { return pattern; });
}

}  // namespace zentrel
