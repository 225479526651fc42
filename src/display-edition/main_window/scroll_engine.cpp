// The smooth-scroll engine of the caption screen: the tick that lets each
// new line of the display buffer come in from the bottom a few pixels at a
// time, the take-up of a change of the buffer, and the two full repaints of
// the rest position.
#include "suite/caption/display_buffer.h"
#include "suite/caption/scroll_frame.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

void Tvesk2e::composeRows(ui::Image& target, int subStep, int spacing, int step)
{
    // Row i shows buffer line ShownLine - DisplayRows + i; lines outside the
    // buffer are empty rows.
    std::vector<Bytes> rows;
    const int n = RichEdit2->lineCount();
    if (DisplayRows >= 0) {
        rows.resize(static_cast<std::size_t>(DisplayRows) + 1);
        for (int i = 0; i <= DisplayRows; ++i) {
            const int line = ShownLine - DisplayRows + i;
            if (line >= 0 && line < n)
                rows[static_cast<std::size_t>(i)] = RichEdit2->line(line);
        }
    }
    // Backgrounds, outlines, tags and page mode are drawn by their own
    // renderers once those exist; the plain rows are the common case.
    caption::fillFrame(target.Picture(), RichEdit2->color());
    const caption::RowGeometry g{DisplayRows, spacing, step, subStep, CheckBox13->Checked()};
    caption::drawPlainRows(target.Picture(), g, rows, RichEdit2->font());
}

void Tvesk2e::Timer1Timer()
{
    if (SubStep == 0) {
        // A line begins: the line-break rule tidies the newest display
        // lines, and the parameters in force are taken for the whole line,
        // so a change of them takes effect at the next line. (The tag carry
        // comes with the tagged rows.)
        if (CheckBox51->Checked())
            ApplyKinsokuToDisplayLines();
        LineStartSteps = StepsPerLine;
        LineStartSpacing = LineSpacing;
        LineStartStep = ScrollStep;
    }
    // The handwriting pad on the frameless screen and the karaoke overlay
    // join this frame once they are built.
    composeRows(Image2Mode ? *Image2 : *Image1, SubStep, LineStartSpacing, LineStartStep);

    if (ShownLine < LineCount) {
        Timer1->setInterval(ScrollTickMs);
        if (SubStep < LineStartSteps) {
            ++SubStep;
            return;
        }
        ++ShownLine;
        SubStep = 0;
    } else {
        // The rest frame is drawn: nothing is pending any more.
        Timer1->setInterval(0);
        SubStep = 0;
    }
}

void Tvesk2e::StartScrollForNewLines()
{
    const int lines = RichEdit2->lineCount();
    if (!LengthHistoryPaused) {
        const int length = static_cast<int>(RichEdit2->Text().size());
        caption::pushHistory(AppendLengthHistory, length - PreviousTextLength);
        PreviousTextLength = length;
    }
    // Static display: the whole change stands on the screen at once, from
    // the top, and the next tick draws it without motion.
    if (CheckBox84->Checked()) {
        DisplayRows = lines - ShownLine;
        ShownLine = lines;
    }
    if (ScreenMode == 1) {
        // The word-processor screen does not scroll (the second monitor,
        // which would still show the smooth screen, is not built).
        ShownLine = lines;
    } else {
        // (Page mode, which draws its own screen here, is not built.)
        if (CheckBox5->Checked()) {
            // LineCount is still the count of the previous change.
            if (!Accelerating && LineCount - ShownLine > AccelThreshold) {
                Accelerating = true;
                Edit9->setText(text::intToStr(static_cast<long long>(BaseStep) * AccelFactor));
            } else if (Accelerating && ShownLine >= LineCount) {
                Accelerating = false;
                Edit9->setText(text::intToStr(BaseStep));
            }
        }
        if (Timer1->Interval() == 0) {
            if (CheckBox8->Checked()) {
                RedrawScreen1();
                if (Image2Mode)
                    RedrawScreen2();
            }
            Timer1->setInterval(ScrollTickMs);
        }
    }
    LineCount = lines;
}

void Tvesk2e::RedrawScreen1()
{
    Timer1->setInterval(0);
    SubStep = 0;
    // (Page mode and the tag cell metrics are not built.)
    LineStartSteps = StepsPerLine;
    LineStartSpacing = LineSpacing;
    LineStartStep = ScrollStep;
    // (The background picture, composed here on the frameless screen, is
    // not built: the frame is filled.)
    composeRows(*Image1, 0, LineStartSpacing, LineStartStep);
}

void Tvesk2e::RedrawScreen2()
{
    Timer1->setInterval(0);
    SubStep = 0;
    // The second-monitor window and the background picture are not built,
    // so this is the main Image2 with the background off.
    if (CheckBox13->Checked()) {
        // Vertical writing: the rows RedrawScreen1 left in Image1.
        const ui::Rect r{0, 0, Image2->Picture().Width(), Image2->Picture().Height()};
        caption::fillFrame(Image2->Picture(), RichEdit2->color());
        Image2->Picture().Canvas().CopyRect(r, Image1->Picture().Canvas(), r);
    } else {
        composeRows(*Image2, 0, LineSpacing, ScrollStep);
    }
}

} // namespace mirelo::display
