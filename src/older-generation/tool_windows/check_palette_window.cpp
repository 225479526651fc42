/*
 * Opens the palette and palette monitor sockets, then places an unwrapped memo with a text limit
 * for the held lines.
 */
#include "older-generation/tool_windows/check_palette_window.h"

#include "platform/ui/form_layout.h"

namespace mirelo::older {

TForm8::TForm8(ui::Application& app, Services& services, Tvesk2e& main)
    : ToolWindow(app, services, main, "Form8", "確認・修正パレット(ctrl+s)", true)
{
    NMUDP1 = openSocket(lan::PortRole::Palette);
    NMUDP2 = openSocket(lan::PortRole::PaletteMonitor);
    HeldLines = ui::place<ui::Memo>(this, "Memo1", 4, 4, 300, 120);
    HeldLines->setWordWrap(false);
    HeldLines->setMaxLength(caption::forms::HeldLines::kMemoTextLimit);
    // The hold takes the memo by reference, so the memo must be placed first.
    HeldLinesList = std::make_unique<caption::forms::HeldLines>(*HeldLines);
}

} // namespace mirelo::older
