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
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 0, 300, 30);
    Panel1->setAlign(ui::Control::Align::Top);
    Button1 = place<ui::Button>(Panel1, "Button1", 4, 3, 70, 24, sj("フォント"));
    Button2 = place<ui::Button>(Panel1, "Button2", 78, 3, 70, 24, sj("背景色"));
    Splitter1 = place<ui::Splitter>(this, "Splitter1", 0, 30, 300, 3);
    Splitter1->setAlign(ui::Control::Align::Top);
    Splitter1->setResized(Panel1);
    Splitter1->setMinSize(kLeastPanelHeight);
    Memo2 = place<ui::Memo>(this, "Memo2", 0, 33, 300, 267);
    Memo2->setAlign(ui::Control::Align::Client);
    Memo2->setMaxLength(kMemoTextLimit);
    Memo2->setWordWrap(false);
    Button1->OnClick = [this]() { Button1Click(); };
    Button2->OnClick = [this]() { Button2Click(); };
    Splitter1->OnMoved = [this]() { Splitter1Moved(); };
    FormCreate();
}

void TForm8::FormCreate() { setBounds(0, 0, Width(), Height()); }

void TForm8::Button1Click()
{
    FontDialog1.Font = Memo2->font();
    if (FontDialog1.Execute(services_.dialogs))
        Memo2->setFont(FontDialog1.Font);
}

void TForm8::Button2Click()
{
    ColorDialog1.Color = Memo2->color();
    if (ColorDialog1.Execute(services_.dialogs))
        Memo2->setColor(ColorDialog1.Color);
}

void TForm8::Splitter1Moved()
{
    if (Panel1->Height() < kLeastPanelHeight)
        Panel1->setHeight(kLeastPanelHeight);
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
