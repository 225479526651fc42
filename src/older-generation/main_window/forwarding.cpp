// The forwarding of what came on the text, rewrite and edit command ports
// to the members chosen in the forward column.
#include "older-generation/main_window/main_window.h"

namespace mirelo::older {

void Tvesk2e::ForwardReceived(lan::PortRole role, const Bytes& text, const std::string& fromAddress)
{
    if (!CheckBox19->Checked())
        return;
    // Whatever the member checks say; never back to where it came from,
    // or two PCs forwarding to each other would bounce it for ever.
    for (const MemberSlot& slot : MemberSlots) {
        const std::string to = slot.address->Text();
        if (!slot.forward->Checked() || to.empty() || to == fromAddress)
            continue;
        LanStation.sendToAddress(role, to, text);
    }
}

} // namespace mirelo::older
