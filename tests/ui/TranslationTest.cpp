// The window in each language it is translated into, from the compiled
// catalogues of the build: each item has an access key of its own in its menu,
// as in English. (That every text is translated, the catalogue test checks.)
#include <QCoreApplication>
#include <QFile>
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

// The window with one of the program's own catalogues installed.
class WithCatalogue : public WindowTest {
  protected:
    void install(const char* language) {
        const QString catalogue =
            QStringLiteral(ZENTREL_CATALOGUES "/zentrel_%1.qm").arg(QLatin1String(language));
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

class Translated : public WithCatalogue, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        install(GetParam());
    }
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

// The window in German, from the program's own German catalogue.
class InGerman : public WithCatalogue {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        install("de");
    }
};

// The German sentence has its own order: the reason and the name the damaged
// file is kept under go where the translation puts them, the reason itself in
// German; standard error has the same message in English.
TEST_F(InGerman, AStoreThatCannotBeReadIsToldWithTheReasonAndTheKeptNameInPlace) {
    QByteArray junk;  // as the settings messages' test makes it: a file no reader parses
    for (unsigned i = 0; i < 20000; ++i) {
        junk.append(static_cast<char>((i * 2654435761u) >> 24));
    }
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(junk);
    file.close();
    testing::internal::CaptureStderr();
    build();
    const std::string error = testing::internal::GetCapturedStderr();
    window().show();
    ASSERT_TRUE(waitUntil([this] { return !forms().messages.empty(); }));
    const std::string path = iniPath().toStdString();
    EXPECT_EQ(forms().messages,
              std::vector<std::string>{"Die Einstellungen konnten nicht gelesen werden: " + path +
                                       " ist beschädigt. Die Datei ist als " + path +
                                       ".unreadable aufbewahrt. Für alles, was nicht gelesen "
                                       "werden konnte, gelten die Standardwerte."});
    EXPECT_EQ(error, "Zentrel: The settings could not be read: " + path +
                         " is damaged. It is kept as " + path +
                         ".unreadable. What could not be read starts from the defaults.\n");
}

// Numbers as German writes them: proposed and shown with the decimal comma,
// read with it, and a point that may group thousands refused, in German.
TEST_F(InGerman, TheDialogsReadAndWriteTheDecimalComma) {
    openStopped();
    forms().answers = {"0,05", "5.000", "2500,5"};
    trigger("mnuAngle");
    trigger("mnuPoint");
    trigger("mnuPoint");
    ASSERT_EQ(forms().asked.size(), 3u);
    EXPECT_EQ(forms().asked[0].prompt, "Drehwinkel im Bogenmaß eingeben (eine Zahl wie 0,05):");
    EXPECT_EQ(forms().asked[0].title, "Drehwinkel");
    EXPECT_EQ(forms().asked[1].title, "Augpunkt");
    EXPECT_EQ(forms().asked[2].proposed, forms().asked[1].proposed);  // "5.000" was not taken
    EXPECT_EQ(caption("mnuAngle"), QStringLiteral("Drehwinkel (0,05)"));
    EXPECT_EQ(caption("mnuPoint"), QStringLiteral("Augpunkt (2500,5)"));
    EXPECT_EQ(forms().messages,
              std::vector<std::string>{
                  "„5.000“ kann 5,000 oder 5000 bedeuten; bitte ohne Punkt schreiben."});
}

}  // namespace
}  // namespace zentrel::test
