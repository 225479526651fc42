#include "station.h"

#include "suite/lan/ip_address.h"
#include "display-edition/tool_windows/splash_window.h"
#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

namespace mirelo::testing {
namespace {

using display::PortRole;

std::string settingsFile(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

const std::string kSeveralNotice =
    sj("複数のＩＰアドレスが見つかりました。\n「自分のパソコン」の「赤いＩＰアドレスの一覧」から\nＭｉｒｅｌｏで使うＩＰアドレスをクリックしてください。");

TEST(StartupTest, TwoAddressesUseTheFirstShowTheRedListAndNoticeAtFiveSeconds)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24", "10.0.0.5/8"});
    ASSERT_TRUE(a.start(lan.clock));
    auto& w = a.w();
    EXPECT_EQ(w.Edit35->Text(), "192.168.1.10");
    EXPECT_EQ(w.Edit30->Text(), "A");
    EXPECT_TRUE(w.ListBox2->Visible());
    EXPECT_EQ(w.ListBox2->font().Color, ui::clRed);
    EXPECT_EQ(w.ListBox2->Items(), (std::vector<std::string>{"192.168.1.10", "10.0.0.5"}));
    EXPECT_FALSE(w.Button39->Visible());

    lan.clock.advance(4999);
    EXPECT_EQ(a.dialogs.count(kSeveralNotice), 0);
    EXPECT_FALSE(w.Startup.done());
    lan.clock.advance(1);
    EXPECT_EQ(a.dialogs.count(kSeveralNotice), 1);
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabPartner);
    EXPECT_TRUE(w.Startup.done());
    EXPECT_TRUE(w.Startup.settled());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(a.program->splash(), nullptr);

    // Choosing the second entry makes it the own address.
    w.ListBox2->clickItem(1);
    EXPECT_EQ(w.Edit35->Text(), "10.0.0.5");
    EXPECT_FALSE(w.ListBox2->Visible());
    EXPECT_TRUE(w.Button39->Visible());
}

// The own address is the source of what the program sends: a peer checks
// the address a message names against the datagram's sender, and a PC with
// two addresses on one network would otherwise send from the route's pick.
TEST(StartupTest, TheOwnAddressIsTheSourceOfEverySend)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24", "192.168.1.60/24"});
    ASSERT_TRUE(a.start(lan.clock));
    auto& w = a.w();
    EXPECT_EQ(a.network->sourceAddress(), "192.168.1.10");
    lan.clock.advance(5000);
    ASSERT_EQ(a.dialogs.count(kSeveralNotice), 1);
    w.ListBox2->clickItem(1);
    ASSERT_EQ(w.Edit35->Text(), "192.168.1.60");
    EXPECT_EQ(a.network->sourceAddress(), "192.168.1.60");
    lan.lan.clearSent();

    // B finds A at the chosen address, its start-up timer asks A, and a
    // line typed on A reaches B.
    Station b(lan, "B", {"192.168.1.11/24"});
    ASSERT_TRUE(b.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    auto& wb = b.w();
    EXPECT_EQ(wb.MemberSlots[0].address->Text(), "192.168.1.60");
    EXPECT_TRUE(wb.MemberTable.HasPartner);
    EXPECT_EQ(wb.MemberTable.PartnerSlot, 1);
    EXPECT_TRUE(w.MemberTable.HasPartner);
    for (const std::string& l : wb.RichEdit3->lines())
        EXPECT_EQ(l.find(sj("不正ＩＰ受信：")), std::string::npos) << l;
    w.RichEdit1->clear();
    w.RichEdit1->typeText(sj("届く"));
    char enter = 13;
    w.RichEdit1->OnKeyPress(enter);
    lan.clock.runUntilIdle();
    EXPECT_EQ(wb.RichEdit2->lines().back(), sj("届く"));

    int fromA = 0;
    for (const net::SentRecord& r : lan.lan.sent()) {
        if (r.fromHost != "A")
            continue;
        ++fromA;
        EXPECT_EQ(r.fromAddress, "192.168.1.60") << r.toAddress << ":" << r.toPort << " " << r.bytes;
    }
    EXPECT_GE(fromA, 3); // the search answer, the pairing answer, the line

    // An address that is not one of this PC's, typed by hand or the
    // fallback, leaves the system's choice.
    w.Edit35->setText("192.168.1.77");
    EXPECT_EQ(a.network->sourceAddress(), "");
    w.Edit35->setText("192.168.1.10");
    EXPECT_EQ(a.network->sourceAddress(), "192.168.1.10");
    w.Edit35->setText("x");
    EXPECT_EQ(w.Edit35->Text(), "10.14.1.1");
    EXPECT_EQ(a.network->sourceAddress(), "");
}

TEST(StartupTest, NoAddressLeavesReadFailureAndNeverArmsTheTimer)
{
    Lan lan;
    Station a(lan, "A", {});
    ASSERT_TRUE(a.start(lan.clock));
    auto& w = a.w();
    EXPECT_EQ(w.Edit35->Text(), sj("読込み失敗"));
    EXPECT_EQ(w.ListBox2->Items(), std::vector<std::string>{sj("0 またはDHCPサーバ")});
    EXPECT_EQ(w.ListBox2->font().Color, ui::clRed);
    EXPECT_EQ(a.dialogs.count(sj("ＩＰアドレスの読込に失敗しました。\n他のパソコンと通信できません。")), 1);
    EXPECT_EQ(w.Timer2->Interval(), 0);
    lan.clock.advance(60000);
    EXPECT_FALSE(w.Startup.done());
    EXPECT_NE(a.program->splash(), nullptr); // stays until closed by hand
    EXPECT_TRUE(lan.lan.sent().empty());
}

TEST(StartupTest, OnlyLoopbackFallsBackToTheFixedAddressAndGoesOn)
{
    Lan lan;
    Station a(lan, "A", {}, /*withLoopback=*/true);
    ASSERT_TRUE(a.start(lan.clock));
    EXPECT_EQ(a.w().Edit35->Text(), "10.14.1.1");
    EXPECT_EQ(a.dialogs.countContaining(sj("１０．１４．１．１に書き換えました。")), 1);
    EXPECT_EQ(a.w().Timer2->Interval(), 5000);
    lan.clock.advance(5000);
    EXPECT_TRUE(a.w().Startup.done());
}

TEST(StartupTest, StartupFileOwnName)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"later key 166 wins", {"header", "166:first:name", "010:1:x", "166:second:name"}, "second"},
        {"header only keeps host name", {"166:header-is-never-read"}, "A"},
        {"japanese name", {"h", sj("166:入力者一:名前")}, sj("入力者一")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lan lan;
        Station a(lan, "A", {"192.168.1.10/24"});
        a.writeFile(sj("自動読込表示設定.dp9"), settingsFile(c.lines));
        ASSERT_TRUE(a.start(lan.clock));
        EXPECT_EQ(a.w().Edit30->Text(), c.expected);
        lan.clock.advance(5000);
        EXPECT_EQ(a.w().Label67->Caption(), sj("自動読込表示設定.dp9"));
    }
}

TEST(StartupTest, NonCp932StartupFileIsReadAsItsBytes)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    // 0x81 0x20 is no CP932 character.
    a.writeFile(sj("自動読込表示設定.dp9"), "header\r\n166:bad\x81\x20name:x\r\n");
    ASSERT_TRUE(a.start(lan.clock));
    EXPECT_EQ(a.w().Edit30->Text(), "bad\x81\x20name");
    lan.clock.advance(5000);
    EXPECT_EQ(a.w().Label67->Caption(), sj("自動読込表示設定.dp9"));
    EXPECT_TRUE(a.w().Startup.done());
}

TEST(StartupTest, AStartupFileThatIsALinkIsRefusedAndThePageSaysSo)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    // The file lies elsewhere; a link to it stands at the start-up file's
    // name in the program folder.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const std::filesystem::path target = std::filesystem::path(elsewhere.path().toStdString()) / "planted.dp9";
    {
        std::ofstream out(target, std::ios::binary);
        out << settingsFile({"header", "166:linked:name", "801:3:x"});
    }
    const std::filesystem::path name =
        std::filesystem::path(a.folder.path().toStdString()) / text::toUtf8(sj("自動読込表示設定.dp9"));
    std::filesystem::create_symlink(target, name);
    ASSERT_TRUE(a.start(lan.clock));
    EXPECT_EQ(a.w().Edit30->Text(), "A") << "the own name came through the link";
    lan.clock.advance(5000);
    EXPECT_TRUE(a.w().Startup.done());
    EXPECT_EQ(a.w().Label67->Caption(), sj("読み込み無し"));
    EXPECT_EQ(a.w().ComboBox2->ItemIndex(), 0) << "the channel came through the link";
    const std::string page = a.w().RichEdit3->Text();
    const std::string said = settings::refusedFileText(name);
    EXPECT_NE(page.find(said), std::string::npos) << text::toUtf8(page);
    EXPECT_EQ(page.find(said), page.rfind(said)) << "told once, at the start-up timer";
    EXPECT_TRUE(std::filesystem::is_symlink(name)) << "reading touches nothing";
}

TEST(StartupTest, SplashClosedByHandIsNotTouchedByTheTimer)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_NE(a.program->splash(), nullptr);
    a.program->splash()->closeButton->Click();
    EXPECT_EQ(a.program->splash(), nullptr);
    lan.clock.advance(5000);
    EXPECT_TRUE(a.w().Startup.done());
    EXPECT_TRUE(a.dialogs.shown.empty());
}

TEST(StartupTest, SecondStart)
{
    Lan lan;
    {
        Station a(lan, "A", {"192.168.1.10/24"});
        a.lock.heldElsewhere = true;
        a.dialogs.answers.push_back(ui::MsgResult::Yes);
        EXPECT_FALSE(a.start(lan.clock));
        EXPECT_EQ(a.program->exitCode(), 1);
        ASSERT_EQ(a.dialogs.shown.size(), 1u);
        EXPECT_EQ(a.dialogs.shown[0].buttons, ui::MsgButtons::YesNo);
        EXPECT_FALSE(a.program->toolWindowsCreated());
        EXPECT_TRUE(lan.lan.sent().empty());
    }
    {
        Station b(lan, "B", {"192.168.1.11/24"});
        b.lock.heldElsewhere = true;
        b.dialogs.answers.push_back(ui::MsgResult::No);
        EXPECT_TRUE(b.start(lan.clock));
        EXPECT_TRUE(b.lock.held) << "a copy that goes on holds the lock too";
        ASSERT_EQ(b.dialogs.shown.size(), 2u);
        EXPECT_EQ(b.dialogs.shown[1].text.rfind(sj("Ｍｉｒｅｌｏを２つ起動した場合は"), 0), 0u);
        EXPECT_TRUE(b.program->toolWindowsCreated());
    }
}

// Watches windows come into being: a form's widget gets its first event
// (its font, its title) while the form is being constructed. For each new
// window it also notes how many datagrams were on the LAN by then.
class WindowBirths final : public QObject {
public:
    explicit WindowBirths(const Lan& lan) : lan_(lan) { qApp->installEventFilter(this); }
    ~WindowBirths() override { qApp->removeEventFilter(this); }
    struct Birth {
        QWidget* window;
        std::size_t sentBefore;
    };
    std::vector<Birth> births;
    // The births of these windows only, in the order they happened.
    std::vector<Birth> of(const std::vector<QWidget*>& windows) const
    {
        std::vector<Birth> out;
        for (const Birth& b : births)
            if (std::find(windows.begin(), windows.end(), b.window) != windows.end())
                out.push_back(b);
        return out;
    }

protected:
    bool eventFilter(QObject* o, QEvent*) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && seen_.insert(w).second)
            births.push_back({w, lan_.lan.sent().size()});
        return false;
    }

private:
    const Lan& lan_;
    std::set<QWidget*> seen_;
};

TEST(StartupTest, WindowsAreCreatedInTheirFixedOrderTheMainWindowsHandlerFirst)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    std::vector<WindowBirths::Birth> births;
    {
        WindowBirths watch(lan);
        ASSERT_TRUE(a.start(lan.clock));
        auto& p = *a.program;
        ASSERT_NE(p.splash(), nullptr);
        births = watch.of({p.splash()->widget(), a.w().widget(), p.liaisonWindow().widget(),
                           p.karaokeRemoteWindow().widget(), p.desktopCoverWindow().widget(),
                           p.telopWindow().widget(), p.eightPersonMonitorWindow().widget(),
                           p.functionKeyMemoWindow().widget(), p.slidePreRollWindow().widget(),
                           p.remoteSettingsWindow().widget(), p.webCoverWindow().widget(),
                           p.secondMonitorWindow().widget(), p.rubySenderWindow().widget(),
                           p.handwritingPadWindow().widget(), p.scoreSheetWindow().widget(),
                           p.scoreFormatWindow().widget()});
    }
    auto& p = *a.program;
    std::vector<QWidget*> order;
    for (const auto& b : births)
        order.push_back(b.window);
    // The splash, then the main window, then the tool windows in their order.
    const std::vector<QWidget*> expected = {
        p.splash()->widget(), a.w().widget(), p.liaisonWindow().widget(), p.karaokeRemoteWindow().widget(),
        p.desktopCoverWindow().widget(), p.telopWindow().widget(), p.eightPersonMonitorWindow().widget(),
        p.functionKeyMemoWindow().widget(), p.slidePreRollWindow().widget(), p.remoteSettingsWindow().widget(),
        p.webCoverWindow().widget(), p.secondMonitorWindow().widget(), p.rubySenderWindow().widget(),
        p.handwritingPadWindow().widget(), p.scoreSheetWindow().widget(), p.scoreFormatWindow().widget()};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(p.app().mainForm(), &a.w());

    // The main window's creation handler (whose first member search is the
    // first datagram) ran before the first tool window was made.
    ASSERT_EQ(births.size(), expected.size());
    EXPECT_EQ(births[1].sentBefore, 0u);
    EXPECT_EQ(births[2].sentBefore, 1u);
    ASSERT_EQ(lan.lan.sent().size(), 1u);
    EXPECT_EQ(lan.lan.sent()[0].toAddress, "192.168.1.255");
    EXPECT_EQ(lan.lan.sent()[0].toPort, 6722);
    EXPECT_EQ(lan.lan.sent()[0].bytes, "192.168.1.10,A,Req,1");
}

TEST(StartupTest, ClosingTheMainWindowEndsTheProgram)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    a.program->requestClose();
    EXPECT_TRUE(a.program->finished());
    EXPECT_TRUE(lan.clock.quitRequested());
    EXPECT_EQ(lan.clock.exitCode(), 0);
}

} // namespace
} // namespace mirelo::testing

namespace mirelo::testing {
namespace {

TEST(StartupTest, ExplanationPageKeepsItsNewestLinesAndTrimsAFullPageInBatches)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    auto& page = *a.w().RichEdit3;
    for (int i = 0; i < 5000; ++i)
        AppendExplanationLog(a.w(), sj("不正ＩＰ受信："), std::to_string(i));
    ASSERT_LE(page.lineCount(), 5000);

    // On a full page every further line is one edit of the page, plus one
    // for each batch of old lines dropped: no cut at the head of the whole
    // text for every line logged.
    int edits = 0;
    page.OnChange = [&edits]() { ++edits; };
    const auto started = std::chrono::steady_clock::now();
    for (int i = 5000; i < 7000; ++i)
        AppendExplanationLog(a.w(), sj("不正ＩＰ受信："), std::to_string(i));
    const auto took = std::chrono::steady_clock::now() - started;
    page.OnChange = nullptr;
    EXPECT_LE(edits, 2000 + 2000 / 100) << "edits for 2000 lines on a full page";
    RecordProperty("full_page_us_per_line",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(took).count() / 2000));

    EXPECT_LE(page.lineCount(), 5000);
    EXPECT_GE(page.lineCount(), 4000);
    const std::string first = page.line(0);
    const std::string last = page.line(page.lineCount() - 1);
    EXPECT_EQ(last.substr(last.size() - 4), "6999");
    // The oldest lines went, the newest stayed in their order.
    const int firstKept = std::stoi(first.substr(first.rfind(sj("：")) + 2));
    EXPECT_EQ(firstKept, 7000 - page.lineCount());
}

} // namespace
} // namespace mirelo::testing

namespace mirelo::testing {
namespace {

TEST(StartupTest, PartnerFoundBeforeTheStartupTimerDoesNotStickToTheOwnCaption)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    Station b(lan, "B", {"192.168.1.11/24"});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(2000);
    ASSERT_TRUE(b.start(lan.clock));
    lan.clock.advance(3100); // A's timer asks B, B pairs before its own timer
    ASSERT_TRUE(b.w().MemberTable.HasPartner);
    EXPECT_EQ(b.w().Caption(), sj("Ｍｉｒｅｌｏ　Ａｒｖｏ") + "  <A>");
    lan.clock.advance(2000); // B's timer
    EXPECT_EQ(b.w().MainCaption.own, sj("Ｍｉｒｅｌｏ　Ａｒｖｏ"));
    b.w().ComboBox2->chooseItem(1); // leaves the partner: the mark goes
    EXPECT_EQ(b.w().Caption(), "2 : " + sj("Ｍｉｒｅｌｏ　Ａｒｖｏ"));
}

} // namespace
} // namespace mirelo::testing
