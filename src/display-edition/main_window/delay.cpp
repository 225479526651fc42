// The network delay measurement: an input PC probes one member every five
// seconds, shows the round trip beside its input part in a warning colour
// and reports it to its members, whose eight-person monitors show it after
// the reporter's name. A display PC only answers. The three ports stay on
// their base numbers whatever the channel; the arithmetic is the suite's.
#include "suite/lan/delay_probe.h"
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "platform/text/cp932.h"


namespace mirelo::display {

using text::sj;
using ui::Control;

namespace {

constexpr ui::Color kSlowColour = 0x00FFFF; // yellow

ui::Color delayColour(DelayLevel level, ui::Color normal)
{
    switch (level) {
    case DelayLevel::TooSlow: return ui::clRed;
    case DelayLevel::Slow: return kSlowColour;
    case DelayLevel::Normal: break;
    }
    return normal;
}

} // namespace

void createDelayControls(Tvesk2e& w)
{
    using ui::place;
    auto* group = place<ui::GroupBox>(w.TabInput1, "GroupBox46", 4, 214, 408, 200, sj("ネットワーク遅延の計測"));
    w.CheckBox53 = place<ui::CheckBox>(group, "CheckBox53", 8, 18, 200, 20, sj("遅延計測に応答する。"));
    w.CheckBox54 = place<ui::CheckBox>(group, "CheckBox54", 8, 42, 200, 20, sj("遅延を計測し表示する。"));
    place<ui::Label>(group, "Label177", 212, 18, 190, 14, sj("●表示機の時は、上のﾁｪｯｸの"));
    place<ui::Label>(group, "Label178", 212, 32, 190, 14, sj("みでｏｋです。入力機の時は"));
    place<ui::Label>(group, "Label179", 212, 46, 190, 14, sj("↓下の指定をしてください。"));
    // The slots to measure exclude each other within their own group.
    auto* targets = place<ui::GroupBox>(group, "GroupBox47", 8, 68, 392, 76, sj("遅延を計測する対象"));
    place<ui::Label>(targets, "Label180", 8, 18, 200, 14, sj("ﾊﾟｰﾄﾅｰﾍﾟｰｼﾞの番号で指定"));
    for (int k = 0; k < 8; ++k) {
        const std::string name = "RadioButton" + std::to_string(19 + k);
        w.DelayTargets[static_cast<std::size_t>(k)] = place<ui::RadioButton>(
            targets, name.c_str(), 8 + 46 * k, 44, 44, 20, "#" + std::to_string(k + 1), false);
    }
    w.Label175 = place<ui::Label>(group, "Label175", 8, 152, 200, 14, sj("自分の遅延時間"));
    w.Label176 = place<ui::Label>(group, "Label176", 212, 152, 190, 14, sj("時刻"));
    w.Timer3 = Control::create<ui::Timer>(&w, "Timer3", 0, true);

    w.CheckBox53->OnClick = [&w]() { w.CheckBox53Click(); };
    w.CheckBox54->OnClick = [&w]() { w.CheckBox54Click(); };
    w.Timer3->OnTimer = [&w]() { w.Timer3Timer(); };
}


// ---------------------------------------------------------------------------
// The switches and the probe

void Tvesk2e::CheckBox54Click()
{
    if (CheckBox54->Checked()) {
        // Measuring implies answering; the first tick finds no echo yet.
        CheckBox53->setChecked(true);
        Timer3->setInterval(kDelayProbeIntervalMs);
        AwaitingEcho = true;
    } else {
        Timer3->setInterval(0);
        Panel1->setColor(ui::clBtnFace);
    }
}

void Tvesk2e::CheckBox53Click()
{
    if (!CheckBox53->Checked())
        CheckBox54->setChecked(false);
}

void Tvesk2e::Timer3Timer()
{
    if (!CheckBox54->Checked())
        return;
    const app::TimeOfDay now = services_.timeOfDay();
    const Bytes probe = text::intToStr(probeClock(now.second, now.millisecond));
    Label176->setCaption("(" + app::longTimeText(now) + ")");
    if (AwaitingEcho)
        Label175->setCaption("time out");
    AwaitingEcho = true;
    int chosen = -1;
    for (int k = 0; k < 8; ++k)
        if (DelayTargets[static_cast<std::size_t>(k)]->Checked())
            chosen = k;
    if (chosen < 0) {
        Label175->setCaption(sj("計測対象未指定"));
        return;
    }
    const MemberSlot& slot = MemberSlots[static_cast<std::size_t>(chosen)];
    if (!slot.isMember()) {
        Label175->setCaption(sj("計測対象がいない"));
        return;
    }
    chien_NMUDP1->setRemoteHost(slot.addressText());
    chien_NMUDP1->SendBuffer(probe);
}

// ---------------------------------------------------------------------------
// The receivers

namespace {

void probeReceived(Tvesk2e& w, const Bytes& received, const std::string& fromAddress)
{
    if (!w.CheckBox53->Checked())
        return;
    // Only a member's probe, and only a clock as the measuring PC sends
    // one: the echo goes to whatever address a datagram names as its
    // sender, and reflecting any text to anyone would make this PC a
    // mirror for forged traffic.
    if (w.MemberTable.checkedSlotOf(fromAddress) < 0 || !parseProbeClock(received))
        return;
    w.chien_NMUDP2->setRemoteHost(fromAddress);
    w.chien_NMUDP2->SendBuffer(received);
}

void echoReceived(Tvesk2e& w, const Bytes& received)
{
    if (!w.CheckBox53->Checked())
        return;
    w.AwaitingEcho = false;
    // A clock of the minute only: any other text gives no delay.
    const std::optional<int> probe = parseProbeClock(received);
    if (!probe)
        return;
    const app::TimeOfDay now = w.services().timeOfDay();
    const int delay = delayOf(*probe, probeClock(now.second, now.millisecond));
    w.Label175->setCaption(text::intToStr(delay));
    if (w.CheckBox54->Checked()) {
        w.Panel1->setColor(delayColour(delayLevel(delay), ui::clBtnFace));
        w.LanStation.sendToMembers(PortRole::DelayReport, w.Label175->Caption());
    }
}

void delayReportReceived(Tvesk2e& w, const Bytes& received, const std::string& fromAddress)
{
    const std::optional<int> delay = parseDelayReport(received);
    if (!delay || !w.CheckBox54->Checked() || !w.program().toolWindowsCreated())
        return;
    TForm2& monitor = w.program().eightPersonMonitorWindow();
    const int k = w.MemberTable.slotWithAddress(fromAddress);
    if (k < 0)
        return;
    // The delay as a number reads it ("$C8" shows as 200).
    ui::Edit& cell = *monitor.nameCells[static_cast<std::size_t>(k)];
    cell.setText(w.MemberTable[static_cast<std::size_t>(k)].nameText() + ":" + text::intToStr(*delay));
    cell.setColor(delayColour(delayLevel(*delay), monitor.ColorDialog1.Color));
}

} // namespace

lan::Station::Handler delayPortHandler(Tvesk2e& w, PortRole role)
{
    switch (role) {
    case PortRole::Probe:
        return [&w](const Bytes& t, const std::string& from) { probeReceived(w, t, from); };
    case PortRole::Echo:
        return [&w](const Bytes& t, const std::string&) { echoReceived(w, t); };
    default:
        return [&w](const Bytes& t, const std::string& from) { delayReportReceived(w, t, from); };
    }
}

} // namespace mirelo::display
