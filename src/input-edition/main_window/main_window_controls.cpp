// The controls of the main window with their captions and defaults, as the
// form resource would create them: the page control with its pages in tab
// order and each page's controls, grouped by the concern that uses them.
#include "input-edition/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/lan/forms/partner_page.h"

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// A page's client area is the page control less its frame on both sides
// and the strip of tabs above.
constexpr int kPageFrameWidth = 4;
constexpr int kTabStripHeight = 28;
// The input panel's height at the foot of the page "表示・入力".
constexpr int kInputPanelHeight = 120;
// The strip above the explanation page's text, for its save button.
constexpr int kExplainTop = 28;

// The pages must exist before any other control, since each builder below hangs its controls on
// one of them. Several members differ in name from the component they hold: TabPartner holds
// "TabSheet2" and TabExplain "TabSheet9", so a search by one name misses the other.
void createPages(Tvesk2e& w)
{
    // This assignment has to come first: the bounds set at the end of this function go through
    // pageClientWidth and pageClientHeight, which read PageControl1.
    w.PageControl1 = place<ui::PageControl>(&w, "PageControl1", 0, 0, 640, 480);
    w.TabSheet1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet1", sj("表示・入力"));
    w.TabPartner = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet2", sj("ﾊﾟｰﾄﾅｰ"));
    w.TabDisplay1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet3", sj("表示１"));
    w.TabDisplay2 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet4", sj("表示２"));
    w.TabInput1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet5", sj("入力１"));
    w.TabInput2 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet6", sj("入力２"));
    w.TabAux = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet7", sj("補助Ｗ"));
    w.TabSave = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet8", sj("保存"));
    w.TabExplain = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet9", sj("説明"));
    for (ui::TabSheet* page : w.PageControl1->pages())
        page->setBounds(0, 0, pageClientWidth(w), pageClientHeight(w));
}

// ---- own PC and the LAN (page "ﾊﾟｰﾄﾅｰ")
void createPartnerPage(Tvesk2e& w)
{
    ui::TabSheet* p = w.TabPartner;
    lan::forms::placeOwnPcGroup(p, "Button38", {w.Edit30, w.Edit35, w.ListBox2, w.Button39, w.Button36, w.Button38});

    // wireMembership attaches handlers to the request, partner, name and address controls of all
    // eight slots, so the table must be placed before it runs.
    lan::forms::placeMemberTable(p, w.MemberSlots, false);
    // The button's visibility doubles as a mode flag. SearchMembers tests Button47->Visible():
    // while it shows, the ordinary member search runs, and while it is hidden the internet rows
    // are searched instead, provided that hook is set. Hiding it for layout reasons alone would
    // change the search.
    w.Button47 = place<ui::Button>(p, "Button47", 188, 220, 100, 26, sj("メンバーを捜す"));
    w.CheckBox6 = place<ui::CheckBox>(p, "CheckBox6", 294, 223, 86, 20, sj("ﾒﾝﾊﾞｰ固定  "));
    w.CheckBox7 = place<ui::CheckBox>(p, "CheckBox7", 384, 223, 90, 20, sj("ﾊﾟｰﾄﾅｰ固定"));
    w.Button53 = place<ui::Button>(p, "Button53", 188, 250, 100, 26, sj("お休み"));

    auto* channel = place<ui::GroupBox>(p, "GroupBox6", 478, 220, 150, 70, sj("チャンネル"));
    std::vector<Bytes> channels;
    // The entries run from "1ch" to "12ch", so an entry's index is one less than its channel
    // number: index 0 is channel 1 and index 11 is channel 12.
    for (int i = 1; i <= 12; ++i)
        channels.push_back(text::intToStr(i) + "ch");
    w.ComboBox2 = place<ui::ComboBox>(channel, "ComboBox2", 8, 18, 100, 22, channels, 0);
    w.CheckBox60 = place<ui::CheckBox>(channel, "CheckBox60", 8, 44, 136, 20, sj("Ａｒｖｏに表示"));

    w.CheckBox22 = place<ui::CheckBox>(p, "CheckBox22", 188, 296, 152, 20, sj("入力をＬＡＮに流す。"), true);
    // Its click handler is empty, because the tick is read at the point of use. Ticking CheckBox21
    // on the auxiliary page clears it.
    w.CheckBox73 = place<ui::CheckBox>(p, "CheckBox73", 188, 318, 310, 20,
                                       sj("（同じチャンネルの）他の入力班の全員に送信する。"));
    // Ticking it brings up a warning from CheckBox33Click, because on a PC that already shows its
    // own input the tick makes that input appear twice.
    w.CheckBox33 = place<ui::CheckBox>(p, "CheckBox33", 188, 340, 300, 20,
                                       sj("←「全員に送信｣時に自分に表示されない時"));
    w.CheckBox18 = place<ui::CheckBox>(p, "CheckBox18", 188, 362, 372, 20,
                                       sj("（同じチャンネルの)他の入力班の全員の連絡窓にも送信する。"));

    // The group fills the foot of the page: 388 + 62 = 450, two short of the client height of 452
    // at creation. A taller group, or a further row below it, would be cut off.
    auto* remote = place<ui::GroupBox>(p, "GroupBox4", 4, 388, 404, 62,
                                       sj("遠隔地で入力。ＶＰＮルーター（ｲﾝﾀｰﾈｯﾄ）を使う"));
    w.Edit98 = place<ui::Edit>(remote, "Edit98", 6, 16, 128, 22);
    w.Edit99 = place<ui::Edit>(remote, "Edit99", 138, 16, 128, 22);
    w.Edit100 = place<ui::Edit>(remote, "Edit100", 270, 16, 128, 22);
    // A tick is accepted only after CheckBox71Click has run CheckIpAddress on the three boxes
    // above in turn. The first one that yields 1 is named in a warning and emptied, and that
    // change takes the tick away again.
    w.CheckBox71 = place<ui::CheckBox>(remote, "CheckBox71", 6, 40, 154, 20, sj("下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す"));
    // It depends on CheckBox71: ticking this one ticks CheckBox71 too, and unticking CheckBox71
    // clears this one. If CheckBox71 then rejects an address, both end up unticked.
    w.CheckBox72 = place<ui::CheckBox>(remote, "CheckBox72", 170, 40, 130, 20, sj("指定IPのみ探す"));

    w.CheckBox42 = place<ui::CheckBox>(p, "CheckBox42", 412, 392, 220, 20, sj("通信を暗号化する。→パスワード"));
    w.Edit1 = place<ui::Edit>(p, "Edit1", 412, 416, 220, 22);
    w.Edit1->setMaxLength(254);
    w.Edit1->setPasswordChar('*');
}

// ---- main-port receivers and senders (receivers.cpp fills this group)
void createReceiverControls(Tvesk2e& w)
{
    // The partner's unfinished input, above the input part.
    w.RichEdit27 = place<ui::RichEdit>(w.Panel1, "RichEdit27", 50, 0, w.Panel1->Width() - 50, 40);
    w.RichEdit27->setMaxLength(254);
    w.RichEdit27->setText(sj("モニター部"));
    w.Memo1 = place<ui::Memo>(w.TabSave, "Memo1", 0, 0, 10, 10);
    w.Memo1->setVisible(false);
    // The box is never meant to be clicked on a page; it carries the state of the correction mode.
    // Ticking it runs CheckBox85Click, which empties the held lines, and unticking it replays what
    // was held onto the display. It therefore has to exist even though it has no size and is
    // hidden.
    w.CheckBox85 = place<ui::CheckBox>(&w, "CheckBox85", 0, 0, 0, 0, sj("修正モードの入り切り"));
    w.CheckBox85->setVisible(false);
    auto* cleared = place<ui::GroupBox>(w.TabInput2, "GroupBox30", 4, 4, 200, 70, sj("入力途中クリア時メッセージ"));
    w.Edit66 = place<ui::Edit>(cleared, "Edit66", 8, 18, 80, 22, sj("・"));
    w.Edit68 = place<ui::Edit>(cleared, "Edit68", 8, 42, 60, 22, sj("500"));
    w.CheckBox57 = place<ui::CheckBox>(w.TabInput2, "CheckBox57", 4, 80, 200, 20, sj("改行を■で表示する。"));
    auto* notice = place<ui::GroupBox>(w.TabDisplay2, "GroupBox39", 428, 4, 200, 46, sj("受信を知らせる（チャット時）"));
    w.CheckBox69 = place<ui::CheckBox>(notice, "CheckBox69", 8, 18, 184, 20, sj("受信を知らせる"));
    w.Timer4 = Control::create<ui::Timer>(&w, "Timer4", 0, true);
}

// ---- display and smooth scroll (display.cpp and scroll_engine.cpp fill
// this group)
void createDisplayControls(Tvesk2e& w)
{
    // The display box is parked out of sight under the screen image; its
    // font and colour are the screen's.
    w.RichEdit2->setColor(ui::clWhite);
    // The font is read, altered and written back, so attributes other than name and size stay as
    // they were. createDisplayOptionControls later copies this font into FontDialog1, so it must
    // be set before that runs.
    ui::FontSpec displayFont = w.RichEdit2->font();
    displayFont.Name = sj("ＭＳ Ｐゴシック");
    displayFont.Size = 36;
    w.RichEdit2->setFont(displayFont);
    w.Image1 = place<ui::Image>(w.Panel6, "Image1", 0, 0, w.Panel6->Width(), w.Panel6->Height());
    // The frameless display's image lies on the window behind the pages.
    w.Image2 = place<ui::Image>(&w, "Image2", 0, 0, w.Width(), w.Height());
    w.Image2->setVisible(false);
    w.Memo3 = place<ui::Memo>(w.Panel6, "Memo3", 0, 0, w.Panel6->Width(), w.Panel6->Height());
    w.Memo3->setVisible(false);
    w.RichEdit5 = place<ui::RichEdit>(w.Panel6, "RichEdit5", 0, 0, 10, 10);
    w.RichEdit5->setVisible(false);
    // It has no width because it serves for its key events, not for typing:
    // createDisplayOptionControls attaches Edit77KeyDown to it.
    w.Edit77 = place<ui::Edit>(&w, "Edit77", 0, 0, 0, 20);
    w.Edit77->setVisible(false);
    w.Timer1 = Control::create<ui::Timer>(&w, "Timer1", 0, true);

    // ---- page "表示１"
    ui::TabSheet* d = w.TabDisplay1;
    // The group starts at 28 to leave room for CheckBox19, which createSavePage puts at 4 to 24 on
    // this same page.
    auto* screen = place<ui::GroupBox>(d, "GroupBox26", 4, 28, 250, 70, sj("表示部"));
    // createDisplayOptionControls finds the group through this box's Parent() and adds the font
    // and colour buttons at 42. The box must stay a direct child of the group, and the space below
    // it must stay free.
    w.CheckBox67 = place<ui::CheckBox>(screen, "CheckBox67", 8, 18, 234, 20, sj("行数・行間・移動量を自動調整"), true);
    auto* rows = place<ui::GroupBox>(d, "GroupBox22", 4, 102, 250, 78, sj("行数マニュアル調整"));
    place<ui::Label>(rows, "Label7", 8, 23, 50, 14, sj("表示行数"));
    w.Edit8 = place<ui::Edit>(rows, "Edit8", 60, 20, 40, 22, sj("6"));
    place<ui::Label>(rows, "Label12", 110, 23, 30, 14, sj("行間"));
    w.Edit12 = place<ui::Edit>(rows, "Edit12", 144, 20, 48, 22, sj("60"));
    place<ui::Label>(rows, "Label13", 196, 23, 40, 14, sj("ドット"));
    w.Button9 = place<ui::Button>(rows, "Button9", 8, 46, 132, 26, sj("行数から行間を計算"));
    // The width of 236 ends the group at 496. The cover group, added later by
    // createDisplayOptionControls, starts at 500 and ends at 634, just inside the client width of
    // 636.
    auto* breaks = place<ui::GroupBox>(d, "GroupBox23", 260, 28, 236, 46, sj("改行方法"));
    w.CheckBox8 = place<ui::CheckBox>(breaks, "CheckBox8", 8, 18, 200, 20, sj("空行のみ改行"));
    auto* marks = place<ui::GroupBox>(d, "GroupBox24", 260, 78, 236, 46, sj("入力文の表示位置の表示"));
    w.CheckBox50 = place<ui::CheckBox>(marks, "CheckBox50", 8, 18, 200, 20, sj("表示する。"));
    w.CheckBox17 = place<ui::CheckBox>(d, "CheckBox17", 260, 128, 360, 20,
                                       sj("←ある時から改行に空行が入ってしまう不具合の時"));

    // ---- page "表示２"
    ui::TabSheet* d2 = w.TabDisplay2;
    auto* speed = place<ui::GroupBox>(d2, "GroupBox25", 4, 4, 420, 150, sj("表示部スクロール速度"));
    place<ui::Label>(speed, "Label9", 8, 23, 100, 14, sj("ｽｸﾛｰﾙ・移動量"));
    // Read with the interval below, the defaults mean 2 dots every 30 milliseconds, about 67 dots
    // a second. A row spacing of 60 dots then takes 30 steps, or 900 milliseconds.
    w.Edit9 = place<ui::Edit>(speed, "Edit9", 110, 20, 40, 22, sj("2"));
    place<ui::Label>(speed, "Label10", 154, 23, 40, 14, sj("ドット"));
    w.Edit10 = place<ui::Edit>(speed, "Edit10", 200, 20, 40, 22, sj("30"));
    w.Edit10->setVisible(false);
    place<ui::Label>(speed, "Label11", 8, 47, 100, 14, sj("ｽｸﾛｰﾙ・間隔"));
    w.Edit11 = place<ui::Edit>(speed, "Edit11", 110, 44, 40, 22, sj("30"));
    place<ui::Label>(speed, "Label14", 154, 47, 40, 14, sj("ミリ秒"));
    // Unticked by default. With the two values below, the captions describe doubling the speed
    // once 5 rows are waiting, which would turn about 67 dots a second into about 133.
    w.CheckBox5 = place<ui::CheckBox>(speed, "CheckBox5", 8, 70, 200, 20, sj("スクロール速度自動加速"));
    place<ui::Label>(speed, "Label15", 8, 95, 80, 14, sj("未表示行数が"));
    w.Edit43 = place<ui::Edit>(speed, "Edit43", 90, 92, 36, 22, sj("5"));
    place<ui::Label>(speed, "Label16", 130, 95, 90, 14, sj("行になったら"));
    w.Edit44 = place<ui::Edit>(speed, "Edit44", 220, 92, 36, 22, sj("2"));
    place<ui::Label>(speed, "Label17", 260, 95, 100, 14, sj("倍に加速する。"));
    w.CheckBox84 = place<ui::CheckBox>(speed, "CheckBox84", 8, 120, 400, 20,
                                       sj("静止型表示（１入力を画面上に一気に表示します。）"));
    auto* clip = place<ui::GroupBox>(d2, "GroupBox28", 4, 160, 250, 88, sj("表示をクリップボードへ"));
    w.CheckBox24 = place<ui::CheckBox>(clip, "CheckBox24", 8, 18, 200, 20, sj("受信文をコピー"));
    w.CheckBox41 = place<ui::CheckBox>(clip, "CheckBox41", 8, 40, 200, 20, sj("入力文をコピー"));
    place<ui::Label>(clip, "Label28", 8, 64, 236, 14, sj("●表示文を読み上げソフトなどに渡します。"));
    // This group goes on the page "表示１", not on the page filled just above. It takes the gap
    // between the manual row group, which ends at 180, and CheckBox16 at 236.
    auto* size = place<ui::GroupBox>(d, "GroupBox27", 4, 184, 250, 46, sj("ウィンドの大きさ"));
    // The box with 480 stands to the left of the one with 640, the reverse of the usual width and
    // height order. Both defaults match the window size that createControls sets, so change them
    // together.
    w.Edit19 = place<ui::Edit>(size, "Edit19", 8, 18, 60, 22, sj("480"));
    w.Edit18 = place<ui::Edit>(size, "Edit18", 80, 18, 60, 22, sj("640"));
    // This call comes last so that the display's controls exist when their handlers are attached.
    wireDisplayHandlers(w);
}

// ---- page "補助Ｗ": the tool windows and their linked switches
void createAuxPage(Tvesk2e& w)
{
    ui::TabSheet* a = w.TabAux;
    w.Button86 = place<ui::Button>(a, "Button86", 4, 4, 120, 24, sj("連絡窓表示"));
    auto* held = place<ui::GroupBox>(a, "GroupBox40", 4, 32, 130, 50, sj("ワ停止モニター"));
    w.Button5 = place<ui::Button>(held, "Button5", 8, 18, 110, 24, sj("モニター表示"));
    w.Button6 = place<ui::Button>(a, "Button6", 4, 86, 150, 24, sj("ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀｰ"));
    // The default tick has to agree with the template pre-roll window, which is made stay-on-top.
    // CheckBox10Click does nothing until the tool windows exist, so a different default here would
    // not reach the window by itself.
    w.CheckBox10 = place<ui::CheckBox>(a, "CheckBox10", 158, 88, 130, 20, sj("常に前面にする。"), true);
    // The space to the right, from 158 across and 112 down, is not spare: wirePalette puts
    // Button37 there, 140 wide, ending just short of the column of groups at 300.
    w.Button97 = place<ui::Button>(a, "Button97", 4, 114, 120, 24, sj("テロップ表示"));
    w.Button10 = place<ui::Button>(a, "Button10", 4, 142, 120, 24, sj("サブ入力Ｗ"));
    w.Button73 = place<ui::Button>(a, "Button73", 128, 142, 100, 24, sj("ルビ送信"));
    w.Button19 = place<ui::Button>(a, "Button19", 4, 170, 120, 24, sj("インターネット"));
    auto* slide = place<ui::GroupBox>(a, "GroupBox41", 4, 198, 240, 50, sj("スライド前ロール送信"));
    w.Button28 = place<ui::Button>(slide, "Button28", 8, 18, 100, 24, sj("スライド送信"));
    w.CheckBox29 = place<ui::CheckBox>(slide, "CheckBox29", 112, 20, 120, 20, sj("常に前面にする。"), true);
    w.Button33 = place<ui::Button>(a, "Button33", 4, 252, 170, 24, sj("カラオケ・送信リモコン"));

    auto* palette = place<ui::GroupBox>(a, "GroupBox42", 300, 4, 320, 100, sj("確認修正パレット"));
    w.Button23 = place<ui::Button>(palette, "Button23", 8, 18, 140, 24, sj("確認修正ﾊﾟﾚｯﾄ表示"));
    w.Button35 = place<ui::Button>(palette, "Button35", 152, 18, 60, 24, sj("ﾓﾆﾀｰ"));
    // Ticking this rearranges the group: CheckBox21Click hides the palette window and Button23,
    // then unticks and hides CheckBox30 and CheckBox31. Unticking shows the three controls again
    // but does not restore the two ticks.
    w.CheckBox21 = place<ui::CheckBox>(palette, "CheckBox21", 8, 46, 200, 20, sj("入力をパレットに送信する"));
    w.CheckBox30 = place<ui::CheckBox>(palette, "CheckBox30", 8, 70, 100, 20, sj("ﾊﾟﾚｯﾄ連動"));
    w.CheckBox31 = place<ui::CheckBox>(palette, "CheckBox31", 112, 70, 150, 20, sj("連動時の主修正者"));
    w.CheckBox38 = place<ui::CheckBox>(palette, "CheckBox38", 216, 46, 100, 20, sj("未確定も連動"), true);

    auto* ruby = place<ui::GroupBox>(a, "GroupBox43", 300, 108, 320, 46, sj("ルビ送信"));
    w.CheckBox46 = place<ui::CheckBox>(ruby, "CheckBox46", 8, 18, 200, 20, sj("表示・送受信する。"));
    auto* correction = place<ui::GroupBox>(a, "GroupBox44", 300, 158, 320, 70, sj("訂正送信"));
    w.CheckBox66 = place<ui::CheckBox>(correction, "CheckBox66", 8, 18, 200, 20, sj("表示・送受信する。"));
    w.Button75 = place<ui::Button>(correction, "Button75", 8, 40, 100, 24, sj("訂正送信"));

    auto* monitor = place<ui::GroupBox>(a, "GroupBox45", 300, 232, 320, 118, sj("８人モニター"));
    // createMembershipControls uses this box's Parent() to place Button45 in the group at 100, 42,
    // so the auxiliary page must be built before wireMembership runs. Button45Click also ticks
    // this box when it shows the monitor.
    w.CheckBox12 = place<ui::CheckBox>(monitor, "CheckBox12", 8, 18, 160, 20, sj("通信ｏｎ（送信する）"), true);
    place<ui::Label>(monitor, "Label40", 8, 47, 30, 14, sj("行数"));
    w.Edit20 = place<ui::Edit>(monitor, "Edit20", 40, 44, 30, 22, sj("1"));
    // The spinner adjoins its edit box, 40 + 30 = 70, and starts at 1 like the text of Edit20.
    // Keep the two starting values equal.
    w.UpDown4 = place<ui::UpDown>(monitor, "UpDown4", 70, 44, 16, 22, 1, 9, 1);
    w.CheckBox14 = place<ui::CheckBox>(monitor, "CheckBox14", 170, 18, 140, 20, sj("常に前面にする。"), true);
    w.CheckBox56 = place<ui::CheckBox>(monitor, "CheckBox56", 8, 70, 140, 20, sj("８人モニター"));
    w.CheckBox49 = place<ui::CheckBox>(monitor, "CheckBox49", 8, 94, 200, 20, sj("改行を「■」で表示"), true);
    w.CheckBox48 = place<ui::CheckBox>(a, "CheckBox48", 4, 282, 200, 20, sj("モニターの行数を２倍"));

    // Page "表示１" holds the telop switch, page "入力１" the memo window's
    // button.
    w.CheckBox16 = place<ui::CheckBox>(w.TabDisplay1, "CheckBox16", 4, 236, 300, 20,
                                       sj("  お知らせ（テロップ)を受信しない。"), true);
    w.Button52 = place<ui::Button>(w.TabInput1, "Button52", 4, 4, 130, 24, sj("Ｆキー・メモ表示"));
}

// ---- settings, save and the explanation page
void createSavePage(Tvesk2e& w)
{
    w.CheckBox19 = place<ui::CheckBox>(w.TabDisplay1, "CheckBox19", 4, 4, 250, 20, sj("メッセージを表示する"), true);
    ui::TabSheet* s = w.TabSave;
    w.Label67 = place<ui::Label>(s, "Label67", 4, 4, 300, 14, sj("読み込み無し"));
    // The memo occupies the same area as the log group placed below, so it has to stay hidden
    // while that group is in use. Its component name is "Memo5", unlike the member's.
    w.SettingsMemo = place<ui::Memo>(s, "Memo5", 4, 24, 400, 200);
    w.SettingsMemo->setWordWrap(false);
    w.SettingsMemo->setVisible(false);
    // The caption log's group holds its periodic switches, its limits, its
    // cipher and its manual save (caption_log.cpp adds the last three).
    auto* log = place<ui::GroupBox>(s, "GroupBox50", 4, 22, 628, 176, sj("表示文の記録の保存と消去"));
    auto* periodic = place<ui::GroupBox>(log, "GroupBox51", 8, 18, 360, 96, sj("定期的な消去と自動保存"));
    w.CheckBox39 = place<ui::CheckBox>(periodic, "CheckBox39", 8, 18, 344, 20,
                                       sj("定期的に、または、Mirelo終了時に自動保存する。"));
    w.Edit92 = place<ui::Edit>(periodic, "Edit92", 8, 42, 40, 22, sj("10"));
    place<ui::Label>(periodic, "Label92", 52, 45, 30, 14, sj("分"));
    w.CheckBox37 = place<ui::CheckBox>(periodic, "CheckBox37", 8, 68, 344, 20,
                                       sj("「表示・入力」ｔａｂに記録量を表示する。"));
    w.CheckBox34 = place<ui::CheckBox>(log, "CheckBox34", 8, 124, 120, 20, sj("暗号化する。"));

    // Page "入力１": the two record switches, which exclude each other.
    auto* record = place<ui::GroupBox>(w.TabInput1, "GroupBoxRecord", 4, 378, 300, 70, sj("入力の記録"));
    w.CheckBox32 = place<ui::CheckBox>(record, "CheckBox32", 8, 18, 284, 20, sj("記録を説明ページに保存"));
    w.CheckBox20 = place<ui::CheckBox>(record, "CheckBox20", 8, 42, 284, 20, sj("入力開始時刻を説明ページに記録"));
    w.RichEdit6 = place<ui::RichEdit>(s, "RichEdit6", 0, 0, 10, 10);
    w.RichEdit6->setVisible(false);

    // The explanation page leaves a strip at its top for its save button.
    w.RichEdit3 = place<ui::RichEdit>(w.TabExplain, "RichEdit3", 0, kExplainTop, pageClientWidth(w),
                                      pageClientHeight(w) - kExplainTop);
    // With wrapping off, a long line stays one line instead of being broken at the box's width, so
    // resizing the window does not reflow the text.
    w.RichEdit3->setWordWrap(false);

    w.Timer2 = Control::create<ui::Timer>(&w, "Timer2", 0, true);
    w.Timer3 = Control::create<ui::Timer>(&w, "Timer3", 0, true);
    w.Timer5 = Control::create<ui::Timer>(&w, "Timer5", 0, true);
    w.Timer7 = Control::create<ui::Timer>(&w, "Timer7", 0, true);
}

} // namespace

// Both functions read the live size of PageControl1, so they need it to exist and follow its
// latest bounds. At 640 by 480 they give 640 - 4 = 636 and 480 - 28 = 452.
int pageClientWidth(const Tvesk2e& w) { return w.PageControl1->Width() - kPageFrameWidth; }
int pageClientHeight(const Tvesk2e& w) { return w.PageControl1->Height() - kTabStripHeight; }

// The client size is taken from the page control, so that control must have its new bounds before
// this is called, as in alignPages.
void alignInputPage(Tvesk2e& w) { ui::fillAboveFoot(*w.Panel6, *w.Panel1, pageClientWidth(w), pageClientHeight(w)); }

// Fits the pages to the window's current size. Only the pages, the explanation text and the two
// panels of the input page are resized here; the groups on the other pages keep the places given
// at creation.
void alignPages(Tvesk2e& w)
{
    // This must come first, because every size below is derived from the page control's new
    // bounds.
    w.PageControl1->setBounds(0, 0, w.Width(), w.Height());
    for (ui::TabSheet* page : w.PageControl1->pages())
        page->setBounds(0, 0, pageClientWidth(w), pageClientHeight(w));
    // The same sum as at creation, so the strip for the save button keeps its height while the
    // text takes the rest: 452 - 28 = 424 at the starting size.
    w.RichEdit3->setBounds(0, kExplainTop, pageClientWidth(w), pageClientHeight(w) - kExplainTop);
    alignInputPage(w);
}

// Builds everything in order of dependence: window size, pages, the two panels of the input page,
// then the other builders, which put controls into those pages and panels. Anything that attaches
// handlers to these controls has to run after it.
void createControls(Tvesk2e& w)
{
    w.setBounds(0, 0, 640, 480);
    createPages(w);

    // ---- page "表示・入力": the display panel over the input panel.
    w.Panel6 = place<ui::Panel>(w.TabSheet1, "Panel6", 0, 0, pageClientWidth(w),
                                pageClientHeight(w) - kInputPanelHeight);
    w.RichEdit2 = place<ui::RichEdit>(w.Panel6, "RichEdit2", 0, 0, w.Panel6->Width(), w.Panel6->Height());
    // The limit is 640 × 1024, far above the 254 set for the partner's monitor box, because this
    // box collects the running display text.
    w.RichEdit2->setMaxLength(655360);
    // The panel starts where Panel6 ends: 452 - 120 = 332 at the starting size, so the two
    // together fill the page without a gap.
    w.Panel1 = place<ui::Panel>(w.TabSheet1, "Panel1", 0, w.Panel6->Height(), pageClientWidth(w), kInputPanelHeight);
    // The box ends at 44 + 72 = 116 inside the panel's 120. The 50 left free at its side is
    // matched by RichEdit27 above it.
    w.RichEdit1 = place<ui::RichEdit>(w.Panel1, "RichEdit1", 50, 44, w.Panel1->Width() - 50, 72);

    createPartnerPage(w);
    createSavePage(w);
    // Needs Panel1 from above, and the display controls that follow need Panel6 and RichEdit2.
    // Moving either call before the panels would use pointers not yet set.
    createReceiverControls(w);
    createDisplayControls(w);
    createAuxPage(w);
    w.PageControl1->setActivePage(w.TabSheet1);
}

} // namespace mirelo::input
