#pragma once
// What the correction mode holds back instead of showing: the received
// lines (and the edit commands' tokens in their place) over the memo of a
// window that shows them for reading and editing. When the mode ends the
// memo (as edited) and what waited behind it are replayed in order.

#include "platform/ui/controls.h"

#include <deque>
#include <string>
#include <vector>

namespace mirelo::caption::forms {

class HeldLines {
public:
    // The memo shows the held lines up to its text limit. What comes after
    // a full memo waits behind it, unseen, so that a long correction loses
    // nothing.
    static constexpr int kMemoTextLimit = 65536;
    // The memo's lines and the waiting ones together: hours of captioning
    // at a line a second. Peers decide how much arrives while the mode is
    // on; beyond this their newest lines are dropped and counted instead of
    // growing without end.
    static constexpr int kMaxHeldLines = 20000;

    explicit HeldLines(ui::Memo& memo) : memo_(memo) {}

    // A received text (or an edit command's token) held as one line per
    // line of it; false when the bound dropped it.
    bool holdText(const std::string& text);
    struct Taken {
        std::vector<std::string> lines; // in arrival order
        int dropped = 0;                // lines the bound dropped meanwhile
    };
    // Every held line, and the held lines emptied.
    Taken takeHeldLines();
    void clearHeldLines();
    int heldLineCount() const;
    int droppedLineCount() const { return dropped_; }

private:
    ui::Memo& memo_;
    std::deque<std::string> waiting_; // behind a full memo
    int dropped_ = 0;
};

// Where the replay goes.
class HeldLinesView {
public:
    virtual void applyReceivedUndo() = 0;
    virtual void showReceivedText(const std::string& text) = 0;
    // A program that holds "$del$" and "$cls$" for its edit commands; in
    // any other they are texts like the rest.
    virtual bool holdsEditCommands() const { return false; }
    virtual void deleteLastCharacter() {}
    virtual void clearScreen() {}

protected:
    ~HeldLinesView() = default;
};

// The held lines in order: "$undo$" undoes, the rest is shown.
void replayHeldLines(const HeldLines::Taken& taken, HeldLinesView& view);

} // namespace mirelo::caption::forms
