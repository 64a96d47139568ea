// The figures the guide quotes, each computed by the program's own code on a
// scene set up as the window sets it up.
#pragma once

#include <ostream>

namespace zentrel::guide {

// Writes every figure, one labelled line each. The output is the same on
// every run; the guide's test compares it with the committed copy.
void printFigures(std::ostream& out);

}  // namespace zentrel::guide
