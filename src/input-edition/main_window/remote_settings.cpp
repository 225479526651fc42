// The commands of the settings key space: a partner puts them into a batch
// (and a file may hold them) to make this PC redraw, show a message, or
// send back its window metrics. The replies go to the partner only, as
// every settings batch does, and empty the memo, which ends the lines.
#include "input-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "suite/settings/settings_file.h"

namespace mirelo::input {

using settings::ApplyStep;
using text::intToStr;
using text::sj;

namespace {

bool isTrue(const Bytes& value) { return value == "true"; }

void sendReply(Tvesk2e& w, const std::vector<Bytes>& lines)
{
    w.SettingsMemo->clear();
    for (const Bytes& datagram : settings::batchDatagrams(lines))
        w.SendToPartnerMonitor(datagram);
}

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

void takeScrollStep(Tvesk2e& w, const Bytes& value)
{
    const int step = settings::integerValue(value);
    if (step <= 0) {
        refused(w, 620, value);
        return;
    }
    caption::ScrollState& s = w.Screen.scroll();
    s.ScrollStep = step;
    s.LineSpacing = settings::integerValue(w.Edit12->Text());
    s.StepsPerLine = s.LineSpacing / step;
    // The line now scrolling goes on with the new step.
    s.LineStartSteps = s.StepsPerLine;
    s.LineStartSpacing = s.LineSpacing;
    s.LineStartStep = step;
    w.Edit9->setText(value);
    s.Accelerating = false;
    s.BaseStep = step;
}

} // namespace

ApplyStep Tvesk2e::SettingsEffects::command(int key, const std::string& value)
{
    Tvesk2e& w = w_;
    if (key < 600 || key > 625)
        return ApplyStep::NotACommand;
    switch (key) {
    case 600:
        if (isTrue(value))
            redrawFromWindow(w);
        break;
    case 603:
        // Shown whatever the warning switch: a partner reports a failure.
        w.services().dialogs.showMessage(value);
        break;
    case 607:
    case 609:
    case 610:
        if (isTrue(value) && w.MemberTable.HasPartner) {
            sendReply(w, settings::replyLinesFor(key, inputEditionKeys(), w.settingsBinding, w.Edit12->Text()));
            return ApplyStep::End;
        }
        break;
    case 608:
        if (isTrue(value))
            w.AutoLineSpacing();
        break;
    case 612:
        if (isTrue(value) && w.PageControl1->ActivePage() == w.TabSheet1) {
            w.ToggleFrameless();
            // The key box is hidden while one or two type: the switch has
            // happened, and the focus stays where it is.
            if (w.Edit77->Visible())
                w.Edit77->SetFocus();
        }
        break;
    case 613:
        if (isTrue(value) && w.PageControl1->ActivePage() == w.TabSheet1)
            w.RefreshFramelessScreen();
        break;
    case 614:
        if (isTrue(value) && w.PageControl1->ActivePage() == w.TabSheet1)
            w.AutoAdjustFramelessMetrics();
        break;
    case 620:
        takeScrollStep(w, value);
        break;
    default:
        // The other numbers are the display edition's.
        break;
    }
    return ApplyStep::Next;
}

} // namespace mirelo::input
