// Editing a caret pre-roll a page at a time: the caret index, the edit box
// that holds the shown page, the operations that show, store, split and
// join pages, the markup keys of the edit box and of the source text box,
// the source text's loading and clearing, and the boxes' font.
//
// The shown page is the caret pre-roll's lines ShownPageStart (its
// separator line, held in Edit52) up to ShownPageEnd; the edit box holds
// the lines after the separator. Every change of the edit box is converted
// and drawn at once; the page is written back before another is shown.
#include "slide-editor/slide_editor_window.h"

#include "slide-editor/caret/caret_markup.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/values/virtual_key_codes.h"
#include "suite/slides/slide_file.h"

#include <algorithm>

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

constexpr const char* kNothingLoaded = "前ロールが読み込まれていません。";
constexpr const char* kOverLineBreak = "行を超えて指定はできません。";
// Begins with "<-", so a separator line that gets this in front no longer opens a page and is read
// as a comment, which the conversions leave out.
constexpr const char* kJoinedMark = "<--以下が結合したページ-->";
constexpr const char* kSourceExtension = "txt";
constexpr const char* kSourceFileName = "キャレット前ロール.txt";
constexpr const char* kSourceFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";

constexpr const char* kIndexHelp[] = {"★編集する行を指定します。", "", "Ｆ１キーを押すと、次の行を表示します。",
                                      "↑キー、↓キーで上下に動きます。", "マウスで行をクリックしても可。"};
constexpr const char* kEditHelp[] = {
    "★★前ロールをここで編集します。",
    "",
    "「前ロール・初期化」のボタンを押して、最初から入力することもできます。",
    "ページを追加する時は、「次にページ挿入」ボタンを押すか、",
    "最後の行に「/」を入れてページを分割してください。",
    "",
    "目次のタイトルは、1行目の文です。",
    "1行目を変更した時、タイトルが更新されるのは、行数を変更した場合と",
    "もう一度、キャレット前ロールを読み込んだ時です。"};

// The array length is deduced, so help lines can be added or removed without a count to keep in
// step.
template <std::size_t N>
std::vector<std::string> cp932Lines(const char* const (&utf8)[N])
{
    std::vector<std::string> out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

void setCaptionColour(ui::GroupBox& group, ui::Color colour)
{
    // Works on a copy of the group's font, so that face and size stay as they are and only the
    // colour changes.
    ui::FontSpec f = group.font();
    f.Color = colour;
    group.setFont(f);
}

// Counts only a line that is exactly "/"; one with more fields after it does not match.
bool hasSplitLine(const std::vector<std::string>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l == caret::kCaretSeparator; });
}

// The line the caret of a box stands on.
int caretLine(const ui::RichEdit& box) { return box.lineAt(box.SelStart()); }

} // namespace

void TF_slide_editer::createCaretEditingControls()
{
    ui::Control* g = GroupBox56;
    Button100 = place<ui::Button>(g, "Button100", 4, 12, 84, 24, sj("ページ結合"));
    Button87 = place<ui::Button>(g, "Button87", 90, 12, 84, 24, sj("次に頁挿入"));
    Button4 = place<ui::Button>(g, "Button4", 176, 12, 84, 24, sj("ﾛｰﾙ初期化"));
    Button59 = place<ui::Button>(g, "Button59", 262, 12, 70, 24, sj("フォント"));
    CheckBox13 = place<ui::CheckBox>(GroupBox53, "CheckBox13", 6, 16, 130, 20, sj("^[ ]ルビ指定を"));
    Label13 = place<ui::Label>(GroupBox53, "Label13", 24, 33, 160, 14, sj("除いて目次にする。"));
    Button65 = place<ui::Button>(TabSheet1, "Button65", 776, 6, 50, 22, sj("読込"));
    Button103 = place<ui::Button>(TabSheet1, "Button103", 830, 6, 50, 22, sj("消去"));
    Button88 = place<ui::Button>(TabSheet1, "Button88", 8, 626, 70, 22, sj("フォント"));

    // Stored lines are the box's lines: they are never broken for the width.
    RichEdit4->setWordWrap(false);
    RichEdit8->setWordWrap(false);
    RichEdit8->setReadOnly(true);
    RichEdit8->setText(slides::slideFileText(cp932Lines(kIndexHelp)));
    // The text is set before OnChange is attached below, so the help lines do not start a
    // conversion.
    RichEdit4->setText(slides::slideFileText(cp932Lines(kEditHelp)));

    RichEdit8->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit8KeyDown(key, shift); };
    RichEdit8->OnMouseUp = [this] { RichEdit8MouseDown(); };
    RichEdit8->OnEnter = [this] { RichEdit8Enter(); };
    RichEdit8->OnExit = [this] { RichEdit8Exit(); };
    RichEdit4->OnChange = [this] { RichEdit4Change(); };
    RichEdit4->OnEnter = [this] { RichEdit4Enter(); };
    RichEdit4->OnExit = [this] { RichEdit4Exit(); };
    RichEdit4->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit4KeyDown(key, shift); };
    RichEdit9->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit9KeyDown(key, shift); };
    RichEdit3->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit3KeyDown(key, shift); };
    Button100->OnClick = [this] { Button100Click(); };
    Button87->OnClick = [this] { Button87Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button59->OnClick = [this] { Button59Click(); };
    Button88->OnClick = [this] { Button88Click(); };
    Button65->OnClick = [this] { Button65Click(); };
    Button103->OnClick = [this] { Button103Click(); };
    CheckBox13->OnClick = [this] { focusCaretIndex(); };
}

// These notices appear only while CheckBox23 is ticked; otherwise the key or button simply has no
// visible effect.
void TF_slide_editer::showCaretPageMessage(const char* utf8)
{
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(utf8));
}

// Runs an editing action under a BusyScope, or leaves it to putOffWhileBusy when that takes it. A
// put-off action runs after the caller has returned, so it must capture its values by copy and no
// locals by reference.
void TF_slide_editer::caretEditing(const char* name, std::function<void()> action)
{
    if (putOffWhileBusy(name, action))
        return;
    BusyScope busy(*this);
    action();
}

// ---- the index

void TF_slide_editer::CaretIndexSteps::clearIndex() { w_.RichEdit8->clear(); }

void TF_slide_editer::CaretIndexSteps::addIndexLine(const std::string& line) { w_.RichEdit8->addLine(line); }

slides::SlideIndexRule TF_slide_editer::caretIndexRule()
{
    slides::SlideIndexRule rule;
    rule.opensPage = [](std::string_view line) { return caret::opensIndexPage(line); };
    // CheckBox13 is read for each title while the index is built, so a change of the box shows in
    // the index only after the next build.
    rule.title = [this](const slides::SlideLines& lines, int at) {
        std::string title = caret::caretPageTitle(lines, at);
        return CheckBox13->Checked() ? caret::StripRubyForIndex(title) : title;
    };
    return rule;
}

// Builds the index in steps, with a pass before each one. It takes no BusyScope of its own: a
// caller that is not already inside one goes through rebuildCaretIndex.
void TF_slide_editer::BuildCaretIndex()
{
    slides::forms::MemoSlideLines roll(*RichEdit7);
    // When the request is refused this call does no steps at all.
    if (!caretIndexBuild_.request())
        return;
    const slides::LinePass pass = linePass();
    do {
        pass();
    } while (caretIndexBuild_.step(roll, true));
}

void TF_slide_editer::rebuildCaretIndex()
{
    // StoreCaretPage usually gets here from an action that already holds the editor, so a scope is
    // opened only when none is held.
    if (EditorBusy) {
        BuildCaretIndex();
        return;
    }
    BusyScope busy(*this);
    BuildCaretIndex();
}

// ---- the edit box model

std::string TF_slide_editer::ShownSeparatorLine() const { return Edit52->Text(); }

// The flag makes RichEdit4Change ignore the new text. Without it, showing a page while the edit
// box is active would count as typing and start another conversion.
void TF_slide_editer::fillEditBox(const std::vector<std::string>& lines)
{
    fillingEditBox_ = true;
    RichEdit4->setText(slides::slideFileText(lines));
    fillingEditBox_ = false;
}

void TF_slide_editer::addEditBoxLine(const std::string& line)
{
    fillingEditBox_ = true;
    RichEdit4->addLine(line);
    fillingEditBox_ = false;
}

void TF_slide_editer::showNoCaretPage()
{
    fillEditBox({});
    Edit52->setText(std::string(caret::kCaretSeparator));
    // An empty range behind the last line: the next StoreCaretPage puts the typed page there and
    // replaces no existing line.
    ShownPageStart = RichEdit7->lineCount();
    ShownPageEnd = ShownPageStart;
    ShownPageNumber = 0;
}

void TF_slide_editer::ShowIndexLine(int n)
{
    // Read through the suite's index reading: an index left from an older
    // text names only lines the caret pre-roll has now.
    slides::forms::MemoSlideLines index(*RichEdit8);
    if (n < 0 || n >= index.lineCount() - 1)
        return;
    const std::optional<slides::SlideIndexFields> here = slides::readSlideIndexLine(index.line(n));
    const std::optional<slides::SlideIndexFields> after = slides::readSlideIndexLine(index.line(n + 1));
    if (!here || !after)
        return;
    const int count = RichEdit7->lineCount();
    const int s = std::clamp(here->bufferLine, 0, count);
    // The range holds at least the separator when there is one. With s = 12, an outdated following
    // line of 8 and 20 lines in the pre-roll, e becomes 13. The inner min keeps the lower bound
    // from passing the upper one, which std::clamp requires.
    const int e = std::clamp(after->bufferLine, std::min(s + 1, count), count);
    PageStart = s;
    PageEnd = e;
    Edit52->setText(s < count ? RichEdit7->line(s) : std::string(caret::kCaretSeparator));
    std::vector<std::string> lines;
    for (int i = s + 1; i < e; ++i)
        lines.push_back(RichEdit7->line(i));
    fillEditBox(lines);
    ShownPageStart = s;
    ShownPageEnd = std::max(e, s);
    ShownPageNumber = here->pageNumber;
}

void TF_slide_editer::ShowCurrentIndexPage()
{
    RichEdit8->SetFocus();
    const int line = caretLine(*RichEdit8);
    RichEdit8->selectLine(line);
    // Before a first page (an empty caret pre-roll, or one of lines before
    // any separator) the page typed goes after the last line, never over
    // lines that are there.
    if (CaretPreRollLoaded && RichEdit8->lineCount() <= 1)
        showNoCaretPage();
    else
        ShowIndexLine(line);
    RichEdit8->SetFocus();
    // The line count as shown is what StoreCaretPage compares with later to see whether the pages
    // after this one have moved.
    ShownLineCount = RichEdit4->lineCount();
}

void TF_slide_editer::ShowNextIndexPage()
{
    const int line = caretLine(*RichEdit8);
    // Stops at the last index line. That is the end line, for which ShowIndexLine changes nothing,
    // so the last page stays in the edit box. The inner max covers an empty index.
    const int next = std::min(line + 1, std::max(RichEdit8->lineCount() - 1, 0));
    RichEdit8->selectLine(next);
    RichEdit8->scrollLines(1);
    ShowIndexLine(next);
    RichEdit8->SetFocus();
    ShownLineCount = RichEdit4->lineCount();
}

// Moves the caret of the index only; the page shown and its range stay until the caller shows
// another.
void TF_slide_editer::MoveIndexCaretUp()
{
    RichEdit8->SetFocus();
    const int line = caretLine(*RichEdit8);
    RichEdit8->selectLine(std::max(line - 1, 0));
    RichEdit8->setSelLength(0);
    if (line > 0)
        RichEdit8->scrollLines(-1);
}

// Converts what stands in the edit box, not what the caret pre-roll holds, so unsaved typing is
// drawn too. The page goes in between two copies of its separator: "/,10" with the lines "A",
// "<-x" and "B" becomes "/,10", "A", "B", "/,10".
void TF_slide_editer::LoadCaretPage()
{
    // The help lines of an editor with nothing loaded are never converted.
    if (!CaretPreRollLoaded)
        return;
    RichEdit1->clear();
    RichEdit3->clear();
    std::vector<std::string> input;
    const std::string separator = ShownSeparatorLine();
    input.push_back(separator);
    for (const std::string& l : RichEdit4->lines())
        if (!l.starts_with("<-") && !l.starts_with("$"))
            input.push_back(l);
    input.push_back(separator);
    RichEdit3->setText(slides::slideFileText(input));
    ShowCaretPageAsSlide();
}

// Writes the edit box back over the lines it was shown from and takes over the new range. Callers
// run it before they show another page, since ShownPageStart and ShownPageEnd are then replaced.
// Returns 1 when nothing is loaded and 0 otherwise.
int TF_slide_editer::StoreCaretPage()
{
    if (!CaretPreRollLoaded)
        return 1;
    const std::vector<std::string> box = RichEdit4->lines();
    // Before a first page, an empty edit box adds no empty page.
    if (ShownPageStart == ShownPageEnd && box.empty()) {
        Label2->setCaption(text::intToStr(ShownPageNumber));
        RichEdit4->SetFocus();
        return 0;
    }
    slides::forms::MemoSlideLines roll(*RichEdit7);
    const slides::PageSpan stored =
        slides::storePage(roll, {ShownPageStart, ShownPageEnd}, ShownSeparatorLine(), box);
    ShownPageStart = stored.start;
    ShownPageEnd = stored.end;
    // An edit that keeps the number of lines leaves the buffer lines in the index right. When a
    // page grows from 5 to 6 lines, the pages after it start one line later, and a "/" line makes
    // a page of its own; both need a new index.
    if (static_cast<int>(box.size()) != ShownLineCount || hasSplitLine(box)) {
        // Both positions are saved because the rebuild empties the index and ShowIndexLine refills
        // the edit box, which would lose the place of typing.
        const int caret = RichEdit4->SelStart();
        const int line = caretLine(*RichEdit8);
        rebuildCaretIndex();
        RichEdit8->selectLine(line);
        // After a split this shows only the part before the new separator; the rest is now the
        // next page.
        ShowIndexLine(line);
        RichEdit4->SetFocus();
        RichEdit4->setSelStart(caret);
        ShownLineCount = RichEdit4->lineCount();
    }
    Label2->setCaption(text::intToStr(ShownPageNumber));
    RichEdit4->SetFocus();
    return 0;
}

// Runs after each change of the edit box. The page is stored at once only when a "/" line splits
// it; other typing stays in the box until a page change stores it, and is drawn from there.
void TF_slide_editer::RefreshEditedCaretPage()
{
    if (!CaretPreRollLoaded)
        return;
    if (hasSplitLine(RichEdit4->lines()))
        StoreCaretPage();
    LoadCaretPage();
    Label2->setCaption(text::intToStr(ShownPageNumber));
    RichEdit4->SetFocus();
}

// Joins by rewriting the page with the mark in front of its separator: "/,10" no longer starts
// with "/", so the next index build counts these lines to the page before. The range must be
// current, so StoreCaretPage has to run first. The index is left for the caller to rebuild.
void TF_slide_editer::JoinWithPreviousPage()
{
    slides::forms::MemoSlideLines roll(*RichEdit7);
    const slides::PageSpan stored = slides::storePage(roll, {ShownPageStart, ShownPageEnd},
                                                      sj(kJoinedMark) + ShownSeparatorLine(), RichEdit4->lines());
    ShownPageStart = stored.start;
    ShownPageEnd = stored.end;
}

// ---- the index's handlers

void TF_slide_editer::RichEdit8KeyDown(int& key, ui::ShiftState shift)
{
    // Copied before the key is cleared, because the put-off call below has to replay the key that
    // was really pressed.
    const int pressed = key;
    // The index is never typed into.
    key = 0;
    if (putOffWhileBusy("RichEdit8.KeyDown", [this, pressed, shift] {
            int k = pressed;
            RichEdit8KeyDown(k, shift);
        }))
        return;
    if (!CaretPreRollLoaded) {
        // The help lines name no page: Ctrl or not, nothing is shown.
        if (!shift.ctrl)
            showCaretPageMessage(kNothingLoaded);
        return;
    }
    // Without Ctrl, a key press for which StopRunning returns true ends here and moves nothing.
    // With Ctrl, StopRunning is not called and the move goes on.
    if (!shift.ctrl && StopRunning())
        return;
    if (pressed != ui::kVkF1 && pressed != ui::kVkDown && pressed != ui::kVkUp)
        return;
    BusyScope busy(*this);
    // Has to come before the move: it may rebuild the index, and it then selects the same index
    // line again, so the step up or down still counts from there.
    StoreCaretPage();
    if (pressed == ui::kVkUp) {
        MoveIndexCaretUp();
        ShowCurrentIndexPage();
    } else {
        ShowNextIndexPage();
    }
    LoadCaretPage();
    Label2->setCaption(text::intToStr(ShownPageNumber));
}

void TF_slide_editer::RichEdit8MouseDown()
{
    caretEditing("RichEdit8.MouseDown", [this] {
        if (!CaretPreRollLoaded || StopRunning())
            return;
        // The index caret may already be on another page, but the shown range still belongs to the
        // text in the edit box, so that text goes back to its own lines first.
        StoreCaretPage();
        ShowCurrentIndexPage();
        LoadCaretPage();
        Label2->setCaption(text::intToStr(ShownPageNumber));
    });
}

void TF_slide_editer::RichEdit8Enter() { setCaptionColour(*GroupBox53, ui::clRed); }

void TF_slide_editer::RichEdit8Exit() { setCaptionColour(*GroupBox53, ui::clBlack); }

// ---- the edit box's handlers

void TF_slide_editer::RichEdit4Change()
{
    // Reacts only to changes made while the edit box has the focus and not by fillEditBox or
    // addEditBoxLine.
    if (!EditBoxActive || fillingEditBox_)
        return;
    caretEditing("RichEdit4.Change", [this] { RefreshEditedCaretPage(); });
}

void TF_slide_editer::RichEdit4Enter()
{
    setCaptionColour(*GroupBox56, ui::clRed);
    EditBoxActive = true;
    RichEdit4->setSelStart(0);
    // Entering the edit box stops a running auto-run or time writing.
    StopRunning();
}

void TF_slide_editer::RichEdit4Exit()
{
    setCaptionColour(*GroupBox56, ui::clBlack);
    EditBoxActive = false;
}

// F2, F3 and F4 are used up here even when they change nothing, such as F2 with an empty
// selection; other keys go on to the box untouched. The edit is worked out on the box's own text,
// so its positions can be used directly as selection positions.
void TF_slide_editer::markupKey(ui::RichEdit& box, int& key)
{
    const std::string text = box.Text();
    std::optional<caret::MarkupEdit> edit;
    if (key == ui::kVkF2) {
        const caret::RubyWrapEdit wrap = caret::wrapRuby(text, box.SelStart(), box.SelLength());
        if (wrap.result == caret::RubyWrap::OverLineBreak)
            showCaretPageMessage(kOverLineBreak);
        else if (wrap.result == caret::RubyWrap::Wrapped)
            edit = wrap.edit;
    } else if (key == ui::kVkF3) {
        edit = caret::appendRubyMark(text, box.SelStart());
    } else if (key == ui::kVkF4) {
        edit = caret::prependCommentMark(text, box.SelStart());
    } else {
        return;
    }
    key = 0;
    if (!edit)
        return;
    // The range is selected first so that setSelText replaces exactly it. For F3 and F4 the length
    // is 0 and the text is inserted.
    box.setSelStart(edit->at);
    box.setSelLength(edit->length);
    box.setSelText(edit->text);
    box.setSelStart(edit->caret);
    box.setSelLength(0);
}

void TF_slide_editer::RichEdit4KeyDown(int& key, ui::ShiftState) { markupKey(*RichEdit4, key); }

void TF_slide_editer::RichEdit9KeyDown(int& key, ui::ShiftState) { markupKey(*RichEdit9, key); }

// ---- the page operations

void TF_slide_editer::Button100Click()
{
    caretEditing("Button100", [this] {
        if (!CaretPreRollLoaded || StopRunning())
            return;
        // Brings the range and the stored lines up to date, since the join rewrites the page by
        // that range.
        StoreCaretPage();
        JoinWithPreviousPage();
        const int line = caretLine(*RichEdit8);
        rebuildCaretIndex();
        RichEdit8->selectLine(line);
        MoveIndexCaretUp();
        MoveIndexCaretUp();
        ShowNextIndexPage();
        // Landing on the end line would keep the page's old range, and the
        // next store would write its separator back: the join would be
        // undone. The last page left is shown instead, or none.
        const int end = RichEdit8->lineCount() - 1;
        if (caretLine(*RichEdit8) >= end) {
            if (end > 0) {
                RichEdit8->selectLine(end - 1);
                ShowIndexLine(end - 1);
            } else {
                showNoCaretPage();
            }
            ShownLineCount = RichEdit4->lineCount();
        }
        LoadCaretPage();
        Label2->setCaption(text::intToStr(ShownPageNumber));
        RichEdit8->SetFocus();
    });
}

void TF_slide_editer::Button87Click()
{
    caretEditing("Button87", [this] {
        if (!CaretPreRollLoaded || StopRunning())
            return;
        // The added "/" makes StoreCaretPage see a split and rebuild the index, so the next index
        // line is the new, empty page that is shown after it.
        addEditBoxLine(std::string(caret::kCaretSeparator));
        StoreCaretPage();
        ShowNextIndexPage();
        LoadCaretPage();
        Label2->setCaption(text::intToStr(ShownPageNumber));
        RichEdit4->SetFocus();
    });
}

void TF_slide_editer::Button4Click()
{
    caretEditing("Button4", [this] {
        if (StopRunning())
            return;
        fillEditBox({});
        RichEdit8->clear();
        RichEdit7->clear();
        // Built from the emptied pre-roll, so that ShowCurrentIndexPage finds no page there and
        // prepares an empty one.
        BuildCaretIndex();
        // The caret form's separator, whatever the text form's is.
        Edit52->setText(std::string(caret::kCaretSeparator));
        // Must be set before the two calls below: without it ShowCurrentIndexPage would not choose
        // the empty page, and LoadCaretPage would return at once.
        CaretPreRollLoaded = true;
        ShowCurrentIndexPage();
        LoadCaretPage();
        Label2->setCaption(text::intToStr(ShownPageNumber));
        RichEdit4->SetFocus();
    });
}

void TF_slide_editer::Button59Click()
{
    if (!FontDialog2.Execute(services_.dialogs))
        return;
    // The same dialog and the same boxes as Button88Click, so the caret texts keep one font
    // whichever button is used; only the focus afterwards differs.
    for (ui::Memo* box : {RichEdit4, RichEdit8, RichEdit9, RichEdit11, Memo2, Memo4})
        box->setFont(FontDialog2.Font);
    RichEdit4->SetFocus();
}

void TF_slide_editer::Button88Click()
{
    if (!FontDialog2.Execute(services_.dialogs))
        return;
    for (ui::Memo* box : {RichEdit4, RichEdit8, RichEdit9, RichEdit11, Memo2, Memo4})
        box->setFont(FontDialog2.Font);
    RichEdit9->SetFocus();
}

// ---- the source text box

void TF_slide_editer::Button65Click()
{
    // Does nothing while the editor is busy; unlike the page operations, the load is not put off
    // until later.
    if (EditorBusy)
        return;
    OpenDialog1.prepare(kSourceExtension, kSourceFileName, kSourceFilter, services_.programFolder);
    if (!OpenDialog1.Execute(services_.dialogs))
        return;
    // Read whole first: a file that cannot be read leaves the text as it is.
    const slides::SlideFileRead read = slides::readSlideFile(OpenDialog1.Path);
    if (!read.ok()) {
        services_.dialogs.showError(slides::slideFileReadError(OpenDialog1.Path, read));
        return;
    }
    Label104->setCaption(ui::chosenFileName(OpenDialog1.Path));
    if (CheckBox1->Checked()) {
        // Held for the whole loop, so that actions which check for a busy editor do not run
        // between two lines. Each line is scrolled into view as it is added.
        BusyScope busy(*this);
        RichEdit13->setText(slides::slideFileText(read.lines));
        const slides::LinePass pass = linePass();
        for (const std::string& line : read.lines) {
            RichEdit9->addLine(line);
            RichEdit9->scrollCaret();
            pass();
        }
        RichEdit13->clear();
    } else {
        RichEdit9->setText(slides::slideFileText(read.lines));
    }
    // Measured on the text the box holds after loading, not on the file, and shown only with
    // CheckBox23 ticked.
    if (RichEdit9->Text().size() >= slides::kSlideFileNoticeBytes && CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kEditorSizeNotice));
}

void TF_slide_editer::Button103Click()
{
    Label104->setCaption(sj("消去"));
    RichEdit9->clear();
    RichEdit9->SetFocus();
}

} // namespace mirelo::slide_editor
