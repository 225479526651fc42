// The painted display of the decrypted text: the rows of the hidden text
// box, as it breaks them at the display's width, painted as pixels onto
// the image; scrolled with the line number, its spinner and the track bar.
#include "log-viewer/log_viewer_window.h"

#include "log-viewer/decrypted_text_window.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::logviewer {

namespace {

// The decimal number a box holds, or -1 for anything else (a sign, a
// blank, more digits than any line count has).
int shownLineOf(const Bytes& t)
{
    if (t.empty() || t.size() > 9)
        return -1;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

void TForm1::UpdateScrollRange()
{
    ui::RichEdit& box = *text_.RichEdit3;
    // The first shown line stays where it is when the rows that fit change.
    const int top = std::max(0, firstShownLine());
    box.setBounds(box.Left(), box.Top(), Panel3->Width(), Panel3->Height());
    LineTotal = box.lineCount();
    UpDown1->setMax(std::min(LineTotal, 32767));
    TrackBar1->setMax(LineTotal);
    // A font of no height would give rows of no height: one pixel at least.
    const int size = box.font().Size;
    LinePitch = std::max(1, size < 0 ? -size : size * 96 / 72);
    VisibleRows = Panel3->Height() / LinePitch;
    BottomLine = top + VisibleRows;
    Edit3->setText(text::intToStr(firstShownLine()));
    TrackBar1->setPageSize(std::max(1, VisibleRows));
    ShowScrollSelection();
}

void TForm1::DrawVisibleLines()
{
    const ui::RichEdit& box = *text_.RichEdit3;
    ui::Canvas& c = Image1->Canvas();
    const int w = Image1->Picture().Width();
    const int h = Image1->Picture().Height();
    c.Pen.Color = box.color();
    c.Brush.Color = box.color();
    c.FillRect({0, 0, w, h});
    c.Font.Color = box.font().Color;
    c.Brush.Style = ui::BrushStyle::Clear;
    // Each row reached by its number: no walk over the text before it.
    for (int i = 0; i <= VisibleRows; ++i) {
        const int line = firstShownLine() + i;
        if (line < 0 || line >= box.lineCount())
            continue; // beyond the text: painted empty
        c.TextOut(10, i * LinePitch, box.line(line));
    }
    c.Brush.Style = ui::BrushStyle::Solid;
}

void TForm1::ShowScrollSelection()
{
    TrackBar1->setSelStart(firstShownLine());
    TrackBar1->setSelEnd(BottomLine);
}

void TForm1::Edit3Change()
{
    const int n = shownLineOf(Edit3->Text());
    if (n < 0)
        return; // empty or not a number: ignored
    BottomLine = n + VisibleRows;
    UpDown1->setPosition(n);
    TrackBar1->setPosition(n);
    ShowScrollSelection();
    DrawVisibleLines();
}

void TForm1::TrackBar1Change() { Edit3->setText(text::intToStr(TrackBar1->Position())); }

void TForm1::UpDown1Click()
{
    ui::writePositionInto(*UpDown1, *Edit3);
    TrackBar1->SetFocus();
}

void TForm1::fitImageToPanel()
{
    const int w = Panel3->Width();
    const int h = Panel3->Height();
    Image1->setBounds(0, 0, w, h);
    Image1->Picture().setSize(std::max(1, w), std::max(1, h));
}

void TForm1::Panel3Resize()
{
    fitImageToPanel();
    // Before the start-up's first tick the window is being laid out for its
    // showing (its pages take their size as it shows): the start-up's
    // second tick fits the rest.
    if (StartupTicks == 0)
        return;
    showTextWindowAtCorner();
    UpdateScrollRange();
    DrawVisibleLines();
    Timer2->setInterval(500);
}

} // namespace mirelo::logviewer
