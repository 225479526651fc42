// The template pre-roll's monitor feed: after every key released in a roll
// the lines around its caret go, on the two pre-roll monitor ports, to
// every checked member or to the partner only, and show in this PC's own
// monitor window; the two receivers fill that window from what others
// send. The line windows and the texts of the ports are template_roll.h.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "platform/text/cp932.h"
#include "suite/lan/receive_limits.h"

namespace mirelo::input {

using text::sj;

void TForm11::FeedPreRollMonitor(int k)
{
    const bool sending = CheckBox9->Checked() || CheckBox11->Checked();
    const bool own = CheckBox10->Checked();
    if (!sending && !own)
        return;
    const int m = main_.CheckBox48->Checked() ? 2 : 1;
    const bool cipherOn = main_.CheckBox42->Checked();
    const ui::RichEdit& r = *rollBox(k);
    const int a = r.lineAt(r.SelStart());
    const roll::LineReader line = [&r](int i) { return r.line(i); };
    TForm3& monitor = main_.program().templatePreRollMonitorWindow();

    const auto feed = [&](ui::RichEdit& pane, const std::vector<Bytes>& lines, void (TForm11::*send)(const Bytes&)) {
        if (own)
            pane.clear();
        if (sending)
            (this->*send)(roll::monitorClearText());
        for (const Bytes& l : lines) {
            const Bytes t = roll::monitorFeedText(l, cipherOn);
            if (own)
                monitor.addLine(pane, t);
            if (sending)
                (this->*send)(t);
        }
    };
    feed(*monitor.RichEdit1, roll::monitorLowerLines(r.lineCount(), line, a, m), &TForm11::SendPreRollMonitorLower);
    feed(*monitor.RichEdit2, roll::monitorUpperLines(line, a, m), &TForm11::SendPreRollMonitorUpper);
}

void TForm11::SendPreRollMonitorLower(const Bytes& text)
{
    sendPreRollMonitor(*NMUDP1, PortRole::PreRollMonitorLower, text);
}

void TForm11::SendPreRollMonitorUpper(const Bytes& text)
{
    sendPreRollMonitor(*NMUDP2, PortRole::PreRollMonitorUpper, text);
}

void TForm11::sendPreRollMonitor(net::UdpSocket& socket, PortRole role, const Bytes& text)
{
    Bytes wire = main_.EncryptIfEnabled(text.empty() ? roll::monitorEmptyText() : text);
    // What the receivers would drop goes as the warning, whoever calls.
    if (!lan::fitsReceivers(role, wire))
        wire = main_.EncryptIfEnabled(roll::monitorLongLineText());
    // A cipher without a pass phrase gives nothing to send.
    if (wire.empty())
        return;
    if (CheckBox11->Checked() && main_.MemberTable.HasPartner) {
        socket.setRemoteHost(main_.NMUDP2->RemoteHost());
        socket.SendBuffer(wire);
        return;
    }
    if (CheckBox9->Checked())
        main_.LanStation.sendToMembers(role, wire);
}

// The station read the datagram within the port's limit and deciphered it
// while the cipher is on. Only the team's lines fill the panes: the ports
// are the same for every team on the channel.
void TForm11::NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress)
{
    if (!main_.LanStation.acceptsWindowChangesFrom(fromAddress))
        return;
    TForm3& monitor = main_.program().templatePreRollMonitorWindow();
    monitor.takeMonitorText(*monitor.RichEdit1, text);
}

void TForm11::NMUDP2DataReceived(const Bytes& text, const std::string& fromAddress)
{
    if (!main_.LanStation.acceptsWindowChangesFrom(fromAddress))
        return;
    TForm3& monitor = main_.program().templatePreRollMonitorWindow();
    monitor.takeMonitorText(*monitor.RichEdit2, text);
}

// ---------------------------------------------------------------------------
// The feed switches

namespace {

constexpr const char* kLinesNote = "行数は「補助Ｗ」ページの「前ロール」の「モニターの行数を２倍」\n"
                                   "のチェックを入れると前４行と後１０行になります。\n\n＜注意＞\n";
constexpr const char* kNoReceiveNote = "受信の指定はありません。\n「テンプレート前ロールモニター」を表示すれば\n"
                                       "送られて来た前ロールを自動的に表示します。 ";

} // namespace

// "斑全員に送信" and "ﾊﾟｰﾄﾅｰのみ": the one turned on turns the other off and
// tells whom the lines go to.
void TForm11::sendSwitchClick(ui::CheckBox& box, ui::CheckBox& other, const char* explanation)
{
    if (box.Checked()) {
        other.setChecked(false);
        if (main_.InteractiveMode())
            main_.warn(sj(std::string(explanation) + kLinesNote + kNoReceiveNote));
    }
    FocusSelectedRoll();
}

void TForm11::CheckBox9Click()
{
    sendSwitchClick(*CheckBox9, *CheckBox11,
                    "「班全員に送信」のチェックを入れると、前ロール１，２，３で\n"
                    "前ロールのカーソル位置の前２行と後５行を入力班全員に送信します。\n\n");
}

void TForm11::CheckBox11Click()
{
    sendSwitchClick(*CheckBox11, *CheckBox9,
                    "「パートナーのみ」のチェックを入れると、前ロール１，２，３で\n"
                    "前ロールのカーソル位置の前２行と後５行をパートナーに送信します。\n\n");
}

void TForm11::CheckBox10Click()
{
    if (CheckBox10->Checked() && main_.InteractiveMode())
        main_.warn(sj(std::string("「自分に表示」のチェックを入れると、前ロール１，２，３で\n"
                                  "前ロールのカーソル位置の前２行と後５行を\n"
                                  "自分の「テンプレート前ロールモニター」に表示します。\n\n") +
                      kLinesNote + "この機能は、他の人にどのように表示されているか確認するためです。"));
    FocusSelectedRoll();
}

} // namespace mirelo::input
