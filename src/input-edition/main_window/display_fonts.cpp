// Fonts and colours of the display part and of the monitor and input parts,
// and the one-colour desktop cover (the platform's) in its colour.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/desktop_cover_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/desktop_cover.h"

#include <vector>

namespace mirelo::input {

using text::sj;

namespace {

// The keyboard focus after a display option: where typing goes in this
// layout.
void focusTyping(Tvesk2e& w)
{
    if (w.InputLayout == 0)
        w.Edit77->SetFocus();
    else
        w.RichEdit1->SetFocus();
}

} // namespace

// ---------------------------------------------------------------------------
// The desktop cover

void Tvesk2e::CheckBox9Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm9& cover = program_.desktopCoverWindow();
    if (!CheckBox9->Checked()) {
        cover.Hide();
        return;
    }
    const app::ScreenGeometry screen = services_.screens.primary();
    ui::placeDesktopCover(cover, *cover.Image1, ui::Rect{0, 0, screen.width, screen.height});
    ui::paintCoverColour(*cover.Image1, ColorDialog6.Color);
    cover.Show();
    // Shown again, this window stays in front of the cover.
    Show();
}

void Tvesk2e::Button8Click()
{
    CheckBox9->setChecked(false);
    if (!ColorDialog6.Execute(services_.dialogs) || !program_.toolWindowsCreated())
        return;
    ui::Canvas& canvas = program_.desktopCoverWindow().Image1->Picture().Canvas();
    canvas.Pen.Color = ColorDialog6.Color;
    canvas.Brush.Color = ColorDialog6.Color;
}

// ---------------------------------------------------------------------------
// Fonts and colours of the display and of the parts

void Tvesk2e::Button1Click()
{
    if (!FontDialog1.Execute(services_.dialogs))
        return;
    RichEdit2->setFont(FontDialog1.Font);
    Image1->Picture().Canvas().Font = RichEdit2->font();
    Image2->Picture().Canvas().Font = RichEdit2->font();
    Memo3->setFont(RichEdit2->font());
    PageControl1->setActivePage(TabSheet1);
    focusTyping(*this);
    AutoAdjustDisplayMetrics();
}

void Tvesk2e::Button2Click()
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    const ui::Color c = ColorDialog1.Color;
    RichEdit2->setColor(c);
    // As far as the window's client area: the next redraw fills the rest.
    for (ui::Image* image : {Image1, Image2}) {
        ui::fillOneColour(image->Picture(), c, Width(), Height());
        image->Invalidate();
    }
    PageControl1->setActivePage(TabSheet1);
    focusTyping(*this);
    RedrawScreen1();
}

namespace {

// The input part, the monitor part and the sub-input window's two boxes.
std::vector<ui::RichEdit*> partBoxes(Tvesk2e& w)
{
    std::vector<ui::RichEdit*> boxes{w.RichEdit1, w.RichEdit27};
    if (w.program().toolWindowsCreated()) {
        TForm14& sub = w.program().subInputWindow();
        boxes.push_back(sub.RichEdit1);
        boxes.push_back(sub.RichEdit2);
    }
    return boxes;
}

} // namespace

void Tvesk2e::Button3Click()
{
    if (!FontDialog2.Execute(services_.dialogs))
        return;
    for (ui::RichEdit* box : partBoxes(*this))
        box->setFont(FontDialog2.Font);
    LayoutInputArea();
    PageControl1->setActivePage(TabSheet1);
    AutoAdjustDisplayMetrics();
}

void Tvesk2e::Button4Click()
{
    if (!ColorDialog2.Execute(services_.dialogs))
        return;
    for (ui::RichEdit* box : partBoxes(*this))
        box->setColor(ColorDialog2.Color);
    PageControl1->setActivePage(TabSheet1);
}

} // namespace mirelo::input
