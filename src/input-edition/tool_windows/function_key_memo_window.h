#pragma once
// The function-key memo (role FunctionKeyMemoWindow): a text per function
// key and whether the key clears the input first.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm5 final : public ToolWindow {
public:
    TForm5(ui::Application& app, Services& services, Tvesk2e& main);

    struct MemoRow {
        ui::Edit* text = nullptr;
        ui::CheckBox* clearFirst = nullptr;
    };
    // F1 to F8 and F11.
    std::array<MemoRow, 9> MemoRows{};
    ui::Label* Label5 = nullptr; // F1's fixed meaning
    ui::Label* Label3 = nullptr; // F7's
    ui::Label* Label1 = nullptr; // F8's (hidden at start)
    ui::Label* Label4 = nullptr; // F11's (hidden at start)
};

} // namespace mirelo::input
