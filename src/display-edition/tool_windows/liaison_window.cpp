#include "display-edition/tool_windows/liaison_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "suite/lan/ip_address.h"

namespace mirelo::display {

using text::sj;

TForm6::TForm6(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form6", "連絡(ctrl+r)")
{
    channelCaption_ = sj("連絡(ctrl+r)");
    setFormStyle(Style::StayOnTop);
    NMUDP1 = &main_.LanStation.open(PortRole::Liaison);
    Edit71 = ui::Control::create<ui::Edit>(this, "Edit71");
    Edit71->setVisible(false);
    RichEdit2 = place<ui::RichEdit>(this, "RichEdit2", 0, 0, 200, 112);
    Panel1 = place<ui::Panel>(this, "Panel1", 0, 112, 200, 38);
    RichEdit1 = place<ui::RichEdit>(Panel1, "RichEdit1", 0, 0, 200, 38);
    RichEdit1->setMaxLength(254);
    ColorDialog1.Color = ui::clRed;
    ColorDialog2.Color = ui::clWhite;
    FontDialog1.Font = RichEdit1->font();
    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", 0, true);
    Timer1->OnTimer = [this]() {
        setBoxesColour(ColorDialog2.Color);
        Timer1->setInterval(0);
    };
}

void TForm6::setBoxesColour(ui::Color c)
{
    RichEdit1->setColor(c);
    RichEdit2->setColor(c);
}

void TForm6::BroadcastLiaisonMessage(const std::string& text)
{
    const std::string to = main_.LanStation.broadcastToChannel(PortRole::Liaison, main_.LanStation.encipherIfOn(text));
    if (!to.empty())
        Edit71->setText(to);
}

} // namespace mirelo::display
