// The member search as this generation runs it: the own network's
// broadcast first, then the internet boxes of the page "その他"; the
// buttons "メンバーを捜す", "クリア" and "ＩＰアドレスを教える" with the
// address sweep on Timer3, and "探しに行く". The requests and their
// receivers are the station's; the sweep's steps are the suite's.
#include "older-generation/main_window/main_window.h"

#include "suite/lan/ip_address.h"
#include "suite/lan/membership_messages.h"
#include "suite/lan/port_plan.h"
#include "platform/text/cp932.h"

#include <functional>
#include <utility>

namespace mirelo::older {

using lan::CheckIpAddress;
using text::sj;

namespace {

const char* const kOrdinals[3] = {"１番目", "２番目", "３番目"};

} // namespace

int Tvesk2e::SearchMembers()
{
    // The own address is checked, and told, by the station.
    LanStation.searchMembers([this]() {
        BroadcastMemberSearch(Edit35->Text());
        if (!CheckBox71->Checked())
            return;
        for (std::size_t i = 0; i < InternetAddresses.size(); ++i) {
            const Bytes a = InternetAddresses[i]->Text();
            if (!a.empty() && CheckIpAddress(a) != 0) {
                tell(sj("「その他」ページの「インターネットで使う」の\n") + sj(kOrdinals[i]) +
                     sj("のＩＰアドレスが間違っています。"));
                return;
            }
        }
        for (ui::Edit* box : InternetAddresses) {
            const Bytes a = box->Text();
            if (a.empty())
                continue;
            if (CheckBox72->Checked())
                SendMemberSearchTo(a);
            else
                BroadcastMemberSearch(a);
        }
    });
    return 0;
}

int Tvesk2e::BroadcastMemberSearch(const Bytes& address)
{
    if (CheckIpAddress(address) != 0) {
        tell(sj("相手のＩＰアドレスが間違っています。"));
        return 0;
    }
    // Nothing toward a loopback network.
    const Bytes broadcast = lan::classfulBroadcast(address);
    if (broadcast.empty())
        return 0;
    Edit71->setText(broadcast);
    Edit72->setText(lan::buildSearchRequest(Edit35->Text(), Edit30->Text(), MemberTable.InputGroup));
    AppendCommLog(sj("Ｍ探索BC送信："), broadcast + "," + Edit72->Text());
    LanStation.searchFrom(address);
    return 0;
}

// The address was checked by the caller.
int Tvesk2e::SendMemberSearchTo(const Bytes& address)
{
    Edit71->setText(address);
    Edit72->setText(lan::buildSearchRequest(Edit35->Text(), Edit30->Text(), MemberTable.InputGroup));
    // Its line is written as it goes out (LogSearchTraffic).
    LanStation.searchAt(address);
    return 0;
}

// "メンバーを捜す": the members dropped without a leave notice, then searched.
void Tvesk2e::Button47Click()
{
    if (CheckIpAddress(Edit35->Text()) != 0)
        return;
    Membership.searchAgain();
    UncheckForwards();
}

void Tvesk2e::Button43Click()
{
    RichEdit3->setText({});
    for (ui::Edit* e : {Edit33, Edit27, Edit32, Edit28})
        e->setText({});
}

// "ＩＰアドレスを教える": the table emptied without a leave notice or a
// caption change, then every host of the own network asked in turn.
void Tvesk2e::Button28Click()
{
    const Bytes own = Edit35->Text();
    if (CheckIpAddress(own) != 0)
        return;
    CheckBox7->setChecked(false);
    CancelPartner();
    CheckBox6->setChecked(false);
    MemberTable.clear();
    // A sweep under way goes on from its count with the new prefix.
    Sweep.start(own);
    Timer3->setInterval(lan::kSweepIntervalMs);
}

void Tvesk2e::Timer3Timer()
{
    const lan::SweepStep step = Sweep.step(Edit35->Text());
    if (step.ended) {
        Timer3->setInterval(0);
        return;
    }
    Edit64->setText(text::intToStr(step.count));
    Edit1->setText(step.target);
    if (!step.send)
        return;
    Edit32->setText(LanStation.sendDirectSearchRequest(step.target));
    AppendCommLog(sj("Ｍ探索送信（ＩＰアドレスを教える）："), Edit32->Text());
}

void Tvesk2e::CheckBox73Click()
{
    if (!CheckBox73->Checked())
        return;
    CheckBox48->setChecked(true);
    CheckBox69->setChecked(false);
}

void Tvesk2e::CheckBox71Click()
{
    if (!CheckBox71->Checked())
        return;
    for (std::size_t i = 0; i < InternetAddresses.size(); ++i) {
        ui::Edit* box = InternetAddresses[i];
        if (!box->Text().empty() && CheckIpAddress(box->Text()) != 0) {
            tell(sj(kOrdinals[i]) + sj("のＩＰアドレスが間違っています。\nアドレスは、半角で「203.0.113.5」の様に入力します。"));
            // Emptied without its change handler: the check stays on.
            std::function<void()> change = std::move(box->OnChange);
            box->setText({});
            box->OnChange = std::move(change);
            return;
        }
    }
}

} // namespace mirelo::older
