// The template pre-roll's creation, its views and its roll file.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "input-edition/main_window/main_window.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <algorithm>
#include <string>

namespace mirelo::input {

using text::sj;
using Align = ui::Control::Align;
using ui::place;

namespace {

// Pairs of description and pattern parted by bars. The load and the save dialog share this filter
// and the default name below, so a roll saved under the suggested name is the one the load dialog
// suggests again.
constexpr const char* kRollFilter = "テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";
constexpr const char* kRollFileName = "テンプレート前ロール.txt";

// Fills the panel it is given and follows its size through the client alignment, so showRolls
// arranges the panels and never the edit boxes themselves. Word wrap is off, which keeps one
// prepared line on one row however narrow the panel gets.
ui::RichEdit* makeRoll(ui::Panel* panel, const char* name)
{
    auto* r = place<ui::RichEdit>(panel, name, 0, 0, panel->Width(), panel->Height());
    r->setAlign(Align::Client);
    r->setWordWrap(false);
    // The limit for typing at the start. LoadRollFile raises it for a larger file, and ClearRoll
    // brings it back.
    r->setMaxLength(static_cast<int>(roll::kRollCapacity));
    ui::FontSpec f = r->font();
    f.Name = sj("ＭＳ Ｐゴシック");
    f.Size = 9; // 12 pixels
    r->setFont(f);
    return r;
}

// A hidden memo that splits an appended file into lines for LoadRollFile. Its size on the form
// does not matter, and wrapping is off so that a long line of the file is not handed over in
// pieces.
ui::Memo* makeLineBuffer(ui::Form* form, const char* name)
{
    auto* m = place<ui::Memo>(form, name, 0, 0, 10, 10);
    m->setVisible(false);
    m->setWordWrap(false);
    m->setMaxLength(static_cast<int>(roll::kRollCapacity));
    return m;
}

} // namespace

// Builds from the outside in, since each control needs its parent first, then fills the rolls,
// connects the handlers, opens the sockets and ends with FormCreate, which sets the first view.
// The order matters because wire and showRolls use the control pointers without testing them, and
// those are null until the control is placed.
TForm11::TForm11(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form11", "テンプレート・前ロール(ctrl+n)", true)
{
    setBounds(0, 40, 640, 350);
    opensBesideMainWindowFrom(0, 40);
    // The options across the top: views, file and clearing at the left,
    // the pages beside them; a splitter under them, the rolls below.
    Panel3 = place<ui::Panel>(this, "Panel3", 0, 0, 640, 121);
    Panel3->setAlign(Align::Top);
    Panel1 = place<ui::Panel>(Panel3, "Panel1", 0, 0, 335, 121);
    Panel1->setAlign(Align::Left);
    Splitter4 = place<ui::Splitter>(Panel3, "Splitter4", 335, 0, 3, 121);
    Splitter4->setAlign(Align::Left);
    // The splitter changes the width of Panel1; the pages take what is left of Panel3 through
    // their client alignment.
    Splitter4->setResized(Panel1);
    createPanel1();
    createPages();
    Splitter1 = place<ui::Splitter>(this, "Splitter1", 0, 121, 640, 3);
    Splitter1->setAlign(Align::Top);
    Splitter1->setResized(Panel3);
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 124, 640, 226);
    Panel2->setAlign(Align::Client);
    // The starting widths add up to the whole area: 212 + 3 + 212 + 3 + 210 = 640. No alignment is
    // set here, because it depends on the view and showRolls assigns it.
    Panel4 = place<ui::Panel>(Panel2, "Panel4", 0, 0, 212, 226);
    Splitter2 = place<ui::Splitter>(Panel2, "Splitter2", 212, 0, 3, 226);
    Panel5 = place<ui::Panel>(Panel2, "Panel5", 215, 0, 212, 226);
    Splitter3 = place<ui::Splitter>(Panel2, "Splitter3", 427, 0, 3, 226);
    Panel6 = place<ui::Panel>(Panel2, "Panel6", 430, 0, 210, 226);
    Splitter2->setResized(Panel4);
    Splitter3->setResized(Panel5);
    RichEdit1 = makeRoll(Panel4, "RichEdit1");
    RichEdit2 = makeRoll(Panel5, "RichEdit2");
    RichEdit3 = makeRoll(Panel6, "RichEdit3");
    // The rolls open with a help text and two examples rather than empty. Loading with "追加"
    // unticked replaces them; with it ticked, the file goes after them.
    RichEdit1->setText(roll::helpText());
    RichEdit2->setText(roll::pictureExample());
    RichEdit3->setText(roll::coverExample());
    Memo1 = makeLineBuffer(this, "Memo1");
    Memo2 = makeLineBuffer(this, "Memo2");
    Memo3 = makeLineBuffer(this, "Memo3");
    // Roll 1 stands for the three rolls here: they were made with the same font, and the dialogs
    // later pass their choice to each of them.
    ui::FontSpec f = RichEdit1->font();
    FontDialog1.Font = f;
    ColorDialog1.Color = RichEdit1->color();
    // Comes after the starting texts and ticks are in place, so setting those up runs none of the
    // handlers connected here.
    wire();
    createFlow();
    // The station hands out a reference and the window keeps its address without owning the
    // socket. The receiver captures this window, so the window has to outlive whatever can still
    // be delivered to it.
    NMUDP1 = &main.LanStation.open(PortRole::PreRollMonitorLower,
                                   [this](const Bytes& t, const std::string& from) { NMUDP1DataReceived(t, from); });
    NMUDP2 = &main.LanStation.open(PortRole::PreRollMonitorUpper,
                                   [this](const Bytes& t, const std::string& from) { NMUDP2DataReceived(t, from); });
    NMUDP5 = openCueLinkage();
    createFindControls();
    // Called directly as the last step, once the panels, splitters and buttons it touches exist.
    FormCreate();
}

void TForm11::createPanel1()
{
    ui::Panel* p = Panel1;
    // Kept as a member as well, unlike the other groups on this panel, because the find and
    // replace dialogs are opened beside it.
    auto* views = GroupBox1 = place<ui::GroupBox>(p, "GroupBox1", 4, 2, 160, 56, sj("表示する前ロールは？"));
    RadioButton1 = place<ui::RadioButton>(views, "RadioButton1", 6, 18, 30, 18, sj("１"), true);
    RadioButton2 = place<ui::RadioButton>(views, "RadioButton2", 36, 18, 30, 18, sj("２"));
    RadioButton3 = place<ui::RadioButton>(views, "RadioButton3", 66, 18, 30, 18, sj("３"));
    RadioButton4 = place<ui::RadioButton>(views, "RadioButton4", 96, 18, 50, 18, sj("１２"));
    RadioButton5 = place<ui::RadioButton>(views, "RadioButton5", 6, 36, 60, 18, sj("１２３"));
    // Positions count from the parent control, not from the window: Button36 at 6, 18 in this box
    // at 168, 2 stands at 174, 20 in Panel1.
    auto* load = place<ui::GroupBox>(p, "GroupBox2", 168, 2, 162, 56, sj("前ロールの読み込み"));
    Button36 = place<ui::Button>(load, "Button36", 6, 18, 28, 22, sj("１"));
    Button48 = place<ui::Button>(load, "Button48", 36, 18, 28, 22, sj("２"));
    Button49 = place<ui::Button>(load, "Button49", 66, 18, 28, 22, sj("３"));
    CheckBox1 = place<ui::CheckBox>(load, "CheckBox1", 100, 20, 58, 18, sj("追加"));
    auto* save = place<ui::GroupBox>(p, "GroupBox3", 4, 60, 100, 50, sj("保存"));
    // Plain ASCII digits have the same bytes in CP932, so these captions need no conversion, while
    // the full-width digits above go through sj.
    Button1 = place<ui::Button>(save, "Button1", 6, 18, 28, 22, "1");
    Button4 = place<ui::Button>(save, "Button4", 36, 18, 28, 22, "2");
    Button5 = place<ui::Button>(save, "Button5", 66, 18, 28, 22, "3");
    auto* clear = place<ui::GroupBox>(p, "GroupBox4", 168, 60, 100, 50, sj("消去"));
    Button6 = place<ui::Button>(clear, "Button6", 6, 18, 28, 22, "1");
    Button7 = place<ui::Button>(clear, "Button7", 36, 18, 28, 22, "2");
    Button8 = place<ui::Button>(clear, "Button8", 66, 18, 28, 22, "3");
}

void TForm11::createPages()
{
    // Starts where Splitter4 ends, 335 + 3 = 338, and takes the remaining 302 of the 640. The
    // client alignment keeps that true as the splitter moves.
    PageControl1 = place<ui::PageControl>(Panel3, "PageControl1", 338, 0, 302, 121);
    PageControl1->setAlign(Align::Client);
    // Makes one page under PageControl1 with the caption converted to CP932. The sheets share one
    // size, so the positions used below can be checked against 294 by 93.
    const auto page = [this](const char* name, const char* caption) {
        auto* t = ui::Control::create<ui::TabSheet>(PageControl1, name, sj(caption));
        t->setBounds(0, 0, 294, 93);
        return t;
    };
    ui::TabSheet* other1 = page("TabSheet1", "他１");
    ui::TabSheet* other2 = page("TabSheet2", "他２");
    ui::TabSheet* slide = page("TabSheet3", "ﾛｰﾙ1ｽﾗｲﾄﾞ風");
    ui::TabSheet* send1 = page("TabSheet4", "設定送1");
    ui::TabSheet* send2 = page("TabSheet5", "設定送2");
    ui::TabSheet* telopPage = page("TabSheet6", "ﾃﾛｯﾌﾟ");
    ui::TabSheet* monitor = page("TabSheet7", "ﾓﾆﾀｰ");
    PageControl1->setActivePage(other2);

    auto* look = place<ui::GroupBox>(other1, "GroupBox5", 4, 2, 160, 44, sj("色・ﾌｫﾝﾄ"));
    Button2 = place<ui::Button>(look, "Button2", 6, 16, 70, 22, sj("フォント"));
    Button3 = place<ui::Button>(look, "Button3", 80, 16, 70, 22, sj("背景色"));
    place<ui::Label>(other1, "Label1", 4, 50, 288, 14, sj("●Ｆ１キー：送信　Ｆ９：Ｕｎｄｏ　Ｆ１２：空行　"));
    place<ui::Label>(other1, "Label2", 4, 64, 288, 14, sj("先頭が半角「<-」はコメント行"));
    place<ui::Label>(other1, "Label3", 4, 78, 288, 14, sj("反転行を誤って消した。→Ctrl+Zで戻せる。"));

    auto* caret = place<ui::GroupBox>(other2, "GroupBox6", 4, 2, 286, 88, sj("カーソルの送り方"));
    CheckBox3 = place<ui::CheckBox>(caret, "CheckBox3", 6, 16, 140, 18, sj("ｶｰｿﾙより前を送る。"));
    CheckBox2 = place<ui::CheckBox>(caret, "CheckBox2", 146, 16, 136, 18, sj("送った部分は消す。"));
    place<ui::Label>(caret, "Label4", 6, 40, 70, 16, sj("進める桁数"));
    // The starting text is set before wire connects OnChange, so Edit1Change first runs on a later
    // change.
    Edit1 = place<ui::Edit>(caret, "Edit1", 78, 38, 40, 20, "1");
    CheckBox22 = place<ui::CheckBox>(caret, "CheckBox22", 6, 62, 160, 18, sj("消文を前行に追加"));

    CheckBox17 = place<ui::CheckBox>(slide, "CheckBox17", 6, 6, 160, 18, sj("「`@」行まで表示"));
    Button16 = place<ui::Button>(slide, "Button16", 170, 4, 80, 22, sj("最初から"));
    place<ui::Label>(slide, "Label5", 6, 30, 200, 16, sj("複数行を一気表示"));

    place<ui::Label>(send1, "Label6", 4, 0, 200, 14, sj("●パートナーに送信する。"));
    auto* picture = place<ui::GroupBox>(send1, "GroupBox7", 4, 14, 100, 76, sj("背景画を送信"));
    place<ui::Label>(picture, "Label7", 6, 14, 80, 14, sj("●ﾛｰﾙ２で"));
    CheckBox14 = place<ui::CheckBox>(picture, "CheckBox14", 6, 28, 90, 18, sj("画を送信"));
    Button10 = place<ui::Button>(picture, "Button10", 6, 48, 40, 22, "on");
    Button11 = place<ui::Button>(picture, "Button11", 50, 48, 40, 22, "off");
    auto* cover = place<ui::GroupBox>(send1, "GroupBox8", 108, 14, 182, 76, sj("ﾃﾞｽｸﾄｯﾌﾟのｶﾊﾞｰを送信"));
    place<ui::Label>(cover, "Label8", 6, 14, 72, 14, sj("●ﾛｰﾙ３で"));
    place<ui::Label>(cover, "Label9", 78, 14, 102, 14, sj("ｶﾊﾞｰを表示/非表示"));
    CheckBox15 = place<ui::CheckBox>(cover, "CheckBox15", 6, 30, 100, 18, sj("画を送信---->"));
    Button12 = place<ui::Button>(cover, "Button12", 108, 28, 34, 20, "on");
    Button13 = place<ui::Button>(cover, "Button13", 144, 28, 34, 20, "off");
    // The second row of the roll 3 box: Button14 and Button15 belong to this switch, Button12 and
    // Button13 to the picture switch above it.
    CheckBox16 = place<ui::CheckBox>(cover, "CheckBox16", 6, 52, 100, 18, sj("html(URL)送信"));
    Button14 = place<ui::Button>(cover, "Button14", 108, 50, 34, 20, "on");
    Button15 = place<ui::Button>(cover, "Button15", 144, 50, 34, 20, "off");

    place<ui::Label>(send2, "Label10", 4, 0, 200, 14, sj("●パートナーに送信する。"));
    auto* speed = place<ui::GroupBox>(send2, "GroupBox9", 4, 14, 152, 70, sj("ｽｸﾛｰﾙ速度"));
    place<ui::Label>(speed, "Label11", 6, 16, 80, 14, sj("移動量を変更"));
    Edit3 = place<ui::Edit>(speed, "Edit3", 6, 34, 50, 20, "2");
    // The range is 1 to 100, and the starting position 2 matches the text given to Edit3; change
    // the two together.
    UpDown2 = place<ui::UpDown>(speed, "UpDown2", 56, 34, 16, 20, 1, 100, 2);
    place<ui::Label>(speed, "Label12", 76, 36, 74, 14, sj("変更で即送信"));

    place<ui::Label>(telopPage, "Label13", 4, 0, 200, 14, sj("●F1キーでﾃﾛｯﾌﾟに送信する。"));
    auto* rolls = place<ui::GroupBox>(telopPage, "GroupBox10", 4, 14, 100, 40, sj("送信する前ロール"));
    CheckBox6 = place<ui::CheckBox>(rolls, "CheckBox6", 6, 16, 30, 18, sj("１"));
    CheckBox7 = place<ui::CheckBox>(rolls, "CheckBox7", 36, 16, 30, 18, sj("２"));
    CheckBox8 = place<ui::CheckBox>(rolls, "CheckBox8", 66, 16, 30, 18, sj("３"));
    CheckBox4 = place<ui::CheckBox>(telopPage, "CheckBox4", 108, 16, 80, 18, sj("LAN流す"), true);
    CheckBox5 = place<ui::CheckBox>(telopPage, "CheckBox5", 190, 16, 100, 18, sj("自分に表示"), true);
    CheckBox13 = place<ui::CheckBox>(telopPage, "CheckBox13", 108, 36, 150, 18, sj("表示を左端で止める。"));
    Button9 = place<ui::Button>(telopPage, "Button9", 214, 56, 76, 22, sj("表示消去"));
    CheckBox23 = place<ui::CheckBox>(telopPage, "CheckBox23", 4, 58, 208, 18, sj("カンマで区切った設定も送信する。"));
    place<ui::Label>(telopPage, "Label14", 4, 78, 288, 14, sj("最大500字可。設定は「お知らせ」ウィンドで指定。"));

    auto* feed = place<ui::GroupBox>(monitor, "GroupBox11", 4, 2, 203, 66, sj("モニターに送信"));
    CheckBox9 = place<ui::CheckBox>(feed, "CheckBox9", 8, 18, 100, 20, sj("斑全員に送信"));
    CheckBox11 = place<ui::CheckBox>(feed, "CheckBox11", 110, 18, 88, 20, sj("ﾊﾟｰﾄﾅｰのみ"));
    CheckBox10 = place<ui::CheckBox>(feed, "CheckBox10", 8, 42, 100, 20, sj("自分に表示"));
}

// Expects the controls of createPanel1, createPages and the layout to exist, as it dereferences
// each pointer. The controls made by createFlow, openCueLinkage and createFindControls are not
// connected here, since they do not exist yet when this runs.
void TForm11::wire()
{
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    Button36->OnClick = [this] { Button36Click(); };
    Button48->OnClick = [this] { Button48Click(); };
    Button49->OnClick = [this] { Button49Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    CheckBox3->OnClick = [this] { CheckBox3Click(); };
    Splitter1->OnMoved = [this] { Splitter1Moved(); };
    Splitter2->OnMoved = [this] { Splitter2Moved(); };
    Splitter3->OnMoved = [this] { Splitter3Moved(); };
    Splitter4->OnMoved = [this] { Splitter4Moved(); };
    // The key goes in by reference, so the handler can change it for the caller; key-up below
    // passes a copy.
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState s) { RichEdit1KeyDown(key, s); };
    RichEdit2->OnKeyDown = [this](int& key, ui::ShiftState s) { RichEdit2KeyDown(key, s); };
    RichEdit3->OnKeyDown = [this](int& key, ui::ShiftState s) { RichEdit3KeyDown(key, s); };
    RichEdit1->OnKeyUp = [this](int key) { RichEdit1KeyUp(key); };
    RichEdit2->OnKeyUp = [this](int key) { RichEdit2KeyUp(key); };
    RichEdit3->OnKeyUp = [this](int key) { RichEdit3KeyUp(key); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button11->OnClick = [this] { Button11Click(); };
    Button12->OnClick = [this] { Button12Click(); };
    Button13->OnClick = [this] { Button13Click(); };
    Button14->OnClick = [this] { Button14Click(); };
    Button15->OnClick = [this] { Button15Click(); };
    Button16->OnClick = [this] { Button16Click(); };
    // These three switches need no action of their own when clicked: the tick is the whole
    // setting, and the click just gives the focus back to the roll.
    CheckBox4->OnClick = [this] { FocusSelectedRoll(); };
    CheckBox5->OnClick = [this] { FocusSelectedRoll(); };
    CheckBox13->OnClick = [this] { FocusSelectedRoll(); };
    CheckBox6->OnClick = [this] { CheckBox6Click(); };
    CheckBox7->OnClick = [this] { CheckBox7Click(); };
    CheckBox8->OnClick = [this] { CheckBox8Click(); };
    CheckBox14->OnClick = [this] { CheckBox14Click(); };
    CheckBox15->OnClick = [this] { CheckBox15Click(); };
    CheckBox16->OnClick = [this] { CheckBox16Click(); };
    CheckBox17->OnClick = [this] { CheckBox17Click(); };
    CheckBox22->OnClick = [this] { CheckBox22Click(); };
    CheckBox23->OnClick = [this] { CheckBox23Click(); };
    CheckBox9->OnClick = [this] { CheckBox9Click(); };
    CheckBox11->OnClick = [this] { CheckBox11Click(); };
    CheckBox10->OnClick = [this] { CheckBox10Click(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    UpDown2->OnClick = [this] { UpDown2Click(); };
}

// Sets the button and the panels together, because they are read separately: rollShown and
// FocusSelectedRoll go by the radio buttons, while showRolls arranges the panels from its argument
// alone. A view set on one side must be set on the other.
void TForm11::FormCreate()
{
    setBounds(0, 40, 640, 350);
    RadioButton1->setChecked(true);
    showRolls(1);
}

// ---------------------------------------------------------------------------
// Views

void TForm11::showRolls(int view)
{
    // view: 1, 2, 3 one roll alone; 12 rolls 1 and 2; 123 all three.
    const int w = Width();
    // The view number reads as the digits of the rolls shown: 12 makes the first two flags true
    // and the third false. A value outside the five leaves the three flags false and so shows no
    // roll.
    const bool one = view == 1 || view == 12 || view == 123;
    const bool two = view == 2 || view == 12 || view == 123;
    const bool three = view == 3 || view == 123;
    // Starts each change of view from a clean state. Going from 123 to 2, Panel4 and Panel5 would
    // otherwise still be aligned left with their old widths. The splitters are just hidden here
    // and get their alignment again in the views that use them.
    Splitter2->setVisible(false);
    Splitter3->setVisible(false);
    for (ui::Panel* p : {Panel4, Panel5, Panel6}) {
        p->setVisible(false);
        p->setAlign(Align::None);
    }
    // At a width of 640, roll 1 gets 320; Panel5 fills what remains after the splitter, so no
    // width is set for it.
    if (view == 12) {
        Panel4->setWidth(w / 2);
        Panel4->setAlign(Align::Left);
        Splitter2->setAlign(Align::Left);
        Panel5->setAlign(Align::Client);
        Splitter2->setVisible(true);
    } else if (view == 123) {
        // The division drops the remainder: 640 / 3 gives 213 for each of the first two rolls, and
        // Panel6, as the client, takes the rest whatever the rounding.
        Panel4->setWidth(w / 3);
        Panel5->setWidth(w / 3);
        Panel4->setAlign(Align::Left);
        Splitter2->setAlign(Align::Left);
        Panel5->setAlign(Align::Left);
        Splitter3->setAlign(Align::Left);
        Panel6->setAlign(Align::Client);
        Splitter2->setVisible(true);
        Splitter3->setVisible(true);
    } else {
        (view == 1 ? Panel4 : view == 2 ? Panel5 : Panel6)->setAlign(Align::Client);
    }
    // Shown after the alignments are set, so the panels appear in their final arrangement.
    Panel4->setVisible(one);
    Panel5->setVisible(two);
    Panel6->setVisible(three);
    if (view == 12 || view == 123)
        ui::alignRow({Panel4, Splitter2, Panel5, Splitter3, Panel6});
}

// Like the four handlers below, takes the button out of the tab order, lays out the view and then
// sets the focus. The focus has to come last, because showRolls hides the three panels for a
// moment.
void TForm11::RadioButton1Click()
{
    RadioButton1->setTabStop(false);
    showRolls(1);
    FocusSelectedRoll();
}

void TForm11::RadioButton2Click()
{
    RadioButton2->setTabStop(false);
    showRolls(2);
    // Called for views 2 and 3, the two that leave out roll 1. Views 12 and 123 still show it, so
    // a running flow may go on there.
    StopAutoFlowWithoutRoll1();
    FocusSelectedRoll();
}

void TForm11::RadioButton3Click()
{
    RadioButton3->setTabStop(false);
    showRolls(3);
    StopAutoFlowWithoutRoll1();
    FocusSelectedRoll();
}

void TForm11::RadioButton4Click()
{
    RadioButton4->setTabStop(false);
    showRolls(12);
    FocusSelectedRoll();
}

void TForm11::RadioButton5Click()
{
    RadioButton5->setTabStop(false);
    showRolls(123);
    FocusSelectedRoll();
}

// Goes by the radio buttons, with k counted from 0. With "１２" checked, k = 0 and k = 1 give true
// and k = 2 gives false, which is why the last case does not ask for both. A k outside 0 to 2,
// such as the -1 of checkedRoll, gives false.
bool TForm11::rollShown(int k) const
{
    const bool both = RadioButton4->Checked(), all = RadioButton5->Checked();
    switch (k) {
    case 0: return RadioButton1->Checked() || both || all;
    case 1: return RadioButton2->Checked() || both || all;
    case 2: return RadioButton3->Checked() || all;
    default: return false;
    }
}

// Tests from left to right, so the first checked button decides. Callers have to sort out -1
// before passing the result to rollBox, which uses it as an array index without a check.
int TForm11::checkedRoll(const ui::RadioButton* one, const ui::RadioButton* two, const ui::RadioButton* three)
{
    return one->Checked() ? 0 : two->Checked() ? 1 : three->Checked() ? 2 : -1;
}

// The message comes first and the focus afterwards, so that typing goes on in the roll once the
// message is closed. Unticking shows nothing.
void TForm11::explainWhenTicked(const ui::CheckBox& box, const char* explanation)
{
    if (box.Checked())
        main_.warn(sj(explanation));
    FocusSelectedRoll();
}

void TForm11::rollChoiceClicked(ui::RadioButton& button)
{
    button.setTabStop(false);
    FocusSelectedRoll();
}

void TForm11::FocusSelectedRoll()
{
    // A window that is not visible leaves the focus where it is.
    if (!Visible())
        return;
    // Views 12 and 123 fall through to roll 1, which both of them show, so the focus never goes to
    // a roll the checked view hides.
    if (RadioButton2->Checked())
        RichEdit2->SetFocus();
    else if (RadioButton3->Checked())
        RichEdit3->SetFocus();
    else
        RichEdit1->SetFocus();
}

void TForm11::CheckBox1Click() { FocusSelectedRoll(); }

void TForm11::CheckBox2Click() { FocusSelectedRoll(); }

void TForm11::CheckBox3Click()
{
    // Sending up to the caret and showing up to a "`@" line exclude each other, so ticking this
    // one unticks the other. Unticking it does not bring the other back.
    if (CheckBox3->Checked())
        CheckBox17->setChecked(false);
    FocusSelectedRoll();
}

void TForm11::Button2Click()
{
    // Read again at each click, so the dialog opens with the font in use now. A cancelled dialog
    // changes nothing; an accepted one gives the three rolls the same font.
    FontDialog1.Font = RichEdit1->font();
    if (FontDialog1.Execute(services_.dialogs))
        for (ui::RichEdit* r : {RichEdit1, RichEdit2, RichEdit3})
            r->setFont(FontDialog1.Font);
}

void TForm11::Button3Click()
{
    // Follows the same pattern as the font: roll 1 supplies the starting colour, and the choice
    // goes to the three rolls.
    ColorDialog1.Color = RichEdit1->color();
    if (ColorDialog1.Execute(services_.dialogs))
        for (ui::RichEdit* r : {RichEdit1, RichEdit2, RichEdit3})
            r->setColor(ColorDialog1.Color);
}

void TForm11::Splitter1Moved()
{
    // Keeps a thin strip of the option panel when the splitter is pushed to the top: a height of 0
    // becomes 2, while 1 is left as it is.
    if (Panel3->Height() < 1)
        Panel3->setHeight(2);
}

// ---------------------------------------------------------------------------
// The roll file

void TForm11::message(const Bytes& cp932Text) { main_.warn(cp932Text); }

void TForm11::LoadRoll(int k)
{
    // The dialog belongs to the main window, so its extension, name, filter and folder are set
    // again before each use rather than relied on from the last one.
    ui::OpenDialog& d = main_.OpenDialog1;
    d.prepare("txt", kRollFileName, kRollFilter, main_.Startup.programFolder());
    // Cancelling leaves the view, the focus and the roll's text as they were.
    if (!d.Execute(services_.dialogs))
        return;
    (std::array{RadioButton1, RadioButton2, RadioButton3}[static_cast<std::size_t>(k)])->setChecked(true);
    rollBox(k)->SetFocus();
    // The result can be dropped here, because LoadRollFile reports a failed read itself.
    LoadRollFile(k, d.Path);
}

// Reads the file completely before touching the roll, which is how a failed read leaves the text
// whole. Then it raises the limit, replaces or appends, measures the result and lowers the limit
// again if the text fits. A size notice at the end does not make the load a failure: the result is
// still true.
bool TForm11::LoadRollFile(int k, const std::filesystem::path& file)
{
    // The read limit is also the limit takeCapacity sets on the roll, so a file accepted here fits
    // when it replaces the text.
    const sys::FileRead read = sys::readWholeFile(file, roll::kRollFileReadLimit);
    if (!read.ok()) {
        // Shown whatever the warning switch: the roll is not what was asked for.
        services_.dialogs.showError(read.outcome == sys::FileRead::Outcome::TooLarge
                                        ? sj("ファイルが大きすぎます。")
                                        : sj("ファイルが読めません。") + sj(read.error));
        return false;
    }
    ui::RichEdit* r = rollBox(k);
    // A load is no typing: it may bring the roll beyond its capacity, and
    // typing may then go on up to the load limit.
    takeCapacity(k);
    if (!CheckBox1->Checked()) {
        r->setText(read.bytes);
    } else {
        ui::Memo* buffer = std::array{Memo1, Memo2, Memo3}[static_cast<std::size_t>(k)];
        // The buffer was made with the roll capacity, but a file may run up to the read limit, so
        // its limit is lifted before the text goes in.
        buffer->setMaxLength(0);
        buffer->setText(read.bytes);
        // Each line a new line after the roll's text: a last line without
        // its line break gets it first, or an empty line of the file would
        // only end that line.
        r->selectAll();
        const int end = r->SelLength();
        if (end > 0 && r->lineAt(end) != r->lineCount()) {
            r->setSelStart(end);
            r->setSelText("\r\n");
        }
        // A line at a time, letting what is pending run in between; the
        // buffer's lines are read as they stand then.
        for (int i = 0; i < buffer->lineCount(); ++i) {
            // Other handlers can run here and change the roll or the buffer. The loop asks for the
            // line count on each pass, so a buffer emptied meanwhile ends it.
            app().processMessages();
            r->addLine(buffer->line(i));
        }
        buffer->clear();
    }
    // Measures the roll rather than the file, since after an append the old text counts too. The
    // selection is then dropped and the caret put at the start, ready to send from the first line.
    r->selectAll();
    const std::size_t size = static_cast<std::size_t>(r->SelLength());
    r->setSelStart(0);
    r->setSelLength(0);
    // A text of exactly the capacity counts as fitting. A longer one keeps the raised limit, so it
    // can still be edited.
    if (size <= roll::kRollCapacity)
        r->setMaxLength(static_cast<int>(roll::kRollCapacity));
    if (const auto notice = roll::sizeNotice(size))
        message(*notice);
    return true;
}

// Lasts until a later load leaves a text that fits, or until ClearRoll empties the roll.
void TForm11::takeCapacity(int k) { rollBox(k)->setMaxLength(static_cast<int>(roll::kRollFileReadLimit)); }

void TForm11::SaveRoll(int k)
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare("txt", kRollFileName, kRollFilter, main_.Startup.programFolder());
    if (d.Execute(services_.dialogs))
        SaveRollFile(k, d.Path);
    // Reached after a save, a failed save and a cancel alike, whereas a cancelled load returns
    // early.
    FocusSelectedRoll();
}

bool TForm11::SaveRollFile(int k, const std::filesystem::path& file)
{
    std::string error;
    // The roll's bytes are written as they stand, with no conversion. The error text is filled in
    // for the message below, which is shown directly through the dialogs and not through the main
    // window's warnings.
    if (sys::writeFileAtomically(file, rollBox(k)->Text(), &error))
        return true;
    services_.dialogs.showError(sj("ファイルに書き込めません。") + sj(error));
    return false;
}

// Clears at once, without asking. An empty roll is within the capacity, so a limit raised by an
// earlier large load ends here.
void TForm11::ClearRoll(int k)
{
    rollBox(k)->clear();
    rollBox(k)->setMaxLength(static_cast<int>(roll::kRollCapacity));
    FocusSelectedRoll();
}

} // namespace mirelo::input
