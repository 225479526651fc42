#pragma once
// The caption screen's layout at a main window's creation and the scroll
// metrics it derives from the display font and the display panel: the
// automatic rows, spacing and steps, and the spacing worked out from a row
// count. Every program with a smooth screen runs these steps in the same
// order; what a program keeps of its own (vertical writing, the controls
// of its smooth screen, the members it starts) is a DisplayLayoutView
// method.

#include "suite/caption/scroll_state.h"

#include <string>

namespace mirelo::caption {

// The window as a main window is made: at the top-left of the screen,
// 640 x 480.
inline constexpr int kStartWindowWidth = 640;
inline constexpr int kStartWindowHeight = 480;
// The screen images are this much larger than the screen, and the display
// box stands this far below the screen's height while the smooth screen
// is shown.
inline constexpr int kBeyondScreen = 20;
// The input part's first line when the window is made (UTF-8; the view
// is handed its CP932 bytes).
inline constexpr const char* kInputPartHint =
    "入力部　（Enter：表示に流す、Ctrl+Enter：入力部内で改行、ESC：消去、Ctrl+Z：消去取消）";
// What is being converted shows in this text colour on this background,
// in the input part and in the display box.
inline constexpr int kConversionTextColour = 0xFF0000; // blue
inline constexpr int kConversionBackground = 0xFFFFFF; // white

// The font's pixel height at 96 DPI the metrics use: a size in points times
// 96 / 72, a negative size being a pixel height already. 0 for a font of
// no size; at most int's end.
int metricFontPixels(int fontSize);

struct LayoutSize {
    int width = 0, height = 0;
};

// The metric edits of the page "表示１": each shows a member of the scroll
// state, and setting its text runs its handler at once.
enum class MetricBox { Rows, Spacing, Step, StepsPerLine, AccelThreshold, AccelFactor };

class DisplayLayoutView {
public:
    virtual ScrollState& scroll() = 0;

    // ---- the window, the screen and the display panel
    virtual void placeWindow(int left, int top, int width, int height) = 0;
    virtual LayoutSize screenSize() const = 0;
    virtual LayoutSize panelSize() const = 0;
    // Vertical writing turns the rows: they run across the panel's width.
    virtual bool verticalWriting() const { return false; }

    // ---- the display box and the images that show it
    virtual int displayLineCount() const = 0;
    virtual int displayFontSize() const = 0;
    virtual void setDisplayBoxBounds(int left, int top, int width, int height) = 0;
    virtual void sizeDisplayBox(int width, int height) = 0;
    virtual void moveDisplayBox(int left, int top) = 0;
    // Both screen images that size, filled in the display colour and
    // drawing in the display font; the word-processor collector takes the
    // font too.
    virtual void makeScreenImages(int width, int height) = 0;
    // The word-processor collector as wide as the panel, emptied.
    virtual void clearCollector(int width) = 0;
    virtual void redrawScreen1() = 0;

    // ---- the metric edits; a text that is no integer raises the
    // conversion error before anything changes
    virtual int boxValue(MetricBox box) const = 0;
    virtual void showInBox(MetricBox box, int value) = 0;
    // "行数・行間・移動量を自動調整", and whether the automatic metrics run
    // now (the tick, and the layout settled by the start-up timer).
    virtual bool autoAdjustTicked() const = 0;
    virtual bool autoAdjusts() const = 0;

    // ---- back to the smooth screen
    // The word-processor screen's state left: the screen mode 0, the input
    // part typing again.
    virtual void returnToSmoothScreen() = 0;
    // The parts and buttons below the screen placed for the smooth screen.
    virtual void placePartsForSmoothScreen() = 0;

    // ---- the window's other starting state
    virtual void colourConversion(int text, int background) = 0;
    // Until the start-up timer has run: no automatic metrics, no relayout.
    virtual void unsettleLayout() = 0;
    virtual void hideKeyBox() = 0;
    virtual void skipResizes(int count) = 0;
    virtual void resetLineHistory() = 0;
    virtual void setInputGroup(int group) = 0;
    virtual void putInputHint(const std::string& hint) = 0;
    // The rest of the program's own starting state, last.
    virtual void startOwnState() = 0;

protected:
    ~DisplayLayoutView() = default;
};

class DisplayLayout {
public:
    explicit DisplayLayout(DisplayLayoutView& view) : view_(view) {}
    DisplayLayout(const DisplayLayout&) = delete;
    DisplayLayout& operator=(const DisplayLayout&) = delete;

    // The layout as the window is made: once, before the start-up timer.
    void init();
    // Rows and spacing from the font and the panel, whole steps per line,
    // while the automatic metrics run. A font of no size, or a panel too
    // small for one row (a window shrunk to nothing), leaves the metrics as
    // they were.
    void autoAdjust();
    // The spacing from the rows in force (below 1 counted as 1), then back
    // to the smooth screen. With the automatic metrics ticked (a settings
    // file or a partner asks for it) the spacing is cut to whole steps.
    void autoLineSpacing();

private:
    DisplayLayoutView& view_;
};

} // namespace mirelo::caption
