// The echo port's two exchanges: the member-list exchange ("教えて！") and
// the delay measurement (probe, echo, report) on the suite's measurement.
#include "input-edition/tool_windows/internet_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"
#include "suite/lan/receive_limits.h"

#include <algorithm>

namespace mirelo::input {

using text::sj;

namespace {

constexpr ui::Color kYellow = 0x00FFFF;

// Only the two slow levels have a fixed colour. Normal leaves the switch and gives back the
// caller's own colour, so one rule serves the strips, which rest at clBtnFace, and a monitor cell,
// which rests at the colour chosen in that window.
ui::Color levelColour(lan::DelayLevel level, ui::Color normal)
{
    switch (level) {
    case lan::DelayLevel::TooSlow: return ui::clRed;
    case lan::DelayLevel::Slow: return kYellow;
    case lan::DelayLevel::Normal: break;
    }
    return normal;
}

// The strips of the main and sub-input windows take the delay's colour.
void colourStrips(Tvesk2e& w, ui::Color c)
{
    for (ui::Panel* p : {w.Panel1, w.Panel22, w.Panel23})
        p->setColor(c);
    // Before the tool windows exist there is no sub-input window to reach, so only the main
    // window's strips are coloured.
    if (!w.program().toolWindowsCreated())
        return;
    TForm14& sub = w.program().subInputWindow();
    for (ui::Panel* p : {sub.Panel1, sub.Panel2, sub.Panel3})
        if (p)
            p->setColor(c);
}

// Lets the delay measurement read the window's ticks and write its captions without knowing the
// window. It keeps references only, so the window, the main window and the services must outlive
// it. Nothing is cached: a tick changed during a measurement counts at the next call.
class InternetDelayView final : public lan::DelayView {
public:
    InternetDelayView(TFip_list& f, Tvesk2e& w, Services& s) : f_(f), w_(w), s_(s) {}
    bool measuring() const override { return f_.CheckBox14->Checked(); }
    int measuredSlot() const override
    {
        // The first checked target wins, and its place in DelayTargets is the slot: with only the
        // third one checked the result is 2.
        for (std::size_t k = 0; k < f_.DelayTargets.size(); ++k)
            if (f_.DelayTargets[k]->Checked())
                return static_cast<int>(k);
        return -1;
    }
    sys::TimeOfDay timeOfDay() const override { return s_.timeOfDay(); }
    void showDelayText(const std::string& t) override { f_.Label10->setCaption(t); }
    void showProbeTime(const std::string& t) override { f_.Label48->setCaption(t); }
    void showDelayLevel(lan::DelayLevel level) override { colourStrips(w_, levelColour(level, ui::clBtnFace)); }

private:
    TFip_list& f_;
    Tvesk2e& w_;
    Services& s_;
};

// On the echo port, only what every receiver of it takes whole; false
// when the datagram did not go.
bool sendOn(net::UdpSocket& socket, const std::string& to, const Bytes& datagram)
{
    if (!lan::fitsReceivers(PortRole::Echo, datagram))
        return false;
    // One socket serves many receivers, so the host is set again before each send. Sending first
    // would reach whoever was addressed last.
    socket.setRemoteHost(to);
    socket.SendBuffer(datagram);
    return true;
}

const char* const kLogTag = "インターネット：";

} // namespace

// Called from the constructor's end (internet_window.cpp) once the sockets
// are open.
void makeDelayMeasurement(TFip_list& f, Tvesk2e& w, Services& s)
{
    // The view must exist first, because the measurement is built on the object it points to.
    f.delayView = std::make_unique<InternetDelayView>(f, w, s);
    f.Delay = std::make_unique<lan::DelayMeasurement>(w.LanStation, *f.delayView);
}

// ---------------------------------------------------------------------------
// The member-list exchange

void TFip_list::Button7Click()
{
    if (!CheckBox6->Checked()) {
        message(sj("「インターネットで通信する」のチェックが入っていません。"));
        return;
    }
    // The request holds the own name as typed: one too long for the echo
    // port goes to no member at all, and nothing is asked before.
    const Bytes request = internet::memberListRequest(main_.Edit30->Text(), main_.Edit35->Text());
    if (!lan::fitsReceivers(PortRole::Echo, request)) {
        lan::tellTooLongToSend(main_);
        return;
    }
    // While this flag is set, a peer's request that would need a question, or an answer already in
    // the list, goes to the explanation log instead of opening a second box over this one.
    ExchangeBoxOpen = true;
    const ui::MsgResult clear = services_.dialogs.messageBox(sj("「ＩＰアドレス・リスト」を消去しますか？"),
                                                             sj("確認"), ui::MsgButtons::YesNo,
                                                             ui::MsgIcon::Question);
    ExchangeBoxOpen = false;
    // No only keeps the old entries. The request goes out with either answer.
    if (clear == ui::MsgResult::Yes)
        ListBox1->clearItems();
    MemberListRequestText = request;
    // The list belongs to one round: an address asked earlier but not in this round can no longer
    // add entries.
    AskedAddresses.clear();
    for (std::size_t k = 0; k < 8; ++k) {
        const auto& slot = main_.MemberTable[k];
        if (!slot.isMember())
            continue;
        // The address is noted before the send, so the answer finds it in the list. With two
        // members in the table, two addresses are noted and two requests are tried.
        AskedAddresses.push_back(slot.addressText());
        sendOn(*NMUDP2, slot.addressText(), MemberListRequestText);
    }
}

void TFip_list::NMUDP2DataReceived(const Bytes& text, const std::string& fromAddress)
{
    // The echo port carries either echoes or the member-list exchange. While measuring, every
    // datagram goes to the measurement, and requests and answers are not looked at.
    if (CheckBox14->Checked()) {
        Delay->echoReceived(text, fromAddress);
        return;
    }
    if (!CheckBox6->Checked() || !CheckBox5->Checked())
        return;
    const std::vector<Bytes> f = internet::receivedFields(text);
    // Ten fields, that is nine commas, are already too many. Even an empty text gives one empty
    // field, so f[0] below exists. Whatever does not start with "Req" is taken as an answer and
    // must then pass the check of the asked addresses.
    if (f.size() > internet::kMaxFields)
        return;
    if (f[0] == "Req")
        memberListRequestReceived(f, fromAddress);
    else
        memberListAnswerReceived(f, fromAddress);
}

void TFip_list::memberListRequestReceived(const std::vector<Bytes>& f, const std::string& fromAddress)
{
    // Missing fields read as empty, so a short request takes the same path as a full one.
    const Bytes name = f.size() > 1 ? f[1] : Bytes();
    const Bytes address = f.size() > 2 ? f[2] : Bytes();
    // The request must name the address it came from, and this is checked before the user is
    // bothered. One that names another address is dropped without a question or a log line.
    if (address != fromAddress)
        return;
    // Without this tick the list is given out at once, with no question.
    if (CheckBox12->Checked()) {
        if (ExchangeBoxOpen) {
            main_.AppendExplanationLog(sj(kLogTag), sj("メンバー一覧の依頼（確認中のため無視）：") + address);
            return;
        }
        ExchangeBoxOpen = true;
        const ui::MsgResult r = services_.dialogs.messageBox(
            address + sj("の") + name +
                sj("さんから、「メンバー一覧」と「探索するＩＰアドレス」を\n教えて欲しいと言われています。教えますか？"),
            sj("確認"), ui::MsgButtons::YesNo, ui::MsgIcon::Question);
        ExchangeBoxOpen = false;
        if (r != ui::MsgResult::Yes)
            return;
    }
    // One answer an entry; an entry too long for the echo port is left
    // out, told once on the explanation page (a peer asked).
    bool refused = false;
    // A refused entry does not stop the others: sendOn stands to the right of |=, so it runs even
    // when refused is already true. Written with || it would skip every send after the first
    // refusal.
    for (std::size_t k = 0; k < 8; ++k) {
        const auto& slot = main_.MemberTable[k];
        if (slot.isMember())
            refused |= !sendOn(*NMUDP2, fromAddress, internet::memberListAnswer(slot.nameText(), slot.addressText()));
    }
    // The ticked rows follow the members, so one request can bring up to 16 datagrams, 8 and 8. An
    // entry found in both places is sent twice, and the second one meets the duplicate check of
    // the PC that asked.
    for (std::size_t k = 0; k < 8; ++k)
        if (RowTicks[k]->Checked())
            refused |= !sendOn(*NMUDP2, fromAddress,
                               internet::memberListAnswer(RowNames[k]->Text(), RowAddresses[k]->Text()));
    if (refused)
        lan::tellTooLongToSend(main_, lan::SendCause::Peer);
}

void TFip_list::memberListAnswerReceived(const std::vector<Bytes>& f, const std::string& fromAddress)
{
    // Only a PC that was asked may add to the list.
    if (std::find(AskedAddresses.begin(), AskedAddresses.end(), fromAddress) == AskedAddresses.end()) {
        main_.AppendExplanationLog(sj(kLogTag), sj("頼んでいないメンバー一覧（無視）：") + fromAddress);
        return;
    }
    // The whole text "name,address" is compared, so a known address under a new name is a new
    // entry.
    const Bytes entry = (f.size() > 1 ? f[1] : Bytes()) + "," + (f.size() > 2 ? f[2] : Bytes());
    const auto& items = ListBox1->Items();
    if (std::find(items.begin(), items.end(), entry) != items.end()) {
        if (ExchangeBoxOpen) {
            main_.AppendExplanationLog(sj(kLogTag), sj("教えてもらった") + entry + sj("は、登録されています。"));
        } else {
            // The flag covers this box too: further duplicates that arrive while it is open go to
            // the log.
            ExchangeBoxOpen = true;
            message(sj("教えてもらった") + entry + sj("は、登録されています。"));
            ExchangeBoxOpen = false;
        }
    } else {
        ListBox1->addItem(entry);
    }
    // The last line is selected in both cases, also when the duplicate stands higher up.
    ListBox1->setItemIndex(static_cast<int>(ListBox1->Items().size()) - 1);
}

// ---------------------------------------------------------------------------
// The delay measurement

void TFip_list::CheckBox14Click()
{
    if (CheckBox14->Checked()) {
        // The scan and the member-list request share Timer1 and the ports with the measurement, so
        // their buttons are hidden while it runs.
        Button10->setVisible(false);
        Button7->setVisible(false);
        // This replaces the pace of a running scan. Timer1Timer looks at the same tick and calls
        // the measurement instead of the next scan step.
        Timer1->setInterval(lan::kDelayProbeIntervalMs);
        Delay->start();
    } else {
        Button10->setVisible(true);
        Button7->setVisible(true);
        // Interval 0 stops the timer, so a scan that the measurement interrupted does not go on by
        // itself.
        Timer1->setInterval(0);
        colourStrips(main_, ui::clBtnFace);
    }
}

int TFip_list::SendDelayToMembers(const Bytes& text)
{
    main_.LanStation.sendToMembers(PortRole::DelayReport, text);
    return 0;
}

void TFip_list::NMUDP3DataReceived(const Bytes& text, const std::string& fromAddress)
{
    const std::optional<lan::DelayReportTaken> report = Delay->reportReceived(text, fromAddress);
    if (!report)
        return;
    // The record is written before the slot is looked at, so a report that belongs to no slot is
    // still recorded.
    if (main_.CheckBox32->Checked())
        main_.AppendRecordLine(main_.RecordTime() + sj(",[ﾈｯﾄﾜｰｸ遅延],") + internet::cutField(text));
    if (report->slot < 0 || !main_.program().toolWindowsCreated())
        return;
    TForm2& monitor = main_.program().eightPersonMonitorWindow();
    // Negative slots have been turned away, so the cast cannot wrap to a huge index. The same k
    // picks the monitor row and the member, which keeps name and delay together.
    const std::size_t k = static_cast<std::size_t>(report->slot);
    // The delay as its number reads it ("$C8" shows as 200).
    ui::Edit& cell = *monitor.Rows[k].name;
    cell.setText(main_.MemberTable[k].nameText() + ":" + text::intToStr(report->delayMs));
    cell.setColor(levelColour(lan::delayLevel(report->delayMs), monitor.ColorDialog1.Color));
}

} // namespace mirelo::input
