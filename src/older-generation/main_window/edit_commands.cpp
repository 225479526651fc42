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
    Screen.applyReceivedUndo();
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
