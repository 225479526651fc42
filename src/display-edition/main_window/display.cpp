// The display buffer: the display box RichEdit2 with the line and length
// histories beside it, and every append to it within the box's limit. The
// rules are the suite's display buffer. (The layout is display_layout.cpp,
// the scroll scroll_engine.cpp.)
#include "suite/caption/display_buffer.h"
#include "suite/caption/scroll_frame.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

const char* const kMarkEmptyLine = "$改行$";

} // namespace

// ---------------------------------------------------------------------------
// The display buffer

void Tvesk2e::RichEdit2Change()
{
    // Every change counts for the box's length, taken up or not.
    DisplayBoxLength.changed();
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

std::size_t Tvesk2e::displayBoxLength()
{
    return DisplayBoxLength.get([this] { return RichEdit2->Text().size(); });
}

void Tvesk2e::makeRoomInDisplayBox(std::size_t growth)
{
    // The box holds at most its MaxLength, and a new caption line must
    // always be shown: when it would not fit, the oldest lines go first,
    // with room to spare so that a flood does not drop at every line.
    const int max = RichEdit2->MaxLength();
    if (max <= 0 || displayBoxLength() + growth <= static_cast<std::size_t>(max))
        return;
    const Bytes all = RichEdit2->Text();
    const std::size_t cut = caption::oldestLinesToDrop(all, growth, static_cast<std::size_t>(max),
                                                       caption::kDisplayBoxRoomAfterDrop);
    if (cut == 0)
        return;
    const int rowsBefore = RichEdit2->lineCount();
    // Not a caption change: it starts no scroll and no length entry, and
    // the next entry counts from the shorter text. The undo's cuts at the
    // end of the text stay as they were.
    const bool rewriting = BufferRewriting;
    BufferRewriting = true;
    DisplayBoxLength.expect(-static_cast<long long>(cut));
    // The lines go off the front as one cut: the box keeps the rest as it
    // is, where setting the rest as a new text would break all of it into
    // rows again.
    RichEdit2->setSelStart(0);
    RichEdit2->setSelLength(static_cast<int>(cut));
    RichEdit2->setSelText({});
    DisplayBoxLength.cancelExpectation();
    BufferRewriting = rewriting;
    PreviousTextLength -= static_cast<int>(cut);
    // Every line index the window keeps moves with the rows that went, so
    // the same lines stay shown and pending.
    const int dropped = rowsBefore - RichEdit2->lineCount();
    linesDropped(dropped);
    KaraokeLine -= dropped;
}

void Tvesk2e::appendToDisplayBox(const Bytes& text, bool joinNonEmpty)
{
    makeRoomInDisplayBox(caption::appendStep(text, joinNonEmpty, RichEdit2->lineCount()).growth);
    // The common rule: a new last line, or with "空行のみ改行" a non-empty
    // text joined to the current last line. One change of the box either
    // way, whose size is known, so the box is not measured for it.
    const int n = RichEdit2->lineCount();
    const caption::AppendStep step = caption::appendStep(text, joinNonEmpty, n);
    DisplayBoxLength.expect(static_cast<long long>(step.growth));
    if (step.join)
        RichEdit2->setLine(n - 1, RichEdit2->line(n - 1) + text);
    else
        RichEdit2->addLine(text);
    DisplayBoxLength.cancelExpectation();
}

void Tvesk2e::ShowReceivedText(const Bytes& text)
{
    LengthHistoryPaused = false;
    if (CheckBox45->Checked()) {
        FoldLineToColumns(text == sj(kMarkEmptyLine) ? Bytes() : text);
        return;
    }
    pushLine(text);
    appendToDisplayBox(text == sj(kMarkEmptyLine) ? Bytes() : text, CheckBox8->Checked());
}

void Tvesk2e::AppendDisplayLine(const Bytes& piece)
{
    pushLine(piece);
    appendToDisplayBox(piece, CheckBox8->Checked());
}

void Tvesk2e::BlankCaptionScreen()
{
    // Blank rows push the old lines off the screen, and none of them
    // scrolls again.
    for (int i = 0; i < DisplayRows; ++i)
        appendToDisplayBox({}, false);
    ShownLine = RichEdit2->lineCount();
    // The slide page leaves the screen at once, before the first tick draws
    // the line that follows.
    caption::fillFrame(captionSurface().Picture(), RichEdit2->color());
}

void Tvesk2e::ResetLineHistory()
{
    resetHistories(static_cast<int>(displayBoxLength()));
}

void Tvesk2e::CheckBox8Click()
{
    if (!CheckBox8->Checked())
        return;
    CheckBox84->setChecked(false);
    if (LineCount >= 20)
        return;
    // Joining needs a last line to join to below the screen's rows: new
    // lines, not joined ones.
    appendToDisplayBox(sj("＜空行のみ改行のための行追加しました＞"), false);
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        appendToDisplayBox({}, false);
    LengthHistoryPaused = false;
    restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Button44Click()
{
    RichEdit2->clear();
    appendToDisplayBox(sj("文先頭"), false);
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        appendToDisplayBox({}, false);
    ShownLine = RichEdit2->lineCount();
    RedrawScreen1();
}

} // namespace mirelo::display
