// The caret pre-roll's files: loading one into the editor, saving it,
// saving the source text, and saving the whole caret pre-roll converted as
// a slide page file.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

namespace mirelo::slide_editor {

using text::sj;

namespace {

constexpr const char* kCaretExtension = "txt";
constexpr const char* kCaretFileName = "キャレット前ロール.txt";
constexpr const char* kCaretFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";

constexpr const char* kLoadGuide =
    "キャレット形式スライド前ロールを読み込みます。      \n「^今日[きょう]」の書式のルビ部のフォント大きさは、"
    "書式記号ではなくルビ規定値が適用されます。\n       \nテキスト形式スライド前ロールも読み込むことができますが、"
    "添付されている規定値は適用しません。\nまた、「文,ルビ,色」の書式の「ルビ」は有効ですが、「色」のフィールドは無効です。\n\n";
constexpr const char* kSaveGuide =
    "キャレット形式スライド前ロールを保存します。\n書式は添付保存されないことに注意してください。\n";
constexpr const char* kNothingLoaded = "前ロールが読み込まれていません。";

// The size a text holds as the window holds it: each line and its CR LF.
std::size_t textBytes(const std::vector<std::string>& lines)
{
    std::size_t bytes = 0;
    for (const std::string& l : lines)
        bytes += l.size() + 2;
    return bytes;
}

} // namespace

void TF_slide_editer::Button63Click()
{
    if (EditorBusy || StopRunning())
        return;
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kLoadGuide));
    OpenDialog1.prepare(kCaretExtension, kCaretFileName, kCaretFilter, services_.programFolder);
    if (OpenDialog1.Execute(services_.dialogs)) {
        // The whole file first: one that cannot be read leaves the caret
        // pre-roll that is loaded as it is.
        const slides::SlideFileRead read = slides::readSlideFile(OpenDialog1.Path);
        if (!read.ok()) {
            services_.dialogs.showError(slides::slideFileReadError(OpenDialog1.Path, read));
        } else {
            CaretPreRollLoaded = true;
            Label11->setCaption(ui::chosenFileName(OpenDialog1.Path));
            Memo1->clear();
            RichEdit4->clear();
            RichEdit7->clear();
            RichEdit8->clear();
            if (read.textBytes >= slides::kSlideFileNoticeBytes && CheckBox23->Checked())
                services_.dialogs.showMessage(sj(kEditorSizeNotice));
            GroupBox29->Show();
            {
                BusyScope busy(*this);
                std::vector<std::string> settings;
                std::vector<std::string> caretLines;
                caretLines.reserve(read.lines.size());
                const slides::LinePass pass = linePass();
                for (const std::string& line : read.lines) {
                    pass();
                    (caret::classifyCaretLine(line) == caret::CaretLineClass::Settings ? settings : caretLines)
                        .push_back(line);
                }
                Memo1->setText(slides::slideFileText(settings));
                RichEdit7->setText(slides::slideFileText(caretLines));
                BuildCaretIndex();
                // Page 1 shown before what waited for the load runs: a key
                // in the index then stores the page that is shown.
                RichEdit8->SetFocus();
                RichEdit8->setSelStart(0);
                RichEdit4->clear();
                Edit52->setText(Edit19->Text());
                ShowCurrentIndexPage();
                LoadCaretPage();
            }
        }
    }
    GroupBox29->Hide();
    ShownLineCount = RichEdit4->lineCount();
    RichEdit8->SetFocus();
}

void TF_slide_editer::Button66Click()
{
    SaveDialog1.prepare(kCaretExtension, kCaretFileName, kCaretFilter, services_.programFolder);
    if (!CaretPreRollLoaded) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj(kNothingLoaded));
        return;
    }
    if (EditorBusy || StopRunning())
        return;
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(kSaveGuide));
    if (SaveDialog1.Execute(services_.dialogs)) {
        StoreCaretPage();
        std::string error;
        if (slides::writeSlideFile(SaveDialog1.Path, RichEdit7->lines(), &error))
            Label98->setCaption(ui::chosenFileName(SaveDialog1.Path));
        else
            services_.dialogs.showError(error);
    }
    RichEdit8->SetFocus();
}

void TF_slide_editer::Button67Click()
{
    SaveDialog1.prepare(kCaretExtension, kCaretFileName, kCaretFilter, services_.programFolder);
    if (!SaveDialog1.Execute(services_.dialogs))
        return;
    std::string error;
    if (slides::writeSlideFile(SaveDialog1.Path, RichEdit9->lines(), &error))
        Label104->setCaption(ui::chosenFileName(SaveDialog1.Path));
    else
        services_.dialogs.showError(error);
}

void TF_slide_editer::Button86Click()
{
    if (!CaretPreRollLoaded) {
        if (CheckBox23->Checked())
            services_.dialogs.showMessage(sj(kNothingLoaded));
        return;
    }
    if (EditorBusy || StopRunning())
        return;
    SaveDialog1.prepare(slides::kSlideFileExtension, slides::kSlideFileName, slides::kSlideFileFilter,
                        services_.programFolder);
    if (SaveDialog1.Execute(services_.dialogs)) {
        GroupBox2->setLeft(8);
        GroupBox2->setTop(424);
        GroupBox2->Show();
        StoreCaretPage();
        std::optional<std::vector<std::string>> converted;
        {
            BusyScope busy(*this);
            Memo1->clear();
            RichEdit1->clear();
            RichEdit3->clear();
            // What is saved is the caret pre-roll as it stood when the save
            // began: what runs between its lines does not change it.
            const std::vector<std::string> caretLines = RichEdit7->lines();
            if (textBytes(caretLines) >= slides::kSlideFileNoticeBytes && CheckBox23->Checked())
                services_.dialogs.showMessage(sj(kEditorSizeNotice));
            std::vector<std::string> settings;
            std::vector<std::string> input;
            const slides::LinePass pass = linePass();
            for (const std::string& line : caretLines) {
                pass();
                (caret::classifyCaretLine(line) == caret::CaretLineClass::Settings ? settings : input)
                    .push_back(line);
            }
            Memo1->setText(slides::slideFileText(settings));
            RichEdit3->setText(slides::slideFileText(input));
            const caret::CaretSlideConversion c = caret::convertCaretToSlide(input, caretConversionRules(), pass);
            RichEdit3->clear();
            tellExtraCommas(c.caretExtraCommas, "この行はカンマが多すぎる!");
            tellExtraCommas(c.textExtraCommas, "このページ指示にはカンマが多すぎる!");
            converted = c.lines;
            if (converted)
                RichEdit2->setText(slides::slideFileText(*converted));
        }
        if (!converted) {
            // Nothing was converted: the file is not written, so that an old
            // one stays, and this is said whatever the guide switch says.
            services_.dialogs.showMessage(sj("一行目がページ区切り記号ではない。"));
        } else {
            std::string error;
            if (slides::writeSlideFile(SaveDialog1.Path, *converted, &error))
                Label1->setCaption(ui::chosenFileName(SaveDialog1.Path));
            else
                services_.dialogs.showError(error);
        }
        GroupBox2->Hide();
    }
    RichEdit8->SetFocus();
}

} // namespace mirelo::slide_editor
