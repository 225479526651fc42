#pragma once
// The input panel at the foot of the page "表示・入力": the partner's
// monitor part and the own input part beside the word-processor buttons,
// their heights from the input font and the two row edits, the panel shown
// for one or two inputters and hidden for display only, and the display box
// and collector sized to the display panel above it. The arithmetic is the
// input area's; this moves the controls every main window has for it. What
// differs between the programs (the row of slide markers in the margin, the
// key box's focus, how tall the screen is) is the view's.

#include "suite/caption/forms/screen_page.h"
#include "suite/caption/input_area.h"

#include "platform/ui/controls.h"

#include <array>

namespace mirelo::caption::forms {

struct InputPanelControls {
    ScreenPage page;
    ui::TabSheet* screenTab = nullptr;  // the page "表示・入力"
    ui::Panel* inputPanel = nullptr;    // below the display panel
    ui::RichEdit* monitor = nullptr;    // the partner's monitor part
    std::array<ui::Button*, 3> buttons{}; // "再", "ワ", "送"
    ui::Edit* monitorRows = nullptr;
    ui::Edit* inputRows = nullptr;
};

class InputPanelView {
public:
    // How many type at this PC: 0 (display only), 1 or 2.
    virtual int inputterCount() const = 0;
    // The room above the input part.
    virtual int margin() const { return kInputAreaMargin; }
    // What stands in that room is laid out again: its top and height.
    virtual void placeMarginRow(int /*top*/, int /*height*/) {}
    // The input panel at the page's foot with its height, the display panel
    // filling the rest.
    virtual void alignPage() = 0;
    // Whether the key box takes the focus as the panel goes away.
    virtual bool keyBoxTakesFocus() const { return true; }
    // The screen's height: the smooth screen parks the display box below it.
    virtual int screenHeight() const = 0;
    virtual void autoAdjustMetrics() = 0;

protected:
    ~InputPanelView() = default;
};

class InputPanel {
public:
    explicit InputPanel(InputPanelView& view) : view_(view) {}
    InputPanel(const InputPanel&) = delete;
    InputPanel& operator=(const InputPanel&) = delete;

    void attach(const InputPanelControls& controls) { c_ = controls; }

    // The parts, the buttons and the panel for the inputters, the font and
    // the row counts. Both counts are read before anything moves: a count
    // that is no number raises the conversion error and leaves the layout
    // as it was.
    void layOut();
    // The display box and the collector as large as the display panel.
    void fitDisplayBoxes();
    // The display box where the smooth screen keeps it: out of sight below
    // the screen, as large as the display panel.
    void parkDisplayBox();
    // A row count typed into its edit: nothing moves while the edit is
    // empty (false); otherwise the boxes fit the panel again and the layout
    // and the metrics follow.
    bool rowsChanged(const ui::Edit& rows);
    // The rest of a change of how many type, once it is laid out: the
    // boxes, the metrics and the layout again, the default cursor, and the
    // page "表示・入力" in front.
    void settleForInputters();

private:
    InputPanelView& view_;
    InputPanelControls c_;
};

} // namespace mirelo::caption::forms
