// The member table, the member search with its two receivers, the remote
// networks, and the input groups.
#include "suite/lan/ip_address.h"
#include "display-edition/main_window/main_window.h"
#include "suite/lan/membership_messages.h"
#include "suite/lan/peer_rules.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;

namespace {

const char* const kOrdinals[3] = {"１番目", "２番目", "３番目"};

} // namespace

void Tvesk2e::logBadPeerAddress(const Bytes& address)
{
    AppendExplanationLog(sj("不正ＩＰ受信："), loggablePeerText(address));
}

bool Tvesk2e::acceptNamedSender(const Bytes& named, const std::string& fromAddress)
{
    if (namesItsRealSender(named, fromAddress))
        return true;
    logBadPeerAddress(named);
    return false;
}

void Tvesk2e::wireMembershipHandlers()
{
    for (int k = 0; k < 8; ++k) {
        MemberTable[k].request->OnClick = [this, k]() { requestButtonClick(k); };
        MemberTable[k].partner->OnClick = [this, k]() { partnerButtonClick(k); };
    }
    Button53->OnClick = [this]() { Button53Click(); };
    CheckBox22->OnClick = [this]() { CheckBox22Click(); };
}

void Tvesk2e::sendToMembers(net::UdpSocket& socket, const Bytes& datagram)
{
    for (const Bytes& address : MemberTable.memberAddresses()) {
        socket.setRemoteHost(address);
        socket.SendBuffer(datagram);
    }
}

// ---- search

int Tvesk2e::BroadcastMemberSearch(const Bytes& address)
{
    if (CheckIpAddress(address) != 0) {
        warn(sj("相手のＩＰアドレスが間違っています。"));
        return 0;
    }
    NMUDP8->setRemoteHost(classfulBroadcast(address));
    NMUDP8->SendBuffer(buildSearchRequest(Edit35->Text(), Edit30->Text(), MemberTable.InputGroup));
    return 0;
}

int Tvesk2e::SendMemberSearchTo(const Bytes& address)
{
    NMUDP8->setRemoteHost(address);
    NMUDP8->SendBuffer(buildSearchRequest(Edit35->Text(), Edit30->Text(), MemberTable.InputGroup));
    return 0;
}

int Tvesk2e::SearchMembers()
{
    if (CheckIpAddress(Edit35->Text()) != 0) {
        warn(sj("自分のＩＰアドレスが間違っています。"));
        return 0;
    }
    // A new search may be answered "full" again, and that deserves a box.
    GroupFullNoticeShown = false;
    BroadcastMemberSearch(Edit35->Text());
    if (!CheckBox71->Checked())
        return 0;

    ui::Edit* const boxes[3] = {Edit98, Edit99, Edit100};
    if (CheckBox23->Checked()) {
        for (int i = 0; i < 3; ++i) {
            const Bytes& a = boxes[i]->Text();
            if (!a.empty() && CheckIpAddress(a) != 0) {
                warn(sj("「パートナー」ページの「遠隔地で使う」の\n") + sj(kOrdinals[i]) +
                     sj("のＩＰアドレスが間違っています。"));
                return 0;
            }
        }
    }
    for (ui::Edit* box : boxes) {
        const Bytes a = box->Text();
        if (a.empty())
            continue;
        if (CheckBox72->Checked())
            SendMemberSearchTo(a);
        else
            BroadcastMemberSearch(a);
    }
    return 0;
}

void Tvesk2e::Button47Click()
{
    if (CheckIpAddress(Edit35->Text()) != 0)
        return;
    releasePartner();
    CheckBox6->setChecked(false);
    MemberTable.clear();
    SearchMembers();
}

// Search port: a SearchRequest (address, name, "Req", group).
void Tvesk2e::NMUDP8DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> text = readDatagram(*NMUDP8, PortRole::Search, byteCount);
    if (!text || CheckBox6->Checked() || CheckIpAddress(Edit35->Text()) != 0)
        return;
    const MembershipFields f(*text);
    const Bytes& asker = f[0];
    if (CheckIpAddress(asker) != 0) {
        logBadPeerAddress(asker);
        return;
    }
    if (asker == Edit35->Text())
        return; // our own broadcast heard back
    if (!acceptNamedSender(asker, fromAddress))
        return;
    if (f.has(3) && f[3] != text::intToStr(MemberTable.InputGroup))
        return;

    if (!answerOrRegister(asker, f[1], f[2] == kSearchReq)) {
        NMUDP6->setRemoteHost(asker);
        NMUDP6->SendBuffer(buildGroupFullAnswer(Edit35->Text(), asker, Edit30->Text()));
    }
}

bool Tvesk2e::answerOrRegister(const Bytes& peer, const Bytes& name, bool isRequest)
{
    const DisplayMemberTable::Answer r = MemberTable.answerOrRegister(peer, name, isRequest);
    if (r.answer) {
        const Bytes to = MemberTable[r.slot].addressText();
        NMUDP6->setRemoteHost(to);
        NMUDP6->SendBuffer(buildSearchAnswer(Edit35->Text(), to, Edit30->Text()));
    }
    return r.registration != DisplayMemberTable::Registration::Full;
}

// Answer port: SearchAnswer, GroupFullAnswer and the older generation's
// DirectSearchRequest (sender, the address it used for us, name, kind, group).
void Tvesk2e::NMUDP6DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> text = readDatagram(*NMUDP6, PortRole::Answer, byteCount);
    if (!text || CheckBox6->Checked())
        return;
    const MembershipFields f(*text);
    const Bytes& sender = f[0];
    const Bytes& usedForUs = f[1];

    if (f[3] == kSearchFull) {
        if (!acceptNamedSender(sender, fromAddress))
            return;
        // Every full member answers the same search; one box says it, the
        // log keeps each answer.
        if (!GroupFullNoticeShown) {
            GroupFullNoticeShown = true;
            warn(f[2] + "(" + sender +
                 sj(")です。\n今この入力班は満員です。\nどうしてもこの班に入りたい時は、連絡してください。"));
        }
        AppendExplanationLog(sj("満員通知受信："), loggablePeerText(*text));
        return;
    }
    if (CheckIpAddress(sender) != 0) {
        logBadPeerAddress(sender);
        return;
    }
    if (CheckIpAddress(usedForUs) != 0) {
        logBadPeerAddress(usedForUs);
        return;
    }
    if (!acceptNamedSender(sender, fromAddress))
        return;
    // The address the peer reached us at becomes the own address.
    if (mayMoveOwnAddressTo(usedForUs, Edit35->Text(), services().host.lookupAddresses().addresses))
        Edit35->setText(usedForUs);
    if (sender == Edit35->Text())
        return;
    if (f.has(4) && f[4] != text::intToStr(MemberTable.InputGroup))
        return;

    // With every slot taken nothing is done: no full answer from here.
    answerOrRegister(sender, f[2], f[3] == kSearchReq);
}

// ---- slot boxes

void Tvesk2e::slotAddressChange(int slot)
{
    if (CheckIpAddress(MemberTable[slot].address->Text()) != 0)
        MemberTable[slot].member->setChecked(false);
}

void Tvesk2e::slotNameChange(int slot)
{
    if (!program().toolWindowsCreated())
        return;
    TForm2& monitor = program().eightPersonMonitorWindow();
    monitor.nameCells[slot]->setText(MemberTable[slot].name->Text());
    monitor.textCells[slot]->setText({});
}

// ---- remote networks

void Tvesk2e::CheckBox71Click()
{
    if (!CheckBox71->Checked())
        return;
    ui::Edit* const boxes[3] = {Edit98, Edit99, Edit100};
    for (int i = 0; i < 3; ++i) {
        if (boxes[i]->Text().empty() || CheckIpAddress(boxes[i]->Text()) == 0)
            continue;
        warn(sj(kOrdinals[i]) +
             sj("のＩＰアドレスが間違っています。\nアドレスは、半角で「192.168.101.123」の様に入力します。"));
        boxes[i]->setText({}); // its change handler unchecks the option again
        return;
    }
    if (SettingsSettled)
        warn(sj("チェックを入れるとＶＰＮルーターなどを使って遠隔地から入力ができます。\n\n"
                "下の枠に遠隔地のＩＰアドレスの一つを入力すると「メンバーを探す」ボタンを\n"
                "押した時にそのネットワークにいるＭｉｒｅｌｏを探しに行きます。\n"
                "「パートナー」ページのメンバー一覧に表示されれば、入力やモニターなど全てが、\n"
                "同じネットワークに接続しているメンバーと同様に動作します。\n\n"
                "グローバルアドレスを持っているパソコン同士なら、ＶＰＮルーターを使う必要\n"
                "はありません。インターネットに接続して、下の枠にＩＰアドレスを入力すれば\n"
                "探すことができます。\n\n"
                "＜注意＞\n"
                "インターネットとブロードバンドルーターを使って接続したり、ダイアルアップ\n"
                "で接続している場合は、「 インターネット」ウィンドを使ってください。"));
}

void Tvesk2e::CheckBox72Click()
{
    if (!CheckBox72->Checked())
        return;
    if (SettingsSettled)
        warn(sj("チェックを入れると下の枠のＩＰアドレスそのものを探しに行きます。\n\n"
                "チェックを外した場合は、ネットワークアドレスとしてブロードキャストで\n"
                "ネットワーク全体を探します。\n\n"
                "左の「下のネットワークアドレスも探す」のチェックを入れる必要があります。\n"
                "入っていない時は、自動的にチェックが入ります。"));
    CheckBox71->setChecked(true);
}

void Tvesk2e::remoteBoxChange() { CheckBox71->setChecked(false); }

// ---- input groups

int Tvesk2e::ChangeInputGroup()
{
    if (CheckIpAddress(Edit35->Text()) != 0)
        return 0;
    releasePartner();
    SendLeaveToMembers();
    CheckBox6->setChecked(false);
    MemberTable.clear();
    SearchMembers();
    return 0;
}

void Tvesk2e::groupRadioClick(int group)
{
    MemberTable.InputGroup = group;
    ChangeInputGroup();
}

void Tvesk2e::RadioButton12Click()
{
    const int index = ComboBox1->ItemIndex();
    MemberTable.InputGroup = index >= 0 ? index + 7 : 7;
    ChangeInputGroup();
}

void Tvesk2e::ComboBox1Change()
{
    if (!GroupRadios[6]->Checked())
        return;
    // The entry the text names (a typed text chooses the entry it spells
    // out). A text that names none counts as "Ｇ班", as for the seventh
    // radio's click: no entry plus 7 would be group 6, "Ｆ班", which this
    // radio does not stand for.
    MemberTable.InputGroup = std::max(ComboBox1->ItemIndex(), 0) + 7;
    ChangeInputGroup();
}

void Tvesk2e::CheckBox41Click()
{
    if (!CheckBox41->Checked())
        return;
    warn(sj("『←「全員に送信｣時に自分に表示されない時』のチェックは、\n"
            "「（同じチャンネルの）他の入力班の全員に送信する。」のチェックを\n"
            "入れた時に自分の入力が自分の表示部に表示されないパソコンがあります。\n"
            "そのような場合に、このチェックを入れると自分の入力を表示するようになります。\n\n"
            "＜注意＞\n"
            "正常に表示されるパソコンで、このチェックを入れると自分の入力が２重に表示され\n"
            "るようになるのでチェックを入れないでください。\n\n"
            "正常に表示されるパソコンでチェックを入れた場合、Undo（Ｆ９キー）しても１つしか\n"
            "入力部に戻りません。「ＬＡＮに入力を流す」のチェックを外すと不具合のあるパソコン\n"
            "と同じ表示となります。"));
}

} // namespace mirelo::display
