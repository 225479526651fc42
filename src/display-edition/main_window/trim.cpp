// The periodic trim of the display buffer: every ten minutes a buffer that
// has grown too long is replaced by a marker line, ten empty lines and the
// lines still on the screen, never while a line is scrolling in. The
// screen looks the same afterwards. The limits are the suite's.
#include "suite/caption/display_trim.h"
#include "suite/caption/caption_screen.h"
#include "display-edition/main_window/main_window.h"

#include <algorithm>

namespace mirelo::display {

void createTrimTimer(Tvesk2e& w)
{
    w.Timer5 = ui::Control::create<ui::Timer>(&w, "Timer5", caption::kTrimCheckMs, true);
    w.Timer5->OnTimer = [&w]() { w.TrimDisplayBuffer(); };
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
    // The karaoke line's screen row, kept across the renumbering.
    const bool lineMode = karaokeLineModeShowing(*this);
    const bool charMode = karaokeCharModeShowing(*this);
    const int karaokeRow = KaraokeLine + Screen.scroll().DisplayRows - Screen.scroll().ShownLine;
    if (!Screen.trim())
        return;
    RedrawScreen1();
    RedrawScreen2();
    // The karaoke line stays on its screen row whether or not it shows now,
    // so that switching it on later does not colour the whole screen.
    KaraokeLine = Screen.scroll().ShownLine + karaokeRow - Screen.scroll().DisplayRows;
    if (lineMode) {
        PaintKaraokeOverlay();
        PaintKaraokeOverlaySub();
    } else if (charMode) {
        RedrawScreen1();
        RedrawScreen2();
    }
}

} // namespace mirelo::display
