/*
 * Carries a finished input line to the outlets the view has switched on, and takes the newest line
 * back into an input box on undo. Commit and both undos meet in the screen's buffer: its
 * LineHistory supplies the text put back, so on the local undo path that text is read before
 * popHistory runs.
 */
#include "suite/caption/commit_road.h"

#include "suite/caption/caption_screen.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/text_line.h"

namespace mirelo::caption {

// False only with sendToAll on and localEcho off; undo then leaves the cut to the channel.
bool CommitRoad::showsOwnLines() const { return !(view_.sendToAll() && !view_.localEcho()); }

bool CommitRoad::commit(const std::string& input)
{
    // Measured in bytes on the raw input, before cleaning. True means refused, with nothing shown,
    // sent or recorded.
    if (input.size() > kMostCommitBytes) {
        view_.refuseTooLong();
        return true;
    }
    view_.commitStarts();
    std::string text = view_.cleansText() ? lan::SanitizeReceivedText(input) : input;
    if (!(view_.toPalette() && view_.paletteLeavesScreen())) {
        // A commit records again what an undo paused.
        screen_.buffer().LengthHistoryPaused = false;
        if (showsOwnLines())
            view_.showOwnLine(text);
    }
    // The partner's monitor line is cleared by a single blank.
    if (view_.hasPartner())
        view_.sendToPartnerMonitor(" ");
    // Replaced only after showOwnLine, which gets the text still empty; the forward and the LAN
    // get the token, and copying skips it.
    if (text.empty())
        text = lan::emptyLineToken();
    if (view_.copiesCommits() && text != lan::emptyLineToken())
        view_.copyCommit(text);
    view_.forwardCommit(text);
    if (view_.lanInput()) {
        if (view_.toPalette())
            view_.sendToPalette(text);
        else
            view_.sendToMembers(text);
    }
    view_.commitEnds();
    return false;
}

std::optional<std::string> CommitRoad::takenBack(const std::string& boxText, bool after) const
{
    std::string taken = screen_.buffer().LineHistory[0];
    const TakeBackOptions options = view_.takeBackOptions();
    // With ownLine off the result is nullopt, and the callers then leave the input box as it
    // stands.
    if (taken == lan::emptyLineToken()) {
        // An empty line goes back only as a line of its own.
        if (!options.ownLine)
            return std::nullopt;
        taken.clear();
    }
    return inputWithTakenBack(boxText, taken, after, options);
}

void CommitRoad::putBack(bool after)
{
    if (std::optional<std::string> text = takenBack(view_.inputText(), after))
        view_.setInputText(*text);
}

void CommitRoad::undo(bool after)
{
    view_.undoAsked();
    if (!view_.undoAllowed())
        return;
    view_.undoStarts();
    if (!showsOwnLines()) {
        // Nothing of the line is shown here: the channel takes it back,
        // from this screen too.
        view_.sendUndoToChannel();
        putBack(after);
        return;
    }
    // When nothing was cut, the input box, the history and the members all stay untouched.
    const std::optional<std::size_t> removed = screen_.removeNewestChange();
    if (!removed)
        return;
    view_.undone(*removed);
    putBack(after);
    popHistory(screen_.buffer().LineHistory);
    if (view_.lanInput())
        view_.sendUndoToMembers();
    screen_.caretToEnd();
    screen_.redrawAfterUndo();
}

void CommitRoad::undoInto(TakeBackBox& box, bool after, bool redrawWhateverTheSwitch)
{
    box.undoAsked();
    if (!view_.undoAllowed())
        return;
    const auto putBackInto = [&]() {
        if (std::optional<std::string> text = takenBack(box.text(), after))
            box.setText(*text);
    };
    // Unlike undo, this tests sendToAll alone, so the channel is used even with localEcho on.
    if (view_.sendToAll()) {
        view_.sendUndoToChannel();
        putBackInto();
        return;
    }
    if (!screen_.removeNewestChange())
        return;
    putBackInto();
    popHistory(screen_.buffer().LineHistory);
    if (view_.lanInput())
        view_.sendUndoToMembers();
    screen_.caretToEnd();
    screen_.redrawAfterUndo(redrawWhateverTheSwitch);
}

} // namespace mirelo::caption
