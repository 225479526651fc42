// The slide pre-roll window's defaults: the sheet "規定値" with its register
// and apply buttons, the presets, "今の頁を規定値にする"; the page clipboard of
// the page bar; the display check boxes' focus and "数字を青にする"; the
// user's guide saved. The default values and the clipboard's lines are the
// suite's (slide_operations.h).
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "suite/slides/slide_file.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

// The high byte is blue, as in a Windows COLORREF, so this is blue and not the red that the same
// digits give in web notation.
constexpr ui::Color kBlue = 0xFF0000;

// The unnamed namespace keeps this helper apart from the one of the same name in the conversions,
// which has a fixed width.
ui::Button* button(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Button>(parent, name, left, top, width, 22, sj(caption));
}

// Shown after the defaults have been taken from the page, as an explanation and not as a question.
constexpr const char* kFromPageMessage =
    "今表示しているページの設定を規定値にします。\n\n１）「ページ規定値」は「ページ全体」ページの設定をコピーします。\n"
    "２）「１行目規定値」は、固定的に１行目の設定をコピーします。\n　　１行目で「ルビ」「画像」などを指定してあっても、そのまま規定値にします。\n"
    "　　１行目が本文になっているページでボタンを押してください。\n３）「追加行規定値」は、\n　　「オフセットで無く」「画像で無く」\n"
    "　　「横位置」または「縦位置」が「座標で指定でない」\n　　２行以降の最初の行の設定をコピーします。\n４）「ルビ行（オフセット）」は、\n"
    "　　「オフセット」で「画像で無く」\n　　「横位置」または「縦位置」が「座標で指定でない」\n　　２行以降の最初の行の設定をコピーします。\n\n"
    "＜注意＞\n意図しない設定が規定値に読み込まれた場合は、「規定値」ページで「個別指定」してください。";
constexpr const char* kPasteEmpty = "ページをコピーしてから貼り付けてください。";
constexpr const char* kResetNotNeeded = "「連続コピー」のチェックが入っていない時は初期化は不要です。";
// Shown before the copy is made; the copy then goes ahead without asking.
constexpr const char* kCopyAllContinuous =
    "「全頁コピー」を「連続コピー」する場合は、全体の読込量に注意してください。\n"
    "大抵の場合は問題ありませんが、古いパソコンの場合３万文字程度以上になると読み込めない場合があります。\n"
    "「貼り付け」する時も同じことが言えるので注意してください。";
// The user's guide on the tab "操作方法"; the user may add to it and save it.
constexpr const char* kGuide =
    "＜概要＞\r\n"
    "スライド前ロールは、文字・画像・動画を配置したページを作り、表示・送信するための機能です。\r\n"
    "「作成・修正」でページを作り、「保存」で前ロールファイル(.sl1)に保存し、「表示・送信」の目次でＦ１キーを押すと、"
    "ページを表示して送信し、次の行に進みます。\r\n";
// The rest of the guide, after the line on the way back from the slide
// screen.
constexpr const char* kGuideRest =
    "\r\n"
    "＜初級編＞\r\n"
    "１）「作成・修正」の「行指定」で「表示文」に文を書き、Enterで次の行を追加します。\r\n"
    "２）「ﾍﾟｰｼﾞを最後に追加」で新しいページを作ります。「前ページ」「次ページ」でページを移ります。\r\n"
    "３）「保存」タブの「保存」でファイルに保存します。\r\n"
    "\r\n"
    "＜中級編＞\r\n"
    "・位置、大きさ、色、縁取り、回転、フォントは、各項目のボタンで指定します。「前行と同じ」は前に表示した行の設定を引き継ぎます。\r\n"
    "・新しいページや行は「規定値」の設定で作られます。「今の頁を規定値にする」で表示中のページから規定値を取り込めます。\r\n"
    "\r\n"
    "＜ページのコピーと貼り付け＞\r\n"
    "「頁ｺﾋﾟｰ」で表示中のページを、「全頁ｺﾋﾟｰ」で全ページをコピーし、「頁貼付」で表示中のページの前に貼り付けます。"
    "「連続コピー」にチェックを入れると、コピーが追加されていきます。最後に貼り付けたい時は、最後にダミーのページを作ってください。\r\n"
    "\r\n"
    "＜ルビ付きのテキスト形式前ロール＞\r\n"
    "ルビは、本文の行の下に新しい行として書き、「ルビ規定値適用」を押してから、空白で位置を合わせます。\r\n"
    "\r\n"
    "＜自動送り＞\r\n"
    "「ページ全体」の「時間指定」でページの時刻を指定すると、自動でページを送ることができます。\r\n"
    "\r\n"
    "＜映画などで長い前ロールを使う時の注意＞\r\n"
    "前ロールが大きい時は、事前に本番と同じ操作・時間で動作を確認してください。動画は１ページに１つだけ指定できます。\r\n"
    "\r\n"
    "＜他の前ロールの変換＞\r\n"
    "テキスト形式の前ロールや記録は「変換読込」でスライド前ロールに変換できます。変換には「規定値」が使われます。\r\n";
constexpr const char* kGuideExtension = "txt";
constexpr const char* kGuideFileName = "説明ページ.txt";
constexpr const char* kGuideFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";

} // namespace

// Needs the template boxes, the tabs, Panel1, GroupBox28 and RichEdit4 to exist already. It makes
// Edit24 and CheckBox4, which currentDefaults and setDefaults use, so neither may be called before
// it.
void TForm3::createDefaultsControls()
{
    ui::TabSheet* p = TabDefaults;
    Button16 = button(Edit22->Parent(), "Button16", 408, 18, 100, "規定値にする");
    Button18 = button(Edit22->Parent(), "Button18", 408, 42, 110, "今のページに適用");
    Button26 = button(Edit25->Parent(), "Button26", 408, 18, 100, "規定値にする");
    Button27 = button(Edit25->Parent(), "Button27", 512, 18, 100, "今の行に適用");
    Button12 = button(Edit43->Parent(), "Button12", 408, 18, 100, "規定値にする");
    Button29 = button(Edit43->Parent(), "Button29", 512, 18, 100, "今の行に適用");
    place<ui::Label>(p, "LabelMark", 4, 188, 120, 14, sj("ページ行マーク文字列"));
    Edit24 = place<ui::Edit>(p, "Edit24", 126, 184, 80, 22, std::string("----"));
    CheckBox4 = place<ui::CheckBox>(p, "CheckBox4", 212, 184, 240, 20, sj("新頁のタイトルに頁数を自動付加"));
    Button53 = button(p, "Button53", 4, 210, 150, "今の頁を規定値にする");
    Button55 = button(p, "Button55", 158, 210, 160, "初期値（横書きのルビなし）");
    Button25 = button(p, "Button25", 322, 210, 150, "ルビ付き横書きの初期値");
    Button38 = button(p, "Button38", 476, 210, 150, "ルビ付き縦書きの初期値");
    Button37 = button(TabLine, "Button37", 184, 238, 56, "ルビ規定値適用");
    Button54 = button(TabSave, "Button54", 4, 170, 150, "今の頁を規定値にする");

    // The page copy buttons beside the page number, above the page moves.
    Button56 = button(Panel1, "Button56", 356, 42, 56, "頁ｺﾋﾟｰ");
    Button57 = button(Panel1, "Button57", 414, 42, 54, "頁貼付");
    Button58 = button(Panel1, "Button58", 256, 6, 74, "ｺﾋﾟｰ初期化");
    Button11 = button(Panel1, "Button11", 334, 6, 64, "全頁ｺﾋﾟｰ");
    CheckBox12 = place<ui::CheckBox>(Panel1, "CheckBox12", 252, 44, 100, 20, sj("連続コピー"));
    // RichEdit5 is the page clipboard: copied pages lie in it as plain lines, and CopiedPageCount
    // tells how many pages they make. The two must change together.
    RichEdit5 = place<ui::RichEdit>(GroupBox28, "RichEdit5", 8, 96, 200, 20);
    RichEdit5->setWordWrap(false);
    // The same limit as the suite's slide buffer; the copy handlers also test with fitsBuffer
    // before they add lines.
    RichEdit5->setMaxLength(static_cast<int>(slides::kSlideBufferLimit));
    CheckBox8 = place<ui::CheckBox>(Panel1, "CheckBox8", 130, 6, 120, 20, sj("数字を青にする"));
    RichEdit4->setText(sj(kGuide) + sj(Tvesk2e::kSlideScreenWayBack) + "\r\n" + sj(kGuideRest));
    // The button's place is worked out from the guide's height, so RichEdit4 must have its final
    // height by now.
    Button52 = place<ui::Button>(TabGuide, "Button52", 4, RichEdit4->Height() + 4, 80, 24, sj("保存"));
}

// Runs after the controls are made. Two handlers serve two buttons each: Button37 repeats Button29
// on the line tab, and Button54 repeats Button53 on the save tab.
void TForm3::connectDefaults()
{
    Button16->OnClick = [this] { Button16Click(); };
    Button18->OnClick = [this] { Button18Click(); };
    Button26->OnClick = [this] { Button26Click(); };
    Button27->OnClick = [this] { Button27Click(); };
    Button12->OnClick = [this] { Button12Click(); };
    Button29->OnClick = [this] { Button29Click(); };
    Button37->OnClick = [this] { Button29Click(); };
    Button53->OnClick = [this] { Button53Click(); };
    Button54->OnClick = [this] { Button53Click(); };
    Button55->OnClick = [this] { Button55Click(); };
    Button25->OnClick = [this] { Button25Click(); };
    Button38->OnClick = [this] { Button38Click(); };
    Button56->OnClick = [this] { Button56Click(); };
    Button57->OnClick = [this] { Button57Click(); };
    Button58->OnClick = [this] { Button58Click(); };
    Button11->OnClick = [this] { Button11Click(); };
    CheckBox8->OnClick = [this] { CheckBox8Click(); };
    CheckBox11->OnClick = [this] {
        Image1->setVisible(CheckBox11->Checked());
        showDisplayCheckFocus();
    };
    // These boxes need no action of their own when clicked; the handler only hands the focus back
    // to the list.
    for (ui::CheckBox* c : {CheckBox6, CheckBox1, CheckBox3, CheckBox5})
        c->OnClick = [this] { showDisplayCheckFocus(); };
    Button52->OnClick = [this] { Button52Click(); };
    // Called once by hand so that the page number labels get their colour from the check box
    // before the first click.
    CheckBox8Click();
}

void TForm3::warn(const std::string& cp932) { main_.warn(cp932); }

// The same main window check box also decides whether tellExtraCommas shows its messages.
bool TForm3::TemplateSteps::guideOn() const { return w_.main_.CheckBox23->Checked(); }

void TForm3::TemplateSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

std::string TForm3::editLineRecord() const { return templates_.editLineRecord(); }

void TForm3::setEditLineRecord(const std::string& record) { templates_.setEditLineRecord(record); }

void TForm3::ApplyAddedLineDefault() { templates_.applyLineTemplate(Edit25->Text()); }

// The new first line replaces all of RichEdit1, so the text must be in place before
// ParseLineRecord runs; parsing earlier would work on the old line.
void TForm3::ApplyPageDefaults()
{
    templates_.applyPageTemplate();
    RichEdit1->setText(slides::slideFileText({slides::firstLineFromDefault(Edit23->Text())}));
    ParseLineRecord();
}

// ---------------------------------------------------------------------------
// Register and apply

void TForm3::Button16Click()
{
    templates_.pageToTemplate();
    templates_.editLineToTemplate(*Edit23);
}

void TForm3::Button26Click() { templates_.editLineToTemplate(*Edit25); }

void TForm3::Button12Click() { templates_.editLineToTemplate(*Edit43); }

void TForm3::applyPageAndFirstLineDefaults() { templates_.applyPageAndFirstLine(); }

void TForm3::applyLineDefault(const std::string& lineDefault) { templates_.applyLine(lineDefault); }

void TForm3::Button18Click() { applyPageAndFirstLineDefaults(); }

void TForm3::Button27Click() { applyLineDefault(Edit25->Text()); }

// Serves both the defaults tab and the line tab, and only on the line tab does it move the focus.
void TForm3::Button29Click()
{
    applyLineDefault(Edit43->Text());
    if (PageControl2->ActivePage() == TabLine) {
        // The caret goes behind the text with nothing selected, so that typing adds to the ruby
        // line instead of replacing it.
        Edit5->SetFocus();
        Edit5->setSelStart(static_cast<int>(Edit5->Text().size()));
        Edit5->setSelLength(0);
    }
    // The preview depends on RadioButton34 and Edit5, which the applied default may have changed.
    ShowPicturePreview();
}

void TForm3::Button53Click()
{
    templates_.templatesFromPage(slides::RubyDefaultRule::OffsetCounts);
    // Set before ParseLineRecord so that the parse runs with 1 in the box, whichever line was
    // being edited.
    Edit1->setText("1");
    ParseLineRecord();
    warn(sj(kFromPageMessage));
}

// ---------------------------------------------------------------------------
// Presets

void TForm3::applyPreset(slides::SlidePresetKind kind)
{
    const slides::SlidePreset& preset = slides::slidePreset(kind);
    Edit22->setText(preset.defaults.page);
    Edit23->setText(preset.defaults.firstLine);
    Edit25->setText(preset.defaults.addedLine);
    Edit43->setText(preset.defaults.rubyLine);
    applyPageAndFirstLineDefaults();
    warn(sj(preset.message));
}

void TForm3::Button55Click() { applyPreset(slides::SlidePresetKind::Plain); }

void TForm3::Button25Click() { applyPreset(slides::SlidePresetKind::HorizontalRuby); }

void TForm3::Button38Click() { applyPreset(slides::SlidePresetKind::VerticalRuby); }

// ---------------------------------------------------------------------------
// The page clipboard

void TForm3::Button56Click()
{
    const std::vector<std::string> page =
        slides::pageLines(slides::forms::MemoSlideLines(*RichEdit2), {PageStart, PageEnd});
    // Without continuous copying each copy starts from an empty clipboard. This happens before the
    // size test, so a page that is refused leaves the clipboard empty.
    if (!CheckBox12->Checked()) {
        RichEdit5->clear();
        CopiedPageCount = 0;
    }
    // Tested before the count goes up, so a refused page is neither added nor counted.
    if (!fitsBuffer(*RichEdit5, slides::linesBytes(page)))
        return;
    ++CopiedPageCount;
    for (const std::string& l : page)
        RichEdit5->addLine(l);
}

// Inserts the copied pages in front of the page on show and keeps that page on show. The clipboard
// is not emptied, so the same pages can be pasted again.
void TForm3::Button57Click()
{
    if (RichEdit5->lineCount() == 0 || RichEdit5->Text().empty()) {
        warn(sj(kPasteEmpty));
        return;
    }
    const std::vector<std::string> copied = RichEdit5->lines();
    // Pending edits are committed before the size test and the insertion, because a commit can
    // change the text that both work on.
    editing_.markAndCommit();
    if (!fitsBuffer(*RichEdit2, slides::linesBytes(copied)))
        return;
    slides::forms::MemoSlideLines(*RichEdit2).insertLines(PageStart, copied);
    // The page on show has moved down by the pasted lines. With PageStart 20, PageEnd 29 and 10
    // pasted lines the bounds become 30 and 39; without this they would point at the pasted text.
    PageStart += static_cast<int>(copied.size());
    PageEnd += static_cast<int>(copied.size());
    // With page 4 on show and 2 pages pasted before it, the label becomes 6.
    Label2->setCaption(text::intToStr(pageNumber() + CopiedPageCount));
}

void TForm3::Button58Click()
{
    // Only a hint: the clipboard is cleared whether or not continuous copying is on.
    if (!CheckBox12->Checked())
        warn(sj(kResetNotNeeded));
    RichEdit5->clear();
    CopiedPageCount = 0;
}

// Continuous copying adds the whole pre-roll behind what is already there; otherwise it replaces
// the clipboard.
void TForm3::Button11Click()
{
    if (CheckBox12->Checked()) {
        warn(sj(kCopyAllContinuous));
    } else {
        RichEdit5->clear();
        CopiedPageCount = 0;
    }
    const std::vector<std::string> all = slides::allLines(slides::forms::MemoSlideLines(*RichEdit2));
    if (!fitsBuffer(*RichEdit5, slides::linesBytes(all)))
        return;
    for (const std::string& l : all)
        RichEdit5->addLine(l);
    // Adds instead of assigning, to keep earlier copies counted: 2 single pages and then a
    // pre-roll of 5 make 7.
    CopiedPageCount += slides::pageLineCount(all);
}

// ---------------------------------------------------------------------------
// The display check boxes and the guide

void TForm3::showDisplayCheckFocus()
{
    // The focus is moved only when the list can be seen. CheckBox8Click also runs from
    // connectDefaults, when the window may not be visible yet.
    if (Visible() && PageControl1->ActivePage() == TabShowSend)
        RichEdit3->SetFocus();
}

void TForm3::CheckBox8Click()
{
    const ui::Color colour = CheckBox8->Checked() ? kBlue : ui::clRed;
    for (ui::Label* l : {Label2, Label3}) {
        // The font is copied, recoloured and set again, so size and typeface stay as they were.
        ui::FontSpec f = l->font();
        f.Color = colour;
        l->setFont(f);
    }
    showDisplayCheckFocus();
}

void TForm3::Button52Click()
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare(kGuideExtension, kGuideFileName, kGuideFilter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    std::string error;
    // Saves the guide as it stands in RichEdit4, with the user's additions and any lines
    // ReadFormatSettings has added. On failure the message joins the path and the reason.
    if (!sys::writeFileAtomically(d.Path, slides::slideFileText(RichEdit4->lines()), &error))
        app().showException(std::make_exception_ptr(
            ui::FileError(sj("ファイル ") + sj(d.Path.string()) + sj(" を作成できません\n") + sj(error))));
}

} // namespace mirelo::display
