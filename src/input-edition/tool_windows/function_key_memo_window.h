#pragma once
// The function-key memo (role FunctionKeyMemoWindow): a text per function
// key and whether the key clears the input first, one row a key
// (suite/caption/forms/function_key_memo.h).

#include "input-edition/tool_windows/tool_window.h"
#include "suite/caption/forms/function_key_memo.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>
#include <memory>

namespace mirelo::input {

class TForm5 final : public ToolWindow {
public:
    TForm5(ui::Application& app, Services& services, Tvesk2e& main);
    static constexpr int kWidth = 217;
    static constexpr int kHeight = 333;

    using MemoRow = caption::forms::FunctionKeyMemoRow;
    // F1 to F8 and F11.
    std::array<MemoRow, 9> MemoRows{};
    // The rows by their controls' names.
    ui::Edit *Edit45 = nullptr, *Edit56 = nullptr, *Edit57 = nullptr, *Edit58 = nullptr, *Edit59 = nullptr,
             *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit65 = nullptr;
    ui::CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
                 *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
                 *CheckBox9 = nullptr;
    // The row of a function key's virtual-key code; empty for a key that
    // has none (F9, F10, F12 and every other key).
    MemoRow memoOfKey(int key) const;
    ui::Label* Label5 = nullptr; // F1's fixed meaning
    ui::Label* Label3 = nullptr; // F7's
    ui::Label* Label1 = nullptr; // F8's (hidden at start)
    ui::Label* Label4 = nullptr; // F11's (hidden at start)
    ui::Label* Label2 = nullptr; // "●チェックは入力部を消去してから挿入"

    // The focus to the F1 text, or to F2's while F1 shows its fixed meaning.
    void FormActivate();
    // Every text box as wide as the window.
    void FormResize();

private:
    std::unique_ptr<caption::forms::FunctionKeyMemoRows> rows_;
};

} // namespace mirelo::input
