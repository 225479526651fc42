#pragma once
// What the key rows' reactions reach of a main window that every edition has
// alike, under the names each form gives it: the own-name box, the step and
// spacing boxes, the caption screen's scroll state and canvases, the display
// box they follow, the windows with pages, and the spinners the rows name.
// An edition's reaction view is built from this part and adds its own.

#include "suite/settings/forms/form_binding.h"
#include "suite/settings/key_reactions.h"

#include <functional>
#include <vector>

namespace mirelo::caption {
struct ScrollState;
} // namespace mirelo::caption

namespace mirelo::ui {
class ColorDialog;
class Edit;
class FontDialog;
class Image;
} // namespace mirelo::ui

namespace mirelo::settings {

struct ReactionControls {
    FormBinding* binding = nullptr;         // finds the spinners by the rows' names
    caption::ScrollState* scroll = nullptr; // the caption screen's
    ui::Form* window = nullptr;             // the main window: the canvases' extent, the page colours
    ui::Control* displayBox = nullptr;      // the caption screen's font and colour
    ui::Edit* ownName = nullptr;
    ui::Edit* stepBox = nullptr;
    ui::Edit* spacingBox = nullptr;
    // The dialogs that open on the display's font and colour, where they
    // take them whole here (null where the window hands them on itself),
    // and the one of the page colours.
    ui::FontDialog* displayFontDialog = nullptr;
    ui::ColorDialog* displayColourDialog = nullptr;
    ui::ColorDialog* pageColourDialog = nullptr;
    // The canvases that draw the caption screen, and the windows with
    // pages, as they are now (the tool windows come later).
    std::function<std::vector<ui::Image*>()> screenCanvases;
    std::function<std::vector<ui::Form*>()> pageWindows;
};

class ControlReactionView : public ReactionView {
public:
    // The controls, once the form has made them; no key is applied before.
    void attach(ReactionControls controls) { c_ = std::move(controls); }

    bool bareScreenRuns() const override;
    std::string ownName() const override;
    void followDisplayFont() override;
    void recolourScreens() override;
    void spinnerTakes(const KeySpec& k, int position) override;
    bool stepIsSpacing() const override;
    void scrollOneStepPerLine(int step) override;
    void recolourPages() override;
    void recolourPageTexts() override;

protected:
    ~ControlReactionView() = default;

private:
    ReactionControls c_;
};

} // namespace mirelo::settings
