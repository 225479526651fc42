#include "input-edition/tool_windows/function_key_memo_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/virtual_keys.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TForm5::TForm5(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form5", "Ｆキー・メモ(ctrl+f)", true)
{
    setBounds(0, 0, 460, 360);
    static const char* const edits[9] = {"Edit45", "Edit56", "Edit57", "Edit58", "Edit59",
                                         "Edit60", "Edit61", "Edit62", "Edit65"};
    static const char* const keys[9] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F11"};
    for (int k = 0; k < 9; ++k) {
        const int y = 4 + 26 * k;
        place<ui::Label>(this, ("LabelKey" + std::to_string(k + 1)).c_str(), 4, y + 3, 30, 14, Bytes(keys[k]));
        MemoRows[static_cast<std::size_t>(k)].text = place<ui::Edit>(this, edits[k], 36, y, 330, 22);
        MemoRows[static_cast<std::size_t>(k)].clearFirst =
            place<ui::CheckBox>(this, ("CheckBox" + std::to_string(k + 1)).c_str(), 372, y, 20, 20, Bytes());
    }
    ui::Edit** const named[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
    ui::CheckBox** const boxes[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                     &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    for (std::size_t k = 0; k < 9; ++k) {
        *named[k] = MemoRows[k].text;
        *boxes[k] = MemoRows[k].clearFirst;
    }
    // The keys of fixed meaning, and what the boxes do.
    place<ui::Label>(this, "LabelF9", 4, 4 + 26 * 9 + 3, 400, 14, sj("F9  表示を元に戻す（５度Ｕｎｄｏ可）"));
    place<ui::Label>(this, "LabelF10", 4, 4 + 26 * 10 + 3, 400, 14, sj("F10 Windowsが使用。"));
    place<ui::Label>(this, "LabelF12", 4, 4 + 26 * 11 + 3, 400, 14, sj("F12 前に空行が入るＥｎｔｅｒキー"));
    place<ui::Label>(this, "LabelNote", 4, 4 + 26 * 12 + 3, 400, 14, sj("●チェックは入力部を消去してから挿入"));
    Label5 = place<ui::Label>(this, "Label5", 36, 7, 330, 14, sj("「入力読み」（ルビ）を挿入"));
    Label3 = place<ui::Label>(this, "Label3", 36, 163, 330, 14, sj("指定範囲を文字列で囲む"));
    Label1 = place<ui::Label>(this, "Label1", 36, 189, 330, 14, sj("指定のカッコでくくる。"));
    Label1->setVisible(false);
    Label4 = place<ui::Label>(this, "Label4", 36, 215, 330, 14, sj("１字削除／画面消去(Shift+F11)"));
    Label4->setVisible(false);
    // A note lies under the row it stands in for, as a label lies under the
    // boxes on the original platform: it shows only where its row is
    // hidden, so the notes of F1 and F7 that start shown stay out of sight
    // behind their rows until a switch hides the row.
    for (const MemoRow& row : MemoRows) {
        row.text->BringToFront();
        row.clearFirst->BringToFront();
    }
}

TForm5::MemoRow TForm5::memoOfKey(int key) const
{
    if (key >= ui::kVkF1 && key <= ui::kVkF8)
        return MemoRows[static_cast<std::size_t>(key - ui::kVkF1)];
    if (key == ui::kVkF11)
        return MemoRows[8];
    return {};
}

} // namespace mirelo::input
