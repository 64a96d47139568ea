// The numbers in the answers to the guide's exercises, computed by the code,
// and the check that each answer in the guide states them.
#pragma once

#include <ostream>
#include <string>

namespace zentrel::guide {

// One line an exercise: "answer 3.1: 1300 | 3380", the numbers its answer must state.
void printExerciseAnswers(std::ostream& out);

// Every "**Answer N.k.**" paragraph of the guide states each number of the
// figures' "answer N.k:" line, and every such line has its paragraph. Says
// what is missing on the stream; true when nothing is.
bool guideStatesTheAnswers(const std::string& guideText, const std::string& figuresText,
                           std::ostream& problems);

}  // namespace zentrel::guide
