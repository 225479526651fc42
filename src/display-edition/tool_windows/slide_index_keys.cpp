// The slide pre-roll window's index and its show: the index built from
// the buffer line by line with the message loop running between lines, a
// page shown from it and sent, the index's keys, the text box's keys and
// the picture, font and erase colour buttons (the suite's flows), and the
// commit of an edited page.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

#include <QWidget>

#include <algorithm>
#include <chrono>

namespace mirelo::display {

using text::sj;

namespace {

// While the index is built the window is repainted at most this often:
// the loop runs once per buffer line, the screen needs far fewer frames.
constexpr std::chrono::milliseconds kIndexRepaintInterval{40};

} // namespace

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

void TForm3::BuildSlideIndex()
{
    if (!indexBuild_.request())
        return;
    const slides::forms::MemoSlideLines buffer(*RichEdit2);
    using Clock = std::chrono::steady_clock;
    Clock::time_point painted = Clock::now() - kIndexRepaintInterval;
    do {
        // What is pending runs first: a page received, a tick, a key. It
        // sees the index built so far.
        app().processMessages();
        const Clock::time_point now = Clock::now();
        if (now - painted >= kIndexRepaintInterval) {
            painted = now;
            if (widget())
                widget()->update();
        }
    } while (indexBuild_.step(buffer, CheckBox3->Checked()));
    if (widget())
        widget()->update();
}

int TForm3::ShowSlideIndexEntry(int a)
{
    const std::optional<slides::IndexedPage> entry =
        slides::indexedPage(slides::forms::MemoSlideLines(*RichEdit3), a, slides::forms::MemoSlideLines(*RichEdit2));
    if (!entry)
        return 1;
    showPage(entry->page, entry->pageNumber);
    RenderPage();
    return 0;
}

void TForm3::ShowAndSendIndexPage()
{
    // An index older than the buffer is built again first (not in the
    // middle of a build, whose lines so far are what there is).
    if (!indexBuild_.running() && indexBuild_.staleFor(slides::forms::MemoSlideLines(*RichEdit2))) {
        const int kept = RichEdit3->lineAt(RichEdit3->SelStart());
        BuildSlideIndex();
        RichEdit3->selectLine(kept);
    }
    RichEdit3->SetFocus();
    const int line = RichEdit3->lineAt(RichEdit3->SelStart());
    RichEdit3->selectLine(line);
    RichEdit3->setSelLength(0);
    // On the closing line the shown page stays, and is sent again.
    ShowSlideIndexEntry(line);
    if (CheckBox1->Checked())
        SendShownPage();
    RichEdit3->selectLine(line + 1);
    RichEdit3->setTopLine(RichEdit3->TopLine() + 1);
    RichEdit3->SetFocus();
    if (CheckBox5->Checked())
        ScrollBufferToIndexLine();
}

int TForm3::ScrollBufferToIndexLine()
{
    const int line = RichEdit3->lineAt(RichEdit3->SelStart());
    if (line < 0 || line >= RichEdit3->lineCount())
        return 1;
    const std::optional<slides::SlideIndexFields> f = slides::readSlideIndexLine(RichEdit3->line(line));
    if (!f)
        return 1;
    // Line n at the top; the closing line's count scrolls to the end.
    RichEdit2->setTopLine(f->bufferLine);
    return 0;
}

void TForm3::RichEdit3KeyDown(int& key, ui::ShiftState shift)
{
    const int line = RichEdit3->lineAt(RichEdit3->SelStart());
    // The later build's ten keys besides F1.
    const bool showKey = key == ui::kVkF1 || (main_.Build.slideShowKeys == SlideShowKeys::TenKeys &&
                                              slides::isIndexSendKeyBesidesF1(key));
    if (showKey) {
        SaveRealTimeSettingsForSlides();
        ShowAndSendIndexPage();
    }
    switch (key) {
    case ui::kVkDown:
        RichEdit3->selectLine(line + 1);
        RichEdit3->setTopLine(RichEdit3->TopLine() + 1);
        if (CheckBox5->Checked())
            ScrollBufferToIndexLine();
        break;
    case ui::kVkUp:
        if (line == 0)
            break;
        RichEdit3->selectLine(line - 1);
        RichEdit3->setTopLine(RichEdit3->TopLine() - 1);
        if (CheckBox5->Checked())
            ScrollBufferToIndexLine();
        break;
    default: break;
    }
    // The index is never typed in; with Alt held the box has the key too.
    if (!shift.alt)
        key = 0;
}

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
