// The display buffer: the display box RichEdit2 with the line and length
// histories beside it. Every append to it within the box's limit is the
// caption screen's (suite/caption/caption_screen.h); this side has the
// handlers. (The layout is display_layout.cpp, the scroll scroll_engine.cpp.)
#include "suite/caption/display_buffer.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

void Tvesk2e::RichEdit2Change() { Screen.boxChanged(); }

void Tvesk2e::ShowReceivedText(const Bytes& text) { Screen.showReceivedText(text); }

void Tvesk2e::AppendDisplayLine(const Bytes& piece) { Screen.appendLine(piece); }

void Tvesk2e::ResetLineHistory() { Screen.resetLineHistory(); }

void Tvesk2e::CheckBox8Click()
{
    if (!CheckBox8->Checked())
        return;
    CheckBox84->setChecked(false);
    if (Screen.scroll().LineCount >= 20)
        return;
    // Joining needs a last line to join to below the screen's rows: new
    // lines, not joined ones.
    Screen.append(sj("＜空行のみ改行のための行追加しました＞"), false);
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        Screen.append({}, false);
    Screen.buffer().LengthHistoryPaused = false;
    Screen.scroll().restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
}

void Tvesk2e::Button44Click()
{
    RichEdit2->clear();
    Screen.append(sj("文先頭"), false);
    for (int i = 0; i < caption::kDisplayBoxEmptyLines; ++i)
        Screen.append({}, false);
    Screen.scroll().ShownLine = RichEdit2->lineCount();
    RedrawScreen1();
}

} // namespace mirelo::display
