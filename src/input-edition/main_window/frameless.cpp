// The frameless display: in display-only use the main window becomes a bare
// caption screen (no pages, no border, Image2 in place of Image1), driven by
// the three function keys of the hidden key box Edit77 and by the partner's
// commands 612 to 614. The metrics that fit the bare window are the suite's
// frameless screen rules.
#include "input-edition/main_window/main_window.h"

#include "suite/caption/frameless_screen.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::input {

using text::intToStr;
using text::sj;

namespace {

const char* const kFramelessNotice =
    "タグを消します。タグを表示させる（戻る）には、Ｆ１キーを押します。\n\n＜Ｆキーの機能＞\n"
    "Ｆ１：タグとキャプション部が現れます。\nＦ２：再描画します。（「再」ボタン）\n"
    "Ｆ３：表示専用画面の大きさに合わせた行数・行間に自動調整します。\n\n"
    "★★「枠無し」画面の表示調整は、Ａｒｖｏシリーズの「設定送信」ウィンドで行ってください。★★";

const char* const kAutoAdjustOff = "「表示１」ページの「行間を自動調整する」のチェックが入ってません。  ";

const char* const kNoFramelessInWordProcessor = "ワープロ画面の時は、「枠なし」にできません。";

} // namespace

void Tvesk2e::Edit77KeyDown(int& key, ui::ShiftState)
{
    if (key == ui::kVkF1) {
        if (PageControl1->Visible())
            warn(sj(kFramelessNotice));
        ToggleFrameless();
        key = 0;
    } else if (key == ui::kVkF2) {
        RefreshFramelessScreen();
        key = 0;
    } else if (key == ui::kVkF3) {
        if (!SavedAutoAdjust && !CheckBox67->Checked()) {
            warn(sj(kAutoAdjustOff));
            return;
        }
        AutoAdjustFramelessMetrics();
        key = 0;
    }
}

int Tvesk2e::ToggleFrameless() { return framelessToggle.toggle() ? 1 : 0; }

void Tvesk2e::FramelessSteps::refuseOnWordProcessorScreen() { w_.warn(sj(kNoFramelessInWordProcessor)); }


// The bare screen shows no end marks.
void Tvesk2e::FramelessSteps::bareScreenShown() { w_.CheckBox50->setChecked(false); }

void Tvesk2e::FramelessSteps::framedScreenShown()
{
    // The framed window wants scroll ranges of 1, that is no scroll bars at
    // any size: a window here never has any, so there is nothing to reset.
    w_.RichEdit2->setBounds(w_.Panel6->Left(), w_.Panel6->Top(), w_.Panel6->Width(), w_.Panel6->Height());
    w_.RichEdit2->setTop(w_.screenHeight() + 20);
    w_.RichEdit2->setLeft(0);
    // Drawn before the tick comes back: ticking it draws the screen again
    // with the metrics it adjusts.
    w_.RedrawScreen1();
}

void Tvesk2e::RefreshFramelessScreen()
{
    caption::ScrollState& s = Screen.scroll();
    returnToSmoothScreen();
    s.Accelerating = false;
    Edit9->setText(intToStr(s.BaseStep));
    RichEdit2->setBounds(0, screenHeight() + 20, Panel6->Width(), Panel6->Height());
    s.restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
    placePartsForSmoothScreen();
}

void Tvesk2e::AutoAdjustFramelessMetrics()
{
    caption::ScrollState& s = Screen.scroll();
    // A font of no size or a window of no height fits no row: the metrics
    // keep their last values.
    const int size = RichEdit2->font().Size;
    if (size == 0 || Height() < 1)
        return;
    const std::optional<caption::ScrollMetrics> m = caption::framelessMetrics(
        Width(), Height(), caption::fontPointsOf(size), s.ScrollStep, false, s.Image2Mode);
    if (!m)
        return;
    // A window lower than two font sizes still shows one row.
    const int rows = std::max(1, caption::boundedRows(m->rows));
    s.DisplayRows = rows;
    s.LineSpacing = caption::boundedSpacing(m->spacing);
    s.StepsPerLine = std::max(1, m->stepsPerLine);
    Edit8->setText(intToStr(rows));
    Edit12->setText(intToStr(s.LineSpacing));
    Edit10->setText(intToStr(s.StepsPerLine));
    s.restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
}

} // namespace mirelo::input
