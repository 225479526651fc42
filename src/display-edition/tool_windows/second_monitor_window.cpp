#include "display-edition/tool_windows/second_monitor_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/caption/scroll_frame.h"
#include "platform/ui/form_layout.h"

namespace mirelo::display {

TFsub_disp::TFsub_disp(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Fsub_disp", "２ｎｄ（セカンド）モニター用表示")
{
    setBounds(100, 100, 640, 480);
    Panel2 = place<ui::Panel>(this, "Panel2", 0, 0, 640, 480);
    Image2 = place<ui::Image>(Panel2, "Image2", 0, 0, 640, 480);
    const app::ScreenGeometry screen = s.screens.primary();
    ui::Bitmap& b = Image2->Picture();
    b.setSize(screen.width + 20, screen.height + 20);
    b.Canvas().Font = main.RichEdit2->font();
    caption::fillFrame(b, main.RichEdit2->color());
}

} // namespace mirelo::display
