// The bottom panel of the page "表示・入力": the monitor part and the input
// part with the word-processor buttons beside them, their heights from the
// input font and the two row edits, and the three buttons of the group
// "入力人数は？" that choose how many people type at this PC. The
// arithmetic is the suite's input area; this side moves the controls.
#include "suite/caption/input_area.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;

void createInputLayoutControls(Tvesk2e& w)
{
    // Page "表示１", below the settings page's colours.
    auto* group = place<ui::GroupBox>(w.TabDisplay1, "GroupBox12", 260, 352, 250, 72, sj("入力人数は？"));
    w.Button17 = place<ui::Button>(group, "Button17", 8, 18, 76, 24, sj("２人入力"));
    w.Button15 = place<ui::Button>(group, "Button15", 88, 18, 72, 24, sj("１人で"));
    w.Button16 = place<ui::Button>(group, "Button16", 164, 18, 72, 24, sj("表示用"));
    w.Label27 = place<ui::Label>(group, "Label27", 8, 48, 234, 14, sj("表示専用（Ｆ１で枠が消えます。）"));
    w.Button17->setHint(sj("モニター部と入力部が出ます。"));
    w.Button15->setHint(sj("モニター部が消えます。"));
    w.Button16->setHint(sj("モニター部＆入力部、ボタンを全て消します。"));
    w.Button17->OnClick = [&w]() { w.Button17Click(); };
    w.Button15->OnClick = [&w]() { w.Button15Click(); };
    w.Button16->OnClick = [&w]() { w.Button16Click(); };
}

namespace {

// The two inputter buttons: the same steps for 2 and 1.
void chooseInputters(Tvesk2e& w, int count)
{
    const Tvesk2e::SavedTransparency saved = suspendTransparency(w);
    w.setInputterCount(count);
    layOutForInputters(w);
    // With the caption screen on the second monitor this window keeps the
    // text to correct.
    if (w.CheckBox38->Checked())
        w.ShowWordProcessorScreen();
    else
        w.ShowSmoothScreen();
    restoreTransparency(w, saved);
}

} // namespace

void Tvesk2e::LayoutInputArea() { inputPanel.layOut(); }

int Tvesk2e::InputPanelSteps::inputterCount() const { return w_.InputterCount; }

void Tvesk2e::InputPanelSteps::alignPage() { alignDisplayPage(w_); }

bool Tvesk2e::InputPanelSteps::keyBoxTakesFocus() const { return !w_.CheckBox38->Checked(); }

int Tvesk2e::InputPanelSteps::screenHeight() const { return mirelo::display::screenHeight(w_); }

void Tvesk2e::InputPanelSteps::autoAdjustMetrics() { w_.AutoAdjustDisplayMetrics(); }

// The monitor and input rows' edits: an emptied edit gets its one row back,
// which runs the handler again.
void Tvesk2e::Edit6Change()
{
    if (!inputPanel.rowsChanged(*Edit6))
        Edit6->setText("1");
    ui::followEdit(*UpDown1, *Edit6);
}

void Tvesk2e::Edit96Change()
{
    if (!inputPanel.rowsChanged(*Edit96))
        Edit96->setText("1");
    ui::followEdit(*UpDown2, *Edit96);
}

void layOutForInputters(Tvesk2e& w)
{
    w.PageControl1->setActivePage(w.TabSheet1);
    w.LayoutInputArea();
    w.inputPanel.settleForInputters();
    w.RedrawScreen1();
    w.RedrawScreen2();
}

void Tvesk2e::Button17Click() { chooseInputters(*this, 2); }

void Tvesk2e::Button15Click() { chooseInputters(*this, 1); }

void Tvesk2e::Button16Click()
{
    const Tvesk2e::SavedTransparency saved = suspendTransparency(*this);
    InputterCount = 0;
    for (ui::Control* c : {static_cast<ui::Control*>(Panel6), static_cast<ui::Control*>(this),
                           static_cast<ui::Control*>(Image2)})
        c->setCursor(ui::Cursor::None);
    PageControl1->setActivePage(TabSheet1);
    AutoAdjustDisplayMetrics();
    LayoutInputArea();
    warn(sj("表示専用（「０人」）にしたのでスムーズ画面上ではマウスカーソルが消えるようになります。"
            "「１人」「２人」に戻せば、元通り現れます。\n\n"
            "「表示２」ページの「マウスカーソルの非表示」のチェックを入れた場合は、クリックするたびに"
            "「標準」「指」「消える」という順に変化します。\n\n＜Ｆキーの機能＞\n"
            "Ｆ１：タグとキャプション部が消えます。（枠なし表示）\nＦ２：再描画します。（「再」ボタン）\n"
            "Ｆ３：表示専用画面の大きさに合わせた行数・行間に自動調整します。"));
    PageControl1->setActivePage(TabSheet1);
    RedrawScreen1();
    RedrawScreen2();
    LayoutDisplayArea();
    restoreTransparency(*this, saved);
}

} // namespace mirelo::display
