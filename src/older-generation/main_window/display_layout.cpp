// The caption screen's geometry: the start layout of the 640 x 480 window,
// the automatic rule from the display font and the window's height, the
// resize, "行数から行間を計算", "表示用" and the row boxes of the monitor and
// input parts. The metrics are display_metrics.h's; the members are the
// screen's scroll state.
#include "older-generation/main_window/main_window.h"

#include "older-generation/main_window/display_metrics.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::older {

using text::intToStr;
using text::sj;
using text::strToInt;

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr int kBeyondScreen = 20;

int screenHeight(const Tvesk2e& w) { return w.services().screens.primary().height; }

// The display box parked out of sight below the screen, as large as the
// display panel.
void parkDisplayBox(Tvesk2e& w)
{
    w.RichEdit2->setBounds(0, screenHeight(w) + kBeyondScreen, w.Panel6->Width(), w.Panel6->Height());
}

} // namespace

int Tvesk2e::metricHeight() const { return Height() - Panel1->Height(); }

void Tvesk2e::InitDisplayLayout()
{
    caption::ScrollState& s = Screen.scroll();
    // 1, 2: the window, the scroll at rest, the display box on the panel.
    setBounds(0, 0, kWindowWidth, kWindowHeight);
    s.ShownLine = RichEdit2->lineCount();
    s.SubStep = 0;
    RichEdit2->setBounds(0, 0, Panel6->Width(), Panel6->Height());
    // 3: the screen images beyond the screen, in the display's colour and font.
    const app::ScreenGeometry screen = services_.screens.primary();
    caption::sizeScreenImage(*Image1, screen.width + kBeyondScreen, screen.height + kBeyondScreen, *RichEdit2);
    caption::sizeScreenImage(*Image2, screen.width + kBeyondScreen, screen.height + kBeyondScreen, *RichEdit2);
    Memo3->setFont(RichEdit2->font());
    // 4: the members from their boxes.
    s.DisplayRows = caption::boundedRows(strToInt(Edit8->Text()));
    s.LineSpacing = caption::boundedSpacing(strToInt(Edit12->Text()));
    s.ScrollStep = caption::boundedStep(strToInt(Edit9->Text()));
    s.StepsPerLine = caption::boundedStepsPerLine(strToInt(Edit10->Text()), s.LineSpacing, s.ScrollStep);
    // 5 to 7: the spacing two sizes less 10, the rows it leaves, whole steps.
    DisplayMetrics m;
    if (doubledPointStartMetrics(metricHeight(), RichEdit2->font().Size, s.ScrollStep, m)) {
        Edit12->setText(intToStr(2 * RichEdit2->font().Size - 10));
        s.DisplayRows = m.rows;
        Edit8->setText(intToStr(s.DisplayRows));
        s.StepsPerLine = m.stepsPerLine;
        s.LineSpacing = m.spacing;
        Edit12->setText(intToStr(s.LineSpacing));
        Edit10->setText(intToStr(s.StepsPerLine));
    }
    // 8, 9: the collector, the modes, the acceleration.
    Memo3->setWidth(Panel6->Width());
    s.ScreenMode = 0;
    InputterMode = 2;
    Memo3->clear();
    WordProcessorRows = s.DisplayRows;
    s.AccelThreshold = strToInt(Edit43->Text());
    s.AccelFactor = strToInt(Edit44->Text());
    s.BaseStep = s.ScrollStep;
    s.Accelerating = false;
    // A flood leaves as many lines waiting as the acceleration needs.
    s.FloodKeepsThreshold = true;
    // 10: the composition colours are the platform's input method's; the
    // boxes take nothing of their own.
    // 11: the buffer's first lines; the tick is still idle.
    StartupDone = false;
    RichEdit2->setText(" ");
    RichEdit2->addLine(sj("文先頭　"));
    for (int i = 0; i < 20; ++i)
        RichEdit2->addLine("");
    // 12: the framed screen, the key box hidden, the history reset.
    FramelessMode = false;
    Edit77->setVisible(false);
    ResizeSkipCount = 0;
    Screen.resetLineHistory();
    // 13: the input part.
    Button14->setVisible(false);
    RichEdit27->setBounds(50, RichEdit27->Top(), 750, RichEdit27->Height());
    RichEdit1->setText(sj("入力部"));
    RichEdit1->setWidth(Panel1->Width());
    RichEdit27->setWidth(Panel1->Width() - 50);
    Panel1->setHeight(46 + InputPartMargin);
    Panel1->setTop(TabSheet1->Height() - Panel1->Height());
    Panel6->setHeight(TabSheet1->Height() - Panel1->Height());
    RichEdit1->setTop(23 + InputPartMargin);
    for (ui::Button* b : {Button13, Button12, Button14})
        b->setHeight(b->Height() + InputPartMargin);
    InputButtonHeight = Button13->Height();
    RichEdit27->setText(sj("モニター部"));
    // 14: the start values of state that other concerns own.
    MemberTable.InputGroup = 1;
    OwnLastChange = false;
    KaraokeLine = 20;
    BackgroundSlot = 1;
    RedrawAfterBatch = true;
}

void Tvesk2e::AutoAdjustDisplayMetrics()
{
    if (!CheckBox67->Checked())
        return;
    // The box wraps at the panel's width; sized at the panel's top, then
    // put back where it was.
    const int top = RichEdit2->Top();
    RichEdit2->setBounds(RichEdit2->Left(), 0, Panel6->Width(), Panel6->Height());
    RichEdit2->setTop(top);
    caption::ScrollState& s = Screen.scroll();
    DisplayMetrics m;
    if (!doubledPointMetrics(metricHeight(), RichEdit2->font().Size, s.ScrollStep, m))
        return;
    s.DisplayRows = m.rows;
    Edit8->setText(intToStr(s.DisplayRows));
    s.StepsPerLine = m.stepsPerLine;
    s.LineSpacing = m.spacing;
    Edit12->setText(intToStr(s.LineSpacing));
    Edit10->setText(intToStr(s.StepsPerLine));
    RedrawScreen1();
}

void Tvesk2e::FormResize()
{
    if (PageControl1->ActivePage() != TabSheet1)
        PageControl1->setActivePage(TabSheet1);
    for (ui::Image* image : {Image1, Image2}) {
        image->setWidth(Width());
        image->setHeight(Height());
    }
    if (ResizeSkipCount > 0) {
        --ResizeSkipCount;
        return;
    }
    ResizeSkipCount = 0;
    Edit19->setText(intToStr(Height()));
    Edit18->setText(intToStr(Width()));
    caption::ScrollState& s = Screen.scroll();
    RichEdit2->setBounds(0, s.ScreenMode == 1 ? 0 : screenHeight(*this) + kBeyondScreen, Panel6->Width(),
                         Panel6->Height());
    const int narrowed = Panel1->Width() - (s.ScreenMode == 1 ? 75 : 50);
    if (InputterMode == 1) {
        RichEdit1->setWidth(narrowed);
    } else {
        RichEdit27->setWidth(narrowed);
        RichEdit1->setWidth(Panel1->Width());
    }
    Memo3->setWidth(Panel6->Width());
    Memo3->setHeight(Panel6->Height());
    if (StartupDone) {
        if (CheckBox44->Checked())
            AutoAdjustDisplayMetrics();
        RedrawScreen1();
        RedrawScreen2();
    }
    s.restAt(RichEdit2->lineCount());
}

void Tvesk2e::Button9Click()
{
    caption::ScrollState& s = Screen.scroll();
    if (s.ScrollStep > 4) {
        Edit9->setText("2");
        s.ScrollStep = 2;
    }
    // Rows bounded at 0, so the divisor is at least 1.
    const int spacing = caption::boundedSpacing(metricHeight() / (caption::boundedRows(s.DisplayRows) + 1));
    s.LineSpacing = spacing;
    Edit12->setText(intToStr(s.LineSpacing));
    s.StepsPerLine = caption::stepsPerLine(s.LineSpacing, s.ScrollStep);
    s.LineSpacing = caption::boundedSpacing(s.StepsPerLine * s.ScrollStep);
    Edit12->setText(intToStr(s.LineSpacing));
    Edit10->setText(intToStr(s.StepsPerLine));
    // Back to the smooth screen.
    s.ScreenMode = 0;
    s.Accelerating = false;
    Edit9->setText(intToStr(s.BaseStep));
    parkDisplayBox(*this);
    s.restAt(RichEdit2->lineCount());
    RedrawScreen1();
    RichEdit2->setTabStop(false);
    Button14->setVisible(false);
    RichEdit27->setBounds(50, RichEdit27->Top(), 750, RichEdit27->Height());
    RichEdit1->setLeft(InputterMode == 1 ? 50 : 0);
    if (InputterMode == 1)
        RichEdit1->setWidth(Panel1->Width() - 50);
    RichEdit27->setWidth(Panel1->Width() - 50);
}

void Tvesk2e::CheckBox67Click()
{
    if (CheckBox67->Checked())
        AutoAdjustDisplayMetrics();
}

void Tvesk2e::Button16Click()
{
    InputterMode = 0;
    CheckBox66->setChecked(false);
    ShowScreenCursor(ui::Cursor::None);
    Panel1->setVisible(false);
    Edit77->setVisible(true);
    Edit77->SetFocus();
    PageControl1->setActivePage(TabSheet1);
    tell(sj("表示専用（「０人」）にしたのでスムーズ画面上ではマウスカーソルが消えるようになります。「１人」「２人」に戻せば、元通り現れます。"
            "また、「表示２」ページの「マウスカーソルの非表示」のチェックを入れた場合は、クリックするたびに「標準」「指」「消える」という順に変化します。\n\n"
            "＜Ｆキーの機能＞\nＦ１：タグとキャプション部が消えます。（枠なし表示）\nＦ２：再描画します。（「再」ボタン）\n"
            "Ｆ３：表示専用画面の大きさに合わせた行数・行間に自動調整します。"));
}

namespace {

// A row box of the monitor or the input part: empty becomes "1".
void rowBoxChanged(Tvesk2e& w, ui::Edit& box)
{
    if (box.Text().empty()) {
        box.setText("1");
        return;
    }
    strToInt(box.Text()); // no whole number: the conversion error
    w.RichEdit2->setWidth(w.Panel6->Width());
    w.RichEdit2->setHeight(w.Panel6->Height());
    w.Memo3->setWidth(w.Panel6->Width());
    w.Memo3->setHeight(w.Panel6->Height());
    w.AutoAdjustDisplayMetrics();
}

} // namespace

void Tvesk2e::Edit6Change() { rowBoxChanged(*this, *Edit6); }
void Tvesk2e::Edit96Change() { rowBoxChanged(*this, *Edit96); }

void Tvesk2e::Panel22Resize()
{
    if (Panel22->Width() < 50)
        Panel22->setWidth(50);
}

void Tvesk2e::Panel23Resize()
{
    if (Panel23->Width() < 20)
        Panel23->setWidth(20);
}

} // namespace mirelo::older
