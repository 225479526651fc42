// Caption lines on the text port, in plain text without a time: a
// committed line goes out through the station (to the checked members or
// the whole channel, with the liaison copy), and a line that passes the
// station's gates is recorded, held or shown, and forwarded.
#include "older-generation/main_window/main_window.h"

#include "suite/lan/membership_messages.h"
#include "suite/lan/text_line.h"
#include "suite/logs/record_line.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

void Tvesk2e::SendTextToMembers(const Bytes& text)
{
    const std::string broadcast = LanStation.sendCaptionLine(text, 0);
    if (!broadcast.empty())
        Edit71->setText(broadcast);
}

void Tvesk2e::BroadcastTextToChannel(const Bytes& text)
{
    const std::string broadcast = LanStation.broadcastToChannel(lan::PortRole::Text, text);
    if (!broadcast.empty())
        Edit71->setText(broadcast);
}

void Tvesk2e::RecordLine(const std::string& fromAddress, const Bytes& rest)
{
    if (CheckBox32->Checked())
        Explanation->appendLine(logs::recordLine(services_.timeOfDay().msSinceMidnight(), "[" + fromAddress + "]",
                                                 lan::loggablePeerText(rest)));
}

void Tvesk2e::NMUDP1DataReceived(const std::string& fromAddress, const Bytes& text)
{
    RecordLine(fromAddress, text);
    if (CorrectionMode)
        HoldLine(text);
    else
        ShowReceivedText(text);
    ForwardReceived(lan::PortRole::Text, text, fromAddress);
}

void Tvesk2e::TakeMarkOptions()
{
    // With the mark, a text first puts back the line break a buffer ending
    // without one lacks, so that the mark stands on a line of its own.
    caption::ScreenOptions& o = Screen.options();
    o.endMarks = CheckBox50->Checked() ? caption::EndMarks::InputPosition : caption::EndMarks::None;
    o.restoreFinalBreak = true;
}

void Tvesk2e::ShowReceivedText(const Bytes& text)
{
    UndoMark = false;
    UndoInProgress = false;
    OwnLastChange = false;
    LastLineIsOwn = false;
    TakeMarkOptions();
    // The line history takes the text as it came, "$改行$" too; the
    // display shows that as an empty line.
    Screen.showReceivedText(text);
    if (CheckBox83->Checked() && text != lan::emptyLineToken()) {
        RichEdit4->setText(text);
        RichEdit4->selectAll();
        services_.clipboard.setText(RichEdit4->SelText());
    }
    if (CheckBox20->Checked() || CheckBox21->Checked())
        ForwardToCompanion(text);
}

void Tvesk2e::CheckBox32Click()
{
    if (!CheckBox32->Checked())
        return;
    if (services_.dialogs.messageBox(sj("説明ページを消去しますか？"), sj("確認"), ui::MsgButtons::YesNo,
                                     ui::MsgIcon::Question) == ui::MsgResult::Yes)
        RichEdit3->clear();
}

} // namespace mirelo::older
