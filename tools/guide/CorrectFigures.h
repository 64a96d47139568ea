// Worked examples of the correct stages, each printed from the code that draws
// the correct pictures: a triangle clipped against the near plane, the pixels a
// triangle covers, a pixel of the depth buffer, and the turn kept as one total.
#pragma once

#include <ostream>

namespace zentrel::guide {

void printCorrectStages(std::ostream& out);

// The numbers the exercises on the correct stages ask for, as "answer" lines.
void printCorrectStageAnswers(std::ostream& out);

}  // namespace zentrel::guide
