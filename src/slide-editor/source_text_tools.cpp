// The tools of the source text RichEdit9 on the page "操作の流れ": find and
// replace through the modeless dialogs, the jump to a line, and the line
// numbers put before every line and taken off again, all over the suite's
// text tools. Their messages show only while the guide switch is on.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/text_tools/line_numbers.h"

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

constexpr const char* kNumberingQuestion =
    "前ロールに行番号を追加します。 \n\n＜注意＞\n行番号を行頭に追加すると「キャレット前ロール」としては使えません。\n"
    "また、大きな前ロールの場合、行番号の追加に時間がかかります。\n（行番号追加を途中で中止することはできません。）\n\n"
    "「削除」ボタンを押すと、行番号を削除して、「キャレット前ロール」に\n"
    "戻すことができますが、「削除」ボタンは、全ての行に行番号がついている\n"
    "ことを前提に処理するので、行番号付きで前ロールで行挿入する場合は、\n"
    "行番号を手入力する必要があります。（行番は連番でなくてもｏｋです。）\n\n本当に行番号を追加しますか？ ";

} // namespace

// Makes room by moving Memo2 and Memo4 down, places the two group boxes above them, and wires the
// buttons and both dialogs. The handlers go through the pointers set here, so the controls are
// made before their OnClick is assigned.
void TF_slide_editer::createSourceTextToolControls()
{
    // A row of tools above the step notes.
    Memo2->setTop(72);
    // Top 72 plus height 164 puts the lower edge of both memos at 236. The line-number box ends at
    // 34 + 36 = 70, two pixels above them; a taller box needs these four values changed with it.
    Memo2->setHeight(164);
    Memo4->setTop(72);
    Memo4->setHeight(164);
    auto* find = place<ui::GroupBox>(TabSheet1, "GroupBoxFindReplaceJump", 404, 0, 466, 36, sj("検索・置換・ジャンプ"));
    Button57 = place<ui::Button>(find, "Button57", 4, 13, 40, 20, sj("検索"));
    Button61 = place<ui::Button>(find, "Button61", 46, 13, 40, 20, sj("置換"));
    Edit48 = place<ui::Edit>(find, "Edit48", 92, 13, 40, 20, std::string("1"));
    place<ui::Label>(find, "LabelJumpTo", 134, 16, 26, 14, sj("行へ"));
    Button89 = place<ui::Button>(find, "Button89", 162, 13, 50, 20, sj("ｼﾞｬﾝﾌﾟ"));
    place<ui::Label>(find, "LabelJumpNote", 218, 16, 244, 14, sj("反転行を誤って消した→Ctrl+Zで戻せる"));
    auto* numbers = place<ui::GroupBox>(TabSheet1, "GroupBoxLineNumbers", 8, 34, 220, 36, sj("行番号追加･削除"));
    Button97 = place<ui::Button>(numbers, "Button97", 4, 13, 44, 20, sj("追加"));
    Button104 = place<ui::Button>(numbers, "Button104", 50, 13, 44, 20, sj("削除"));
    CheckBox15 = place<ui::CheckBox>(numbers, "CheckBox15", 100, 14, 110, 18, sj("ｴﾗｰ文追加"));

    // The casts give both pointers one type, as the braced list demands. The find button of either
    // dialog reaches FindDialog1Find, and d tells it which dialog's text and options to search
    // with.
    for (ui::FindDialog* d : {static_cast<ui::FindDialog*>(&FindDialog1), static_cast<ui::FindDialog*>(&ReplaceDialog1)}) {
        d->Down = true;
        d->MatchCase = true;
        d->OnFind = [this, d] { app().runHandler([this, d] { FindDialog1Find(*d); }); };
    }
    ReplaceDialog1.OnReplace = [this] { app().runHandler([this] { ReplaceDialog1Replace(); }); };
    Button57->OnClick = [this] { Button57Click(); };
    Button61->OnClick = [this] { Button61Click(); };
    Button89->OnClick = [this] { Button89Click(); };
    Button97->OnClick = [this] { Button97Click(); };
    Button104->OnClick = [this] { Button104Click(); };
    CheckBox15->OnClick = [this] { CheckBox15Click(); };
    createColourControls();
}

// Drops the text silently while CheckBox23 is off, so nothing a user must see may depend on it;
// notice() is the way that shows regardless of the switch. The text has to be CP932 already.
void TF_slide_editer::TextToolSteps::message(const std::string& cp932)
{
    if (w_.CheckBox23->Checked())
        w_.services_.dialogs.showMessage(cp932);
}

void TF_slide_editer::TextToolSteps::notice(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

// Lets waiting events be handled in the middle of a text tool's work, so other handlers of this
// window may run before the tool goes on.
void TF_slide_editer::TextToolSteps::pump() { w_.app().processMessages(); }

void TF_slide_editer::Button57Click()
{
    // Worked out afresh at every click, since the window may have moved: with the editor at 200,
    // 100 the dialog opens at 250, 200.
    FindDialog1.Left = Left() + 50;
    FindDialog1.Top = Top() + 100;
    FindDialog1.Execute(services_.dialogs);
    RichEdit9->SetFocus();
}

void TF_slide_editer::Button61Click()
{
    ReplaceDialog1.Left = Left() + 50;
    ReplaceDialog1.Top = Top() + 50;
    ReplaceDialog1.Execute(services_.dialogs);
    RichEdit9->SetFocus();
}

void TF_slide_editer::FindDialog1Find(ui::FindDialog& sender) { text_tools::findNext(*RichEdit9, sender, textToolSteps_); }

void TF_slide_editer::ReplaceDialog1Replace()
{
    text_tools::replaceSelectionOrAll(*RichEdit9, ReplaceDialog1, textToolSteps_);
}

// Returns true for a fault and false for a usable text. With the guide switch off the message is
// not shown, and the result is then the only sign of the fault.
bool TF_slide_editer::CheckLineNumberText(const std::string& t)
{
    const text_tools::LineNumberText fault = text_tools::checkLineNumberText(t);
    if (fault == text_tools::LineNumberText::Usable)
        return false;
    textToolSteps_.message(text_tools::lineNumberTextMessage(fault));
    return true;
}

// An empty result from jumpLineOf leaves RichEdit9 alone. A number past the last line is not
// refused but selects the last line.
void TF_slide_editer::Button89Click()
{
    // Beyond 32 bits the conversion error stops it before anything moves.
    if (const std::optional<int> n = text_tools::jumpLineOf(*Edit48, textToolSteps_))
        text_tools::jumpToLine(*RichEdit9, *n, text_tools::PastTheEnd::SelectLastLine, textToolSteps_);
}

void TF_slide_editer::Button97Click()
{
    // The question belongs to the guide: with CheckBox23 off the numbering starts at once, and
    // with it on, any answer but Yes leaves the text as it is.
    if (CheckBox23->Checked() &&
        services_.dialogs.messageBox(sj(kNumberingQuestion), sj("確認"), ui::MsgButtons::YesNo,
                                     ui::MsgIcon::Question) != ui::MsgResult::Yes)
        return;
    text_tools::addLineNumbers(*RichEdit9, textToolSteps_);
}

void TF_slide_editer::Button104Click()
{
    text_tools::removeLineNumbers(*RichEdit9, CheckBox15->Checked(), {}, textToolSteps_);
}

// Explains the mark only when the box is being switched on, and through message(), so the guide
// switch has to be on as well.
void TF_slide_editer::CheckBox15Click()
{
    if (CheckBox15->Checked())
        textToolSteps_.message(sj(text_tools::kErrorMarkExplanation));
}

} // namespace mirelo::slide_editor
