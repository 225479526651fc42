// The frameless display: in display-only use the main window becomes a bare
// caption screen (no pages, no border, Image2 in place of Image1), driven by
// the function keys of the hidden key box Edit77 and by the partner's
// commands 612 to 614. The metrics that fit the bare window are the suite's
// frameless screen rules.
#include "suite/caption/frameless_screen.h"
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::intToStr;
using text::sj;

namespace {

// The notice from its second line on: F1's own first line goes before it.
const char* const kFramelessNoticeRest =
    "「Ｓｈｉｆｔ」＋右クリックするとマウスカーソルが現れます。\n"
    "この時、「表示２」ページの「マウスカーソルの非表示」のチェックが外れます。\n\n"
    "背景ビットマップを表示したい時は、「表示２」ページの「背景のビットマップ」の「背景表示」のチェックを入れてください。\n"
    "チェックが入っていると、右クリックするすれば読み込んである背景を切り替えます。\n"
    "「表示２」ページの「背景のビットマップ」の「左クリック移動」のチェックを入れると左クリックで表示を移動できます。\n\n"
    "＜Ｆキーの機能＞\nＦ１：タグとキャプション部が現れます。\nＦ２：再描画します。（「再」ボタン）\n"
    "Ｆ３：表示専用画面の大きさに合わせた行数・行間に自動調整します。\n\n"
    "「枠無し」画面の表示調整は、Ａｒｖｏシリーズの「設定送信」ウィンドで行ってください。";

const char* const kAutoAdjustOff = "「表示１」ページの「行間を自動調整する」のチェックが入ってません。  ";

} // namespace

bool framed(const Tvesk2e& w) { return w.PageControl1->Visible(); }

Tvesk2e::SavedTransparency suspendTransparency(Tvesk2e& w)
{
    const Tvesk2e::SavedTransparency saved{w.CheckBox10->Checked(), w.CheckBox11->Checked()};
    w.CheckBox10->setChecked(false);
    w.CheckBox11->setChecked(false);
    return saved;
}

void restoreTransparency(Tvesk2e& w, const Tvesk2e::SavedTransparency& saved)
{
    w.CheckBox10->setChecked(saved.colourKey);
    w.CheckBox11->setChecked(saved.fade);
}

namespace {

// The scroll stopped at a line's start, drawing on Image2 or not.
void stopScrollFor(Tvesk2e& w, bool bare)
{
    w.Screen.scroll().Image2Mode = bare;
    w.Timer1->setInterval(0);
    w.Screen.scroll().SubStep = 0;
}

// The framed screen after the frame came back: the box parked, the scroll
// at rest, the metrics and the pictures made again.
void placeFramedScreen(Tvesk2e& w)
{
    w.RichEdit2->setTop(w.Panel6->Top());
    w.RichEdit2->setLeft(w.Panel6->Left());
    w.Screen.scroll().restAt(w.RichEdit2->lineCount());
    w.RichEdit2->setTop(screenHeight(w) + 20);
    w.RichEdit2->setLeft(0);
    w.AutoAdjustDisplayMetrics();
    w.RedrawScreen1();
    w.RedrawScreen2();
}

} // namespace

void ShowBareScreen(Tvesk2e& w)
{
    w.framelessSteps.showBareScreen();
    stopScrollFor(w, true);
}

bool Tvesk2e::ToggleFrameless()
{
    const bool refused = framelessToggle.toggle();
    // Over a slide screen, the window comes back as it was before it, its
    // own rows over the automatic ones the frame's return has fitted.
    if (framed(*this))
        lookSwitch.frameReturns();
    return refused;
}

void Tvesk2e::FramelessSteps::refuseOnWordProcessorScreen() { w_.warn(sj("ワープロ画面の時は、「枠なし」にできません。")); }

void Tvesk2e::FramelessSteps::showFramedScreen()
{
    // Turned, the window comes back as it is; otherwise as ShowWithFrame
    // brings it back, with one resize to skip.
    if (w_.CheckBox13->Checked()) {
        showFramedScreen(*w_.Image2);
        return;
    }
    w_.ResizeEventsToSkip = 1;
    showFramedScreen(w_.image2Target());
}

void Tvesk2e::FramelessSteps::bareScreenShown()
{
    // The box stands for the screen it breaks its rows for: the whole
    // window turned in vertical writing, the display panel otherwise.
    if (w_.CheckBox13->Checked()) {
        w_.RichEdit2->setWidth(w_.Height());
        w_.RichEdit2->setHeight(w_.Height());
    } else {
        w_.RichEdit2->setWidth(w_.Panel6->Width());
        w_.RichEdit2->setHeight(w_.Panel6->Height());
    }
    w_.Screen.scroll().restAt(w_.RichEdit2->lineCount());
    w_.AutoAdjustDisplayMetrics();
}

void Tvesk2e::FramelessSteps::framedScreenShown()
{
    caption::ScrollState& s = w_.Screen.scroll();
    if (!w_.CheckBox13->Checked()) {
        w_.RichEdit2->setWidth(w_.Panel6->Width());
        w_.RichEdit2->setHeight(w_.Panel6->Height());
        placeFramedScreen(w_);
        return;
    }
    s.ShownLine = s.LineCount;
    w_.PageControl1->setActivePage(w_.TabSheet1);
    w_.RichEdit2->setTop(w_.Panel6->Top());
    w_.RichEdit2->setWidth(w_.Panel6->Height());
    w_.RichEdit2->setHeight(w_.Panel6->Height());
    w_.RichEdit2->setTop(screenHeight(w_) + 20);
}

void Tvesk2e::FramelessSteps::framelessNoticeDue()
{
    w_.warn(sj("タグを表示させる（戻る）には、Ｆ１キーを押します。\n") + sj(kFramelessNoticeRest));
}

void Tvesk2e::ShowWithFrame()
{
    ResizeEventsToSkip = 1;
    framelessSteps.showFramedScreen(image2Target());
    stopScrollFor(*this, false);
    placeFramedScreen(*this);
    CheckBox67->setChecked(SavedAutoAdjust);
    SavedAutoAdjust = false;
    lookSwitch.frameReturns();
}

void Tvesk2e::RefreshFramelessScreen()
{
    Screen.scroll().ScreenMode = 0;
    Screen.scroll().Accelerating = false;
    Edit9->setText(intToStr(Screen.scroll().BaseStep));
    if (CheckBox13->Checked()) {
        LayoutDisplayArea();
    } else {
        RichEdit2->setBounds(0, screenHeight(*this) + 20, Panel6->Width(), Panel6->Height());
    }
    Screen.scroll().restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
    ShowSmoothScreenControls(*this);
}

bool Tvesk2e::AutoAdjustFramelessMetrics()
{
    if (!SavedAutoAdjust && !CheckBox67->Checked()) {
        warn(sj(kAutoAdjustOff));
        return false;
    }
    const int points = caption::fontPointsOf(RichEdit2->font().Size);
    const bool vertical = CheckBox13->Checked();
    if (vertical) {
        // The reference the turned box is as tall as: the window on the bare
        // screen, the display panel framed.
        int referenceHeight = Height();
        if (!Screen.scroll().Image2Mode) {
            LayoutDisplayArea();
            referenceHeight = Panel6->Height();
        }
        PageControl1->setActivePage(TabSheet1);
        RichEdit2->setTop(Top());
        RichEdit2->setWidth(referenceHeight);
        RichEdit2->setHeight(referenceHeight);
        RichEdit2->setTop(screenHeight(*this) + 20);
    }
    const std::optional<caption::ScrollMetrics> m =
        caption::framelessMetrics(Width(), Height(), points, Screen.scroll().ScrollStep, vertical, Screen.scroll().Image2Mode);
    // Not one turned row fits a window this narrow: the metrics stay.
    if (!m)
        return true;
    Screen.scroll().DisplayRows = m->rows;
    Screen.scroll().LineSpacing = m->spacing;
    Screen.scroll().StepsPerLine = m->stepsPerLine;
    Edit8->setText(intToStr(m->rows));
    Edit12->setText(intToStr(m->spacing));
    Edit10->setText(intToStr(m->stepsPerLine));
    Screen.scroll().restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RedrawScreen2();
    return true;
}

void Tvesk2e::Edit77KeyDown(int& key)
{
    if (key == ui::kVkF1) {
        const Tvesk2e::SavedTransparency saved = suspendTransparency(*this);
        if (framed(*this))
            warn(sj("タグを消します。表示させる（戻る）には、Ｆ１キーを押します。\n") + sj(kFramelessNoticeRest));
        ToggleFrameless();
        restoreTransparency(*this, saved);
        key = 0;
    } else if (key == ui::kVkF2) {
        RefreshFramelessScreen();
        key = 0;
    } else if (key == ui::kVkF3) {
        if (!AutoAdjustFramelessMetrics())
            return;
    }
    if (CheckBox19->Checked())
        BringDisplayToFront();
}

void Tvesk2e::PageControl1Change()
{
    if (PageControl1->ActivePage() != TabSheet1)
        return;
    if (InputterCount != 0)
        RichEdit1->SetFocus();
    else if (!CheckBox38->Checked())
        Edit77->SetFocus();
}

} // namespace mirelo::display
