// The web page command: the address built from the stored host, handed to
// the desktop, and the message for each way it can fail.
#include <QTest>
#include <string>

#include "QtSettingsStore.h"
#include "UiTestSupport.h"
#include "UrlCatcher.h"
#include "WebAddress.h"

namespace zentrel::test {
namespace {

using namespace std::string_literals;

using WebSite = WindowTest;

TEST_F(WebSite, OpensHttpHost3dForEachStoredHost) {
    const struct {
        const char* stored;  // null: nothing stored
        const char* url;
        const char* host;
        int port;
    } cases[] = {
        {nullptr, "http://www.zentrel.example/3d/", "www.zentrel.example", -1},
        {"example.org", "http://example.org/3d/", "example.org", -1},
        {"localhost:8080", "http://localhost:8080/3d/", "localhost", 8080},
        {"cube-demo.example.net:1", "http://cube-demo.example.net:1/3d/", "cube-demo.example.net",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        if (c.stored) {
            store("WebHost", c.stored);
        }
        open();
        trigger("mnuWebSite");
        ASSERT_EQ(forms().opened.size(), 1u);
        const QUrl& url = forms().opened[0];
        EXPECT_EQ(url.toString().toStdString(), c.url);
        EXPECT_EQ(url.scheme(), QStringLiteral("http"));
        EXPECT_EQ(url.host().toStdString(), c.host);
        EXPECT_EQ(url.port(), c.port);
        EXPECT_EQ(url.path(), QStringLiteral("/3d/"));
        EXPECT_TRUE(forms().messages.empty());
        EXPECT_TRUE(timer().isTicking());
    }
}

TEST_F(WebSite, EachFailureHasItsOwnMessageAndTheAnimationGoesOn) {
    const struct {
        const char* stored;
        bool opens;
        const char* message;
    } cases[] = {
        {"bad host", true, "Could not locate web site!  Error 1"},
        {"", true, "Could not locate web site!  Error 1"},
        {"example.org/x?y=1", true, "Could not locate web site!  Error 1"},
        {"user@example.org", true, "Could not locate web site!  Error 1"},
        {"example.org:0", true, "Could not locate web site!  Error 1"},
        {"example.org:65536", true, "Could not locate web site!  Error 1"},
        {"example.org; rm -rf ~", true, "Could not locate web site!  Error 1"},
        {"example.org", false, "Could not locate web site!  Error 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store("WebHost", c.stored);
        open();
        forms().opens = c.opens;
        trigger("mnuWebSite");
        EXPECT_EQ(forms().opened.size(), c.opens ? 0u : 1u);
        ASSERT_EQ(forms().messages.size(), 1u);
        EXPECT_EQ(forms().messages[0], c.message);
        EXPECT_TRUE(timer().Enabled());
        EXPECT_TRUE(timer().isTicking());
    }
}

TEST_F(WebSite, TheHostIsReadWhenTheCommandRuns) {
    open();
    store("WebHost", "later.example");
    trigger("mnuWebSite");
    ASSERT_EQ(forms().opened.size(), 1u);
    EXPECT_EQ(forms().opened[0].host(), QStringLiteral("later.example"));
}

TEST_F(WebSite, WithTheRealServicesTheAddressReachesTheDesktopsBrowser) {
    UrlCatcher browser;
    store("WebHost", "example.org:8080");
    frmMain window(nullptr, std::make_unique<QtSettingsStore>(iniPath()));
    window.findChild<QAction*>(QStringLiteral("mnuWebSite"))->trigger();
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].toString(), QStringLiteral("http://example.org:8080/3d/"));
}

TEST(RealWebOpener, HandsTheAddressToTheDesktop) {
    UrlCatcher browser;
    QWidget parent;
    QtFormServices forms(&parent);
    EXPECT_TRUE(forms.openUrl(QUrl(QStringLiteral("http://example.org:8080/3d/"))));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].toString(), QStringLiteral("http://example.org:8080/3d/"));
}

// ---- The host check ---------------------------------------------------------

std::string repeated(char c, std::size_t n) {
    return std::string(n, c);
}

struct HostCase {
    std::string text;
    bool valid;
};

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

TEST_P(WebHost, AcceptsOnlyAHostNameAndAnOptionalPort) {
    EXPECT_EQ(isValidWebHost(GetParam().text), GetParam().valid) << GetParam().text.substr(0, 80);
    EXPECT_EQ(webSiteAddress(GetParam().text).has_value(), GetParam().valid);
}

const std::string kLabel63 = repeated('a', 63);
// 63 + 1 + 63 + 1 + 63 + 1 + 61 = 253 characters.
const std::string kHost253 = kLabel63 + "." + kLabel63 + "." + kLabel63 + "." + repeated('b', 61);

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
}  // namespace zentrel::test
