#pragma once
// The main window as its station sees it: what the station reads of the
// controls, and where what arrives goes. The adapter is the window's own
// object, not a base of it; its event handlers are defined in the concern
// files of what they show (receivers.cpp, ...).

#include "suite/lan/station.h"

namespace mirelo::input {

class Tvesk2e;

class MainStationView final : public lan::StationView, public lan::StationEvents {
public:
    explicit MainStationView(Tvesk2e& w) : w_(w) {}

    // ---- StationView (station_view.cpp)
    std::string ownAddress() const override;
    void setOwnAddress(const std::string& address) override;
    std::string ownName() const override;
    bool fixedPartner() const override;
    bool fixedMember() const override;
    bool lanInput() const override;
    bool sendToAll() const override;
    bool cipherOn() const override;
    bool timePrefixOn() const override;
    bool memberMonitorOn() const override;
    void copyToLiaison(const std::string& line) override;
    lan::RemoteNetworks remoteNetworks() const override;
    int channel() const override;
    lan::MemberSlotView& memberSlot(int k) override;

    // ---- StationEvents: what the main ports bring (receivers.cpp)
    void captionLine(const std::string& fromAddress, const std::string& text) override;
    void editCommand(const std::string& fromAddress, lan::EditCommandKind command) override;
    void monitorText(lan::MonitorTextKind kind, const std::string& text) override;
    void memberMonitorText(int slot, const std::string& text) override;
    void rewrite(const std::string& fromAddress, const std::string& text) override;
    void remoteBatch(std::vector<std::string> lines) override;
    // station_view.cpp
    void partnerChanged() override;
    void warning(const std::string& text) override;
    void logLine(const std::string& tag, const std::string& text) override;
    void datagramFailed(std::exception_ptr failure) override;

private:
    Tvesk2e& w_;
};

} // namespace mirelo::input
