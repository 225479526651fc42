// The controls of the main window with their captions and defaults, as the
// form resource would create them: the page control with its eleven pages
// in tab order and each page's controls.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/lan/forms/partner_page.h"

#include <vector>

namespace mirelo::older {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// The outer size is shared by the form, the page control and the hidden Image2. The constants
// below are taken off it to give the inner size of a page, so the positions on the pages depend on
// all of them.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Taken off twice in the width, for the left and right edges, but once in the height, because the
// tab strip takes the place of the upper edge.
constexpr int kPageFrameWidth = 4;
constexpr int kTabStripHeight = 28;
constexpr int kInputPanelHeight = 48;

// Must run before the other create functions: they use the pages as parents and read their width
// and height to size what lies on them.
void createPages(Tvesk2e& w)
{
    w.PageControl1 = place<ui::PageControl>(&w, "PageControl1", 0, 0, kWidth, kHeight);
    w.TabSheet1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet1", sj("表示・入力"));
    w.TabPartner = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet2", sj("ﾊﾟｰﾄﾅｰ"));
    w.TabDisplay1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet3", sj("表示１"));
    w.TabDisplay2 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet4", sj("表示２"));
    w.TabInput2 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet5", sj("入力２"));
    w.TabAux = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet6", sj("補助Ｗ"));
    w.TabSave = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet7", sj("保存"));
    w.TabPractice = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet8", sj("練習"));
    w.TabWhole = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet9", sj("全体"));
    w.TabOther = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet10", sj("その他"));
    w.TabExplain = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet11", sj("説明"));
    // Each page gets the same inner size, 640 - 2 * 4 = 632 wide and 480 - 28 - 4 = 448 high. The
    // origin is relative to the page control's inner area, so it stays at 0, 0.
    for (ui::TabSheet* page : w.PageControl1->pages())
        page->setBounds(0, 0, kWidth - 2 * kPageFrameWidth, kHeight - kTabStripHeight - kPageFrameWidth);
}

// ---- the display and the input part (page "表示・入力")
void createDisplayPage(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabSheet1;
    const int pageWidth = p->Width();
    // The page is split between the display and the input panel: 448 - 48 leaves 400 for the
    // display, and Panel1 starts at exactly that height.
    const int displayHeight = p->Height() - kInputPanelHeight;
    w.Panel6 = place<ui::Panel>(p, "Panel6", 0, 0, pageWidth, displayHeight);
    // The display box lies out of sight below the screen image.
    w.RichEdit2 = place<ui::RichEdit>(w.Panel6, "RichEdit2", 0, displayHeight + 20, pageWidth, displayHeight);
    w.RichEdit2->setColor(ui::clWhite);
    w.Image1 = place<ui::Image>(w.Panel6, "Image1", 0, 0, pageWidth, displayHeight);
    // Placed on the form itself at its full size, so it has to stay hidden here or it would lie
    // over the pages.
    w.Image2 = place<ui::Image>(&w, "Image2", 0, 0, kWidth, kHeight);
    w.Image2->setVisible(false);
    // Idle at interval 0; the screen sets it while lines are pending.
    w.Timer1 = Control::create<ui::Timer>(&w, "Timer1", 0, true);

    // Holds two rows of 23 within its height of 48: the monitor part above, the own input below.
    // FlashInputPanels colours this panel.
    w.Panel1 = place<ui::Panel>(p, "Panel1", 0, displayHeight, pageWidth, kInputPanelHeight);
    w.Button13 = place<ui::Button>(w.Panel1, "Button13", 0, 0, 24, 23, sj("再"));
    w.Button12 = place<ui::Button>(w.Panel1, "Button12", 24, 0, 24, 23, sj("ワ"));
    // Shares its place with the left 48 pixels of RichEdit1, which fills the whole second row,
    // hence hidden at the start.
    w.Button14 = place<ui::Button>(w.Panel1, "Button14", 0, 23, 48, 23, sj("送"));
    w.Button14->setVisible(false);
    // Starts 2 pixels right of the two buttons, which end at 48. The caption text stands only
    // until NMUDP2DataReceived or Timer4Timer replaces or clears it with the partner's input.
    w.RichEdit27 = place<ui::RichEdit>(w.Panel1, "RichEdit27", 50, 0, pageWidth - 50, 23);
    w.RichEdit27->setText(sj("モニター部"));
    w.RichEdit1 = place<ui::RichEdit>(w.Panel1, "RichEdit1", 0, 23, pageWidth, 23);
}

// ---- own PC, members, groups and channel (page "ﾊﾟｰﾄﾅｰ")
void createPartnerPage(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabPartner;
    // The call fills the listed members of w, so Button38 can be hidden only after it. Edit35
    // holds the own address that the member search checks and sends.
    lan::forms::placeOwnPcGroup(p, "Button38", {w.Edit30, w.Edit35, w.ListBox2, w.Button39, w.Button36, w.Button38});
    w.Button38->setVisible(false);

    lan::forms::placeMemberTable(p, w.MemberSlots, false);
    // The forward column beside the table, headed by its own switch.
    w.CheckBox19 = place<ui::CheckBox>(p, "CheckBox19", 520, 4, 60, 20, sj("転送"));
    // One name for each member slot, in slot order. The loop below indexes this list by slot, so
    // it must have at least as many names as there are slots.
    static const char* const forwards[8] = {"CheckBox74", "CheckBox75", "CheckBox76", "CheckBox77",
                                            "CheckBox78", "CheckBox79", "CheckBox80", "CheckBox81"};
    // Rows are 24 apart to line up with the slots: slot 0 sits at 24 and slot 7 at 24 + 24 * 7 =
    // 192, ending at 214, just above the buttons at 220.
    for (std::size_t k = 0; k < w.MemberSlots.size(); ++k)
        w.MemberSlots[k].forward =
            place<ui::CheckBox>(p, forwards[k], 524, 24 + 24 * static_cast<int>(k), 20, 22, std::string());

    w.Button47 = place<ui::Button>(p, "Button47", 188, 220, 100, 26, sj("メンバーを捜す"));
    // ChangeInputGroup clears this box, and Button28Click clears it together with CheckBox7 before
    // emptying the member table.
    w.CheckBox6 = place<ui::CheckBox>(p, "CheckBox6", 294, 223, 86, 20, sj("ﾒﾝﾊﾞｰ固定  "));
    w.CheckBox7 = place<ui::CheckBox>(p, "CheckBox7", 384, 223, 90, 20, sj("ﾊﾟｰﾄﾅｰ固定"));
    w.Button53 = place<ui::Button>(p, "Button53", 188, 250, 100, 26, sj("お休み"));

    lan::forms::placeInputGroups(p, w.GroupRadios, w.ComboBox1);
    // A second name for the seventh group button, not another control. It stands for the groups
    // picked in ComboBox1, where item 0 gives group 0 + 7 = 7.
    w.RadioButton12 = w.GroupRadios[6];
    w.ComboBox1->setAutoDropDown(w.build().comboDropsWhileTyping);

    auto* channel = place<ui::GroupBox>(p, "GroupBox6", 478, 220, 150, 50, sj("チャンネル"));
    std::vector<Bytes> channels;
    // Gives "1ch" to "12ch", so an item's index is its channel number less one.
    for (int i = 1; i <= 12; ++i)
        channels.push_back(text::intToStr(i) + "ch");
    w.ComboBox2 = place<ui::ComboBox>(channel, "ComboBox2", 8, 18, 100, 22, channels, 0, ui::ComboBox::Style::DropDown);
    w.ComboBox2->setAutoDropDown(w.build().comboDropsWhileTyping);

    w.CheckBox22 = place<ui::CheckBox>(p, "CheckBox22", 188, 296, 152, 20, sj("入力をＬＡＮに流す。"), true);
    // SendMonitorText passes this state along with each monitor text.
    w.CheckBox12 = place<ui::CheckBox>(p, "CheckBox12", 188, 318, 200, 20, sj("通信ｏｎ（送信する）"), true);
}

// ---- the switches of the other pages that the LAN code reads
void createOptionControls(Tvesk2e& w)
{
    ui::TabSheet* d1 = w.TabDisplay1;
    w.CheckBox5 = place<ui::CheckBox>(d1, "CheckBox5", 4, 4, 200, 20, sj("スクロール速度自動加速"));
    w.CheckBox67 = place<ui::CheckBox>(d1, "CheckBox67", 4, 26, 200, 20, sj("行間を自動調整する。"), true);
    w.Edit8 = place<ui::Edit>(d1, "Edit8", 4, 50, 60, 22, sj("5"));
    w.Edit12 = place<ui::Edit>(d1, "Edit12", 68, 50, 60, 22, sj("70"));
    w.Edit9 = place<ui::Edit>(d1, "Edit9", 132, 50, 60, 22, sj("2"));
    w.Edit10 = place<ui::Edit>(d1, "Edit10", 196, 50, 60, 22, sj("30"));
    w.Edit11 = place<ui::Edit>(d1, "Edit11", 260, 50, 60, 22, sj("30"));
    place<ui::Label>(d1, "Label19", 4, 80, 20, 14, sj("縦"));
    w.Edit19 = place<ui::Edit>(d1, "Edit19", 24, 76, 60, 22);
    place<ui::Label>(d1, "Label18", 90, 80, 20, 14, sj("横"));
    w.Edit18 = place<ui::Edit>(d1, "Edit18", 110, 76, 60, 22);
    w.Label67 = place<ui::Label>(d1, "Label67", 4, 104, 200, 14, sj("読み込み無し"));

    w.CheckBox39 = place<ui::CheckBox>(w.TabSave, "CheckBox39", 4, 4, 260, 20, sj("Mirelo終了時に自動保存する。"), true);
    w.CheckBox66 = place<ui::CheckBox>(w.TabAux, "CheckBox66", 4, 4, 120, 20, sj("リレーに入る"));

    ui::TabSheet* whole = w.TabWhole;
    // While checked, choosing an input group also writes its letter on Button13, such as "A" for
    // group 1 or "G" for group 7.
    w.CheckBox46 = place<ui::CheckBox>(whole, "CheckBox46", 4, 4, 160, 20, sj("入力班の表示"));
    w.CheckBox47 = place<ui::CheckBox>(whole, "CheckBox47", 4, 26, 200, 20, sj("○：送信、×：送信無し"));
    w.CheckBox41 = place<ui::CheckBox>(w.TabInput2, "CheckBox41", 4, 4, 240, 20, sj("「送」ボタンの修正を使う。"), true);

    // The group box is not kept in w; createMembershipControls finds it again as the parent of
    // CheckBox11 to add Button43 beside it.
    auto* log = place<ui::GroupBox>(w.TabOther, "GroupBox20", 4, 4, 200, 46, sj("メンバー探索通信ログ"));
    w.CheckBox11 = place<ui::CheckBox>(log, "CheckBox11", 8, 18, 120, 20, sj("ログ出力"));

    ui::TabSheet* explain = w.TabExplain;
    w.RichEdit3 = place<ui::RichEdit>(explain, "RichEdit3", 0, 28, explain->Width(), explain->Height() - 28);
    // This and the three boxes after it are hidden text stores, so they may share one position.
    // LogSearchTraffic writes the latest answers into Edit32, Edit33 and Edit42.
    w.Edit27 = place<ui::Edit>(explain, "Edit27", 0, 0, 100, 22);
    w.Edit27->setVisible(false);
    w.Edit32 = place<ui::Edit>(explain, "Edit32", 0, 0, 100, 22);
    w.Edit32->setVisible(false);
    w.Edit33 = place<ui::Edit>(explain, "Edit33", 0, 0, 100, 22);
    w.Edit33->setVisible(false);
    w.Edit42 = place<ui::Edit>(explain, "Edit42", 0, 0, 100, 22);
    w.Edit42->setVisible(false);
    w.SettingsMemo = place<ui::Memo>(&w, "Memo5", 0, 0, 10, 10);
    w.SettingsMemo->setVisible(false);
    // The box is only 10 pixels wide, so wrapping would cut its text into tiny lines.
    w.SettingsMemo->setWordWrap(false);
    w.Timer2 = Control::create<ui::Timer>(&w, "Timer2", 0, true);
}

} // namespace

// These four must stay outside the unnamed namespace; declared inside it, they would name other
// functions and the program would not link.
void createScreenControls(Tvesk2e& w);
void createTextExchangeControls(Tvesk2e& w);
void createInputControls(Tvesk2e& w);
void createRelayControls(Tvesk2e& w);

// Sets places and defaults but connects no handlers. wireMembership does that for its part and
// uses the pages, member slots and CheckBox11 made here, so it must come later.
void createControls(Tvesk2e& w)
{
    w.setBounds(0, 0, kWidth, kHeight);
    createPages(w);
    createDisplayPage(w);
    createPartnerPage(w);
    createOptionControls(w);
    createScreenControls(w);
    createTextExchangeControls(w);
    createInputControls(w);
    createRelayControls(w);
    w.PageControl1->setActivePage(w.TabSheet1);
}

} // namespace mirelo::older
