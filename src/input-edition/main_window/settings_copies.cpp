// The copies a settings key makes beyond the control the writer reads: a
// window whose boxes share one font or colour takes the key on its first
// box, and the others follow it; the dialogs that open on a font or a
// colour take it too, so that an OK without a change keeps what the file
// set rather than the dialog's old choice.
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "suite/settings/forms/form_binding.h"

#include <initializer_list>

namespace mirelo::input {

using settings::copyFontPart;
using settings::KeySpec;
using settings::Property;

namespace {

bool isFontProperty(Property p)
{
    switch (p) {
    case Property::FontName:
    case Property::FontColour:
    case Property::FontSize:
    case Property::FontBold:
    case Property::FontItalic:
    case Property::FontUnderline:
        return true;
    default:
        return false;
    }
}

bool isStyleProperty(Property p)
{
    return p == Property::FontBold || p == Property::FontItalic || p == Property::FontUnderline;
}

// Every style bit, as a style key hands the whole style on.
void copyStyle(const ui::FontSpec& from, ui::FontSpec& to)
{
    to.Bold = from.Bold;
    to.Italic = from.Italic;
    to.Underline = from.Underline;
    to.StrikeOut = from.StrikeOut;
}

// The boxes after the first take what the key set on it: the one part
// of the font (the whole style, where the window hands its style on as
// one), or the colour.
void followFirstBox(const KeySpec& k, const ui::RichEdit& first, std::initializer_list<ui::RichEdit*> others,
                    bool wholeStyle)
{
    for (ui::RichEdit* box : others) {
        if (k.property == Property::Colour) {
            box->setColor(first.color());
            continue;
        }
        ui::FontSpec f = box->font();
        if (wholeStyle && isStyleProperty(k.property))
            copyStyle(first.font(), f);
        else
            copyFontPart(k.property, first.font(), f);
        box->setFont(f);
    }
}

} // namespace

void Tvesk2e::SettingsEffects::copyToDialogs(const KeySpec& k)
{
    Tvesk2e& w = w_;
    if (k.window != "Tvesk2e")
        return;
    if (k.control == "RichEdit2" && isFontProperty(k.property))
        copyFontPart(k.property, w.RichEdit2->font(), w.FontDialog1.Font);
    else if (k.control == "RichEdit2" && k.property == Property::Colour)
        w.ColorDialog1.Color = w.RichEdit2->color();
    else if (k.control == "RichEdit1" && isFontProperty(k.property))
        copyFontPart(k.property, w.RichEdit1->font(), w.FontDialog2.Font);
    else if (k.control == "RichEdit1" && k.property == Property::Colour)
        w.ColorDialog2.Color = w.RichEdit1->color();
    // The monitor part's style shares the input part's dialog.
    else if (k.control == "RichEdit27" && isStyleProperty(k.property))
        copyFontPart(k.property, w.RichEdit27->font(), w.FontDialog2.Font);
}

void Tvesk2e::SettingsEffects::copyInToolWindows(const KeySpec& k)
{
    Tvesk2e& w = w_;
    if (!w.program().toolWindowsCreated())
        return;
    Siblings& p = w.program();
    if (k.window == "TForm6" && k.control == "RichEdit1") {
        TForm6& liaison = p.liaisonWindow();
        followFirstBox(k, *liaison.RichEdit1, {liaison.RichEdit2}, false);
        // The colour a flash ends in.
        if (k.property == Property::Colour)
            liaison.ColorDialog2.Color = liaison.RichEdit1->color();
    } else if (k.window == "TForm11" && k.control == "RichEdit1") {
        TForm11& rolls = p.templatePreRollWindow();
        followFirstBox(k, *rolls.RichEdit1, {rolls.RichEdit2, rolls.RichEdit3}, true);
    } else if (k.window == "TF_slide_mae" && k.control == "RichEdit3") {
        TF_slide_mae& slides = p.slidePreRollSenderWindow();
        followFirstBox(k, *slides.RichEdit3, {slides.RichEdit4, slides.RichEdit7}, true);
    } else if (k.window == "TFkakunin" && k.control == "RichEdit1") {
        TFkakunin& palette = p.checkPaletteWindow();
        for (std::size_t i = 1; i < palette.PaletteSlots.size(); ++i)
            followFirstBox(k, *palette.PaletteSlots[0], {palette.PaletteSlots[i]}, false);
    } else if (k.window == "TForm3" && k.control == "RichEdit1") {
        TForm3& monitor = p.templatePreRollMonitorWindow();
        followFirstBox(k, *monitor.RichEdit1, {monitor.RichEdit2}, true);
    }
}

} // namespace mirelo::input
