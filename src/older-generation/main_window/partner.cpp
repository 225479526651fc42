// Partner pairing: the request and partner buttons of the eight slots and
// the pairing's lines on the explanation page, by the slot they concern.
// The messages, the receiver and its rule of who may pair are the
// station's.
#include "older-generation/main_window/main_window.h"

#include "older-generation/main_window/station_view.h"
#include "suite/lan/membership_messages.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

namespace {

Bytes fullWidthNumber(int k) { return sj("１２３４５６７８").substr(static_cast<std::size_t>(k) * 2, 2); }

} // namespace

Bytes Tvesk2e::PartnerMark() const
{
    if (!MemberTable.HasPartner || !MemberTable.partnerSet())
        return {};
    return "  <" + MemberSlots[static_cast<std::size_t>(MemberTable.PartnerSlot - 1)].name->Text() + ">";
}

void Tvesk2e::requestButtonClick(int k) { LanStation.requestButton(k); }

// The captions keep the partner's name until its own cancel comes back.
void Tvesk2e::partnerButtonClick(int k) { LanStation.partnerButton(k); }

void Tvesk2e::LogPairingTraffic(lan::PairingTrace trace, int k, const Bytes& text)
{
    using lan::PairingTrace;
    const Bytes slot = std::to_string(k + 1);
    switch (trace) {
    case PairingTrace::Heard: {
        Edit28->setText(text);
        const lan::MembershipFields fields(text);
        Edit29->setText(fields[3]);
        Edit40->setText(fields[4]);
        AppendCommLog(sj("Ｐ通信受信："), text);
        return;
    }
    case PairingTrace::FormerUnreachable:
        // Nothing was composed: the line shows the last message that was.
        AppendCommLog(sj("Ｐ通信送信（元のpartnerを解除通知）不正通信："), Edit27->Text());
        return;
    default:
        break;
    }
    Edit27->setText(text);
    switch (trace) {
    case PairingTrace::Requested:
        AppendCommLog(sj("Ｐ通信送信（#") + slot + sj(" Req-Parterボタン）："), text);
        return;
    case PairingTrace::Dropped:
        AppendCommLog(sj("Ｐ通信送信（#") + slot + sj(" Can-Parterボタン）："), text);
        return;
    case PairingTrace::Accepted:
        AppendCommLog(sj("Ｐ通信送信（＃") + fullWidthNumber(k) + sj("のアドレスのＰａｒｔｎｅｒ要求に返事）："), text);
        return;
    default: // FormerTold
        AppendCommLog(sj("Ｐ通信送信（元のpartnerを解除通知）："), text);
        return;
    }
}

void MainStationView::pairingTraffic(lan::PairingTrace trace, int slot, const std::string& text)
{
    w_.LogPairingTraffic(trace, slot, text);
}

} // namespace mirelo::older
