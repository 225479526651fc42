// Placing the result fields with the mouse while the format window's
// switch is on: a drag moves a field one pixel per move event toward the
// pointer, Ctrl widens it and Alt enlarges its font through its boxes, and
// the release writes the field's geometry back into its boxes.
#include "display-edition/scoreboard/score_format_window.h"
#include "display-edition/scoreboard/score_sheet_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

void TFtabletennis1::FieldMouseDown(int field, ui::MouseButton, ui::MouseShift shift, int x, int y)
{
    TFtabletennis2& f = format();
    // The button pressed is not asked: what counts is the left one held.
    if (!f.CheckBox1->Checked() || !shift.left)
        return;
    DragAnchorX = x;
    DragAnchorY = y;
    const ScoreFieldBoxes& b = f.FieldBoxes[static_cast<std::size_t>(field)];
    // Each box is read as it stands when its turn comes: a width that is no
    // number ends the press before the size is tried.
    const auto step = [](ui::Edit& box, long long by, long long floor) {
        const long long v = text::strToInt(box.Text());
        if (by > 0 || v > floor)
            box.setText(text::intToStr(v + by));
    };
    if (shift.shift) {
        if (shift.ctrl)
            step(*b.width, -5, 5);
        if (shift.alt)
            step(*b.size, -1, 1);
    } else {
        if (shift.ctrl)
            step(*b.width, 5, 0);
        if (shift.alt)
            step(*b.size, 1, 0);
    }
}

void TFtabletennis1::FieldMouseMove(int field, ui::MouseShift shift, int x, int y)
{
    if (!format().CheckBox1->Checked() || !shift.left)
        return;
    ui::Edit& e = *ScoreFields[static_cast<std::size_t>(field)];
    if (x > DragAnchorX)
        e.setLeft(e.Left() + 1);
    if (y > DragAnchorY)
        e.setTop(e.Top() + 1);
    if (x < DragAnchorX)
        e.setLeft(e.Left() - 1);
    if (y < DragAnchorY)
        e.setTop(e.Top() - 1);
}

void TFtabletennis1::FieldMouseUp(int field, ui::MouseButton, ui::MouseShift, int, int)
{
    TFtabletennis2& f = format();
    if (!f.CheckBox1->Checked())
        return;
    const ui::Edit& e = *ScoreFields[static_cast<std::size_t>(field)];
    const ScoreFieldBoxes& b = f.FieldBoxes[static_cast<std::size_t>(field)];
    b.x->setText(std::to_string(e.Left()));
    b.y->setText(std::to_string(e.Top()));
    b.size->setText(std::to_string(e.font().Size));
    b.width->setText(std::to_string(e.Width()));
}

} // namespace mirelo::display
