#include "input-edition/tool_windows/function_key_memo_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/virtual_keys.h"

#include <algorithm>
#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

namespace {

// A row of the memo: the key's name, the text as wide as the window lets
// it be, and the switch at the right edge.
constexpr int kRowPitch = 23;
constexpr int kFirstRow = 4;
constexpr int kTextLeft = 36;
constexpr int kSwitchRoom = 28;

int rowTop(int k) { return kFirstRow + kRowPitch * k; }

} // namespace

TForm5::TForm5(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form5", "Ｆキー・メモ(ctrl+f)", true)
{
    constexpr int kWidth = 217;
    setBounds(0, 0, kWidth, 333);
    const int textWidth = kWidth - kTextLeft - kSwitchRoom;
    constexpr Control::Anchors kAcross{true, true, true, false};
    constexpr Control::Anchors kAtRight{false, true, true, false};
    static const char* const edits[9] = {"Edit45", "Edit56", "Edit57", "Edit58", "Edit59",
                                         "Edit60", "Edit61", "Edit62", "Edit65"};
    static const char* const keys[9] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F11"};
    for (int k = 0; k < 9; ++k) {
        const int y = rowTop(k);
        place<ui::Label>(this, ("LabelKey" + std::to_string(k + 1)).c_str(), 4, y + 3, 30, 14, Bytes(keys[k]));
        MemoRow& row = MemoRows[static_cast<std::size_t>(k)];
        row.text = place<ui::Edit>(this, edits[k], kTextLeft, y, textWidth, 22);
        row.text->setAnchors(kAcross);
        row.clearFirst = place<ui::CheckBox>(this, ("CheckBox" + std::to_string(k + 1)).c_str(),
                                             kWidth - kSwitchRoom + 4, y + 1, 20, 20, Bytes());
        row.clearFirst->setAnchors(kAtRight);
    }
    ui::Edit** const named[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
    ui::CheckBox** const boxes[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                     &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    for (std::size_t k = 0; k < 9; ++k) {
        *named[k] = MemoRows[k].text;
        *boxes[k] = MemoRows[k].clearFirst;
    }
    // The keys of fixed meaning, and what the boxes do: below the rows,
    // each note in as many lines as the window's width needs.
    notes_ = {place<ui::Label>(this, "LabelF9", 4, 0, kWidth - 8, 14, sj("F9  表示を元に戻す（５度Ｕｎｄｏ可）")),
              place<ui::Label>(this, "LabelF10", 4, 0, kWidth - 8, 14, sj("F10 Windowsが使用。")),
              place<ui::Label>(this, "LabelF12", 4, 0, kWidth - 8, 14, sj("F12 前に空行が入るＥｎｔｅｒキー")),
              place<ui::Label>(this, "LabelNote", 4, 0, kWidth - 8, 14, sj("●チェックは入力部を消去してから挿入"))};
    for (ui::Label* note : notes_)
        note->setWordWrap(true);
    // Each fixed-meaning note stands in its row's place.
    Label5 = place<ui::Label>(this, "Label5", kTextLeft, rowTop(0) + 4, textWidth, 14, sj("「入力読み」（ルビ）を挿入"));
    Label3 = place<ui::Label>(this, "Label3", kTextLeft, rowTop(6) + 4, textWidth, 14, sj("指定範囲を文字列で囲む"));
    Label1 = place<ui::Label>(this, "Label1", kTextLeft, rowTop(7) + 4, textWidth, 14, sj("指定のカッコでくくる。"));
    Label1->setVisible(false);
    Label4 = place<ui::Label>(this, "Label4", kTextLeft, rowTop(8) + 4, textWidth, 14, sj("１字削除／画面消去(Shift+F11)"));
    Label4->setVisible(false);
    for (ui::Label* l : {Label5, Label3, Label1, Label4})
        l->setAnchors(kAcross);
    // A note lies under the row it stands in for, as a label lies under the
    // boxes on the original platform: it shows only where its row is
    // hidden, so the notes of F1 and F7 that start shown stay out of sight
    // behind their rows until a switch hides the row.
    for (const MemoRow& row : MemoRows) {
        row.text->BringToFront();
        row.clearFirst->BringToFront();
    }
    OnArrange = [this]() { LayOutNotes(); };
    LayOutNotes();
}

void TForm5::LayOutNotes()
{
    int y = rowTop(9);
    const int width = std::max(0, Width() - 8);
    for (ui::Label* note : notes_) {
        const int height = std::max(14, note->heightFor(width));
        note->setBounds(4, y, width, height);
        y += height + 2;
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
