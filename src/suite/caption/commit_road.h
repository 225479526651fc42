#pragma once
// The road of an own caption line, and back: a commit takes the text of an
// input box under the line limit, cleans it, shows it on the own caption
// screen (unless the channel alone shows it), blanks the partner's monitor,
// copies it where the program copies it, and sends it to the members (or
// the channel, or the check palettes); an undo takes the newest input off
// the own screen, with the end marks it moved, puts it back into the input
// part and tells the members. Every committing window of a program goes
// through the one road its main window holds. What differs between the
// programs (how a line is shown, recorded, sent, what a commit resets) is
// a CommitView method.

#include "suite/caption/undo.h"

#include <cstddef>
#include <optional>
#include <string>

namespace mirelo::caption {

class CaptionScreen;

// The longest text a commit takes: 256 full-width characters. A longer one
// is refused and stays in its box.
inline constexpr std::size_t kMostCommitBytes = 512;

class CommitView {
public:
    // ---- the commit
    // A text over the limit: the notice (under the warning switch).
    virtual void refuseTooLong() = 0;
    // The program's own state as a commit starts (pauses and flags).
    virtual void commitStarts() {}
    // Whether a text is cleaned before it is shown and sent; a program that
    // sends and shows its input as typed says no.
    virtual bool cleansText() const { return true; }
    // Send-to-all mode and its local echo: in that mode without the echo
    // the own line comes back only through the channel.
    virtual bool sendToAll() const = 0;
    virtual bool localEcho() const = 0;
    // The cleaned text onto the own screen: folded, with the end marks, or
    // into the histories only, as the program's options say.
    virtual void showOwnLine(const std::string& text) = 0;
    virtual bool hasPartner() const = 0;
    virtual void sendToPartnerMonitor(const std::string& text) = 0;
    // Whether each committed text (never an empty line's mark) is copied
    // for another program, and the copy.
    virtual bool copiesCommits() const { return false; }
    virtual void copyCommit(const std::string& /*text*/) {}
    // Each committed text ("$改行$" too) to a companion program, right after
    // the copy.
    virtual void forwardCommit(const std::string& /*text*/) {}
    // "入力をＬＡＮに流す。": a commit is sent at all.
    virtual bool lanInput() const = 0;
    // Palette mode: a commit goes to the check palettes instead of the
    // members. Each send keeps the program's record lines beside it.
    virtual bool toPalette() const { return false; }
    virtual void sendToPalette(const std::string& /*text*/) {}
    // Whether a palette commit leaves the own screen alone: no line shown,
    // and an undo's pause on the length history stays.
    virtual bool paletteLeavesScreen() const { return false; }
    // To the checked members, or in send-to-all mode to the channel.
    virtual void sendToMembers(const std::string& text) = 0;
    // The committing box emptied, and what the program resets after a
    // commit.
    virtual void commitEnds() = 0;

    // ---- the undo
    // F9 pressed: what the program records of it.
    virtual void undoAsked() = 0;
    // Whether this undo may take a line back at all.
    virtual bool undoAllowed() const { return true; }
    // An allowed undo begins (what it counts even when nothing is cut).
    virtual void undoStarts() {}
    virtual TakeBackOptions takeBackOptions() const = 0;
    // The input part's text, and its new text with the caret at its end.
    virtual std::string inputText() const = 0;
    virtual void setInputText(const std::string& text) = 0;
    // The bytes an undo took off the own screen.
    virtual void undone(std::size_t /*bytes*/) {}
    // "undo" to the whole channel (send-to-all), or to the checked members.
    virtual void sendUndoToChannel() = 0;
    virtual void sendUndoToMembers() = 0;

protected:
    ~CommitView() = default;
};

// A box other than the input part that an undo puts the taken line back
// into (a check palette's slot), with what the program records of it.
class TakeBackBox {
public:
    virtual void undoAsked() = 0;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;

protected:
    ~TakeBackBox() = default;
};

class CommitRoad {
public:
    CommitRoad(CaptionScreen& screen, CommitView& view) : screen_(screen), view_(view) {}
    CommitRoad(const CommitRoad&) = delete;
    CommitRoad& operator=(const CommitRoad&) = delete;

    // A text committed; true when it was refused (over the limit), and
    // then nothing changed.
    bool commit(const std::string& text);
    // The newest input taken back: put in after the input part's text
    // (Shift+F9) or before it.
    void undo(bool after);
    // The same undo into another box: nothing pauses the input part's
    // automatic sending and nothing is counted; in send-to-all mode the
    // channel takes the line back whatever the local echo, and the screen
    // is drawn anew whatever the redraw switch says, unless the box follows
    // that switch.
    void undoInto(TakeBackBox& box, bool after, bool redrawWhateverTheSwitch = true);

    // Whether own lines show on the own screen (not in send-to-all mode
    // without the local echo).
    bool showsOwnLines() const;

private:
    // The box's text with the newest line put back; nothing when that line
    // is an empty one, which goes back only as a line of its own.
    std::optional<std::string> takenBack(const std::string& boxText, bool after) const;
    void putBack(bool after);

    CaptionScreen& screen_;
    CommitView& view_;
};

} // namespace mirelo::caption
