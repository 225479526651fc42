#include "suite/caption/forms/held_lines.h"

namespace mirelo::caption::forms {

namespace {

// The lines a text makes in the memo: one per CR LF, as the memo breaks its
// paragraphs (word wrap is off).
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    for (std::size_t at = 0;;) {
        const std::size_t crlf = text.find("\r\n", at);
        if (crlf == std::string::npos) {
            out.push_back(text.substr(at));
            return out;
        }
        out.push_back(text.substr(at, crlf - at));
        at = crlf + 2;
    }
}

} // namespace

int HeldLines::heldLineCount() const { return memo_.lineCount() + static_cast<int>(waiting_.size()); }

bool HeldLines::holdText(const std::string& text)
{
    std::vector<std::string> lines = linesOf(text);
    const int count = static_cast<int>(lines.size());
    if (heldLineCount() + count > kMaxHeldLines) {
        dropped_ += count;
        return false;
    }
    // Once a line waits, every later one waits behind it: the order is the
    // arrival order whatever the memo makes room for meanwhile.
    if (waiting_.empty() && memo_.Text().size() + text.size() + 2 <= static_cast<std::size_t>(kMemoTextLimit)) {
        memo_.addLine(text);
        return true;
    }
    for (std::string& line : lines)
        waiting_.push_back(std::move(line));
    return true;
}

HeldLines::Taken HeldLines::takeHeldLines()
{
    Taken taken{memo_.lines(), dropped_};
    taken.lines.insert(taken.lines.end(), waiting_.begin(), waiting_.end());
    clearHeldLines();
    return taken;
}

void HeldLines::clearHeldLines()
{
    memo_.clear();
    waiting_.clear();
    dropped_ = 0;
}

void replayHeldLines(const HeldLines::Taken& taken, HeldLinesView& view)
{
    const bool commands = view.holdsEditCommands();
    for (const std::string& line : taken.lines) {
        if (line == "$undo$")
            view.applyReceivedUndo();
        else if (commands && line == "$del$")
            view.deleteLastCharacter();
        else if (commands && line == "$cls$")
            view.clearScreen();
        else
            view.showReceivedText(line);
    }
}

} // namespace mirelo::caption::forms
