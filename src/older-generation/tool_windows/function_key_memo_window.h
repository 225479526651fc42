#pragma once
// FunctionKeyMemoWindow (TForm5): the older generation's window "Ｆキー・メモ(ctrl+f)".
// Its shell: the design caption, the sockets that move with the channel,
// and the controls the main window touches.

#include "older-generation/tool_windows/tool_window.h"

namespace mirelo::older {

class TForm5 final : public ToolWindow {
public:
    TForm5(ui::Application& app, Services& services, Tvesk2e& main);
    // The F1 row.
    ui::Label* Label9 = nullptr;      // "順番を回す（リレー入力）"
    ui::Edit* Edit45 = nullptr;       // its memo
    ui::CheckBox* CheckBox1 = nullptr;
};

} // namespace mirelo::older
