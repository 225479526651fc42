// The caption screen of this window: what it reads of the window's
// switches (the view below) and the handlers that hand it the work. The
// scroll, its frames and the display buffer are the suite's caption screen.
#include "suite/caption/caption_screen.h"
#include "suite/caption/page_mode.h"
#include "suite/caption/tagged_rows.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

// ---------------------------------------------------------------------------
// The view the caption screen reads

bool DisplayScreenView::verticalWriting() const { return w_.CheckBox13->Checked(); }

caption::Outline DisplayScreenView::outline() const
{
    // The width is the last good integer kept in RowValues, so a half-typed number in its edit
    // never reaches a frame.
    return caption::Outline{w_.CheckBox9->Checked(), w_.RowValues.outlineWidth(), w_.EdgeColour};
}

// This and the switches below are read from their boxes at each call and no copy is kept, so a
// click counts from the next reading on.
bool DisplayScreenView::staticDisplay() const { return w_.CheckBox84->Checked(); }
bool DisplayScreenView::accelerates() const { return w_.CheckBox5->Checked(); }
bool DisplayScreenView::pageMode() const { return w_.CheckBox29->Checked(); }
bool DisplayScreenView::joinNonEmpty() const { return w_.CheckBox8->Checked(); }
bool DisplayScreenView::tags() const { return w_.CheckBox32->Checked(); }
bool DisplayScreenView::lineBreakRule() const { return w_.CheckBox51->Checked(); }
bool DisplayScreenView::foldsAtColumns() const { return w_.CheckBox45->Checked(); }
// Converted from the edit's present text at each call; unlike the ruby numbers, no last good value
// stands behind it.
int DisplayScreenView::foldColumns() const { return text::strToInt(w_.Edit20->Text()); }
std::string DisplayScreenView::foldColumnsText() const { return w_.Edit20->Text(); }
void DisplayScreenView::reportFoldColumnsText(const std::string& cp932Report)
{
    w_.tell(cp932Report);
}
bool DisplayScreenView::background() const { return w_.CheckBox15->Checked(); }
// The qualifier is needed: a bare framed would find this member, which takes no window.
bool DisplayScreenView::framed() const { return display::framed(w_); }
bool DisplayScreenView::secondMonitor() const { return w_.CheckBox38->Checked(); }
bool DisplayScreenView::redrawsAfterUndo() const { return w_.CheckBox16->Checked(); }
ui::Image& DisplayScreenView::sideSurface() const { return w_.image2Target(); }

bool DisplayScreenView::sideSurfaceFillsWindow() const
{
    // The order matters: the second monitor window is asked for only when the target is not this
    // window's own Image2, and image2Target gives another image only once that window is made.
    return &w_.image2Target() == w_.Image2 || w_.program().secondMonitorWindow().imageFillsWindow();
}

caption::TaggedRowSettings DisplayScreenView::taggedSettings() const
{
    caption::TaggedRowSettings s;
    // Tag colours are asked for by number 1 to 8 and stored from 0, so tag 3 lands in colours[2];
    // the picture slots below count from 0 on both sides.
    for (int n = 1; n <= 8; ++n)
        s.colours[static_cast<std::size_t>(n - 1)] = tagColour(w_, n);
    for (int i = 0; i < 8; ++i)
        s.pictures[static_cast<std::size_t>(i)] = pictureSlot(w_, i);
    s.ruby = caption::RubyOptions{w_.CheckBox34->Checked(), w_.RowValues.rubySize(), w_.RowValues.rubyIndent(),
                                   w_.RowValues.rubyRaise()};
    // The karaoke window is touched only once the tool windows exist; until then s.karaoke keeps
    // its initial values.
    if (w_.program().toolWindowsCreated()) {
        TForm7& karaoke = w_.program().karaokeRemoteWindow();
        if (karaoke.CheckBox2->Checked()) {
            const caption::ScrollState& scroll = w_.Screen.scroll();
            s.karaoke.on = true;
            s.karaoke.colour = karaoke.ColorDialog2.Color;
            // KaraokeLine counts lines of the buffer, so the row on the screen is worked out
            // afresh from the lines shown now.
            s.karaoke.row = caption::karaokeRow(w_.KaraokeLine, scroll.ShownLine, scroll.DisplayRows);
            s.karaoke.count = karaoke.CharacterCount;
        }
    }
    return s;
}

int DisplayScreenView::pictureWidthBlanks() const { return w_.RowValues.pictureWidthBlanks(); }
void DisplayScreenView::composeBackground() { w_.CompositeOverlay(); }

// Both paths give a key, so the optional is never empty here.
std::optional<std::int64_t> DisplayScreenView::backgroundIdentity() const
{
    // The picture CompositeOverlay draws: the pad's stage while it shows,
    // else the background.
    if (w_.program().toolWindowsCreated()) {
        TFpad_input& pad = w_.program().handwritingPadWindow();
        if (pad.CheckBox4->Checked())
            return pad.Image1->Picture().image().cacheKey();
    }
    return w_.Image3->Picture().image().cacheKey();
}
void DisplayScreenView::beforeFrame()
{
    // The pad's stage and the cut sheet's place move up with the text.
    const caption::ScrollState& scroll = w_.Screen.scroll();
    if (!scroll.Image2Mode || scroll.SubStep == 0 || !w_.program().toolWindowsCreated())
        return;
    TFpad_input& pad = w_.program().handwritingPadWindow();
    if (!pad.CheckBox4->Checked())
        return;
    ui::Bitmap& stage = pad.Image1->Picture();
    ui::Canvas& c = stage.Canvas();
    const int w = stage.Width(), h = stage.Height(), step = scroll.ScrollStep;
    // With a stage 480 high and a step of 4, rows 4 to 479 move to 0 to 475, and the fill below
    // covers 476 to 479.
    c.CopyRect(ui::Rect{0, 0, w, h - step}, c, ui::Rect{0, step, w, h});
    // While a cut sheet is being placed, Image2MouseDown leaves this brush Clear, which would fill
    // nothing. The fill needs Solid, and the old style goes back so that the rubber band stays
    // hollow.
    const ui::BrushStyle style = c.Brush.Style;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect(ui::Rect{0, h - step, w, h});
    c.Brush.Style = style;
    // The same step as the stage, so the sheet's rectangle stays over the same part of the
    // picture.
    w_.Handwriting.moveUp(step);
}

void DisplayScreenView::afterFrame()
{
    // The karaoke wipe over the rows just drawn; on the framed screen only
    // over horizontal rows.
    if (!karaokeLineModeShowing(w_))
        return;
    if (!w_.Screen.scroll().Image2Mode) {
        if (!w_.CheckBox13->Checked())
            w_.PaintKaraokeOverlay();
    } else {
        w_.PaintKaraokeOverlaySub();
    }
}

void DisplayScreenView::showStep(int step) { w_.Edit9->setText(text::intToStr(step)); }
void DisplayScreenView::linesDropped(int rows, std::size_t) { w_.KaraokeLine -= rows; }

// ---------------------------------------------------------------------------
// The handlers

ui::Image& Tvesk2e::image2Target() const
{
    // The box may be checked before the second window is made; drawing then stays on this window's
    // Image2.
    if (CheckBox38->Checked())
        if (TFsub_disp* second = program_.secondMonitorWindowIfMade())
            return *second->Image2;
    return *Image2;
}

void Tvesk2e::Timer1Timer() { Screen.tick(); }

void Tvesk2e::StartScrollForNewLines() { Screen.startScrollForNewLines(); }

// Draws from the scroll state as it stands, so callers set LineCount, ShownLine and DisplayRows
// first, as showRewriteBatch does.
void Tvesk2e::RedrawScreen1() { Screen.redrawMain(); }

void Tvesk2e::RedrawScreen2() { Screen.redrawSide(); }

void Tvesk2e::DrawPageModeScreen() { Screen.drawPage(); }

void Tvesk2e::DrawPageMode1() { Screen.drawPageOn(*Image1); }

void Tvesk2e::DrawPageModeSub() { Screen.drawPageOn(image2Target()); }

void Tvesk2e::CheckBox29Click()
{
    // Refused in vertical writing: once, as it is switched on (switching it
    // back off runs this again, which has nothing to say).
    if (CheckBox29->Checked() && CheckBox13->Checked()) {
        warn(text::sj("「縦書き」を指定している時は表示が下まで行ったら上に戻るは指定できません。 "));
        CheckBox29->setChecked(false);
    }
    // CheckBox29 is read again because the refusal above may have cleared it: with all three boxes
    // on, page mode goes off and the tags stay. Here, unlike there, page mode wins and the tags
    // give way.
    if (CheckBox29->Checked() && CheckBox32->Checked()) {
        warn(text::sj("「半角文字で表示を指定」と「表示が下までいったら上に戻る」は同時に指定できません。\n\n"
                      "「半角文字で表示を指定」のチェックをはずしました。 "));
        CheckBox32->setChecked(false);
    }
}

} // namespace mirelo::display
