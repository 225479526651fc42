// The pages of the pre-roll under edit: loaded into the field controls,
// stored back, committed with the format sample, drawn on the preview and
// copied into the display monitor; a finished slide page file read for its
// formats.
#include "slide-editor/slide_editor_window.h"

#include "slide-editor/preview_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_pages.h"

namespace mirelo::slide_editor {

using text::sj;

// The page number is kept in Label2's caption alone. A caption that is no number counts as 0, the
// value Button3Click sets before the first page is loaded.
int TF_slide_editer::pageNumber() const { return text::strToIntDef(Label2->Caption(), 0); }

// Shared last step of ShowFirstPage, ShowNextPage and ShowPrevPage. The span it keeps is where the
// next search starts and what StorePage replaces, so it has to change together with the controls.
// Edit39 is copied from Edit31 only after the binding has filled the fields.
void TF_slide_editer::loadPage(const slides::LoadedPage& page)
{
    PageStart = page.span.start;
    PageEnd = page.span.end;
    // The binding puts the lines into Edit7 and RichEdit1 and reads the
    // page line and the first line record.
    fields_.showPage(page);
    Edit1->setText("1");
    ParseLineRecord();
    Edit39->setText(Edit31->Text());
    ShowNextPageTime();
}

// Searches from the empty span {0, 0}, the top of RichEdit2. With no page there, the number, span
// and controls stay as they were, and the result is 0 in both cases.
int TF_slide_editer::ShowFirstPage()
{
    slides::forms::MemoSlideLines buffer(*RichEdit2);
    const std::optional<slides::LoadedPage> page = slides::nextPage(buffer, {0, 0});
    if (!page)
        return 0;
    Label2->setCaption("1");
    loadPage(*page);
    return 0;
}

// Returns 1 when no page follows the current span, leaving number, span and controls alone. From
// span {0, 0} and caption "0" it loads the first page and numbers it 1, which is how Button3Click
// opens a file.
int TF_slide_editer::ShowNextPage()
{
    slides::forms::MemoSlideLines buffer(*RichEdit2);
    const std::optional<slides::LoadedPage> page = slides::nextPage(buffer, {PageStart, PageEnd});
    if (!page)
        return 1;
    Label2->setCaption(text::intToStr(pageNumber() + 1));
    loadPage(*page);
    return 0;
}

int TF_slide_editer::ShowPrevPage()
{
    slides::forms::MemoSlideLines buffer(*RichEdit2);
    const std::optional<slides::LoadedPage> page = slides::previousPage(buffer, {PageStart, PageEnd});
    if (!page)
        return 1;
    Label2->setCaption(text::intToStr(pageNumber() - 1));
    loadPage(*page);
    return 0;
}

int TF_slide_editer::StorePage()
{
    slides::forms::MemoSlideLines buffer(*RichEdit2);
    // The new text may have more or fewer lines than the old, so the span returned by storePage
    // replaces the kept one. With the old span, the next search or store would work on the wrong
    // lines.
    const slides::PageSpan span = slides::storePage(buffer, {PageStart, PageEnd}, Edit7->Text(), RichEdit1->lines());
    PageStart = span.start;
    PageEnd = span.end;
    return 0;
}

int TF_slide_editer::ParsePageLine()
{
    fields_.ParsePageLine();
    Edit39->setText(Edit31->Text());
    ShowNextPageTime();
    return 0;
}

int TF_slide_editer::CommitPageEdits()
{
    editing_.CommitAndRenderPage();
    return 0;
}

// Unlike Button106Click, this commits the page before leaving it. On the last page ShowNextPage
// changes nothing, and the committed page is drawn again.
int TF_slide_editer::CommitAndShowNextPage()
{
    FormatEdited = true;
    CommitPageEdits();
    ShowNextPage();
    RenderPage();
    return 0;
}

int TF_slide_editer::CommitAndShowPrevPage()
{
    // On page 1, or with no page loaded (0), it leaves before the commit, so the edits stay in the
    // controls and are not stored.
    if (pageNumber() <= 1)
        return 0;
    FormatEdited = true;
    CommitPageEdits();
    ShowPrevPage();
    RenderPage();
    return 0;
}

void TF_slide_editer::putSampleLines()
{
    static const char* const kSample = "□□□■□□□□■□□□□■□□□□■□□□□■";
    const int lines = std::min(8, RichEdit1->lineCount());
    for (int i = 0; i < lines; ++i) {
        std::string line;
        if (i == 0)
            line = sj("先頭行の書式") + sj(kSample) + Edit23->Text();
        else if (i % 2 == 1)
            line = sj("ルビ行の書式") + sj(kSample) + Edit43->Text();
        else
            line = sj("追加行の書式") + sj(kSample) + Edit25->Text();
        RichEdit1->setLine(i, line);
    }
}

void TF_slide_editer::copyPreviewToMonitor()
{
    ui::Bitmap& canvas = preview_.Image2->Picture();
    // The canvas is made larger than the screen, so the source is cut to the window's size. A 640
    // by 480 window gives {0, 0, 640, 480}, which then fills the whole monitor picture whatever
    // its size.
    const ui::Rect from{0, 0, std::min(preview_.Width(), canvas.Width()), std::min(preview_.Height(), canvas.Height())};
    ui::Bitmap& monitor = Image1->Picture();
    monitor.Canvas().CopyRect({0, 0, monitor.Width(), monitor.Height()}, canvas.Canvas(), from);
    Image1->Invalidate();
    preview_.Image2->Invalidate();
}

// Draws from Edit7 and RichEdit1, not from RichEdit2, so edits show before they are stored. The
// copy comes last because the monitor takes its picture from the finished canvas.
int TF_slide_editer::RenderPage()
{
    engine_.ApplyPageLine(Edit7->Text());
    engine_.DrawPageLines(RichEdit1->lines());
    copyPreviewToMonitor();
    return 0;
}

int TF_slide_editer::ShowPreviewFrameless()
{
    preview_.setBorderNone(true);
    RenderPage();
    return 0;
}

int TF_slide_editer::DrawVideoFrame()
{
    engine_.DrawVideoFrame();
    return 0;
}

int TF_slide_editer::DrawSlideTextEdge(int x, int y, const std::string& rotation, const std::string& text, int width,
                                       ui::Color colour)
{
    return engine_.DrawSlideTextEdge(x, y, rotation, text, width, colour);
}

void TF_slide_editer::Button1Click() { RenderPage(); }

void TF_slide_editer::Button2Click()
{
    // The page line is applied before RichEdit6's colour is read, because that colour is the
    // display colour the engine can set through PreviewTarget.
    engine_.ApplyPageLine(Edit7->Text());
    ui::Bitmap& canvas = preview_.Image2->Picture();
    ui::Canvas& c = canvas.Canvas();
    c.Pen.Color = RichEdit6->color();
    c.Brush.Color = RichEdit6->color();
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, canvas.Width(), canvas.Height()});
    copyPreviewToMonitor();
}

void TF_slide_editer::Button17Click()
{
    ShowPreviewFrameless();
    SetFocus();
}

void TF_slide_editer::Button85Click()
{
    preview_.setBorderNone(false);
    SetFocus();
}

void TF_slide_editer::Button3Click()
{
    if (putOffWhileBusy("Button3Click", [this] { Button3Click(); }))
        return;
    OpenDialog1.prepare(slides::kSlideFileExtension, slides::kSlideFileName, slides::kSlideFileFilter,
                        services_.programFolder);
    if (!OpenDialog1.Execute(services_.dialogs))
        return;
    // Read first: a file that cannot be read leaves what is shown.
    const slides::SlideFileRead read = slides::readSlideFile(OpenDialog1.Path);
    if (!read.ok()) {
        services_.dialogs.showError(slides::slideFileReadError(OpenDialog1.Path, read));
        return;
    }
    RichEdit1->clear();
    RichEdit2->clear();
    RichEdit2->setText(slides::slideFileText(read.lines));
    if (read.textBytes >= slides::kSlideFileNoticeBytes && CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kEditorSizeNotice));
    Label1->setCaption(ui::chosenFileName(OpenDialog1.Path));
    // With an empty span and page number 0, ShowNextPage below finds the first page and counts it
    // as 1.
    PageStart = 0;
    PageEnd = 0;
    Label2->setCaption("0");
    Edit1->setText("1");
    // FormatEdited is down only while the page loads and then gets its former value back, so
    // opening a file neither sets nor clears it.
    const bool edited = FormatEdited;
    FormatEdited = false;
    ShowNextPage();
    FormatEdited = edited;
    RenderPage();
    BuildSlideIndex();
}

// Moves on without a commit: edits not yet stored are replaced when the next page loads.
// FormatEdited keeps its value across the move.
void TF_slide_editer::Button106Click()
{
    const bool edited = FormatEdited;
    FormatEdited = false;
    ShowNextPage();
    FormatEdited = edited;
    RenderPage();
}

void TF_slide_editer::Button107Click()
{
    const bool edited = FormatEdited;
    FormatEdited = false;
    ShowPrevPage();
    FormatEdited = edited;
    RenderPage();
}

void TF_slide_editer::PageControl1Change()
{
    RadioButton61->setChecked(true);
    ui::TabSheet* page = PageControl1->ActivePage();
    // Work started on TabSheet3 is stopped on a change to another tab, before the format sample is
    // drawn.
    if (page != TabSheet3)
        StopRunning();
    if (page == TabSheet2)
        ShowFormatSample();
    if (page == TabSheet3 && CaretPreRollLoaded)
        LoadCaretPage();
}

} // namespace mirelo::slide_editor
