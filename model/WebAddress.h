// The web page's address: the stored host checked, and the address put
// together from its parts, so that nothing typed into the store can turn it
// into another address or a command line. Standard C++ only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

// A host name as it may stand in an http address: labels of 1 to 63 ASCII
// letters, digits and hyphens (not starting or ending with a hyphen) joined by
// dots, 253 characters at most, optionally followed by ":port" with a port of
// 1 to 65535. Nothing else (no spaces, no user, no path).
bool isValidWebHost(std::string_view text);

// http://host[:port]/3d/ for a stored host; no value when the host is not one.
std::optional<std::string> webSiteAddress(std::string_view host);

}  // namespace zentrel
