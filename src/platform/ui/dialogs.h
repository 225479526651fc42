#pragma once
// Message boxes, questions and the font, colour and file dialogs go through
// this service: real Qt dialogs in the program, scripted answers and a record
// of what was shown in tests.

#include "platform/values/font_and_colour.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::ui {

class FindDialog;
class ModelessDialog;

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

// What an open or save dialog is asked with, in the class library's terms. Filter is
// "description|patterns|description|patterns..." with patterns separated by
// ";"; FileName and DefaultExt are CP932.
struct OpenFileRequest {
    Bytes Filter;
    Bytes DefaultExt;
    Bytes FileName;
    std::filesystem::path InitialDir;
    bool operator==(const OpenFileRequest&) const = default;
    // Readies a dialog that several places share for its next showing:
    // extension, file name and filter (given in UTF-8) every time, and the
    // folder it starts in when there is one.
    void prepare(const char* ext, const char* utf8FileName, const char* utf8Filter,
                 const std::filesystem::path& startFolder);
};

// The file name of a chosen path, without its folders, in CP932: what a
// caption shows of the choice and what a bare-name setting keeps.
Bytes chosenFileName(const std::filesystem::path& chosen);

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
    // Modal choices; nothing when the user cancels. A font choice carries
    // its colour. The defaults cancel, for services that offer no dialogs.
    virtual std::optional<FontSpec> chooseFont(const FontSpec& initial);
    virtual std::optional<Color> chooseColor(Color initial);
    virtual std::optional<std::filesystem::path> chooseOpenFile(const OpenFileRequest& request);
    // A file to write: it need not exist, and an existing one is chosen
    // without a question (the caller replaces it).
    virtual std::optional<std::filesystem::path> chooseSaveFile(const OpenFileRequest& request);
    // A modeless find or replace dialog on the component's values (see
    // FindDialog): it stays up beside the windows and fires the
    // component's events until it is closed. The default opens nothing.
    virtual std::unique_ptr<ModelessDialog> openFindDialog(FindDialog& dialog);
};

// The class library's dialog components: each holds its value between uses,
// opens on it and takes the choice on OK; a cancel leaves it as it was.
class ColorDialog {
public:
    ui::Color Color = clBlack;
    bool Execute(Dialogs& dialogs);
};

class FontDialog {
public:
    FontSpec Font;
    bool Execute(Dialogs& dialogs);
};

class OpenDialog : public OpenFileRequest {
public:
    // The file chosen on the last OK (empty before).
    std::filesystem::path Path;
    bool Execute(Dialogs& dialogs);
};

class SaveDialog : public OpenFileRequest {
public:
    // The file chosen on the last OK (empty before).
    std::filesystem::path Path;
    bool Execute(Dialogs& dialogs);
};

// ---- the modeless find and replace dialogs

// An open modeless dialog, as the service made it.
class ModelessDialog {
public:
    virtual ~ModelessDialog() = default;
    // Shows it again (it may have been closed by the user) at the
    // component's place, in front of the other windows.
    virtual void reopen() = 0;
};

// The class library's find dialog: the find text and options are kept
// between uses; the dialog opens on them and its buttons write them back
// before they fire the event. Events run as they are: a form passes them
// through its application's handler trampoline.
class FindDialog {
public:
    FindDialog() = default;
    FindDialog(const FindDialog&) = delete;
    FindDialog& operator=(const FindDialog&) = delete;
    virtual ~FindDialog();

    Bytes FindText;
    bool Down = true;
    bool MatchCase = false;
    bool WholeWord = false;
    // Where the dialog's frame goes, in screen coordinates.
    int Left = 0;
    int Top = 0;
    // "次を検索".
    std::function<void()> OnFind;

    // Opens the dialog at Left and Top and returns at once; an open one
    // comes forward there.
    void Execute(Dialogs& dialogs);
    // Closes it; Execute opens it again on the same values.
    void CloseDialog() { window_.reset(); }
    bool IsOpen() const { return window_ != nullptr; }
    virtual bool IsReplace() const { return false; }

    // The dialog's buttons, once its values are written back (the Qt
    // dialog presses them, and so do tests).
    void pressFindNext();

private:
    std::unique_ptr<ModelessDialog> window_;
};

// The replace dialog: the find dialog's values and a replace text. It has
// no direction of its own: Down stays as set.
class ReplaceDialog final : public FindDialog {
public:
    Bytes ReplaceText;
    // Which button fired the last OnReplace: "すべて置換" or "置換して次に".
    bool ReplaceAll = false;
    std::function<void()> OnReplace;
    bool IsReplace() const override { return true; }
    void pressReplace();
    void pressReplaceAll();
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
    // The next answers of the font, colour, open and save dialogs: nothing
    // stands for a cancel, and so does an empty queue. Each dialog opened
    // records what it was opened on.
    std::deque<std::optional<FontSpec>> fontAnswers;
    std::deque<std::optional<Color>> colorAnswers;
    std::deque<std::optional<std::filesystem::path>> fileAnswers;
    std::deque<std::optional<std::filesystem::path>> saveAnswers;
    std::vector<FontSpec> fontsAsked;
    std::vector<Color> colorsAsked;
    std::vector<OpenFileRequest> filesAsked;
    std::vector<OpenFileRequest> savesAsked;
    // Each opening of a find or replace dialog, where it was put.
    struct FindShown {
        bool replace = false;
        int left = 0;
        int top = 0;
        bool operator==(const FindShown&) const = default;
    };
    std::vector<FindShown> findDialogsShown;

    void showMessage(const std::string& text) override;
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    void showError(const std::string& text) override;
    std::optional<FontSpec> chooseFont(const FontSpec& initial) override;
    std::optional<Color> chooseColor(Color initial) override;
    std::optional<std::filesystem::path> chooseOpenFile(const OpenFileRequest& request) override;
    std::optional<std::filesystem::path> chooseSaveFile(const OpenFileRequest& request) override;
    std::unique_ptr<ModelessDialog> openFindDialog(FindDialog& dialog) override;

    // How many shown boxes (of any kind) have exactly this text / contain it.
    int count(const std::string& text) const;
    int countContaining(const std::string& part) const;
    void clear() { shown.clear(); }
};

} // namespace mirelo::ui
