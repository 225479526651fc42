// Creation, the start-up timer and closing.
#include "older-generation/main_window/main_window.h"

#include "older-generation/tool_windows/practice_remote_window.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/membership_messages.h"
#include "suite/logs/caption_log.h"
#include "suite/logs/date_time_file.h"
#include "suite/settings/settings_file.h"
#include "suite/startup/flow_with_view.h"
#include "platform/text/cp932.h"

namespace mirelo::older {

using text::sj;
using lan::CheckIpAddress;

namespace {

const char* const kOwnAddressUnread = "読込み失敗";

} // namespace

// What this window does its own way at creation and at the start-up timer.
class StartupSteps final : public startup::StartupView {
public:
    explicit StartupSteps(Tvesk2e& w) : w_(w) {}

    void layOutDisplay() override { w_.InitDisplayLayout(); }
    // The box's own check has put the fallback in place of any address it
    // refuses: only a PC that yields no address at all stops here.
    bool readOwnAddresses() override
    {
        w_.ReadOwnIpAddresses();
        if (CheckIpAddress(w_.Edit35->Text()) == 0)
            return true;
        if (w_.Edit35->Text() != sj(kOwnAddressUnread))
            w_.Edit35->setText(sj(kOwnAddressUnread));
        return false;
    }
    void warn(const std::string& text) override { w_.tell(text); }
    bool loadStartupSettings(bool) override { return w_.LoadStartupSettings(); }
    void searchMembers() override { w_.SearchMembers(); }
    void takeProgramFolder(const std::filesystem::path& folder) override { w_.ProgramFolder = folder; }
    void takeCaptions() override
    {
        // A partner that paired before this tick stands in the caption
        // already: the base is what comes before its mark.
        Bytes caption = w_.Caption();
        const Bytes mark = w_.PartnerMark();
        if (!mark.empty() && caption.ends_with(mark))
            caption.resize(caption.size() - mark.size());
        w_.MainDesignCaption = w_.MainBaseCaption = caption;
        w_.SubInputDesignCaption = w_.SubInputBaseCaption = sj("サブ入力ウィンド(ctrl+i)");
    }
    void askingLoneMember() override
    {
        const MemberSlot& slot = w_.MemberSlots[0];
        w_.Edit27->setText(lan::buildPairingMessage(w_.Edit35->Text(), slot.address->Text(), w_.Edit30->Text(),
                                                    lan::kReqPartner, lan::kPairReq));
        w_.AppendCommLog(sj("Ｐ通信送信（２人接続の時のみ、パートナーになる）："), w_.Edit27->Text());
    }
    void startupSettingsNamed(const std::string& cp932Name) override { w_.SetSettingsName(cp932Name); }
    void applySettingsFromMemo() override { w_.ApplySettingsFromMemo(); }
    void redrawScreens() override
    {
        if (w_.CheckBox67->Checked())
            w_.AutoAdjustDisplayMetrics();
        w_.RedrawScreen1();
        w_.RedrawScreen2();
    }
    bool groupFull() const override { return w_.GroupFullNoticed; }
    void updateCommKeyOffset() override {}
    void startupDone() override { w_.StartupDone = true; }
    void settingsSettled() override {}
    ui::Form* splash() const override { return w_.program().splash(); }

private:
    Tvesk2e& w_;
};

namespace {

using Startup = startup::FlowWithView<StartupSteps>;

} // namespace

startup::StartupControls Tvesk2e::startupControls()
{
    return {this,     Timer2,    CheckBox5,   nullptr,    nullptr,
            nullptr,  Edit11,    Edit30,      ListBox2,   PageControl1,
            TabPartner, SettingsMemo, {&OpenDialog1, &OpenDialog3, &SaveDialog1, &SaveDialog3, &SaveDialog4},
            &Screen.scroll().ScrollTickMs};
}

void Tvesk2e::FormCreate()
{
    GroupFullNoticed = false;
    Startup(*this, startupControls(), LanStation, services_, startup::kOlderStartup).flow.create();
}

int Tvesk2e::ReadOwnIpAddresses() { return ownPcGroup().read(services_.host); }

bool Tvesk2e::LoadStartupSettings()
{
    SettingsMemo->clear();
    // A file that cannot be read, or is no CP932 text, counts as missing.
    const settings::SettingsFileRead read = settings::loadSettingsFile(
        programFile(sj(startup::kStartupSettingsFile)), settings::kSettingsFileReadLimit, sys::FollowLinks::No);
    if (!read.ok())
        return false;
    const std::string text = settings::joinFileLines(read.lines);
    if (!text::isValidCp932(text))
        return false;
    SettingsMemo->setText(text);
    return true;
}

void Tvesk2e::LoadOwnNameFromStartupSettings()
{
    Startup(*this, startupControls(), LanStation, services_, startup::kOlderStartup).flow.loadOwnName();
}

void Tvesk2e::SetSettingsName(const Bytes& cp932Name)
{
    Label67->setCaption(cp932Name);
    if (program_.toolWindowsCreated())
        program_.practiceRemoteWindow().Label13->setCaption(cp932Name);
}

void Tvesk2e::Timer2Timer()
{
    Startup(*this, startupControls(), LanStation, services_, startup::kOlderStartup).flow.finish();
}

namespace {

// A box's lines as the file holds them: each ended by CR LF.
Bytes fileBytes(const ui::Memo& box)
{
    Bytes out = box.Text();
    if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0))
        out += "\r\n";
    return out;
}

} // namespace

bool Tvesk2e::FormClose()
{
    if (CheckBox39->Checked() && RichEdit2->lineCount() > 21) {
        // Named by the clock only, inside the program folder, never over a
        // file already there.
        const std::filesystem::path folder = ProgramFolder.empty() ? services_.programFolder : ProgramFolder;
        RichEdit2->addLine(logs::ExitSaveLastLine());
        const logs::SavedFile saved = logs::saveWithoutReplacing(folder, logs::dateTimeStem(services_.clock().now()),
                                                                 logs::kTextTail, fileBytes(*RichEdit2));
        // The close stops here: the user may untick the save and close.
        if (!saved.ok) {
            services_.dialogs.showError(saved.error);
            return false;
        }
    }
    CancelPartner();
    SendLeaveToMembers();
    if (CheckBox66->Checked())
        LeaveRelay();
    return true;
}

} // namespace mirelo::older
