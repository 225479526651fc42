#pragma once
// DesktopCoverWindow (TForm9): the older generation's window "Form9", one
// stretched picture that the main window's cover switches lay over the
// whole screen. A click on it brings the main window and the open tool
// windows back in front.

#include "older-generation/tool_windows/tool_window.h"
#include "platform/ui/image.h"

namespace mirelo::older {

class TForm9 final : public ToolWindow {
public:
    TForm9(ui::Application& app, Services& services, Tvesk2e& main);
    ui::Image* Image1 = nullptr;
    void Image1Click();
};

} // namespace mirelo::older
