// The display settings file: how the editor window itself looks (its size
// and place, the frames of the page "編集", the two index options and the
// look of the six text boxes), composed in the hidden memo Memo5 and saved
// or loaded by the buttons "保存", "読込" and "起動時".
#include "slide-editor/slide_editor_window.h"

#include "platform/canvas/file_error.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string_view>

namespace mirelo::slide_editor {

using text::sj;

namespace {

// Saves and loads the editor window's look by way of Memo5, which holds the file's lines in both
// directions. Saving clears the memo, fills it with a header and the lines of displaySettings_,
// and writes it to a chosen or fixed path. Loading fills the memo from a file and runs a
// SettingsApplier over it, which calls back into DisplaySettingsSteps for the lines, the values
// and the problems met. The outcome gathers in the steps' read member, which Button14Click
// examines before it renders the page again.
constexpr const char* kSettingsExtension = "dp1";
constexpr const char* kSettingsFileName = "表示全般設定ＳＥ.dp1";
// Caption and pattern alternate between the bars, giving two choices: *.dp1 and *.*.
constexpr const char* kSettingsFilter = "表示全般設定ＳＥ(*.dp1)|*.dp1|全てのファイル(*.*)|*.*";

// The lines of a text, each ended by CR LF.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    // A closing CR LF adds no empty line: "a\r\n" gives just "a", and an empty text gives no
    // lines. An empty line in the middle is kept.
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        if (end == std::string_view::npos) {
            // The last line may lack its CR LF and still counts.
            lines.emplace_back(text.substr(from));
            break;
        }
        lines.emplace_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

} // namespace

void TF_slide_editer::createDisplaySettingsControls()
{
    Button13 = ui::place<ui::Button>(PageOperations, "Button13", 4, 206, 40, 24, sj("保存"));
    Button14 = ui::place<ui::Button>(PageOperations, "Button14", 48, 206, 40, 24, sj("読込"));
    Button15 = ui::place<ui::Button>(PageOperations, "Button15", 92, 206, 44, 24, sj("起動時"));
    Button13->OnClick = [this] { Button13Click(); };
    Button14->OnClick = [this] { Button14Click(); };
    Button15->OnClick = [this] { Button15Click(); };

}

// Appends to Memo5 without clearing it, so callers clear first; otherwise the header would not be
// the first line.
void TF_slide_editer::WriteEditorSettings()
{
    Memo5->addLine(editorKeys().header());
    for (const std::string& line : splitLines(displaySettings_.writtenLines()))
        Memo5->addLine(line);
}

// Memo5 must already hold the file's lines. The result is a copy of what the steps recorded during
// this pass.
TF_slide_editer::SettingsRead TF_slide_editer::ReadEditorSettings()
{
    settings::SettingsApplier applier(editorKeys(), displaySettingsSteps_, kHighestEditorKey);
    applier.applyMemo();
    return displaySettingsSteps_.read;
}

// A FileError is shown to the user here and turned into false; other exceptions pass on to the
// caller.
bool TF_slide_editer::saveSettingsMemo(const std::filesystem::path& path)
{
    try {
        Memo5->saveToFile(path.string());
        return true;
    } catch (const ui::FileError&) {
        app().showException(std::current_exception());
        return false;
    }
}

void TF_slide_editer::Button13Click()
{
    SaveDialog1.prepare(kSettingsExtension, kSettingsFileName, kSettingsFilter, services_.programFolder);
    // Cancelling leaves both the label and Memo5 untouched, because they change only below.
    if (!SaveDialog1.Execute(services_.dialogs))
        return;
    Label195->setCaption(ui::chosenFileName(SaveDialog1.Path));
    Memo5->clear();
    WriteEditorSettings();
    saveSettingsMemo(SaveDialog1.Path);
}

void TF_slide_editer::Button14Click()
{
    OpenDialog1.prepare(kSettingsExtension, kSettingsFileName, kSettingsFilter, services_.programFolder);
    // Cleared before the dialog opens, so a cancelled load leaves the memo empty.
    Memo5->clear();
    if (!OpenDialog1.Execute(services_.dialogs))
        return;
    try {
        Memo5->loadFromFile(OpenDialog1.Path.string());
    } catch (const ui::FileError&) {
        app().showException(std::current_exception());
        // Leaves before the label and the settings change, so the window keeps the look it had.
        return;
    }
    Label195->setCaption(ui::chosenFileName(OpenDialog1.Path));
    const SettingsRead read = ReadEditorSettings();
    // The error was kept by stoppedAt during the pass and is shown only now. Values applied before
    // the stop remain, hence the rendering below in this case too.
    if (read.end == SettingsRead::End::Stopped)
        app().showException(read.error);
    RenderPage();
}

// Asks for no path: the file has a fixed name resolved against the program folder.
void TF_slide_editer::Button15Click()
{
    Label195->setCaption(sj(kAutoDisplaySettingsName));
    Memo5->clear();
    WriteEditorSettings();
    saveSettingsMemo(sys::programFile(services_.programFolder, sj(kAutoDisplaySettingsName)));
}

// ---------------------------------------------------------------------------
// The keys over this window.

ui::Form* TF_slide_editer::DisplaySettingsSteps::form(std::string_view window) const
{
    // Only this editor's form name is answered; a key for another window gets null.
    return window == kEditorFormName ? &w_ : nullptr;
}

std::size_t TF_slide_editer::DisplaySettingsSteps::lineCount() const
{
    return static_cast<std::size_t>(w_.Memo5->lineCount());
}

std::string TF_slide_editer::DisplaySettingsSteps::line(std::size_t index) const
{
    return w_.Memo5->line(static_cast<int>(index));
}

// The same steps object serves each load, so the last outcome and the count of reported lines must
// be reset, or they would carry over.
void TF_slide_editer::DisplaySettingsSteps::started()
{
    read = {};
    reported_ = 0;
}

void TF_slide_editer::DisplaySettingsSteps::wrongHeader()
{
    read.end = SettingsRead::End::WrongHeader;
    report(sj("表示設定ファイルのバージョンが違います"));
}

settings::ApplyStep TF_slide_editer::DisplaySettingsSteps::apply(const settings::KeySpec& k, const std::string& value)
{
    // Set first, because the copying below reads the new look back from RichEdit9 rather than from
    // the value text.
    w_.displaySettings_.setValue(k, value);
    // The look read off the source text goes to the other five boxes.
    if (k.control == "RichEdit9") {
        const ui::FontSpec from = w_.RichEdit9->font();
        for (ui::Memo* box : {w_.RichEdit4, w_.RichEdit8, w_.RichEdit11, w_.Memo2, w_.Memo4}) {
            // The background colour belongs to the box and not to its font, so it is copied
            // directly.
            if (k.property == settings::Property::Colour) {
                box->setColor(w_.RichEdit9->color());
                continue;
            }
            // Starts from the box's own font and replaces only the part this key names; the other
            // parts keep their values.
            ui::FontSpec f = box->font();
            settings::copyFontPart(k.property, from, f);
            box->setFont(f);
        }
    }
    return settings::ApplyStep::Next;
}

settings::ScreenArea TF_slide_editer::DisplaySettingsSteps::screenArea() const
{
    const app::ScreenGeometry d = w_.services_.screens.desktop();
    return {d.left, d.top, d.width, d.height};
}

void TF_slide_editer::DisplaySettingsSteps::valueCut(const settings::KeySpec& k, const std::string& value,
                                                     const std::string& cut)
{
    report(settings::valueCutText(k.key, value, cut));
}

// Keeps the exception for Button14Click to show instead of raising it in the middle of the pass.
void TF_slide_editer::DisplaySettingsSteps::stoppedAt(std::exception_ptr error)
{
    read.end = SettingsRead::End::Stopped;
    read.error = error;
}

void TF_slide_editer::DisplaySettingsSteps::unknownKey(const std::string& keyField, const std::string& value)
{
    report(keyField + ":" + value);
}

void TF_slide_editer::DisplaySettingsSteps::report(const std::string& cp932)
{
    // Caps the help lines of one pass, so a file full of unknown keys cannot flood the help;
    // further reports are dropped.
    if (reported_ >= kMostReportLines)
        return;
    ++reported_;
    w_.addHelpLine(cp932);
}

} // namespace mirelo::slide_editor
