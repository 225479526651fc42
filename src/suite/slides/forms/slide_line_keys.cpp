#include "suite/slides/forms/slide_line_keys.h"

#include "platform/text/cp932.h"
#include "platform/ui/virtual_keys.h"

#include <algorithm>

namespace mirelo::slides::forms {

namespace {

int boxNumber(const ui::Edit& box, int fallback) { return text::strToIntDef(box.Text(), fallback); }

} // namespace

void SlideLineKeys::Edit5KeyDown(int& key, ui::ShiftState)
{
    const SlideFieldControls& f = fields_.controls();
    switch (key) {
    case ui::kVkReturn: {
        if (f.Edit5->Text().empty())
            f.Edit5->setText(" ");
        fields_.ComposeLineRecord();
        const int after = std::clamp(boxNumber(*f.Edit1, 1), 0, f.RichEdit1->lineCount());
        f.RichEdit1->insertLine(after, {});
        f.Edit1->setText(text::intToStr(after + 1));
        view_.applyAddedLineTemplate();
        // The note stands selected, for the first key typed to replace it.
        const std::string note = text::sj(kAddedLineNote);
        f.Edit5->setText(note);
        f.Edit5->setSelStart(0);
        f.Edit5->setSelLength(static_cast<int>(note.size()));
        break;
    }
    // A mark pending (a radio focused, not clicked) is dropped before the
    // other line loads, as the edit line's up-down drops it: a commit in
    // the middle of the load would store a half-loaded line.
    case ui::kVkUp:
        editing_.PageEdited = false;
        if (f.Edit1->Text() != "1")
            f.Edit1->setText(text::intToStr(boxNumber(*f.Edit1, 2) - 1));
        break;
    case ui::kVkDown:
        // A number past the last line is set back to the last by its load.
        editing_.PageEdited = false;
        f.Edit1->setText(text::intToStr(boxNumber(*f.Edit1, 0) + 1));
        break;
    case ui::kVkPrior: view_.commitAndShowPrevPage(); break;
    case ui::kVkNext: view_.commitAndShowNextPage(); break;
    default: return;
    }
    key = 0;
}

void SlideLineKeys::Edit5KeyUp(int)
{
    fields_.ComposeLineRecord();
    view_.applyPageLine();
    // The line's earlier drawing goes whatever the page's erase colour.
    ui::Image& image = view_.pageImage();
    ui::Canvas& c = image.Canvas();
    c.Pen.Color = view_.eraseColour();
    c.Brush.Color = view_.eraseColour();
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, image.Picture().Width(), image.Picture().Height()});
    view_.renderPage();
    view_.showPicturePreview();
}

} // namespace mirelo::slides::forms
