// The window in each language it is translated into, from the compiled
// catalogues of the build: each item has an access key of its own in its menu,
// as in English. (That every text is translated, the catalogue test checks.)
#include <QCoreApplication>
#include <QMenuBar>
#include <QTranslator>
#include <set>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

// The letter after the caption's one '&', lower case; none when the caption
// has no mark or more than one.
QChar accessKey(const QString& caption) {
    const qsizetype mark = caption.indexOf(u'&');
    if (mark < 0 || mark + 1 >= caption.size() || caption.indexOf(u'&', mark + 1) >= 0) {
        return QChar();
    }
    return caption[mark + 1].toLower();
}

void expectAccessKeysOfTheirOwn(const QList<QAction*>& items, const QString& where) {
    std::set<QChar> seen;
    for (const QAction* item : items) {
        if (item->isSeparator()) {
            continue;
        }
        const QChar key = accessKey(item->text());
        EXPECT_FALSE(key.isNull()) << where.toStdString() << ": " << item->text().toStdString();
        EXPECT_TRUE(seen.insert(key).second)
            << where.toStdString() << ": " << item->text().toStdString() << " shares its key";
    }
}

class Translated : public WindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        const QString catalogue =
            QStringLiteral(ZENTREL_CATALOGUES "/zentrel_%1.qm").arg(GetParam());
        ASSERT_TRUE(translator_.load(catalogue)) << catalogue.toStdString();
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator_);
        WindowTest::TearDown();
    }

  private:
    QTranslator translator_;
};

TEST_P(Translated, EveryMenuHasAnAccessKeyOfItsOwnForEachItem) {
    build();
    EXPECT_NE(window().windowTitle(), QStringLiteral("3D Cube Rotation"));
    const QList<QAction*> titles = window().menuBar()->actions();
    expectAccessKeysOfTheirOwn(titles, QStringLiteral("menu bar"));
    QList<QMenu*> menus;
    for (const QAction* title : titles) {
        menus.append(title->menu());
    }
    menus.append(&menu("mnuPopUp"));
    for (const QMenu* shown : menus) {
        expectAccessKeysOfTheirOwn(shown->actions(), shown->objectName());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::Values(ZENTREL_LANGUAGE_LIST));

}  // namespace
}  // namespace zentrel::test
