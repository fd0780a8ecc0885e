// What every test that touches panels or files needs: a temporary home (so no
// test touches the user's files), the user interface off screen, the
// program's support folder, and scripted answers to pop-ups.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/popup.h"

// The tests' waits read in seconds and milliseconds (20s, 300ms).
using namespace std::chrono_literals;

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
    // Runs events until `done` holds or `within` has passed; returns done().
    // Between rounds the thread sleeps in the event loop's own wait, which an
    // event (a finished job, a timer tick, a socket's data) ends at once.
    static bool Wait_for(const std::function<bool()>& done,
                         std::chrono::milliseconds within = std::chrono::seconds(20));
    // Runs events while `time` passes, sleeping between them: for what must
    // not happen in that time (a timer that must not fire, a load held back).
    static void Let_time_pass(std::chrono::milliseconds time);

    ScriptedPopups popups;

  private:
    std::string home_;
};

std::string Read_file(const std::string& path);
void Write_file(const std::string& path, const std::string& text);
