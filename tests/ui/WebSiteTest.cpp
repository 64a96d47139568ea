// The web page command: the address built from the stored host, handed to
// the desktop, and the message for each way it can fail.
#include <QTest>
#include <string>

#include "QtSettingsStore.h"
#include "UiTestSupport.h"
#include "UrlCatcher.h"

namespace zentrel::test {
namespace {

using WebSite = WindowTest;

// The row with nothing stored has to come first: store() is called only for rows that have a host,
// and nothing in the loop takes an earlier row's value away again.
TEST_F(WebSite, OpensHttpHost3dForEachStoredHost) {
    const struct {
        const char* stored;  // null: nothing stored
        const char* url;
        const char* host;
        // QUrl::port() gives -1 when the address names no port, so the rows without one expect -1
        // rather than 80.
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
        // An ASSERT, because the next line indexes the list. Exactly one address per round also
        // means that open() must start each row with an empty record.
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
        // A refused host never gets as far as the desktop, so nothing is recorded; in the Error 2
        // row the address is handed over once and the desktop turns it down.
        EXPECT_EQ(forms().opened.size(), c.opens ? 0u : 1u);
        ASSERT_EQ(forms().messages.size(), 1u);
        EXPECT_EQ(forms().messages[0], c.message);
        EXPECT_TRUE(timer().Enabled());
        EXPECT_TRUE(timer().isTicking());
    }
}

TEST_F(WebSite, TheHostIsReadWhenTheCommandRuns) {
    open();
    // Saved after the window is open, so a window that kept the host it found at start would fail
    // here.
    windowStore().SaveSetting("WebHost", "later.example");
    trigger("mnuWebSite");
    ASSERT_EQ(forms().opened.size(), 1u);
    EXPECT_EQ(forms().opened[0].host(), QStringLiteral("later.example"));
}

TEST_F(WebSite, WithTheRealServicesTheAddressReachesTheDesktopsBrowser) {
    // Declared before the window, so it is in place before the command runs and is destroyed after
    // the window.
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

}  // namespace
}  // namespace zentrel::test
