// The input layouts: below the screen the input panel shows the monitor
// part and the input part for two inputters, the input part alone for one,
// or nothing at all for display only, with the row counts of the two parts
// and the slide markers above the input part; the arithmetic of that panel
// is the suite's.
#include "input-edition/main_window/main_window.h"

#include "suite/caption/input_area.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace mirelo::input {

using text::intToStr;
using text::sj;
using ui::place;

namespace {

// The slide markers do not become narrower than this.
constexpr int kMarker1Least = 50;
constexpr int kMarker2Least = 20;

const char* const kDisplayOnlyNotice =
    "表示専用（「０人」）にしたのでスムーズ画面上ではマウスカーソルが消えるようになります。"
    "「１人」「２人」に戻せば、元通り現れます。\n\n"
    "「表示２」ページの「マウスカーソルの非表示」のチェックを入れた場合は、クリックするたびに"
    "「標準」「指」「消える」という順に変化します。\n\n＜Ｆキーの機能＞\n"
    "Ｆ１：タグとキャプション部が消えます。（枠なし表示）\nＦ２：再描画します。（「再」ボタン）\n"
    "Ｆ３：表示専用画面の大きさに合わせた行数・行間に自動調整します。";

void createInputLayoutControls(Tvesk2e& w)
{
    ui::Panel* p = w.Panel1;
    // The slide markers: a row of two strips in the margin above the input
    // part, each with its splitter at its right end.
    const int foot = p->Height() - w.SlideMarkerHeight;
    w.Panel22 = place<ui::Panel>(p, "Panel22", 0, foot, 200, w.SlideMarkerHeight);
    w.Splitter1 = place<ui::Splitter>(p, "Splitter1", 200, foot, 3, w.SlideMarkerHeight);
    w.Splitter1->setColor(0x008000);
    w.Splitter1->setResized(w.Panel22);
    w.Panel23 = place<ui::Panel>(p, "Panel23", 203, foot, 200, w.SlideMarkerHeight);
    w.Splitter2 = place<ui::Splitter>(p, "Splitter2", 403, foot, 3, w.SlideMarkerHeight);
    w.Splitter2->setColor(0x008080);
    w.Splitter2->setResized(w.Panel23);

    // Page "表示１": how many type at this PC, and the parts' row counts.
    ui::TabSheet* d = w.TabDisplay1;
    auto* group = place<ui::GroupBox>(d, "GroupBox12", 260, 260, 250, 50, sj("入力人数は？"));
    w.Button17 = place<ui::Button>(group, "Button17", 8, 18, 76, 24, sj("２人入力"));
    w.Button15 = place<ui::Button>(group, "Button15", 88, 18, 72, 24, sj("１人で"));
    w.Button16 = place<ui::Button>(group, "Button16", 164, 18, 72, 24, sj("表示用"));
    w.Button17->setHint(sj("モニター部と入力部が出ます。"));
    w.Button15->setHint(sj("モニター部が消えます。"));
    w.Button16->setHint(sj("モニター部＆入力部、ボタンを全て消します。"));
    auto* parts = place<ui::GroupBox>(d, "GroupBox13", 260, 314, 360, 74,
                                      sj("モニター部＆入力部　(サブ入力ウィンドも含む）"));
    place<ui::Label>(parts, "Label24", 8, 21, 110, 14, sj("モニター部の行数"));
    w.Edit6 = place<ui::Edit>(parts, "Edit6", 120, 18, 30, 22, "1");
    w.UpDown1 = place<ui::UpDown>(parts, "UpDown1", 150, 18, 16, 22, 0, 100, 1);
    place<ui::Label>(parts, "Label25", 8, 47, 110, 14, sj("入力部の行数"));
    w.Edit96 = place<ui::Edit>(parts, "Edit96", 120, 44, 30, 22, "1");
    w.UpDown2 = place<ui::UpDown>(parts, "UpDown2", 150, 44, 16, 22, 0, 100, 1);

    w.Button15->OnClick = [&w]() { w.Button15Click(); };
    w.Button16->OnClick = [&w]() { w.Button16Click(); };
    w.Button17->OnClick = [&w]() { w.Button17Click(); };
    w.Edit6->OnChange = [&w]() { w.Edit6Change(); };
    w.Edit96->OnChange = [&w]() { w.Edit96Change(); };
    w.UpDown1->OnClick = [&w]() { w.UpDown1Click(); };
    w.UpDown2->OnClick = [&w]() { w.UpDown2Click(); };
    w.Panel22->OnResize = [&w]() { w.Panel22Resize(); };
    w.Panel23->OnResize = [&w]() { w.Panel23Resize(); };
    w.RichEdit27->OnMouseDown = [&w]() { w.RichEdit27MouseDown(); };
    w.Splitter1->OnMoved = [&w]() { w.alignSlideMarkers(); };
    w.Splitter2->OnMoved = [&w]() { w.alignSlideMarkers(); };
    // Wherever the input part is put (a settings file sets its top), the
    // row of slide markers stays right above it, as high as the layout
    // made it.
    w.Panel1->OnArrange = [&w]() {
        for (ui::Control* c : std::initializer_list<ui::Control*>{w.Panel22, w.Splitter1, w.Panel23, w.Splitter2})
            c->setTop(w.RichEdit1->Top() - c->Height());
    };
}


// The one or two inputter layouts: the same steps for both.
void chooseInputters(Tvesk2e& w, int count)
{
    w.InputLayout = count;
    w.LayoutInputArea();
    w.PageControl1->setActivePage(w.TabSheet1);
    w.inputPanel.settleForInputters();
}

// A row count typed into Edit6 or Edit96 (an empty box waits for more).
void rowCountChange(Tvesk2e& w, ui::Edit& box, ui::UpDown& spinner)
{
    if (w.inputPanel.rowsChanged(box))
        ui::followEdit(spinner, box);
}

} // namespace

void parkDisplayBox(Tvesk2e& w) { w.inputPanel.parkDisplayBox(); }

void Tvesk2e::wireDisplayOptions()
{
    createWordProcessorControls(*this);
    createInputLayoutControls(*this);
    createDisplayOptionControls(*this);
}


// ---------------------------------------------------------------------------
// The input layouts

void Tvesk2e::LayoutInputArea() { inputPanel.layOut(); }

int Tvesk2e::InputPanelSteps::inputterCount() const { return w_.InputLayout; }

int Tvesk2e::InputPanelSteps::margin() const { return w_.SlideMarkerHeight; }

// The margin is the slide markers' row, right above the input part.
void Tvesk2e::InputPanelSteps::placeMarginRow(int top, int height)
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{w_.Panel22, w_.Splitter1, w_.Panel23, w_.Splitter2}) {
        c->setTop(top);
        c->setHeight(height);
    }
}

void Tvesk2e::InputPanelSteps::alignPage() { alignInputPage(w_); }

int Tvesk2e::InputPanelSteps::screenHeight() const { return w_.screenHeight(); }

void Tvesk2e::InputPanelSteps::autoAdjustMetrics() { w_.AutoAdjustDisplayMetrics(); }

void Tvesk2e::Button16Click()
{
    InputLayout = 0;
    Panel6->setCursor(ui::Cursor::None);
    setCursor(ui::Cursor::None);
    LayoutInputArea();
    PageControl1->setActivePage(TabSheet1);
    warn(sj(kDisplayOnlyNotice));
}

void Tvesk2e::Button15Click() { chooseInputters(*this, 1); }

void Tvesk2e::Button17Click() { chooseInputters(*this, 2); }

void Tvesk2e::Edit6Change() { rowCountChange(*this, *Edit6, *UpDown1); }

void Tvesk2e::Edit96Change() { rowCountChange(*this, *Edit96, *UpDown2); }

void Tvesk2e::UpDown1Click() { ui::writePositionInto(*UpDown1, *Edit6); }

void Tvesk2e::UpDown2Click() { ui::writePositionInto(*UpDown2, *Edit96); }

// ---------------------------------------------------------------------------
// The slide markers and the monitor part

void Tvesk2e::Panel22Resize()
{
    if (Panel22->Width() < kMarker1Least)
        Panel22->setWidth(kMarker1Least);
    alignSlideMarkers();
}

void Tvesk2e::Panel23Resize()
{
    if (Panel23->Width() < kMarker2Least)
        Panel23->setWidth(kMarker2Least);
    alignSlideMarkers();
}

void Tvesk2e::alignSlideMarkers()
{
    // Called from the panels' resize handlers while the row is still being
    // made.
    if (!Splitter2)
        return;
    ui::alignRow({Panel22, Splitter1, Panel23, Splitter2});
}

// The monitor part is the partner's: a click there means to type.
void Tvesk2e::RichEdit27MouseDown() { RichEdit1->SetFocus(); }

} // namespace mirelo::input