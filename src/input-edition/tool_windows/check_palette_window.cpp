#include "input-edition/tool_windows/check_palette_window.h"

#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

#include <string>

namespace mirelo::input {

using text::sj;
using ui::Control;
using ui::place;

TFkakunin::TFkakunin(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Fkakunin", "確認・修正パレット(ctrl+s)", true)
{
    // The six slots one under the other, sharing the window's height.
    setBounds(0, 0, 410, 360);
    for (int k = 0; k < 6; ++k)
        PaletteSlots[static_cast<std::size_t>(k)] =
            place<ui::RichEdit>(this, ("RichEdit" + std::to_string(k + 1)).c_str(), 4, 4 + 56 * k, 402, 52);
    OnArrange = [this]() {
        ui::shareDown(std::vector<ui::Control*>(PaletteSlots.begin(), PaletteSlots.end()), 4, 4, Width() - 8,
                      Height() - 8, 4);
    };
    OnArrange();
    NMUDP1 = openSocket(PortRole::Palette);
    NMUDP2 = openSocket(PortRole::PaletteMonitor);
    NMUDP3 = openSocket(PortRole::PaletteLink);
}

} // namespace mirelo::input
