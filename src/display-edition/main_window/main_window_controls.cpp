// The controls of the main window with their captions and defaults, as the
// form resource would create them: the page control with its pages in tab
// order, and the pages "表示・入力", "ﾊﾟｰﾄﾅｰ", "保存" and "説明". The
// other concerns put their controls on their pages in their own files
// (caption_controls.cpp, display_controls.cpp, input_controls.cpp,
// monitor_controls.cpp).
#include "platform/ui/form_layout.h"
#include "suite/lan/forms/partner_page.h"
#include "display-edition/main_window/main_window.h"
#include "suite/caption/input_area.h"

#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;

namespace {

// A page's client area is the page control less its frame on both sides
// and the strip of tabs above (one row: the eleven captions fit the window).
constexpr int kPageFrameWidth = 4;
constexpr int kTabStripHeight = 28;
// The foot of the page "説明" that its save button stands in.
constexpr int kExplainButtonRoom = 32;

} // namespace

int pageClientWidth(const Tvesk2e& w)
{ return w.PageControl1->Width() - kPageFrameWidth; }

int pageClientHeight(const Tvesk2e& w)
{ return w.PageControl1->Height() - kTabStripHeight; }

void createControls(Tvesk2e& w)
{
    w.setBounds(0, 0, 640, 480);

    // The frameless screen lies behind the page control and shows only
    // while the page control is hidden.
    w.Panel2 = place<ui::Panel>(&w, "Panel2", 0, 0, 640, 480);

    w.PageControl1 = place<ui::PageControl>(&w, "PageControl1", 0, 0, 640, 480);
    w.TabSheet1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet1", sj("表示・入力"));
    w.TabPartner = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet2", sj("ﾊﾟｰﾄﾅｰ"));
    w.TabDisplay1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet3", sj("表示１"));
    w.TabDisplay2 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet4", sj("表示２"));
    w.TabDisplay3 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet5", sj("表示３"));
    w.TabDisplay4 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet6", sj("表示４"));
    w.TabInput1 = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet7", sj("入力１"));
    w.TabAux = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet8", sj("補助Ｗ"));
    w.TabSave = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet9", sj("保存"));
    w.TabExplain = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet10", sj("説明"));
    w.TabNorvi = Control::create<ui::TabSheet>(w.PageControl1, "TabSheet11", sj("★Ｎｏｒｖｉ用"));
    for (ui::TabSheet* page : w.PageControl1->pages())
        page->setBounds(0, 0, pageClientWidth(w), pageClientHeight(w));

    // ---- page "表示・入力": the display panel over the bottom panel. Their
    // contents are the caption screen's and the input and monitor parts'
    // (display_controls.cpp, input_controls.cpp, monitor_controls.cpp); the
    // input area's layout gives the bottom panel its height.
    w.Panel6 = place<ui::Panel>(w.TabSheet1, "Panel6", 0, 0, pageClientWidth(w), pageClientHeight(w) - 51);
    w.RichEdit2 = place<ui::RichEdit>(w.Panel6, "RichEdit2", 0, 0, w.Panel6->Width(), w.Panel6->Height());
    w.RichEdit2->setReadOnly(true);
    w.Panel1 = place<ui::Panel>(w.TabSheet1, "Panel1", 0, w.Panel6->Height(), pageClientWidth(w), 51);

    // ---- page "ﾊﾟｰﾄﾅｰ"
    ui::TabSheet* p = w.TabPartner;
    lan::forms::placeOwnPcGroup(p, "Button72", {w.Edit30, w.Edit35, w.ListBox2, w.Button39, w.Button36, w.Button72});


    // The member table: check, address and name of each slot in the list,
    // its request and partner buttons in the group beside it, row by row.
    lan::forms::placeMemberTable(p, w.MemberSlots, true);
    place<ui::Label>(p, "Label87", 188, 220, 380, 14,
                     sj("「仲間のチェック」を外すと、その人には入力文を送信しません。"));

    w.Button47 = place<ui::Button>(p, "Button47", 188, 240, 100, 26, sj("メンバーを捜す"));
    w.CheckBox6 = place<ui::CheckBox>(p, "CheckBox6", 294, 243, 86, 20, sj("ﾒﾝﾊﾞｰ固定  "));
    place<ui::Label>(p, "Label86", 382, 246, 158, 14, sj("「メンバーを捜す」を無視。"));
    w.CheckBox7 = place<ui::CheckBox>(p, "CheckBox7", 542, 243, 90, 20, sj("ﾊﾟｰﾄﾅｰ固定"));
    w.Button53 = place<ui::Button>(p, "Button53", 188, 272, 100, 26, sj("お休み"));
    // Beside "お休み".
    place<ui::Label>(p, "Label84", 294, 270, 112, 14, sj("メンバーから外れる"));
    place<ui::Label>(p, "Label85", 294, 284, 112, 14, sj("左のボタンを押す"));
    place<ui::Label>(p, "Label200", 470, 276, 60, 14, sj("チャンネル"));
    std::vector<Bytes> channels;
    for (int i = 1; i <= 12; ++i)
        channels.push_back(text::intToStr(i) + "ch");
    channels.push_back(sj("2重起動用"));
    w.ComboBox2 = place<ui::ComboBox>(p, "ComboBox2", 532, 272, 100, 22, channels, 0);

    lan::forms::placeInputGroups(p, w.GroupRadios, w.ComboBox1);

    w.CheckBox22 = place<ui::CheckBox>(p, "CheckBox22", 188, 304, 152, 20, sj("入力をＬＡＮに流す。"), true);
    w.CheckBox73 = place<ui::CheckBox>(p, "CheckBox73", 188, 326, 310, 20,
                                     sj("（同じチャンネルの）他の入力班の全員に送信する。"));
    // The arrow points at the send-to-all switch.
    w.CheckBox41 = place<ui::CheckBox>(p, "CheckBox41", 500, 326, 132, 20, sj("←「全員に送信｣時に"));
    place<ui::Label>(p, "Label82", 512, 346, 120, 14, sj("自分に表示されない時"));
    w.CheckBox18 = place<ui::CheckBox>(p, "CheckBox18", 188, 362, 372, 20,
                                     sj("（同じチャンネルの）他の入力班の全員の連絡窓にも送信する。"));

    auto* remote = place<ui::GroupBox>(p, "GroupBox4", 4, 388, 404, 62,
                                       sj("遠隔地で入力。ＶＰＮルーター（ｲﾝﾀｰﾈｯﾄ）を使う"));
    w.Edit98 = place<ui::Edit>(remote, "Edit98", 6, 16, 128, 22);
    w.Edit99 = place<ui::Edit>(remote, "Edit99", 138, 16, 128, 22);
    w.Edit100 = place<ui::Edit>(remote, "Edit100", 270, 16, 128, 22);
    w.CheckBox71 = place<ui::CheckBox>(remote, "CheckBox71", 6, 40, 154, 20, sj("下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す"));
    w.CheckBox72 = place<ui::CheckBox>(remote, "CheckBox72", 170, 40, 130, 20, sj("指定IPのみ探す"));

    w.CheckBox42 = place<ui::CheckBox>(p, "CheckBox42", 412, 392, 220, 20, sj("通信を暗号化する。→パスワード"));
    w.Edit1 = place<ui::Edit>(p, "Edit1", 412, 416, 220, 22); // pass phrase: from the comm settings
    w.Edit1->setMaxLength(254);
    w.Edit1->setPasswordChar('*');

    // ---- page "表示１": the warning switch heads the page.
    w.CheckBox23 = place<ui::CheckBox>(w.TabDisplay1, "CheckBox23", 4, 4, 250, 20,
                                     sj("警告、操作説明ﾒｯｾｰｼﾞを表示する。"), true);

    // ---- page "保存"
    w.Label67 = place<ui::Label>(w.TabSave, "Label67", 4, 4, 300, 14, sj("読み込み無し"));
    w.SettingsMemo = place<ui::Memo>(w.TabSave, "Memo1", 4, 24, 400, 200);
    w.SettingsMemo->setWordWrap(false);
    w.SettingsMemo->setVisible(false);

    // ---- page "説明": the explanation text above its save button.
    w.RichEdit3 = place<ui::RichEdit>(w.TabExplain, "RichEdit3", 0, 0, pageClientWidth(w),
                                    pageClientHeight(w) - kExplainButtonRoom);
    w.RichEdit3->setWordWrap(false);
    w.Button19 = place<ui::Button>(w.TabExplain, "Button19", 4, pageClientHeight(w) - kExplainButtonRoom + 4, 80, 24,
                                 sj("保存"));

    // The options whose features come with their windows, on the pages above.
    createOptionControls(w);

    w.PageControl1->setActivePage(w.TabSheet1);

    w.Timer2 = Control::create<ui::Timer>(&w, "Timer2", 0, true);
}

void alignControls(Tvesk2e& w)
{
    w.Panel2->setBounds(0, 0, w.Width(), w.Height());
    w.PageControl1->setBounds(0, 0, w.Width(), w.Height());
    for (ui::TabSheet* page : w.PageControl1->pages())
        page->setBounds(0, 0, pageClientWidth(w), pageClientHeight(w));
    w.RichEdit3->setBounds(0, 0, pageClientWidth(w), pageClientHeight(w) - kExplainButtonRoom);
    w.Button19->setTop(pageClientHeight(w) - kExplainButtonRoom + 4);
    alignDisplayPage(w);
    // The input and monitor parts keep to the display panel's width, less
    // the buttons' room where they stand beside them.
    const caption::InputAreaWidths widths = caption::inputAreaWidths(w.inputterCount(), w.Screen.scroll().ScreenMode == 1, w.Panel6->Width());
    w.RichEdit1->setWidth(widths.input);
    if (widths.monitor)
        w.RichEdit27->setWidth(*widths.monitor);
}

void alignDisplayPage(Tvesk2e& w)
{
    // The bottom panel keeps its height at the foot of the page; the display
    // panel takes what is left (all of the page while the bottom panel is
    // hidden, in display-only use).
    ui::fillAboveFoot(*w.Panel6, *w.Panel1, pageClientWidth(w), pageClientHeight(w));
}

} // namespace mirelo::display
