// The commands of the settings key space: a partner puts them into a batch
// (and a file may hold them) to make this PC redraw, show a message, or
// send back its window metrics. The suite's command table runs them through
// this window's RemoteCommandSteps; the replies go to the partner only, as
// every settings batch does, and empty the memo, which ends the lines.
#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "suite/settings/remote_commands.h"
#include "suite/settings/settings_file.h"

namespace mirelo::input {

using settings::ApplyStep;
using text::intToStr;
using text::sj;

namespace {

void refused(Tvesk2e& w, int key, const Bytes& value)
{
    w.AppendExplanationLog(settings::settingsFileTag(),
                           text::intToStr(key) + ":" + value + sj("は実行できないため無視しました。"));
}

// Rows, spacing and steps from the window's height and the display font.
void redrawFromWindow(Tvesk2e& w)
{
    caption::ScrollState& s = w.Screen.scroll();
    const int size = w.RichEdit2->font().Size;
    const int height = w.Height();
    if (size <= 0) {
        refused(w, 600, "true");
        return;
    }
    s.Accelerating = false;
    w.Edit9->setText(intToStr(s.BaseStep));
    int rows = height / (2 * size);
    int spacing = height / (rows + 1);
    const int step = std::max(1, s.ScrollStep);
    const int steps = std::max(1, spacing / step);
    spacing = step * steps;
    if (s.Image2Mode)
        ++rows;
    w.Edit8->setText(intToStr(rows));
    w.Edit12->setText(intToStr(spacing));
    w.Edit10->setText(intToStr(steps));
    s.DisplayRows = rows;
    s.LineSpacing = spacing;
    s.StepsPerLine = steps;
    s.LineCount = s.ShownLine = w.RichEdit2->lineCount();
    s.SubStep = 0;
    w.RedrawScreen1();
    w.RedrawScreen2();
}

const settings::RemoteCommandTable& inputEditionCommands()
{
    // The display's own numbers (pictures, covers, the pen pad, ...) have
    // no row here: they are ignored.
    static const settings::RemoteCommandTable table{settings::sharedRemoteCommands()};
    return table;
}

} // namespace

ApplyStep Tvesk2e::SettingsEffects::command(int key, const std::string& value)
{
    return inputEditionCommands().run(w_.remoteCommandSteps, key, value);
}

void Tvesk2e::RemoteCommandSteps::redrawFromMetrics() { redrawFromWindow(w_); }

void Tvesk2e::RemoteCommandSteps::showPartnerMessage(const std::string& text)
{
    // Told whatever the warning switch: a partner reports a failure (on
    // the explanation page, as everything a peer's batch raises).
    w_.tell(text);
}

void Tvesk2e::RemoteCommandSteps::focusAfterFramelessToggle()
{
    // The key box is hidden while one or two type: the switch has happened,
    // and the focus stays where it is.
    if (w_.Edit77->Visible())
        w_.Edit77->SetFocus();
}

void Tvesk2e::RemoteCommandSteps::refreshFramelessScreen() { w_.RefreshFramelessScreen(); }

void Tvesk2e::RemoteCommandSteps::autoAdjustFramelessMetrics() { w_.AutoAdjustFramelessMetrics(); }

void Tvesk2e::RemoteCommandSteps::takeScrollStep(int step, const std::string& text)
{
    Tvesk2e& w = w_;
    caption::ScrollState& s = w.Screen.scroll();
    s.ScrollStep = step;
    s.LineSpacing = settings::integerValue(w.Edit12->Text());
    s.StepsPerLine = s.LineSpacing / step;
    // The line now scrolling goes on with the new step.
    s.LineStartSteps = s.StepsPerLine;
    s.LineStartSpacing = s.LineSpacing;
    s.LineStartStep = step;
    w.Edit9->setText(text);
    s.Accelerating = false;
    s.BaseStep = step;
}

void Tvesk2e::RemoteCommandSteps::scrollStepRefused(const std::string& text) { refused(w_, 620, text); }

void Tvesk2e::Button18Click()
{
    if (!MemberTable.HasPartner) {
        warn(sj("パートナーが指名されていません。"));
        return;
    }
    CheckBox67->setChecked(false);
    SettingsMemo->clear();
    for (const Bytes& datagram : settings::batchDatagrams(std::vector<Bytes>{settings::windowSizeRequestLine()}))
        SendToPartnerMonitor(datagram);
}

} // namespace mirelo::input
