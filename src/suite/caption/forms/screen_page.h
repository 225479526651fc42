#pragma once
// The page "表示・入力" of a main window over its controls: the steps of
// the display layout, of the frameless switch and of the shared input keys
// that every program takes alike on the controls it has under the same
// role (the display panel and box, the two screen images, the metric
// edits, the input part, ...). A program derives its own steps from these
// and writes only what is its own; it attaches the controls once they are
// made.

#include "suite/caption/caption_screen.h"
#include "suite/caption/display_layout.h"
#include "suite/caption/frameless_toggle.h"
#include "suite/caption/input_keys.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"

#include <array>

namespace mirelo::caption::forms {

struct ScreenPage {
    ui::Form* window = nullptr;
    ui::PageControl* pages = nullptr;   // shown while the window is framed
    ui::Panel* panel = nullptr;         // the display panel
    ui::RichEdit* display = nullptr;    // the display box
    ui::Image* framedImage = nullptr;   // the smooth screen of the framed window
    ui::Image* bareImage = nullptr;     // the frameless screen
    ui::Timer* scrollTimer = nullptr;
    ui::Memo* collector = nullptr;      // word-processor lines
    ui::Edit* keyBox = nullptr;         // the display-only keys
    ui::RichEdit* input = nullptr;      // the input part
    ui::CheckBox* autoAdjust = nullptr; // "行数・行間・移動量を自動調整"
    // By MetricBox: rows, spacing, step, steps per line, acceleration.
    std::array<ui::Edit*, 6> metricEdits{};
    // The caption screen over these controls, and the window's state under
    // its own names: the layout settled by the start-up timer, the resizes
    // to skip, the tick of the automatic metrics kept while the screen is
    // bare, the input group.
    CaptionScreen* screen = nullptr;
    bool* settled = nullptr;
    int* resizesToSkip = nullptr;
    bool* savedAutoAdjust = nullptr;
    int* inputGroup = nullptr;
};

class ScreenPageLayout : public DisplayLayoutView {
public:
    void attach(const ScreenPage& page) { p_ = page; }

    ScrollState& scroll() override { return p_.screen->scroll(); }
    void placeWindow(int left, int top, int width, int height) override;
    LayoutSize panelSize() const override;
    int displayLineCount() const override;
    int displayFontSize() const override;
    void setDisplayBoxBounds(int left, int top, int width, int height) override;
    void sizeDisplayBox(int width, int height) override;
    void moveDisplayBox(int left, int top) override;
    void makeScreenImages(int width, int height) override;
    void clearCollector(int width) override;
    void redrawScreen1() override { p_.screen->redrawMain(); }
    int boxValue(MetricBox box) const override;
    void showInBox(MetricBox box, int value) override;
    bool autoAdjustTicked() const override;
    bool autoAdjusts() const override;
    void colourConversion(int text, int background) override;
    void unsettleLayout() override;
    void hideKeyBox() override;
    void skipResizes(int count) override;
    void resetLineHistory() override { p_.screen->resetLineHistory(); }
    void setInputGroup(int group) override { *p_.inputGroup = group; }
    void putInputHint(const std::string& hint) override;

protected:
    ~ScreenPageLayout() = default;
    const ScreenPage& page() const { return p_; }

private:
    ScreenPage p_;
};

class ScreenPageFrameless : public FramelessView {
public:
    void attach(const ScreenPage& page) { p_ = page; }

    ScrollState& scroll() override { return p_.screen->scroll(); }
    bool framed() const override;
    void skipResizes(int count) override;
    void showBareScreen() override;
    void showFramedScreen() override { showFramedScreen(*p_.bareImage); }
    // The framed image shown and the given one hidden.
    void showFramedScreen(ui::Image& hidden);
    void stopScroll() override;
    bool autoAdjustTicked() const override;
    void setAutoAdjustTicked(bool on) override;
    bool savedAutoAdjust() const override;
    void setSavedAutoAdjust(bool on) override;
    void redrawScreen1() override { p_.screen->redrawMain(); }
    void redrawScreen2() override { p_.screen->redrawSide(); }

protected:
    ~ScreenPageFrameless() = default;
    const ScreenPage& page() const { return p_; }

private:
    ScreenPage p_;
};

// The controls the shared input keys read and change.
struct InputPartControls {
    ui::RichEdit* input = nullptr;   // the input part
    ui::RichEdit* display = nullptr; // the display box, whose selection F7 quotes
    ui::CheckBox* correctionKey = nullptr, *bracketKey = nullptr, *deleteKey = nullptr;
    ui::Edit* correctionBefore = nullptr, *correctionAfter = nullptr;
    ui::Edit* open = nullptr, *close = nullptr;             // F8
    ui::Edit* shiftedOpen = nullptr, *shiftedClose = nullptr; // Shift+F8
    const ui::FontDialog* inputFont = nullptr;
};

class InputPartKeys : public InputKeysView {
public:
    void attach(const InputPartControls& controls) { c_ = controls; }

    bool correctionKey() const override;
    bool bracketKey() const override;
    bool deleteKey() const override;
    int inputLineCount() const override;
    std::string inputLine(int i) const override;
    void setInputLine(int i, const std::string& text) override;
    void clearInput() override;
    void setInputText(const std::string& text) override;
    KeyTexts correctionFrame() const override;
    std::string displaySelection() const override;
    KeyTexts brackets(bool shifted) const override;
    std::size_t displayBytes() const override;
    int inputCharSize() const override;
    int inputFontSize() const override;
    void setInputCharSize(int size) override;

protected:
    ~InputPartKeys() = default;
    const InputPartControls& controls() const { return c_; }

private:
    InputPartControls c_;
};

} // namespace mirelo::caption::forms
