// The group "自分のパソコン": the own-address check with the sockets'
// source address, the red list, and the own-name notice.
#include "fixtures.h"

namespace mirelo::testing {
namespace {

const std::string kFallbackStart = sj("入力したＩＰアドレスが間違っていたので");

TEST(InputOwnPcTest, TheOwnAddressCheckKeepsTheBoxValidAndTheSourceFollows)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24", "192.168.1.60/24"});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    input::Tvesk2e& w = a.w();
    a.dialogs.clear();
    EXPECT_EQ(a.network->sourceAddress(), "192.168.1.10");

    struct Case {
        const char* typed;
        const char* box;
        const char* source;
        bool told;
    };
    const std::vector<Case> cases = {
        {"192.168.1.60", "192.168.1.60", "192.168.1.60", false},
        // The fallback is no address of this PC: the system picks the
        // source again.
        {"192.168.1.", "10.14.1.1", "", true}, // a keystroke that breaks the form
        {"127.0.0.1", "10.14.1.1", "", true},
        {"", "10.14.1.1", "", true},
        {"192.168.1.10", "192.168.1.10", "192.168.1.10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.Edit35->setText(c.box == std::string("10.14.1.1") ? "192.168.1.10" : "10.14.1.1");
        a.dialogs.clear();
        w.Edit35->setText(c.typed);
        EXPECT_EQ(w.Edit35->Text(), c.box);
        EXPECT_EQ(a.network->sourceAddress(), c.source);
        EXPECT_EQ(a.dialogs.countContaining(kFallbackStart), c.told ? 1 : 0);
    }
    // The warning switch off: the fallback still comes, without a word.
    w.CheckBox19->setChecked(false);
    a.dialogs.clear();
    w.Edit35->setText("300.1.1.1");
    EXPECT_EQ(w.Edit35->Text(), "10.14.1.1");
    EXPECT_TRUE(a.dialogs.shown.empty());

    // Picking from the red list makes the pick the own address and source.
    w.ListBox2->clickItem(1);
    EXPECT_EQ(w.Edit35->Text(), "192.168.1.60");
    EXPECT_EQ(a.network->sourceAddress(), "192.168.1.60");
    EXPECT_FALSE(w.ListBox2->Visible());
    EXPECT_TRUE(w.Button39->Visible());
}

TEST_F(SettledInput, ANewOwnNameIsToldOnceWhenTheBoxIsLeft)
{
    const std::string notice = sj("「自分のパソコン」の「名前」を変えた時は、");
    w().Edit30->OnExit();
    EXPECT_EQ(a.dialogs.countContaining(notice), 0);
    w().Edit30->setText("B");
    w().Edit30->OnExit();
    w().Edit30->OnExit();
    EXPECT_EQ(a.dialogs.countContaining(notice), 1);
}

TEST_F(SettledInput, AddressToolsTellWhatTheyShowThenStart)
{
    w().Button38->Click();
    w().Button36->Click();
    ASSERT_EQ(a.dialogs.shown.size(), 2u);
    EXPECT_EQ(a.dialogs.shown[0].text.rfind(sj("ipconfig.exeは、"), 0), 0u);
    EXPECT_EQ(a.dialogs.shown[1].text.rfind(sj("winipcfg.exeは、"), 0), 0u);
    ASSERT_EQ(a.shell.calls.size(), 2u);
    EXPECT_EQ(a.shell.calls[0].file, "cmd.exe");
    EXPECT_EQ(a.shell.calls[0].parameters, "/k ipconfig.exe");
    EXPECT_EQ(a.shell.calls[1].file, "winipcfg.exe");
}

// "下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す" ticked by hand with good addresses explains remote
// input once; ticked while a file goes in, it says nothing.
TEST_F(SettledInput, TickingTheRemoteSearchExplainsRemoteInput)
{
    const std::string explanation = sj("遠隔地から入力ができます");
    w().Edit98->setText("10.0.0.1");
    w().CheckBox71->setChecked(true);
    EXPECT_EQ(a.dialogs.countContaining(explanation), 1);
    w().CheckBox71->setChecked(false);
    a.dialogs.clear();
    w().Startup.markUnsettled();
    w().CheckBox71->setChecked(true);
    w().Startup.markSettled();
    EXPECT_EQ(a.dialogs.countContaining(explanation), 0);
    // A wrong address is told instead.
    w().CheckBox71->setChecked(false);
    w().Edit99->setText("10.0.0");
    a.dialogs.clear();
    w().CheckBox71->setChecked(true);
    EXPECT_FALSE(w().CheckBox71->Checked());
    EXPECT_EQ(a.dialogs.countContaining(explanation), 0);
    EXPECT_EQ(a.dialogs.countContaining(sj("２番目のＩＰアドレスが間違っています。")), 1);
}

} // namespace
} // namespace mirelo::testing
