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
//
// An image may also be painted straight from a source (showFrom): the
// caption screen's scroll hands it the frame it holds, so a tick copies the
// frame's pixels once, onto the window, instead of into the bitmap and again
// from there. The bitmap stays the truth for every reader: anything that
// reads, draws or sizes it takes the source's frame into it first (once a
// frame). Drawing into the canvas ends the source; so do another source, its
// release and its end, after which the image paints its bitmap again.

#include "platform/canvas/canvas.h"
#include "platform/canvas/image_source.h"
#include "platform/ui/controls.h"

#include <functional>
#include <string>

namespace mirelo::ui {

class Image : public Control, private ImageSource::Viewer {
public:
    ~Image() override;

    Bitmap& Picture() { return picture_; }
    const Bitmap& Picture() const { return picture_; }
    ui::Canvas& Canvas();

    bool Stretch() const { return stretch_; }
    void setStretch(bool s);

    // Paints from source from now on, its frame replacing what the bitmap
    // holds (a source shown by another image leaves that one first, its
    // frame taken into that image's bitmap). Schedules a repaint of the
    // bitmap's area.
    void showFrom(ImageSource& source);
    // The source painted now; none once the canvas was drawn on.
    const ImageSource* source() const { return source_; }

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
    // The source's frame into the bitmap, when it is not there yet.
    void materialise();
    // The source let go; with take, its frame first goes into the bitmap.
    void sourceEnds(bool take) override;
    Bitmap picture_;
    ImageSource* source_ = nullptr;
    // Whether the bitmap holds the source's frame, and whether it is being
    // written with it now (which ends nothing).
    bool pictureCurrent_ = true;
    bool materialising_ = false;
    bool stretch_ = false;
    bool leftPressed_ = false;
};

} // namespace mirelo::ui
