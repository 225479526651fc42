#include "display-edition/tool_windows/tool_window.h"

#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"


namespace mirelo::display {

using text::sj;

ToolWindow::ToolWindow(ui::Application& app, Services& services, Tvesk2e& main, std::string name,
                       const std::string& captionUtf8)
    : ui::Form(app, std::move(name), sj(captionUtf8)), services_(services), main_(main)
{
    setVisible(false);
}

std::unique_ptr<net::UdpSocket> ToolWindow::makeSocket(
    PortRole role, std::function<void(const std::string& text, const std::string& fromAddress)> handler)
{
    const PortSpec spec = portSpec(role);
    // The receiver reads from its own socket, which exists only once made.
    auto self = std::make_shared<net::UdpSocket*>(nullptr);
    auto socket = main_.openRoleSocket(role, [self, spec, handler](int count, const std::string& from, int) {
        if (auto t = net::readLimited(**self, count, spec.dropAt, spec.readSize); t && handler)
            handler(*t, from);
    });
    *self = socket.get();
    sockets_.emplace_back(role, socket.get());
    return socket;
}

void ToolWindow::showChannel(const std::string& channelNumber)
{
    if (!channelCaption_.empty())
        setCaption(channelNumber + " : " + channelCaption_);
}

} // namespace mirelo::display
