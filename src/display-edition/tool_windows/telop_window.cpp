#include "display-edition/tool_windows/telop_window.h"
#include "platform/text/cp932.h"



namespace mirelo::display {

using text::sj;

TForm15::TForm15(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form15", "お知らせ(ctrl+o)")
{
    channelCaption_ = sj("お知らせ(ctrl+o)");
    NMUDP1 = makeSocket(PortRole::Telop, nullptr);
}

} // namespace mirelo::display
