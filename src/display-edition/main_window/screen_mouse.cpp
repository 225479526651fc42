// The mouse on the frameless caption screen Image2: a right click switches
// the background picture (with Shift it brings the cursor back), a drag
// with "左クリック移動" creeps the window along, and with the handwriting
// pad shown on this screen a left press, drag and release place the pad's
// cut sheet under a rubber band, the pointer kept on the screen.
#include "suite/caption/frameless_screen.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"

namespace mirelo::display {

namespace {

// The pens of the rubber band: wide enough to be seen over the text.
constexpr int kRubberBandPenWidth = 4;

// The pad when it shows on the frameless screen.
TFpad_input* padOnScreen(const Siblings& program)
{
    if (!program.toolWindowsCreated())
        return nullptr;
    TFpad_input& pad = program.handwritingPadWindow();
    return pad.CheckBox4->Checked() ? &pad : nullptr;
}

} // namespace

void setScreenCursors(Tvesk2e& w, ui::Cursor cursor)
{
    for (ui::Control* c : {static_cast<ui::Control*>(w.Panel6), static_cast<ui::Control*>(&w),
                           static_cast<ui::Control*>(w.Image2)})
        c->setCursor(cursor);
}

void restoreScreenCursors(Tvesk2e& w)
{ setScreenCursors(w, ui::Cursor::Default); }

void Tvesk2e::Image2MouseDown(ui::MouseButton button, ui::MouseShift shift, int x, int y)
{
    if (shift.right || button == ui::MouseButton::Right) {
        if (shift.shift) {
            restoreScreenCursors(*this);
            CheckBox68->setChecked(false);
        } else {
            Backgrounds.SwitchBackground();
        }
        // Its release ends no placement.
        Handwriting.markRightClick(true);
        return;
    }
    TFpad_input* pad = padOnScreen(program_);
    if (!pad || !shift.left)
        return;
    pad->StopScrollForHandwriting();
    pad->ClearCutSheet();
    ui::Canvas& stage = pad->Image1->Picture().Canvas();
    ui::Canvas& sheet = pad->Image2->Picture().Canvas();
    // Drawn twice, a rectangle is gone again.
    stage.Brush.Style = ui::BrushStyle::Clear;
    stage.Pen.Mode = ui::PenMode::NotXor;
    // A background-coloured pen would draw an invisible band.
    if (pad->penIsBackground()) {
        stage.Pen.Color = RichEdit2->font().Color;
        sheet.Pen.Color = RichEdit2->font().Color;
    }
    Handwriting.markPadPenWidthSaved(stage.Pen.Width);
    stage.Pen.Width = kRubberBandPenWidth;
    sheet.Pen.Width = kRubberBandPenWidth;
    if (pad->CheckBox2->Checked()) {
        const caption::SheetPlacement p = caption::fixedSheetAtPress(x, y, pad->Image2->Width(), pad->Image2->Height(),
                                                                     Image2->Width(), Image2->Height());
        Handwriting.placeCutSheet(p.rect);
        for (const caption::ImagePoint& at : p.pointerMoves)
            services_.screens.movePointer(app::ScreenPoint{Left() + at.x, Top() + at.y});
        stage.Rectangle(Handwriting.handwritingRect());
        RedrawScreen1();
        RedrawScreen2();
    } else {
        Handwriting.placeCutSheet(ui::Rect{x, y, x, y});
    }
}

void Tvesk2e::Image2MouseMove(ui::MouseShift shift, int x, int y)
{
    if (!CheckBox38->Checked() && shift.left && CheckBox17->Checked()) {
        const caption::Nudge n = caption::nudgeFor(x, y);
        if (n.dx != 0)
            setLeft(Left() + n.dx);
        if (n.dy != 0)
            setTop(Top() + n.dy);
    }
    TFpad_input* pad = padOnScreen(program_);
    if (!pad || !shift.left)
        return;
    ui::Canvas& stage = pad->Image1->Picture().Canvas();
    stage.Rectangle(Handwriting.handwritingRect());
    const caption::SheetPlacement p =
        pad->CheckBox2->Checked()
            ? caption::fixedSheetOnDrag(x, y, pad->Image2->Width(), pad->Image2->Height(), Image2->Width(),
                                        Image2->Height())
            : caption::freeSheetOnDrag(Handwriting.handwritingRect(), x, y, Image2->Width(), Image2->Height());
    Handwriting.placeCutSheet(p.rect);
    for (const caption::ImagePoint& at : p.pointerMoves)
        services_.screens.movePointer(app::ScreenPoint{Left() + at.x, Top() + at.y});
    stage.Rectangle(Handwriting.handwritingRect());
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Image2MouseUp(ui::MouseButton, ui::MouseShift, int x, int y)
{
    TFpad_input* pad = padOnScreen(program_);
    if (!Handwriting.rightClickMark() && pad) {
        ui::Image& sheetImage = *pad->Image2;
        if (pad->CheckBox2->Checked()) {
            Handwriting.placeCutSheet(ui::Rect{x, y, x + sheetImage.Width(), y + sheetImage.Height()});
        } else {
            Handwriting.placeCutSheet(caption::freeSheetAtRelease(Handwriting.handwritingRect(), x, y));
            sheetImage.setWidth(Handwriting.handwritingRect().Width());
            sheetImage.setHeight(Handwriting.handwritingRect().Height());
        }
        ui::Canvas& stage = pad->Image1->Picture().Canvas();
        ui::Canvas& sheet = sheetImage.Picture().Canvas();
        sheet.CopyRect(ui::Rect{0, 0, sheetImage.Width(), sheetImage.Height()}, Image2->Picture().Canvas(),
                       Handwriting.handwritingRect());
        stage.Rectangle(Handwriting.handwritingRect());
        RedrawScreen1();
        RedrawScreen2();
        stage.Brush.Style = ui::BrushStyle::Solid;
        stage.Pen.Mode = ui::PenMode::Copy;
        if (pad->penIsBackground()) {
            stage.Pen.Color = RichEdit2->color();
            sheet.Pen.Color = RichEdit2->color();
        }
        stage.Pen.Width = Handwriting.savedPadPenWidth();
        sheet.Pen.Width = Handwriting.savedPadPenWidth();
        pad->ResumeScrollAfterHandwriting();
    }
    Handwriting.markRightClick(false);
    Screen.releaseScroll(false);
}

} // namespace mirelo::display
