// The screen's metric boxes (rows, spacing, step, steps per line, tick,
// acceleration) and the metrics worked out from the display font and the
// display panel. Setting a box from code runs its handler at once: the
// acceleration and the automatic metrics change the members through these
// texts. The boxes keep what is typed; the members take it within the
// suite's bounds, so that no text makes the scroll divide by zero, stand
// still or set these handlers calling each other for ever. A text that is
// no integer raises the conversion error before anything changes.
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

namespace {

// The display font's height in pixels at 96 DPI (a negative size is one
// already); 0 for a font of no size.
int displayFontPixels(const Tvesk2e& w)
{
    const long long size = w.RichEdit2->font().Size;
    const long long px = size > 0 ? size * 96 / 72 : -size;
    return static_cast<int>(std::min<long long>(px, caption::kMaxScrollParameter));
}

} // namespace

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
        if (CheckBox67->Checked() && LayoutReady)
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

void Tvesk2e::AutoAdjustDisplayMetrics()
{
    if (!CheckBox67->Checked() || !LayoutReady)
        return;
    RichEdit2->setWidth(Panel6->Width());
    RichEdit2->setHeight(Panel6->Height());
    // A font of no size, or a panel too low for one row (a window shrunk
    // to nothing), gives no rows: the metrics stay as they were.
    const int h = displayFontPixels(*this);
    if (h < 1 || Panel6->Height() < h)
        return;
    caption::ScrollState& s = Screen.scroll();
    s.DisplayRows = boundedRows(Panel6->Height() / h);
    Edit8->setText(intToStr(s.DisplayRows));
    s.LineSpacing = h;
    Edit12->setText(intToStr(h));
    s.StepsPerLine = caption::stepsPerLine(s.LineSpacing, s.ScrollStep);
    Edit10->setText(intToStr(s.StepsPerLine));
    RedrawScreen1();
}

void Tvesk2e::AutoLineSpacing()
{
    caption::ScrollState& s = Screen.scroll();
    // No rows counts as one: the spacing is the whole panel.
    s.LineSpacing = boundedSpacing(Panel6->Height() / std::max(1, s.DisplayRows));
    Edit12->setText(intToStr(s.LineSpacing));
    if (s.ScrollStep >= s.LineSpacing) {
        Edit9->setText(intToStr(s.LineSpacing));
        s.ScrollStep = s.LineSpacing;
    }
    s.StepsPerLine = caption::stepsPerLine(s.LineSpacing, s.ScrollStep);
    Edit10->setText(intToStr(s.StepsPerLine));
    if (CheckBox67->Checked()) {
        s.LineSpacing = s.ScrollStep * s.StepsPerLine;
        Edit12->setText(intToStr(s.LineSpacing));
    }
    // Back to the smooth screen.
    returnToSmoothScreen();
    s.Accelerating = false;
    Edit9->setText(intToStr(s.BaseStep));
    RichEdit2->setTop(screenHeight() + 20);
    RichEdit2->setLeft(0);
    s.restAt(RichEdit2->lineCount());
    RedrawScreen1();
    placePartsForSmoothScreen();
}

void Tvesk2e::Button9Click()
{
    CheckBox67->setChecked(false);
    AutoLineSpacing();
}

void Tvesk2e::CheckBox67Click()
{
    if (CheckBox67->Checked() && LayoutReady)
        AutoAdjustDisplayMetrics();
}

} // namespace mirelo::input
