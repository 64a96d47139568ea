// Which of its languages the program shows, from the person's list of
// languages: the one rule for the window and the page.
#pragma once

#include <string>
#include <vector>

namespace zentrel {

// The first of the asked languages (in the person's order, as "de-CH",
// "de_CH.UTF-8" or "fr") that is one of the available ones, a region's name
// finding its language's ("de-CH" finds "de"); none (the English source
// texts) when English comes first or none is available.
std::string chooseLanguage(const std::vector<std::string>& asked,
                           const std::vector<std::string>& available);

}  // namespace zentrel
