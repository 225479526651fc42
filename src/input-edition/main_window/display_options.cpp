// The options around the smooth screen: the frameless display with its
// three function keys on the hidden key box Edit77, the mouse cursor over
// the screen, the notice for received text, the one-colour desktop cover,
// the fonts and background colours of the display and of the two parts
// below it, the page and explanation colours of every window, and the small
// pairs of the input pages that keep each other consistent. The metrics
// that fit a bare window and the cursor cycle are the suite's frameless
// screen rules; the cover is the platform's.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "input-edition/tool_windows/desktop_cover_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/karaoke_remote_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "suite/caption/frameless_screen.h"
#include "platform/text/cp932.h"
#include "platform/ui/desktop_cover.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace mirelo::input {

using text::intToStr;
using text::sj;
using ui::place;

namespace {

const char* const kFramelessNotice =
    "タグを消します。タグを表示させる（戻る）には、Ｆ１キーを押します。\n\n＜Ｆキーの機能＞\n"
    "Ｆ１：タグとキャプション部が現れます。\nＦ２：再描画します。（「再」ボタン）\n"
    "Ｆ３：表示専用画面の大きさに合わせた行数・行間に自動調整します。\n\n"
    "★★「枠無し」画面の表示調整は、Ａｒｖｏシリーズの「設定送信」ウィンドで行ってください。★★";
const char* const kAutoAdjustOff = "「表示１」ページの「行間を自動調整する」のチェックが入ってません。  ";
const char* const kNoFramelessInWordProcessor = "ワープロ画面の時は、「枠なし」にできません。";
const char* const kReceiveNoticeNote =
    "チェックを入れると、Ｍｉｒｅｌｏのウィンドが裏に隠れている時、\n"
    "表示部に文字が表示されるとタスクバーのアイコンが点滅して\n受信を知らせます。\n\n＜注意＞\n"
    "この機能は、ＯＳやパソコンの設定によって動作が異なります。\n"
    "標準的なＸＰ、２０００では、タスクバーのアイコンが点滅します。\n"
    "ＸＰ、２０００でも、パソコンの設定によっては、Ｍｉｒｅｌｏの\nウィンドが表に出て来る場合があります。  \n"
    "９５，９８，Ｍｅでは、Ｍｉｒｅｌｏのウィンドが表に出て来ます。\n\n＜ヒント＞\n"
    "この機能は、聴覚障害の方が会社のコミュニケーション・ツール\n"
    "（チャットで業務連絡などを行う）としてＭｉｒｅｌｏを利用する時の\nために追加しました。";
const char* const kBreakInsideInputFirst =
    "「入力部内で改行する」のチェックを入れてください。\n"
    "「入力部内で改行」せずに、単に「空行のみ改行」だけで使う場合は、チェックは必要ありません。";

// "Label<from>" to "Label<to>".
void addLabels(std::set<std::string>& into, int from, int to)
{
    for (int i = from; i <= to; ++i)
        into.insert("Label" + std::to_string(i));
}

std::set<std::string> labels(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<std::string> out;
    for (const auto& [from, to] : ranges)
        addLabels(out, from, to);
    return out;
}

// Every label below the control, groups and panels included.
template <typename Visit>
void eachLabel(ui::Control& c, const Visit& visit)
{
    for (const std::unique_ptr<ui::Control>& child : c.children()) {
        if (auto* label = dynamic_cast<ui::Label*>(child.get()))
            visit(*label);
        eachLabel(*child, visit);
    }
}

void takeFontColour(ui::Control& c, ui::Color colour)
{
    ui::FontSpec f = c.font();
    f.Color = colour;
    c.setFont(f);
}

// The keyboard focus after a display option: where typing goes in this
// layout.
void focusTyping(Tvesk2e& w)
{
    if (w.InputLayout == 0)
        w.Edit77->SetFocus();
    else
        w.RichEdit1->SetFocus();
}

// The mouse cursor over the screen: the display panel and the window, and
// the screen images that lie on them.
void setScreenCursor(Tvesk2e& w, ui::Cursor c)
{
    for (ui::Control* on : {static_cast<ui::Control*>(w.Panel6), static_cast<ui::Control*>(&w),
                            static_cast<ui::Control*>(w.Image1), static_cast<ui::Control*>(w.Image2)})
        on->setCursor(c);
}

} // namespace

void createDisplayOptionControls(Tvesk2e& w)
{
    // Page "表示１": the display's font and colour beside the automatic
    // metrics, the parts' beside their row counts, and the cover.
    ui::Control* screen = w.CheckBox67->Parent();
    w.Button1 = place<ui::Button>(screen, "Button1", 8, 42, 70, 24, sj("フォント"));
    w.Button2 = place<ui::Button>(screen, "Button2", 82, 42, 70, 24, sj("背景色"));
    ui::Control* parts = w.Edit6->Parent();
    w.Button3 = place<ui::Button>(parts, "Button3", 180, 18, 70, 24, sj("フォント"));
    w.Button4 = place<ui::Button>(parts, "Button4", 180, 44, 70, 24, sj("背景色"));
    auto* cover = place<ui::GroupBox>(w.TabDisplay1, "GroupBox29", 516, 28, 116, 70, sj("デスクトップをカバーする"));
    w.CheckBox9 = place<ui::CheckBox>(cover, "CheckBox9", 8, 18, 104, 20, sj("単一色でカバー"));
    w.Button8 = place<ui::Button>(cover, "Button8", 8, 42, 70, 24, sj("カバー色"));

    // Page "表示２": the cursor, the page colours.
    ui::TabSheet* d2 = w.TabDisplay2;
    auto* cursor = place<ui::GroupBox>(d2, "GroupBox31", 260, 160, 370, 70, sj("マウスカーソルの非表示"));
    w.CheckBox68 = place<ui::CheckBox>(cursor, "CheckBox68", 8, 18, 200, 20, sj("クリックすると消える"));
    place<ui::Label>(cursor, "Label106", 8, 44, 356, 14, sj("●「指」「非表示」「通常」の順に変化します。"));
    auto* pages = place<ui::GroupBox>(d2, "GroupBox32", 4, 252, 250, 50, sj("ページの背景色などの変更"));
    w.Button69 = place<ui::Button>(pages, "Button69", 8, 18, 80, 24, sj("背景色"));
    w.Button70 = place<ui::Button>(pages, "Button70", 92, 18, 80, 24, sj("説明文色"));
    w.Label34 = place<ui::Label>(pages, "Label34", 176, 23, 70, 14, sj("説明文字色"));

    // Page "入力１": the time limit's spinner beside its box.
    ui::Control* limit = w.Edit16->Parent();
    w.UpDown3 = place<ui::UpDown>(limit, "UpDown3", w.Edit16->Left() + w.Edit16->Width(), w.Edit16->Top(), 16,
                                  w.Edit16->Height(), 1, 32767, 15);

    w.FontDialog1.Font = w.RichEdit2->font();
    w.FontDialog2.Font = w.RichEdit1->font();
    w.FontDialog2.Font.Name = sj("ＭＳ Ｐゴシック");
    // A height of 15 pixels at 96 DPI, as the sizes are written: in points.
    w.FontDialog2.Font.Size = 11;
    w.ColorDialog1.Color = w.RichEdit2->color();
    w.ColorDialog2.Color = ui::clWhite;

    w.Edit77->OnKeyDown = [&w](int& key, ui::ShiftState shift) { w.Edit77KeyDown(key, shift); };
    w.Image1->OnClick = [&w]() { w.Image1Click(); };
    w.Image2->OnClick = [&w]() { w.Image2Click(); };
    w.CheckBox68->OnClick = [&w]() { w.CheckBox68Click(); };
    w.CheckBox69->OnClick = [&w]() { w.CheckBox69Click(); };
    w.CheckBox9->OnClick = [&w]() { w.CheckBox9Click(); };
    w.Button8->OnClick = [&w]() { w.Button8Click(); };
    w.Button1->OnClick = [&w]() { w.Button1Click(); };
    w.Button2->OnClick = [&w]() { w.Button2Click(); };
    w.Button3->OnClick = [&w]() { w.Button3Click(); };
    w.Button4->OnClick = [&w]() { w.Button4Click(); };
    w.Button69->OnClick = [&w]() { w.Button69Click(); };
    w.Button70->OnClick = [&w]() { w.Button70Click(); };
    w.CheckBox35->OnClick = [&w]() { w.CheckBox35Click(); };
    w.CheckBox36->OnClick = [&w]() { w.CheckBox36Click(); };
    w.UpDown3->OnClick = [&w]() { w.UpDown3Click(); };
    w.Edit16->OnChange = [&w]() { w.Edit16Change(); };
}

// ---------------------------------------------------------------------------
// The frameless display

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

// ---------------------------------------------------------------------------
// The mouse cursor and the notice for received text

void Tvesk2e::Image1Click()
{
    if (CheckBox68->Checked())
        setScreenCursor(*this, caption::nextCursorOfCycle(Panel6->Cursor()));
}

void Tvesk2e::Image2Click() { Image1Click(); }

void Tvesk2e::CheckBox68Click()
{
    if (!CheckBox68->Checked())
        setScreenCursor(*this, ui::Cursor::Default);
}

void Tvesk2e::CheckBox69Click()
{
    if (CheckBox69->Checked() && LayoutReady)
        warn(sj(kReceiveNoticeNote));
}

// ---------------------------------------------------------------------------
// The desktop cover

void Tvesk2e::CheckBox9Click()
{
    if (!program_.toolWindowsCreated())
        return;
    TForm9& cover = program_.desktopCoverWindow();
    if (!CheckBox9->Checked()) {
        cover.Hide();
        return;
    }
    const app::ScreenGeometry screen = services_.screens.primary();
    ui::placeDesktopCover(cover, *cover.Image1, ui::Rect{0, 0, screen.width, screen.height});
    ui::paintCoverColour(*cover.Image1, ColorDialog6.Color);
    cover.Show();
    // Shown again, this window stays in front of the cover.
    Show();
}

void Tvesk2e::Button8Click()
{
    CheckBox9->setChecked(false);
    if (!ColorDialog6.Execute(services_.dialogs) || !program_.toolWindowsCreated())
        return;
    ui::Canvas& canvas = program_.desktopCoverWindow().Image1->Picture().Canvas();
    canvas.Pen.Color = ColorDialog6.Color;
    canvas.Brush.Color = ColorDialog6.Color;
}

// ---------------------------------------------------------------------------
// Fonts and colours of the display and of the parts

void Tvesk2e::Button1Click()
{
    if (!FontDialog1.Execute(services_.dialogs))
        return;
    RichEdit2->setFont(FontDialog1.Font);
    Image1->Picture().Canvas().Font = RichEdit2->font();
    Image2->Picture().Canvas().Font = RichEdit2->font();
    Memo3->setFont(RichEdit2->font());
    PageControl1->setActivePage(TabSheet1);
    focusTyping(*this);
    AutoAdjustDisplayMetrics();
}

void Tvesk2e::Button2Click()
{
    if (!ColorDialog1.Execute(services_.dialogs))
        return;
    const ui::Color c = ColorDialog1.Color;
    RichEdit2->setColor(c);
    // As far as the window's client area: the next redraw fills the rest.
    for (ui::Image* image : {Image1, Image2}) {
        ui::fillOneColour(image->Picture(), c, Width(), Height());
        image->Invalidate();
    }
    PageControl1->setActivePage(TabSheet1);
    focusTyping(*this);
    RedrawScreen1();
}

namespace {

// The input part, the monitor part and the sub-input window's two boxes.
std::vector<ui::RichEdit*> partBoxes(Tvesk2e& w)
{
    std::vector<ui::RichEdit*> boxes{w.RichEdit1, w.RichEdit27};
    if (w.program().toolWindowsCreated()) {
        TForm14& sub = w.program().subInputWindow();
        boxes.push_back(sub.RichEdit1);
        boxes.push_back(sub.RichEdit2);
    }
    return boxes;
}

} // namespace

void Tvesk2e::Button3Click()
{
    if (!FontDialog2.Execute(services_.dialogs))
        return;
    for (ui::RichEdit* box : partBoxes(*this))
        box->setFont(FontDialog2.Font);
    LayoutInputArea();
    PageControl1->setActivePage(TabSheet1);
    AutoAdjustDisplayMetrics();
}

void Tvesk2e::Button4Click()
{
    if (!ColorDialog2.Execute(services_.dialogs))
        return;
    for (ui::RichEdit* box : partBoxes(*this))
        box->setColor(ColorDialog2.Color);
    PageControl1->setActivePage(TabSheet1);
}

// ---------------------------------------------------------------------------
// Page colours

// The fifteen windows whose pages take the page colours.
std::vector<ui::Form*> pageWindows(Tvesk2e& w)
{
    std::vector<ui::Form*> out{&w};
    if (!w.program().toolWindowsCreated())
        return out;
    Siblings& p = w.program();
    for (ui::Form* f : std::initializer_list<ui::Form*>{
             &p.eightPersonMonitorWindow(), &p.templatePreRollMonitorWindow(), &p.functionKeyMemoWindow(),
             &p.liaisonWindow(), &p.heldLinesMonitorWindow(), &p.desktopCoverWindow(), &p.templatePreRollWindow(),
             &p.subInputWindow(), &p.telopWindow(), &p.correctionMonitorWindow(), &p.slidePreRollSenderWindow(),
             &p.internetWindow(), &p.checkPaletteWindow(), &p.karaokeRemoteWindow()})
        out.push_back(f);
    return out;
}

void Tvesk2e::Button69Click()
{
    if (!ColorDialog3.Execute(services_.dialogs))
        return;
    for (ui::Form* f : pageWindows(*this))
        f->setColor(ColorDialog3.Color);
    // Hidden and shown again, the window repaints in its new colour.
    Hide();
    Show();
}

void Tvesk2e::Button70Click()
{
    if (!ColorDialog3.Execute(services_.dialogs))
        return;
    for (ui::Form* f : pageWindows(*this))
        takeFontColour(*f, ColorDialog3.Color);
    SetExplanationTextColor(ColorDialog3.Color);
}

void Tvesk2e::SetExplanationTextColor(ui::Color colour)
{
    // The typing statistics, the member numbers and the later option
    // groups keep their own colours.
    static const std::set<std::string> mainKeeps =
        labels({{111, 115}, {117, 133}, {137, 137}, {141, 141}, {144, 145}, {147, 147}, {149, 165}, {168, 168},
                {171, 171}, {174, 192}});
    eachLabel(*this, [&](ui::Label& l) {
        if (!mainKeeps.contains(l.Name()))
            takeFontColour(l, colour);
    });
    if (!program_.toolWindowsCreated())
        return;
    Siblings& p = program_;
    const std::vector<std::pair<ui::Form*, std::set<std::string>>> lists{
        {&p.eightPersonMonitorWindow(), labels({{1, 2}, {131, 131}})},
        {&p.templatePreRollMonitorWindow(), labels({{1, 3}})},
        {&p.functionKeyMemoWindow(), labels({{1, 3}, {117, 129}, {135, 135}, {164, 164}})},
        {&p.liaisonWindow(), labels({{1, 5}})},
        {&p.templatePreRollWindow(), labels({{1, 18}, {20, 20}})},
        {&p.subInputWindow(), labels({{1, 2}, {5, 5}, {58, 58}, {161, 161}})},
        {&p.telopWindow(), labels({{1, 25}})},
        {&p.slidePreRollSenderWindow(), labels({{1, 4}, {17, 17}, {30, 30}})},
        {&p.internetWindow(), labels({{1, 9}, {11, 15}, {17, 30}})},
        {&p.checkPaletteWindow(), labels({{1, 3}})},
        {&p.karaokeRemoteWindow(), labels({{1, 7}})},
    };
    // Not a structured binding: clang before 16 cannot capture one.
    for (const auto& list : lists) {
        const std::set<std::string>& names = list.second;
        eachLabel(*list.first, [&](ui::Label& l) {
            if (names.contains(l.Name()))
                takeFontColour(l, colour);
        });
    }
}

// ---------------------------------------------------------------------------
// Input-page pairs

void Tvesk2e::CheckBox35Click()
{
    if (!CheckBox35->Checked())
        CheckBox36->setChecked(false);
}

void Tvesk2e::CheckBox36Click()
{
    if (CheckBox36->Checked() && !CheckBox35->Checked()) {
        CheckBox36->setChecked(false);
        warn(sj(kBreakInsideInputFirst));
    }
}

void Tvesk2e::UpDown3Click() { ui::writePositionInto(*UpDown3, *Edit16); }

void Tvesk2e::Edit16Change()
{
    // An emptied box waits for the number being typed.
    if (!Edit16->Text().empty())
        ui::followEdit(*UpDown3, *Edit16);
}

} // namespace mirelo::input
