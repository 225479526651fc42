#pragma once
// The template pre-roll monitor (role TemplatePreRollMonitorWindow): the
// partner's pre-roll lines.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm3 final : public ToolWindow {
public:
    TForm3(ui::Application& app, Services& services, Tvesk2e& main);

    ui::Panel* Panel1 = nullptr;
    ui::Panel* Panel2 = nullptr;
    ui::RichEdit* RichEdit1 = nullptr;
    ui::RichEdit* RichEdit2 = nullptr;
    ui::CheckBox* CheckBox1 = nullptr; // "右端で折り返す"
};

} // namespace mirelo::input
