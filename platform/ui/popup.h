// Pop-ups go through one replaceable responder: the program's shows dialogs,
// tests install one that answers from a script and records what was shown.
#pragma once

#include <string>
#include <vector>

class PopupResponder {
  public:
    virtual ~PopupResponder() = default;
    virtual void Message(const std::string& title, const std::string& text) = 0;
    // 1 for yes, 0 for no.
    virtual int Confirm(const std::string& title, const std::string& text) = 0;
    // Returns 0 and fills `answer` when the user confirmed, a negative value when cancelled.
    virtual int Prompt(const std::string& title, const std::string& text, std::string& answer,
                       int maxLength) = 0;
    // Returns 1 and fills `path` when a file or folder was chosen, 0 when cancelled.
    virtual int SelectFile(const std::string& title, const std::string& startFolder,
                           const std::string& pattern, std::string& path) = 0;
    virtual int SelectFolder(const std::string& title, const std::string& startFolder,
                             std::string& path) = 0;
    // A context menu at the mouse: the index of the item chosen, -1 when dismissed.
    virtual int Menu(const std::vector<std::string>& items) {
        (void)items;
        return -1;
    }
};

// Installs a responder (nullptr restores the dialogs); returns the previous one.
PopupResponder* SetPopupResponder(PopupResponder* responder);

int MessagePopup(const std::string& title, const std::string& text);
int ConfirmPopup(const std::string& title, const std::string& text);
// `buffer` receives at most `maxLength` characters (and a terminator).
int PromptPopup(const std::string& title, const std::string& text, char* buffer, int maxLength);
int FileSelectPopup(const std::string& title, const std::string& startFolder,
                    const std::string& pattern, std::string& path);
// Shows a context menu of `items` at the mouse; returns the index of the item
// chosen, or -1 when the menu was dismissed.
int RunPopupMenu(const std::vector<std::string>& items);
int DirSelectPopup(const std::string& title, const std::string& startFolder, std::string& path);
