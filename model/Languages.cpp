/*
 * Tries each asked language in turn, cutting its name back one underscore part at a time, and
 * stops at the first that is English or available.
 */
#include "Languages.h"

#include <algorithm>

namespace zentrel {

std::string chooseLanguage(const std::vector<std::string>& asked,
                           const std::vector<std::string>& available) {
    for (const std::string& entry : asked) {
        // "de_CH.UTF-8@euro" and "de-CH" alike are looked for as "de_CH".
        std::string name = entry.substr(0, entry.find_first_of(".@"));
        std::replace(name.begin(), name.end(), '-', '_');
        for (;;) {
            if (name == "en" || name == "C" || name == "POSIX") {
                return {};  // the source texts
            }
            if (std::find(available.begin(), available.end(), name) != available.end()) {
                return name;
            }
            // zh_Hant_TW is tried as zh_Hant, then as zh. A leading underscore is not cut, since
            // that would leave an empty name.
            const std::size_t cut = name.rfind('_');
            if (cut == std::string::npos || cut == 0) {
                break;
            }
            name.erase(cut);
        }
    }
    return {};
}

}  // namespace zentrel
