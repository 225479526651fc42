// The controls of the input part's commit and undo with their captions and
// defaults, as the form resource would create them.
#include "older-generation/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::older {

using text::sj;
using ui::place;

// Builds the option controls for commit, undo and the function keys on three tab pages and stores
// their pointers in the window, where the key, commit and undo handlers read them at each use. The
// pages must exist before this runs, and it must run before wireInputKeys, which hands several of
// these pointers on and sets Edit93's change handler.
void createInputControls(Tvesk2e& w)
{
    ui::TabSheet* i2 = w.TabInput2;
    auto* speaker = place<ui::GroupBox>(i2, "GroupBox61", 4, 110, 240, 46, sj("Ｅｎｔｅｒで発言者名を入れる"));
    place<ui::Label>(speaker, "Label81", 8, 22, 60, 14, sj("発言者名"));
    // Put in front of the remaining input after a commit, but only when its first line is empty;
    // left blank, it adds nothing.
    w.Edit31 = place<ui::Edit>(speaker, "Edit31", 70, 18, 150, 22);
    auto* sending = place<ui::GroupBox>(i2, "GroupBox62", 250, 110, 240, 46, sj("入力文の送り方"));
    // On, a commit takes the text up to the caret and leaves the rest; off, it joins all lines
    // without their breaks and empties the box.
    w.CheckBox53 = place<ui::CheckBox>(sending, "CheckBox53", 8, 18, 220, 20, sj("カーソルより前の文を送る。"));

    ui::TabSheet* other = w.TabOther;
    auto* target = place<ui::GroupBox>(other, "GroupBox63", 4, 110, 240, 46, sj("Ｕｎｄｏの対象"));
    // Lets F9 undo even when the last change was not this window's own; CheckBox40 must be on
    // either way.
    w.CheckBox48 = place<ui::CheckBox>(target, "CheckBox48", 8, 18, 220, 20, sj("Ｕｎｄｏの対象にする"));
    w.CheckBox82 = place<ui::CheckBox>(other, "CheckBox82", 250, 134, 200, 20, sj("入力部をコピー"));

    // Commits then go to the palette port and leave this display and its undo state alone.
    w.CheckBox69 = place<ui::CheckBox>(w.TabAux, "CheckBox69", 210, 48, 180, 20, sj("パレットに送信する"));

    auto* help = place<ui::GroupBox>(i2, "GroupBox64", 4, 160, 240, 136, sj("お節介連携"));
    // With its option off, each key from F2 to F6 falls to PutMemoRow, which acts on F1 alone, so
    // nothing happens.
    w.CheckBox65 = place<ui::CheckBox>(help, "CheckBox65", 8, 18, 220, 20, sj("F2 ｕｎｄｏさせます。"));
    w.CheckBox64 = place<ui::CheckBox>(help, "CheckBox64", 8, 40, 220, 20, sj("F3 入力に割り込みます。"));
    w.CheckBox62 = place<ui::CheckBox>(help, "CheckBox62", 8, 62, 220, 20, sj("F4 入力を消去します。"));
    w.CheckBox61 = place<ui::CheckBox>(help, "CheckBox61", 8, 84, 220, 20, sj("F5 入力を流します。"));
    w.CheckBox63 = place<ui::CheckBox>(help, "CheckBox63", 8, 106, 220, 20, sj("F6 入力を奪います。"));
    auto* f7 = place<ui::GroupBox>(i2, "GroupBox65", 250, 160, 300, 70, sj("Ｆ７キー"));
    w.CheckBox52 = place<ui::CheckBox>(f7, "CheckBox52", 8, 18, 280, 20, sj("Ｆ７キーを訂正キーにする。"));
    w.Edit94 = place<ui::Edit>(f7, "Edit94", 8, 42, 140, 22, sj("訂正：↑の「"));
    w.Edit95 = place<ui::Edit>(f7, "Edit95", 152, 42, 140, 22, sj("」は「」です。"));
    auto* f8 = place<ui::GroupBox>(i2, "GroupBox66", 250, 234, 300, 70, sj("F8キー"));
    w.CheckBox43 = place<ui::CheckBox>(f8, "CheckBox43", 8, 18, 80, 20, sj("くくる。"));
    w.Edit78 = place<ui::Edit>(f8, "Edit78", 90, 18, 40, 22, sj("「"));
    w.Edit79 = place<ui::Edit>(f8, "Edit79", 134, 18, 40, 22, sj("」"));
    w.Edit5 = place<ui::Edit>(f8, "Edit5", 90, 42, 40, 22, sj("♪"));
    w.Edit7 = place<ui::Edit>(f8, "Edit7", 134, 42, 40, 22, sj("♪"));
    w.CheckBox13 = place<ui::CheckBox>(i2, "CheckBox13", 4, 300, 240, 20, sj("F12で後ろにも空行を入れる"));
    auto* boost = place<ui::GroupBox>(i2, "GroupBox67", 4, 324, 400, 46, Bytes());
    w.CheckBox51 = place<ui::CheckBox>(boost, "CheckBox51", 8, 18, 200, 20, sj("Ｆ１１を押すと、詳細１の"));
    place<ui::Label>(boost, "Label82", 210, 22, 70, 14, sj("自動加速を"));
    // Multiplies base step and acceleration factor: 2 x 3 x 4 gives 24, cut to
    // kMaxScrollParameter. Edit93Change restores this same 4 when the box is emptied or holds zero
    // or less.
    w.Edit93 = place<ui::Edit>(boost, "Edit93", 282, 18, 40, 22, sj("4"));
    place<ui::Label>(boost, "Label83", 326, 22, 70, 14, sj("倍にする。"));
}

} // namespace mirelo::older
