/*
 * Records each question before it takes the front answer off the queue, so a question that finds
 * no answer is still recorded.
 */
#include "FakeForms.h"

namespace zentrel::test {

std::string FakeForms::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& proposed) {
    asked.push_back({prompt, title, proposed});
    if (answers.empty()) {
        return {};
    }
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace zentrel::test
