// Undo and the display's edit commands: F9 takes the newest own line off the
// display and back into the input part, "del" and "cls" edit the display,
// and all three travel as plain texts on the edit-command port, so that the
// members' displays do the same. Where a cut starts and how a taken-back
// text goes into the input part are the suite's rules.
#include "suite/caption/undo.h"
#include "suite/lan/edit_commands.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/text_line.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/main_window/station_view.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

// The karaoke pre-roll cannot hold an edit: the recorder notes the command
// with its warning in place of a caption.
void recordEditCommand(const Siblings& program, const Bytes& mark, EditCommandKind command)
{
    if (TForm7* recorder = program.runningKaraokeRecorder()) {
        const EditCommandRecord record = editCommandRecord(command);
        recorder->AppendRecordLine(mark + record.markSuffix, record.text);
    }
}

void caretTo(ui::Memo& box, std::size_t position)
{
    box.setSelStart(static_cast<int>(position));
    box.setSelLength(0);
}

} // namespace

// ---------------------------------------------------------------------------
// Undo

void Tvesk2e::UndoLastInput(bool after) { commitRoad.undo(after); }

void Tvesk2e::CommitSteps::undoAsked() { recordEditCommand(w_.program_, sj("[自分]"), EditCommandKind::Undo); }

caption::TakeBackOptions Tvesk2e::CommitSteps::takeBackOptions() const
{
    return {w_.CheckBox35->Checked(), w_.CheckBox36->Checked()};
}

std::string Tvesk2e::CommitSteps::inputText() const { return w_.RichEdit1->Text(); }

void Tvesk2e::CommitSteps::setInputText(const std::string& text)
{
    w_.RichEdit1->setText(text);
    caretTo(*w_.RichEdit1, w_.RichEdit1->Text().size());
}

// The own line came back through the channel's broadcast, and so does the
// undo, which takes it off this display too.
void Tvesk2e::CommitSteps::sendUndoToChannel() { w_.SendUndo(); }

void Tvesk2e::CommitSteps::sendUndoToMembers()
{
    w_.LanStation.sendToMembers(PortRole::EditCommand, editCommandText(EditCommandKind::Undo));
}

void Tvesk2e::ApplyReceivedUndo() { Screen.applyReceivedUndo(); }

// ---------------------------------------------------------------------------
// "cls" and "del"

void Tvesk2e::ClearScreen() { Screen.clear(); }

void Tvesk2e::DeleteLastDisplayedChar() { Screen.deleteLastCharacter(); }

// ---------------------------------------------------------------------------
// The edit-command port

void Tvesk2e::SendEditCommand(const Bytes& cmd) { LanStation.sendEditCommand(cmd); }

void Tvesk2e::SendUndo() { LanStation.sendUndo(); }

void MainStationView::editCommand(const std::string& fromAddress, EditCommandKind command)
{
    recordEditCommand(w_.program(), "[" + fromAddress + "]", command);
    switch (command) {
    case EditCommandKind::Undo: w_.ApplyReceivedUndo(); break;
    case EditCommandKind::Del: w_.DeleteLastDisplayedChar(); break;
    case EditCommandKind::Cls: w_.ClearScreen(); break;
    }
}

// ---------------------------------------------------------------------------
// How a taken-back line goes into the input part

void Tvesk2e::CheckBox35Click()
{
    if (!CheckBox35->Checked())
        CheckBox36->setChecked(false);
}

void Tvesk2e::CheckBox36Click()
{
    if (!CheckBox36->Checked() || CheckBox35->Checked())
        return;
    CheckBox36->setChecked(false);
    warn(sj("「入力部内で改行する」のチェックを入れてください。\n"
            "「入力部内で改行」せずに、単に「空行のみ改行」だけで使う場合は、チェックは必要ありません。"));
}

} // namespace mirelo::display
