#pragma once
// The main window as its station sees it: the suite's part over the
// controls, and where what arrives goes. The adapter is the window's own
// object, not a base of it; its event handlers are defined in the concern
// files of what they show (caption_line.cpp, monitor_text.cpp, ...).

#include "suite/lan/forms/station_controls.h"

namespace mirelo::display {

class Tvesk2e;

class MainStationView final : public lan::forms::ControlStationView, public lan::StationEvents {
public:
    explicit MainStationView(Tvesk2e& w) : w_(w) {}

    // ---- StationView: the switches come from the suite's part
    void copyToLiaison(const std::string& line) override;

    // ---- StationEvents
    void captionLine(const std::string& fromAddress, const std::string& text) override; // caption_line.cpp
    void editCommand(const std::string& fromAddress, lan::EditCommandKind command) override; // edit_commands.cpp
    void monitorText(lan::MonitorTextKind kind, const std::string& text) override;          // monitor_text.cpp
    void memberMonitorText(int slot, const std::string& text) override;                     // monitor_text.cpp
    void rewrite(const std::string& fromAddress, const std::string& text) override;          // rewrites.cpp
    void remoteBatch(std::vector<std::string> lines) override;                               // remote_commands.cpp
    // ---- MembershipStepsView: the re-join and leave steps (partner.cpp)
    void showCaptionsWithoutPartner() override;
    void searchMembers() override;
    // station_view.cpp
    void partnerChanged() override;
    void warning(const std::string& text) override;
    void logLine(const std::string& tag, const std::string& text) override;
    void datagramFailed(std::exception_ptr failure) override;

private:
    Tvesk2e& w_;
};

} // namespace mirelo::display
