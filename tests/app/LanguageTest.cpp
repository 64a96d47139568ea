// One language for the whole run, chosen from the person's list of languages
// (LANGUAGE here) as the program starts: the first one the program has a
// catalogue for, English stopping the search. Qt's own texts and the layout's
// direction follow the program's language, whatever Qt has a catalogue for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// What the program shows when started with LANGUAGE set so, the rest of the
// locale plain.
std::string shownWith(const std::string& language) {
    const std::string command = "env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=" + language +
                                " QT_QPA_PLATFORM=offscreen '" ZENTREL_LANGUAGE_SHOWN "'";
    FILE* output = popen(command.c_str(), "r");
    std::string shown;
    char buffer[256];
    while (output != nullptr && std::fgets(buffer, sizeof buffer, output) != nullptr) {
        shown += buffer;
    }
    if (output != nullptr) {
        pclose(output);
    }
    return shown;
}

TEST(Language, OneLanguagePerRunTheFirstOfThePersonsThatTheProgramHas) {
    const std::string english = "3D Cube Rotation\nCancel\nleft to right\n";
    const std::string german = "3D-Würfeldrehung\nAbbrechen\nleft to right\n";
    const struct {
        const char* language;
        const std::string& shown;
    } cases[] = {
        {"fr", english},     // Qt has French, the program has not: all English
        {"fr:de", german},   // the first the program has
        {"en:de", english},  // English asked first
        {"ar", english},     // never mirrored while the texts are English
        {"he", english},    {"xx", english},
        {"de_CH", german},  // the region's catalogue would come first; the language's serves
        {"de", german},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownWith(c.language), c.shown) << "LANGUAGE=" << c.language;
    }
}

}  // namespace
