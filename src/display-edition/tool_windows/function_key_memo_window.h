#pragma once
// FunctionKeyMemoWindow: the texts the input part's function keys put in,
// one row a key (suite/caption/forms/function_key_memo.h).

#include "display-edition/tool_windows/tool_window.h"
#include "suite/caption/forms/function_key_memo.h"

#include <memory>

namespace mirelo::display {

class TForm5 final : public ToolWindow { // FunctionKeyMemoWindow
public:
    TForm5(ui::Application& app, Services& s, Tvesk2e& main);
    static constexpr int kWidth = 222;
    static constexpr int kHeight = 359;
    // The memo texts of F1 to F8 and F11 and their switches: checked, the
    // text replaces the whole input; unchecked, it goes in at the caret.
    ui::Edit *Edit45 = nullptr, *Edit56 = nullptr, *Edit57 = nullptr, *Edit58 = nullptr, *Edit59 = nullptr,
             *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit65 = nullptr;
    ui::CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
                 *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
                 *CheckBox9 = nullptr;
    // Shown in place of a key's memo while the main window gives that key
    // another use: F8 brackets, F7 corrects, F11 deletes / clears.
    ui::Label* Label1 = nullptr; // "指定のカッコでくくる。"
    ui::Label* Label3 = nullptr; // "指定範囲を文字列で囲む"
    ui::Label* Label4 = nullptr; // "１字削除／画面消去(Shift+F11)"
    // The memo and switch of a function key (virtual-key code); nulls for
    // keys without a memo.
    std::pair<ui::Edit*, ui::CheckBox*> memoOfKey(int key) const;
    // Every text box as wide as the window.
    void FormResize();

private:
    std::unique_ptr<caption::forms::FunctionKeyMemoRows> rows_;
};

} // namespace mirelo::display
