// The format settings file ".sh1": its block composed into and read from the
// work memo Memo1, and the buttons "５）保存" and "１）★読込".
#include "slide-editor/format_settings.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/canvas/file_error.h"
#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include <optional>

namespace mirelo::slide_editor {

using text::sj;

namespace {

constexpr const char* kFormatExtension = "sh1";
constexpr const char* kFormatFileName = "キャレット前ロール書式.sh1";
constexpr const char* kFormatFilter = "キャレット書式(*.sh1)|*.sh1|全てのファイル(*.*)|*.*";
// A format file is read whole first; one larger than this is refused.
constexpr std::size_t kFormatFileReadLimit = 8 * 1024 * 1024;
constexpr std::int64_t kReadRepaintEveryMs = 40;

// Held while a reading runs, cleared on every way out.
class ReadingFlag {
public:
    explicit ReadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ReadingFlag(const ReadingFlag&) = delete;
    ReadingFlag& operator=(const ReadingFlag&) = delete;
    ~ReadingFlag() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

std::vector<std::string> TF_slide_editer::WriteFormatSettings() const
{
    EditorFormat f;
    for (std::size_t i = 0; i < 8; ++i) {
        f.symbolColours[i] = SymbolColourLabels[i]->Caption();
        f.symbolSizes[i] = SymbolSizeEdits[i]->Text();
    }
    f.horizontalContinuation = HorizontalContinuation;
    for (std::size_t g = 0; g < kEasyGroupCount; ++g)
        for (std::size_t i = 0; i < EasyChoices[g].size(); ++i)
            if (EasyChoices[g][i] && EasyChoices[g][i]->Checked()) {
                f.choices[g] = static_cast<int>(i) + 1;
                break;
            }
    return slides::WriteFormatSettings(caret::caretDefaults(caretConversionRules(), Edit19->Text()),
                                       formatSettingsExtras(f));
}

void TF_slide_editer::ReadFormatSettings(const std::vector<std::string>& lines)
{
    // A reading started inside another long operation keeps that one's hold.
    std::optional<BusyScope> busy;
    if (!EditorBusy)
        busy.emplace(*this);
    const ReadingFlag reading(ReadingFormatSettings);

    slides::FormatSettingsReading r;
    r.pass = [this] {
        app().processMessages();
        const std::int64_t now = services_.scheduler.nowMs();
        if (now - lastRepaintMs_ >= kReadRepaintEveryMs) {
            lastRepaintMs_ = now;
            if (widget())
                widget()->repaint();
        }
    };
    r.extraKey = [this](int number, const std::string& value) {
        const FormatKey k = readFormatKey(number, value);
        switch (k.kind) {
        case FormatKey::Kind::None: break;
        case FormatKey::Kind::SymbolColour: {
            ui::Label* l = SymbolColourLabels[k.index];
            l->setCaption(k.text);
            ui::FontSpec font = l->font();
            font.Color = k.number;
            l->setFont(font);
            break;
        }
        case FormatKey::Kind::SymbolSize: SymbolSizeEdits[k.index]->setText(k.text); break;
        case FormatKey::Kind::Direction: HorizontalContinuation = k.horizontal; break;
        case FormatKey::Kind::Choice:
            // Its handler does nothing while the reading runs.
            EasyChoices[k.index][static_cast<std::size_t>(k.number - 1)]->setChecked(true);
            break;
        }
    };
    r.applyAt1999 = [this](const slides::SlideDefaultsFile& d) {
        Edit22->setText(d.templates.page);
        Edit23->setText(d.templates.firstLine);
        Edit25->setText(d.templates.addedLine);
        Edit43->setText(d.templates.rubyLine);
        CheckBox4->setChecked(d.numberTitles);
        Edit24->setText(d.pageLineMark);
        Edit19->setText(d.pageBreakMark);
    };
    const slides::FormatSettingsRead out = slides::ReadFormatSettings(lines, r);
    if (out.badNumber)
        throw text::ConvertError(*out.badNumber);
}

void TF_slide_editer::Button31Click()
{
    if (putOffWhileBusy("Button31Click", [this] { Button31Click(); }))
        return;
    SaveDialog1.prepare(kFormatExtension, kFormatFileName, kFormatFilter, services_.programFolder);
    if (!SaveDialog1.Execute(services_.dialogs))
        return;
    Memo1->clear();
    for (const std::string& line : WriteFormatSettings())
        Memo1->addLine(line);
    try {
        Memo1->saveToFile(SaveDialog1.Path.string());
    } catch (const ui::FileError&) {
        // The old file stays as it was, and so does the name shown.
        app().showException(std::current_exception());
        return;
    }
    Label44->setCaption(ui::chosenFileName(SaveDialog1.Path));
}

void TF_slide_editer::Button30Click()
{
    if (putOffWhileBusy("Button30Click", [this] { Button30Click(); }))
        return;
    OpenDialog1.prepare(kFormatExtension, kFormatFileName, kFormatFilter, services_.programFolder);
    if (!OpenDialog1.Execute(services_.dialogs))
        return;
    // The file is read whole before anything is reset: one that cannot be
    // read changes nothing.
    try {
        Memo1->loadFromFile(OpenDialog1.Path.string(), kFormatFileReadLimit);
    } catch (const ui::FileError&) {
        app().showException(std::current_exception());
        return;
    }
    const std::string text = Memo1->Text();
    ResetDefaults();
    Memo1->setText(text);
    Label44->setCaption(ui::chosenFileName(OpenDialog1.Path));
    // A value that is no integer ends the click here, shown by the
    // application.
    ReadFormatSettings(slides::slideFileLines(text));
    ApplyTemplates();
}

} // namespace mirelo::slide_editor
