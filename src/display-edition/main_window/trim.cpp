// The periodic trim of the display buffer: every ten minutes a buffer that
// has grown too long is replaced by a marker line, ten empty lines and the
// lines still on the screen, never while a line is scrolling in. The
// screen looks the same afterwards. The limits are the suite's.
#include "suite/caption/display_trim.h"
#include "display-edition/main_window/main_window.h"

#include <algorithm>

namespace mirelo::display {

void Tvesk2e::createTrimTimer()
{
    Timer5 = ui::Control::create<ui::Timer>(this, "Timer5", caption::kTrimCheckMs, true);
    Timer5->OnTimer = [this]() { TrimDisplayBuffer(); };
}

void Tvesk2e::TrimDisplayBuffer()
{
    // No tick may see a half-rewritten buffer: while a scroll runs, look
    // again every second.
    if (Timer1->Interval() != 0) {
        Timer5->setInterval(caption::kTrimRetryMs);
        return;
    }
    Timer5->setInterval(caption::kTrimCheckMs);
    const int lines = RichEdit2->lineCount();
    const std::size_t length = displayBoxLength();
    if (!caption::needsTrim(lines, length))
        return;

    // The karaoke line's screen row, kept across the renumbering.
    const bool lineMode = karaokeLineModeShowing();
    const bool charMode = karaokeCharModeShowing();
    const int karaokeRow = KaraokeLine + DisplayRows - ShownLine;

    const int n = caption::trimKeptLines(DisplayRows, lines);
    std::vector<Bytes> kept;
    kept.reserve(static_cast<std::size_t>(n));
    for (int i = lines - n; i < lines; ++i)
        kept.push_back(RichEdit2->line(i));
    BufferRewriting = true;
    RichEdit2->setText(caption::trimmedText(kept));
    BufferRewriting = false;

    if (CheckBox32->Checked())
        TagRows.TopRowEndState.colour = TagRows.CarriedState.colour;
    LengthHistoryPaused = false;
    // The newest changes still lie at the end of the text, which only lost
    // its head: the next change's growth counts from the shorter text, as
    // when the full box lets its oldest lines go.
    PreviousTextLength -= static_cast<int>(length) - static_cast<int>(displayBoxLength());
    // A screen cleared by "cls" shows the rows below the buffer's end, and
    // must still show nothing: the rows keep their distance from the end.
    const int belowEnd = std::max(0, ShownLine - lines);
    LineCount = RichEdit2->lineCount();
    ShownLine = LineCount + belowEnd;
    SubStep = 0;
    RedrawScreen1();
    RedrawScreen2();
    // The karaoke line stays on its screen row whether or not it shows now,
    // so that switching it on later does not colour the whole screen.
    KaraokeLine = ShownLine + karaokeRow - DisplayRows;
    if (lineMode) {
        PaintKaraokeOverlay();
        PaintKaraokeOverlaySub();
    } else if (charMode) {
        RedrawScreen1();
        RedrawScreen2();
    }
}

} // namespace mirelo::display
