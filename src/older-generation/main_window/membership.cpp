// The input groups Ａ班..Ｚ班, and the membership steps as the station takes
// them: the search, the partner's cancel, the leave notice, the relay's
// sender and the captions that name the partner; the search's lines on the
// explanation page and the member names on the eight-person monitor.
#include "older-generation/main_window/main_window.h"

#include "older-generation/main_window/station_view.h"
#include "older-generation/tool_windows/eight_person_monitor_window.h"
#include "suite/lan/membership_messages.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::older {

using text::sj;

namespace {

// The "再" button's letter of a group from Ｇ班 on.
const char* const kLaterGroupLetters = "GHIJKLMNOPQRSTUVWXYZ";
const char* const kFirstGroupLetters = "ABCDEF";

// A slot's number as the lines write it: half-width, or full-width.
Bytes halfWidthNumber(int k) { return std::to_string(k + 1); }
Bytes fullWidthNumber(int k) { return sj("１２３４５６７８").substr(static_cast<std::size_t>(k) * 2, 2); }

// The answer port's registration lines write slots 5, 7 and 8 half-width.
Bytes registrationNumber(int k) { return k == 4 || k >= 6 ? halfWidthNumber(k) : fullWidthNumber(k); }

} // namespace

// RadioButton6Click .. RadioButton11Click
void Tvesk2e::groupRadioClick(int group)
{
    if (CheckBox46->Checked())
        Button13->setCaption(Bytes(1, kFirstGroupLetters[group - 1]));
    MemberTable.InputGroup = group;
    ChangeInputGroup();
}

void Tvesk2e::RadioButton12Click()
{
    // A typed text that names no item counts as "Ｇ班".
    const int index = std::max(ComboBox1->ItemIndex(), 0);
    if (CheckBox46->Checked())
        Button13->setCaption(Bytes(1, kLaterGroupLetters[index]));
    MemberTable.InputGroup = index + 7;
    ChangeInputGroup();
}

void Tvesk2e::ComboBox1Change()
{
    if (RadioButton12->Checked())
        RadioButton12Click();
}

// Also clears "ﾒﾝﾊﾞｰ固定  "; nothing but the group number without an own
// address.
void Tvesk2e::ChangeInputGroup() { Membership.changeGroup(); }

int Tvesk2e::CancelPartner() { return LanStation.cancelPartner(); }

int Tvesk2e::SendLeaveToMembers()
{
    LanStation.sendLeave();
    return 0;
}

void Tvesk2e::SendRelayMessage(const Bytes& text) { LanStation.sendToMembers(lan::PortRole::Relay, text); }

void Tvesk2e::ShowPartnerCaptions() { ShowBaseCaptions(PartnerMark()); }

// Edit36Change .. Edit84Change
void Tvesk2e::slotNameChange(int k)
{
    if (!program_.toolWindowsCreated())
        return;
    TForm2::MonitorRow& row = program_.eightPersonMonitorWindow().Rows[static_cast<std::size_t>(k)];
    row.name->setText(MemberSlots[static_cast<std::size_t>(k)].name->Text());
    row.text->setText({});
}

int Tvesk2e::memberSlotOf(const Bytes& address) const
{
    for (int k = 0; k < 8; ++k) {
        const MemberSlot& s = MemberSlots[static_cast<std::size_t>(k)];
        if (s.member->Checked() && s.address->Text() == address)
            return k;
    }
    return -1;
}

void Tvesk2e::LogSearchTraffic(lan::SearchTrace trace, const Bytes& address, const Bytes& text)
{
    using lan::SearchTrace;
    switch (trace) {
    case SearchTrace::Sent:
        AppendCommLog(sj("Ｍ探索BC送信："), singleSearchLogText(build(), address, text));
        return;
    case SearchTrace::RequestHeard:
        AppendCommLog(sj("Ｍ探索ＢＣ受信："), text);
        return;
    case SearchTrace::AnswerHeard:
        Edit33->setText(text);
        Edit42->setText(lan::MembershipFields(text)[3]);
        AppendCommLog(sj("Ｍ探索受信："), text);
        return;
    case SearchTrace::RequestFull:
        Edit32->setText(text);
        AppendCommLog(sj("Ｍ探索BC返事（メンバー満員）："), text);
        return;
    case SearchTrace::AnswerKnown:
        return;
    default:
        break;
    }
    // The rest answered a slot: its line names it.
    const int k = memberSlotOf(address);
    if (k < 0)
        return;
    Edit32->setText(text);
    Bytes kind;
    switch (trace) {
    case SearchTrace::RequestRegistered:
        kind = sj("Ｍ探索BC返事（#") + halfWidthNumber(k) + sj("セットする）：");
        break;
    case SearchTrace::RequestKnownAsked:
        kind = sj("Ｍ探索BC返事2（＃") + fullWidthNumber(k) + sj("に登録済みのアドレスだが返事）：");
        break;
    case SearchTrace::AnswerRegistered:
        kind = sj("Ｍ探索送信（＃") + registrationNumber(k) + sj("ホスト名とアドレスの書き込み＆返事）：");
        break;
    default: // AnswerKnownAsked
        kind = sj("Ｍ探索送信（＃") + fullWidthNumber(k) + sj("に既登録アドレスだが返事する）：");
        break;
    }
    AppendCommLog(kind, text);
}

void MainStationView::searchTraffic(lan::SearchTrace trace, const std::string& address, const std::string& text)
{
    w_.LogSearchTraffic(trace, address, text);
}

void MainStationView::memberRequestKind(const std::string& kind) { w_.Edit73->setText(kind); }

} // namespace mirelo::older
