/*
 * Shows the memo rows of the function keys and passes out the text box and switch of a given key.
 * FunctionKeyMemoRows builds and finds the rows; the window copies their pointers into its named
 * members, so both reach the same controls.
 */
#include "display-edition/tool_windows/function_key_memo_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

using text::sj;
using ui::place;

namespace {

constexpr int kRowPitch = 27;

} // namespace

TForm5::TForm5(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form5", "Ｆキー・メモ(ctrl+f)")
{
    channelCaption_ = sj("Ｆキー・メモ(ctrl+f)");
    setFormStyle(Style::StayOnTop);
    setBounds(0, 0, kWidth, kHeight);
    rows_ = std::make_unique<caption::forms::FunctionKeyMemoRows>(*this, kRowPitch);
    // The order must match that of the rows: F1 to F8 first, then F11 at index 8, which is Edit65
    // with CheckBox9.
    ui::Edit** editSlots[9] = {&Edit45, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit65};
    ui::CheckBox** checkSlots[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                                    &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    for (std::size_t k = 0; k < 9; ++k) {
        *editSlots[k] = rows_->rows[k].text;
        *checkSlots[k] = rows_->rows[k].clearFirst;
    }
    const int left = caption::forms::FunctionKeyMemoRows::kTextLeft, width = kWidth - left;
    Label3 = place<ui::Label>(this, "Label3", left, rows_->rowTop(6) + 4, width, 14, sj("指定範囲を文字列で囲む"));
    Label1 = place<ui::Label>(this, "Label1", left, rows_->rowTop(7) + 4, width, 14, sj("指定のカッコでくくる。"));
    // Under the F11 row: shown while that key deletes and clears.
    Label4 = place<ui::Label>(this, "Label4", left, rows_->rowTop(10) + 4, width, 14,
                              sj("１字削除／画面消去(Shift+F11)"));
    for (ui::Label* l : {Label1, Label3, Label4})
        l->setVisible(false);
    OnResize = [this]() { FormResize(); };
    // setBounds ran before the handler was connected, so the first fit is made by hand.
    FormResize();
}

void TForm5::FormResize() { rows_->fitWidth(Width()); }

std::pair<ui::Edit*, ui::CheckBox*> TForm5::memoOfKey(int key) const
{
    // The lookup is left to rows_, so the pair holds nulls for a key without a memo.
    const caption::forms::FunctionKeyMemoRow row = rows_->ofKey(key);
    return {row.text, row.clearFirst};
}

} // namespace mirelo::display
