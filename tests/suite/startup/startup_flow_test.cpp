// A main window's creation and start-up timer over real controls and a
// station on the simulated LAN, with a view that writes down what it is
// asked, and in what state the window and its flags are at that moment.
#include "suite/startup/startup_flow.h"

#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"
#include "suite/lan/port_plan.h"

#include "../../fixtures/fake_station_view.h"
#include "../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mirelo::testing {
namespace {

using lan::PortRole;
using text::sj;

const std::string kReadFailed = sj("ＩＰアドレスの読込に失敗しました。\n他のパソコンと通信できません。");
const std::string kSeveral =
    sj("複数のＩＰアドレスが見つかりました。\n「自分のパソコン」の「赤いＩＰアドレスの一覧」から\nＭｉｒｅｌｏで使うＩＰアドレスをクリックしてください。");

// A main window with the controls the steps reach, its station, and a view
// that keeps a journal.
struct Window final : startup::StartupView {
    Lan lan;
    FakeHost host{lan, "A", {"192.168.1.10/24"}};
    FakeView stationView;
    lan::Station station{*host.network, host.host, lan::kDisplayPortPlan, stationView, stationView};
    ui::ScriptedDialogs dialogs;
    ui::Application app{lan.clock, dialogs};
    ui::Form form{app, "vesk2e", "main"};
    ui::Form splashForm{app, "splash", "splash"};
    ui::Timer* timer = ui::Control::create<ui::Timer>(&form, "Timer2", 0, true);
    ui::CheckBox* acceleration = ui::place<ui::CheckBox>(&form, "CheckBox5", 0, 0, 10, 10, "");
    ui::Panel* panel = ui::place<ui::Panel>(&form, "Panel6", 0, 0, 300, 200);
    ui::RichEdit* buffer = ui::place<ui::RichEdit>(panel, "RichEdit2", 0, 7, 10, 10);
    ui::Label* label = ui::place<ui::Label>(&form, "Label67", 0, 0, 10, 10, sj("読み込み無し"));
    ui::Edit* tick = ui::place<ui::Edit>(&form, "Edit11", 0, 0, 10, 10);
    ui::Edit* ownName = ui::place<ui::Edit>(&form, "Edit30", 0, 0, 10, 10);
    ui::ListBox* addresses = ui::place<ui::ListBox>(&form, "ListBox2", 0, 0, 10, 10);
    ui::PageControl* pages = ui::place<ui::PageControl>(&form, "PageControl1", 0, 0, 100, 100);
    ui::TabSheet* firstPage = ui::Control::create<ui::TabSheet>(pages, "TabSheet1", "first");
    ui::TabSheet* partnerPage = ui::Control::create<ui::TabSheet>(pages, "TabSheet2", "partner");
    ui::Memo* memo = ui::place<ui::Memo>(&form, "Memo1", 0, 0, 10, 10);
    ui::OpenDialog open;
    ui::SaveDialog save;
    std::filesystem::path programFolder;
    int scrollTickMs = 0;
    bool done = false;
    bool settled = false;

    // What the view answers.
    bool addressRead = true;
    std::vector<std::string> startupFile = {sj("999:＜番号付き表示設定ファイル２＞")}; // none when empty
    bool full = false;
    std::vector<std::string> calls;

    Window()
    {
        stationView.own = "192.168.1.10";
        stationView.name = "alpha";
        station.open(PortRole::Pairing);
        tick->setText("30");
        ownName->setText("A");
        pages->setActivePage(firstPage);
        // As the windows keep it: a line a row.
        memo->setWordWrap(false);
        form.setVisible(false);
        splashForm.Show();
        splashForm.OnClose = [this]() { calls.push_back("splash closes: " + state()); };
    }

    startup::StartupFlow flow()
    {
        return startup::StartupFlow({&form, timer, acceleration, buffer, panel, label, tick, ownName, addresses, pages,
                                     partnerPage, memo, {&open, &save}, &scrollTickMs},
                                    *this, station, dialogs, "/srv/mirelo");
    }
    void redList()
    {
        ui::FontSpec font = addresses->font();
        font.Color = ui::clRed;
        addresses->setFont(font);
    }
    std::string state() const
    {
        return std::string(done ? "done" : "-") + (settled ? ", settled" : "") +
               (form.Visible() ? ", shown" : ", hidden") + ", boxes " + std::to_string(dialogs.shown.size());
    }

    void layOutDisplay() override { calls.push_back("lay out"); }
    bool readOwnAddresses() override
    {
        calls.push_back("read");
        return addressRead;
    }
    void warn(const std::string& text) override { calls.push_back("warn " + text); }
    bool loadStartupSettings(bool tellPage) override
    {
        calls.push_back(tellPage ? "load, telling" : "load");
        memo->clear();
        std::string text;
        for (const std::string& line : startupFile)
            text += line + "\r\n";
        memo->setText(text);
        return !startupFile.empty();
    }
    void searchMembers() override { calls.push_back("search"); }
    void takeProgramFolder(const std::filesystem::path& folder) override { programFolder = folder; }
    void startupDone() override { done = true; }
    void settingsSettled() override { settled = true; }
    void takeCaptions() override { calls.push_back("captions"); }
    void applySettingsFromMemo() override { calls.push_back("apply " + std::to_string(memo->lineCount())); }
    void redrawScreens() override { calls.push_back("redraw"); }
    bool groupFull() const override { return full; }
    void updateCommKeyOffset() override { calls.push_back("key offset: " + state()); }
    ui::Form* splash() const override { return const_cast<ui::Form*>(&splashForm); }
    void startupNotices() override { calls.push_back("notices: " + state()); }
};

TEST(StartupFlow, CreationTakesTheLastOwnNameSearchesAndArmsTheTimer)
{
    Window w;
    w.open.InitialDir = "/earlier";
    w.startupFile = {sj("999:＜番号付き表示設定ファイル２＞"), sj("166:Ｘ:自分のパソコンのホスト名（最後に書く）"),
                     "166:Yname:", "801:0:"};
    w.flow().create();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"lay out", "read", "load", "search"}));
    EXPECT_EQ(w.ownName->Text(), "Yname");
    EXPECT_EQ(w.timer->Interval(), startup::kStartupDelayMs);
    EXPECT_TRUE(w.open.InitialDir.empty()) << "the dialogs open in the current folder until the timer";
    EXPECT_TRUE(w.save.InitialDir.empty());
    EXPECT_TRUE(w.dialogs.shown.empty());
    EXPECT_TRUE(w.programFolder.empty());
}

TEST(StartupFlow, AnAddressNotReadStopsTheCreationAfterItsNotice)
{
    Window w;
    w.addressRead = false;
    w.startupFile.push_back("166:Yname:");
    w.flow().create();
    // The notice is the view's: it goes under the warning switch. No own
    // name, no search, and the timer never runs.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"lay out", "read", "warn " + kReadFailed}));
    EXPECT_EQ(w.ownName->Text(), "A");
    EXPECT_EQ(w.timer->Interval(), 0);
    EXPECT_TRUE(w.lan.lan.sent().empty());
}

TEST(StartupFlow, TheTimerFinishesTheStartupInItsOrder)
{
    Window w;
    w.redList();
    w.timer->setInterval(startup::kStartupDelayMs);
    w.flow().finish();
    EXPECT_EQ(w.calls, (std::vector<std::string>{
                           "captions",
                           "load, telling",
                           "apply 1",
                           "redraw",
                           "key offset: done, shown, boxes 0",
                           "splash closes: done, shown, boxes 0",
                           "notices: done, settled, shown, boxes 0",
                       }));
    EXPECT_EQ(w.timer->Interval(), 0);
    EXPECT_EQ(w.programFolder, "/srv/mirelo");
    EXPECT_EQ(w.open.InitialDir, "/srv/mirelo");
    EXPECT_EQ(w.save.InitialDir, "/srv/mirelo");
    EXPECT_TRUE(w.acceleration->Checked());
    EXPECT_EQ(w.buffer->Top(), 7);
    EXPECT_EQ(w.buffer->Width(), 300);
    EXPECT_EQ(w.buffer->Height(), 200);
    EXPECT_EQ(w.label->Caption(), sj("自動読込表示設定.dp9"));
    EXPECT_EQ(w.scrollTickMs, 30);
    EXPECT_FALSE(w.splashForm.Visible());
    // The several-addresses notice comes last, whatever the warning switch,
    // with the partner page in front.
    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    EXPECT_EQ(w.dialogs.shown[0].text, kSeveral);
    EXPECT_EQ(w.pages->ActivePage(), w.partnerPage);
}

TEST(StartupFlow, AFullGroupNoFileAndASplashAlreadyGoneChangeOnlyTheirSteps)
{
    Window w;
    w.full = true;
    w.startupFile.clear();
    // Closed by its own button and not yet freed: the timer leaves it alone.
    w.splashForm.Close();
    w.flow().finish();
    EXPECT_EQ(w.calls, (std::vector<std::string>{
                           "splash closes: -, hidden, boxes 0",
                           "captions",
                           "load, telling",
                           "redraw",
                           "key offset: done, hidden, boxes 0",
                           "notices: done, settled, shown, boxes 0",
                       }));
    EXPECT_EQ(w.label->Caption(), sj("読み込み無し"));
    EXPECT_TRUE(w.dialogs.shown.empty());
    EXPECT_EQ(w.pages->ActivePage(), w.firstPage);
}

TEST(StartupFlow, OnlyALoneMemberIsAskedToBeThePartner)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> slots;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"slot 1 alone", {{"192.168.1.20", true}}, true},
        {"slots 1 and 2", {{"192.168.1.20", true}, {"192.168.1.21", true}}, false},
        {"slot 2 alone", {{"192.168.1.20", false}, {"192.168.1.21", true}}, false},
        {"nobody", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.stationView.memberSlot(k); }, c.slots);
        w.station.members().PartnerSlot = 3;
        w.flow().finish();
        const std::vector<net::SentRecord> sent = sentTo(w.lan, lan::basePort(PortRole::Pairing));
        if (c.asked) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].toAddress, "192.168.1.20");
            EXPECT_EQ(sent[0].bytes, "192.168.1.10,192.168.1.20,alpha,Req-Partner,Req");
            EXPECT_EQ(w.station.members().PartnerSlot, 0);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(w.station.members().PartnerSlot, 3);
        }
    }
}

// The older generation's start-up: the same window under the older plan,
// with the two steps only it takes written down too.
struct OlderWindow final : startup::StartupView {
    Window w;
    std::vector<std::string> named;

    startup::StartupFlow flow()
    {
        return startup::StartupFlow({&w.form, w.timer, w.acceleration, nullptr, nullptr, w.label, w.tick, w.ownName,
                                     w.addresses, w.pages, w.partnerPage, w.memo, {&w.open, &w.save}, &w.scrollTickMs},
                                    *this, w.station, w.dialogs, "/srv/mirelo", startup::kOlderStartup);
    }
    void layOutDisplay() override { w.layOutDisplay(); }
    bool readOwnAddresses() override { return w.readOwnAddresses(); }
    void warn(const std::string& text) override { w.warn(text); }
    bool loadStartupSettings(bool tellPage) override
    {
        const bool loaded = w.loadStartupSettings(tellPage);
        w.calls.back() += ": " + w.state();
        return loaded;
    }
    void searchMembers() override { w.searchMembers(); }
    void takeProgramFolder(const std::filesystem::path& folder) override { w.takeProgramFolder(folder); }
    void takeCaptions() override { w.takeCaptions(); }
    void startupSettingsNamed(const std::string& name) override { w.calls.push_back("named " + name); }
    void askingLoneMember() override
    {
        w.calls.push_back("asking: " + w.state() + ", sent " +
                          std::to_string(sentTo(w.lan, lan::basePort(PortRole::Pairing)).size()));
    }
    void applySettingsFromMemo() override { w.applySettingsFromMemo(); }
    void redrawScreens() override { w.redrawScreens(); }
    bool groupFull() const override { return w.full; }
    void updateCommKeyOffset() override { w.updateCommKeyOffset(); }
    void startupDone() override { w.startupDone(); }
    void settingsSettled() override { w.settingsSettled(); }
    ui::Form* splash() const override { return w.splash(); }
    void startupNotices() override { w.startupNotices(); }
};

TEST(OlderStartupFlow, TheTimerComesTwoSecondsAfterTheSearch)
{
    OlderWindow o;
    o.flow().create();
    EXPECT_EQ(o.w.timer->Interval(), 2000);
    EXPECT_EQ(startup::kEditionStartup.delayMs, startup::kStartupDelayMs);
}

TEST(OlderStartupFlow, TheLoneMemberIsAskedBeforeTheSettingsAndTheSplashIsLeftToItself)
{
    OlderWindow o;
    o.w.redList();
    setMemberSlots([&o](int k) -> lan::MemberSlotView& { return o.w.stationView.memberSlot(k); },
                   {{"192.168.1.20", true}});
    o.w.buffer->setWidth(55);
    o.flow().finish();
    EXPECT_EQ(o.w.calls, (std::vector<std::string>{
                             "captions",
                             "asking: -, hidden, boxes 0, sent 0",
                             "load, telling: done, hidden, boxes 0",
                             "named " + sj("自動読込表示設定.dp9"),
                             "apply 1",
                             "redraw",
                             "key offset: done, shown, boxes 0",
                             "notices: done, settled, shown, boxes 0",
                         }));
    EXPECT_EQ(sentTo(o.w.lan, lan::basePort(PortRole::Pairing)).size(), 1u);
    EXPECT_TRUE(o.w.splashForm.Visible()) << "the splash closes by its own timer";
    EXPECT_TRUE(o.w.dialogs.shown.empty()) << "no several-addresses notice";
    EXPECT_EQ(o.w.buffer->Width(), 55) << "the display box keeps its size";
    EXPECT_EQ(o.w.label->Caption(), sj("自動読込表示設定.dp9"));
}

TEST(OlderStartupFlow, AFullGroupLeavesTheWindowUnshown)
{
    OlderWindow o;
    o.w.full = true;
    o.flow().finish();
    EXPECT_FALSE(o.w.form.Visible());
    EXPECT_TRUE(o.w.done);
}

} // namespace
} // namespace mirelo::testing
