// The older generation's entry, creation, start-up timer and close, on the
// simulated LAN in virtual time; the own host is 192.168.1.10, named "A".
#include "fixtures.h"

#include "suite/lan/port_plan.h"
#include "suite/logs/date_time_file.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace mirelo::testing {
namespace {

using lan::PortRole;

// Starts whole stations in virtual time and follows them from the question about a second start
// through creation, the first search and the 2000 ms timer to the close. Creation takes the own
// address and the start-up file and sends one search; the timer, which is set when a search went
// out, then finishes the start. The close runs in a fixed order: save the display, tell the
// partner, tell the members. Started and Closing carry the steps the tests share, and each test
// builds its own stations, so no state passes between tests.
const std::string kReadFailed = sj("ＩＰアドレスの読込に失敗しました。\n他のパソコンと通信できません。");
const std::string kFallbackMessage = sj(
    "入力したＩＰアドレスが間違っていたので\n１０．１４．１．１に書き換えました。\nこのままでは、他のＭｉｒｅｌｏと通信できません。\n\n書き換えている途中も通信しているため、挿入削除を\nうまく使って正しいＩＰの形を維持して書き換えてください。");

std::vector<std::string> texts(const ui::ScriptedDialogs& d)
{
    std::vector<std::string> out;
    for (const auto& s : d.shown)
        out.push_back(s.text);
    return out;
}

TEST(OlderCreationTest, Scenarios)
{
    // One row sets up the host and lists what is expected after creation. searchTo without a value
    // means no usable own address: no search, no timer, no finished start.
    struct Case {
        const char* name;
        std::vector<std::string> cidrs;
        bool loopback;
        std::string file; // the start-up file, none when empty
        std::string ownAddress, ownName;
        std::vector<std::string> boxes;
        std::optional<std::string> searchTo; // the broadcast, none when nothing is sent
        std::string searchBytes = {};
        bool redList = false;
    };
    const Case cases[] = {
        {"one address", {"192.168.1.10/24"}, false, "", "192.168.1.10", "A", {}, "192.168.1.255",
         "192.168.1.10,A,Req,1"},
        {"no IPv4 address", {}, false, "", sj("読込み失敗"), "A", {kReadFailed}, std::nullopt, "", true},
        {"only 127.0.0.1", {"192.168.1.10/24"}, true, "", "10.14.1.1", "A", {kFallbackMessage}, "10.255.255.255",
         "10.14.1.1,A,Req,1"},
        {"two addresses", {"192.168.1.10/24", "10.0.0.5/8"}, false, "", "192.168.1.10", "A", {}, "192.168.1.255",
         "192.168.1.10,A,Req,1", true},
        {"key 166 twice", {"192.168.1.10/24"}, false,
         startupFile({sj("166:Ｘ:自分のパソコンのホスト名（最後に書く）"), "166:Yname:"}), "192.168.1.10", "Yname", {},
         "192.168.1.255", "192.168.1.10,Yname,Req,1"},
        {"a start-up file that is no CP932 text", {"192.168.1.10/24"}, false,
         startupFile({"166:Yname:", "900:\x82:"}), "192.168.1.10", "A", {}, "192.168.1.255",
         "192.168.1.10,A,Req,1"},
        {"a name with a comma and a line break", {"192.168.1.10/24"}, false, startupFile({"166:Y,n\x01me:"}),
         "192.168.1.10", "Y,n\x01me", {}, "192.168.1.255", "192.168.1.10,Y" + sj("，") + "nme,Req,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lan lan;
        // The lookup answers and the start-up file are changed between construction and start,
        // because creation reads both.
        OlderStation a(lan, "A", c.cidrs);
        // The system's read gives the loopback address alone.
        if (c.loopback)
            a.host.lookup.addresses = {"127.0.0.1"};
        if (!c.file.empty())
            a.writeFile(sj("自動読込表示設定.dp9"), c.file);
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.runUntilIdle();
        older::Tvesk2e& w = a.w();
        EXPECT_EQ(w.Edit35->Text(), c.ownAddress);
        EXPECT_EQ(w.Edit30->Text(), c.ownName);
        EXPECT_EQ(texts(a.dialogs), c.boxes);
        // The list opens with two addresses and with none, but not with a single one, even when
        // that is the replaced 127.0.0.1.
        EXPECT_EQ(w.ListBox2->Visible(), c.redList);
        const std::vector<net::SentRecord> search = sentTo(lan, 6722);
        if (c.searchTo) {
            ASSERT_EQ(search.size(), 1u);
            EXPECT_EQ(search[0].toAddress, *c.searchTo);
            EXPECT_EQ(search[0].fromPort, 6722);
            // The comma parts the fields of a message. So Edit30 keeps the name as the file gives
            // it, while the message carries a full-width comma and leaves out the 0x01 byte.
            EXPECT_EQ(search[0].bytes, c.searchBytes);
            // The timer is set along with the search; without one it stays at 0, and the start
            // does not finish.
            EXPECT_EQ(w.Timer2->Interval(), 2000);
        } else {
            EXPECT_EQ(w.Timer2->Interval(), 0);
        }
        EXPECT_EQ(w.RichEdit3->Text().find(sj("不正ＩＰ：127.0.0.1")) != std::string::npos, c.loopback)
            << "written with the logging switch off";

        lan.clock.advance(10000);
        lan.clock.runUntilIdle();
        EXPECT_EQ(w.StartupDone, c.searchTo.has_value());
        if (!c.searchTo) {
            EXPECT_TRUE(lan.lan.sent().empty());
        }
    }
}

// A started program with the members of slots 1.. as RawHosts that answered
// the first search before the start-up timer.
struct Started {
    Lan lan;
    OlderStation a{lan, "A", {"192.168.1.10/24"}};
    void answer(const std::string& from, const std::string& kind = "Ans")
    {
        // The peer lives just for this call; its message names the sender, the host that asked,
        // the name B and the kind, "Ans" for a member or "Ful" for a full group.
        RawHost peer(lan, from);
        peer.send(6718, from + ",192.168.1.10,B," + kind);
    }
    void untilTimer()
    {
        // Exactly the timer's interval, so the call belongs right after start and the answers;
        // time advanced in between would count too.
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
};

TEST(OlderStartupTimerTest, OnlyALoneMemberIsAskedBeforeTheSettings)
{
    struct Case {
        const char* name;
        std::vector<std::string> members;
        bool asked;
    };
    const Case cases[] = {
        {"one member", {"192.168.1.11"}, true},
        {"two members", {"192.168.1.11", "192.168.1.12"}, false},
        {"none", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started s;
        ASSERT_TRUE(s.a.start(s.lan.clock));
        s.a.w().CheckBox11->setChecked(true);
        for (const std::string& m : c.members)
            s.answer(m);
        s.lan.lan.clearSent();
        s.untilTimer();
        const std::vector<net::SentRecord> pairing = sentTo(s.lan, 6719);
        if (!c.asked) {
            EXPECT_TRUE(pairing.empty());
            continue;
        }
        ASSERT_EQ(pairing.size(), 1u);
        EXPECT_EQ(pairing[0].toAddress, "192.168.1.11");
        // Fields are sender, receiver, own name, command and kind; here the station asks its one
        // member to become its partner.
        EXPECT_EQ(pairing[0].bytes, "192.168.1.10,192.168.1.11,A,Req-Partner,Req");
        EXPECT_EQ(s.a.w().Edit27->Text(), pairing[0].bytes);
        EXPECT_NE(s.a.w().RichEdit3->Text().find(sj("Ｐ通信送信（２人接続の時のみ、パートナーになる）：") + pairing[0].bytes),
                  std::string::npos);
    }
}

TEST(OlderStartupTimerTest, TheTimerFinishesTheStartup)
{
    Started s;
    s.a.writeFile(sj("自動読込表示設定.dp9"), startupFile({}));
    ASSERT_TRUE(s.a.start(s.lan.clock));
    older::Tvesk2e& w = s.a.w();
    // Checks both sides of the limit: at 1999 ms the start is still open, at 2000 ms it is done.
    s.lan.clock.advance(1999);
    EXPECT_FALSE(w.StartupDone);
    s.lan.clock.advance(1);
    s.lan.clock.runUntilIdle();
    EXPECT_TRUE(w.StartupDone);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.CheckBox5->Checked());
    EXPECT_EQ(w.Timer2->Interval(), 0);
    EXPECT_EQ(w.ProgramFolder, s.a.folderPath());
    EXPECT_EQ(w.OpenDialog3.InitialDir, s.a.folderPath());
    EXPECT_EQ(w.Label67->Caption(), sj("自動読込表示設定.dp9"));
    EXPECT_EQ(s.a.program->practiceRemoteWindow().Label13->Caption(), sj("自動読込表示設定.dp9"));
    EXPECT_EQ(w.MainBaseCaption, "mirelo-corin(ctrl+d)");
    EXPECT_EQ(w.Screen.scroll().ScrollTickMs, 30);
    // At 2000 ms the splash still stands; 3000 ms later it is gone without a call from the test.
    ASSERT_NE(s.a.program->splash(), nullptr) << "the splash closes by itself";
    s.lan.clock.advance(3000);
    s.lan.clock.runUntilIdle();
    EXPECT_EQ(s.a.program->splash(), nullptr);
    EXPECT_TRUE(s.a.dialogs.shown.empty());
}

TEST(OlderStartupTimerTest, AFullGroupLeavesTheWindowUnraised)
{
    Started s;
    ASSERT_TRUE(s.a.start(s.lan.clock));
    s.answer("192.168.1.11", "Ful");
    s.untilTimer();
    // A full group does not keep the start from finishing, and the notice is given once, not again
    // by the timer.
    EXPECT_TRUE(s.a.w().GroupFullNoticed);
    EXPECT_TRUE(s.a.w().StartupDone);
    // The notice stands; the window stays where it is, behind it.
    EXPECT_EQ(s.a.dialogs.countContaining(sj("今この入力班は満員です。")), 1);
}

TEST(OlderStartupTimerTest, ATickThatIsNoNumberShowsTheConversionErrorAndTheProgramGoesOn)
{
    Started s;
    ASSERT_TRUE(s.a.start(s.lan.clock));
    s.a.w().Edit11->setText("x");
    // The box's own handler has shown its conversion error already.
    s.a.dialogs.clear();
    // The timer reads the box anew and fails on the same x, which gives one more error.
    // StartupDone is set all the same, so a bad value does not leave the start half open.
    s.untilTimer();
    ASSERT_EQ(s.a.dialogs.shown.size(), 1u);
    EXPECT_EQ(s.a.dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Error);
    EXPECT_TRUE(s.a.w().StartupDone);
    EXPECT_FALSE(s.a.program->finished());
}

TEST(OlderEntryTest, SecondStart)
{
    const std::string question = sj("もう起動されています。\nしばらく待つか、タスクバーを確認してください。\n起動を中止する時は「はい」を、\nＭｉｒｅｌｏを同時に２つ起動する時は「いいえ」をクリックしてください。");
    const std::string notice = sj("Ｍｉｒｅｌｏを２つ起動した場合は、違うチャンネルを指定してください。\n同じチャンネルを指定した時は、通常の通信はできません。\n\nパソコンの容量を超えて複数のMireloを起動すると動作が不安定になります。\n複数起動を本番で使う場合は、必ずリハーサルして動作を確認してください。\n\n２つ以上起動するのは、表示用のパソコンを想定しています。\n入力用のパソコンで２つ以上のMireloを起動すると混乱しやすいので注意してください。");
    {
        Lan lan;
        OlderStation a(lan, "A", {"192.168.1.10/24"});
        a.lock.heldElsewhere = true;
        // Yes means to give up the start, as the question asks whether to stop. The exit code is
        // 1, no window is made and nothing is sent.
        a.dialogs.answers.push_back(ui::MsgResult::Yes);
        EXPECT_FALSE(a.start(lan.clock));
        EXPECT_EQ(a.program->exitCode(), 1);
        EXPECT_FALSE(a.program->windowsCreated());
        EXPECT_EQ(texts(a.dialogs), std::vector<std::string>{question});
        EXPECT_TRUE(lan.lan.sent().empty());
    }
    {
        Lan lan;
        OlderStation a(lan, "A", {"192.168.1.10/24"});
        a.lock.heldElsewhere = true;
        // No goes on: a second text asks for different channels, and the start runs through.
        a.dialogs.answers.push_back(ui::MsgResult::No);
        EXPECT_TRUE(a.start(lan.clock));
        EXPECT_EQ(texts(a.dialogs), (std::vector<std::string>{question, notice}));
    }
}

TEST(OlderEntryTest, TheWindowsAreMadeInTheirOrder)
{
    Lan lan;
    OlderStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    std::vector<std::string> names;
    for (older::ToolWindow* t : a.program->toolWindows())
        names.push_back(t->Name());
    // The order is not by number: 6 to 11 and 13 to 15 come first, 2 to 5 last, and there is no
    // Form12.
    EXPECT_EQ(names, (std::vector<std::string>{"Form6", "Form7", "Form8", "Form9", "Form10", "Form11", "Form13",
                                               "Form14", "Form15", "Form2", "Form3", "Form4", "Form5"}));
    for (older::ToolWindow* t : a.program->toolWindows())
        EXPECT_EQ(t->FormStyle() == ui::Form::Style::StayOnTop, t->Name() != "Form13" && t->Name() != "Form9")
            << t->Name();
}

// ---- closing

struct Closing : Started {
    std::vector<std::string> lines(int n)
    {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i)
            out.push_back("line " + std::to_string(i));
        return out;
    }
    // The display holds these lines alone, without its start lines.
    void fill(int n)
    {
        // Lines left from the start would count towards the limit that decides on saving, and
        // would end up in the saved file.
        a.w().RichEdit2->clear();
        for (const std::string& l : lines(n))
            a.w().RichEdit2->addLine(l);
    }
    std::vector<std::filesystem::path> savedFiles() const
    {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(a.folderPath()))
            if (e.path().extension() == ".txt")
                out.push_back(e.path());
        return out;
    }
};

TEST(OlderCloseTest, TwentyOneLinesAreNotSaved)
{
    Closing c;
    ASSERT_TRUE(c.a.start(c.lan.clock));
    c.untilTimer();
    // 21 is the highest count that is not saved; with one more line the display goes to a file.
    c.fill(21);
    c.a.program->requestClose();
    c.lan.clock.runUntilIdle();
    EXPECT_TRUE(c.savedFiles().empty());
    EXPECT_TRUE(c.a.program->finished());
}

TEST(OlderCloseTest, TwentyTwoLinesAreSavedThenThePartnerAndTheMembersAreTold)
{
    Closing c;
    ASSERT_TRUE(c.a.start(c.lan.clock));
    c.untilTimer();
    older::Tvesk2e& w = c.a.w();
    w.CheckBox6->setChecked(true);
    // The third member is in its slot but not ticked, so it must not get a leave.
    setMemberSlots([&](int k) -> lan::MemberSlotView& { return c.a.slot(k); },
                   {{"192.168.1.11", true}, {"192.168.1.12", true}, {"192.168.1.13", false}});
    w.MemberTable.makePartner(0);
    c.fill(22);
    c.lan.lan.clearSent();
    // Read before the close, from the clock the program itself uses, so the file name is known
    // beforehand.
    const std::string stem = logs::dateTimeStem(c.a.program->services().clock().now());
    c.a.program->requestClose();
    c.lan.clock.runUntilIdle();

    const std::vector<std::filesystem::path> files = c.savedFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), stem + ".txt");
    // Compared as raw bytes, so CR LF line ends, the two-byte text and the added last line all
    // count.
    std::string expected;
    for (const std::string& l : c.lines(22))
        expected += l + "\r\n";
    expected += "\x2d\x2d\x2d\x82\x6c\x82\x89\x82\x92\x82\x85\x82\x8c\x82\x8f\x8f\x49\x97\xb9\x8e\x9e\x8e\xa9\x93\xae"
                "\x95\xdb\x91\xb6\x2d\x2d\x2d\x0d\x0a";
    EXPECT_EQ(readBytes(files[0]), expected);
    EXPECT_EQ(std::filesystem::status(files[0]).permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none);

    // All ports go into one list because the order across them matters: first the partner on 6719,
    // then the ticked members on 6724. The partner is a member too and gets both messages.
    std::vector<std::pair<int, std::string>> sent;
    for (const net::SentRecord& r : c.lan.lan.sent())
        sent.push_back({r.toPort, r.toAddress + " " + r.bytes});
    const std::string leave = "192.168.1.10,A,\x97\xa3\x92\x45";
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{
                        {6719, "192.168.1.11 192.168.1.10,192.168.1.11,A,Can-Partner,Ans"},
                        {6724, "192.168.1.11 " + leave},
                        {6724, "192.168.1.12 " + leave},
                    }));
}

TEST(OlderCloseTest, TheRelayIsLeftWhileItsSwitchIsOn)
{
    Closing c;
    ASSERT_TRUE(c.a.start(c.lan.clock));
    c.untilTimer();
    older::Tvesk2e& w = c.a.w();
    w.CheckBox6->setChecked(true);
    setMemberSlots([&](int k) -> lan::MemberSlotView& { return c.a.slot(k); }, {{"192.168.1.11", true}});
    w.CheckBox66->setChecked(true);
    // The station has the turn at position 3, with 1 as the next. The close first sends "next",
    // then the leave; both messages carry 3 and 1 in that order.
    w.RelayTurn = true;
    w.RelayPosition = 3;
    w.RelayNextPosition = 1;
    c.lan.lan.clearSent();
    c.a.program->requestClose();
    c.lan.clock.runUntilIdle();
    std::vector<std::string> relay;
    for (const net::SentRecord& r : sentTo(c.lan, 6729))
        relay.push_back(r.bytes);
    EXPECT_EQ(relay, (std::vector<std::string>{"next,3,1", "reave_last,3,1"}));
}

TEST(OlderCloseTest, AFolderThatTakesNoFileStopsTheClose)
{
    Closing c;
    ASSERT_TRUE(c.a.start(c.lan.clock));
    c.untilTimer();
    older::Tvesk2e& w = c.a.w();
    w.CheckBox6->setChecked(true);
    setMemberSlots([&](int k) -> lan::MemberSlotView& { return c.a.slot(k); }, {{"192.168.1.11", true}});
    // This folder is not made, so the save fails. The 22 lines below are needed for it to be tried
    // at all.
    w.ProgramFolder = c.a.folderPath() / "gone";
    c.fill(22);
    c.lan.lan.clearSent();
    c.a.dialogs.clear();
    c.a.program->requestClose();
    c.lan.clock.runUntilIdle();
    ASSERT_EQ(c.a.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.a.dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Error);
    // Saving comes before the messages, so after a failed save the member has not been told of a
    // leave and the station can go on.
    EXPECT_TRUE(c.lan.lan.sent().empty());
    EXPECT_FALSE(c.a.program->finished());
    EXPECT_TRUE(w.Visible());
    // Unticking the save lets it close.
    w.CheckBox39->setChecked(false);
    c.a.program->requestClose();
    c.lan.clock.runUntilIdle();
    EXPECT_TRUE(c.a.program->finished());
}

TEST(OlderSettingsTest, TheApplierTakesOnlyAMemoUnderTheHeader)
{
    Started s;
    ASSERT_TRUE(s.a.start(s.lan.clock));
    s.untilTimer();
    older::Tvesk2e& w = s.a.w();
    // No header: nothing is read, not even a line that is no number.
    w.SettingsMemo->setText("abc:1:\r\n");
    // Runs as an event handler would, so that a conversion error ends as an Error dialog the test
    // can count.
    s.a.program->app().runHandler([&w] { w.ApplySettingsFromMemo(); });
    EXPECT_TRUE(s.a.dialogs.shown.empty());
    // Under the header such a line stops the application with the
    // conversion error.
    w.SettingsMemo->setText(startupFile({"abc:1:"}));
    s.a.program->app().runHandler([&w] { w.ApplySettingsFromMemo(); });
    ASSERT_EQ(s.a.dialogs.shown.size(), 1u);
    EXPECT_EQ(s.a.dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Error);
}

// Every main program of the suite takes the one lock: a display edition
// that runs already makes this one ask.
TEST(OlderEntryTest, TheLockIsTheSuitesOne)
{
    // Refuses the name Mirelo alone, so the start is turned away here just when the program asks
    // for that one; under another name it would go on and the test would fail.
    struct NamedLock final : sys::InstanceLock {
        std::string asked;
        bool acquire(const std::string& name) override
        {
            asked = name;
            return name != "Mirelo";
        }
        void release() override {}
    };
    Lan lan;
    OlderStation a(lan, "A", {"192.168.1.10/24"});
    NamedLock lock;
    a.dialogs.answers.push_back(ui::MsgResult::Yes);
    a.program = std::make_unique<older::OlderGenerationProgram>(
        app::Services{lan.clock, *a.network, a.host, lock, a.dialogs, a.shell, a.clipboard, a.screens, a.folderPath()},
        older::kDessaBuild);
    EXPECT_FALSE(a.program->start());
    EXPECT_EQ(lock.asked, "Mirelo");
    EXPECT_EQ(a.program->exitCode(), 1);
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].buttons, ui::MsgButtons::YesNo);
}

} // namespace
} // namespace mirelo::testing
