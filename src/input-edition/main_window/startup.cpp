// Creation, the start-up timer and closing.
#include "input-edition/main_window/main_window.h"

#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/splash_window.h"
#include "suite/logs/date_time_file.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/forms/own_pc_group.h"
#include "suite/settings/settings_file.h"
#include "suite/startup/flow_with_view.h"
#include "platform/text/cp932.h"

namespace mirelo::input {

using text::sj;

namespace {

const char* const kOwnAddressUnread = "読込み失敗";

} // namespace

// What this window does its own way at creation and at the start-up timer
// (a friend of the window: it sets the flags and the folder the steps give).
class StartupSteps final : public startup::StartupView {
public:
    explicit StartupSteps(Tvesk2e& w) : w_(w) {}

    void layOutDisplay() override { w_.InitDisplayLayout(); }
    bool readOwnAddresses() override { return w_.ReadOwnAddressesAtStart(); }
    void warn(const std::string& text) override { w_.warn(text); }
    bool loadStartupSettings(bool tellPage) override { return w_.LoadStartupSettings(tellPage); }
    void searchMembers() override { w_.SearchMembers(); }
    void takeProgramFolder(const std::filesystem::path& folder) override { w_.Startup.takeProgramFolder(folder); }
    void applySettingsFromMemo() override { w_.ApplySettingsFromMemo(); }
    void redrawScreens() override
    {
        w_.RedrawScreen1();
        w_.RedrawScreen2();
    }
    bool groupFull() const override { return w_.groupFullReceived(); }
    void updateCommKeyOffset() override { w_.UpdateCommKeyOffset(); }
    void startupDone() override { w_.Startup.markDone(); }
    void settingsSettled() override { w_.Startup.markSettled(); }
    ui::Form* splash() const override { return w_.program().splash(); }
    void startupNotices() override { w_.ShowStartupNotices(); }

private:
    Tvesk2e& w_;
};

namespace {

// The suite's steps over this window's controls, made for the handler that
// runs them. The shared dialogs open in the current folder until the
// start-up timer gives them the program folder. The captions have their
// first values since the window was made.
using StartupRun = startup::FlowWithView<StartupSteps>;

} // namespace

startup::StartupControls Tvesk2e::startupControls()
{
    return {this, Timer2, CheckBox5, RichEdit2, Panel6, Label67, Edit11, Edit30, ListBox2, PageControl1, TabPartner,
            SettingsMemo, {&OpenDialog1, &SaveDialog1}, &Screen.scroll().ScrollTickMs};
}

bool Tvesk2e::ReadOwnAddressesAtStart()
{
    OwnAddressRead = Edit35->Text();
    ReadOwnIpAddresses();
    // What was read is tested, not the box: the box's own check has
    // already put the fallback in place of a loopback address, and a PC
    // that has only that cannot reach anybody.
    if (CheckIpAddress(OwnAddressRead) == 0)
        return true;
    // The box may hold the failure text already (no address found at
    // all): the check runs all the same, so the fallback is in before
    // the notice. A fallback already in place is not told twice.
    if (Edit35->Text() != kFallbackOwnAddress)
        Edit35->setText(sj(kOwnAddressUnread));
    Edit35Change();
    return false;
}

void Tvesk2e::ShowStartupNotices()
{
    if (Edit92->Text() == "0")
        services_.dialogs.showMessage(sj(
            "「起動時設定」で「保存」ページの「定期的な消去と自動保存」が\n無効（０分の指定）になっています。\nこのままでは、表示文の記録が多量になってＭｉｒｅｌｏの動作が\nおかしくなる可能性があります。\n「１０分」程度の数字を指定することを強く推奨します。\n\n＜具体的な不具合の事例＞\n１）表示に◆■が残るなど、表示がおかしくなる。\n２）入力するとエラーメッセージが出る。\n３）動作が遅くなる。\n\n＜このまま使う場合のアドバイス＞ \n１）初心者の方へ \n初心者だけの練習会では問題が出なくても、実際の情報保障は、\n入力速度の速い上級者と長時間入力するなど、動作がおかしくなる\n可能性があります。\nパソコンがおかしくなったら、まずこの指定を疑ってください。\n\n２）上級者の方へ\n自分のパソコンでは問題ないことを確認して、あえて「無効」を指定して\nいると思いますが、失敗の許されない現場では、念のため、休憩時間に\nＭｉｒｅｌｏを終了し、再起動するなど予防処置を取ることを勧めます。"));
    OwnNameEdited = false;
}

void Tvesk2e::FormCreate()
{
    GroupFullReceived = false;
    StartupRun(*this, startupControls(), LanStation, services_).flow.create();
}

int Tvesk2e::ReadOwnIpAddresses()
{
    lan::forms::OwnPcGroup group = ownPcGroup();
    group.onAddressRead = [this](const Bytes& address) { OwnAddressRead = address; };
    return group.read(services_.host);
}

bool Tvesk2e::LoadStartupSettings(bool tellPage)
{
    SettingsMemo->clear();
    // A link at the name is refused, as at every name of the program
    // folder: the file applied at every start is the folder's own.
    const std::filesystem::path file = programFile(sj(startup::kStartupSettingsFile));
    const settings::SettingsFileRead read =
        settings::loadSettingsFile(file, settings::kSettingsFileReadLimit, sys::FollowLinks::No);
    if (read.outcome == sys::FileRead::Outcome::TooLarge) {
        AppendExplanationLog(settings::settingsFileTag(), settings::overLimitText(file));
        return false;
    }
    if (read.outcome == sys::FileRead::Outcome::Unreadable && tellPage)
        AppendExplanationLog(settings::settingsFileTag(), settings::refusedFileText(file));
    if (!read.ok())
        return false;
    SettingsMemo->setText(settings::joinFileLines(read.lines));
    return true;
}

void Tvesk2e::LoadOwnNameFromStartupSettings()
{
    StartupRun(*this, startupControls(), LanStation, services_).flow.loadOwnName();
}

void Tvesk2e::Timer2Timer() { StartupRun(*this, startupControls(), LanStation, services_).flow.finish(); }

namespace {

// A box's lines as a file holds them: each ended by CR LF.
Bytes fileBytes(const ui::Memo& box)
{
    Bytes out = box.Text();
    if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0))
        out += "\r\n";
    return out;
}

} // namespace

void Tvesk2e::FormClose()
{
    // A caption log save still running ends first, with what waits for it.
    FinishLogSaves();
    // One moment names both files. Before the start-up timer has set
    // the program folder (a failed start-up) the program file's folder is the
    // same folder.
    const sys::LocalDateTime at = services_.clock().now();
    const std::filesystem::path& own = Startup.programFolder();
    const std::filesystem::path folder = own.empty() ? services_.programFolder : own;
    const auto save = [&](std::string_view cp932Tail, const Bytes& bytes) {
        const logs::SavedFile saved = logs::saveDateTimeFile(folder, at, cp932Tail, bytes);
        // Told, and the goodbye to the LAN still goes out: the peers would
        // otherwise keep this PC as their member and partner.
        if (!saved.ok)
            services_.dialogs.showError(saved.error);
    };

    if (CheckBox39->Checked() && RichEdit2->lineCount() > 21) {
        if (!CheckBox34->Checked()) {
            RichEdit2->addLine(sj("---Ｍｉｒｅｌｏ終了時自動保存---"));
            save(logs::kTextTail, fileBytes(*RichEdit2));
        } else {
            StripLogHead();
            LogLineCount = RichEdit2->lineCount();
            if (SaveLogEncrypted())
                save(logs::kTextTail, fileBytes(*RichEdit6));
        }
    }
    if (program_.toolWindowsCreated()) {
        TForm6& liaison = program_.liaisonWindow();
        if (liaison.CheckBox7->Checked() && liaison.RichEdit2->lineCount() >= 1)
            save(sj("連絡文.txt"), fileBytes(*liaison.RichEdit2));
    }
    CancelPartner();
    SendLeaveToMembers();
}

} // namespace mirelo::input
