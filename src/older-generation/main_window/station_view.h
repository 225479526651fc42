#pragma once
// The main window as its station sees it: the suite's part over the
// controls, and where what arrives goes. The adapter is the window's own
// object, not a base of it. This generation enciphers nothing and puts no
// time in front of its lines.

#include "suite/lan/forms/station_controls.h"

namespace mirelo::older {

class Tvesk2e;

class MainStationView final : public lan::forms::ControlStationView, public lan::StationEvents {
public:
    explicit MainStationView(Tvesk2e& w) : w_(w) {}

    // ---- StationView
    bool sendToAll() const override; // "全員に送信する。" (caption_line.cpp)
    bool cipherOn() const override { return false; }
    bool timePrefixOn() const override { return false; }
    lan::RemoteNetworks remoteNetworks() const override { return {}; }
    void copyToLiaison(const std::string& line) override;

    // ---- StationEvents: what the main ports' receivers let through goes
    // to the window's receivers (the text exchange's files); the station's
    // membership receivers report here.
    void captionLine(const std::string& fromAddress, const std::string& text) override;
    void editCommand(const std::string& fromAddress, lan::EditCommandKind command) override;
    void monitorText(lan::MonitorTextKind kind, const std::string& text) override;
    void memberMonitorText(int slot, const std::string& text) override;
    void rewrite(const std::string& fromAddress, const std::string& text) override;
    void remoteBatch(std::vector<std::string> lines) override;
    void settingsRequested() override;
    void partnerIntervention(lan::PartnerIntervention kind) override;
    void interventionDone() override;
    void partnerChanged() override;
    void groupFullReceived() override;
    void searchTraffic(lan::SearchTrace trace, const std::string& address, const std::string& text) override;
    void memberRequestKind(const std::string& kind) override;
    void pairingTraffic(lan::PairingTrace trace, int slot, const std::string& text) override;
    void leaveTraffic(lan::LeaveTrace trace, const std::string& text) override;
    void memberLeft(int slot) override;
    void warning(const std::string& text) override;
    void logLine(const std::string& tag, const std::string& text) override;
    void datagramFailed(std::exception_ptr failure) override;

    // ---- MembershipStepsView
    void showCaptionsWithoutPartner() override;
    void searchMembers() override;

private:
    Tvesk2e& w_;
};

} // namespace mirelo::older
