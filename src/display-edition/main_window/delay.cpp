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

void Tvesk2e::createDelayControls()
{
    using ui::place;
    auto* group = place<ui::GroupBox>(TabInput1, "GroupBox46", 4, 214, 408, 200, sj("ネットワーク遅延の計測"));
    CheckBox53 = place<ui::CheckBox>(group, "CheckBox53", 8, 18, 200, 20, sj("遅延計測に応答する。"));
    CheckBox54 = place<ui::CheckBox>(group, "CheckBox54", 8, 42, 200, 20, sj("遅延を計測し表示する。"));
    place<ui::Label>(group, "Label177", 212, 18, 190, 14, sj("●表示機の時は、上のﾁｪｯｸの"));
    place<ui::Label>(group, "Label178", 212, 32, 190, 14, sj("みでｏｋです。入力機の時は"));
    place<ui::Label>(group, "Label179", 212, 46, 190, 14, sj("↓下の指定をしてください。"));
    // The slots to measure exclude each other within their own group.
    auto* targets = place<ui::GroupBox>(group, "GroupBox47", 8, 68, 392, 76, sj("遅延を計測する対象"));
    place<ui::Label>(targets, "Label180", 8, 18, 200, 14, sj("ﾊﾟｰﾄﾅｰﾍﾟｰｼﾞの番号で指定"));
    for (int k = 0; k < 8; ++k) {
        const std::string name = "RadioButton" + std::to_string(19 + k);
        DelayTargets[static_cast<std::size_t>(k)] = place<ui::RadioButton>(
            targets, name.c_str(), 8 + 46 * k, 44, 44, 20, "#" + std::to_string(k + 1), false);
    }
    Label175 = place<ui::Label>(group, "Label175", 8, 152, 200, 14, sj("自分の遅延時間"));
    Label176 = place<ui::Label>(group, "Label176", 212, 152, 190, 14, sj("時刻"));
    Timer3 = Control::create<ui::Timer>(this, "Timer3", 0, true);

    CheckBox53->OnClick = [this]() { CheckBox53Click(); };
    CheckBox54->OnClick = [this]() { CheckBox54Click(); };
    Timer3->OnTimer = [this]() { Timer3Timer(); };
}

bool Tvesk2e::IsInteger(const Bytes& text) { return parseDelayReport(text).has_value(); }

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
    const MemberSlot& slot = MemberTable[static_cast<std::size_t>(chosen)];
    if (!slot.isMember()) {
        Label175->setCaption(sj("計測対象がいない"));
        return;
    }
    chien_NMUDP1->setRemoteHost(slot.addressText());
    chien_NMUDP1->SendBuffer(probe);
}

void Tvesk2e::SendDelayToMembers(const Bytes& text) { sendToMembers(*chien_NMUDP3, text); }

// ---------------------------------------------------------------------------
// The receivers

void Tvesk2e::chienNMUDP1DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> received = readDatagram(*chien_NMUDP1, PortRole::Probe, byteCount);
    if (!received || !CheckBox53->Checked())
        return;
    // Only a member's probe, and only a clock as the measuring PC sends
    // one: the echo goes to whatever address a datagram names as its
    // sender, and reflecting any text to anyone would make this PC a
    // mirror for forged traffic.
    if (MemberTable.checkedSlotOf(fromAddress) < 0 || !parseProbeClock(*received))
        return;
    chien_NMUDP2->setRemoteHost(fromAddress);
    chien_NMUDP2->SendBuffer(*received);
}

void Tvesk2e::chienNMUDP2DataReceived(int byteCount, const std::string&, int)
{
    const std::optional<Bytes> received = readDatagram(*chien_NMUDP2, PortRole::Echo, byteCount);
    if (!received || !CheckBox53->Checked())
        return;
    AwaitingEcho = false;
    // A clock of the minute only: any other text gives no delay.
    const std::optional<int> probe = parseProbeClock(*received);
    if (!probe)
        return;
    const app::TimeOfDay now = services_.timeOfDay();
    const int delay = delayOf(*probe, probeClock(now.second, now.millisecond));
    Label175->setCaption(text::intToStr(delay));
    if (CheckBox54->Checked()) {
        Panel1->setColor(delayColour(delayLevel(delay), ui::clBtnFace));
        SendDelayToMembers(Label175->Caption());
    }
}

void Tvesk2e::chienNMUDP3DataReceived(int byteCount, const std::string& fromAddress, int)
{
    const std::optional<Bytes> received = readDatagram(*chien_NMUDP3, PortRole::DelayReport, byteCount);
    if (!received)
        return;
    const std::optional<int> delay = parseDelayReport(*received);
    if (!delay || !CheckBox54->Checked() || !program_.toolWindowsCreated())
        return;
    TForm2& monitor = program_.eightPersonMonitorWindow();
    const int k = MemberTable.slotWithAddress(fromAddress);
    if (k < 0)
        return;
    // The delay as a number reads it ("$C8" shows as 200).
    ui::Edit& cell = *monitor.nameCells[static_cast<std::size_t>(k)];
    cell.setText(MemberTable[static_cast<std::size_t>(k)].nameText() + ":" + text::intToStr(*delay));
    cell.setColor(delayColour(delayLevel(*delay), monitor.ColorDialog1.Color));
}

} // namespace mirelo::display
