#include "input-edition/tool_windows/held_lines_monitor_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// The lines a text makes in the memo: one per CR LF, as the memo breaks its
// paragraphs (word wrap is off).
std::vector<Bytes> linesOf(const Bytes& text)
{
    std::vector<Bytes> out;
    for (std::size_t at = 0;;) {
        const std::size_t crlf = text.find("\r\n", at);
        if (crlf == Bytes::npos) {
            out.push_back(text.substr(at));
            return out;
        }
        out.push_back(text.substr(at, crlf - at));
        at = crlf + 2;
    }
}

} // namespace

TForm8::TForm8(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form8", "ワ停止モニター", true)
{
    setBounds(0, 0, 300, 300);
    Memo2 = place<ui::Memo>(this, "Memo2", 0, 0, 300, 300);
    Memo2->setAlign(ui::Control::Align::Client);
    Memo2->setMaxLength(kMemoTextLimit);
    Memo2->setWordWrap(false);
}

int TForm8::heldLineCount() const { return Memo2->lineCount() + static_cast<int>(waiting_.size()); }

bool TForm8::holdText(const Bytes& text)
{
    std::vector<Bytes> lines = linesOf(text);
    const int count = static_cast<int>(lines.size());
    if (heldLineCount() + count > kMaxHeldLines) {
        dropped_ += count;
        return false;
    }
    // Once a line waits, every later one waits behind it: the order is the
    // arrival order whatever the memo makes room for meanwhile.
    if (waiting_.empty() && Memo2->Text().size() + text.size() + 2 <= static_cast<std::size_t>(kMemoTextLimit)) {
        Memo2->addLine(text);
        return true;
    }
    for (Bytes& line : lines)
        waiting_.push_back(std::move(line));
    return true;
}

TForm8::Taken TForm8::takeHeldLines()
{
    Taken taken{Memo2->lines(), dropped_};
    taken.lines.insert(taken.lines.end(), waiting_.begin(), waiting_.end());
    clearHeldLines();
    return taken;
}

void TForm8::clearHeldLines()
{
    Memo2->clear();
    waiting_.clear();
    dropped_ = 0;
}

} // namespace mirelo::input
