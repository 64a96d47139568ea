// What the start sets up for the rest of the run: the name the desktop knows
// the program by, and the style that draws the menu bar's overflow button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

namespace {

// Wayland compositors match the window's app id, which Qt takes from this
// name, with the desktop entry's file name less ".desktop"; Qt 6.4 passes on
// a ".desktop" given here.
TEST(StartUp, GivesQtTheApplicationIdAsTheDesktopFileName) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("example.zentrel.Zentrel"));
}

// A fresh copy of the style the start-up style stands in for.
std::unique_ptr<QStyle> qtsOwnStyle() {
    const auto* startUp = qobject_cast<const QProxyStyle*>(QApplication::style());
    return std::unique_ptr<QStyle>(startUp ? QStyleFactory::create(startUp->baseStyle()->name())
                                           : nullptr);
}

QImage pictureOf(const QIcon& icon) {
    return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The overflow button the menu bar builds shows the arrow Qt's own style
// draws for the bar's direction: pointing right in a left-to-right bar, left
// in a right-to-left one.
TEST(StartUpStyle, TheMenuBarsOverflowArrowIsQtsOwnForEitherDirection) {
    const std::unique_ptr<QStyle> qtsOwn = qtsOwnStyle();
    ASSERT_TRUE(qtsOwn);
    QImage shown[2];
    const Qt::LayoutDirection directions[] = {Qt::LeftToRight, Qt::RightToLeft};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "left to right" : "right to left");
        QGuiApplication::setLayoutDirection(directions[i]);
        QMenuBar bar;
        const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        ASSERT_NE(overflow, nullptr);
        shown[i] = pictureOf(overflow->icon());
        EXPECT_FALSE(shown[i].isNull());
        EXPECT_EQ(shown[i], pictureOf(qtsOwn->standardIcon(
                                QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar)));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_NE(shown[0], shown[1]);
}

// A tool bar laid out downwards takes the vertical arrow.
TEST(StartUpStyle, TheVerticalOverflowArrowIsQtsOwn) {
    const std::unique_ptr<QStyle> qtsOwn = qtsOwnStyle();
    ASSERT_TRUE(qtsOwn);
    const QImage shown =
        pictureOf(QApplication::style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton));
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown, pictureOf(qtsOwn->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)));
}

}  // namespace
