#pragma once
// How an edit made in a slide page's field controls reaches the pre-roll:
// the page's edited flag and its commit, and what the controls do on the
// way: the mode radios with the boxes they set, the value up-downs with
// their ranges, the value boxes' change and Enter, the increment boxes and
// the colour number's look. The slide pre-roll window and the slide editor
// hold one each, over the field binding of their own controls, and answer
// its questions (is the editing tab on top, store, draw) through a view.
//
// The rule of the flag: the user's focus on a mode radio, an up-down's
// arrow and Enter in a value box mark the page edited; a commit stores it
// only while it is marked and the editing tab is on top, and clears the
// mark. Code that loads a page checks radios and sets boxes, which runs
// their handlers; with no mark pending they store nothing.

#include "suite/slides/forms/slide_field_controls.h"

#include "platform/ui/up_down.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::slides::forms {

// The controls of the binding beyond the fields': the up-downs beside the
// value boxes and the increment boxes with theirs.
struct SlideEditControls {
    ui::UpDown* UpDown1 = nullptr; // the edit line Edit1
    // The value up-downs, by their boxes.
    ui::UpDown* UpDown2 = nullptr;  // Edit2
    ui::UpDown* UpDown3 = nullptr;  // Edit3
    ui::UpDown* UpDown4 = nullptr;  // Edit4
    ui::UpDown* UpDown5 = nullptr;  // Edit11
    ui::UpDown* UpDown6 = nullptr;  // Edit12
    ui::UpDown* UpDown7 = nullptr;  // Edit13
    ui::UpDown* UpDown8 = nullptr;  // Edit14
    ui::UpDown* UpDown9 = nullptr;  // Edit15
    ui::UpDown* UpDown10 = nullptr; // Edit16
    ui::UpDown* UpDown13 = nullptr; // Edit20
    ui::UpDown* UpDown14 = nullptr; // Edit21
    ui::UpDown* UpDown19 = nullptr; // Edit33
    ui::UpDown* UpDown20 = nullptr; // Edit34
    ui::UpDown* UpDown21 = nullptr; // Edit35
    ui::UpDown* UpDown22 = nullptr; // Edit36
    // The increment boxes and their own up-downs.
    ui::Edit* Edit26 = nullptr; // x
    ui::UpDown* UpDown11 = nullptr;
    ui::Edit* Edit27 = nullptr; // y
    ui::UpDown* UpDown12 = nullptr;
    ui::Edit* Edit28 = nullptr; // the picture's size
    ui::UpDown* UpDown15 = nullptr;
    ui::Edit* Edit29 = nullptr; // the window's place and size
    ui::UpDown* UpDown16 = nullptr;
    ui::Edit* Edit30 = nullptr; // the rotation
    ui::UpDown* UpDown17 = nullptr;
    ui::Edit* Edit37 = nullptr; // the video's place and size
    ui::UpDown* UpDown23 = nullptr;
    // The arrows' steps at creation, by increment box (Edit26, Edit27,
    // Edit28, Edit29, Edit30, Edit37): the slide window's own unless its
    // window gives others; a box's first text sets none.
    std::array<int, 6> StepsAtCreation{10, 1, 1, 1, 1, 10};
};

// The up-downs and increment boxes of a window that holds every one of them
// under these names; the arrows' steps at creation stay the struct's own.
template <class Window>
SlideEditControls editControlsOf(Window& w)
{
    SlideEditControls e;
    e.UpDown1 = w.UpDown1;
    e.UpDown2 = w.UpDown2;
    e.UpDown3 = w.UpDown3;
    e.UpDown4 = w.UpDown4;
    e.UpDown5 = w.UpDown5;
    e.UpDown6 = w.UpDown6;
    e.UpDown7 = w.UpDown7;
    e.UpDown8 = w.UpDown8;
    e.UpDown9 = w.UpDown9;
    e.UpDown10 = w.UpDown10;
    e.UpDown13 = w.UpDown13;
    e.UpDown14 = w.UpDown14;
    e.UpDown19 = w.UpDown19;
    e.UpDown20 = w.UpDown20;
    e.UpDown21 = w.UpDown21;
    e.UpDown22 = w.UpDown22;
    e.Edit26 = w.Edit26;
    e.UpDown11 = w.UpDown11;
    e.Edit27 = w.Edit27;
    e.UpDown12 = w.UpDown12;
    e.Edit28 = w.Edit28;
    e.UpDown15 = w.UpDown15;
    e.Edit29 = w.Edit29;
    e.UpDown16 = w.UpDown16;
    e.Edit30 = w.Edit30;
    e.UpDown17 = w.UpDown17;
    e.Edit37 = w.Edit37;
    e.UpDown23 = w.UpDown23;
    return e;
}

// What the binding asks of its window.
class SlideEditView {
public:
    virtual ~SlideEditView() = default;
    // Whether edits are stored now: the editing tab is on top.
    virtual bool editingTabOnTop() const = 0;
    // The composed page into the pre-roll, then drawn.
    virtual void storePage() = 0;
    virtual void renderPage() = 0;
    // The edit line's picture into the preview, or the preview cleared.
    virtual void showPicturePreview() = 0;
    // The warnings that a paused video makes the page's other settings void.
    virtual void showPauseWarnings(bool shown) = 0;
    // A box that must hold an integer does not; shown whatever the warning
    // switch says, since the box goes back to its last good value.
    virtual void showMessage(const std::string& cp932) = 0;
};

// The value up-downs' ranges and the steps the increment boxes give.
struct UpDownRange {
    int min;
    int max;
};
inline constexpr UpDownRange kEditLineRange{1, 100};
inline constexpr UpDownRange kPositionRange{-1000, 10000};
inline constexpr UpDownRange kWindowSizeRange{1, 10000};
inline constexpr UpDownRange kSizeRange{0, 1000};
inline constexpr UpDownRange kRotationRange{-180, 3600};
inline constexpr UpDownRange kPictureSizeRange{1, 10000};
inline constexpr UpDownRange kVideoRange{0, 10000};

// What a mode radio's click sets before its commit.
enum class BoxEffect {
    None,
    Set,          // the box := text
    SetWhenEmpty, // the box := text when it is empty
    Clear,        // the box := empty
};
struct ModeRadioEffect {
    ui::RadioButton* radio;
    // A radio of a line field leaves the tab order when clicked; the page
    // fields' radios keep their place.
    bool lineField;
    ui::Edit* box = nullptr;
    BoxEffect effect = BoxEffect::None;
    const char* text = "";
    // A second box (the edge's width) with its own effect.
    ui::Edit* box2 = nullptr;
    BoxEffect effect2 = BoxEffect::None;
    const char* text2 = "";
    // The colour number box turns white again.
    bool whitensColourBox = false;
};

// The colour number box's look for its text: the colour as its font, on
// black when the colour's decimal text sorts after "10" byte by byte, on
// white otherwise (text order, not number order). Nothing for an empty
// or non-integer text.
struct ColourBoxLook {
    ui::Color font;
    ui::Color background;
};
std::optional<ColourBoxLook> colourBoxLook(const std::string& text);

// An integer box's text: its value, nothing for a text that is not a
// decimal integer (an empty one included).
std::optional<int> boxInteger(const std::string& text);
// The message for such a text.
std::string notIntegerMessage(const std::string& text);

class SlideEditing {
public:
    SlideEditing(SlideFieldBinding& fields, SlideEditView& view) : fields_(fields), view_(view) {}
    // Wires the handlers of the field controls and of these; the up-downs
    // take their ranges and steps, the increment boxes their text.
    void attach(const SlideEditControls& controls);
    const SlideEditControls& controls() const { return c_; }

    // The page's edited flag: false at creation, true from a mark to the
    // next commit.
    bool PageEdited = false;
    // When the page is marked and the editing tab is on top: the page and
    // the edit line composed, stored, drawn, and the mark cleared.
    void CommitAndRenderPage();
    void markAndCommit()
    {
        PageEdited = true;
        CommitAndRenderPage();
    }

    // Every mode radio and what its click sets, in the order of the groups.
    const std::vector<ModeRadioEffect>& modeRadios() const { return radios_; }
    // A mode radio's click: out of the tab order (a line field's), its
    // boxes set, committed.
    void modeRadioClick(const ModeRadioEffect& r);
    // "画像": a picture width and height of "0" become "100".
    void pictureRadioClick();
    // A video operation radio: the pause warnings follow it; no commit.
    void videoOperationClick(bool pause);
    void Edit6Change();

private:
    void wireModeRadios();
    void wireValueBoxes();
    void wireIncrements();
    void wireEditLine();
    // The up-down beside a value box: its arrow marks the page, writes its
    // box; the box's change (the user's or the arrow's) commits and the
    // up-down follows an integer text.
    void pairValue(ui::UpDown* spinner, ui::Edit* box, UpDownRange range, std::function<void()> beforeCommit = {});
    // An integer box: a text that is no integer is reported and the box
    // goes back to its last good text; then good runs with the value.
    void integerBox(ui::Edit* box, std::function<void(int)> good);

    SlideFieldBinding& fields_;
    SlideEditView& view_;
    SlideEditControls c_;
    std::vector<ModeRadioEffect> radios_;
    // While an integer box is put back, its change does nothing.
    bool restoring_ = false;
};

} // namespace mirelo::slides::forms
