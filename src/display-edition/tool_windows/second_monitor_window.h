#pragma once
// SecondMonitorWindow: a plain frame around one image that shows the caption
// screen on a second monitor. The main window's scroll engine draws into the
// image while "2ndモニターＷに表示する" is on; the window's options are on the
// main window's page "補助Ｗ".

#include "display-edition/tool_windows/tool_window.h"
#include "platform/ui/image.h"

namespace mirelo::display {

class TFsub_disp final : public ToolWindow { // SecondMonitorWindow
public:
    TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main);

    // Its bitmap, the primary screen's size and 20 more each way, and the
    // window's size and place from the main window's boxes.
    void FormCreate();
    // Closing switches the mode off; the window is then hidden.
    void FormClose();
    void FormResize();
    void Image2Click();
    void Image2MouseDown(ui::MouseButton button, ui::MouseShift shift, int x, int y);
    void Image2MouseMove(ui::MouseShift shift, int x, int y);

    // While scaling, the image fills the client area and keeps its size;
    // otherwise it takes the main frameless image's size at each repaint.
    bool imageFillsWindow() const { return imageFillsWindow_; }
    void setImageFillsWindow(bool on);

    ui::Panel* Panel2 = nullptr;
    // Its bitmap keeps its size; the control decides how much of it shows.
    ui::Image* Image2 = nullptr;

private:
    bool imageFillsWindow_ = false;
};

} // namespace mirelo::display
