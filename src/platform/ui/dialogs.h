#pragma once
// Message boxes and questions go through this service: real Qt dialogs in
// the program, scripted answers and a record of what was shown in tests.

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::ui {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // ShowMessage: an information box with an OK button; texts are CP932.
    virtual void showMessage(const std::string& text) = 0;
    // A box with a caption, buttons and icon; gives the button pressed.
    virtual MsgResult messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                                 MsgIcon icon) = 0;
    // An exception that reached the event loop, shown as the application does.
    virtual void showError(const std::string& text) = 0;
};

// Real dialogs on Qt (modal; timers and datagrams go on during them).
std::unique_ptr<Dialogs> makeQtDialogs();

// For tests: every box is recorded; questions take the next scripted answer
// (or defaultAnswer when none is left). Nothing blocks.
class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Message, Box, Error };
    struct Shown {
        Kind kind;
        std::string text;
        std::string caption;
        MsgButtons buttons = MsgButtons::Ok;
    };
    std::vector<Shown> shown;
    std::deque<MsgResult> answers;
    MsgResult defaultAnswer = MsgResult::Ok;

    void showMessage(const std::string& text) override;
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    void showError(const std::string& text) override;

    // How many shown boxes (of any kind) have exactly this text / contain it.
    int count(const std::string& text) const;
    int countContaining(const std::string& part) const;
    void clear() { shown.clear(); }
};

} // namespace mirelo::ui
