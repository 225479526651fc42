// The template presets of the group "規定値" (with the hidden store button
// "上書き保存") and the format symbols of the page "４）★★★★行ごと書式記号":
// their colour buttons, up-downs, hint and defaults.
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::slide_editor {

using text::sj;
using ui::place;

namespace {

// One colour for each symbol row, in row order. Red is the low byte and blue the high one: 255 is
// red and 16711680 (0xFF0000) is blue.
constexpr ui::Color kSymbolDefaultColours[8] = {255, 16711680, 65535, 16777215, 32768, 4227327, 16776960, 16711935};

// Searches depth first: a child is compared before its own children, and those before its next
// sibling, so the first match in that order wins. The root itself is not compared, and nullptr
// means that no control has the name.
ui::Control* findNamed(ui::Control& root, const std::string& name)
{
    for (const auto& child : root.children()) {
        if (child->Name() == name)
            return child.get();
        if (ui::Control* c = findNamed(*child, name))
            return c;
    }
    return nullptr;
}

} // namespace

// GroupBox28 and the symbol rows' labels and size edits have to exist already, since the new
// controls take their parent and position from them.
void TF_slide_editer::createPresetAndSymbolControls()
{
    ui::Control* defaults = findNamed(*this, "GroupBox28"); // "規定値", never shown
    Button25 = place<ui::Button>(defaults, "Button25", 4, 120, 60, 24, sj("ルビ付き横書きの初期値"));
    Button38 = place<ui::Button>(defaults, "Button38", 66, 120, 60, 24, sj("ルビ付き縦書きの初期値"));
    Button55 = place<ui::Button>(defaults, "Button55", 128, 120, 60, 24, sj("初期値（横書きのルビなし）"));
    Button62 = place<ui::Button>(defaults, "Button62", 4, 146, 60, 24, sj("上書き保存"));
    Button62->OnClick = [this] { Button62Click(); };
    Button25->OnClick = [this] { Button25Click(); };
    Button38->OnClick = [this] { Button38Click(); };
    Button55->OnClick = [this] { Button55Click(); };

    static constexpr const char* kButtons[8] = {"Button77", "Button78", "Button79", "Button80",
                                                "Button81", "Button82", "Button83", "Button84"};
    static constexpr const char* kUpDowns[8] = {"UpDown26", "UpDown27", "UpDown28", "UpDown29",
                                                "UpDown30", "UpDown31", "UpDown32", "UpDown33"};
    for (std::size_t i = 0; i < 8; ++i) {
        ui::Label* l = SymbolColourLabels[i];
        ui::FontSpec f = l->font();
        f.Bold = true;
        f.Size = 12; // 16 pixels at 96 DPI
        l->setFont(f);
        l->setHeight(18);
        ui::Edit* size = SymbolSizeEdits[i];
        // Placed from the size edit's right edge: the up-down touches it and is 16 wide, and the
        // button starts 24 to the right, leaving a gap of 8. An edit at 100 with width 40 gives
        // the up-down 140 to 156 and the button 164 to 204.
        SymbolColourButtons[i] = place<ui::Button>(size->Parent(), kButtons[i], size->Left() + size->Width() + 24,
                                                   size->Top(), 40, size->Height(), sj("色"));
        // The row is captured by value, so each button keeps its own number after the loop has
        // ended.
        SymbolColourButtons[i]->OnClick = [this, i] { symbolColourClicked(i); };
        SymbolSizeUpDowns[i] = place<ui::UpDown>(size->Parent(), kUpDowns[i], size->Left() + size->Width(),
                                                 size->Top(), 16, size->Height(), 1, 999, 36);
    }
    ui::Control* page = SymbolSizeEdits[0]->Parent();
    place<ui::Label>(page, "Label128", 260, 12, 300, 14, sj("＜ヒント＞"));
    place<ui::Label>(page, "Label129", 260, 30, 300, 14, sj("1桁入れたい時に、同色でフォント小とする。"));
}

// All four template fields are filled before ApplyTemplates runs, so it never works on a mixture
// of two presets. The message comes last and depends on CheckBox23.
void TF_slide_editer::applyPreset(slides::SlidePresetKind kind)
{
    const slides::SlidePreset& preset = slides::slidePreset(kind, slides::SlidePresetOwner::SlideEditor);
    Edit22->setText(preset.defaults.page);
    Edit23->setText(preset.defaults.firstLine);
    Edit25->setText(preset.defaults.addedLine);
    Edit43->setText(preset.defaults.rubyLine);
    ApplyTemplates();
    if (CheckBox23->Checked())
        services_.dialogs.showMessage(sj(preset.message));
}

void TF_slide_editer::Button25Click() { applyPreset(slides::SlidePresetKind::HorizontalRuby); }
void TF_slide_editer::Button38Click() { applyPreset(slides::SlidePresetKind::VerticalRuby); }
void TF_slide_editer::Button55Click() { applyPreset(slides::SlidePresetKind::Plain); }

void TF_slide_editer::Button62Click()
{
    // The page line from its controls, the line controls left as they are.
    FormatEdited = true;
    // The page line is composed first because StorePage and RenderPage both take it from Edit7.
    // The other order would store and draw the previous one.
    ComposePageLine();
    StorePage();
    RenderPage();
    FormatEdited = false;
    ShowPicturePreview();
}

// The caption holds the value and the font shows it, so both are set here together. The row must
// be 0 to 7.
void TF_slide_editer::setSymbolColour(std::size_t row, ui::Color colour)
{
    // Kept as the decimal number, named colours too ("255", never "clRed").
    ui::Label* l = SymbolColourLabels[row];
    l->setCaption(std::to_string(colour));
    ui::FontSpec f = l->font();
    f.Color = colour;
    l->setFont(f);
}

void TF_slide_editer::symbolColourClicked(std::size_t row)
{
    // A cancelled dialog leaves the row's colour as it was.
    if (ColorDialog3.Execute(services_.dialogs))
        setSymbolColour(row, ColorDialog3.Color);
}

// Goes through setSymbolColour so that caption and font agree in every row, and gives all eight
// rows the size 36.
void TF_slide_editer::SymbolTableDefaults()
{
    for (std::size_t i = 0; i < 8; ++i) {
        setSymbolColour(i, kSymbolDefaultColours[i]);
        SymbolSizeEdits[i]->setText("36");
    }
}

} // namespace mirelo::slide_editor
