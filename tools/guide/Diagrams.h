// The guide's diagrams, drawn as SVG from the numbers of the window's scene:
// the culling geometry and the similar triangles of the perspective rule.
#pragma once

#include <string>
#include <vector>

namespace zentrel::guide {

struct Diagram {
    std::string file;  // its name in the guide's folder
    std::string svg;   // its whole text
};

std::vector<Diagram> diagrams();

}  // namespace zentrel::guide
