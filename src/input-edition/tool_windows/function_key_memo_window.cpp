#include "input-edition/tool_windows/function_key_memo_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

namespace {

constexpr int kRowPitch = 24;

} // namespace

TForm5::TForm5(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form5", "Ｆキー・メモ(ctrl+f)", true)
{
    setBounds(0, 0, kWidth, kHeight);
    rows_ = std::make_unique<caption::forms::FunctionKeyMemoRows>(*this, kRowPitch);
    ui::Edit** const named[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
    ui::CheckBox** const boxes[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                     &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    for (std::size_t k = 0; k < 9; ++k) {
        MemoRows[k] = rows_->rows[k];
        *named[k] = MemoRows[k].text;
        *boxes[k] = MemoRows[k].clearFirst;
    }
    // Each fixed-meaning note stands in its row's place.
    const int left = caption::forms::FunctionKeyMemoRows::kTextLeft, width = kWidth - left;
    Label5 = place<ui::Label>(this, "Label5", left, rows_->rowTop(0) + 4, width, 14, sj("「入力読み」（ルビ）を挿入"));
    Label3 = place<ui::Label>(this, "Label3", left, rows_->rowTop(6) + 4, width, 14, sj("指定範囲を文字列で囲む"));
    Label1 = place<ui::Label>(this, "Label1", left, rows_->rowTop(7) + 4, width, 14, sj("指定のカッコでくくる。"));
    Label1->setVisible(false);
    Label4 = place<ui::Label>(this, "Label4", left, rows_->rowTop(10) + 4, width, 14, sj("１字削除／画面消去(Shift+F11)"));
    Label4->setVisible(false);
    Label2 = place<ui::Label>(this, "Label2", 4, rows_->rowTop(12) + 2, kWidth - 8, 14,
                              sj("●チェックは入力部を消去してから挿入"));
    // A note lies under the row it stands in for, as a label lies under the
    // boxes on the original platform: it shows only where its row is
    // hidden, so the notes of F1 and F7 that start shown stay out of sight
    // behind their rows until a switch hides the row.
    rows_->bringToFront();
    OnActivate = [this]() { FormActivate(); };
    OnResize = [this]() { FormResize(); };
    FormResize();
}

void TForm5::FormActivate()
{
    if (Edit45->Visible())
        Edit45->SetFocus();
    else
        Edit56->SetFocus();
}

void TForm5::FormResize() { rows_->fitWidth(Width()); }

TForm5::MemoRow TForm5::memoOfKey(int key) const { return rows_->ofKey(key); }

} // namespace mirelo::input
