#pragma once
// One slot of a main window's member table over its five controls: the
// controls are the data, and the station's member table reaches them through
// the operations below (setting a control runs its change handler as a click
// or a typed text would).

#include "platform/ui/controls.h"
#include "suite/lan/station.h"

#include <functional>
#include <string>

namespace mirelo::lan::forms {

struct MemberSlot final : lan::MemberSlotView {
    ui::CheckBox* member = nullptr; // "仲間": checked = a member
    ui::Edit* address = nullptr;    // dotted address
    ui::Edit* name = nullptr;       // the member's own name as sent
    ui::Button* request = nullptr;  // "なってよ！"
    ui::Button* partner = nullptr;  // "パートナー" (shown while the partner)
    // The slot's forward check, in an edition that forwards lines to chosen
    // members (null elsewhere). Emptying the table leaves it as it is.
    ui::CheckBox* forward = nullptr;

    bool isMember() const override { return member->Checked(); }
    void setMember(bool on) override { member->setChecked(on); }
    std::string addressText() const override { return address->Text(); }
    void setAddressText(const std::string& text) override { address->setText(text); }
    std::string nameText() const override { return name->Text(); }
    void setNameText(const std::string& text) override { name->setText(text); }
    // Another pair of buttons for the same slot (an edition's monitor
    // window), told whenever these two swap.
    std::function<void(bool partner)> mirror;

    void showAsPartner(bool on) override
    {
        request->setVisible(!on);
        partner->setVisible(on);
        if (mirror)
            mirror(on);
    }
};

} // namespace mirelo::lan::forms
