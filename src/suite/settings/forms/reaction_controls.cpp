/*
 * Carries out the shared reactions directly on the controls handed over by attach. Fonts and
 * colours are read off the display box or main window at the moment of the call, so that control
 * must already hold the new value. The canvas and page lists are fetched anew each time, which
 * takes in windows made later.
 */
#include "suite/settings/forms/reaction_controls.h"

#include "suite/caption/scroll_state.h"

#include "platform/ui/controls.h"
#include "platform/ui/desktop_cover.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

namespace mirelo::settings {

bool ControlReactionView::bareScreenRuns() const { return c_.scroll->Image2Mode; }

std::string ControlReactionView::ownName() const { return c_.ownName->Text(); }

void ControlReactionView::followDisplayFont()
{
    const ui::FontSpec f = c_.displayBox->font();
    if (c_.displayFontDialog)
        c_.displayFontDialog->Font = f;
    for (ui::Image* canvas : c_.screenCanvases())
        canvas->Picture().Canvas().Font = f;
}

void ControlReactionView::recolourScreens()
{
    const ui::Color c = c_.displayBox->color();
    if (c_.displayColourDialog)
        c_.displayColourDialog->Color = c;
    // Over the main window's client area, whatever the canvas's own size.
    for (ui::Image* canvas : c_.screenCanvases()) {
        ui::fillOneColour(canvas->Picture(), c, c_.window->Width(), c_.window->Height());
        canvas->Invalidate();
    }
}

void ControlReactionView::spinnerTakes(const KeySpec& k, int position) { c_.binding->setSpinner(k, position); }

// Compares texts, not numbers: "08" beside "8" does not count as equal.
bool ControlReactionView::stepIsSpacing() const { return c_.stepBox->Text() == c_.spacingBox->Text(); }

void ControlReactionView::scrollOneStepPerLine(int step) { c_.scroll->takeStepOfSpacing(step); }

void ControlReactionView::recolourPages()
{
    c_.pageColourDialog->Color = c_.window->color();
    for (ui::Form* page : c_.pageWindows())
        page->setColor(c_.pageColourDialog->Color);
}

void ControlReactionView::recolourPageTexts()
{
    c_.pageColourDialog->Color = c_.window->font().Color;
    for (ui::Form* page : c_.pageWindows()) {
        // A copy is changed in its colour alone and set back whole, so each page keeps its own
        // font name, size and style.
        ui::FontSpec f = page->font();
        f.Color = c_.pageColourDialog->Color;
        page->setFont(f);
    }
}

} // namespace mirelo::settings
