// The controls of the text exchange with their captions and defaults, as
// the form resource would create them, and their handlers.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;
using ui::Control;
using ui::place;

// Must run before wireTextExchangeHandlers, which goes through the pointers stored here, and after
// the tab pages exist, since they are the parents. Controls that other code reads are kept in
// members of the window; the group boxes and labels are only placed.
void createTextExchangeControls(Tvesk2e& w)
{
    ui::TabSheet* partner = w.TabPartner;
    w.CheckBox73 = place<ui::CheckBox>(partner, "CheckBox73", 188, 340, 160, 20, sj("全員に送信する。"));
    w.CheckBox18 = place<ui::CheckBox>(partner, "CheckBox18", 350, 340, 220, 20, sj("全員の連絡窓にも送信する。"));


    // The group box is the parent of its check box, so the 8, 18 below counts from the group's
    // corner and not from the page's.
    auto* monitor = place<ui::GroupBox>(w.TabDisplay2, "GroupBox32", 4, 4, 200, 46, sj("モニターの表示方法"));
    w.CheckBox55 = place<ui::CheckBox>(monitor, "CheckBox55", 8, 18, 160, 20, sj("モニター部"));

    ui::TabSheet* i2 = w.TabInput2;
    auto* record = place<ui::GroupBox>(i2, "GroupBox33", 4, 30, 240, 46, sj("入力の記録"));
    w.CheckBox32 = place<ui::CheckBox>(record, "CheckBox32", 8, 18, 220, 20, sj("記録を説明ページに保存"));
    auto* clear = place<ui::GroupBox>(i2, "GroupBox34", 250, 30, 240, 70, sj("入力途中クリア時メッセージ"));
    w.Edit66 = place<ui::Edit>(clear, "Edit66", 8, 18, 100, 22, sj("・"));
    place<ui::Label>(clear, "Label70", 8, 46, 60, 14, sj("表示時間"));
    // The default is text, like anything typed into the box; the label beside it gives the unit,
    // so 500 stands for half a second.
    w.Edit68 = place<ui::Edit>(clear, "Edit68", 70, 42, 60, 22, sj("500"));
    place<ui::Label>(clear, "Label71", 134, 46, 40, 14, sj("ミリ秒"));

    auto* palette = place<ui::GroupBox>(w.TabAux, "GroupBox35", 4, 30, 200, 46, sj("確認・修正パレット"));
    w.CheckBox70 = place<ui::CheckBox>(palette, "CheckBox70", 8, 18, 120, 20, sj("修正係り"));

    auto* erase = place<ui::GroupBox>(w.TabSave, "GroupBox36", 4, 30, 300, 46, sj("「送」ボタン修正した文を削除する"));
    // This box and CheckBox40 are given an explicit true as their default; the other check boxes
    // here leave that argument out.
    w.CheckBox29 = place<ui::CheckBox>(erase, "CheckBox29", 8, 18, 260, 20, sj("修正したというマークを入れる"), true);

    ui::TabSheet* other = w.TabOther;
    auto* light = place<ui::GroupBox>(other, "GroupBox37", 4, 56, 240, 46, sj("ＣＰＵの負担を軽くする"));
    w.CheckBox40 = place<ui::CheckBox>(light, "CheckBox40", 8, 18, 160, 20, sj("Undoを使う。"), true);
    auto* clipboard = place<ui::GroupBox>(other, "GroupBox38", 250, 4, 200, 46, sj("表示をクリップボードへ"));
    w.CheckBox83 = place<ui::CheckBox>(clipboard, "CheckBox83", 8, 18, 160, 20, sj("受信文をコピー"));
    auto* dde = place<ui::GroupBox>(other, "GroupBox39", 250, 56, 200, 70, sj("DDE通信"));
    w.CheckBox20 = place<ui::CheckBox>(dde, "CheckBox20", 8, 18, 180, 20, sj("Ｏｓｔｒｉｋ．ｅｘｅ"));
    w.CheckBox21 = place<ui::CheckBox>(dde, "CheckBox21", 8, 42, 180, 20, sj("Ｖｉｎｄｒｅｌ．ｅｘｅ"));

    // The hidden work boxes.
    w.RichEdit4 = place<ui::RichEdit>(&w, "RichEdit4", 0, 0, 10, 10);
    // The work boxes are children of the window itself, at its top left corner, so each is hidden
    // as soon as it is made or it would show there.
    w.RichEdit4->setVisible(false);
    w.Edit20 = place<ui::Edit>(&w, "Edit20", 0, 0, 10, 10);
    w.Edit20->setVisible(false);

    // The two timers.
    w.Timer4 = Control::create<ui::Timer>(&w, "Timer4", 0, true);
    // Both timers are created with 0, and a timer with an interval of 0 stands still. Their
    // handlers can therefore be attached later without a tick being lost.
    w.Timer6 = Control::create<ui::Timer>(&w, "Timer6", 0, true);
}

// Each handler captures the window and forwards to its method. TakeMarkOptions is called directly
// at the end, so the options are taken once without waiting for a click.
void Tvesk2e::wireTextExchangeHandlers()
{
    CheckBox32->OnClick = [this]() { CheckBox32Click(); };
    Timer4->OnTimer = [this]() { Timer4Timer(); };
    Timer6->OnTimer = [this]() { Timer6Timer(); };
    TakeMarkOptions();
}

} // namespace mirelo::older
