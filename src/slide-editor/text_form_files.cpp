// The text form's files, on the page that is never shown: the slide
// pre-roll saved as a text-format pre-roll, a text-format pre-roll loaded
// as slide pages, and an input record read a page a line.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_text_format.h"

namespace mirelo::slide_editor {

using text::sj;

namespace {

constexpr const char* kTextExtension = "txt";
constexpr const char* kTextFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";

constexpr const char* kTextSaveGuide =
    "●スライド前ロールを「テキスト形式」で保存します。\nページは、「区切り記号」（通常は空白で可）が先頭の行で分割されます。\n"
    "もし「ページ全体」ページで「時間指定」をしてあれば、「区切り記号」の次に\n「時間指定」が入っている行で分割されます。\n"
    "「区切り記号」は、「テキスト形式」のスライド前ロールに添付されて保存されます。\n\n"
    "●この形式で保存すると全ての設定は保存されません。\n保存される設定は、以下の通りです。\n\n"
    "　１）各ページの指定時間(時間指定した場合）\n　２）各行の「ルビ指定」と「色」\n　３）ページ規定値\n"
    "　４）ページ規定値\n　５）１行目規定値\n　６）追加行規定値\n　７）ルビ行規定値（オフセットを指定した行に適用）";
constexpr const char* kTextLoadGuide =
    "●テキスト形式スライド前ロールに保存されている規定値を適用したくない時は、\n"
    "「添付されている規定値を適用する」のチェックを外してください。\nこの時は、「規定値」ページの値を適用して読み込みます。\n\n"
    "●「原稿前ロール」や「テンプレート前ロール」用の文章のみで作った\n前ロールをスライド前ロールの形式に変換して読み込む事もできます。\n"
    "その時は、読み込む前ロールは、空行でページ分けしてください。\n空行もページに含めたい時は、「区切り記号」に「／」などと入れて、\n"
    "元の前ロールを「／」の行でページ分けください。\nその「区切り」の行でページに分割し、空行は「空白１文字」の行\n"
    "としてスライド前ロールを作ります。";
constexpr const char* kRecordGuide =
    "●入力エディションの時刻付きの入力記録を読み込みます。\n「区切り記号」は効きません。記録の１行が１ページになります。\n"
    "保存は「変換保存」でしてください。";

} // namespace

// Refuses to start while another operation is busy, instead of putting itself off. The pre-roll is
// turned into text lines under BusyScope, and the file is written after that scope has ended.
void TF_slide_editer::Button35Click()
{
    if (EditorBusy)
        return;
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kTextSaveGuide));
    SaveDialog1.prepare(kTextExtension, slides::kTextFormatSaveName, kTextFilter, services_.programFolder);
    if (!SaveDialog1.Execute(services_.dialogs))
        return;
    // Brings the values still in the controls into the pre-roll before it is read; without these
    // three calls the latest edits of the shown page could be absent from the file.
    ComposePageLine();
    ComposeLineRecord();
    StorePage();
    // Declared outside the block because the lines are written after the busy scope has closed.
    std::vector<std::string> lines;
    {
        BusyScope busy(*this);
        RichEdit3->clear();
        const std::vector<std::string> settings = WriteFormatSettings();
        Memo1->setText(slides::slideFileText(settings));
        lines = slides::textFormatPreRoll(settings, Edit19->Text(), RichEdit2->lines(), services_.clock().now(),
                                          linePass());
        RichEdit3->setText(slides::slideFileText(lines));
        RichEdit3->clear();
    }
    std::string error;
    // The file name appears in Label19 only after a successful write. On failure the error is
    // shown, and the index is rebuilt in both cases.
    if (slides::writeSlideFile(SaveDialog1.Path, lines, &error))
        Label19->setCaption(ui::chosenFileName(SaveDialog1.Path));
    else
        services_.dialogs.showError(error);
    BuildSlideIndex();
    RichEdit3->SetFocus();
}

// Reads the file, splits it into settings and body, applies the settings if wanted, converts the
// body, and shows the first page. Cancelling the dialog or a failed read returns before any list
// is touched.
void TF_slide_editer::Button34Click()
{
    if (EditorBusy)
        return;
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kTextLoadGuide));
    OpenDialog1.prepare(kTextExtension, slides::kTextFormatOpenName, kTextFilter, services_.programFolder);
    if (!OpenDialog1.Execute(services_.dialogs))
        return;
    // Read first: a file that cannot be read changes nothing.
    const slides::SlideFileRead read = slides::readSlideFile(OpenDialog1.Path);
    if (!read.ok()) {
        services_.dialogs.showError(slides::slideFileReadError(OpenDialog1.Path, read));
        return;
    }
    Label19->setCaption(ui::chosenFileName(OpenDialog1.Path));
    {
        BusyScope busy(*this);
        Memo1->clear();
        RichEdit1->clear();
        RichEdit3->clear();
        // The size notice needs both a text of at least kSlideFileNoticeBytes and the guide
        // switch; loading goes on after it either way.
        if (read.textBytes >= slides::kSlideFileNoticeBytes && CheckBox23->Checked())
            services_.dialogs.showMessage(sj(kEditorSizeNotice));
        // Separates the attached settings from the text, so that the settings lines are not
        // converted into slide lines. Memo1 receives the one part and RichEdit3 the other.
        const slides::RoutedPreRoll routed = slides::routePreRollLines(read.lines, linePass());
        Memo1->setText(slides::slideFileText(routed.settings));
        RichEdit3->setText(slides::slideFileText(routed.body));
        // The attached settings only while their switch is on, which the
        // window never shows.
        if (CheckBox9->Checked()) {
            // Comes before the conversion, so that the attached defaults are already in place when
            // the body is turned into pages.
            ReadFormatSettings(routed.settings);
            templates_.applyPageTemplate();
            templates_.applyLineTemplate(Edit23->Text());
        }
        // A file that opens no page leaves the slide pre-roll as it was.
        ConvertTextToSlide(Edit19->Text());
        // Emptied within the busy scope, once the body has been converted; BuildSlideIndex fills
        // the list again below.
        RichEdit3->clear();
    }
    // Done even when the file opened no page: the display then returns to the first page of the
    // pre-roll that was kept.
    PageStart = 0;
    PageEnd = 0;
    Label2->setCaption("0");
    Edit1->setText("1");
    ShowNextPage();
    RenderPage();
    BuildSlideIndex();
    RichEdit3->SetFocus();
    RichEdit3->setSelStart(0);
}

// Follows the same course as Button34Click, but converts the record directly from the lines read,
// without Edit19's separator or any attached settings.
void TF_slide_editer::Button36Click()
{
    if (EditorBusy)
        return;
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kRecordGuide));
    OpenDialog1.prepare(kTextExtension, slides::kTextFormatOpenName, kTextFilter, services_.programFolder);
    if (!OpenDialog1.Execute(services_.dialogs))
        return;
    const slides::SlideFileRead read = slides::readSlideFile(OpenDialog1.Path);
    if (!read.ok()) {
        services_.dialogs.showError(slides::slideFileReadError(OpenDialog1.Path, read));
        return;
    }
    {
        BusyScope busy(*this);
        RichEdit1->clear();
        RichEdit3->clear();
        if (read.textBytes >= slides::kSlideFileNoticeBytes && CheckBox23->Checked())
            services_.dialogs.showMessage(sj(kEditorSizeNotice));
        Label70->setCaption(ui::chosenFileName(OpenDialog1.Path));
        // The defaults for the new pages come from the caret conversion's rules, with the
        // separator symbol taken from those same rules.
        const caret::CaretConversionRules rules = caretConversionRules();
        const slides::SlideConversion c =
            slides::ConvertInputRecord(read.lines, caret::caretDefaults(rules, rules.separatorSymbol), linePass());
        tellExtraCommas(c.extraCommas, "このページ指示にはカンマが多すぎる!");
        // A record that converts to nothing empties the slide pre-roll, unlike Button34Click,
        // which keeps the old one.
        RichEdit2->setText(slides::slideFileText(c.lines ? *c.lines : std::vector<std::string>{}));
    }
    PageStart = 0;
    PageEnd = 0;
    Label2->setCaption("0");
    Edit1->setText("1");
    ShowNextPage();
    RenderPage();
    BuildSlideIndex();
    RichEdit3->SetFocus();
    // Puts the caret at the start of the rebuilt index, where the first page's entry is.
    RichEdit3->setSelStart(0);
}

} // namespace mirelo::slide_editor
