#include "suite/lan/forms/own_pc_group.h"

#include "suite/lan/ip_address.h"

namespace mirelo::lan::forms {

void OwnPcGroup::takeListedAddress()
{
    const int i = c_.addresses->ItemIndex();
    if (i < 0 || i >= static_cast<int>(c_.addresses->Items().size()))
        return;
    c_.ownAddress->setText(c_.addresses->Items()[static_cast<std::size_t>(i)]);
    c_.addresses->setVisible(false);
    c_.reread->setVisible(true);
}

bool OwnPcGroup::checkOwnAddress(net::DatagramNetwork& network)
{
    // Peers take a message only from the address it names, so the sockets
    // send from the own address; one that is not this PC's (typed, or the
    // fallback) leaves the system's choice.
    if (CheckIpAddress(c_.ownAddress->Text()) == 0) {
        network.setSourceAddress(c_.ownAddress->Text());
        return true;
    }
    c_.ownAddress->setText(kFallbackOwnAddress);
    return false;
}

void OwnPcGroup::setOwnName(const std::string& name) { c_.ownName->setText(name); }

void OwnPcGroup::setOwnAddress(const std::string& address)
{
    if (onAddressRead)
        onAddressRead(address);
    c_.ownAddress->setText(address);
}

void OwnPcGroup::setAddressList(const std::vector<std::string>& entries, bool pick)
{
    c_.addresses->clearItems();
    for (const std::string& e : entries)
        c_.addresses->addItem(e);
    if (!pick)
        return;
    ui::FontSpec red = c_.addresses->font();
    red.Color = ui::clRed;
    c_.reread->setVisible(false);
    c_.addresses->setFont(red);
    c_.addresses->setVisible(true);
}

} // namespace mirelo::lan::forms
