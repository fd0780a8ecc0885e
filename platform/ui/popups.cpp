// Pop-ups: Qt dialogs by default, or whatever responder is installed.
#include <QCursor>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include <cstring>

#include "platform/ui/popup.h"
#include "platform/ui/qt_text.h"

namespace {

QString From_bytes(const std::string& s) {
    return platform::Qt_text(s);
}

// Holds no state, so one shared instance serves every call. Each dialog is modal and has no parent
// window; the call returns only once the user closes it, while Qt keeps handling other events.
class DialogResponder : public PopupResponder {
  public:
    void Message(const std::string& title, const std::string& text) override {
        QMessageBox::information(nullptr, From_bytes(title), From_bytes(text));
    }
    int Confirm(const std::string& title, const std::string& text) override {
        return QMessageBox::question(nullptr, From_bytes(title), From_bytes(text)) ==
               QMessageBox::Yes;
    }
    int Prompt(const std::string& title, const std::string& text, std::string& answer,
               int /*maxLength*/) override {
        bool ok = false;
        QString s = QInputDialog::getText(nullptr, From_bytes(title), From_bytes(text),
                                          QLineEdit::Normal, QString(), &ok);
        // `ok` separates a cancel from an empty answer: confirming a blank field still returns 0,
        // with `answer` empty.
        if (!ok) return -1;
        answer = platform::Std_text(s); // PromptPopup cuts it to fit
        return 0;
    }
    int SelectFile(const std::string& title, const std::string& startFolder,
                   const std::string& pattern, std::string& path) override {
        QString s = QFileDialog::getOpenFileName(nullptr, From_bytes(title),
                                                 From_bytes(startFolder), From_bytes(pattern));
        // A cancelled dialog yields an empty string, and `path` then keeps what the caller had in
        // it.
        if (s.isEmpty()) return 0;
        path = s.toStdString();
        return 1;
    }
    int SelectFolder(const std::string& title, const std::string& startFolder,
                     std::string& path) override {
        QString s =
            QFileDialog::getExistingDirectory(nullptr, From_bytes(title), From_bytes(startFolder));
        if (s.isEmpty()) return 0;
        path = s.toStdString();
        return 1;
    }
    int Menu(const std::vector<std::string>& items) override {
        QMenu menu;
        for (const std::string& item : items)
            menu.addAction(From_bytes(item));
        const QAction* chosen = menu.exec(QCursor::pos());
        // Actions keep the order they were added in, so the position matches the index in `items`:
        // choosing "C" from A, B, C gives 2. A dismissed menu gives a null action.
        return chosen ? static_cast<int>(menu.actions().indexOf(chosen)) : -1;
    }
};

DialogResponder g_dialogs;
// Never null, so the functions below call through it unchecked. It does not own an installed
// responder, which must outlive its time here.
PopupResponder* g_responder = &g_dialogs;

} // namespace

PopupResponder* SetPopupResponder(PopupResponder* responder) {
    // The built-in dialogs are reported as nullptr, so handing the returned value back to this
    // function restores whatever was active before.
    PopupResponder* old = g_responder == &g_dialogs ? nullptr : g_responder;
    g_responder = responder ? responder : &g_dialogs;
    return old;
}

int MessagePopup(const std::string& title, const std::string& text) {
    g_responder->Message(title, text);
    return 0;
}

int ConfirmPopup(const std::string& title, const std::string& text) {
    return g_responder->Confirm(title, text) ? 1 : 0;
}

int PromptPopup(const std::string& title, const std::string& text, char* buffer, int maxLength) {
    std::string answer;
    int status = g_responder->Prompt(title, text, answer, maxLength);
    // On a cancel the buffer stays untouched. A negative length also stops here, before the cast
    // to size_t would turn it into a huge one.
    if (status < 0 || maxLength < 0) return status;
    // The limit counts bytes, and `buffer` needs maxLength + 1 of them. With a limit of 5, "abcdé"
    // (6 bytes) is cut to the 4 bytes of "abcd", as é would be split.
    const size_t n = Utf8_cut(answer, static_cast<size_t>(maxLength));
    std::memcpy(buffer, answer.data(), n);
    buffer[n] = '\0';
    return 0;
}

int FileSelectPopup(const std::string& title, const std::string& startFolder,
                    const std::string& pattern, std::string& path) {
    return g_responder->SelectFile(title, startFolder, pattern, path);
}

int DirSelectPopup(const std::string& title, const std::string& startFolder, std::string& path) {
    return g_responder->SelectFolder(title, startFolder, path);
}

int RunPopupMenu(const std::vector<std::string>& items) {
    // A responder that does not override Menu answers -1, as if dismissed.
    return g_responder->Menu(items);
}
