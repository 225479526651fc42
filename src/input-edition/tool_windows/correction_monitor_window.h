#pragma once
// The correction monitor (role CorrectionMonitorWindow): what the check
// palette's corrector sends.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TFshusei_moni final : public ToolWindow {
public:
    TFshusei_moni(ui::Application& app, Services& services, Tvesk2e& main);

    ui::RichEdit* RichEdit1 = nullptr;
};

} // namespace mirelo::input
