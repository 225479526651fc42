#pragma once
// The group "自分のパソコン" of a main window's page "ﾊﾟｰﾄﾅｰ" over its
// controls: what the suite's read of the own PC fills, the pick from the red
// list, and the own-address check. The form makes one over its controls
// wherever a handler needs it.

#include "platform/net/datagram_network.h"
#include "platform/sys/host_info.h"
#include "platform/ui/controls.h"
#include "suite/lan/own_pc.h"

#include <functional>
#include <string>
#include <vector>

namespace mirelo::lan::forms {

struct OwnPcControls {
    ui::Edit* ownName = nullptr;     // "名前（初はhost名）"
    ui::Edit* ownAddress = nullptr;  // "ＩＰアドレス"
    ui::ListBox* addresses = nullptr; // the red list
    ui::Button* reread = nullptr;    // "ＩＰ再読込み", whose place the list takes
};

class OwnPcGroup final : public OwnPcView {
public:
    explicit OwnPcGroup(const OwnPcControls& controls) : c_(controls) {}

    // Told of every address the read puts into the own-address box, before
    // the box's check runs on it.
    std::function<void(const std::string&)> onAddressRead;

    // The read of the own PC (readOwnIpAddresses) into the group.
    int read(sys::HostInfo& host) { return readOwnIpAddresses(host, *this); }
    // The entry clicked in the red list becomes the own address, and the
    // list gives its place back to the re-read button. A click beside the
    // entries does nothing.
    void takeListedAddress();
    // The own-address check: an address of the right form becomes the
    // sockets' source address (true); anything else is replaced by the
    // fallback, which runs the check again, and the caller tells the user
    // (false).
    bool checkOwnAddress(net::DatagramNetwork& network);

    void setOwnName(const std::string& name) override;
    void setOwnAddress(const std::string& address) override;
    void setAddressList(const std::vector<std::string>& entries, bool pick) override;

private:
    OwnPcControls c_;
};

} // namespace mirelo::lan::forms
