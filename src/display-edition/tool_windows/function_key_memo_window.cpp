#include "display-edition/tool_windows/function_key_memo_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/virtual_keys.h"

namespace mirelo::display {

using text::sj;

TForm5::TForm5(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form5", "Ｆキー・メモ(ctrl+f)")
{
    channelCaption_ = sj("Ｆキー・メモ(ctrl+f)");
    setFormStyle(Style::StayOnTop);
    static const char* const keys[9] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F11"};
    static const char* const edits[9] = {"Edit45", "Edit56", "Edit57", "Edit58", "Edit59",
                                         "Edit60", "Edit61", "Edit62", "Edit65"};
    ui::Edit** editSlots[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
    ui::CheckBox** checkSlots[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                    &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    for (int k = 0; k < 9; ++k) {
        const int top = 4 + 24 * k;
        ui::Control::create<ui::Label>(this, "LabelKey" + std::to_string(k + 1), std::string(keys[k]))->setBounds(4, top + 4, 30, 14);
        *editSlots[k] = ui::Control::create<ui::Edit>(this, edits[k]);
        (*editSlots[k])->setBounds(36, top, 300, 20);
        *checkSlots[k] = ui::Control::create<ui::CheckBox>(this, "CheckBox" + std::to_string(k + 1), sj("置換"));
        (*checkSlots[k])->setBounds(340, top, 60, 20);
    }
    Label3 = ui::Control::create<ui::Label>(this, "Label3", sj("指定範囲を文字列で囲む"));
    Label3->setBounds(36, 4 + 24 * 6 + 4, 300, 14);
    Label1 = ui::Control::create<ui::Label>(this, "Label1", sj("指定のカッコでくくる。"));
    Label1->setBounds(36, 4 + 24 * 7 + 4, 300, 14);
    Label4 = ui::Control::create<ui::Label>(this, "Label4", sj("１字削除／画面消去(Shift+F11)"));
    Label4->setBounds(36, 4 + 24 * 8 + 4, 300, 14);
    for (ui::Label* l : {Label1, Label3, Label4})
        l->setVisible(false);
}

std::pair<ui::Edit*, ui::CheckBox*> TForm5::memoOfKey(int key) const
{
    switch (key) {
    case ui::kVkF1: return {Edit45, CheckBox1};
    case ui::kVkF2: return {Edit56, CheckBox2};
    case ui::kVkF3: return {Edit57, CheckBox3};
    case ui::kVkF4: return {Edit58, CheckBox4};
    case ui::kVkF5: return {Edit59, CheckBox5};
    case ui::kVkF6: return {Edit60, CheckBox6};
    case ui::kVkF7: return {Edit61, CheckBox7};
    case ui::kVkF8: return {Edit62, CheckBox8};
    case ui::kVkF11: return {Edit65, CheckBox9};
    default: return {nullptr, nullptr};
    }
}

} // namespace mirelo::display
