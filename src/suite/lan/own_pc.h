#pragma once
// The own PC's name and IPv4 addresses as every main program reads them at
// creation and on "ＩＰ再読込み": the host name into the own-name box, the
// first address into the own-address box, and every address into the list
// that shows in red, in place of the re-read button, while the user has to
// pick one (several addresses, or none at all).

#include "platform/sys/host_info.h"
#include "platform/sys/shell.h"

#include <functional>

#include <string>
#include <vector>

namespace mirelo::lan {

// The own-PC group of a main window as the read sees it.
class OwnPcView {
public:
    virtual ~OwnPcView() = default;
    virtual void setOwnName(const std::string& name) = 0;
    // Runs the own-address check of the box.
    virtual void setOwnAddress(const std::string& address) = 0;
    // The list's entries; with pick set it shows in red in place of the
    // re-read button, else it keeps its visibility.
    virtual void setAddressList(const std::vector<std::string>& entries, bool pick) = 0;
};

// What the own-address check writes in place of an address that is none.
inline constexpr const char* kFallbackOwnAddress = "10.14.1.1";

// 1 when the network library did not start (nothing changed), else 0.
int readOwnIpAddresses(sys::HostInfo& host, OwnPcView& view);

// The group's two tool buttons: what the tool shows is told (through the
// form's warning switch), then the tool opens.
using Warn = std::function<void(const std::string&)>;
void openWinipcfg(sys::Shell& shell, const Warn& warn); // "winipcfg"
void openIpconfig(sys::Shell& shell, const Warn& warn); // "ipconfig"

} // namespace mirelo::lan
