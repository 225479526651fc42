// The smooth-scroll engine of the caption screen: the tick that lets each
// new line of the display buffer come in from the bottom a few pixels at a
// time, the take-up of a change of the buffer, and the two full repaints of
// the rest position. The arithmetic is the suite's scroll state; this side
// reads the window's switches and draws.
#include "suite/caption/scroll_frame.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/program.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

void Tvesk2e::composeRows(ui::Image& target, const caption::RowGeometry& g)
{
    // Lines outside the buffer are empty rows.
    std::vector<Bytes> rows;
    const int n = RichEdit2->lineCount();
    if (g.rows >= 0) {
        rows.resize(static_cast<std::size_t>(g.rows) + 1);
        for (int i = 0; i <= g.rows; ++i) {
            const int line = lineOfRow(i);
            if (line >= 0 && line < n)
                rows[static_cast<std::size_t>(i)] = RichEdit2->line(line);
        }
    }
    // Backgrounds, outlines, tags and page mode are drawn by their own
    // renderers once those exist; the plain rows are the common case.
    caption::fillFrame(target.Picture(), RichEdit2->color());
    caption::drawPlainRows(target.Picture(), g, rows, RichEdit2->font());
}

ui::Image& Tvesk2e::captionSurface() const
{
    // (The second-monitor window, which takes the frames while its switch
    // is on, is not built.)
    return Image2Mode ? *Image2 : *Image1;
}

ui::Image& Tvesk2e::image2Target() const
{
    if (CheckBox38->Checked())
        if (TFsub_disp* second = program_.secondMonitorWindowIfMade())
            return *second->Image2;
    return *Image2;
}

void Tvesk2e::Timer1Timer()
{
    if (SubStep == 0) {
        // A line begins: the line-break rule tidies the newest display
        // lines, and the parameters in force are taken for the whole line.
        // (The tag carry comes with the tagged rows.)
        if (CheckBox51->Checked())
            ApplyKinsokuToDisplayLines();
        takeLineStartParameters();
    }
    // The handwriting pad on the frameless screen and the karaoke overlay
    // join this frame once they are built.
    composeRows(captionSurface(), tickFrame(CheckBox13->Checked()));
    Timer1->setInterval(advance());
}

void Tvesk2e::StartScrollForNewLines()
{
    const int lines = RichEdit2->lineCount();
    if (!LengthHistoryPaused)
        recordChange(static_cast<int>(displayBoxLength()));
    if (CheckBox84->Checked())
        showChangeAtOnce(lines);
    if (ScreenMode == 1) {
        // The word-processor screen does not scroll (the second monitor,
        // which would still show the smooth screen, is not built).
        ShownLine = lines;
    } else {
        // (Page mode, which draws its own screen here, is not built.)
        if (CheckBox5->Checked()) {
            // The step edit's own handler decides when the step comes into
            // force: only between two lines.
            if (const std::optional<int> step = accelerate())
                Edit9->setText(text::intToStr(*step));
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
    takeChange(lines);
}

void Tvesk2e::RedrawScreen1()
{
    Timer1->setInterval(0);
    SubStep = 0;
    // (Page mode and the tag cell metrics are not built.)
    takeLineStartParameters();
    // (The background picture, composed here on the frameless screen, is
    // not built: the frame is filled.)
    composeRows(*Image1, tickFrame(CheckBox13->Checked()));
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
        composeRows(*Image2, caption::RowGeometry{DisplayRows, LineSpacing, ScrollStep, 0, false});
    }
}

} // namespace mirelo::display
