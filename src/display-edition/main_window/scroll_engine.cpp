// The smooth-scroll engine of the caption screen: the tick that lets each
// new line of the display buffer come in from the bottom a few pixels at a
// time, the take-up of a change of the buffer, and the two full repaints of
// the rest position. The arithmetic is the suite's scroll state and the
// drawing its renderers; this side reads the window's switches and chooses
// the images.
#include "suite/caption/frame_cache.h"
#include "suite/caption/page_mode.h"
#include "suite/caption/tagged_rows.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "suite/caption/scroll_frame.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "suite/caption/frameless_screen.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

caption::RowStyle Tvesk2e::rowStyle() const
{
    // The display box's font and colour are the caption screen's; the edge
    // as the outline switch, width and colour say at this frame.
    return caption::RowStyle{RichEdit2->font(), caption::Outline{CheckBox9->Checked(), OutlineWidth, EdgeColour}};
}

std::vector<Bytes> Tvesk2e::rowTexts(const caption::RowGeometry& g) const
{
    // Lines outside the buffer are empty rows.
    std::vector<Bytes> rows;
    const int n = RichEdit2->lineCount();
    if (g.rows >= 0) {
        const int count = g.vertical ? std::min(g.rows, caption::kVerticalRowTable - 1) : g.rows;
        rows.resize(static_cast<std::size_t>(count) + 1);
        for (int i = 0; i <= count; ++i) {
            const int line = lineOfRow(i);
            if (line >= 0 && line < n)
                rows[static_cast<std::size_t>(i)] = RichEdit2->line(line);
        }
    }
    return rows;
}

caption::TaggedRowSettings Tvesk2e::taggedRowSettings()
{
    caption::TaggedRowSettings s;
    s.style = rowStyle();
    for (int n = 1; n <= 8; ++n)
        s.colours[static_cast<std::size_t>(n - 1)] = tagColour(n);
    for (int i = 0; i < 8; ++i)
        s.pictures[static_cast<std::size_t>(i)] = pictureSlot(i);
    s.cells = TagCellSizes;
    s.ruby = caption::RubyOptions{rubyOn(), rubySize(), rubyIndent(), rubyRaise()};
    if (program_.toolWindowsCreated()) {
        TForm7& karaoke = program_.karaokeRemoteWindow();
        if (karaoke.CheckBox2->Checked()) {
            s.karaoke.on = true;
            s.karaoke.colour = karaoke.ColorDialog2.Color;
            s.karaoke.row = caption::karaokeRow(KaraokeLine, ShownLine, DisplayRows);
            s.karaoke.count = karaoke.CharacterCount;
        }
    }
    return s;
}

bool Tvesk2e::tagsDrawRows() const
{
    // Tags and vertical writing exclude each other; vertical rows are plain.
    return CheckBox32->Checked() && !CheckBox13->Checked();
}

bool Tvesk2e::lineAboveScreenEndsWithTag() const
{
    const int line = ShownLine - DisplayRows - 1;
    return line >= 0 && line < RichEdit2->lineCount() && caption::endsWithTagMark(RichEdit2->line(line));
}

void Tvesk2e::measureTagCells(const ui::Image& target)
{
    TagCellSizes = caption::tagCellsOn(target.Picture().Canvas(), pictureWidthBlanks(), rubySize(),
                                       RichEdit2->font().Size);
}

void Tvesk2e::composeRows(ui::Image& target, const caption::RowGeometry& g, bool overBackground)
{
    // Over the background the rows are drawn with a clear brush: no text
    // cell covers the picture. (The karaoke wipe goes over the tick's
    // frames, karaoke_wipe.cpp.)
    if (overBackground) {
        CompositeOverlay();
        target.Picture().Canvas().Brush.Style = ui::BrushStyle::Clear;
    } else {
        caption::fillFrame(target.Picture(), RichEdit2->color());
    }
    if (tagsDrawRows())
        caption::drawTaggedRows(target.Picture(), g, rowTexts(g), ShownLine, TagCarry, taggedRowSettings(),
                                TagRows);
    else
        caption::drawRows(target.Picture(), g, rowTexts(g), rowStyle());
}

ui::Image& Tvesk2e::captionSurface() const
{
    return Image2Mode ? image2Target() : *Image1;
}

ui::Image& Tvesk2e::image2Target() const
{
    if (CheckBox38->Checked())
        if (TFsub_disp* second = program_.secondMonitorWindowIfMade())
            return *second->Image2;
    return *Image2;
}

void Tvesk2e::composeTickFrame(ui::Image& target, const caption::RowGeometry& g)
{
    // Within a line the rows only move, so the cache draws them once per
    // line and copies each tick's frame out of what it drew: the same
    // pixels as drawing the frame afresh.
    if (tagsDrawRows()) {
        TagCarry = TagCarryNext;
        TaggedFrames.compose(target.Picture(), g, rowTexts(g), ShownLine, TagCarry, taggedRowSettings(), TagRows,
                             RichEdit2->color());
        ScrollFrames.clear();
        return;
    }
    ScrollFrames.compose(target.Picture(), g, rowTexts(g), rowStyle(), RichEdit2->color());
    TaggedFrames.clear();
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
        // A tag begun at the end of the line above the screen goes on in
        // the top row.
        if (CheckBox32->Checked())
            TagCarryNext = lineAboveScreenEndsWithTag();
    }
    scrollHandwritingWithText();
    // The frame goes to Image1 on the framed window, else to the Image2
    // side: the second monitor's image or the frameless screen, composed in
    // Image1 over the background picture when that shows.
    if (Image2Mode && CheckBox15->Checked()) {
        if (tagsDrawRows())
            TagCarry = TagCarryNext;
        composeRows(*Image1, tickFrame(CheckBox13->Checked()), true);
        copyImage1Onto(image2Target());
    } else {
        composeTickFrame(captionSurface(), tickFrame(CheckBox13->Checked()));
    }
    // The karaoke wipe over the rows just drawn; on the framed screen only
    // over horizontal rows.
    if (karaokeLineModeShowing()) {
        if (!Image2Mode) {
            if (!CheckBox13->Checked())
                PaintKaraokeOverlay();
        } else {
            PaintKaraokeOverlaySub();
        }
    }
    Timer1->setInterval(advance());
}

void Tvesk2e::StartScrollForNewLines()
{
    const int lines = RichEdit2->lineCount();
    if (!LengthHistoryPaused)
        recordChange(static_cast<int>(displayBoxLength()));
    if (CheckBox84->Checked())
        showChangeAtOnce(lines);
    if (ScreenMode == 1 && !CheckBox38->Checked()) {
        // The word-processor screen does not scroll; on the second monitor
        // the smooth screen goes on beside it.
        ShownLine = lines;
    } else if (CheckBox29->Checked()) {
        DrawPageModeScreen();
    } else {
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
    if (CheckBox29->Checked()) {
        DrawPageModeScreen();
        return;
    }
    if (CheckBox32->Checked()) {
        measureTagCells(*Image1);
        TagCarry = lineAboveScreenEndsWithTag();
    }
    takeLineStartParameters();
    // The background picture shows on the frameless screen and on the
    // second monitor, both composed here.
    composeRows(*Image1, tickFrame(CheckBox13->Checked()), CheckBox15->Checked() && (!framed() || CheckBox38->Checked()));
}

void Tvesk2e::copyImage1Onto(ui::Image& target)
{
    // Each from (0, 0) to its control's width and height: stretched onto a
    // second monitor's image that fills its window.
    caption::copyScreenImage(target.Picture(), target.Width(), target.Height(), Image1->Picture(), Image1->Width(),
                             Image1->Height());
}

void Tvesk2e::RedrawScreen2()
{
    Timer1->setInterval(0);
    SubStep = 0;
    if (CheckBox29->Checked()) {
        DrawPageModeScreen();
        return;
    }
    ui::Image& target = image2Target();
    const bool second = &target != Image2;
    if (second && !program_.secondMonitorWindow().imageFillsWindow()) {
        // The second monitor's screen shows as much as the frameless one.
        target.setWidth(Image2->Width());
        target.setHeight(Image2->Height());
    }
    // The background picture was composed into Image1, which the frameless
    // screen and the second monitor then show.
    const bool composed = CheckBox15->Checked() && (second || !framed());
    if (CheckBox32->Checked() && (second || !composed)) {
        measureTagCells(target);
        TagCarry = lineAboveScreenEndsWithTag();
    }
    if (composed) {
        copyImage1Onto(target);
        return;
    }
    // Horizontal rows at rest are drawn afresh; vertical ones are copied
    // from what RedrawScreen1 left in Image1.
    if (CheckBox13->Checked()) {
        caption::fillFrame(target.Picture(), RichEdit2->color());
        copyImage1Onto(target);
    } else {
        composeRows(target, caption::RowGeometry{DisplayRows, LineSpacing, ScrollStep, 0, false});
    }
}

// ---------------------------------------------------------------------------
// Page mode: no scroll; lines are written from the top row down and start
// again at the top once the bottom row was used.

void Tvesk2e::DrawPageModeScreen()
{
    ShownLine = RichEdit2->lineCount();
    if (!Image2Mode) {
        caption::fillFrame(Image1->Picture(), RichEdit2->color());
        DrawPageMode1();
    } else if (CheckBox15->Checked()) {
        // The page over the background, composed in Image1.
        CompositeOverlay();
        Image1->Picture().Canvas().Brush.Style = ui::BrushStyle::Clear;
        DrawPageMode1();
        copyImage1Onto(image2Target());
    } else {
        caption::fillFrame(image2Target().Picture(), RichEdit2->color());
        DrawPageModeSub();
    }
}

void Tvesk2e::drawPageModeOn(ui::Image& target)
{
    caption::drawPageMode(
        target.Picture(), [this](int line) { return RichEdit2->line(line); }, ShownLine, DisplayRows, LineSpacing,
        rowStyle());
}

void Tvesk2e::DrawPageMode1() { drawPageModeOn(*Image1); }

void Tvesk2e::DrawPageModeSub() { drawPageModeOn(image2Target()); }

void Tvesk2e::CheckBox29Click()
{
    // Refused in vertical writing: once, as it is switched on (switching it
    // back off runs this again, which has nothing to say).
    if (CheckBox29->Checked() && CheckBox13->Checked()) {
        warn(text::sj("「縦書き」を指定している時は表示が下まで行ったら上に戻るは指定できません。 "));
        CheckBox29->setChecked(false);
    }
    if (CheckBox29->Checked() && CheckBox32->Checked()) {
        warn(text::sj("「半角文字で表示を指定」と「表示が下までいったら上に戻る」は同時に指定できません。\n\n"
                      "「半角文字で表示を指定」のチェックをはずしました。 "));
        CheckBox32->setChecked(false);
    }
}

} // namespace mirelo::display
