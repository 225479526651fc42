// Creation, the start-up timer and closing.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/splash_window.h"
#include "suite/lan/ip_address.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

void Tvesk2e::FormCreate()
{
    GroupFullReceived = false;
    InitDisplayLayout();
    ReadOwnIpAddresses();
    if (CheckIpAddress(Edit35->Text()) != 0)
        return;
    Timer2->setInterval(5000);
}

int Tvesk2e::ReadOwnIpAddresses()
{
    sys::HostInfo& host = services_.host;
    if (!host.startNetworkLibrary())
        return 1;
    if (const std::optional<std::string> name = host.hostName())
        Edit30->setText(*name);
    const sys::AddressLookup lookup = host.lookupAddresses();
    if (lookup.outcome == sys::AddressLookup::Outcome::Addresses && !lookup.addresses.empty())
        Edit35->setText(lookup.addresses.front());
    return 0;
}

void Tvesk2e::LoadOwnNameFromStartupSettings() {}

void Tvesk2e::Timer2Timer()
{
    Timer2->setInterval(0);
    ProgramFolder = services_.programFolder;
    Show();
    StartupComplete = true;
    if (TForm12* splash = program_.splash())
        splash->Close();
    LayoutReady = true;
    Show();
    BringToFront();
}

void Tvesk2e::FormClose() {}

} // namespace mirelo::input
