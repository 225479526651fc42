// The slide pre-roll window's line and page buttons, the clearing of the
// whole pre-roll, the title box's Enter, the top tab's change, "枠無", the
// tab walk of the first opening and closing. What they do to the lines is
// the suite's (slide_operations.h); the window moves its controls.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/lan/text_line.h"
#include "suite/slides/slide_file.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

// The fallback stands in for text that is no number. The callers here pass 1, so an unreadable box
// means the first line, index 0.
int boxNumber(const ui::Edit& box, int fallback) { return text::strToIntDef(box.Text(), fallback); }

// The placeholder stands selected, for the first key typed to replace it.
void focusWholeText(ui::Edit& box)
{
    box.SetFocus();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.Text().size()));
}

constexpr const char* kBufferFull = "前ロールが大きすぎるため（最大６５５３６０バイト）、実行しませんでした。";

} // namespace

// The constructor runs this before connectOperations, which dereferences the controls made here.
// Edit8, Button3, the panels and TabLine must exist already, as they are resized or used as
// parents.
void TForm3::createOperationControls()
{
    // The title, then the copy switch; the page moves under the page
    // number, where the thumbnail leaves room.
    Edit8->setWidth(200);
    CheckBox2 = place<ui::CheckBox>(Panel3, "CheckBox2", 294, 6, 100, 20, sj("表示文にコピー"));
    // The row keeps a gap of 2 between buttons: left plus width plus 2 is the next left, as 8 + 70
    // + 2 = 80 and 80 + 70 + 2 = 152. Widening one button means moving those to its right.
    Button7 = place<ui::Button>(Panel1, "Button7", 8, 70, 70, 24, sj("前ページ"));
    Button6 = place<ui::Button>(Panel1, "Button6", 80, 70, 70, 24, sj("次ページ"));
    Button14 = place<ui::Button>(Panel1, "Button14", 152, 70, 118, 24, sj("ﾍﾟｰｼﾞを最後に追加"));
    Button10 = place<ui::Button>(Panel1, "Button10", 272, 70, 110, 24, sj("前に空ﾍﾟｰｼﾞ挿入"));
    Button13 = place<ui::Button>(Panel1, "Button13", 384, 70, 80, 24, sj("ﾍﾟｰｼﾞ削除"));

    Button9 = place<ui::Button>(TabLine, "Button9", 4, 238, 62, 22, sj("新しい行を最後に追加"));
    Button8 = place<ui::Button>(TabLine, "Button8", 68, 238, 56, 22, sj("前に空行挿入"));
    Button15 = place<ui::Button>(TabLine, "Button15", 126, 238, 56, 22, sj("この行削除"));

    // The parent is taken from Button3, so the two buttons stay in the same container wherever
    // that one is placed.
    Button20 = place<ui::Button>(Button3->Parent(), "Button20", 184, 20, 80, 26, sj("消去"));
    Button17 = place<ui::Button>(Panel1, "Button17", 184, 40, 60, 26, sj("枠無"));
}

void TForm3::connectOperations()
{
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button13->OnClick = [this] { Button13Click(); };
    Button14->OnClick = [this] { Button14Click(); };
    Button15->OnClick = [this] { Button15Click(); };
    Button17->OnClick = [this] { Button17Click(); };
    Button20->OnClick = [this] { Button20Click(); };
    Edit8->OnKeyDown = [this](int& key, ui::ShiftState shift) { Edit8KeyDown(key, shift); };
    PageControl1->OnChange = [this] { PageControl1Change(); };
}

// Asked before the first write: on false the message has been shown, and Button14Click and
// Button10Click return without adding their lines to the buffer.
bool TForm3::fitsBuffer(ui::Memo& buffer, std::size_t addedBytes)
{
    if (slides::fitsSlideLimit(slides::forms::MemoSlideLines(buffer), addedBytes))
        return true;
    services_.dialogs.showMessage(sj(kBufferFull));
    return false;
}

// ---------------------------------------------------------------------------
// Lines

void TForm3::Button8Click()
{
    editing_.markAndCommit();
    // The box counts from 1, the memo from 0. With three lines, "2" gives index 1, "0" is raised
    // to 0, and "9" is lowered to 3, one past the last line, so the new line goes to the end.
    const int at = std::clamp(boxNumber(*Edit1, 1) - 1, 0, RichEdit1->lineCount());
    RichEdit1->insertLine(at, sj("この行に書き込みます"));
    ApplyAddedLineDefault();
    // Set after the default is applied and before focusWholeText, which measures the text it
    // selects.
    Edit5->setText(sj("行を挿入しました"));
    focusWholeText(*Edit5);
    ShowPicturePreview();
}

void TForm3::Button9Click()
{
    editing_.markAndCommit();
    const int count = RichEdit1->lineCount();
    // A leading comma means an empty first field, as in the ",,20,,,c,c,,,," of FormCreate. Such a
    // last line is overwritten whole, so a page with one empty line still has one line afterwards.
    // The count test keeps line(-1) from being asked for.
    if (count > 0 && RichEdit1->line(count - 1).starts_with(','))
        RichEdit1->setLine(count - 1, sj("最後の空行に書込ます"));
    else
        RichEdit1->addLine(sj("最後に行を追加しました。"));
    // A new number loads the line; the same one (the reused line was the
    // edit line) leaves the box as it is.
    Edit1->setText(text::intToStr(RichEdit1->lineCount()));
    // Edit1 now holds the line count, which, counted from 1, is the number of the line just
    // written.
    ApplyAddedLineDefault();
    focusWholeText(*Edit5);
    ShowPicturePreview();
}

void TForm3::Button15Click()
{
    // Not clamped as in Button8Click: a number outside the page gives an index that fails the test
    // below, and no neighbouring line is deleted in its place.
    const int index = boxNumber(*Edit1, 1) - 1;
    if (index >= 0 && index < RichEdit1->lineCount())
        RichEdit1->deleteLine(index);
    // A page keeps one line: the loaders read a page line with nothing
    // after it as no page at all.
    if (RichEdit1->lineCount() == 0) {
        RichEdit1->addLine(slides::firstLineFromDefault(Edit23->Text()));
        Edit1->setText("1");
    }
    // The box keeps its number while the lines move up: with A, B, C and the box at 2, deleting B
    // puts C there. The record is therefore parsed again before the commit.
    ParseLineRecord();
    editing_.markAndCommit();
    ShowPicturePreview();
}

// ---------------------------------------------------------------------------
// Pages

void TForm3::stepPageAndTime(bool next)
{
    if (next)
        StepToNextPage();
    else
        StepToPrevPage();
    // An empty box means a page without a time, which is left as it is. A time is put through
    // FormatTimeStamp and committed, even when the user only pages past it.
    if (!Edit31->Text().empty()) {
        Edit31->setText(FormatTimeStamp(Edit31->Text()));
        editing_.markAndCommit();
    }
    ShowPicturePreview();
}

void TForm3::Button6Click() { stepPageAndTime(true); }

void TForm3::Button7Click() { stepPageAndTime(false); }

void TForm3::Button14Click()
{
    // Comes before the size check, so that whatever the commit changes in the buffer is counted.
    editing_.markAndCommit();
    std::vector<std::string> page(slides::kAppendedPageLines.begin(), slides::kAppendedPageLines.end());
    if (!fitsBuffer(*RichEdit2, slides::linesBytes(page)))
        return;
    for (const std::string& l : page)
        RichEdit2->addLine(l);
    // ShowNextPage answers 0 as long as it finds a page and 1 at the end, so the loop stops on the
    // last page, the one just appended.
    while (ShowNextPage() == 0) {
    }
    // Loads the last page once more. If it is page 3, Label2 goes 3, 2, 3.
    ShowPrevPage();
    ShowNextPage();
    ApplyPageDefaults();
    PageControl2->setActivePage(TabPage);
    // Label2 already holds the new page's number, so the walk must come first. With "----" in
    // Edit24 and page 3 the title becomes "----3ページ:".
    if (CheckBox4->Checked())
        Edit8->setText(Edit24->Text() + Label2->Caption() + sj("ページ:"));
    else
        Edit8->setText(" ");
    Edit8->SetFocus();
    // With the copy switch on, the whole title is selected and the first key replaces it;
    // otherwise the caret stands behind it for typing on.
    if (CheckBox2->Checked()) {
        Edit8->setSelStart(0);
        Edit8->setSelLength(static_cast<int>(Edit8->Text().size()));
    } else {
        Edit8->setSelStart(static_cast<int>(Edit8->Text().size()));
        Edit8->setSelLength(0);
    }
    // The title was put in the box by code, so both records are composed from the controls before
    // the page is drawn.
    ComposePageLine();
    ComposeLineRecord();
    RenderPage();
    ShowPicturePreview();
}

void TForm3::Button10Click()
{
    editing_.markAndCommit();
    // Both forms begin with a dash, as the page lines of FormCreate and Button20Click do. With
    // "----" in Edit24 the line starts "-----前挿入ページ:", and the stored default in Edit22 supplies
    // the fields after the title.
    const std::string pageLine = CheckBox4->Checked()
                                     ? "-" + Edit24->Text() + sj("前挿入ページ:") + Edit22->Text()
                                     : sj("-前挿入ページ:") + Edit22->Text();
    const std::string firstLine = sj("前に挿入したページ") + Edit23->Text();
    if (!fitsBuffer(*RichEdit2, slides::linesBytes({pageLine, firstLine})))
        return;
    slides::forms::MemoSlideLines buffer(*RichEdit2);
    // The inserted lines push the shown page down the buffer. The returned span has to replace
    // PageStart and PageEnd, or the next StorePage would write over the wrong lines.
    const slides::PageSpan moved = slides::insertPageBefore(buffer, {PageStart, PageEnd}, pageLine, firstLine);
    PageStart = moved.start;
    PageEnd = moved.end;
    // The same page stays shown, now one further on: page 2 becomes page 3.
    Label2->setCaption(text::intToStr(pageNumber() + 1));
}

void TForm3::Button13Click()
{
    slides::forms::MemoSlideLines buffer(*RichEdit2);
    slides::deletePageLines(buffer, {PageStart, PageEnd});
    // The first page has no page before it to step back to, so it is handled apart from the
    // others.
    if (Label2->Caption() == "1") {
        PageStart = 0;
        if (RichEdit2->lineCount() == 0) {
            PageEnd = 0;
            ApplyPageDefaults();
            Edit8->setText({});
            ComposePageLine();
            ComposeLineRecord();
        } else {
            // PageEnd is where the next page's line is looked for, so ShowNextPage loads the page
            // that followed the deleted one.
            PageEnd = slides::firstPageLine(buffer);
        }
        // ShowNextPage counts on from the old caption and makes it 2, though the page it loads is
        // now the first. The caption is therefore put back to 1 after the steps.
        ShowNextPage();
        ShowPrevPage();
        Label2->setCaption("1");
    } else {
        // Deleting page 3 of 5 shows page 2 and then the former page 4 as page 3. If the last page
        // was deleted, ShowNextPage finds nothing and the page before it stays shown.
        ShowPrevPage();
        ShowNextPage();
    }
    RenderPage();
    ShowPicturePreview();
}

void TForm3::Button20Click()
{
    RichEdit1->clear();
    RichEdit2->clear();
    // This caption otherwise shows the name of the opened or saved file.
    Label1->setCaption(sj("消去"));
    PageStart = 0;
    PageEnd = 0;
    // The later build begins with a page that erases with white, whatever
    // new-page default is stored; the new-line default goes on in both.
    const Bytes firstPage = main_.Build.slideClearsToWhitePage ? sj("-----1ページ：,clWhite,,,,,,,,,,0,0,,,,")
                                                               : sj("-----1ページ：") + Edit22->Text();
    RichEdit2->setText(slides::slideFileText({firstPage, slides::firstLineFromDefault(Edit23->Text())}));
    // An empty span at 0 and the number 0 stand for the place before the first page, from which
    // ShowNextPage counts to 1.
    Label2->setCaption("0");
    Edit1->setText("1");
    ShowNextPage();
    RenderPage();
    BuildSlideIndex();
}

// ---------------------------------------------------------------------------
// The title box, the top tab, the frameless display

void TForm3::Edit8KeyDown(int& key, ui::ShiftState)
{
    // Enter leads from the title to the text of the line, taking the title along when the copy
    // switch is on. Other keys pass untouched; Enter is consumed by setting the key to 0.
    if (key != ui::kVkReturn)
        return;
    PageControl2->setActivePage(TabLine);
    if (CheckBox2->Checked())
        Edit5->setText(Edit8->Text());
    Edit5->SetFocus();
    key = 0;
}

void TForm3::PageControl1Change()
{
    // An interval of 0 stops a timer, so a running automatic run does not go on once the user
    // changes the tab.
    Timer2->setInterval(0);
    Timer3->setInterval(0);
    if (PageControl1->ActivePage() != TabShowSend)
        return;
    // The page has to be composed and stored before the index is built, or the index would miss
    // what was just typed.
    ComposePageLine();
    ComposeLineRecord();
    StorePage();
    BuildSlideIndex();
}

void TForm3::Button17Click()
{
    // The main window changes its display first; only then does this window take the front and the
    // focus back. RichEdit3 gets the focus only while its tab is the one shown.
    main_.EnterSlideDisplayMode();
    BringToFront();
    SetFocus();
    if (PageControl1->ActivePage() == TabShowSend)
        RichEdit3->SetFocus();
}

// ---------------------------------------------------------------------------
// The tab walk and closing

void TForm3::Timer1Timer()
{
    // One step per tick, with steps 2 and 5 as pauses. Step 7 reaches the default, which stops the
    // timer and returns before the increment, so the counter rests at 7.
    switch (TabWalkStep) {
    case 0: PageControl1->setActivePage(TabEdit); break;
    case 1: PageControl2->setActivePage(TabPage); break;
    case 3: PageControl2->setActivePage(TabLine); break;
    case 4: PageControl1->setActivePage(TabShowSend); break;
    case 6:
        RadioButton53->setChecked(true);
        RadioButton55->setChecked(true);
        break;
    case 2:
    case 5: break;
    default: Timer1->setInterval(0); return;
    }
    ++TabWalkStep;
}

void TForm3::FormClose()
{
    // The timers stop first, so that no tick brings up a page during the closing. The window is
    // only hidden, and its pre-roll stays in the memos.
    Timer2->setInterval(0);
    Timer3->setInterval(0);
    services_.mediaPlayer().close();
    main_.ShowWithFrame();
    main_.CheckBox67->setChecked(main_.autoAdjustBeforeSlides());
    Hide();
}

} // namespace mirelo::display
