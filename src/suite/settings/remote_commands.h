#pragma once
// The remote commands: key numbers of the settings syntax from 600 on that
// are no settings but acts, carried out when their line comes, in a batch
// from the partner or in a settings file. One row per command says what
// value it needs and what it does; a program's table is the rows it runs,
// and it runs them through a RemoteCommandView over its own windows. A
// number of the command range without a row in the table is ignored.
//
// Who may send a batch at all is the station's rule, not the table's: a
// batch reaches the applier only from the partner (or the other program
// on this PC), so nothing here needs to know where a line came from.

#include "suite/settings/key_table.h"
#include "suite/settings/settings_applier.h"
#include "suite/settings/settings_writer.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace mirelo::settings {

inline constexpr int kFirstRemoteCommand = 600;
// The last number of the command range of the programs built so far; the
// later display build's range goes one further.
inline constexpr int kLastRemoteCommand = 625;
inline constexpr int kLaterLastRemoteCommand = 626;

// What a program's windows do for the commands. The first group every
// program with a table implements; the display's own acts do nothing
// unless a program overrides them, as one whose table holds no row of
// them keeps them.
class RemoteCommandView {
public:
    // ---- what the replies to 607, 609 and 610 are made of
    virtual bool hasPartner() const = 0;
    virtual const KeyTable& replyKeys() const = 0;
    virtual const KeyValues& replyValues() const = 0;
    // The line-spacing box's text.
    virtual std::string lineSpacingText() const = 0;
    // Every reply empties the settings memo first: the application it came
    // in ends there.
    virtual void emptyMemo() = 0;
    virtual void sendToPartnerMonitor(const std::string& datagram) = 0;

    // ---- the commands every program runs
    // Whether the page "表示・入力" is the active page (612 to 614).
    virtual bool displayPageActive() const = 0;
    // 600: the screen's metrics worked out again, and the screen redrawn.
    virtual void redrawFromMetrics() = 0;
    // 603: the partner's message.
    virtual void showPartnerMessage(const std::string& text) = 0;
    // 608
    virtual void autoLineSpacing() = 0;
    // 612: the frameless switch, then the focus where the program wants it.
    virtual void toggleFrameless() = 0;
    virtual void focusAfterFramelessToggle() = 0;
    // 613, 614
    virtual void refreshFramelessScreen() = 0;
    virtual void autoAdjustFramelessMetrics() = 0;
    // 620: a step of 1 or more in force at once (text is the value as it
    // came); a step below 1 is refused.
    virtual void takeScrollStep(int step, const std::string& text) = 0;
    virtual void scrollStepRefused(const std::string& /*text*/) {}

    // ---- a caption display's own acts
    // The reply to a file or picture asked for that is not there.
    virtual void replyFileMissing() {}
    // 601: the desktop cover on top, or the main window above it.
    virtual void coverStaysOnTop(bool /*on*/) {}
    // 602: background picture 1 cleared, or loaded from the program folder
    // (false when the file is missing or too large).
    virtual void clearBackgroundPicture() {}
    virtual bool loadBackgroundPicture(const std::string& /*name*/) { return true; }
    // The later build's 602: both screens repainted after a loaded picture,
    // only while no line scrolls.
    virtual void repaintScreensWhileIdle() {}
    // 604, 605: the background shown or hidden.
    virtual void toggleBackground() {}
    virtual void showBackground(bool /*on*/) {}
    // 606: the screen and the telop in front.
    virtual void keepScreenAndTelopInFront(bool /*on*/) {}
    // 611: the partner's line spacing, answering 610.
    virtual void takePartnerLineSpacing(const std::string& /*text*/) {}
    // 615: the whole settings saved under a bare settings-file name of the
    // program folder; false when the name is none.
    virtual bool saveSettingsAs(const std::string& /*name*/) { return false; }
    // 616: the start-up settings saved; false when there is no folder yet.
    virtual bool saveStartupSettings() { return false; }
    // 617: a settings file of the program folder loaded and applied; false
    // when it is not there.
    virtual bool applySettingsFile(const std::string& /*name*/) { return false; }
    // 618: the web cover's address, and whether a page of the folder is
    // there.
    virtual bool programFileExists(const std::string& /*name*/) const { return false; }
    virtual void setWebCover(const std::string& /*address*/) {}
    // 619
    virtual void redrawScreens() {}
    // 621 to 623: the handwriting pad, its pen set by the partner. The pen
    // width (1, 2, 4 .. 128) and colour (1 to 7) the pad has selected, 0
    // for none; the partner's choice is handed on only when it selects
    // another button, so that the mark it leaves is always taken back by
    // that button's handler and never swallows the user's next choice.
    virtual void clearHandwriting() {}
    virtual int padPenWidth() const { return 0; }
    virtual int padPenColour() const { return 0; }
    virtual void penWidthFromPartner(int /*width*/) {}
    virtual void penColourFromPartner(int /*colour*/) {}
    // 624, 625: the scroll held and released.
    virtual void holdScroll() {}
    virtual void releaseScroll() {}
    // 626 (the later build): the desktop cover shows the cover picture
    // anew, while the picture cover is on.
    virtual void refreshCoverPicture() {}

protected:
    ~RemoteCommandView() = default;
};

// What a command needs of its value before it acts: nothing, exactly
// "true", or "true" while the page "表示・入力" is the active page.
enum class CommandNeeds { AnyValue, True, TrueOnDisplayPage };

struct RemoteCommandRow {
    int key = 0;
    CommandNeeds needs = CommandNeeds::AnyValue;
    // The act; its step says whether the application goes on.
    ApplyStep (*act)(RemoteCommandView& view, const std::string& value) = nullptr;
};

// The commands of every main program of the 2007 editions: 600, 603, 607
// to 610, 612 to 614 and 620.
std::span<const RemoteCommandRow> sharedRemoteCommands();
// What a caption display runs beyond them: 601, 602, 604 to 606, 611, 615
// to 619 and 621 to 625.
std::span<const RemoteCommandRow> displayRemoteCommands();
// The later display build's rows over them: 602 repainting after a loaded
// picture while the scroll is idle, 623 with the eighth pen colour (8,
// green), and 626.
std::span<const RemoteCommandRow> laterDisplayRemoteCommands();
// The older generation's commands, the same acts as the rows above: 600
// (on "true"), 601 to 605; its twin build runs them without 605.
std::span<const RemoteCommandRow> olderRemoteCommands();
std::span<const RemoteCommandRow> olderTwinRemoteCommands();
inline constexpr int kOlderLastRemoteCommand = 605;
inline constexpr int kOlderTwinLastRemoteCommand = 604;

class RemoteCommandTable {
public:
    // The rows of the parts, in order; a later row of a key replaces an
    // earlier one.
    explicit RemoteCommandTable(std::initializer_list<std::span<const RemoteCommandRow>> parts,
                                int lastCommand = kLastRemoteCommand);

    // A line's key and value: NotACommand outside the command range, Next
    // for a number of it the table has no row for or a value the command
    // does not act on, else what the act says.
    ApplyStep run(RemoteCommandView& view, int key, const std::string& value) const;

    const RemoteCommandRow* find(int key) const;
    bool isCommand(int key) const { return key >= kFirstRemoteCommand && key <= lastCommand_; }

private:
    std::vector<RemoteCommandRow> rows_; // by key, kFirstRemoteCommand first
    int lastCommand_;
};

// A reply batch to the partner: the memo emptied, then "$set$" and the
// header, "$set$" and each line, and "$end$", one datagram each.
void sendSettingsReply(RemoteCommandView& view, const std::vector<std::string>& lines);

// A settings-file name a partner may give to be written: one that ends in
// ".dp9", in either case (whether it is a bare name of the folder is the
// program's to check).
bool isSettingsFileName(const std::string& name);

} // namespace mirelo::settings
