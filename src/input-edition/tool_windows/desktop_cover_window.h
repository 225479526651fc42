#pragma once
// The desktop cover (role DesktopCoverWindow): a plain picture over the
// whole screen.

#include "input-edition/tool_windows/tool_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/up_down.h"

#include <array>

namespace mirelo::input {

class TForm9 final : public ToolWindow {
public:
    TForm9(ui::Application& app, Services& services, Tvesk2e& main);

    ui::Image* Image1 = nullptr;
    // A click on the cover: the main window, then the small windows that
    // watch the captions, each only while it is shown.
    void Image1Click();
};

} // namespace mirelo::input
