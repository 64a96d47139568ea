/*
 * Checks a stored host and builds the web page's address from it. The text is split at its first
 * colon; the name is checked label by label, the port by portNumber, and only a host that passes
 * both is set between the fixed scheme and path. Nothing is trimmed or repaired.
 */
#include "WebAddress.h"

#include <algorithm>

namespace zentrel {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isValidLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
    }
    return std::all_of(label.begin(), label.end(), [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return letter || isDigit(c) || c == '-';
    });
}

bool isValidHostName(std::string_view name) {
    if (name.empty() || name.size() > 253) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = name.find('.', start);
        // After the last dot npos serves as the length, so substr takes the rest; "a." leaves an
        // empty last label and is refused.
        if (!isValidLabel(name.substr(start, dot == std::string_view::npos ? dot : dot - start))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

// The value of a port of 1 to 65535 in plain digits without a leading zero;
// 0 for anything else.
int portNumber(std::string_view port) {
    // Five digits at most keep the sum below 100000, well within int.
    if (port.empty() || port.size() > 5 || port.front() == '0' ||
        !std::all_of(port.begin(), port.end(), isDigit)) {
        return 0;
    }
    int value = 0;
    for (const char c : port) {
        value = value * 10 + (c - '0');
    }
    return value <= 65535 ? value : 0;
}

}  // namespace

bool isValidWebHost(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return isValidHostName(text);
    }
    // A second colon falls into the port and fails its digit check, as in "a:80:90".
    return isValidHostName(text.substr(0, colon)) && portNumber(text.substr(colon + 1)) != 0;
}

std::optional<std::string> webSiteAddress(std::string_view host) {
    if (!isValidWebHost(host)) {
        return std::nullopt;
    }
    return "http://" + std::string(host) + "/3d/";
}

}  // namespace zentrel
