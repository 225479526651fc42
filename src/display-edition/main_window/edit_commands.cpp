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
// The display box

void Tvesk2e::editDisplayBoxTail(const caption::TailEdit& edit)
{
    // One change of a known size, so the box is not measured for it.
    const std::size_t length = displayBoxLength();
    if (edit.start > length)
        return;
    DisplayBoxLength.expect(static_cast<long long>(edit.insert.size()) - static_cast<long long>(length - edit.start));
    RichEdit2->setSelStart(static_cast<int>(edit.start));
    RichEdit2->setSelLength(static_cast<int>(length - edit.start));
    RichEdit2->setSelText(edit.insert);
    DisplayBoxLength.cancelExpectation();
}

bool Tvesk2e::removeNewestChange()
{
    // The cut is no change to be taken back in its turn: it is not recorded,
    // and the next commit or received line records again.
    LengthHistoryPaused = true;
    const int growth = AppendLengthHistory[0];
    if (growth <= 0)
        return false;
    const std::optional<caption::TailEdit> cut =
        caption::newestChangeCut(RichEdit2->Text(), growth, CheckBox8->Checked());
    if (!cut)
        return false;
    caption::popHistory(AppendLengthHistory, caption::kLengthHistoryPopDepth);
    editDisplayBoxTail(*cut);
    PreviousTextLength = static_cast<int>(displayBoxLength());
    return true;
}

void Tvesk2e::redrawAfterUndo()
{
    // The word-processor screen shows the box itself; the second-monitor
    // window still shows the caption screen then, which must lose the line.
    if ((ScreenMode == 1 && !CheckBox38->Checked()) || !CheckBox16->Checked())
        return;
    restAt(RichEdit2->lineCount());
    RedrawScreen1();
    if (Image2Mode)
        RedrawScreen2();
}

// ---------------------------------------------------------------------------
// Undo

void Tvesk2e::UndoLastInput(bool after)
{
    recordEditCommand(program_, sj("[自分]"), EditCommandKind::Undo);
    // The newest line as it went into the display; an empty line's mark
    // goes back as an empty text.
    const Bytes h = LineHistory[0] == emptyLineToken() ? Bytes() : LineHistory[0];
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
    if (!removeNewestChange())
        return;
    putBack();
    caption::popHistory(LineHistory);
    if (CheckBox22->Checked())
        sendToMembers(*NMUDP9, editCommandText(EditCommandKind::Undo));
    caretTo(*RichEdit2, displayBoxLength());
    redrawAfterUndo();
}

void Tvesk2e::ApplyReceivedUndo()
{
    if (!removeNewestChange())
        return;
    caption::popHistory(LineHistory);
    caretTo(*RichEdit2, displayBoxLength());
    redrawAfterUndo();
}

// ---------------------------------------------------------------------------
// "cls" and "del"

void Tvesk2e::ClearScreen()
{
    // The buffer keeps its lines; the screen shows none of them until new
    // ones come, which then fill it from the top. Under "空行のみ改行" the
    // texts to come need an empty line of their own to join.
    if (CheckBox8->Checked()) {
        appendToDisplayBox({}, false);
        ShownLine = RichEdit2->lineCount() + DisplayRows - 1;
    } else {
        ShownLine = RichEdit2->lineCount() + DisplayRows;
    }
    // Reset after that line, which is no caption line: no undo can follow
    // a cleared screen.
    ResetLineHistory();
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::DeleteLastDisplayedChar()
{
    if (const std::optional<caption::TailEdit> cut = caption::lastCharacterCut(RichEdit2->Text()))
        editDisplayBoxTail(*cut);
    // Reset after the cut, so that neither it nor anything before it can be
    // taken back: the lengths recorded no longer match the text.
    ResetLineHistory();
    RichEdit2->setSelLength(0);
}

// ---------------------------------------------------------------------------
// The edit-command port

void Tvesk2e::SendEditCommand(const Bytes& cmd)
{
    if (!CheckBox22->Checked())
        return;
    if (CheckBox73->Checked()) {
        BroadcastEditCommand(cmd);
        return;
    }
    sendToMembers(*NMUDP9, cmd);
}

void Tvesk2e::BroadcastEditCommand(const Bytes& cmd) { broadcastToChannel(*NMUDP9, cmd); }

void Tvesk2e::SendUndo()
{
    // Like every edit command, only while input goes to the LAN: otherwise
    // the channel would lose its newest line, most likely someone else's,
    // for a line this PC never sent.
    if (!CheckBox22->Checked())
        return;
    BroadcastEditCommand(editCommandText(EditCommandKind::Undo));
}

void Tvesk2e::NMUDP9DataReceived(int byteCount, const std::string& fromAddress, int)
{
    if (!CheckBox22->Checked())
        return;
    const std::optional<Bytes> received = readDatagram(*NMUDP9, PortRole::EditCommand, byteCount);
    if (!received)
        return;
    if (CheckBox73->Checked() && IsUnicastAddress(fromAddress) == 0)
        return;
    // Any instance on the channel may edit this display; only the three
    // texts exactly.
    const std::optional<EditCommandKind> command = parseEditCommand(*received);
    if (!command)
        return;
    recordEditCommand(program_, "[" + fromAddress + "]", *command);
    switch (*command) {
    case EditCommandKind::Undo: ApplyReceivedUndo(); break;
    case EditCommandKind::Del: DeleteLastDisplayedChar(); break;
    case EditCommandKind::Cls: ClearScreen(); break;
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
