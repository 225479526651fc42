/*
 * Keeps a resizable window with one large image for the caption picture and ties it to controls of
 * the main window. Creation reads the size and place from four boxes there; a later resize redraws
 * the screens and writes the new size back to two of them. Clicks change the mouse pointer or the
 * background, and dragging with the left button nudges the window along.
 */
#include "display-edition/tool_windows/second_monitor_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/caption/frameless_screen.h"
#include "suite/caption/scroll_frame.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

TFsub_disp::TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fsub_disp", "２ｎｄ（セカンド）モニター用表示")
{
    setBounds(100, 100, 640, 480);
    // No bevel: the screen reaches the window's edge.
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 0, 640, 480);
    Image2 = place<ui::Image>(Panel2, "Image2", 0, 0, 640, 480);
    Image2->OnClick = [this]() { Image2Click(); };
    Image2->OnMouseDown = [this](ui::MouseButton b, ui::MouseShift s, int x, int y) { Image2MouseDown(b, s, x, y); };
    Image2->OnMouseMove = [this](ui::MouseShift s, int x, int y) { Image2MouseMove(s, x, y); };
    OnClose = [this]() { FormClose(); };
    OnResize = [this]() { FormResize(); };
    FormCreate();
}

void TFsub_disp::FormCreate()
{
    const app::ScreenGeometry screen = services_.screens.primary();
    // The control and its bitmap start at the same size, for example 1940 by 1100 on a 1920 by
    // 1080 screen.
    Image2->setBounds(0, 0, screen.width + 20, screen.height + 20);
    ui::Bitmap& b = Image2->Picture();
    b.setSize(screen.width + 20, screen.height + 20);
    b.Canvas().Font = main_.RichEdit2->font();
    caption::fillFrame(b, main_.RichEdit2->color());
    // The window where the main window's boxes put it, one box after the
    // other (a box that holds no integer stops it there, reported).
    setWidth(text::strToInt(main_.Edit45->Text()));
    setHeight(text::strToInt(main_.Edit46->Text()));
    setLeft(text::strToInt(main_.Edit47->Text()));
    setTop(text::strToInt(main_.Edit48->Text()));
}

void TFsub_disp::FormClose() { main_.CheckBox38->setChecked(false); }

void TFsub_disp::FormResize()
{
    Panel2->setBounds(0, 0, Width(), Height());
    if (imageFillsWindow_)
        Image2->setBounds(0, 0, Width(), Height());
    // The panel, and the image while it fills the window, have their new bounds by now, so the
    // redraw works with the present layout.
    main_.RedrawScreen1();
    main_.RedrawScreen2();
    // The size, not the place: a move leaves the boxes as they are.
    main_.Edit45->setText(text::intToStr(Width()));
    main_.Edit46->setText(text::intToStr(Height()));
}

// Turning it on fits the image at once, without waiting for a resize; turning it off leaves the
// bounds as they stand.
void TFsub_disp::setImageFillsWindow(bool on)
{
    imageFillsWindow_ = on;
    if (on)
        Image2->setBounds(0, 0, Width(), Height());
}

void TFsub_disp::Image2Click()
{
    if (!main_.CheckBox68->Checked())
        return;
    const ui::Cursor next = caption::nextCursorOfCycle(Panel2->Cursor());
    // All three get the same shape; the panel's cursor is the one the next click counts on from.
    for (ui::Control* c : {static_cast<ui::Control*>(Panel2), static_cast<ui::Control*>(this),
                           static_cast<ui::Control*>(Image2)})
        c->setCursor(next);
}

void TFsub_disp::Image2MouseDown(ui::MouseButton button, ui::MouseShift shift, int, int)
{
    if (!shift.right && button != ui::MouseButton::Right)
        return;
    // Shift with the right button ends the pointer cycling: the default shape returns and
    // CheckBox68 goes off, so Image2Click does nothing until it is ticked again.
    if (shift.shift) {
        for (ui::Control* c : {static_cast<ui::Control*>(Panel2), static_cast<ui::Control*>(this),
                               static_cast<ui::Control*>(Image2)})
            c->setCursor(ui::Cursor::Default);
        main_.CheckBox68->setChecked(false);
        return;
    }
    main_.Backgrounds.SwitchBackground();
}

void TFsub_disp::Image2MouseMove(ui::MouseShift shift, int x, int y)
{
    if (!main_.CheckBox38->Checked() || !shift.left || !main_.CheckBox17->Checked())
        return;
    const caption::Nudge n = caption::nudgeFor(x, y);
    // The step is added to the present place, so Left 100 with dx -2 becomes 98; a zero step
    // leaves that axis alone.
    if (n.dx != 0)
        setLeft(Left() + n.dx);
    if (n.dy != 0)
        setTop(Top() + n.dy);
}

} // namespace mirelo::display
