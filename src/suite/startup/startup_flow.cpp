#include "suite/startup/startup_flow.h"

#include "platform/text/cp932.h"
#include "suite/settings/settings_file.h"

#include <optional>

namespace mirelo::startup {

using text::sj;

void StartupFlow::create()
{
    for (ui::OpenFileRequest* dialog : c_.fileDialogs)
        dialog->InitialDir.clear();
    view_.layOutDisplay();
    // Without an address nobody can be told of this PC: no own name, no
    // search, and the timer is never armed, so the splash stays until its
    // own button closes it.
    if (!view_.readOwnAddresses()) {
        view_.warn(sj("ＩＰアドレスの読込に失敗しました。\n他のパソコンと通信できません。"));
        return;
    }
    loadOwnName();
    view_.searchMembers();
    c_.timer->setInterval(plan_.delayMs);
}

void StartupFlow::loadOwnName()
{
    // The start-up timer loads the file again and tells what it refused.
    view_.loadStartupSettings(false);
    // From the last line up to the second (the first is the header): the
    // last key 166 wins, read as every field is (at most 99 bytes).
    if (const std::optional<std::string> name = settings::lastValueOf(c_.settingsMemo->lines(), "166"))
        c_.ownName->setText(*name);
}

void StartupFlow::finish()
{
    c_.timer->setInterval(0);
    view_.takeProgramFolder(programFolder_);
    for (ui::OpenFileRequest* dialog : c_.fileDialogs)
        dialog->InitialDir = programFolder_;
    c_.scrollAcceleration->setChecked(true);
    view_.takeCaptions();
    if (c_.displayBuffer && c_.displayPanel) {
        c_.displayBuffer->setWidth(c_.displayPanel->Width());
        c_.displayBuffer->setHeight(c_.displayPanel->Height());
    }
    // Asked before the settings can change anything the request carries.
    if (plan_.earlyPartnerRequest) {
        askLoneMember();
        view_.startupDone();
    }

    if (view_.loadStartupSettings(true)) {
        if (c_.loadedFile)
            c_.loadedFile->setCaption(sj(kStartupSettingsFile));
        view_.startupSettingsNamed(sj(kStartupSettingsFile));
        view_.applySettingsFromMemo();
    }
    view_.redrawScreens();
    if (!plan_.earlyPartnerRequest)
        askLoneMember();
    *c_.scrollTickMs = text::strToInt(c_.scrollTick->Text());
    if (!view_.groupFull()) {
        c_.window->Show();
        // Where the timer leaves the splash alone, this is the one raise.
        if (!plan_.closesSplash)
            c_.window->BringToFront();
    }
    if (!plan_.earlyPartnerRequest)
        view_.startupDone();
    view_.updateCommKeyOffset();
    // A splash closed with its own button is gone and is not touched.
    if (plan_.closesSplash)
        if (ui::Form* splash = view_.splash(); splash && splash->Visible())
            splash->Close();
    view_.settingsSettled();
    if (plan_.closesSplash) {
        c_.window->Show();
        c_.window->BringToFront();
    }
    view_.startupNotices();

    // Whatever the warning switch: until one is picked, the first address
    // read may not be the one the others know.
    if (plan_.severalAddressesNotice && c_.ownAddresses->font().Color == ui::clRed) {
        c_.pages->setActivePage(c_.partnerPage);
        dialogs_.showMessage(
            sj("複数のＩＰアドレスが見つかりました。\n「自分のパソコン」の「赤いＩＰアドレスの一覧」から\nＭｉｒｅｌｏで使うＩＰアドレスをクリックしてください。"));
    }
}

void StartupFlow::askLoneMember()
{
    // Nothing else of the pairing state is touched: the answer does the rest.
    lan::StationMemberTable& members = station_.members();
    if (members[0].isMember() && !members[1].isMember()) {
        members.PartnerSlot = 0;
        view_.askingLoneMember();
        station_.sendPartnerRequest(0);
    }
}

} // namespace mirelo::startup
