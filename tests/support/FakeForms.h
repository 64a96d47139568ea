// A stand-in for the dialogs and the desktop, for every test that opens the
// window without a person in front of it.
#pragma once

#include <QUrl>
#include <deque>
#include <string>
#include <vector>

#include "FormServices.h"

namespace zentrel::test {

struct Asked {
    std::string prompt;
    std::string title;
    std::string proposed;
};

// Answers the dialogs from a queue (the empty text, as for Cancel, when it
// runs dry) and records every question, message and address.
class FakeForms : public FormServices {
  public:
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& proposed) override;
    void msgBox(const std::string& text) override { messages.push_back(text); }
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return opens;
    }

    std::deque<std::string> answers;
    std::vector<Asked> asked;
    std::vector<std::string> messages;
    bool opens = true;
    std::vector<QUrl> opened;
};

}  // namespace zentrel::test
