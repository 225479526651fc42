// The second-monitor mode: the caption screen runs in the second-monitor
// window (TFsub_disp) on a second display while this window keeps the
// input part and the word-processor view of the text. Its options are the
// group "2ndモニター用表示ウィンド" of the page "補助Ｗ": the switch, the
// window's border and front, scaling, and its size and place typed in
// pixels and applied by Enter.
#include "display-edition/main_window/main_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::intToStr;
using text::sj;

namespace {

// The carriage return character, which is what the four key handlers below compare a typed key
// with before they apply a box.
constexpr char kEnter = 13;

// Names which measure of the window a box holds. It picks both the bounds the number is checked
// against and the one setter that runs, so a new value needs a case in both places.
enum class Dimension { Width, Height, Left, Top };

// A typed size or place for the window: the box's integer, within what a
// window can be. A text that is no integer raises the conversion error the
// application reports; a number beyond the window bounds is refused with a
// message. Either way the window stays as it is.
void applyWindowBox(Tvesk2e& w, ui::Form& window, const ui::Edit& box, Dimension d)
{
    const int v = text::strToInt(box.Text());
    // Width and height are checked as extents, left and top as offsets. With Dimension::Left, size
    // is false, so the number goes to windowOffsetAllowed and a refusal speaks of the place
    // instead of the size.
    const bool size = d == Dimension::Width || d == Dimension::Height;
    if (size ? !ui::windowExtentAllowed(v) : !ui::windowOffsetAllowed(v)) {
        // The message quotes the box's text as typed, not the converted number, so the user sees
        // the entry that was refused.
        w.tell(sj("「") + box.Text() + sj("」はウィンドの") + sj(size ? "大きさ" : "位置") + sj("にできません。"));
        return;
    }
    // One setter runs for each call, so pressing Enter in one box leaves unapplied numbers in the
    // other three boxes alone.
    switch (d) {
    case Dimension::Width: window.setWidth(v); break;
    case Dimension::Height: window.setHeight(v); break;
    case Dimension::Left: window.setLeft(v); break;
    case Dimension::Top: window.setTop(v); break;
    }
}

} // namespace

// Builds the option group on the page and keeps in w the controls that the handlers use later; the
// plain labels are not kept. The handlers are attached last, once those pointers are set, because
// they reach the controls through w. The lambdas hold w by reference, so w must outlive these
// controls.
void createSecondMonitorControls(Tvesk2e& w)
{
    auto* g = place<ui::GroupBox>(w.TabAux, "GroupBox39", 4, 130, 500, 160, sj("2ndモニター用表示ウィンド"));
    place<ui::Label>(g, "Label159", 8, 18, 484, 14, sj("１台のパソコンに２つのディスプレイを接続した時に使います。"));
    w.Button68 = place<ui::Button>(g, "Button68", 8, 36, 150, 24, sj("２ｎｄモニターＷ表示"));
    w.CheckBox38 = place<ui::CheckBox>(g, "CheckBox38", 168, 38, 220, 20, sj("2ndモニターＷに表示する"));
    w.CheckBox39 = place<ui::CheckBox>(g, "CheckBox39", 8, 64, 120, 20, sj("枠なし＆前面"));
    w.CheckBox40 = place<ui::CheckBox>(g, "CheckBox40", 136, 64, 260, 20, sj("拡大縮小（ﾋﾞｯﾄﾏｯﾌﾟ背景使用）"));
    place<ui::Label>(g, "Label160", 8, 93, 20, 14, sj("幅"));
    // The four texts given here and below, 640 by 480 at 100 and 100, are only what the boxes
    // start with. Placing them applies nothing to the window; that takes Enter in a box.
    w.Edit45 = place<ui::Edit>(g, "Edit45", 30, 90, 50, 22, sj("640"));
    place<ui::Label>(g, "Label161", 86, 93, 28, 14, sj("高さ"));
    w.Edit46 = place<ui::Edit>(g, "Edit46", 116, 90, 50, 22, sj("480"));
    place<ui::Label>(g, "Label162", 176, 86, 20, 14, sj("横"));
    place<ui::Label>(g, "Label163", 176, 100, 28, 14, sj("位置"));
    w.Edit47 = place<ui::Edit>(g, "Edit47", 206, 90, 50, 22, sj("100"));
    place<ui::Label>(g, "Label164", 262, 86, 20, 14, sj("縦"));
    place<ui::Label>(g, "Label165", 262, 100, 28, 14, sj("位置"));
    w.Edit48 = place<ui::Edit>(g, "Edit48", 292, 90, 50, 22, sj("100"));
    w.Button71 = place<ui::Button>(g, "Button71", 352, 89, 80, 24, sj("位置表示"));
    place<ui::Label>(g, "Label166", 8, 118, 200, 14, sj("●大きさ位置のみ設定保存"));
    place<ui::Label>(g, "Label167", 210, 118, 200, 14, sj("●Enterで変更する。"));
    place<ui::Label>(g, "Label168", 8, 136, 484, 14, sj("「スライド前ロール」と「カラオケ」は表示しない。（文字カラは可）"));

    w.Button68->OnClick = [&w]() { w.Button68Click(); };
    w.CheckBox38->OnClick = [&w]() { w.CheckBox38Click(); };
    w.CheckBox39->OnClick = [&w]() { w.CheckBox39Click(); };
    w.CheckBox40->OnClick = [&w]() { w.CheckBox40Click(); };
    w.Edit45->OnKeyPress = [&w](char& key) { w.Edit45KeyPress(key); };
    w.Edit46->OnKeyPress = [&w](char& key) { w.Edit46KeyPress(key); };
    w.Edit47->OnKeyPress = [&w](char& key) { w.Edit47KeyPress(key); };
    w.Edit48->OnKeyPress = [&w](char& key) { w.Edit48KeyPress(key); };
    w.Button71->OnClick = [&w]() { w.Button71Click(); };
}

// Switches the caption output between this window and the second one. Both directions first bring
// the scroll to a stop between two lines, then size RichEdit2 for the layout CheckBox13 selects,
// and only then draw. The tick is refused while there are no inputters.
void Tvesk2e::CheckBox38Click()
{
    // Unticking the box from code runs this handler again. Without the flag, that nested run would
    // take the switching-off path below, set two inputters and lay the window out anew, although
    // the mode was never on.
    if (RefusingSecondMonitor)
        return;
    if (CheckBox38->Checked()) {
        if (InputterCount == 0) {
            warn(sj("表示専用（「０人」）では「２ｎｄモニター用表示」は使えません。\n"
                    "「表示１」ページの「入力人数は？」で「１人」または「２人」のボタンを押してください。"));
            // Back off, which switches nothing off: nothing was switched on.
            RefusingSecondMonitor = true;
            CheckBox38->setChecked(false);
            RefusingSecondMonitor = false;
            return;
        }
        warn(sj("「２ｎｄモニター用表示」は、メインウィンドと同じ大きさで表示します。\n"
                "「２ｎｄモニタウィンド」がメインウィンドより小さいと表示がはみ出し、大きいと表示\n"
                "に余白ができます。「拡大縮小」のチェックを入れると「２ｎｄモニタウィンド」の大き\n"
                "さに合わせて表示します。\n\n＜ヒント＞\n"
                "１）基本的には、メインウィンドの表示部を２ｎｄモニター用ウィンドに表示しているの\n"
                "ですが、「何行表示するか？」は、「表示１」ページの「行数マニュアル調整」の「表示\n"
                "行数」で指定することができます。\n\n"
                "メインウィンドを大きいままにして、２ｎｄモニタ表示ウィンドを小さくして表示するの\n"
                "には、次のようにします。\n"
                "　ａ）メインウィンドは、６４０×４８０の起動時のままにしておき \n"
                "　ｂ）「２ｎｄモニター用表示ウィンド」の大きさを３行表示に調整し \n"
                "　ｃ）「表示１」ページの「表示行数」を「３」にすると \n"
                "それぞれのウィンドの大きさは違いますが、３行表示ができます。 \n\n"
                "２）「２ｎｄモニター用表示ウィンド」は、メインウィンドと同じ大きさの表示を持って\n"
                "います。「２ｎｄモニター用表示ウィンド」の大きさを変えると開いたウィンドの大きさ\n"
                "の窓から、メインウィンドの大きさの表示を覗いている感じになります。つまり、「２ｎｄ\n"
                "モニター用表示ウィンド」の大きさを変えても、表示は変わらないのです。小さいウィンド\n"
                "にすると、メインウィンドの左上の一部が表示されるだけです。このことを理解するのに、\n"
                "「２ｎｄモニター用表示ウィンド」をマウスで大きく広げてみるとよいと思います。\n"
                "ただし、「拡大縮小」のチェックを入れると、メインウィンドの全体を「２ｎｄモニター\n"
                "用表示ウィンド」の大きさに拡大縮小コピーのように表示します。\n\n"
                "＜「デスクトップをカバー」を使う場合の注意＞\n"
                "「デスクトップをカバー」を使う場合は、「２ｎｄモニタ」は、メインウィンドの右側で上端を\n"
                "あわせてください。\n"
                "「デスクトップをカバー」した部分をクリックすると「２ｎｄモニタウィンド」が隠れます。\n"
                "これは、隠す時のためにそのようにしました。表示するには「２ｎｄモニタＷ表示」ボタンを\n"
                "押してください。"));
        // Display only cannot be chosen while the screen runs elsewhere.
        Button16->setVisible(false);
        Label27->setVisible(false);
        // The pointer is null when there is no such window yet. The mode is still switched on
        // then, just with nothing to show; Button68Click is the path that asks for the window
        // itself.
        if (TFsub_disp* second = program_.secondMonitorWindowIfMade())
            second->Show();
        Screen.scroll().Image2Mode = true;
        // An interval of 0 idles the scroll timer, so no tick moves a line while the scroll state
        // is being reset.
        Timer1->setInterval(0);
        // A sub-step of 0 means the scroll stands between two lines. A line that was half way in
        // is not finished but dropped to this state.
        Screen.scroll().SubStep = 0;
        if (CheckBox13->Checked()) {
            // With the shown line equal to the line count, no line is left pending to scroll in.
            Screen.scroll().ShownLine = Screen.scroll().LineCount;
            // Both sides take this window's height, so the text area is square: a height of 480
            // gives 480 by 480. The switching-off path uses Panel6's height for both instead.
            RichEdit2->setWidth(Height());
            RichEdit2->setHeight(Height());
        } else {
            Screen.scroll().restAt(RichEdit2->lineCount());
            RichEdit2->setWidth(Panel6->Width());
            RichEdit2->setHeight(Panel6->Height());
        }
        RedrawScreen1();
        RedrawScreen2();
        PageControl1->setActivePage(TabSheet1);
        ShowWordProcessorScreen();
        return;
    }

    // From here on the mode is being switched off, since the ticked case has returned above.
    Button16->setVisible(true);
    Label27->setVisible(true);
    CheckBox10->setChecked(false);
    CheckBox11->setChecked(false);
    Timer1->setInterval(0);
    Screen.scroll().SubStep = 0;
    if (CheckBox13->Checked()) {
        Screen.scroll().ShownLine = Screen.scroll().LineCount;
        RichEdit2->setWidth(Panel6->Height());
    } else {
        RichEdit2->setWidth(Panel6->Width());
    }
    RichEdit2->setHeight(Panel6->Height());
    Screen.scroll().Image2Mode = false;
    // Two inputters again, whatever there were.
    InputterCount = 2;
    // The layout and the screen shown after it come last, because the inputter count and
    // Image2Mode must already hold their new values.
    layOutForInputters(*this);
    ShowSmoothScreen();
}

// Shows the window before ticking the box, so a window that was hidden while the box stayed ticked
// comes back as well. The tick leads to CheckBox38Click, which does the actual switch.
void Tvesk2e::Button68Click()
{
    program_.secondMonitorWindow().Show();
    CheckBox38->setChecked(true);
}

// Border and front position follow the same tick, so this handler sets them together: no border
// goes with staying on top, and a normal border with the normal order.
void Tvesk2e::CheckBox39Click()
{
    TFsub_disp& second = program_.secondMonitorWindow();
    const bool on = CheckBox39->Checked();
    second.setBorderNone(on);
    second.setFormStyle(on ? ui::Form::Style::StayOnTop : ui::Form::Style::Normal);
    RedrawScreen1();
    RedrawScreen2();
}

// Turns scaling on or off together with the background display it depends on, then redraws both
// screens.
void Tvesk2e::CheckBox40Click()
{
    TFsub_disp& second = program_.secondMonitorWindow();
    if (CheckBox40->Checked()) {
        second.setImageFillsWindow(true);
        // The scaled copy is the composed screen, which the background
        // display composes: a plain one when no picture was loaded.
        CheckBox15->setChecked(true);
        // The label's caption serves as the record of whether background 1 holds a picture. These
        // two captions mean there is none; with another caption the loaded picture is kept.
        if (Label152->Caption() == sj("読み込み無し") || Label152->Caption() == sj("消去"))
            ClearBackground1();
        warn(sj("「拡大縮小」のチェックを入れるとメインウィンドの表示全体を「２ｎｄモニター用表示ウィンド」\n"
                "の大きさに拡大縮小コピーして表示します。\n\n＜注意＞\n"
                "この機能は、「背景のビットマップ」を使っているのでパソコンの負荷が高くなります。\n"
                "表示の遅いパソコンでは、スクロールが遅くなることがあります。\n\n"
                "「背景のビットマップ」の機能を使うために次の操作をしました。\n"
                "１）「表示２」ページの「背景のビットマップ」の「背景表示」のチェックを入れました。\n"
                "２）背景１を読み込んでいない時は、ビットマップ背景１の「消去」ボタンを押しました。"));
    } else {
        second.setImageFillsWindow(false);
        // The background display goes off even if it was on before scaling was chosen, which is
        // why the message asks for it to be ticked again.
        CheckBox15->setChecked(false);
        warn(sj("「表示２」ページの「背景のビットマップ」の「背景表示」のチェックを外しました。\n"
                "背景画を使っている時は、もう一度チェックを入れてください。\n\n"
                "「拡大縮小」のチェックを外すと、メインウィンドの大きさの画面になります。\n"
                "サブ表示画面がそれより小さければはみ出し、大きければ余白ができます。"));
    }
    RedrawScreen1();
    RedrawScreen2();
}

// Keys other than Enter do nothing here, so a half-typed number never reaches the window. The key
// itself is left unchanged.
void Tvesk2e::Edit45KeyPress(char& key)
{
    if (key == kEnter)
        applyWindowBox(*this, program_.secondMonitorWindow(), *Edit45, Dimension::Width);
}

void Tvesk2e::Edit46KeyPress(char& key)
{
    if (key == kEnter)
        applyWindowBox(*this, program_.secondMonitorWindow(), *Edit46, Dimension::Height);
}

void Tvesk2e::Edit47KeyPress(char& key)
{
    if (key == kEnter)
        applyWindowBox(*this, program_.secondMonitorWindow(), *Edit47, Dimension::Left);
}

void Tvesk2e::Edit48KeyPress(char& key)
{
    if (key == kEnter)
        applyWindowBox(*this, program_.secondMonitorWindow(), *Edit48, Dimension::Top);
}

// Copies the window's present place into the boxes, for example after it was dragged. Setting the
// texts does not move the window, as only Enter applies them. The size boxes are not refreshed.
void Tvesk2e::Button71Click()
{
    const TFsub_disp& second = program_.secondMonitorWindow();
    Edit47->setText(intToStr(second.Left()));
    Edit48->setText(intToStr(second.Top()));
}

} // namespace mirelo::display
