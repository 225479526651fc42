#pragma once
// The handwriting pad's cut sheet on the frameless caption screen: where the
// sheet stands (HandwritingRect), the pad's pen width kept while a
// placement draws its rubber band (SavedPadPenWidth), whether the press was
// a right click, whose release ends no placement, and whether the pad's pen
// was last set by the partner's pen commands. The main window's mouse on
// the screen places the sheet and its scroll moves the sheet up with the
// text; the pad draws its strokes through the sheet's place and takes its
// pen back from the partner with its own buttons.

#include "platform/canvas/canvas.h"

namespace mirelo::display {

class HandwritingPlacement {
public:
    // In pixels of the caption screen image.
    const ui::Rect& handwritingRect() const { return HandwritingRect; }
    void placeCutSheet(const ui::Rect& area) { HandwritingRect = area; }
    // The scroll took the text up by step pixels, and the sheet with it.
    void moveUp(int step)
    {
        HandwritingRect.Top -= step;
        HandwritingRect.Bottom -= step;
    }

    int savedPadPenWidth() const { return SavedPadPenWidth; }
    // As the press kept the pad's pen width of before the placement.
    void markPadPenWidthSaved(int width) { SavedPadPenWidth = width; }

    bool rightClickMark() const { return RightClickMark; }
    void markRightClick(bool on) { RightClickMark = on; }
    // As a press on the frameless screen leaves the placement: the sheet's
    // place at the press, and whether it was a right click.
    void markHandwritingPress(const ui::Rect& atPress, bool rightClick)
    {
        HandwritingRect = atPress;
        RightClickMark = rightClick;
    }

    bool penFromPartner() const { return PenFromPartner; }
    void markPenFromPartner() { PenFromPartner = true; }
    // The pad's own pen buttons take the pen back.
    void takePenBackFromPartner() { PenFromPartner = false; }

private:
    ui::Rect HandwritingRect;
    int SavedPadPenWidth = 1;
    bool RightClickMark = false;
    bool PenFromPartner = false;
};

} // namespace mirelo::display
