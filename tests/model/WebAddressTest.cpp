// The web page command's first step: the stored host checked and the address
// put together, or the message for a host that is none.
#include <gtest/gtest.h>

#include <string>

#include "MemorySettingsStore.h"
#include "WebAddress.h"
#include "WindowModel.h"

namespace zentrel {
namespace {

using namespace std::string_literals;

TEST(WebSite, AGoodHostGivesHttpHost3dAndABadOneError1) {
    const struct {
        const char* host;
        const char* address;  // null: none, error 1
    } cases[] = {
        {"www.zentrel.example", "http://www.zentrel.example/3d/"},
        {"localhost:8080", "http://localhost:8080/3d/"},
        {"My-Host.Example", "http://My-Host.Example/3d/"},
        {"bad host", nullptr},
        {"", nullptr},
        {"example.org/x?y=1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        const WebSiteStep step = WindowModel::webSiteFor(c.host);
        if (c.address) {
            // ASSERT rather than EXPECT, because the next line dereferences the optional.
            ASSERT_TRUE(step.address);
            EXPECT_EQ(*step.address, c.address);
            EXPECT_FALSE(step.message);
        } else {
            EXPECT_FALSE(step.address);
            ASSERT_TRUE(step.message);
            // The error number is compared as a separate value of the Text, not only as part of
            // the finished sentence.
            EXPECT_EQ(*step.message, (Text{"Could not locate web site!  Error %1", {"1"}}));
            EXPECT_EQ(english(*step.message), "Could not locate web site!  Error 1");
        }
    }
    EXPECT_EQ(english(WindowModel::webSiteFailed(kWebErrorNoOpener)),
              "Could not locate web site!  Error 2");
}

TEST(WebSite, TheHostIsTheOneStoredWhenTheCommandRuns) {
    MemorySettingsStore store;
    // Nothing is stored yet, so this address comes from the default host.
    EXPECT_EQ(WindowModel::mnuWebSite_Click(store).address, "http://www.zentrel.example/3d/");
    store.SaveSetting("WebHost", "later.example:8080");
    EXPECT_EQ(WindowModel::mnuWebSite_Click(store).address, "http://later.example:8080/3d/");
    store.SaveSetting("WebHost", "not a host");
    // The store takes any text; the host is checked only when the command runs.
    EXPECT_FALSE(WindowModel::mnuWebSite_Click(store).address);
}

std::string repeated(char c, std::size_t n) {
    return std::string(n, c);
}

// The text is a std::string and not a C string, so that a case can contain a zero byte.
struct HostCase {
    std::string text;
    bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostCase. It keeps the case of 1048576 letters from flooding the output, while the byte count
// still gives the full length.
void PrintTo(const HostCase& c, std::ostream* os) {
    // The bytes that do not print show as '?', and a long text is cut.
    *os << '"';
    for (const char ch : c.text.substr(0, 24)) {
        const auto u = static_cast<unsigned char>(ch);
        *os << ((u < 0x20 || u >= 0x7F) ? '?' : ch);
    }
    *os << "\" (" << c.text.size() << " bytes)";
}

class WebHost : public testing::TestWithParam<HostCase> {};

// Both functions must agree on each text: an address exists exactly when the host is valid.
TEST_P(WebHost, AcceptsOnlyAHostNameAndAnOptionalPort) {
    EXPECT_EQ(isValidWebHost(GetParam().text), GetParam().valid) << GetParam().text.substr(0, 80);
    EXPECT_EQ(webSiteAddress(GetParam().text).has_value(), GetParam().valid);
}

// These two sit exactly on the limits for a label and for a whole name, and kHost253 needs
// kLabel63 initialized before it. In kHost253 + "b" the last label has only 62 letters, so it is
// the total of 254 that gets it refused.
const std::string kLabel63 = repeated('a', 63);
// 63 + 1 + 63 + 1 + 63 + 1 + 61 = 253 characters.
const std::string kHost253 = kLabel63 + "." + kLabel63 + "." + kLabel63 + "." + repeated('b', 61);

// A port runs from 1 to 65535 with no sign or leading zero, and its characters do not count
// towards the 253 of the name. The twenty nines exceed 64 bits, so an overflowing number must be
// refused too, not wrapped. The s suffix on "a\0b" matters: without it the text would end at the
// zero byte and be the valid host "a".
INSTANTIATE_TEST_SUITE_P(
    Texts, WebHost,
    testing::Values(
        HostCase{"www.zentrel.example", true}, HostCase{"localhost", true}, HostCase{"a", true},
        HostCase{"localhost:8080", true}, HostCase{"127.0.0.1", true},
        HostCase{"My-Host.Example", true}, HostCase{"x1.y2:1", true}, HostCase{"host:65535", true},
        HostCase{kLabel63 + ".example", true}, HostCase{kHost253, true},
        HostCase{kHost253 + ":80", true}, HostCase{"", false}, HostCase{"   ", false},
        HostCase{" localhost", false}, HostCase{"localhost ", false}, HostCase{"host:65536", false},
        HostCase{"host:0", false}, HostCase{"host:080", false}, HostCase{"host:", false},
        HostCase{":80", false}, HostCase{"host:80:80", false}, HostCase{"host:+80", false},
        HostCase{"host:8a", false}, HostCase{"host:99999999999999999999", false},
        HostCase{"-a.example", false}, HostCase{"a-.example", false}, HostCase{"a..b", false},
        HostCase{".a", false}, HostCase{"a.", false}, HostCase{"a b", false},
        HostCase{"a/b", false}, HostCase{"host/3d/", false}, HostCase{"user@host", false},
        HostCase{"http://host", false}, HostCase{"a_b", false}, HostCase{"[::1]", false},
        HostCase{"a\0b"s, false}, HostCase{"\xEF\xBD\x88\xEF\xBD\x8F", false},
        HostCase{repeated('a', 64) + ".example", false}, HostCase{kHost253 + "b", false},
        HostCase{repeated('a', 1 << 20), false}, HostCase{"host;rm -rf", false},
        HostCase{"host?x", false}, HostCase{"host#x", false}));

}  // namespace
}  // namespace zentrel
