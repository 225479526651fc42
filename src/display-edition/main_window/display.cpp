// The display buffer: the display box RichEdit2 with the line and length
// histories beside it. (The layout is display_layout.cpp, the scroll
// scroll_engine.cpp.)
#include "suite/caption/display_buffer.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

static_assert(std::tuple_size_v<decltype(Tvesk2e::LineHistory)> == caption::kLineHistoryEntries);
static_assert(std::tuple_size_v<decltype(Tvesk2e::AppendLengthHistory)> == caption::kLengthHistoryEntries);

namespace {

const char* const kMarkEmptyLine = "$改行$";

} // namespace

// ---------------------------------------------------------------------------
// The display buffer

void Tvesk2e::RichEdit2Change()
{
    // A trim rewrites the box in pieces, and a held scroll picks the new
    // lines up when it is released.
    if (BufferRewriting)
        return;
    if (ScrollHold) {
        HoldPending = true;
        return;
    }
    StartScrollForNewLines();
}

namespace {

// Whether the text still fits into the box by the common rule. The box
// holds at most its MaxLength; a caption line that would go beyond it is
// refused whole (like the control refuses more text), so that the buffer
// stays bounded between trims and both histories keep matching what the
// box holds.
bool fitsIntoBox(const ui::Memo& box, const Bytes& text, bool joinNonEmpty)
{
    const caption::AppendStep step = caption::appendStep(text, joinNonEmpty, box.lineCount());
    return box.Text().size() + step.growth <= static_cast<std::size_t>(box.MaxLength());
}

// The common rule of every caption append: a new last line, or with
// "空行のみ改行" a non-empty text joined to the current last line. One
// change of the box either way.
void appendByCommonRule(ui::Memo& box, const Bytes& text, bool joinNonEmpty)
{
    const int n = box.lineCount();
    if (caption::appendStep(text, joinNonEmpty, n).join)
        box.setLine(n - 1, box.line(n - 1) + text);
    else
        box.addLine(text);
}

} // namespace

void Tvesk2e::ShowReceivedText(const Bytes& text)
{
    LengthHistoryPaused = false;
    if (CheckBox45->Checked()) {
        FoldLineToColumns(text == sj(kMarkEmptyLine) ? Bytes() : text);
        return;
    }
    const Bytes shown = text == sj(kMarkEmptyLine) ? Bytes() : text;
    if (!fitsIntoBox(*RichEdit2, shown, CheckBox8->Checked()))
        return;
    pushLine(text);
    appendByCommonRule(*RichEdit2, shown, CheckBox8->Checked());
}

void Tvesk2e::AppendDisplayLine(const Bytes& piece)
{
    if (!fitsIntoBox(*RichEdit2, piece, CheckBox8->Checked()))
        return;
    pushLine(piece);
    appendByCommonRule(*RichEdit2, piece, CheckBox8->Checked());
}

void Tvesk2e::ResetLineHistory()
{
    resetHistories(static_cast<int>(RichEdit2->Text().size()));
}

void Tvesk2e::CheckBox8Click()
{
    if (!CheckBox8->Checked())
        return;
    CheckBox84->setChecked(false);
    if (LineCount >= 20)
        return;
    // Joining needs a last line to join to below the screen's rows.
    RichEdit2->addLine(sj("＜空行のみ改行のための行追加しました＞"));
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        RichEdit2->addLine({});
    LengthHistoryPaused = false;
    restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Button44Click()
{
    RichEdit2->clear();
    RichEdit2->addLine(sj("文先頭"));
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        RichEdit2->addLine({});
    ShownLine = RichEdit2->lineCount();
    RedrawScreen1();
}

} // namespace mirelo::display
