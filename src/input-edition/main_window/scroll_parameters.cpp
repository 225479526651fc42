// The screen's metric boxes (rows, spacing, step, steps per line, tick,
// acceleration), which set the scroll state. (The metrics worked out from
// the display font and the display panel are display_layout.cpp.) Setting
// a box from code runs its handler at once: the acceleration and the
// automatic metrics change the members through these texts. The boxes
// keep what is typed; the members take it within the suite's bounds, so
// that no text makes the scroll divide by zero, stand still or set these
// handlers calling each other for ever. A text that is no integer raises
// the conversion error before anything changes.
#include "input-edition/main_window/main_window.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <limits>

namespace mirelo::input {

using caption::boundedRows;
using caption::boundedSpacing;
using caption::boundedStep;
using caption::boundedStepsPerLine;
using text::intToStr;
using text::strToInt;

void Tvesk2e::Edit8Change()
{
    if (Edit8->Text().empty())
        return;
    const int rows = boundedRows(strToInt(Edit8->Text()));
    Screen.scroll().DisplayRows = rows;
    RowsSetting = rows;
}

void Tvesk2e::Edit9Change()
{
    if (Edit9->Text().empty())
        return;
    const int v = strToInt(Edit9->Text());
    if (v <= 0) {
        Edit9->setText("1"); // runs this handler again for the step 1
        return;
    }
    caption::ScrollState& s = Screen.scroll();
    const int step = boundedStep(v);
    // The spacing is at least 1, so a step cut to it is never one this
    // handler turns into 1 again.
    const int spacing = boundedSpacing(strToInt(Edit12->Text()));
    if (step >= spacing) {
        s.takeStepOfSpacing(spacing);
        Edit10->setText("1");
        Edit9->setText(intToStr(spacing));
    } else if (s.SubStep == 0) {
        // Only between two lines: a line partway in keeps the step it began
        // with, and the box shows the new one.
        if (CheckBox67->Checked() && Startup.settled())
            AutoAdjustDisplayMetrics();
        s.takeStep(step, boundedSpacing(strToInt(Edit12->Text())));
        if (s.LineSpacing < s.ScrollStep) {
            // The font's spacing left no whole step per line.
            s.LineSpacing = s.ScrollStep;
            Edit12->setText(intToStr(s.ScrollStep));
        }
        Edit10->setText(intToStr(s.StepsPerLine));
    }
    s.followBaseStep();
}

void Tvesk2e::Edit10Change() {}

void Tvesk2e::Edit11Change()
{
    if (Edit11->Text().empty())
        return;
    // A tick below 1 ms would leave the timer idle with lines pending.
    Screen.scroll().ScrollTickMs = std::clamp(strToInt(Edit11->Text()), 1, caption::kMaxScrollParameter);
}

void Tvesk2e::Edit12Change()
{
    if (Edit12->Text().empty())
        return;
    Screen.scroll().takeSpacing(boundedSpacing(strToInt(Edit12->Text())));
    Edit10->setText(intToStr(Screen.scroll().StepsPerLine));
}

void Tvesk2e::Edit43Change()
{
    if (Edit43->Text().empty())
        return;
    Screen.scroll().AccelThreshold = strToInt(Edit43->Text());
}

void Tvesk2e::Edit44Change()
{
    if (Edit44->Text().empty())
        return;
    // Any factor is safe: the accelerated step is cut at int's end and then
    // at the spacing.
    Screen.scroll().AccelFactor = strToInt(Edit44->Text());
}

} // namespace mirelo::input
