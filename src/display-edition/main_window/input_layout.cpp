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
    w.InputterCount = count;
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

void Tvesk2e::LayoutInputArea()
{
    // Everything is read before anything moves, so a row count that is not
    // a number leaves the layout as it was.
    const int m = text::strToInt(Edit6->Text());
    const int n = text::strToInt(Edit96->Text());
    const bool wordProcessor = Screen.scroll().ScreenMode == 1;
    const caption::InputAreaLayout l = caption::layoutInputArea(caption::fontHeightOf(RichEdit1->font().Size), m, n,
                                                                InputterCount, wordProcessor, Panel6->Width());

    RichEdit1->setHeight(l.inputHeight);
    RichEdit27->setHeight(l.monitorHeight);
    if (l.buttonHeight)
        for (ui::Button* b : {Button13, Button12, Button14})
            b->setHeight(*l.buttonHeight);
    if (wordProcessor)
        RichEdit2->setHeight(Panel6->Height());

    if (l.panelShown) {
        Panel1->setHeight(l.panelHeight);
        Panel1->setVisible(true);
        Edit77->setVisible(false);
        // The display panel gives the bottom panel its room first: the
        // parts are as wide as what it leaves.
        alignDisplayPage(*this);
        RichEdit1->setBounds(l.inputLeft, l.inputTop, l.inputWidth, l.inputHeight);
        RichEdit27->setVisible(l.monitorShown);
        if (l.monitorShown) {
            RichEdit27->setTop(0);
            RichEdit27->setWidth(l.monitorWidth);
        }
        if (InputterCount == 1 && wordProcessor)
            RichEdit2->setTabStop(true);
    } else {
        Edit77->setVisible(true);
        if (!CheckBox38->Checked())
            Edit77->SetFocus();
        RichEdit2->setTabStop(false);
        Panel1->setVisible(false);
        alignDisplayPage(*this);
    }

    // The display box is the visible screen only in the word-processor
    // screen; on the smooth screen it is parked out of sight.
    if (wordProcessor) {
        RichEdit2->setTabStop(true);
        RichEdit2->setBounds(Panel6->Left(), Panel6->Top(), RichEdit2->Width(), RichEdit2->Height());
    } else {
        RichEdit2->setTop(screenHeight(*this) + 20);
        RichEdit2->setLeft(0);
    }
    RichEdit2->setWidth(Panel6->Width());
    RichEdit2->setHeight(Panel6->Height());
    Memo3->setWidth(Panel6->Width());
    Memo3->setHeight(Panel6->Height());
}

namespace {

// The monitor and input rows' edits: an emptied edit gets its one row back
// (which runs the handler again), any other text lays the area out anew.
void rowEditChange(Tvesk2e& w, ui::Edit& edit)
{
    if (edit.Text().empty()) {
        edit.setText("1");
        return;
    }
    w.RichEdit2->setWidth(w.Panel6->Width());
    w.RichEdit2->setHeight(w.Panel6->Height());
    w.Memo3->setWidth(w.Panel6->Width());
    w.Memo3->setHeight(w.Panel6->Height());
    w.LayoutInputArea();
    w.AutoAdjustDisplayMetrics();
}

} // namespace

void Tvesk2e::Edit6Change()
{
    rowEditChange(*this, *Edit6);
    ui::followEdit(*UpDown1, *Edit6);
}

void Tvesk2e::Edit96Change()
{
    rowEditChange(*this, *Edit96);
    ui::followEdit(*UpDown2, *Edit96);
}

void layOutForInputters(Tvesk2e& w)
{
    w.PageControl1->setActivePage(w.TabSheet1);
    w.LayoutInputArea();
    w.RichEdit2->setWidth(w.Panel6->Width());
    w.RichEdit2->setHeight(w.Panel6->Height());
    w.Memo3->setWidth(w.Panel6->Width());
    w.Memo3->setHeight(w.Panel6->Height());
    w.AutoAdjustDisplayMetrics();
    w.LayoutInputArea();
    w.Panel6->setCursor(ui::Cursor::Default);
    w.setCursor(ui::Cursor::Default);
    w.PageControl1->setActivePage(w.TabSheet1);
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
