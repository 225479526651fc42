#pragma once
// The main window as its station sees it: the suite's part over the
// controls, and where what arrives goes. The adapter is the window's own
// object, not a base of it; its event handlers are defined in the concern
// files of what they show (receivers.cpp, ...).

#include "suite/lan/forms/station_controls.h"

namespace mirelo::input {

class Tvesk2e;

class MainStationView final : public lan::forms::ControlStationView, public lan::StationEvents {
public:
    explicit MainStationView(Tvesk2e& w) : w_(w) {}

    // ---- StationView: the switches come from the suite's part
    void copyToLiaison(const std::string& line) override;
    std::string globalOwnAddress() const override;

    // ---- StationEvents: what the main ports bring (receivers.cpp)
    void captionLine(const std::string& fromAddress, const std::string& text) override;
    void editCommand(const std::string& fromAddress, lan::EditCommandKind command) override;
    void monitorText(lan::MonitorTextKind kind, const std::string& text) override;
    void memberMonitorText(int slot, const std::string& text) override;
    void rewrite(const std::string& fromAddress, const std::string& text) override;
    void remoteBatch(std::vector<std::string> lines) override;
    // ---- the member search and pairing (membership.cpp, partner.cpp)
    void partnerChanged() override;
    void searchTraffic(lan::SearchTrace trace, const std::string& address, const std::string& text) override;
    void groupFullReceived() override;
    void searchRequestHeard(const std::string& text) override;
    // ---- MembershipStepsView: the re-join and leave steps (partner.cpp)
    void showCaptionsWithoutPartner() override;
    void searchMembers() override;
    // station_view.cpp
    void warning(const std::string& text) override;
    void logLine(const std::string& tag, const std::string& text) override;
    void datagramFailed(std::exception_ptr failure) override;

private:
    Tvesk2e& w_;
};

} // namespace mirelo::input
