// The smooth screen of this window: what the suite's caption screen reads
// of the window's switches (the view), the scroll tick and the two redraws.
// The scroll state, the plain-row frame cache and the buffer's histories
// are the caption screen's.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::intToStr;
using text::sj;

bool InputScreenView::accelerates() const { return w_.CheckBox5->Checked(); }
bool InputScreenView::joinNonEmpty() const { return w_.CheckBox8->Checked(); }
int InputScreenView::foldColumns() const { return w_.FoldSwitches().columns; }
bool InputScreenView::framed() const { return !w_.Screen.scroll().Image2Mode; }
ui::Image& InputScreenView::sideSurface() const { return *w_.Image2; }

void InputScreenView::showStep(int step) { w_.Edit9->setText(intToStr(step)); }

void InputScreenView::linesDropped(int rows, std::size_t bytes)
{
    w_.ShownTextCut(bytes);
    // The buffer is also the caption log: what went must be told.
    w_.AppendExplanationLog(sj("表示文:"), sj("表示文が上限に達したため、古い") + intToStr(rows) +
                                               sj("行を消去しました。"));
}

void InputScreenView::beforeOldestLinesGo(std::size_t growth) { w_.SaveCaptionLogBeforeCut(growth); }

void Tvesk2e::Timer1Timer() { Screen.tick(); }

void Tvesk2e::RedrawScreen1() { Screen.redrawMain(); }

void Tvesk2e::RedrawScreen2() { Screen.redrawSide(); }

} // namespace mirelo::input
