// The slide index of the slide buffer (RichEdit3), as the display edition
// has it without sending: the suite's index box with the editor's steps.
// A page shown from it goes into the page holders and is drawn; the box
// keeps every key but Up on its first line.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

namespace mirelo::slide_editor {

bool TF_slide_editer::SlideIndexBoxSteps::wholePageLines() const { return w_.CheckBox3->Checked(); }

bool TF_slide_editer::SlideIndexBoxSteps::scrollsBuffer() const { return w_.CheckBox5->Checked(); }

void TF_slide_editer::SlideIndexBoxSteps::showPage(const slides::IndexedPage& entry)
{
    w_.Label2->setCaption(text::intToStr(entry.pageNumber));
    w_.loadPage(entry.page);
    w_.RenderPage();
}

bool TF_slide_editer::SlideIndexBoxSteps::swallows(int key, ui::ShiftState, int line) const
{
    return !(key == ui::kVkUp && line == 0);
}

void TF_slide_editer::BuildSlideIndex() { slideIndexBox_.build(); }

int TF_slide_editer::ShowSlideIndexEntry(int a) { return slideIndexBox_.showEntry(a); }

int TF_slide_editer::ShowSelectedIndexPage()
{
    slideIndexBox_.showSelected();
    return 0;
}

int TF_slide_editer::ScrollBufferToIndexLine() { return slideIndexBox_.scrollBufferToIndexLine(); }

void TF_slide_editer::RichEdit3KeyDown(int& key, ui::ShiftState shift)
{
    // While a long operation holds RichEdit3 as its working list, the key
    // waits for its end.
    const int pressed = key;
    if (putOffWhileBusy("RichEdit3.KeyDown", [this, pressed, shift] {
            int k = pressed;
            RichEdit3KeyDown(k, shift);
        })) {
        key = 0;
        return;
    }
    slideIndexBox_.keyDown(key, shift);
}

} // namespace mirelo::slide_editor
