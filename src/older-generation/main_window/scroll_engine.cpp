// The smooth scroll of the caption screen: what the suite's caption screen
// reads of this window (the view), the display box's change, the tick, the
// two repaints at rest, the outline of one row, static display and the
// emptying of the two background pictures.
#include "older-generation/main_window/main_window.h"

#include "suite/caption/karaoke_wipe.h"
#include "suite/caption/outline.h"
#include "suite/caption/scroll_frame.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;

// ---------------------------------------------------------------------------
// The view the caption screen reads

caption::Outline OlderScreenView::outline() const { return w_.ScreenOutline(); }
bool OlderScreenView::staticDisplay() const { return w_.CheckBox84->Checked(); }
bool OlderScreenView::accelerates() const { return w_.CheckBox5->Checked(); }
bool OlderScreenView::joinNonEmpty() const { return w_.CheckBox8->Checked(); }
bool OlderScreenView::background() const { return w_.CheckBox15->Checked(); }
bool OlderScreenView::framed() const { return !w_.FramelessMode; }
bool OlderScreenView::redrawsAfterUndo() const { return w_.CheckBox16->Checked(); }
ui::Image& OlderScreenView::sideSurface() const { return *w_.Image2; }

// The picture in use stretched over the whole of Image1.
void OlderScreenView::composeBackground()
{
    ui::Canvas& c = w_.Image1->Picture().Canvas();
    c.StretchDraw(ui::Rect{0, 0, w_.Image1->Width(), w_.Image1->Height()}, w_.Image3->Picture());
}

std::optional<std::int64_t> OlderScreenView::backgroundIdentity() const
{
    return w_.Image3->Picture().image().cacheKey();
}

// The karaoke colouring over the frame just drawn, while "自分の色を変える"
// is on: on Image1 in the framed window, else on Image2.
void OlderScreenView::afterFrame()
{
    if (!w_.CheckBox58->Checked())
        return;
    const caption::ScrollState& s = w_.Screen.scroll();
    const caption::KaraokeWipe wipe = caption::karaokeWipe(w_.KaraokeLine, s.ShownLine, s.DisplayRows,
                                                           s.LineStartSpacing, s.SubStep * s.LineStartStep,
                                                           w_.Width(), w_.KaraokePosition);
    ui::Image& target = w_.FramelessMode ? *w_.Image2 : *w_.Image1;
    caption::paintKaraokeWipe(target.Picture(), wipe, w_.KaraokeColour, w_.RichEdit2->color());
    target.Invalidate();
}

void OlderScreenView::showStep(int step) { w_.Edit9->setText(text::intToStr(step)); }
void OlderScreenView::linesDropped(int rows, std::size_t) { w_.KaraokeLine -= rows; }

// ---------------------------------------------------------------------------
// The handlers

void Tvesk2e::RichEdit2Change() { Screen.boxChanged(); }

void Tvesk2e::Timer1Timer() { Screen.tick(); }

void Tvesk2e::RedrawScreen1() { Screen.redrawMain(); }

void Tvesk2e::RedrawScreen2() { Screen.redrawSide(); }

Bytes Tvesk2e::displayRow(int index) const
{
    if (index < 0 || index >= RichEdit2->lineCount())
        return {};
    return RichEdit2->line(index);
}

namespace {

// Row i's outline at the row's place, x = 10, in the display font.
void drawOutlineOfRow(Tvesk2e& w, ui::Image& image, int row)
{
    const caption::ScrollState& s = w.Screen.scroll();
    const caption::Outline outline = w.ScreenOutline();
    if (!outline.on)
        return;
    const int y = row * s.LineStartSpacing - s.SubStep * s.LineStartStep;
    ui::Canvas& c = image.Picture().Canvas();
    c.Font = w.RichEdit2->font();
    caption::drawOutlinedLine(c, 10, y, w.displayRow(s.lineOfRow(row)), outline, w.RichEdit2->font().Color, false);
    image.Invalidate();
}

} // namespace

void Tvesk2e::DrawOutlinedLine1(int row) { drawOutlineOfRow(*this, *Image1, row); }

void Tvesk2e::DrawOutlinedLine2(int row) { drawOutlineOfRow(*this, *Image2, row); }

void Tvesk2e::CheckBox84Click()
{
    if (!CheckBox84->Checked())
        return;
    CheckBox8->setChecked(false);
    CheckBox50->setChecked(false);
}

namespace {

// A copy of the built-in arrow in the display's background colour, into
// the background's preview and into use; its label says "消去".
void clearBackground(Tvesk2e& w, ui::Image& preview, ui::Label& label)
{
    ui::Bitmap blank = w.Image4->Picture();
    caption::fillFrame(blank, w.RichEdit2->color());
    preview.Picture() = blank;
    w.Image3->Picture() = blank;
    preview.Invalidate();
    label.setCaption(sj("消去"));
}

} // namespace

void Tvesk2e::ClearBackground1() { clearBackground(*this, *Image5, *Label152); }

void Tvesk2e::ClearBackground2() { clearBackground(*this, *Image6, *Label182); }

} // namespace mirelo::older
