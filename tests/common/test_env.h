// What every test that touches panels or files needs: a temporary home (so no
// test touches the user's files), the user interface off screen, the
// program's support folder, and scripted answers to pop-ups.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/popup.h"

// Answers pop-ups from a script and remembers what was shown.
class ScriptedPopups : public PopupResponder {
  public:
    struct Shown {
        std::string title, text;
    };
    std::vector<Shown> messages;               // MessagePopup calls, in order
    std::vector<Shown> confirms;               // ConfirmPopup calls, in order
    std::vector<Shown> prompts;                // PromptPopup calls, in order
    std::deque<int> confirm_answers;           // 1 yes, 0 no; empty: no
    std::deque<std::string> prompt_answers;    // empty: cancelled
    std::deque<std::string> selection_answers; // files and folders; empty: cancelled

    void Message(const std::string& title, const std::string& text) override;
    int Confirm(const std::string& title, const std::string& text) override;
    int Prompt(const std::string& title, const std::string& text, std::string& answer,
               int maxLength) override;
    int SelectFile(const std::string& title, const std::string& startFolder,
                   const std::string& pattern, std::string& path) override;
    int SelectFolder(const std::string& title, const std::string& startFolder,
                     std::string& path) override;
};

class PeluTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The temporary home of this test, and the program's data folder in it.
    std::string home() const { return home_; }
    std::string data_folder() const;
    // The folder with the program's shipped support files (menu.uir, data/, icons/).
    static std::string support_folder();
    // Copies the shipped support files into a fresh folder the test may change.
    std::string copy_support_folder();
    // Runs pending events for a while (timer ticks, deferred deletes).
    static void Pump(int ms = 50);

    ScriptedPopups popups;

  private:
    std::string home_;
};

std::string Read_file(const std::string& path);
void Write_file(const std::string& path, const std::string& text);
