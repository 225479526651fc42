// Remote settings between an input edition and a display edition that are
// each other's partner on the simulated LAN: the replies to 607, 609 and
// 610 byte for byte, "合わせる" both ways, and a stranger's request left
// unanswered.
#include "../partners_by_hand.h"

#include "suite/settings/setting_line.h"

namespace mirelo::testing {
namespace {

constexpr int kMonitor = 6712;

using Lines = std::vector<std::string>;

// Display edition D (.20) and input edition A (.10), each the other's
// member and partner.
struct Partners : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};

    void SetUp() override
    {
        makePartnersByHand(lan, a, "192.168.1.10", d, "192.168.1.20");
        if (HasFatalFailure())
            return;
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
        d.dialogs.clear();
    }
    // What A sent to the monitor port, in order.
    Lines fromA()
    {
        Lines out;
        for (const net::SentRecord& r : sentTo(lan, kMonitor))
            if (r.fromAddress == "192.168.1.10")
                out.push_back(r.bytes);
        return out;
    }
    // D asks A with a batch of these lines.
    void dSends(const Lines& lines)
    {
        Lines set;
        for (const std::string& l : lines)
            set.push_back("$set$" + l);
        SendBatchToPartner(d.w(), set);
        lan.clock.runUntilIdle();
    }
    static Lines batch(const Lines& lines)
    {
        Lines out{"$set$" + settings::headerLine()};
        for (const std::string& l : lines)
            out.push_back("$set$" + l);
        out.push_back("$end$");
        return out;
    }
};

TEST_F(Partners, TheRepliesTo607And609And610AreTheLinesOfTheirKeysByteForByte)
{
    input::Tvesk2e& w = a.w();
    w.setWidth(700);
    w.Edit8->setText("5");
    const std::string size = text::intToStr(w.RichEdit2->font().Size);
    const std::string rows = w.Edit8->Text(), spacing = w.Edit12->Text();

    dSends({sj("607:true:x"), sj("004:9:x")});
    EXPECT_EQ(fromA(), batch({sj("001:700:メインウィンドの幅"), sj("004:5:マニュアル調整の表示行数"),
                              "009:" + size + sj(":表示部のフォントサイズ"),
                              sj("608:true:行数から行間を調整するのボタン")}));
    EXPECT_EQ(w.Edit8->Text(), "5") << "a line after 607 is not applied";

    lan.lan.clearSent();
    dSends({sj("609:true:x")});
    EXPECT_EQ(fromA(), batch({"000:" + text::intToStr(w.Height()) + sj(":ウィンドウの高さ"),
                              sj("001:700:メインウィンドの幅"), "002:" + text::intToStr(w.Top()) + sj(":メインウィンドの縦位置"),
                              "003:" + text::intToStr(w.Left()) + sj(":メインウィンドの横位置"),
                              "004:" + rows + sj(":マニュアル調整の表示行数"), "005:" + spacing + sj(":マニュアル調整の行間"),
                              "009:" + size + sj(":表示部のフォントサイズ")}));

    lan.lan.clearSent();
    dSends({sj("610:true:x")});
    EXPECT_EQ(fromA(), batch({"611:" + spacing + sj(":マニュアル調整の行間")}));

    // Anything but "true" asks nothing.
    lan.lan.clearSent();
    dSends({sj("607:on:x"), sj("004:8:x")});
    EXPECT_TRUE(fromA().empty());
    EXPECT_EQ(w.Edit8->Text(), "8");
}

TEST_F(Partners, WithoutAPartnerNothingIsSentAndTheLinesGoOn)
{
    input::Tvesk2e& w = a.w();
    w.MemberTable.HasPartner = false;
    w.SettingsMemo->setText(settings::joinFileLines(
        std::vector<std::string>{settings::headerLine(), sj("607:true:x"), sj("609:true:x"), sj("004:9:x")}));
    w.ApplySettingsFromMemo();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(fromA().empty());
    EXPECT_EQ(w.Edit8->Text(), "9");
}

TEST_F(Partners, AStrangersRequestGetsNothing)
{
    RawHost stranger{lan, "192.168.1.77"};
    for (const std::string& l : batch({sj("609:true:x"), sj("004:9:x")}))
        stranger.send(kMonitor, l);
    EXPECT_TRUE(fromA().empty());
    EXPECT_NE(a.w().Edit8->Text(), "9");
}

TEST_F(Partners, MatchingWorksBothWays)
{
    input::Tvesk2e& w = a.w();
    display::Tvesk2e& dw = d.w();
    // The input edition takes the display's width, rows and font size.
    dw.setWidth(720);
    dw.Edit8->setText("4");
    w.Button18Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(w.Width(), 720);
    EXPECT_EQ(w.Edit8->Text(), "4");
    EXPECT_FALSE(w.CheckBox67->Checked());
    EXPECT_EQ(w.Edit12->Text(), text::intToStr(w.Screen.scroll().LineSpacing)) << "608 derived the spacing";

    // The display's "合わせる" is answered by the input edition.
    w.setWidth(660);
    w.Edit8->setText("7");
    dw.Button18Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(dw.Width(), 660);
    EXPECT_EQ(dw.Edit8->Text(), "7");
}

TEST_F(Partners, MatchingWithoutAPartnerSaysSoAndSendsNothing)
{
    a.w().MemberTable.HasPartner = false;
    a.w().Button18Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(fromA().empty());
    EXPECT_EQ(a.dialogs.count(sj("パートナーが指名されていません。")), 1);
}

} // namespace
} // namespace mirelo::testing
