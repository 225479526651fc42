// The internet window's side on the main window: the web server the
// installation names, and the red labels that stand in for the search
// button while internet mode is on.
#include "input-edition/main_window/main_window.h"
#include "input-edition/tool_windows/internet_window.h"

#include "suite/install/comm_settings.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"

namespace mirelo::input {

using text::sj;
using ui::place;

void Tvesk2e::wireInternet()
{
    const install::CommSettings installed = install::readCommSettings(programFile(sj(install::kCommSettingsFile)));
    InternetServerAddress = installed.internetServer;
    InternetCircles = installed.internetCircles;
    Label46 = place<ui::Label>(TabPartner, "Label46", 188, 218, 110, 14, sj("ＩＰｱﾄﾞﾚｽﾘｽﾄの"));
    Label47 = place<ui::Label>(TabPartner, "Label47", 188, 232, 110, 14, sj("ﾎﾞﾀﾝを使用する"));
    for (ui::Label* l : {Label46, Label47}) {
        l->setFont([&] {
            ui::FontSpec f = l->font();
            f.Color = ui::clRed;
            return f;
        }());
        l->setVisible(false);
    }
    // The LAN search's seams, answered by the internet window once it
    // exists; before that internet mode is off.
    SearchTrafficShown = [this] {
        return program_.toolWindowsCreated() && program_.internetWindow().CheckBox13->Checked();
    };
    InternetModeOn = [this] { return program_.toolWindowsCreated() && program_.internetWindow().CheckBox6->Checked(); };
    SearchInternetMembers = [this] {
        if (program_.toolWindowsCreated())
            program_.internetWindow().SearchInternetMembers();
    };
    AddToFoundList = [this](const Bytes& line) {
        if (program_.toolWindowsCreated())
            program_.internetWindow().AddFoundLine(line);
    };
}

Bytes Tvesk2e::GlobalOwnAddress() const
{
    return program_.toolWindowsCreated() ? program_.internetWindow().GlobalOwnAddress() : Bytes{};
}

void showInternetMode(Tvesk2e& w, bool on)
{
    w.Button47->setVisible(!on);
    w.Label46->setVisible(on);
    w.Label47->setVisible(on);
}

} // namespace mirelo::input
