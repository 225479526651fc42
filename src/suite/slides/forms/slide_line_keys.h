#pragma once
// The keys of a slide page's line text box: Enter stores the line and adds
// an empty one after it, Up and Down walk the lines, Page Up and Page Down
// commit and show the neighbouring page; every key's release draws the
// line as it now stands. The slide pre-roll window and the slide editor
// hold one each over their own controls and answer through a view.

#include "suite/slides/forms/slide_editing.h"

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace mirelo::slides::forms {

// The note an added line's text box shows selected, for the first key
// typed to replace it.
inline constexpr const char* kAddedLineNote = "Enterで保存し新行追加した。";

class SlideLineKeysView {
public:
    virtual ~SlideLineKeysView() = default;
    // The edit line takes the added-line template, keeping its text.
    virtual void applyAddedLineTemplate() = 0;
    // The page marked, committed, and the next (previous) page shown.
    virtual void commitAndShowNextPage() = 0;
    virtual void commitAndShowPrevPage() = 0;
    // The shown page line applied to the page engine.
    virtual void applyPageLine() = 0;
    // The image the page is drawn on, and the colour the page last
    // applied erases with.
    virtual ui::Image& pageImage() = 0;
    virtual ui::Color eraseColour() const = 0;
    virtual void renderPage() = 0;
    virtual void showPicturePreview() = 0;
};

class SlideLineKeys {
public:
    SlideLineKeys(SlideFieldBinding& fields, SlideEditing& editing, SlideLineKeysView& view)
        : fields_(fields), editing_(editing), view_(view)
    {
    }
    // Edit5's key down: the keys above are consumed (key := 0), the others
    // pass.
    void Edit5KeyDown(int& key, ui::ShiftState shift);
    // Edit5's key up: the line composed, the page line applied, the canvas
    // erased, the page drawn and the picture preview shown.
    void Edit5KeyUp(int key);

private:
    SlideFieldBinding& fields_;
    SlideEditing& editing_;
    SlideLineKeysView& view_;
};

} // namespace mirelo::slides::forms
