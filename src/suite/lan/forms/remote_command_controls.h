#pragma once
// The part of a main window's remote-command view that every edition has
// in the same controls: the station that knows the partner and reaches its
// monitor, the key table and the values a reply reports, the line-spacing
// box, the settings memo and the page "表示・入力", and the display's
// layout and frameless switch. An edition's view is built from this part
// and adds its own acts.

#include "platform/ui/controls.h"
#include "suite/caption/display_layout.h"
#include "suite/caption/frameless_toggle.h"
#include "suite/lan/station.h"
#include "suite/settings/key_table.h"
#include "suite/settings/remote_commands.h"

#include <string>

namespace mirelo::lan::forms {

struct RemoteCommandControls {
    Station* station = nullptr;
    const settings::KeyTable* replyKeys = nullptr;
    const settings::KeyValues* replyValues = nullptr;
    ui::Edit* lineSpacing = nullptr;
    ui::Memo* settingsMemo = nullptr;
    ui::PageControl* pages = nullptr;
    ui::TabSheet* displayPage = nullptr; // "表示・入力"
    caption::DisplayLayout* layout = nullptr;
    caption::FramelessToggle* frameless = nullptr;
};

class ControlRemoteCommandView : public settings::RemoteCommandView {
public:
    // The controls, once the form has made them; no command runs before.
    void attach(const RemoteCommandControls& controls) { c_ = controls; }

    bool hasPartner() const override { return c_.station->members().HasPartner; }
    const settings::KeyTable& replyKeys() const override { return *c_.replyKeys; }
    const settings::KeyValues& replyValues() const override { return *c_.replyValues; }
    std::string lineSpacingText() const override { return c_.lineSpacing->Text(); }
    void emptyMemo() override { c_.settingsMemo->clear(); }
    void sendToPartnerMonitor(const std::string& datagram) override { c_.station->sendToPartnerMonitor(datagram); }
    bool displayPageActive() const override { return c_.pages->ActivePage() == c_.displayPage; }
    void autoLineSpacing() override { c_.layout->autoLineSpacing(); }
    void toggleFrameless() override { c_.frameless->toggle(); }

protected:
    ~ControlRemoteCommandView() = default;

private:
    RemoteCommandControls c_;
};

} // namespace mirelo::lan::forms
