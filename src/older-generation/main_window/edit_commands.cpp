// Undo on the edit command port: "undo" to the whole channel in send-to-all
// mode, and a received "undo" taking the newest text off the display (or
// held in its place while the correction mode is on). "del" and "cls" are
// forwarded and otherwise left alone.
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/check_palette_window.h"
#include "suite/lan/edit_commands.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

void Tvesk2e::SendUndo()
{
    const std::string broadcast = LanStation.sendUndo();
    if (!broadcast.empty())
        Edit71->setText(broadcast);
}

void Tvesk2e::NMUDP9DataReceived(const std::string& fromAddress, lan::EditCommandKind command)
{
    // The station lets only the three commands through, and only while
    // input goes to the LAN.
    if (!CheckBox40->Checked())
        return;
    ForwardReceived(lan::PortRole::EditCommand, lan::editCommandText(command), fromAddress);
    if (command != lan::EditCommandKind::Undo)
        return;
    RecordLine(fromAddress, sj("（Ｕｎｄｏ）"));
    if (CorrectionMode)
        HoldLine("$undo$");
    else
        ApplyReceivedUndo();
}

void Tvesk2e::ApplyReceivedUndo()
{
    UndoInProgress = true;
    LastLineIsOwn = true;
    TakeMarkOptions();
    ++Statistics.UndoCount;
    if (const std::optional<std::size_t> removed = Screen.applyReceivedUndo())
        Statistics.UndoBytes += static_cast<int>(*removed);
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::UndoLastInput(bool atEnd)
{
    ++UndoLastInputCalls;
    TakeMarkOptions();
    commitRoad.undo(atEnd);
}

void Tvesk2e::CommitSteps::undoAsked() { w_.RecordOwnLine(sj("（Ｕｎｄｏ）")); }

bool Tvesk2e::CommitSteps::undoAllowed() const
{
    return w_.CheckBox40->Checked() && (w_.OwnLastChange || w_.CheckBox48->Checked());
}

void Tvesk2e::CommitSteps::undoStarts()
{
    // Counted even when nothing is left to take back.
    ++w_.Statistics.UndoCount;
    ++w_.Statistics.OwnUndoCount;
}

// The taken-back line joins the input part's first line; the lines below
// it stay.
std::string Tvesk2e::CommitSteps::inputText() const
{
    const Bytes text = w_.RichEdit1->Text();
    return text.substr(0, text.find("\r\n"));
}

void Tvesk2e::CommitSteps::setInputText(const std::string& firstLine)
{
    const Bytes text = w_.RichEdit1->Text();
    const std::size_t end = text.find("\r\n");
    w_.RichEdit1->setText(firstLine + (end == Bytes::npos ? Bytes() : text.substr(end)));
    w_.RichEdit1->setSelStart(static_cast<int>(firstLine.size()));
    w_.RichEdit1->setSelLength(0);
}

void Tvesk2e::CommitSteps::undone(std::size_t bytes)
{
    w_.Statistics.UndoBytes += static_cast<int>(bytes);
    w_.Statistics.OwnUndoBytes += static_cast<int>(bytes);
}

// Send-to-all: the channel takes the line back, whatever "入力をＬＡＮに流す。"
// says.
void Tvesk2e::CommitSteps::sendUndoToChannel() { w_.SendUndo(); }

void Tvesk2e::CommitSteps::sendUndoToMembers()
{
    w_.LanStation.sendToMembers(lan::PortRole::EditCommand, lan::editCommandText(lan::EditCommandKind::Undo));
}

void Tvesk2e::ResetLineHistory()
{
    Screen.resetLineHistory();
    UndoInProgress = false;
}

void Tvesk2e::HoldLine(const Bytes& text)
{
    // Beyond its bound the hold drops the newest lines and counts them.
    program().checkPaletteWindow().HeldLinesList->holdText(text);
}

} // namespace mirelo::older
