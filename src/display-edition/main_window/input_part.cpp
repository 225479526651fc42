// The input part: keys of RichEdit1 and the commit of a typed caption line,
// the first station on the road of every own caption line.
#include "suite/caption/input_keys.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/edit_commands.h"
#include "suite/lan/text_line.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/virtual_keys.h"

#include <chrono>

namespace mirelo::display {

using text::sj;
using ui::kVkEscape, ui::kVkF1, ui::kVkF2, ui::kVkF6, ui::kVkF7, ui::kVkF8, ui::kVkF11, ui::kVkF12;

namespace {

// Milliseconds since local midnight of the wall clock.
int msSinceMidnight(const Services& s) { return s.timeOfDay().msSinceMidnight(); }

// Replacing: the input becomes the text alone. Inserting: the text takes
// the place of the selection, or goes in at the caret.
void putMemoText(ui::Memo& input, const Bytes& text, bool replace)
{
    if (replace) {
        input.clear();
        input.setText(text);
        input.setSelStart(static_cast<int>(text.size()));
        input.setSelLength(0);
        return;
    }
    input.setSelText(text);
}

} // namespace

void Tvesk2e::RichEdit1KeyDown(int& key, ui::ShiftState shift)
{
    if (CheckBox24->Checked() && !InputStartCaptured) {
        InputStartCaptured = true;
        InputStartTime = msSinceMidnight(services_);
    }
    // The key itself is left to the control.
    if (inputKeys.keyDown(key, shift.shift))
        return;
    switch (key) {
    case kVkEscape: {
        inputKeys.resetInputCharSize();
        // The box's own cut, so that Ctrl+Z brings the text back; an empty
        // input cuts nothing and leaves the clipboard as it was.
        RichEdit1->selectAll();
        const Bytes cut = RichEdit1->cutSelection();
        if (!cut.empty())
            services_.clipboard.setText(cut);
        InputStartCaptured = false;
        break;
    }
    case kVkF1:
        keySteps.putMemoRow(key);
        InputStartCaptured = false;
        break;
    case kVkF12: {
        // An empty line ahead of the text, then the text.
        const Bytes saved = RichEdit1->Text();
        RichEdit2->SetFocus();
        RichEdit1->clear();
        RichEdit1->SetFocus();
        CommitInputPart();
        RichEdit1->setText(saved);
        CommitInputPart();
        break;
    }
    default:
        if (key >= kVkF2 && key <= kVkF6)
            keySteps.putMemoRow(key);
        break;
    }
}

void Tvesk2e::RichEdit1KeyPress(char& key)
{
    if (key != 13)
        return;
    inputKeys.resetInputCharSize();
    if (!CheckBox29->Checked() && Timer1->Interval() == 0) {
        // A tick that is not a number stops the commit here.
        Screen.scroll().ScrollTickMs = text::strToInt(Edit11->Text());
        Timer1->setInterval(Screen.scroll().ScrollTickMs);
    }
    CommitInputPart();
    key = 0;
}

// Memo texts of the function-key memo window; nothing before it exists.
void Tvesk2e::KeySteps::putMemoRow(int key)
{
    if (!w_.program_.toolWindowsCreated())
        return;
    const auto [edit, replace] = w_.program_.functionKeyMemoWindow().memoOfKey(key);
    if (edit)
        putMemoText(*w_.RichEdit1, edit->Text(), replace->Checked());
}

void Tvesk2e::KeySteps::bracketsPut()
{
    w_.RichEdit1->setSelStart(0);
    w_.RichEdit1->setSelLength(0);
}

void Tvesk2e::KeySteps::undoLastInput(bool after) { w_.UndoLastInput(after); }

// In send-to-all mode without the local echo the own screen shows nothing
// of its own, so it takes no command either.
bool Tvesk2e::KeySteps::showsOwnLines() const { return w_.commitRoad.showsOwnLines(); }

void Tvesk2e::KeySteps::deleteLastDisplayedChar() { w_.DeleteLastDisplayedChar(); }

void Tvesk2e::KeySteps::clearScreen() { w_.ClearScreen(); }

void Tvesk2e::KeySteps::sendEditCommand(bool clear)
{
    w_.SendEditCommand(editCommandText(clear ? EditCommandKind::Cls : EditCommandKind::Del));
}

void Tvesk2e::RichEdit1KeyUp(int key) { SendMonitorText(key); }

void Tvesk2e::CommitInputPart() { SendInputLine(RichEdit1->Text()); }

bool Tvesk2e::SendInputLine(const Bytes& line) { return commitRoad.commit(line); }

void Tvesk2e::CommitSteps::refuseTooLong() { w_.warn(sj("全角256字以上の文字を送ろうとした。")); }

bool Tvesk2e::CommitSteps::sendToAll() const { return w_.CheckBox73->Checked(); }

bool Tvesk2e::CommitSteps::localEcho() const { return w_.CheckBox41->Checked(); }

void Tvesk2e::CommitSteps::showOwnLine(const std::string& text)
{
    if (w_.CheckBox45->Checked())
        w_.FoldLineToColumns(text);
    else
        w_.AppendDisplayLine(text);
}

bool Tvesk2e::CommitSteps::hasPartner() const { return w_.MemberTable.HasPartner; }

void Tvesk2e::CommitSteps::sendToPartnerMonitor(const std::string& text) { w_.SendToPartnerMonitor(text); }

bool Tvesk2e::CommitSteps::lanInput() const { return w_.CheckBox22->Checked(); }

void Tvesk2e::CommitSteps::sendToMembers(const std::string& text)
{
    w_.SendTextToMembers(text);
    if (TForm7* recorder = w_.program_.runningKaraokeRecorder())
        recorder->AppendRecordLine(sj("[自分]"), text);
}

void Tvesk2e::CommitSteps::commitEnds()
{
    w_.InputStartCaptured = false;
    w_.RichEdit1->clear();
}

void Tvesk2e::RichEdit2KeyDown(int key)
{
    if (key != kVkF7 || !CheckBox52->Checked())
        return;
    inputKeys.putCorrectionLine();
    RichEdit1->SetFocus();
}

// ---------------------------------------------------------------------------
// Options: each shows, in the function-key memo window, either the key's
// memo or the label of the key's other use.

namespace {

void showKeyUse(Tvesk2e& w, bool otherUse, int key, ui::Label* TForm5::*label)
{
    if (!w.program().toolWindowsCreated())
        return;
    TForm5& m = w.program().functionKeyMemoWindow();
    (m.*label)->setVisible(otherUse);
    const auto [edit, replace] = m.memoOfKey(key);
    edit->setVisible(!otherUse);
    replace->setVisible(!otherUse);
}

} // namespace

void Tvesk2e::CheckBox43Click() { showKeyUse(*this, CheckBox43->Checked(), kVkF8, &TForm5::Label1); }

void Tvesk2e::CheckBox52Click() { showKeyUse(*this, CheckBox52->Checked(), kVkF7, &TForm5::Label3); }

void Tvesk2e::CheckBox50Click()
{
    showKeyUse(*this, CheckBox50->Checked(), kVkF11, &TForm5::Label4);
    if (CheckBox50->Checked() && CheckBox16->Checked()) {
        CheckBox16->setChecked(false);
        warn(sj("「表示２」ページの「Ｕｎｄｏの表示方法」の「描画する」のチェックを外しました。\n"
                "チェックを入れておくとＦ１１キーを使った後にＵｎｄｏすると\n"
                "表示が一気に最下段まで下がるためです。"));
    }
}

void Tvesk2e::CheckBox24Click()
{
    if (CheckBox24->Checked())
        warn(sj("このチェックを入れると行頭の全角６文字、半角１３文字を表示しません。\n"
                "このチェックを入れる場合は、全てのＢｅｌａｎシリーズの「入力開始時刻を説明ページに記録」の\n"
                "チェックと、Ａｒｖｏシリーズ全てにチェック入れてください。\n"
                "このチェックは保存されません。"));
}

// ---------------------------------------------------------------------------
// Least forms of services that other features of the main window provide;
// each does nothing until its feature is built.

} // namespace mirelo::display
