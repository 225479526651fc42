// The slide pre-roll window's index and its show: the index built from
// the buffer line by line with the message loop running between lines, a
// page shown from it and sent, the index's and the text box's keys, the
// picture, font and erase colour buttons, and the commit of an edited page.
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

constexpr const char* kPictureExtension = "bmp";
constexpr const char* kPictureFileName = "背景.jpg";
constexpr const char* kPictureFilter = "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*";
constexpr const char* kPictureFolderNote = "挿入画のファイルは、必ずＭｉｒｅｌｏと\n同じフォルダーにある必要があります。\n\n"
                                           "他のフォルダーの画も指定できますが、\n画を表示する事はできません。";
constexpr const char* kAddedLineNote = "Enterで保存し新行追加した。";

int boxNumber(const ui::Edit& box, int fallback) { return text::strToIntDef(box.Text(), fallback); }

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

namespace {

// The keys besides F1 that show and send the selected page in the later
// build. Every key-down counts, auto-repeat and a Shift or Ctrl that
// begins a combination included.
bool isLaterShowKey(int key)
{
    switch (key) {
    case ui::kVkReturn:
    case ui::kVkBack:
    case ui::kVkDelete:
    case ui::kVkShift:
    case ui::kVkControl:
    case ui::kVkHome:
    case ui::kVkPrior:
    case ui::kVkNext:
    case ui::kVkEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

void TForm3::RichEdit3KeyDown(int& key, ui::ShiftState shift)
{
    const int line = RichEdit3->lineAt(RichEdit3->SelStart());
    const bool showKey =
        key == ui::kVkF1 || (main_.Build.slideShowKeys == SlideShowKeys::TenKeys && isLaterShowKey(key));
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

void TForm3::Edit5KeyDown(int& key, ui::ShiftState)
{
    switch (key) {
    case ui::kVkReturn: {
        if (Edit5->Text().empty())
            Edit5->setText(" ");
        ComposeLineRecord();
        const int after = std::clamp(boxNumber(*Edit1, 1), 0, RichEdit1->lineCount());
        RichEdit1->insertLine(after, {});
        Edit1->setText(text::intToStr(after + 1));
        ApplyAddedLineDefault();
        // The hint stands selected, for the first key typed to replace.
        const std::string note = sj(kAddedLineNote);
        Edit5->setText(note);
        Edit5->setSelStart(0);
        Edit5->setSelLength(static_cast<int>(note.size()));
        break;
    }
    // A mark pending (a radio focused, not clicked) is dropped before the
    // other line loads, as the edit line's up-down drops it: a commit in
    // the middle of the load would store a half-loaded line.
    case ui::kVkUp:
        PageEdited = false;
        if (Edit1->Text() != "1")
            Edit1->setText(text::intToStr(boxNumber(*Edit1, 2) - 1));
        break;
    case ui::kVkDown:
        PageEdited = false;
        Edit1->setText(text::intToStr(boxNumber(*Edit1, 0) + 1));
        break;
    case ui::kVkPrior: StepToPrevPage(); break;
    case ui::kVkNext: StepToNextPage(); break;
    default: return;
    }
    key = 0;
}

void TForm3::Edit5KeyUp(int)
{
    ComposeLineRecord();
    ApplyPageLine();
    // The line's earlier drawing goes whatever the page's erase colour.
    ui::Canvas& c = main_.Image2->Canvas();
    c.Pen.Color = main_.RichEdit2->color();
    c.Brush.Color = main_.RichEdit2->color();
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, main_.Image2->Picture().Width(), main_.Image2->Picture().Height()});
    RenderPage();
    ShowPicturePreview();
}

// ---------------------------------------------------------------------------
// The choice buttons

void TForm3::Button22Click()
{
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare(kPictureExtension, kPictureFileName, kPictureFilter, main_.programFolder());
    if (main_.CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kPictureFolderNote));
    if (!d.Execute(services_.dialogs))
        return;
    const std::string name = ui::chosenFileName(d.Path);
    if (refusedForComma(name))
        return;
    Edit5->setText(name);
    RadioButton34->setChecked(true);
    PageEdited = true;
    CommitAndRenderPage();
}

void TForm3::Button23Click()
{
    if (!FontDialog1.Execute(services_.dialogs))
        return;
    Edit17->setText(FontDialog1.Font.Name);
    PageEdited = true;
    RadioButton37->setChecked(true);
    CommitAndRenderPage();
}

void TForm3::Button24Click() { chooseColourInto(ColorDialog1, Edit18, RadioButton38); }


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
