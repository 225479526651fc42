// The four format templates: their initial values, putting them into the
// page and the edit line, taking them from the controls or from a shown
// page, and the format sample page that shows them.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_text_format.h"

namespace mirelo::slide_editor {

using text::sj;

namespace {

// The text before the first comma is left empty for the page heading. Button20Click puts it in
// front, giving "-----1ページ：,clWhite,,0,0,640,480,,,".
constexpr const char* kPageTemplate = ",clWhite,,0,0,640,480,,,";
// The only one of the four with Japanese text, so it goes through sj wherever it is set; the
// others are plain ASCII.
constexpr const char* kFirstLineTemplate = ",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック";
constexpr const char* kAddedLineTemplate = ",20,r1.5,36,clBlack,c,c,,,,";
constexpr const char* kRubyLineTemplate = ",o0,o-20,18,,c,c,,,,";

// The one-page text-format pre-roll of the format sample, with its own
// page separator.
constexpr const char* kSampleSeparator = "/";
// The "/" lines have to match kSampleSeparator, as that is the mark the conversion is told to
// split at. Between them come the first line and then ruby and added lines in turn.
constexpr const char* kFormatSample[] = {
    "/",
    "先頭行の書式□□□■□□□□■□□□□■□□□□■□□□□■",
    "ルビ行の書式□□□■□□□□■□□□□■□□□□■□□□□■,ルビ,",
    "追加行の書式□□□■□□□□■□□□□■□□□□■□□□□■,",
    "ルビ行の書式□□□■□□□□■□□□□■□□□□■□□□□■,ルビ,",
    "追加行の書式□□□■□□□□■□□□□■□□□□■□□□□■,",
    "ルビ行の書式□□□■□□□□■□□□□■□□□□■□□□□■,ルビ,",
    "追加行の書式□□□■□□□□■□□□□■□□□□■□□□□■,",
    "ルビ行の書式□□□■□□□□■□□□□■□□□□■□□□□■,ルビ,",
    "/",
};

constexpr const char* kFromPageNotice =
    "今表示しているページの書式設定を読み込みます。\n\n１）「ページ全体書式」は「ページ全体」ページの設定をコピーします。\n"
    "２）「先頭行の書式」は、固定的に１行目の設定をコピーします。\n　　１行目で「ルビ」「画像」などを指定してあっても、そのまま設定にします。\n"
    "　　１行目が本文になっているページでボタンを押してください。\n３）「追加行の書式」は、\n　　「オフセットで無く」「画像で無く」\n"
    "　　「横位置」または「縦位置」が「座標で指定でない」\n　　２行以降の最初の行の設定をコピーします。\n４）「ルビ行の書式」は、\n"
    "　　「オフセット」で「画像で無く」\n　　「横位置」または「縦位置」が「座標で指定でない」\n　　２行以降の最初の行の設定をコピーします。\n\n"
    "＜注意＞\nスライドエディターで作ったスライド前ロールを読み込んでください。 \n"
    "スライド前ロールで作ったスライドの設定を読み込んだ場合は、表示が乱れる場合があります。";

} // namespace

// Writes the page and first-line templates into the controls, then marks the page as edited before
// committing it, the same order the other template buttons keep.
void TF_slide_editer::ApplyTemplates()
{
    templates_.applyPageTemplate();
    templates_.applyLineTemplate(Edit23->Text());
    FormatEdited = true;
    CommitPageEdits();
}

// Changes the controls only. Unlike Button27Click it neither marks the page as edited nor commits
// it, which is left to the caller.
void TF_slide_editer::ApplyAddedLineTemplate() { templates_.applyLineTemplate(Edit25->Text()); }

void TF_slide_editer::InitDefaultTemplates()
{
    Edit22->setText(kPageTemplate);
    Edit23->setText(sj(kFirstLineTemplate));
    Edit25->setText(kAddedLineTemplate);
    Edit43->setText(kRubyLineTemplate);
    templates_.applyPageTemplate();
    templates_.applyLineTemplate(Edit23->Text());
    // Raised before the commit, so that storing the page does not write the controls back over the
    // templates set above.
    KeepTemplates = true;
    FormatEdited = true;
    CommitPageEdits();
}

// Goes further than InitDefaultTemplates: ApplyDefaultsToPage ends in ShowFormatSample, so the
// pre-roll in RichEdit2 is replaced by the sample page.
void TF_slide_editer::ResetDefaults()
{
    Edit22->setText(kPageTemplate);
    Edit23->setText(sj(kFirstLineTemplate));
    Edit25->setText(kAddedLineTemplate);
    Edit43->setText(kRubyLineTemplate);
    ApplyDefaultsToPage(Continuation::Horizontal);
    SymbolTableDefaults();
    UncheckEasyChoices();
    UncheckResolutionChoices();
}

void TF_slide_editer::ApplyDefaultsToPage(Continuation direction)
{
    // Selects the first-line choice to match the template applied next; under it
    // LineDefaultsFromControls writes to Edit23 and not to the added-line or ruby box.
    RadioButton61->setChecked(true);
    templates_.applyPageTemplate();
    templates_.applyLineTemplate(Edit23->Text());
    KeepTemplates = true;
    FormatEdited = true;
    CommitPageEdits();
    HorizontalContinuation = direction == Continuation::Horizontal;
    ShowFormatSample();
}

void TF_slide_editer::ShowFormatSample()
{
    // Has to stand before the clearing, since RichEdit3 may be the working list of a running
    // operation. The call is then put off and made again later.
    if (putOffWhileBusy("ShowFormatSample", [this] { ShowFormatSample(); }))
        return;
    Memo1->clear();
    RichEdit1->clear();
    RichEdit2->clear();
    RichEdit3->clear();
    // The built-in sample is filled in only when Memo3 is empty, so a text already there is used
    // as it stands. A single blank line counts as empty too.
    if (Memo3->lineCount() == 0 || Memo3->Text().empty())
        for (const char* line : kFormatSample)
            Memo3->addLine(sj(line));
    // The sample is read with its own separator, whatever the page
    // separator is set to.
    RichEdit3->setText(Memo3->Text());
    slides::SlideDefaultsFile defaults;
    defaults.templates = {Edit22->Text(), Edit23->Text(), Edit25->Text(), Edit43->Text()};
    defaults.pageBreakMark = kSampleSeparator;
    const slides::SlideConversion converted = slides::ConvertTextToSlide(RichEdit3->lines(), defaults, false);
    RichEdit3->clear();
    // When the conversion yields no lines, RichEdit2 stays empty from the clearing above.
    if (converted.lines)
        RichEdit2->setText(slides::slideFileText(*converted.lines));
    // Forgets the old position, so that ShowNextPage opens the first page of the new pre-roll. The
    // index comes last because RichEdit3 was needed for the conversion until then.
    PageStart = 0;
    PageEnd = 0;
    Label2->setCaption("0");
    Edit1->setText("1");
    ShowNextPage();
    RenderPage();
    BuildSlideIndex();
}

void TF_slide_editer::PageDefaultsFromControls()
{
    // The page template follows the controls only while TabSheet5 is in front; from another tab
    // the call does nothing, even when it comes from storePage.
    if (PageControl3->ActivePage() != TabSheet5)
        return;
    templates_.pageToTemplate();
}

// The checked choice decides which template box receives the edit line: 61 the first line, 63 the
// added line, 67 the ruby line. With none checked nothing is written.
void TF_slide_editer::LineDefaultsFromControls()
{
    if (RadioButton61->Checked())
        templates_.editLineToTemplate(*Edit23);
    else if (RadioButton63->Checked())
        templates_.editLineToTemplate(*Edit25);
    else if (RadioButton67->Checked())
        templates_.editLineToTemplate(*Edit43);
}

void TF_slide_editer::Button12Click() { templates_.editLineToTemplate(*Edit43); }

void TF_slide_editer::Button16Click()
{
    templates_.pageToTemplate();
    templates_.editLineToTemplate(*Edit23);
}

void TF_slide_editer::Button18Click() { ApplyTemplates(); }

// Starts a new pre-roll of one page, made of a page line and a first line taken from the
// templates. The old contents go without a question.
void TF_slide_editer::Button20Click()
{
    if (putOffWhileBusy("Button20Click", [this] { Button20Click(); }))
        return;
    RichEdit1->clear();
    RichEdit2->clear();
    Label1->setCaption(sj("消去"));
    PageStart = 0;
    PageEnd = 0;
    RichEdit2->addLine(sj("-----1ページ：") + Edit22->Text());
    RichEdit2->addLine(slides::firstLineFromDefault(Edit23->Text()));
    Label2->setCaption("0");
    Edit1->setText("1");
    ShowNextPage();
    RenderPage();
    BuildSlideIndex();
}

void TF_slide_editer::Button26Click() { templates_.editLineToTemplate(*Edit25); }

void TF_slide_editer::Button27Click()
{
    templates_.applyLineTemplate(Edit25->Text());
    FormatEdited = true;
    CommitPageEdits();
}

void TF_slide_editer::Button53Click() { Button54Click(); }

void TF_slide_editer::Button54Click()
{
    // The templates have to be taken while the page is still there, because ShowFormatSample at
    // the end empties both RichEdit1 and RichEdit2.
    templates_.templatesFromPage(slides::RubyDefaultRule::NeedsContinuation);
    Edit1->setText("1");
    ParseLineRecord();
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kFromPageNotice));
    ShowFormatSample();
}

void TF_slide_editer::Button60Click() { ResetDefaults(); }

void TF_slide_editer::Button68Click() { PageDefaultsFromControls(); }

void TF_slide_editer::Button69Click() { templates_.editLineToTemplate(*Edit23); }

void TF_slide_editer::Button71Click()
{
    templates_.applyLineTemplate(Edit23->Text());
    FormatEdited = true;
    CommitPageEdits();
}

void TF_slide_editer::Button72Click()
{
    templates_.applyPageTemplate();
    FormatEdited = true;
    CommitPageEdits();
}

void TF_slide_editer::Button94Click() { LineDefaultsFromControls(); }

void TF_slide_editer::RadioButton61Click()
{
    if (RadioButton61->Checked())
        Edit1->setText("1");
}

void TF_slide_editer::RadioButton67Click()
{
    if (RadioButton67->Checked())
        Edit1->setText("2");
}

void TF_slide_editer::RadioButton63Click()
{
    if (RadioButton63->Checked())
        Edit1->setText("3");
}

} // namespace mirelo::slide_editor
