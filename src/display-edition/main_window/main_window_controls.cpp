// The controls of the main window with their captions and defaults, as the
// form resource would create them.
#include "platform/ui/form_layout.h"
#include "display-edition/main_window/main_window.h"

#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;
using ui::Control;


void Tvesk2e::createControls()
{
    setBounds(0, 0, 640, 480);

    Panel6 = place<ui::Panel>(this, "Panel6", 0, 0, 640, 200);
    RichEdit2 = place<ui::RichEdit>(Panel6, "RichEdit2", 0, 0, 640, 200);
    RichEdit2->setReadOnly(true);

    PageControl1 = place<ui::PageControl>(this, "PageControl1", 0, 200, 640, 280);
    TabPartner = Control::create<ui::TabSheet>(PageControl1, "TabSheet1", sj("ﾊﾟｰﾄﾅｰ"));
    TabDisplay1 = Control::create<ui::TabSheet>(PageControl1, "TabSheet2", sj("表示１"));
    TabSave = Control::create<ui::TabSheet>(PageControl1, "TabSheet3", sj("保存"));
    TabExplain = Control::create<ui::TabSheet>(PageControl1, "TabSheet4", sj("説明"));

    // ---- page "ﾊﾟｰﾄﾅｰ"
    ui::TabSheet* p = TabPartner;
    auto* ownPc = place<ui::GroupBox>(p, "GroupBox1", 4, 4, 200, 160, sj("自分のパソコン"));
    place<ui::Label>(ownPc, "Label30", 4, 18, 190, 14, sj("名前（初はhost名）"));
    Edit30 = place<ui::Edit>(ownPc, "Edit30", 4, 32, 190, 20, sj("Edit30"));
    place<ui::Label>(ownPc, "Label35", 4, 54, 190, 14, sj("ＩＰアドレス"));
    Edit35 = place<ui::Edit>(ownPc, "Edit35", 4, 68, 190, 20, sj("読込み失敗"));
    ListBox2 = place<ui::ListBox>(ownPc, "ListBox2", 4, 90, 190, 40);
    ListBox2->setVisible(false);
    Button39 = place<ui::Button>(ownPc, "Button39", 4, 90, 110, 22, sj("ＩＰ再読込み"));
    Button36 = place<ui::Button>(ownPc, "Button36", 4, 132, 90, 22, sj("winipcfg"));
    Button72 = place<ui::Button>(ownPc, "Button72", 100, 132, 90, 22, sj("ipconfig"));

    auto* members = place<ui::GroupBox>(p, "GroupBox2", 208, 4, 300, 200, sj("班のメンバー一覧"));
    static const char* const checks[8] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                          "CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28"};
    static const char* const addresses[8] = {"Edit3", "Edit13", "Edit14", "Edit15",
                                             "Edit85", "Edit86", "Edit87", "Edit88"};
    static const char* const names[8] = {"Edit36", "Edit37", "Edit38", "Edit39",
                                         "Edit81", "Edit82", "Edit83", "Edit84"};
    static const char* const requests[8] = {"Button26", "Button29", "Button30", "Button31",
                                            "Button55", "Button56", "Button57", "Button58"};
    static const char* const partners[8] = {"Button22", "Button24", "Button25", "Button32",
                                            "Button59", "Button60", "Button61", "Button62"};
    for (int k = 0; k < 8; ++k) {
        const int y = 16 + 22 * k;
        place<ui::Label>(members, ("LabelSlot" + std::to_string(k + 1)).c_str(), 2, y + 3, 20, 14,
                         "#" + std::to_string(k + 1));
        MemberSlot& s = MemberTable[k];
        s.member = place<ui::CheckBox>(members, checks[k], 22, y, 44, 20, sj("仲間"));
        s.address = place<ui::Edit>(members, addresses[k], 68, y, 96, 20);
        s.name = place<ui::Edit>(members, names[k], 166, y, 60, 20);
        s.request = place<ui::Button>(members, requests[k], 228, y, 68, 20, sj("なってよ！"));
        s.partner = place<ui::Button>(members, partners[k], 228, y, 68, 20, sj("パートナー"));
        s.partner->setVisible(false);
    }

    Button47 = place<ui::Button>(p, "Button47", 512, 4, 120, 24, sj("メンバーを捜す"));
    Button53 = place<ui::Button>(p, "Button53", 512, 30, 120, 24, sj("お休み"));
    CheckBox6 = place<ui::CheckBox>(p, "CheckBox6", 512, 56, 120, 20, sj("ﾒﾝﾊﾞｰ固定  "));
    CheckBox7 = place<ui::CheckBox>(p, "CheckBox7", 512, 78, 120, 20, sj("ﾊﾟｰﾄﾅｰ固定"));
    place<ui::Label>(p, "Label80", 512, 100, 60, 14, sj("チャンネル"));
    std::vector<Bytes> channels;
    for (int i = 1; i <= 12; ++i)
        channels.push_back(text::intToStr(i) + "ch");
    channels.push_back(sj("2重起動用"));
    ComboBox2 = place<ui::ComboBox>(p, "ComboBox2", 572, 98, 60, 20, channels, 0);

    auto* groups = place<ui::GroupBox>(p, "GroupBox3", 4, 166, 200, 84, sj("入力班"));
    static const char* const groupCaptions[6] = {"Ａ班", "Ｂ班", "Ｃ班", "Ｄ班", "Ｅ班", "Ｆ班"};
    for (int g = 0; g < 7; ++g) {
        const std::string name = "RadioButton" + std::to_string(6 + g);
        GroupRadios[g] = place<ui::RadioButton>(groups, name.c_str(), 4 + 48 * (g % 4), 16 + 22 * (g / 4), 46, 20,
                                                g < 6 ? sj(groupCaptions[g]) : Bytes(), g == 0);
    }
    std::vector<Bytes> letters;
    for (const char* l : {"Ｇ班", "Ｈ班", "Ｉ 班", "Ｊ班", "Ｋ班", "Ｌ班", "Ｍ班", "Ｎ班", "Ｏ班", "Ｐ班",
                          "Ｑ班", "Ｒ班", "Ｓ班", "Ｔ班", "Ｕ班", "Ｖ班", "Ｗ班", "Ｘ班", "Ｙ班", "Ｚ班"})
        letters.push_back(sj(l));
    ComboBox1 = place<ui::ComboBox>(groups, "ComboBox1", 120, 38, 70, 20, letters, -1);
    place<ui::Label>(groups, "Label81", 120, 60, 76, 14, sj("Ｇ班～Ｚ班"));

    CheckBox73 = place<ui::CheckBox>(p, "CheckBox73", 208, 206, 420, 20,
                                     sj("（同じチャンネルの）他の入力班の全員に送信する。"));
    CheckBox18 = place<ui::CheckBox>(p, "CheckBox18", 208, 226, 420, 20,
                                     sj("（同じチャンネルの）他の入力班の全員の連絡窓にも送信する。"));
    CheckBox41 = place<ui::CheckBox>(p, "CheckBox41", 512, 120, 120, 20, sj("←「全員に送信｣時に"));
    place<ui::Label>(p, "Label82", 512, 140, 120, 14, sj("自分に表示されない時"));

    auto* remote = place<ui::GroupBox>(p, "GroupBox4", 4, 252, 400, 70,
                                       sj("遠隔地で入力。ＶＰＮルーター（ｲﾝﾀｰﾈｯﾄ）を使う"));
    Edit98 = place<ui::Edit>(remote, "Edit98", 4, 16, 120, 20);
    Edit99 = place<ui::Edit>(remote, "Edit99", 128, 16, 120, 20);
    Edit100 = place<ui::Edit>(remote, "Edit100", 252, 16, 120, 20);
    CheckBox71 = place<ui::CheckBox>(remote, "CheckBox71", 4, 40, 190, 20, sj("下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す"));
    CheckBox72 = place<ui::CheckBox>(remote, "CheckBox72", 200, 40, 190, 20, sj("指定IPのみ探す"));

    CheckBox42 = place<ui::CheckBox>(p, "CheckBox42", 408, 252, 220, 20, sj("通信を暗号化する。→パスワード"));
    Edit1 = place<ui::Edit>(p, "Edit1", 408, 274, 220, 20); // pass phrase: from the comm settings
    Edit1->setMaxLength(254);
    Edit1->setPasswordChar('*');

    // Hints beside "お休み" and "ﾒﾝﾊﾞｰ固定  ".
    place<ui::Label>(p, "Label84", 512, 160, 120, 14, sj("メンバーから外れる"));
    place<ui::Label>(p, "Label85", 512, 174, 120, 14, sj("左のボタンを押す"));
    place<ui::Label>(p, "Label86", 512, 188, 124, 14, sj("「メンバーを捜す」を無視。"));

    // ---- page "表示１"
    ui::TabSheet* d = TabDisplay1;
    CheckBox23 = place<ui::CheckBox>(d, "CheckBox23", 4, 4, 320, 20, sj("警告、操作説明ﾒｯｾｰｼﾞを表示する。"), true);
    CheckBox5 = place<ui::CheckBox>(d, "CheckBox5", 4, 26, 320, 20, sj("スクロール速度自動加速"));
    CheckBox22 = place<ui::CheckBox>(d, "CheckBox22", 4, 48, 320, 20, sj("入力をＬＡＮに流す。"), true);
    CheckBox24 = place<ui::CheckBox>(d, "CheckBox24", 4, 70, 320, 20, sj("入力開始時刻を表示しない"));
    CheckBox47 = place<ui::CheckBox>(d, "CheckBox47", 4, 92, 320, 20, sj("表示ﾌﾗｯｼｭを防止"), true);
    CheckBox67 = place<ui::CheckBox>(d, "CheckBox67", 4, 114, 320, 20, sj("行数・行間・移動量を自動調整"), true);
    place<ui::Label>(d, "Label11", 330, 6, 100, 14, sj("スクロール間隔"));
    Edit11 = place<ui::Edit>(d, "Edit11", 430, 4, 60, 20, sj("30"));

    // ---- page "保存"
    Label67 = place<ui::Label>(TabSave, "Label67", 4, 4, 300, 14, sj("読み込み無し"));
    SettingsMemo = place<ui::Memo>(TabSave, "Memo1", 4, 24, 400, 200);
    SettingsMemo->setWordWrap(false);
    SettingsMemo->setVisible(false);

    // ---- page "説明"
    RichEdit3 = place<ui::RichEdit>(TabExplain, "RichEdit3", 0, 0, 630, 250);
    RichEdit3->setWordWrap(false);

    PageControl1->setActivePage(TabDisplay1);

    Timer2 = Control::create<ui::Timer>(this, "Timer2", 0, true);
}

} // namespace mirelo::display
