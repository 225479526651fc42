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

void Tvesk2e::UndoLastInput(bool after)
{
    recordEditCommand(program_, sj("[自分]"), EditCommandKind::Undo);
    // The newest line as it went into the display; an empty line's mark
    // goes back as an empty text.
    const Bytes h = Screen.buffer().LineHistory[0] == emptyLineToken() ? Bytes() : Screen.buffer().LineHistory[0];
    auto putBack = [this, &h, after] {
        RichEdit1->setText(caption::inputWithTakenBack(RichEdit1->Text(), h, after,
                                                       {CheckBox35->Checked(), CheckBox36->Checked()}));
        caretTo(*RichEdit1, RichEdit1->Text().size());
    };
    if (CheckBox73->Checked() && !CheckBox41->Checked()) {
        // The own line came back through the channel's broadcast, and so
        // does the undo, which takes it off this display too.
        SendUndo();
        putBack();
        return;
    }
    if (!Screen.removeNewestChange())
        return;
    putBack();
    caption::popHistory(Screen.buffer().LineHistory);
    if (CheckBox22->Checked())
        LanStation.sendToMembers(PortRole::EditCommand, editCommandText(EditCommandKind::Undo));
    caretTo(*RichEdit2, Screen.boxLength());
    Screen.redrawAfterUndo();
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
