// The boxes that set the scroll state: rows, spacing, step and tick, the
// acceleration's threshold and factor, and "１行づつ送る". Setting a box's
// text from code runs its handler at once. A text that is no whole number
// stops a handler with the conversion error; the members take what is typed
// within the bounds of caption::boundedRows and its kin.
#include "older-generation/main_window/main_window.h"

#include "older-generation/main_window/display_metrics.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::older {

using caption::boundedRows;
using caption::boundedSpacing;
using caption::boundedStep;
using text::intToStr;
using text::strToInt;

void Tvesk2e::Edit8Change()
{
    if (Edit8->Text().empty())
        return;
    Screen.scroll().DisplayRows = boundedRows(strToInt(Edit8->Text()));
    WordProcessorRows = Screen.scroll().DisplayRows;
}

void Tvesk2e::Edit12Change()
{
    caption::ScrollState& s = Screen.scroll();
    const int spacing = boundedSpacing(strToInt(Edit12->Text()));
    const int step = boundedStep(strToInt(Edit9->Text()));
    s.takeStep(step, spacing);
    s.LineSpacing = s.ScrollStep * s.StepsPerLine;
    Edit12->setText(intToStr(s.LineSpacing));
    Edit10->setText(intToStr(s.StepsPerLine));
}

void Tvesk2e::Edit9Change()
{
    if (Edit9->Text().empty())
        return;
    const int step = strToInt(Edit9->Text());
    int spacing = boundedSpacing(strToInt(Edit12->Text()));
    if (step == spacing)
        return;
    if (step <= 0) {
        Edit9->setText("1"); // runs this handler again with the step 1
        return;
    }
    caption::ScrollState& s = Screen.scroll();
    if (stepTakesWholeLine(step, spacing)) {
        s.takeStepOfSpacing(spacing);
        Edit10->setText("1");
        Edit9->setText(intToStr(s.ScrollStep));
    } else {
        if (s.SubStep == 0) {
            AutoAdjustDisplayMetrics();
            spacing = boundedSpacing(strToInt(Edit12->Text()));
        }
        s.takeStep(boundedStep(step), spacing);
        s.LineSpacing = s.ScrollStep * s.StepsPerLine;
        Edit10->setText(intToStr(s.StepsPerLine));
        Edit9->setText(intToStr(s.ScrollStep));
        Edit12->setText(intToStr(s.LineSpacing));
    }
    s.followBaseStep();
}

void Tvesk2e::Edit11Change()
{
    if (Edit11->Text().empty())
        return;
    // An interval of 0 would mean a stopped timer with lines pending: below
    // 1 the scroll ticks every millisecond, and the box keeps its text.
    Screen.scroll().ScrollTickMs = std::clamp(strToInt(Edit11->Text()), 1, caption::kMaxScrollParameter);
}

void Tvesk2e::Edit43Change()
{
    if (!Edit43->Text().empty())
        Screen.scroll().AccelThreshold = strToInt(Edit43->Text());
}

void Tvesk2e::Edit44Change()
{
    if (!Edit44->Text().empty())
        Screen.scroll().AccelFactor = strToInt(Edit44->Text());
}

void Tvesk2e::Button83Click()
{
    const int spacing = boundedSpacing(strToInt(Edit12->Text()));
    Edit9->setText(Edit12->Text());
    Screen.scroll().takeStepOfSpacing(spacing);
}

} // namespace mirelo::older
