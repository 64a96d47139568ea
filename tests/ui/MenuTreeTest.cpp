// The window's controls and the whole menu tree, against literal tables.
#include <QIcon>
#include <QMenuBar>
#include <QTimer>
#include <set>
#include <string>
#include <utility>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

// Tells expectItems() what to ask of an action: Clear and Marked are both checkable and differ in
// how they start, Plain is not checkable, and a Separator has its caption left out of the
// comparison.
enum Kind { Plain, Clear, Marked, Separator };

struct Entry {
    const char* name;
    const char* caption;
    Kind kind;
};

struct Title {
    const char* name;
    const char* caption;
    std::vector<Entry> items;
};

// The numbers in these captions are designed text and not the live values: right after build() the
// captions still read .05 and 50, while the angle is 0.02 and the interval 25. A caption follows
// its value once it is rewritten.
const std::vector<Title> kMenuBar = {
    {"mnuFile", "&File", {{"mnuExit", "E&xit", Plain}}},
    {"mnuActions",
     "&Actions",
     {{"mnuStart", "Start", Plain},
      {"mnuStop", "Stop", Plain},
      {"mnuStep", "Step", Plain},
      {"mnuReverse", "Reverse", Plain},
      {"mnuReset", "Reset", Plain}}},
    {"mnuOptions",
     "&Options",
     {{"mnuAllowMouse", "Allow Rotation by Mouse", Clear},
      {"mnuRotateX", "Rotate about X Axis", Marked},
      {"mnuRotateY", "Rotate about Y Axis", Marked},
      {"mnuRotateZ", "Rotate about Z Axis", Marked},
      {"mnuFaces", "List Visible Faces", Clear},
      {"mnuAngle", "Angle of Rotation (.05)", Plain},
      {"mnuPoint", "Point of View (5000)", Plain},
      {"mnuSpeed", "Rotation Interval (50)", Plain},
      {"mnuSep02", "", Separator},
      {"mnuSlower", "Slower", Plain},
      {"mnuFaster", "Faster", Plain}}},
    {"mnuRendering",
     "&Rendering",
     {{"mnuShade", "Shade", Clear},
      {"mnuPainter", "Painter's Algorithm", Clear},
      {"mnuBackFace", "Backface Culling", Clear},
      {"mnuProjection", "Projection", Clear},
      {"mnuSep01", "", Separator},
      {"mnuAll", "All", Plain},
      {"mnuNone", "None", Plain}}},
    {"mnuHelp", "&Help", {{"mnuWebSite", "Web Site", Plain}}},
};

const Title kPopUp = {"mnuPopUp",
                      "PopUp",
                      {{"mnuPopUpStart", "Start", Plain},
                       {"mnuPopUpStop", "Stop", Plain},
                       {"mnuPopUpAll", "All Rendering", Plain},
                       {"mnuPopUpNone", "No Rendering", Plain},
                       {"mnuPopUpFaster", "Faster", Plain},
                       {"mnuPopUpSlower", "Slower", Plain},
                       {"mnuAPI", "non-API FloodFill", Clear}}};

void expectItems(const QMenu& menu, const Title& title) {
    SCOPED_TRACE(title.name);
    EXPECT_EQ(menu.objectName().toStdString(), title.name);
    EXPECT_EQ(menu.title().toStdString(), title.caption);
    const QList<QAction*> items = menu.actions();
    // Stops here on a different count, because the loop indexes the actions by the table's length.
    // ASSERT leaves only this helper; the caller goes on to the next menu.
    ASSERT_EQ(static_cast<std::size_t>(items.size()), title.items.size());
    for (std::size_t i = 0; i < title.items.size(); ++i) {
        const Entry& want = title.items[i];
        const QAction& got = *items[static_cast<int>(i)];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.objectName().toStdString(), want.name);
        EXPECT_EQ(got.isSeparator(), want.kind == Separator);
        if (want.kind != Separator) {
            // Both captions pass through shownText(), so the items in the table can leave out the
            // marks of the access keys, which kAccessKeys covers.
            EXPECT_EQ(shownText(got.text()).toStdString(), shownText(want.caption).toStdString());
        }
        EXPECT_EQ(got.isCheckable(), want.kind == Clear || want.kind == Marked);
        EXPECT_EQ(got.isChecked(), want.kind == Marked);
        EXPECT_TRUE(got.isEnabled());
        EXPECT_TRUE(got.isVisible());
    }
}

// The access key of each item, menu by menu in the items' order: the letter
// after the caption's '&'.
const std::vector<std::pair<const char*, std::string>> kAccessKeys = {
    {"mnuFile", "x"},           {"mnuActions", "sopvr"}, {"mnuOptions", "axyzlnpisf"},
    {"mnuRendering", "spbran"}, {"mnuHelp", "w"},        {"mnuPopUp", "staofln"},
};

// The size check keeps a '&' at the very end from reading past the text; with no letter to return,
// the result is a null QChar. "E&xit" gives 'x', and lower case makes "&File" give 'f'.
QChar accessKeyOf(const QString& caption) {
    const qsizetype mark = caption.indexOf(u'&');
    return mark >= 0 && mark + 1 < caption.size() ? caption[mark + 1].toLower() : QChar();
}

std::string accessKeysOf(const QMenu& menu) {
    std::string keys;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator()) {
            // An item without a key adds a NUL character, so the string keeps one character for
            // each item and can't match the expected letters by accident.
            keys += accessKeyOf(item->text()).toLatin1();
        }
    }
    return keys;
}

using MenuTree = WindowTest;

TEST_F(MenuTree, EveryItemHasAnAccessKeyOfItsOwnInItsMenu) {
    build();
    for (const auto& [name, keys] : kAccessKeys) {
        SCOPED_TRACE(name);
        EXPECT_EQ(accessKeysOf(menu(name)), keys);
        // A set drops repeated letters, so the sizes agree only when they all differ. A letter may
        // serve in several menus, as 's' does; it must be unique only within one.
        EXPECT_EQ(std::set<char>(keys.begin(), keys.end()).size(), keys.size());
    }
    std::string titles;
    for (const QAction* title : window().menuBar()->actions()) {
        titles += accessKeyOf(title->text()).toLatin1();
    }
    EXPECT_EQ(titles, "faorh");
}

TEST_F(MenuTree, RewrittenCaptionsKeepTheirAccessKeys) {
    openStopped();
    trigger("mnuFaster");
    // The answers are used up in order: 0.5 goes to the angle dialog and 777 to the distance
    // dialog, so the triggers below must keep this order.
    forms().answers = {"0.5", "777"};
    trigger("mnuAngle");
    trigger("mnuPoint");
    EXPECT_EQ(action("mnuSpeed").text(), QStringLiteral("Rotation &Interval (12)"));
    // The whole caption is replaced, not just its number, as the small 'r' of rotation shows, so
    // the new text must carry the '&' itself.
    EXPECT_EQ(action("mnuAngle").text(), QStringLiteral("A&ngle of rotation (0.5)"));
    EXPECT_EQ(action("mnuPoint").text(), QStringLiteral("&Point of View (777)"));
    EXPECT_EQ(accessKeysOf(menu("mnuOptions")), "axyzlnpisf");
}

TEST_F(MenuTree, MenuBarHoldsTheFiveTitlesAndTheirItemsInOrder) {
    build();
    const QList<QAction*> titles = window().menuBar()->actions();
    ASSERT_EQ(titles.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QMenu* shown = titles[i]->menu();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(titles[i]->isVisible());
        expectItems(*shown, kMenuBar[static_cast<std::size_t>(i)]);
    }
}

TEST_F(MenuTree, ContextMenuIsHiddenFromTheBarAndAloneHoldsTheFillMethod) {
    build();
    const QMenu& popUp = menu("mnuPopUp");
    expectItems(popUp, kPopUp);
    EXPECT_FALSE(popUp.menuAction()->isVisible());
    for (QAction* title : window().menuBar()->actions()) {
        EXPECT_NE(title->menu(), &popUp);
        for (QAction* item : title->menu()->actions()) {
            EXPECT_NE(item->objectName(), QStringLiteral("mnuAPI"));
        }
    }
    // Finding exactly one in the whole window shows that the item exists and has no twin, which
    // its absence from the bar alone would not.
    EXPECT_EQ(window().findChildren<QAction*>(QStringLiteral("mnuAPI")).size(), 1);
}

TEST_F(MenuTree, ControlsStartAsDesigned) {
    build();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("3D Cube Rotation"));

    // Asserted first because the pixel sizes below follow from it: 1575 / 15 = 105 and 285 / 15 =
    // 19.
    ASSERT_EQ(picture().scale().perPixelX(), 15.0f) << "the tables assume 96 DPI";
    EXPECT_EQ(picture().parentWidget(), window().centralWidget());
    EXPECT_EQ(picture().Left(), 120.0f);
    EXPECT_EQ(picture().Top(), 120.0f);
    EXPECT_FALSE(picture().hasMouseTracking());
    EXPECT_EQ(picture().contextMenuPolicy(), Qt::PreventContextMenu);

    // 1575 x 285 twips at 15 twips a pixel.
    QLineEdit& list = faces();
    EXPECT_EQ(list.parentWidget(), &picture());
    EXPECT_EQ(list.geometry(), QRect(0, 0, 105, 19));
    EXPECT_TRUE(list.isReadOnly());
    // isHidden() and not !isVisible(): in a window not yet shown every child is invisible, so only
    // the explicit hiding tells anything.
    EXPECT_TRUE(list.isHidden());
    EXPECT_EQ(list.text(), QStringLiteral("0"));

    // Enabled is the designed setting and not a sign of ticking, which starts only after the first
    // frame.
    EXPECT_TRUE(timer().Enabled());
    EXPECT_EQ(timer().Interval(), 25);
    const QTimer* clock = timer().findChild<QTimer*>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->timerType(), Qt::PreciseTimer);
}

// Raster sizes of its own, read without any image plugin; an SVG icon has none.
TEST_F(MenuTree, IconComesFromTheProgramsRasterResources) {
    build();
    const QList<QSize> sizes = window().windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    // QIcon may return a smaller pixmap than asked for but doesn't enlarge one, so the exact size
    // confirms a source of at least 48 pixels.
    EXPECT_EQ(window().windowIcon().pixmap(48, 48).size(), QSize(48, 48));
}

}  // namespace
}  // namespace zentrel::test
