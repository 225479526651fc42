// The input part's keys: Enter, Esc and the function keys on key-down and
// key-press, the counters they feed, and on every key-up the unfinished
// input to the partner's monitor; the conversion colours and the window
// size edits.
#include "input-edition/main_window/main_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

// Builds the input settings on two tab pages and connects the key events to member functions. The
// group boxes are held in local pointers, since they serve only as parents here, while the
// controls that keep a setting go into members. The pages, RichEdit1, Edit18 and Edit19 are not
// created here, so they must exist before the call. Once connected, a key press in RichEdit1
// reaches the commit on Enter, and a key-up passes its code on to SendMonitorText.
void Tvesk2e::wireKeys()
{
    ui::TabSheet* in1 = TabInput1;
    // Positions count from the parent's corner, and the boxes in a column are 4 apart: this one
    // ends at 32 + 70 = 102 and the next starts at 106. A taller box means moving each one below
    // it.
    auto* speaker = place<ui::GroupBox>(in1, "GroupBox13", 4, 32, 300, 70, sj("Ｅｎｔｅｒで発言者名を入れる"));
    place<ui::Label>(speaker, "Label42", 8, 21, 60, 14, sj("発言者名"));
    Edit31 = place<ui::Edit>(speaker, "Edit31", 70, 17, 150, 22);
    CheckBox70 = place<ui::CheckBox>(speaker, "CheckBox70", 8, 44, 200, 20, sj("ESCで消した時も入れる"));
    auto* fKeyName = place<ui::GroupBox>(in1, "GroupBox14", 4, 106, 300, 46, sj("Ｆキーで発言者名を入力する"));
    CheckBox13 = place<ui::CheckBox>(fKeyName, "CheckBox13", 8, 18, 280, 20, sj("F12で後ろにも空行を入れる"));
    auto* f7 = place<ui::GroupBox>(in1, "GroupBox15", 4, 156, 300, 70, sj("Ｆ７キー"));
    CheckBox52 = place<ui::CheckBox>(f7, "CheckBox52", 8, 18, 280, 20, sj("Ｆ７キーを訂正キーにする。"));
    // The two starting texts form a pair: the first ends with an opening bracket that the second
    // closes.
    Edit94 = place<ui::Edit>(f7, "Edit94", 8, 42, 140, 22, sj("訂正：↑の「"));
    Edit95 = place<ui::Edit>(f7, "Edit95", 152, 42, 140, 22, sj("」は「」です。"));
    auto* f8 = place<ui::GroupBox>(in1, "GroupBox16", 4, 230, 300, 94, sj("F8キー"));
    CheckBox43 = place<ui::CheckBox>(f8, "CheckBox43", 8, 18, 200, 20, sj("くくる。"));
    place<ui::Label>(f8, "Label43", 8, 45, 70, 14, sj("Ｆ８"));
    Edit78 = place<ui::Edit>(f8, "Edit78", 100, 42, 40, 22, sj("「"));
    Edit79 = place<ui::Edit>(f8, "Edit79", 144, 42, 40, 22, sj("」"));
    place<ui::Label>(f8, "Label44", 8, 69, 90, 14, sj("Ｓｈｉｆｔ＋Ｆ８"));
    Edit5 = place<ui::Edit>(f8, "Edit5", 100, 66, 40, 22, sj("♪"));
    Edit7 = place<ui::Edit>(f8, "Edit7", 144, 66, 40, 22, sj("♪"));
    auto* f11 = place<ui::GroupBox>(in1, "GroupBox17", 4, 328, 300, 46, sj("Ｆ１１キー（Delキー/Clsキー）"));
    CheckBox47 = place<ui::CheckBox>(f11, "CheckBox47", 8, 18, 280, 20, sj("Ｄｅｌキー/Clsキーにする。"));
    auto* limit = place<ui::GroupBox>(in1, "GroupBox18", 312, 4, 316, 70, sj("入力時間の指定"));
    CheckBox15 = place<ui::CheckBox>(limit, "CheckBox15", 8, 18, 100, 20, sj("赤表示する"));
    CheckBox23 = place<ui::CheckBox>(limit, "CheckBox23", 112, 18, 196, 20, sj("自動的にEnterし、表示する"));
    // The limit is held as text, starting at 15, with the unit only in the label beside it.
    Edit16 = place<ui::Edit>(limit, "Edit16", 8, 42, 40, 22, sj("15"));
    place<ui::Label>(limit, "Label45", 52, 45, 30, 14, sj("秒"));

    ui::TabSheet* in2 = TabInput2;
    auto* autoShow = place<ui::GroupBox>(in2, "GroupBox33", 212, 104, 200, 46, sj("自動的に表示に流す"));
    CheckBox63 = place<ui::CheckBox>(autoShow, "CheckBox63", 8, 18, 186, 20, sj("確定で自動的に表示する。"));
    auto* skill = place<ui::GroupBox>(in2, "GroupBox34", 212, 154, 200, 46, sj("入力技能判定"));
    CheckBox74 = place<ui::CheckBox>(skill, "CheckBox74", 8, 18, 186, 20, sj("入力技能判定パレット"));
    auto* reading = place<ui::GroupBox>(in2, "GroupBox35", 420, 4, 210, 70, sj("F1キーで漢字変換の入力読みを挿入"));
    CheckBox58 = place<ui::CheckBox>(reading, "CheckBox58", 8, 18, 196, 20, sj("下の文字で入力読みを囲う"));
    CheckBox59 = place<ui::CheckBox>(reading, "CheckBox59", 8, 42, 196, 20, sj("ルビにする（`r`sで囲う）"));
    auto* colours = place<ui::GroupBox>(in2, "GroupBox36", 420, 78, 210, 70, sj("漢字変換色"));
    // The result is not stored, so the member Label46 that wireInternet assigns, and
    // showInternetMode shows or hides, is left alone.
    place<ui::Label>(colours, "Label46", 8, 18, 196, 14, sj("●変換中の文字の色を指定します。"));
    Button27 = place<ui::Button>(colours, "Button27", 8, 38, 80, 24, sj("文字色"));
    Button34 = place<ui::Button>(colours, "Button34", 92, 38, 80, 24, sj("背景色"));

    // Key-down and key-press pass the key by reference, so a handler can change it for the caller;
    // key-up passes a plain value. The handlers capture this, so the window must outlive their
    // use.
    RichEdit1->OnKeyDown = [this](int& key, ui::ShiftState shift) { RichEdit1KeyDown(key, shift); };
    RichEdit1->OnKeyPress = [this](char& key) { RichEdit1KeyPress(key); };
    RichEdit1->OnKeyUp = [this](int key) { RichEdit1KeyUp(key); };
    Button27->OnClick = [this]() { Button27Click(); };
    Button34->OnClick = [this]() { Button34Click(); };
    Edit18->OnKeyPress = [this](char& key) { Edit18KeyPress(key); };
    Edit19->OnKeyPress = [this](char& key) { Edit19KeyPress(key); };
    CheckBox43->OnClick = [this]() { CheckBox43Click(); };
    CheckBox52->OnClick = [this]() { CheckBox52Click(); };
    CheckBox47->OnClick = [this]() { CheckBox47Click(); };
}

// Least forms until the key map is built whole: Enter commits.
void Tvesk2e::RichEdit1KeyDown(int& /*key*/, ui::ShiftState /*shift*/) {}

void Tvesk2e::RichEdit1KeyPress(char& key)
{
    // No shift state arrives here, so Enter with Shift held cannot be told apart if it also comes
    // as 13. Other characters pass unchanged.
    if (key == 13) {
        CommitOnEnter();
        // Zero goes back through the reference, which by VCL convention marks the key as handled,
        // so Enter does not also add a line break.
        key = 0;
    }
}

// Key-up follows key-press, so on Enter this runs after CommitOnEnter.
void Tvesk2e::RichEdit1KeyUp(int key) { SendMonitorText(key); }

void Tvesk2e::Button27Click() {}
void Tvesk2e::Button34Click() {}
void Tvesk2e::Edit18KeyPress(char& /*key*/) {}
void Tvesk2e::Edit19KeyPress(char& /*key*/) {}
void Tvesk2e::CheckBox43Click() {}
void Tvesk2e::CheckBox52Click() {}
void Tvesk2e::CheckBox47Click() {}
void Tvesk2e::SendMonitorText(int /*key*/) {}

} // namespace mirelo::input
