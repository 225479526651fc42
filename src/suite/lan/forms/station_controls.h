#pragma once
// What a main window's station reads of its controls, and the switches the
// membership steps set, the same in every edition under the names each form
// gives them. An edition's station view is built from this part and adds
// its own events, its captions and its search.

#include "platform/ui/controls.h"
#include "suite/lan/forms/member_slot.h"
#include "suite/lan/forms/membership_steps.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/station.h"

#include <array>
#include <string>

namespace mirelo::lan::forms {

struct StationControls {
    ui::Edit* ownAddress = nullptr;
    ui::Edit* ownName = nullptr;
    ui::CheckBox* fixedPartner = nullptr;    // "ﾊﾟｰﾄﾅｰ固定"
    ui::CheckBox* fixedMember = nullptr;     // "ﾒﾝﾊﾞｰ固定"
    ui::CheckBox* lanInput = nullptr;        // "入力をＬＡＮに流す。"
    ui::CheckBox* sendToAll = nullptr;       // "（同じチャンネルの）他の入力班の全員に送信する。"
    ui::CheckBox* cipherOn = nullptr;        // "通信を暗号化する。→パスワード"
    ui::CheckBox* timePrefixOn = nullptr;    // the input start time on each line
    ui::CheckBox* memberMonitorOn = nullptr;
    ui::CheckBox* searchRemote = nullptr;    // "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す"
    ui::CheckBox* remoteDirect = nullptr;    // "指定IPのみ探す"
    ui::CheckBox* warnings = nullptr;        // the warning switch: a bad remote address is told
    std::array<ui::Edit*, 3> remoteAddresses{};
    ui::ComboBox* channel = nullptr;
    std::array<MemberSlot, 8>* memberSlots = nullptr;
};

class ControlStationView : public StationView, public MembershipStepsView {
public:
    // The controls, once the form has made them; the station reads none
    // before its sockets open.
    void attach(const StationControls& controls) { c_ = controls; }

    std::string ownAddress() const override { return c_.ownAddress->Text(); }
    void setOwnAddress(const std::string& address) override { c_.ownAddress->setText(address); }
    std::string ownName() const override { return c_.ownName->Text(); }
    bool fixedPartner() const override { return c_.fixedPartner->Checked(); }
    bool fixedMember() const override { return c_.fixedMember->Checked(); }
    bool lanInput() const override { return c_.lanInput->Checked(); }
    bool sendToAll() const override { return c_.sendToAll->Checked(); }
    bool cipherOn() const override { return c_.cipherOn->Checked(); }
    bool timePrefixOn() const override { return c_.timePrefixOn->Checked(); }
    bool memberMonitorOn() const override { return c_.memberMonitorOn->Checked(); }
    RemoteNetworks remoteNetworks() const override;
    // The channel box's index; none chosen counts as the first.
    int channel() const override;
    MemberSlotView& memberSlot(int k) override { return (*c_.memberSlots)[static_cast<std::size_t>(k)]; }

    // ---- MembershipStepsView: the switches
    bool ownAddressValid() const override { return CheckIpAddress(c_.ownAddress->Text()) == 0; }
    void setFixedPartner(bool on) override { c_.fixedPartner->setChecked(on); }
    void setFixedMember(bool on) override { c_.fixedMember->setChecked(on); }

private:
    StationControls c_;
};

} // namespace mirelo::lan::forms
