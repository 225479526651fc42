#pragma once
// The image control: shows a Bitmap (its Picture) and reports the mouse.
//
// Drawing goes into the bitmap only; the widget repaints from the bitmap when
// the event loop next paints (every drawing schedules that), on Invalidate,
// or at once on Repaint. A handler that composes a frame therefore shows it
// whole when it returns.
//
// As in the class library, the first use of Canvas() on an empty picture
// makes a white bitmap of the control's size at that moment; later changes of
// the control's size leave the bitmap as it is (size it through Picture()).
// Without Stretch the bitmap shows one to one from the top-left corner; with
// Stretch it is scaled (nearest pixel) to the control.

#include "platform/canvas/canvas.h"
#include "platform/ui/controls.h"

#include <functional>
#include <string>

namespace mirelo::ui {

class Image : public Control {
public:
    ~Image() override;

    Bitmap& Picture() { return picture_; }
    const Bitmap& Picture() const { return picture_; }
    ui::Canvas& Canvas();

    bool Stretch() const { return stretch_; }
    void setStretch(bool s);

    // Schedules a repaint from the bitmap (the next turn of the event loop).
    void Invalidate();
    // Repaints from the bitmap now (when the control is showing).
    void Repaint();

    // A left press and a release over the control: runs on the release,
    // before OnMouseUp, as the class library orders them.
    std::function<void()> OnClick;
    std::function<void(MouseButton button, MouseShift shift, int x, int y)> OnMouseDown;
    std::function<void(MouseShift shift, int x, int y)> OnMouseMove;
    std::function<void(MouseButton button, MouseShift shift, int x, int y)> OnMouseUp;

protected:
    friend class Control;
    Image(Control* parent, std::string name);
    bool handleEvent(QEvent* e) override;

private:
    void pictureChanged();
    void syncOpaque();
    Bitmap picture_;
    bool stretch_ = false;
    bool leftPressed_ = false;
};

} // namespace mirelo::ui
