#pragma once
// What a key does beyond setting its control, or instead of it, named by
// what it does and carried by the key's row. The applier runs a row's
// reactions around the edition's own step: some as the line is read (a key
// the bare screen owns waits, a number is taken as the program writes it, a
// new own name is warned of, the channel and the group are chosen), the
// others once the control holds the value (the display font followed onto
// every surface that draws it, the screens recoloured, ...).
// What a reaction reaches is the main window's: its surfaces, its redraws
// and its message box, behind a ReactionView.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace mirelo::settings {

struct KeySpec;

enum class Reaction : std::uint8_t {
    // As the line is read.
    NumberAsWritten, // the box takes the integer written back ("007" is 7)
    BareScreenOwns,  // not applied while the bare screen runs (the frameless
                     // display; the second-monitor and slide displays too)
    OwnNameWarning,  // a name other than the own-name box's is warned of
    ChannelChosen,   // the channel of the index, and the channel change even
                     // when it stays (no control is set)
    GroupChosen,     // the input group's button (no control is set)
    // Once the control holds the value.
    DisplayFontFollowed,  // the display box's font on every caption-screen surface
    ScreensRecoloured,    // every caption-screen surface filled in the display colour
    InputPanelLaidOut,    // the input panel as the layout number asks
    SpinnerFollows,       // the spinner the row names takes the box's number
    OneStepPerLine,       // a step equal to the spacing scrolls one step a line
    ExplanationsRecoloured, // the explanation labels of every page in their colour
    PagesRecoloured,      // every window with pages in the main window's colour
    PageTextsRecoloured,  // and in its font colour
    MonitorRowsRestyled,  // the eight-person monitor's rows take its font
    MonitorRowsRecoloured, // and its colours
};

// The reactions of one key.
class Reactions {
public:
    constexpr Reactions() = default;
    constexpr Reactions(std::initializer_list<Reaction> reactions)
    {
        for (Reaction r : reactions)
            bits_ |= bit(r);
    }
    constexpr Reactions with(Reaction r) const
    {
        Reactions out = *this;
        out.bits_ |= bit(r);
        return out;
    }
    constexpr bool has(Reaction r) const { return (bits_ & bit(r)) != 0; }
    constexpr bool any() const { return bits_ != 0; }
    friend constexpr bool operator==(Reactions, Reactions) = default;

private:
    static constexpr std::uint32_t bit(Reaction r) { return std::uint32_t{1} << static_cast<unsigned>(r); }
    std::uint32_t bits_ = 0;
};

// The main window's side of the reactions.
class ReactionView {
public:
    // The bare screen runs: the frameless display, and in the display
    // edition the second-monitor and slide displays, which own the keys
    // of the input panel and the screen mode meanwhile.
    virtual bool bareScreenRuns() const = 0;
    // The own-name box's text, and a message box shown while the warning
    // switch is on.
    virtual std::string ownName() const = 0;
    virtual void warn(const std::string& text) = 0;
    // After the own-name warning: where the window points the user.
    virtual void ownNameWarned() = 0;
    // The channel and the input group a line names, as the window's
    // channel box and group buttons take them.
    virtual void chooseChannel(const std::string& value) = 0;
    virtual void chooseGroup(const std::string& value) = 0;
    // The display box's font on the caption screen's canvases, and its
    // colour filling them (with the dialogs that open on them, where the
    // window hands these on whole).
    virtual void followDisplayFont() = 0;
    virtual void recolourScreens() = 0;
    // The input panel shown as the layout number now asks.
    virtual void layOutInputPanel() = 0;
    // The spinner the key's row names takes the number.
    virtual void spinnerTakes(const KeySpec& k, int position) = 0;
    // The step box shows the same text as the line spacing box: the step
    // is the spacing, one step a line.
    virtual bool stepIsSpacing() const = 0;
    virtual void scrollOneStepPerLine(int step) = 0;
    // The explanation labels, the windows with pages and their texts take
    // the colour their key set (and the dialog that opens on it).
    virtual void recolourExplanations() = 0;
    virtual void recolourPages() = 0;
    virtual void recolourPageTexts() = 0;
    // The eight-person monitor's first row took the key: every row follows.
    virtual void restyleMonitorRows(const KeySpec& k) = 0;
    virtual void recolourMonitorRows(const KeySpec& k) = 0;

protected:
    ~ReactionView() = default;
};

// The message of a new own name (CP932).
const std::string& ownNameChangedText();

// Whether a key the bare screen owns waits for it (a line of a file or a
// batch, the start values), or is set all the same (the display edition's
// factory defaults, which end the bare screen later on).
enum class BareScreenKeys { Wait, Taken };

// The reactions as the line is read: the value to set, or nothing when
// nothing is to be set (the key waits, or its reaction took the value).
std::optional<std::string> reactBeforeSetting(const KeySpec& k, std::string value, ReactionView& view,
                                              BareScreenKeys bare = BareScreenKeys::Wait);
// The reactions once the key's control holds value.
void reactAfterSetting(const KeySpec& k, const std::string& value, ReactionView& view);

} // namespace mirelo::settings
