// Every text-to-number and text-to-mark conversion, and the web host check,
// on arbitrary bytes. Besides "no crash", a value that is accepted must be one
// the program can use, and what the program writes must read back as the same
// value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Conversions.h"
#include "WebAddress.h"

using namespace zentrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto single = parseSingle(text);
    if (single.value) {
        const float v = *single.value;
        if (!std::isfinite(v))
            std::abort();
        const auto back = parseSingle(formatSingle(v));
        if (!back.value || std::memcmp(&*back.value, &v, sizeof v) != 0)
            std::abort();
    } else if (single.error.pattern.empty()) {
        std::abort();  // a refusal always says why
    }

    const auto whole = parseInt32(text);
    if (whole.value) {
        const auto back = parseInt32(formatInt32(*whole.value));
        if (!back.value || *back.value != *whole.value)
            std::abort();
    } else if (whole.error.pattern.empty()) {
        std::abort();
    }

    const auto interval = parseInterval(text);
    if (interval.value && *interval.value < 0)
        std::abort();

    if (const auto mark = parseMark(text)) {
        if (parseMark(formatMark(*mark)) != mark)
            std::abort();
    }

    if (isValidWebHost(text)) {
        for (char c : text) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                 (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
            if (!allowed)
                std::abort();
        }
    }
    if (webSiteAddress(text).has_value() != isValidWebHost(text))
        std::abort();  // every host that passes the check makes an address
    (void)trimWhiteSpace(text);
    return 0;
}
