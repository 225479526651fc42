#pragma once
// The held-lines monitor (role HeldLinesMonitorWindow): what correction mode
// holds back, one line each; its own handlers never touch the lines.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm8 final : public ToolWindow {
public:
    TForm8(ui::Application& app, Services& services, Tvesk2e& main);

    ui::Memo* Memo2 = nullptr;
};

} // namespace mirelo::input
