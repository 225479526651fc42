// Undo and the display's edit commands: taking displayed text back (own
// undo through the commit road, received undo, "del", "cls") and the
// options of the undo. Where a cut starts and how a taken-back text goes
// into the input part are the suite's rules.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "suite/caption/undo.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/edit_commands.h"
#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <exception>

namespace mirelo::input {

using text::sj;
using ui::place;

// wireCommit() calls this, and the pages TabInput1 and TabDisplay2 must exist by then. The undo
// steps below read the ticks of these boxes when they are asked, so a changed option holds from
// the next undo on.
void Tvesk2e::wireEditCommands()
{
    ui::TabSheet* in1 = TabInput1;
    auto* undoTarget = place<ui::GroupBox>(in1, "GroupBox11", 312, 78, 316, 62, sj("Ｕｎｄｏの対象"));
    CheckBox11 = place<ui::CheckBox>(undoTarget, "CheckBox11", 8, 18, 200, 20, sj("Ｕｎｄｏの対象にする"), true);
    place<ui::Label>(undoTarget, "Label41", 8, 42, 200, 14, sj("●他の人の入力も"));
    auto* undoBreak = place<ui::GroupBox>(in1, "GroupBox12", 312, 144, 316, 70, sj("改行のＵｎｄｏ（Ｆ９）の方法"));
    CheckBox35 = place<ui::CheckBox>(undoBreak, "CheckBox35", 8, 18, 300, 20, sj("入力部内で改行する。"));
    CheckBox36 = place<ui::CheckBox>(undoBreak, "CheckBox36", 8, 42, 300, 20, sj("「空行のみ改行」を指定した時"));

    auto* undoRedraw = place<ui::GroupBox>(TabDisplay2, "GroupBox29", 260, 234, 250, 46, sj("Ｕｎｄｏの表示方法"));
    CheckBox40 = place<ui::CheckBox>(undoRedraw, "CheckBox40", 8, 18, 234, 20, sj("再描画する（従来と同じ）"), true);
}

namespace {

void caretToEnd(ui::Memo& box)
{
    // Positions in the box count bytes, so a double-byte character moves the caret by two: a text
    // of three such characters puts it at 6.
    box.setSelStart(static_cast<int>(box.Text().size()));
    box.setSelLength(0);
}

} // namespace

bool InputScreenView::redrawsAfterUndo() const { return w_.CheckBox40->Checked(); }

void Tvesk2e::SendUndo() { LanStation.sendUndo(); }

void Tvesk2e::UndoLastInput(bool putBehind) { commitRoad.undo(putBehind); }

void Tvesk2e::CommitSteps::undoAsked()
{
    // Recorded on the asking alone: this step does not look at whether a line is really taken
    // back.
    if (w_.CheckBox32->Checked())
        w_.AppendRecordLine(w_.RecordTime() + sj(",[自分],（Ｕｎｄｏ）"));
    // Stays set until commitStarts() clears it at the next commit.
    w_.AutoSendPaused = true;
}

// Refuses in one case only: the newest line is not marked as our own and CheckBox11 is unticked.
bool Tvesk2e::CommitSteps::undoAllowed() const { return w_.OwnLineNewest || w_.CheckBox11->Checked(); }

caption::TakeBackOptions Tvesk2e::CommitSteps::takeBackOptions() const
{
    // Both members are bools filled by position, so swapping them would still compile: the break
    // inside the input comes first, "empty lines only" second.
    return {w_.CheckBox35->Checked(), w_.CheckBox36->Checked()};
}

std::string Tvesk2e::CommitSteps::inputText() const { return w_.RichEdit1->Text(); }

void Tvesk2e::CommitSteps::setInputText(const std::string& text)
{
    w_.RichEdit1->setText(text);
    caretToEnd(*w_.RichEdit1);
}

void Tvesk2e::CommitSteps::undone(std::size_t bytes)
{
    if (w_.CheckBox74->Checked()) {
        ++w_.SkillCounters.UndoCount;
        w_.SkillCounters.UndoBytes += static_cast<std::int32_t>(bytes);
    }
}

// Nothing of the line is shown here: the channel takes it back.
void Tvesk2e::CommitSteps::sendUndoToChannel() { w_.SendUndo(); }

void Tvesk2e::CommitSteps::sendUndoToMembers()
{
    const Bytes undo = editCommandText(EditCommandKind::Undo);
    w_.LanStation.sendToMembers(PortRole::EditCommand, undo);
    if (w_.CheckBox60->Checked())
        w_.LanStation.relayToDualStart(PortRole::EditCommand, undo);
}

void Tvesk2e::ApplyReceivedUndo()
{
    // Set whether or not a line is removed, so undoAllowed() agrees after a received undo even
    // with CheckBox11 unticked.
    OwnLineNewest = true;
    const std::optional<std::size_t> removed = Screen.applyReceivedUndo();
    // No value means no undo is counted; a value of 0 still counts one undo, of no bytes.
    if (removed && CheckBox74->Checked()) {
        ++SkillCounters.ReceivedUndoCount;
        SkillCounters.ReceivedUndoBytes += static_cast<std::int32_t>(*removed);
    }
}

// Changes this display only; the members get their "del" through KeySteps::sendEditCommand().
void Tvesk2e::DeleteLastDisplayedChar() { Screen.deleteLastCharacter(); }

void Tvesk2e::ClearScreen() { Screen.clear(); }

namespace {

const char* const kBreakInsideInputFirst =
    "「入力部内で改行する」のチェックを入れてください。\n"
    "「入力部内で改行」せずに、単に「空行のみ改行」だけで使う場合は、チェックは必要ありません。";

} // namespace

// Keeps the rule that CheckBox36 is ticked only together with CheckBox35; CheckBox36Click() guards
// the other direction.
void Tvesk2e::CheckBox35Click()
{
    if (!CheckBox35->Checked())
        CheckBox36->setChecked(false);
}

void Tvesk2e::CheckBox36Click()
{
    if (CheckBox36->Checked() && !CheckBox35->Checked()) {
        // The tick goes before the message, so the two boxes already agree while it is shown.
        CheckBox36->setChecked(false);
        warn(sj(kBreakInsideInputFirst));
    }
}

} // namespace mirelo::input
