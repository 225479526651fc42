// The network delay measurement: an input PC probes one member every five
// seconds, shows the round trip beside its input part in a warning colour
// and reports it to its members, whose eight-person monitors show it after
// the reporter's name. A display PC only answers. The three ports stay on
// their base numbers whatever the channel; the measurement is the suite's
// (suite/lan/delay_measurement.h), this file its view over the controls.
#include "suite/lan/delay_measurement.h"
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

// What the measurement reads of the group and shows there.
class FormDelayView final : public lan::DelayView {
public:
    explicit FormDelayView(Tvesk2e& w) : w_(w) {}
    bool measuring() const override { return w_.CheckBox54->Checked(); }
    int measuredSlot() const override
    {
        int chosen = -1;
        for (int k = 0; k < 8; ++k)
            if (w_.DelayTargets[static_cast<std::size_t>(k)]->Checked())
                chosen = k;
        return chosen;
    }
    app::TimeOfDay timeOfDay() const override { return w_.services().timeOfDay(); }
    void showDelayText(const std::string& t) override { w_.Label175->setCaption(t); }
    void showProbeTime(const std::string& t) override { w_.Label176->setCaption(t); }
    void showDelayLevel(DelayLevel level) override { w_.Panel1->setColor(delayColour(level, ui::clBtnFace)); }

private:
    Tvesk2e& w_;
};

} // namespace

void createDelayControls(Tvesk2e& w)
{
    w.delayView = std::make_unique<FormDelayView>(w);
    w.Delay = std::make_unique<lan::DelayMeasurement>(w.LanStation, *w.delayView);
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
        // Measuring implies answering.
        CheckBox53->setChecked(true);
        Timer3->setInterval(kDelayProbeIntervalMs);
        Delay->start();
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
    if (CheckBox54->Checked())
        Delay->tick();
}

// ---------------------------------------------------------------------------
// The receivers

namespace {

void delayReportReceived(Tvesk2e& w, const Bytes& received, const std::string& fromAddress)
{
    if (!w.CheckBox54->Checked() || !w.program().toolWindowsCreated())
        return;
    const std::optional<lan::DelayReportTaken> report = w.Delay->reportReceived(received, fromAddress);
    if (!report || report->slot < 0)
        return;
    TForm2& monitor = w.program().eightPersonMonitorWindow();
    const std::size_t k = static_cast<std::size_t>(report->slot);
    // The delay as a number reads it ("$C8" shows as 200).
    ui::Edit& cell = *monitor.nameCells[k];
    cell.setText(w.MemberTable[k].nameText() + ":" + text::intToStr(report->delayMs));
    cell.setColor(delayColour(delayLevel(report->delayMs), monitor.ColorDialog1.Color));
}

} // namespace

lan::Station::Handler delayPortHandler(Tvesk2e& w, PortRole role)
{
    switch (role) {
    case PortRole::Probe:
        return [&w](const Bytes& t, const std::string& from) {
            if (w.CheckBox53->Checked())
                w.Delay->probeReceived(t, from);
        };
    case PortRole::Echo:
        return [&w](const Bytes& t, const std::string& from) {
            if (w.CheckBox53->Checked())
                w.Delay->echoReceived(t, from);
        };
    default:
        return [&w](const Bytes& t, const std::string& from) { delayReportReceived(w, t, from); };
    }
}

} // namespace mirelo::display
