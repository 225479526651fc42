// The slide pre-roll window's defaults file ("規定保存", "規定読込") and its
// conversions on the tab "保存": the text-format pre-roll saved and loaded,
// and input records loaded as timed pages. The lines are the suite's
// (slide_defaults_file.h, slide_text_format.h); every load converts into a
// list of its own and replaces the pre-roll only when it succeeded.
#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

// Of the comma message, one conversion shows at most this many boxes.
constexpr int kMostCommaMessages = 10;

// Label44, Label19 and Label70 all start with this caption, and it stays until a file name chosen
// in a dialog takes its place.
constexpr const char* kNoneLoaded = "読み込みなし";
constexpr const char* kTextFormatFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";

constexpr const char* kSaveExplanation =
    "●スライド前ロールを「テキスト形式」で保存します。\n"
    "ページは、「区切り記号」（通常は空白で可）が先頭の行で分割されます。\n"
    "もし「ページ全体」ページで「時間指定」をしてあれば、「区切り記号」の次に\n"
    "「時間指定」が入っている行で分割されます。\n"
    "「区切り記号」は、「テキスト形式」のスライド前ロールに添付されて保存されます。\n\n"
    "●この形式で保存すると全ての設定は保存されません。\n"
    "保存される設定は、以下の通りです。\n"
    "１）各ページの「時間指定」（指定してある時）\n"
    "２）各行の「ルビ」の指定と「色指定」\n"
    "３）「ページ規定値」\n"
    "４）「１行目規定値」\n"
    "５）「追加行規定値」\n"
    "６）「ルビ行規定値」（オフセットで位置を指定した行に適用されます）";
constexpr const char* kLoadExplanation =
    "●テキスト形式スライド前ロールに保存されている規定値を適用したくない時は、\n"
    "「添付されている規定値を適用する」のチェックを外してください。\n"
    "この時は、「規定値」ページの値を適用して読み込みます。\n\n"
    "●「原稿前ロール」や「テンプレート前ロール」用の文章のみで作った\n"
    "前ロールをスライド前ロールの形式に変換して読み込む事もできます。\n"
    "その時は、読み込む前ロールは、空行でページ分けしてください。\n"
    "空行もページに含めたい時は、「区切り記号」に「／」などと入れて、\n"
    "元の前ロールを「／」の行でページ分けください。\n"
    "その「区切り」の行でページに分割し、空行は「空白１文字」の行\n"
    "としてスライド前ロールを作ります。";
constexpr const char* kRecordExplanation =
    "●Ｂｅｌａｎ（Ｃｏｒｉｎ，Ｄｅｓｓａ）シリーズの時間付き入力記録を読み込みます。"
    "（例：12:10:01:000,[自分],今日は良い天気です。）\n\n"
    "区切り記号は有効ではありません。１行が１ページに変換されます。\n\n"
    "保存するのは「テキスト形式変換」の「変換保存」を使います。";

ui::Label* label(ui::Control* parent, const char* name, int left, int top, int width, const char* caption)
{
    return place<ui::Label>(parent, name, left, top, width, 14, sj(caption));
}

// The fixed 70 by 24 suits the plain buttons here; Button35 and Button34 are narrower and call
// place directly.
ui::Button* button(ui::Control* parent, const char* name, int left, int top, const char* caption)
{
    return place<ui::Button>(parent, name, left, top, 70, 24, sj(caption));
}

// A conversion, load or save at a time: set while one runs.
class Busy {
public:
    // Holds a reference to the window's flag, so the flag must outlive the object. The destructor
    // clears it on every way out of the block, including the early return in Button34Click and an
    // exception thrown by a conversion.
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    // A copy would clear the flag at its own end while the first object's conversion was still
    // running.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

} // namespace

// Edit19 and GroupBox28 must exist before this runs, because their parents and areas receive some
// of the controls. Both check boxes start checked, so by default a load uses the settings attached
// to the file.
void TForm3::createConversionControls()
{
    ui::TabSheet* p = TabSave;
    ui::GroupBox* defaults = place<ui::GroupBox>(p, "GroupBox38", 160, 166, 244, 64, sj("規定値"));
    Button31 = button(defaults, "Button31", 8, 18, "規定保存");
    Button30 = button(defaults, "Button30", 84, 18, "規定読込");
    Label44 = label(defaults, "Label44", 8, 46, 228, kNoneLoaded);

    // Beside the file groups, above the red warning that spans the tab.
    ui::GroupBox* text = place<ui::GroupBox>(p, "GroupBox39", 410, 4, 222, 132, sj("テキスト形式変換"));
    label(text, "Label83", 8, 14, 206, "●スライド前ロールをテキスト形式に");
    label(text, "Label84", 8, 28, 206, "変換して保存、読込します。");
    label(text, "Label85", 8, 42, 206, "●保存される設定は、規定値と");
    label(text, "Label86", 8, 56, 206, "各ページの時間などです。");
    Button35 = place<ui::Button>(text, "Button35", 8, 72, 60, 24, sj("変換保存"));
    Button34 = place<ui::Button>(text, "Button34", 72, 72, 60, 24, sj("変換読込"));
    Label19 = label(text, "Label19", 136, 78, 80, kNoneLoaded);
    CheckBox9 = place<ui::CheckBox>(text, "CheckBox9", 8, 98, 206, 16, sj("添付されている規定値を適用"), true);
    CheckBox10 = place<ui::CheckBox>(text, "CheckBox10", 8, 114, 206, 16, sj("各行の色指定より規定値を優先"), true);

    // The hint belongs beside the page break mark, so its labels go into whatever control holds
    // Edit19.
    ui::Control* mark = Edit19->Parent();
    label(mark, "Label87", 190, 12, 200, "●ページ内に空行を含ませる時は");
    label(mark, "Label88", 190, 28, 200, "「／」などを指定してください。");

    ui::GroupBox* records = place<ui::GroupBox>(p, "GroupBox40", 410, 160, 222, 116, sj("入力記録を変換読込する"));
    label(records, "Label89", 8, 16, 206, "●Belanシリーズの時間付き入力記録");
    label(records, "Label90", 8, 30, 206, "を読み込んで自動流しできる");
    label(records, "Label91", 8, 44, 206, "スライド前ロールに変換します。");
    Button36 = button(records, "Button36", 8, 62, "変換読込");
    label(records, "Label92", 84, 66, 120, "規定値が有効");
    Label70 = label(records, "Label70", 8, 92, 206, kNoneLoaded);

    // Memo1 is the working area for settings lines: saving collects them here and loading puts
    // them here for ReadFormatSettings. Wrapping is off because one line stands for one setting
    // line.
    Memo1 = place<ui::Memo>(GroupBox28, "Memo1", 8, 118, 200, 20);
    Memo1->setWordWrap(false);

    Button31->OnClick = [this] { Button31Click(); };
    Button30->OnClick = [this] { Button30Click(); };
    Button35->OnClick = [this] { Button35Click(); };
    Button34->OnClick = [this] { Button34Click(); };
    Button36->OnClick = [this] { Button36Click(); };
}

// The boxes themselves are the store of the defaults; this takes a snapshot of them. The values
// are matched by position (page, first line, added line, ruby line, then the title flag, page line
// mark and page break mark), so two swapped strings would still compile and go into the wrong
// fields.
slides::SlideDefaultsFile TForm3::currentDefaults() const
{
    return {{Edit22->Text(), Edit23->Text(), Edit25->Text(), Edit43->Text()},
            CheckBox4->Checked(),
            Edit24->Text(),
            Edit19->Text()};
}

// The reverse of currentDefaults; a field added to one needs its counterpart in the other, or it
// is lost between saving and loading. It only fills the boxes. Changing the page on show takes
// applyPageAndFirstLineDefaults as well.
void TForm3::setDefaults(const slides::SlideDefaultsFile& d)
{
    Edit22->setText(d.templates.page);
    Edit23->setText(d.templates.firstLine);
    Edit25->setText(d.templates.addedLine);
    Edit43->setText(d.templates.rubyLine);
    CheckBox4->setChecked(d.numberTitles);
    Edit24->setText(d.pageLineMark);
    Edit19->setText(d.pageBreakMark);
}

// Appends to Memo1 without clearing it, so the caller must empty it first or older lines would be
// saved along with the new ones.
void TForm3::WriteFormatSettings()
{
    for (const std::string& line : slides::WriteFormatSettings(currentDefaults()))
        Memo1->addLine(line);
}

// Takes its input from Memo1, which the caller must fill first. Lines the suite hands to the
// callback are added to the guide in RichEdit4. False means that a bad number was already reported
// and the caller should stop.
bool TForm3::ReadFormatSettings()
{
    const slides::FormatSettingsRead r =
        slides::ReadFormatSettings(Memo1->lines(), [this](const std::string& line) { RichEdit4->addLine(line); });
    // The two results are tested separately: defaults that were read go into the boxes even when a
    // bad number then makes the method return false.
    if (r.applied)
        setDefaults(*r.applied);
    if (r.badNumber) {
        // The error is wrapped and shown instead of thrown, so control returns to the caller with
        // false.
        app().showException(std::make_exception_ptr(text::ConvertError(*r.badNumber)));
        return false;
    }
    return true;
}

void TForm3::tellExtraCommas(int extraCommas)
{
    if (!main_.CheckBox23->Checked())
        return;
    // With 3 extra commas the user sees 3 boxes, with 25 only 10, and with 0 none.
    for (int i = 0; i < std::min(extraCommas, kMostCommaMessages); ++i)
        services_.dialogs.showMessage(sj("このページ指示にはカンマが多すぎる!"));
}

// The suite calls this during long conversions so that the window goes on handling messages.
// Clicks are handled then too, which is why the button handlers test converting_ before they do
// anything.
slides::LinePass TForm3::conversionPass()
{
    return [this] { app().processMessages(); };
}

// An empty result means either that the user cancelled or that reading failed. A failure has
// already been shown here, so callers just return.
std::optional<TForm3::ChosenFile> TForm3::openAndRead(const char* extension, const char* name, const char* filter)
{
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare(extension, name, filter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return std::nullopt;
    ChosenFile chosen{d.Path, slides::readSlideFile(d.Path)};
    if (!chosen.read.ok()) {
        app().showException(std::make_exception_ptr(loadError(chosen.path, chosen.read)));
        return std::nullopt;
    }
    return chosen;
}

// Common end of both converting loads; call it only with a finished conversion, since the old
// pre-roll is overwritten here.
void TForm3::takeConvertedPreRoll(std::vector<std::string> lines)
{
    // A run started during the conversion's passes went over the old pages.
    run_.stop();
    PageControl1->setActivePage(TabShowSend);
    // RichEdit1 still has line records from the old pre-roll, so it is emptied before the new text
    // goes into RichEdit2 and the first page is shown.
    RichEdit1->clear();
    RichEdit2->setText(slides::slideFileText(lines));
    showFromFirstPage();
}

// ---------------------------------------------------------------------------
// The defaults file

void TForm3::Button31Click()
{
    if (converting_)
        return;
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare(slides::kDefaultsFileExtension, slides::kDefaultsFileName, slides::kDefaultsSaveFilter,
              main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = d.Path;
    // Clearing comes first because WriteFormatSettings only appends.
    Memo1->clear();
    WriteFormatSettings();
    std::string error;
    if (!slides::writeSlideFile(file, Memo1->lines(), &error)) {
        app().showException(std::make_exception_ptr(saveError(file, error)));
        return;
    }
    Label44->setCaption(ui::chosenFileName(file));
}

void TForm3::Button30Click()
{
    if (converting_)
        return;
    const std::optional<ChosenFile> chosen =
        openAndRead(slides::kDefaultsFileExtension, slides::kDefaultsFileName, slides::kDefaultsOpenFilter);
    if (!chosen)
        return;
    Label44->setCaption(ui::chosenFileName(chosen->path));
    // ReadFormatSettings reads from Memo1, so the file's lines have to pass through it.
    Memo1->setText(slides::slideFileText(chosen->read.lines));
    if (!ReadFormatSettings())
        return;
    applyPageAndFirstLineDefaults();
}

// ---------------------------------------------------------------------------
// The text-format pre-roll

void TForm3::Button35Click()
{
    if (converting_)
        return;
    warn(sj(kSaveExplanation));
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", slides::kTextFormatSaveName, kTextFormatFilter, main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = d.Path;
    // These three calls bring what is still in the edit boxes into the stored text. They must come
    // before RichEdit2 is read below, or the latest changes to the page would be missing from the
    // file.
    ComposePageLine();
    ComposeLineRecord();
    StorePage();
    PageControl1->setActivePage(TabShowSend);
    std::vector<std::string> lines;
    {
        // The block ends the busy state as soon as the lines are ready, before the file is written
        // and an error box may open.
        const Busy busy(converting_);
        lines = slides::textFormatPreRoll(currentDefaults(), RichEdit2->lines(), services_.clock().now(),
                                          conversionPass());
    }
    std::string error;
    if (!slides::writeSlideFile(file, lines, &error)) {
        app().showException(std::make_exception_ptr(saveError(file, error)));
        return;
    }
    Label19->setCaption(ui::chosenFileName(file));
    BuildSlideIndex();
    RichEdit3->SetFocus();
}

std::optional<TForm3::ChosenFile> TForm3::openTextToConvert(const char* explanation)
{
    // The run stops before the explanation and the dialog, and stays stopped if the user then
    // cancels.
    run_.stop();
    warn(sj(explanation));
    std::optional<ChosenFile> chosen = openAndRead("txt", slides::kTextFormatOpenName, kTextFormatFilter);
    if (!chosen)
        return std::nullopt;
    PageControl1->setActivePage(TabShowSend);
    // The size notice only informs; the load continues after it.
    if (const std::optional<std::string> notice = slides::slideFileSizeNotice(chosen->read.textBytes))
        main_.warn(*notice);
    return chosen;
}

void TForm3::Button34Click()
{
    if (converting_)
        return;
    const std::optional<ChosenFile> chosen = openTextToConvert(kLoadExplanation);
    if (!chosen)
        return;
    const std::filesystem::path& file = chosen->path;
    const slides::SlideFileRead& r = chosen->read;
    // Declared outside the block so that the result outlives the busy state, and the messages
    // below appear after the flag is cleared.
    slides::SlideConversion converted;
    {
        const Busy busy(converting_);
        slides::RoutedPreRoll routed = slides::routePreRollLines(r.lines, conversionPass());
        // When checked, the file's own settings go into the boxes first, so that currentDefaults()
        // below returns them for the conversion. When unchecked, the settings lines are left out
        // and the window's present values are used.
        if (CheckBox9->Checked()) {
            Memo1->setText(slides::slideFileText(routed.settings));
            // Leaving here keeps the old pre-roll, as nothing has been converted yet, and Busy
            // clears the flag.
            if (!ReadFormatSettings())
                return;
            applyPageAndFirstLineDefaults();
        }
        converted = slides::ConvertTextToSlide(routed.body, currentDefaults(), CheckBox10->Checked());
    }
    tellExtraCommas(converted.extraCommas);
    // No lines means that the text did not begin with the page break mark. The pre-roll stays as
    // it was, though attached defaults may already be in the boxes.
    if (!converted.lines) {
        warn(sj("一行目がページ区切り記号ではない。"));
        return;
    }
    Label19->setCaption(ui::chosenFileName(file));
    takeConvertedPreRoll(std::move(*converted.lines));
}

// ---------------------------------------------------------------------------
// Input records

void TForm3::Button36Click()
{
    if (converting_)
        return;
    const std::optional<ChosenFile> chosen = openTextToConvert(kRecordExplanation);
    if (!chosen)
        return;
    const std::filesystem::path& file = chosen->path;
    const slides::SlideFileRead& r = chosen->read;
    slides::SlideConversion converted;
    {
        const Busy busy(converting_);
        // A record has no settings part to route, so the boxes' values are used as they stand.
        converted = slides::ConvertInputRecord(r.lines, currentDefaults(), conversionPass());
    }
    tellExtraCommas(converted.extraCommas);
    Label70->setCaption(ui::chosenFileName(file));
    takeConvertedPreRoll(std::move(*converted.lines));
}

} // namespace mirelo::display
