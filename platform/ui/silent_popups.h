// A pop-up responder that shows nothing: messages are dropped, questions
// answered "no" and every selection cancelled. For the tools, benchmarks and
// fuzz targets that run the program's code without a person at the screen.
#pragma once

#include "platform/ui/popup.h"

class SilentPopupResponder : public PopupResponder {
  public:
    void Message(const std::string&, const std::string&) override {}
    int Confirm(const std::string&, const std::string&) override { return 0; }
    int Prompt(const std::string&, const std::string&, std::string&, int) override { return -1; }
    int SelectFile(const std::string&, const std::string&, const std::string&,
                   std::string&) override {
        return 0;
    }
    int SelectFolder(const std::string&, const std::string&, std::string&) override { return 0; }
};
