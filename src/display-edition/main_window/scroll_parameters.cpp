// The edits that set the scroll state, each with its spinner, and the
// options of the page "表示２" that change how the scroll behaves. Setting
// an edit's text from code runs its handler at once: the acceleration, the
// automatic metrics and the settings change the members through these
// texts. The edits keep what is typed; the members take it within the
// bounds of caption::boundedRows and its kin, so that no text can make the
// scroll stand still, overflow its row arithmetic or set these handlers
// calling each other for ever.
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using caption::boundedRows;
using caption::boundedSpacing;
using caption::boundedStep;
using caption::boundedStepsPerLine;
using text::intToStr;
using text::sj;
using text::strToInt;

void Tvesk2e::Edit8Change()
{
    if (!Edit8->Text().empty()) {
        Screen.scroll().DisplayRows = boundedRows(strToInt(Edit8->Text()));
        RewriteRowCount = Screen.scroll().DisplayRows;
        if (CheckBox38->Checked()) {
            RedrawScreen1();
            RedrawScreen2();
        }
    }
    // An emptied row count is no integer either: the spinner's step says so.
    ui::followEdit(*UpDown8, *Edit8);
}

void Tvesk2e::Edit9Change()
{
    if (Edit9->Text().empty())
        return;
    const int v = strToInt(Edit9->Text());
    if (v <= 0) {
        Edit9->setText("1"); // runs this handler again with the step 1
        return;
    }
    // The spacing is at least 1, so a step cut to it is never one this
    // handler turns into 1 again.
    int s = boundedSpacing(strToInt(Edit12->Text()));
    if (v < s && Screen.scroll().SubStep == 0 && CheckBox67->Checked() && Startup.settled()) {
        // The metrics set the spacing from the font first: the step is
        // taken against the spacing they leave, which the spacing edit
        // shows.
        AutoAdjustDisplayMetrics();
        s = boundedSpacing(strToInt(Edit12->Text()));
    }
    if (v >= s) {
        Screen.scroll().takeStepOfSpacing(s);
        Edit10->setText("1");
        Edit9->setText(intToStr(s));
    } else if (Screen.scroll().SubStep == 0) {
        // Only between two lines: a line half way keeps the step it began
        // with (and so do the members the renderers read).
        Screen.scroll().takeStep(v, s);
        Edit10->setText(intToStr(Screen.scroll().StepsPerLine));
    }
    Screen.scroll().followBaseStep();
    ui::followEdit(*UpDown4, *Edit9);
}

void Tvesk2e::Edit10Change() {}

void Tvesk2e::Edit11Change()
{
    if (Edit11->Text().empty())
        return;
    const int v = strToInt(Edit11->Text());
    if (v <= 0) {
        // A tick of 0 or below would leave the timer idle with lines
        // pending. Like a step, it becomes the least there is, here in the
        // edit too, because the start-up and the input part read the tick
        // from the edit's text.
        Edit11->setText("1");
        return;
    }
    // A running scroll takes it at its next tick.
    Screen.scroll().ScrollTickMs = v;
    ui::followEdit(*UpDown5, *Edit11);
}

void Tvesk2e::Edit12Change()
{
    Screen.scroll().takeSpacing(boundedSpacing(strToInt(Edit12->Text())));
    Edit10->setText(intToStr(Screen.scroll().StepsPerLine));
    if (CheckBox38->Checked()) {
        RedrawScreen1();
        RedrawScreen2();
    }
    ui::followEdit(*UpDown9, *Edit12);
}

void Tvesk2e::Edit43Change()
{
    if (Edit43->Text().empty())
        return;
    Screen.scroll().AccelThreshold = strToInt(Edit43->Text());
    ui::followEdit(*UpDown6, *Edit43);
}

void Tvesk2e::Edit44Change()
{
    if (Edit44->Text().empty())
        return;
    // Any factor is safe: the accelerated step is cut at int's end and then
    // at the spacing.
    Screen.scroll().AccelFactor = strToInt(Edit44->Text());
    ui::followEdit(*UpDown7, *Edit44);
}

void Tvesk2e::UpDown8Click() { ui::writePositionInto(*UpDown8, *Edit8); }
void Tvesk2e::UpDown9Click() { ui::writePositionInto(*UpDown9, *Edit12); }
void Tvesk2e::UpDown4Click() { ui::writePositionInto(*UpDown4, *Edit9); }
void Tvesk2e::UpDown5Click() { ui::writePositionInto(*UpDown5, *Edit11); }
void Tvesk2e::UpDown6Click() { ui::writePositionInto(*UpDown6, *Edit43); }
void Tvesk2e::UpDown7Click() { ui::writePositionInto(*UpDown7, *Edit44); }

void Tvesk2e::Button83Click()
{
    // The spacing is converted first, so that a spacing edit that holds no
    // integer is reported once and changes nothing.
    const int s = boundedSpacing(strToInt(Edit12->Text()));
    // The step edit's handler takes the step of the spacing.
    Edit9->setText(Edit12->Text());
    // Every line then comes in with one tick.
    Screen.scroll().takeStepOfSpacing(s);
}

void Tvesk2e::CheckBox84Click()
{
    if (CheckBox84->Checked()) {
        CheckBox8->setChecked(false);
        return;
    }
    // Static display overwrote the row count with each change's size; the
    // parameters come back from their edits, the steps per line no more
    // than the spacing holds, since the step edit may show a step taken
    // while a line was half way that its mirror never followed.
    Screen.scroll().DisplayRows = boundedRows(strToInt(Edit8->Text()));
    Screen.scroll().LineSpacing = boundedSpacing(strToInt(Edit12->Text()));
    Screen.scroll().ScrollStep = boundedStep(strToInt(Edit9->Text()));
    Screen.scroll().StepsPerLine = boundedStepsPerLine(strToInt(Edit10->Text()), Screen.scroll().LineSpacing, Screen.scroll().ScrollStep);
}

void Tvesk2e::CheckBox16Click()
{
    // The undo repaint cannot be combined with the backquote tags.
    if (CheckBox16->Checked() && CheckBox32->Checked()) {
        CheckBox16->setChecked(false);
        warn(sj("「表示３」ページの「半角文字で表示を指定」の時は指定できません。 "));
    }
}

} // namespace mirelo::display
