// The template pre-roll's editing aids: the find and replace dialogs over
// the one roll shown, the jump to a line, and the line numbers put in
// front of a roll's lines and taken off again.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/text_tools/forms/text_tools.h"

namespace mirelo::input {

using text::sj;
using ui::place;

// Panel1 and LinkagePage must already exist, since the controls are placed on them. Every handler
// set here reads only members created here or the rolls' own controls, so the order of the
// assignments does not matter.
void TForm11::createFindControls()
{
    // Find and replace beside the save buttons, the jump beside the
    // clearing ones.
    Button17 = place<ui::Button>(Panel1, "Button17", 108, 64, 56, 20, sj("検索"));
    Button18 = place<ui::Button>(Panel1, "Button18", 108, 88, 56, 20, sj("置換"));
    Edit4 = place<ui::Edit>(Panel1, "Edit4", 272, 64, 30, 20, "1");
    place<ui::Label>(Panel1, "Label17", 304, 67, 28, 14, sj("行へ"));
    Button19 = place<ui::Button>(Panel1, "Button19", 272, 88, 58, 20, sj("ｼﾞｬﾝﾌﾟ"));

    // The line numbers on the page "連動", beside the cue linkage.
    auto* numbers = place<ui::GroupBox>(LinkagePage, "GroupBox15", 196, 0, 98, 92, sj("行番号追加･削除"));
    Button97 = place<ui::Button>(numbers, "Button97", 4, 14, 44, 20, sj("追加"));
    Button104 = place<ui::Button>(numbers, "Button104", 50, 14, 44, 20, sj("削除"));
    auto* rolls = place<ui::GroupBox>(numbers, "GroupBox16", 2, 36, 94, 32, sj("追加･削除ﾛｰﾙ"));
    // These three choose the roll to be numbered, independently of which roll is shown. None is
    // ticked here, so both number handlers must cope with no choice at all.
    RadioButton6 = place<ui::RadioButton>(rolls, "RadioButton6", 2, 12, 30, 16, sj("１"));
    RadioButton7 = place<ui::RadioButton>(rolls, "RadioButton7", 32, 12, 30, 16, sj("２"));
    RadioButton8 = place<ui::RadioButton>(rolls, "RadioButton8", 62, 12, 30, 16, sj("３"));
    CheckBox18 = place<ui::CheckBox>(numbers, "CheckBox18", 4, 70, 92, 18, sj("ｴﾗｰ文追加"));

    // The casts give both dialogs one element type, so that they share their defaults and their
    // find handler. The pointer d is captured by value and points to a member of this form, so it
    // stays good after the loop.
    for (ui::FindDialog* d : {static_cast<ui::FindDialog*>(&FindDialog1), static_cast<ui::FindDialog*>(&ReplaceDialog1)}) {
        d->Down = true;
        d->MatchCase = true;
        d->OnFind = [this, d] { app().runHandler([this, d] { FindDialog1Find(*d); }); };
    }
    ReplaceDialog1.OnReplace = [this] { app().runHandler([this] { ReplaceDialog1Replace(); }); };
    Button17->OnClick = [this] { Button17Click(); };
    Button18->OnClick = [this] { Button18Click(); };
    Button19->OnClick = [this] { Button19Click(); };
    Button97->OnClick = [this] { Button97Click(); };
    Button104->OnClick = [this] { Button104Click(); };
    CheckBox18->OnClick = [this] { CheckBox18Click(); };
    RadioButton6->OnClick = [this] { RadioButton6Click(); };
    RadioButton7->OnClick = [this] { RadioButton7Click(); };
    RadioButton8->OnClick = [this] { RadioButton8Click(); };
}

// ---------------------------------------------------------------------------
// The dialogs

namespace {

// The roll that find, replace and jump work on: the one roll shown, or
// none (and the reason shown) in the views of two and three rolls.
ui::RichEdit* searchedRoll(TForm11& f, Tvesk2e& main, const char* action)
{
    // The index counts from 0 and is the one rollBox takes; a negative one means that no single
    // roll is shown.
    if (const int k = TForm11::checkedRoll(f.RadioButton1, f.RadioButton2, f.RadioButton3); k >= 0)
        return f.rollBox(k);
    main.warn(sj("どの前ロールを") + sj(action) + sj("するか判りません。\n") + sj(action) +
              sj("する前ロールのみを表示してください。"));
    return nullptr;
}

} // namespace

// Warnings of the text tools take the same way as this window's own, through main_.warn, while
// notice below goes straight to the message dialog.
void TForm11::TextToolSteps::message(const Bytes& cp932) { w_.main_.warn(cp932); }

void TForm11::TextToolSteps::notice(const Bytes& cp932) { w_.services_.dialogs.showMessage(cp932); }

// Pending events are handled in the middle of a text tool's run, so other handlers may run before
// the tool goes on.
void TForm11::TextToolSteps::pump() { w_.app().processMessages(); }

void TForm11::showBesideViews(ui::FindDialog& dialog, int dy)
{
    // The dialog's left edge meets the right edge of GroupBox1 in screen terms: a window at 100
    // with the group at 5 and 95 wide gives 200. The place is set before Execute, so that the
    // dialog opens there.
    dialog.Left = Left() + GroupBox1->Left() + GroupBox1->Width();
    dialog.Top = Top() + dy;
    dialog.Execute(services_.dialogs);
    FocusSelectedRoll();
}

void TForm11::Button17Click() { showBesideViews(FindDialog1, 10); }

// The negative offset puts this dialog 30 above the window's top, 40 higher than the find dialog.
void TForm11::Button18Click() { showBesideViews(ReplaceDialog1, -30); }

void TForm11::FindDialog1Find(ui::FindDialog& sender)
{
    // The roll is looked up at each search, not when the dialog opens, so a change of the shown
    // roll takes effect at the next press. The sender is the dialog that was pressed, and its own
    // text and options count.
    if (ui::RichEdit* r = searchedRoll(*this, main_, "検索"))
        text_tools::findNext(*r, sender, textToolSteps_);
}

void TForm11::ReplaceDialog1Replace()
{
    if (ui::RichEdit* r = searchedRoll(*this, main_, "置換"))
        text_tools::replaceSelectionOrAll(*r, ReplaceDialog1, textToolSteps_);
}

// ---------------------------------------------------------------------------
// The jump

bool TForm11::CheckLineNumberText(const Bytes& t)
{
    // The result is true when the text is refused and the reason has been given, and false when
    // the caller may go on.
    const text_tools::LineNumberText fault = text_tools::checkLineNumberText(t);
    if (fault == text_tools::LineNumberText::Usable)
        return false;
    main_.warn(text_tools::lineNumberTextMessage(fault));
    return true;
}

void TForm11::Button19Click()
{
    // Beyond 32 bits the conversion error stops it before anything moves.
    const std::optional<int> n = text_tools::jumpLineOf(*Edit4, textToolSteps_);
    // The number is settled before the roll is sought, so a bad number with several rolls shown
    // never brings up the warning about the rolls.
    if (!n)
        return;
    if (ui::RichEdit* r = searchedRoll(*this, main_, "ジャンプ"))
        text_tools::jumpToLine(*r, *n, text_tools::PastTheEnd::CaretOnly, textToolSteps_);
}

// ---------------------------------------------------------------------------
// Line numbers

void TForm11::Button97Click()
{
    // With the main window's CheckBox19 off the numbering starts without asking.
    if (main_.CheckBox19->Checked()) {
        const ui::MsgResult answer = services_.dialogs.messageBox(
            sj("前ロールに行番号を追加します。 \n\n＜注意＞\n行番号を行頭に追加した前ロールを流すと、\n"
               "当たり前ですが、行番号も表示に流れてしまいます。\n\nまた、大きな前ロールの場合、"
               "行番号の追加に時間がかかります。\n（行番号追加を途中で中止することはできません。）\n\n"
               "「削除」ボタンを押すと、行番号を削除して戻すことができますが、\n"
               "「削除」ボタンは、全ての行に行番号がついていることを前提に処理するので、\n"
               "行番号付きで前ロールで編集する場合は、行番号を手入力する必要があります。\n"
               "（行番は連番でなくてもｏｋです。）\n\n本当に行番号を追加しますか？ "),
            sj("確認"), ui::MsgButtons::YesNo, ui::MsgIcon::Question);
        // Only a plain Yes goes on; any other answer leaves the roll untouched and returns the
        // focus to it.
        if (answer != ui::MsgResult::Yes) {
            FocusSelectedRoll();
            return;
        }
    }
    // The question comes before this check, so a user may agree and still be told to choose a
    // roll. The index comes from the numbering group's own buttons, which means that a roll out of
    // view can be numbered too.
    const int k = checkedRoll(RadioButton6, RadioButton7, RadioButton8);
    if (k < 0) {
        main_.warn(sj("行番を追加する前ロールを指定してください。"));
        return;
    }
    text_tools::addLineNumbers(*rollBox(k), textToolSteps_);
    FocusSelectedRoll();
}

void TForm11::Button104Click()
{
    // Unlike the adding, the removal asks for no confirmation. Its target is read afresh from the
    // same three buttons, so it need not be the roll that was numbered last.
    const int k = checkedRoll(RadioButton6, RadioButton7, RadioButton8);
    if (k < 0) {
        main_.warn(sj("行番を削除する前ロールを指定してください。"));
        return;
    }
    // Rolls 2 and 3 put a ")" after the error mark.
    text_tools::removeLineNumbers(*rollBox(k), CheckBox18->Checked(), k == 0 ? "" : ")", textToolSteps_);
    FocusSelectedRoll();
}

// The tick changes nothing in a roll by itself; Button104Click reads it when lines are next
// stripped of their numbers.
void TForm11::CheckBox18Click() { explainWhenTicked(*CheckBox18, text_tools::kErrorMarkExplanation); }

} // namespace mirelo::input
