/*
 * Runs chooseLanguage over a table of language lists, each in order of preference, and compares
 * the catalogue name it returns with the expected one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Languages.h"

namespace zentrel {
namespace {

TEST(ChooseLanguage, TakesTheFirstAskedThatIsAvailableAndStopsAtEnglish) {
    const std::vector<std::string> german = {"de"};
    const std::vector<std::string> two = {"de", "pt_BR"};
    const struct {
        std::vector<std::string> asked;
        // Bound to one of the two vectors above, which must outlive the table.
        const std::vector<std::string>& available;
        // Empty when no catalogue is chosen: {"fr"} matches nothing, while {"en", "de"} stops at
        // English before de is reached.
        std::string chosen;
    } cases[] = {
        {{"fr"}, german, ""},
        {{"fr", "de"}, german, "de"},
        {{"en", "de"}, german, ""},
        {{"en-US", "de"}, german, ""},
        {{"de-CH"}, german, "de"},
        {{"de_CH.UTF-8"}, german, "de"},
        {{"de_DE@euro"}, german, "de"},
        {{"ar", "he"}, german, ""},
        {{"xx"}, german, ""},
        {{}, german, ""},
        {{"C", "de"}, german, ""},
        {{"pt-BR"}, two, "pt_BR"},
        {{"pt", "de"}, two, "de"},  // a region's catalogue does not serve the whole language
        {{"fr-CA", "pt_BR", "de"}, two, "pt_BR"},
    };
    for (const auto& c : cases) {
        // Labels a failing case: fr then de prints as "fr:de:", an empty list as nothing.
        std::string asked;
        for (const std::string& a : c.asked) {
            asked += a + ":";
        }
        EXPECT_EQ(chooseLanguage(c.asked, c.available), c.chosen) << asked;
    }
}

}  // namespace
}  // namespace zentrel
