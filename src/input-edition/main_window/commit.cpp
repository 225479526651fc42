// Committing an input: taking the text out of its box, the line's own
// display with the end marks, the send to the members or the palettes and
// the record lines; and taking displayed text back (own undo, received
// undo, "del").
#include "input-edition/main_window/main_window.h"

#include "suite/caption/undo.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

void Tvesk2e::wireCommit()
{
    ui::TabSheet* in2 = TabInput2;
    auto* sending = place<ui::GroupBox>(in2, "GroupBox31", 212, 4, 200, 46, sj("入力文の送り方"));
    CheckBox53 = place<ui::CheckBox>(sending, "CheckBox53", 8, 18, 186, 20, sj("カーソルより前の文を送る。"));
    auto* blankLines = place<ui::GroupBox>(in2, "GroupBox32", 212, 54, 200, 46, sj("自動的に空行を入れる"));
    CheckBox64 = place<ui::CheckBox>(blankLines, "CheckBox64", 8, 18, 186, 20, sj("「。」で自動改行する。"));

    ui::TabSheet* in1 = TabInput1;
    auto* undoTarget = place<ui::GroupBox>(in1, "GroupBox11", 312, 78, 316, 62, sj("Ｕｎｄｏの対象"));
    CheckBox11 = place<ui::CheckBox>(undoTarget, "CheckBox11", 8, 18, 200, 20, sj("Ｕｎｄｏの対象にする"), true);
    place<ui::Label>(undoTarget, "Label41", 8, 42, 200, 14, sj("●他の人の入力も"));
    auto* undoBreak = place<ui::GroupBox>(in1, "GroupBox12", 312, 144, 316, 70, sj("改行のＵｎｄｏ（Ｆ９）の方法"));
    CheckBox35 = place<ui::CheckBox>(undoBreak, "CheckBox35", 8, 18, 300, 20, sj("入力部内で改行する。"));
    CheckBox36 = place<ui::CheckBox>(undoBreak, "CheckBox36", 8, 42, 300, 20, sj("「空行のみ改行」を指定した時"));

    auto* undoRedraw = place<ui::GroupBox>(TabDisplay2, "GroupBox29", 260, 160, 250, 46, sj("Ｕｎｄｏの表示方法"));
    CheckBox40 = place<ui::CheckBox>(undoRedraw, "CheckBox40", 8, 18, 234, 20, sj("再描画する（従来と同じ）"), true);

    CheckBox8->OnClick = [this]() { CheckBox8Click(); };
    Edit68->OnChange = [this]() { Edit68Change(); };
}

// Least forms until the commit is built whole: the whole input part goes
// as one line.
void Tvesk2e::CommitInputPart() { SendInputLine(RichEdit1->Text()); }

void Tvesk2e::CommitOnEnter() { CommitInputPart(); }

void Tvesk2e::CommitBySentences() { CommitInputPart(); }

bool Tvesk2e::SendInputLine(const Bytes& text)
{
    AppendDisplayLine(text);
    RichEdit1->clear();
    return false;
}

void Tvesk2e::UndoLastInput(bool /*putBehind*/) {}

void Tvesk2e::CheckBox8Click() {}

void Tvesk2e::Edit68Change() {}

void Tvesk2e::ApplyReceivedUndo()
{
    // The newest line goes, a whole paragraph however many rows it takes;
    // the commit concern takes back exactly the newest change.
    Bytes t = RichEdit2->Text();
    if (t.ends_with("\r\n"))
        t.resize(t.size() - 2);
    const std::size_t last = t.rfind("\r\n");
    RichEdit2->setText(last == Bytes::npos ? Bytes() : t.substr(0, last + 2));
    ResetLineHistory();
}

void Tvesk2e::DeleteLastDisplayedChar()
{
    if (const std::optional<caption::TailEdit> cut = caption::lastCharacterCut(RichEdit2->Text()))
        RichEdit2->setText(caption::applyTailEdit(RichEdit2->Text(), *cut));
    ResetLineHistory();
}

void Tvesk2e::ClearScreen()
{
    // The buffer keeps its lines; the screen shows none of them until new
    // ones come.
    Screen.scroll().ShownLine = RichEdit2->lineCount() + Screen.scroll().DisplayRows;
    ResetLineHistory();
    RedrawScreen1();
    RedrawScreen2();
}

} // namespace mirelo::input
