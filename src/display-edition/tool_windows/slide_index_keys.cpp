// The slide pre-roll window's index and its show: the suite's index box
// with this window's steps (a page shown is sent), the text box's keys,
// the picture, font and erase colour buttons (the suite's flows), and the
// commit of an edited page.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

void TForm3::connectIndexAndKeys()
{
    RichEdit3->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit3KeyDown(key, shift); };
    Edit5->OnKeyDown = [this](int& key, ui::ShiftState shift) { Edit5KeyDown(key, shift); };
    Edit5->OnKeyUp = [this](int key) { Edit5KeyUp(key); };
    Button22->OnClick = [this] { Button22Click(); };
    Button23->OnClick = [this] { Button23Click(); };
    Button24->OnClick = [this] { Button24Click(); };
}

void TForm3::IndexSteps::clearIndex() { w_.RichEdit3->clear(); }

void TForm3::IndexSteps::addIndexLine(const std::string& line) { w_.RichEdit3->addLine(line); }

// ---------------------------------------------------------------------------
// The index

bool TForm3::IndexBoxSteps::wholePageLines() const { return w_.CheckBox3->Checked(); }

bool TForm3::IndexBoxSteps::scrollsBuffer() const { return w_.CheckBox5->Checked(); }

bool TForm3::IndexBoxSteps::showsOn(int key) const
{
    // The later build's ten keys besides F1.
    return w_.main_.Build.slideShowKeys == SlideShowKeys::TenKeys && slides::isIndexSendKeyBesidesF1(key);
}

void TForm3::IndexBoxSteps::beforeShow() { w_.SaveRealTimeSettingsForSlides(); }

void TForm3::IndexBoxSteps::showPage(const slides::IndexedPage& entry)
{
    w_.showPage(entry.page, entry.pageNumber);
    w_.RenderPage();
}

void TForm3::IndexBoxSteps::afterShow()
{
    // On the closing line the shown page is sent again.
    if (w_.CheckBox1->Checked())
        w_.SendShownPage();
}

void TForm3::BuildSlideIndex() { indexBox_.build(); }

int TForm3::ShowSlideIndexEntry(int a) { return indexBox_.showEntry(a); }

void TForm3::ShowAndSendIndexPage() { indexBox_.showSelected(); }

int TForm3::ScrollBufferToIndexLine() { return indexBox_.scrollBufferToIndexLine(); }

void TForm3::RichEdit3KeyDown(int& key, ui::ShiftState shift) { indexBox_.keyDown(key, shift); }

// ---------------------------------------------------------------------------
// The text box

void TForm3::Edit5KeyDown(int& key, ui::ShiftState shift) { lineKeys_.Edit5KeyDown(key, shift); }

void TForm3::Edit5KeyUp(int key) { lineKeys_.Edit5KeyUp(key); }

ui::Image& TForm3::LineKeySteps::pageImage() { return *w_.main_.Image2; }

// The colour the page last applied erases with.
ui::Color TForm3::LineKeySteps::eraseColour() const { return w_.main_.RichEdit2->color(); }

// ---------------------------------------------------------------------------
// The choice buttons

void TForm3::Button22Click() { dialogs_.chooseLinePicture(); }

void TForm3::Button23Click() { dialogs_.chooseFont(FontDialog1); }

void TForm3::Button24Click() { dialogs_.chooseColourInto(ColorDialog1, Edit18, RadioButton38); }

// ---------------------------------------------------------------------------
// The commit of an edited page

void TForm3::StepToNextPage()
{
    PageEdited = true;
    CommitAndRenderPage();
    ShowNextPage();
    RenderPage();
}

void TForm3::StepToPrevPage()
{
    if (pageNumber() <= 1)
        return;
    PageEdited = true;
    CommitAndRenderPage();
    ShowPrevPage();
    RenderPage();
}

} // namespace mirelo::display
