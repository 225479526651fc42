// The column fold of the texts this window shows, with the sub-input
// window's switches: the suite's input fold, writing into the display
// buffer through its append rule.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "suite/caption/column_folding.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

namespace {

// The display buffer as the fold sees it: its last line, and the append of
// one line through the buffer's rule (each append is one change).
class BufferFoldDisplay final : public caption::FoldDisplay {
public:
    explicit BufferFoldDisplay(Tvesk2e& w) : w_(w) {}
    std::string lastLine() const override
    {
        const int n = w_.RichEdit2->lineCount();
        return n > 0 ? w_.RichEdit2->line(n - 1) : std::string();
    }
    void appendDisplayLine(const std::string& line) override { w_.AppendDisplayLine(line); }

private:
    Tvesk2e& w_;
};

} // namespace

caption::InputFoldSwitches Tvesk2e::FoldSwitches()
{
    // The column count is read at each fold. A box that holds no integer is
    // told once, as the conversion error it is, and the folds go on with
    // the last good count until it holds one again.
    const TForm14& sub = program_.subInputWindow();
    const caption::FoldSwitchesRead read =
        caption::foldSwitchesFromBox(FoldColumnsBox, sub.Edit20->Text(), sub.CheckBox1->Checked(), CheckBox8->Checked());
    if (!read.badBoxReport.empty())
        tell(read.badBoxReport);
    return read.switches;
}

void Tvesk2e::AppendTextToDisplay(const Bytes& text)
{
    StaticInputScope input(*this);
    BufferFoldDisplay display(*this);
    // A text the fold drops costs no read of the box.
    if (text.size() >= caption::kInputFoldDropBytes)
        return;
    caption::appendTextToDisplay(display, text, FoldSwitches());
}

void Tvesk2e::FoldLineToColumns(const Bytes& piece)
{
    BufferFoldDisplay display(*this);
    caption::foldLineToColumns(display, piece, FoldSwitches());
}

void Tvesk2e::ApplyKinsoku(caption::FoldBuffer& buffer)
{
    BufferFoldDisplay display(*this);
    caption::applyFoldKinsoku(
        buffer, caption::CountDisplayColumns(display.lastLine(), caption::TagRule::BackquoteSparesDoubleByte),
        FoldSwitches());
}

} // namespace mirelo::input
