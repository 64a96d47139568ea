/*
 * Resolves the web host, leaving the fallback to GetSetting's default argument.
 */
#include "SettingsStore.h"

namespace zentrel {

std::string webHost(const SettingsStore& store) {
    return store.GetSetting("WebHost", kDefaultWebHost);
}

}  // namespace zentrel
