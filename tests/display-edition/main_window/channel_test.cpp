/*
 * Switches a running display between channels and checks which UDP ports, window captions and
 * member data follow. Choosing an item, or loading a settings file that names another channel,
 * moves part of the ports by 100 per channel; a search then goes out on the new port, except on
 * the dual-start channel. The send log and the queued dialog answers are shared through the
 * Started fixture, so the log is cleared and an answer queued before the step that uses it. The
 * last test sends datagrams of many lengths to the ports of the plan.
 */
#include "station.h"

#include "suite/lan/port_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace mirelo::testing {
namespace {

using display::PortRole;

// Start-up sends datagrams and may show messages, so both records are emptied once it is over and
// hold just what a test causes.
struct Started {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    Started()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
};

TEST(ChannelTest, ThirdChannelMovesTheMovingPortsOnly)
{
    Started s;
    // Items count from 0, so item 2 is channel 3 and the moving ports gain 200: 6711 becomes 6911.
    s.w().ComboBox2->chooseItem(2);
    EXPECT_EQ(s.w().NMUDP1->LocalPort(), 6911);
    EXPECT_EQ(s.w().NMUDP1->RemotePort(), 6911);
    EXPECT_EQ(s.w().NMUDP10->LocalPort(), 6924);
    // This port and the handwriting pad's 6737 are the same on channels 1 and 3.
    EXPECT_EQ(s.w().chien_NMUDP1->LocalPort(), 6714);
    EXPECT_EQ(s.a.program->handwritingPadWindow().NMUDP1->LocalPort(), 6737);
    EXPECT_EQ(s.a.program->liaisonWindow().NMUDP1->LocalPort(), 6927);
    EXPECT_EQ(s.a.program->slidePreRollWindow().NMUDP1->LocalPort(), 6933);
    EXPECT_EQ(s.w().Caption(), "3 : " + sj("Ｍｉｒｅｌｏ　Ａｒｖｏ"));
    EXPECT_EQ(s.a.program->remoteSettingsWindow().Caption(), "3 : " + sj("設定送信ウィンド(ctrl+i)"));
    EXPECT_EQ(s.a.program->telopWindow().Caption(), "3" + sj(" : お知らせ(ctrl+o)"));
    EXPECT_TRUE(s.w().Button47->Visible());
    // A new search goes out on the new channel's search port.
    ASSERT_FALSE(s.lan.lan.sent().empty());
    EXPECT_EQ(s.lan.lan.sent().back().toPort, 6922);
}

TEST(ChannelTest, DualStartChannelHidesTheSearchAndClearsSendToAll)
{
    Started s;
    s.w().CheckBox73->setChecked(true);
    s.w().CheckBox18->setChecked(true);
    s.w().ComboBox2->chooseItem(display::kDualStartChannel);
    // Channel 13 lies twelve steps above the first: 6711 + 12 * 100 = 7911.
    EXPECT_EQ(s.w().NMUDP1->LocalPort(), 7911);
    EXPECT_FALSE(s.w().Button47->Visible());
    EXPECT_FALSE(s.w().CheckBox73->Checked());
    EXPECT_FALSE(s.w().CheckBox18->Checked());
    for (const auto& d : s.lan.lan.sent())
        EXPECT_NE(d.toPort, 6722 + 1200) << "no search on the dual-start channel";
    EXPECT_EQ(s.a.dialogs.countContaining(sj("＜２重起動ＡｒｖｏをＢｅｌａｎの表示にする＞")), 1);
    EXPECT_EQ(s.w().Caption().substr(0, 5), "13 : ");
}

// Loading the settings file this PC saved itself (its channel is the one in
// use) keeps the pair: no goodbye, no search, the table and the captions as
// they were. A file of another channel still runs the whole change.
TEST(ChannelTest, ASettingsFileOfTheChannelInUseKeepsThePairAndOneOfAnotherChangesIt)
{
    Started s;
    const char* const partner = "192.168.1.21";
    setMembers(s.a, {{partner, true}, {"192.168.1.22", true}});
    // The argument counts from 0 while PartnerSlot counts from 1, which is why slot 1 is expected
    // below.
    s.w().MemberTable.makePartner(0);
    const std::filesystem::path file = folderOf(s.a) / "saved.dp9";
    // The answer has to be waiting before the click, because the save dialog takes it from this
    // queue.
    s.a.dialogs.saveAnswers.push_back(file);
    s.w().Button21Click();
    const std::string mainCaption = s.w().Caption();
    const std::string remoteCaption = s.a.program->remoteSettingsWindow().Caption();
    const std::string telopCaption = s.a.program->telopWindow().Caption();
    s.lan.lan.clearSent();

    s.a.dialogs.fileAnswers.push_back(file);
    s.w().Button20Click();
    s.lan.clock.runUntilIdle();
    // The streamed text is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(s.lan.lan.sent().empty()) << s.lan.lan.sent().front().bytes;
    EXPECT_TRUE(s.w().MemberTable.HasPartner);
    EXPECT_EQ(s.w().MemberTable.PartnerSlot, 1);
    EXPECT_EQ(s.w().MemberSlots[0].addressText(), partner);
    EXPECT_EQ(s.w().Caption(), mainCaption);
    EXPECT_EQ(s.a.program->remoteSettingsWindow().Caption(), remoteCaption);
    EXPECT_EQ(s.a.program->telopWindow().Caption(), telopCaption);
    EXPECT_EQ(s.w().NMUDP1->LocalPort(), 6711);

    // The unnamed stream is destroyed at the end of the statement, which closes the file before it
    // is loaded. The 2 after 801 is the item index, so it selects channel 3.
    std::ofstream(folderOf(s.a) / "third.dp9", std::ios::binary)
        << sj("999:＜番号付き表示設定ファイル２＞\r\n801:2:チャンネル\r\n");
    s.a.dialogs.fileAnswers.push_back(folderOf(s.a) / "third.dp9");
    s.w().Button20Click();
    s.lan.clock.runUntilIdle();
    bool leaveSaid = false;
    bool searched = false;
    for (const net::SentRecord& r : s.lan.lan.sent()) {
        // The goodbye must use the old channel's port, 6724 and not 6924, because the partner is
        // still listening there.
        leaveSaid = leaveSaid || (r.toPort == 6724 && r.toAddress == partner);
        searched = searched || r.toPort == 6922;
    }
    EXPECT_TRUE(leaveSaid);
    EXPECT_TRUE(searched);
    EXPECT_FALSE(s.w().MemberTable.HasPartner);
    EXPECT_EQ(s.w().MemberSlots[0].addressText(), "");
    EXPECT_EQ(s.w().Caption(), "3 : " + sj("Ｍｉｒｅｌｏ　Ａｒｖｏ"));
    EXPECT_EQ(s.w().NMUDP1->LocalPort(), 6911);
}

TEST(ChannelTest, InvalidOwnAddressLeavesEverythingAsItIs)
{
    Started s;
    s.w().Edit35->setText("bad");     // replaced by the fallback at once
    s.w().Edit35->setText("10.14.1"); // the change handler rewrites it again
    ASSERT_EQ(s.w().Edit35->Text(), "10.14.1.1");
    // Not reachable by typing, so force an invalid text past the handler.
    auto saved = s.w().Edit35->OnChange;
    s.w().Edit35->OnChange = nullptr;
    s.w().Edit35->setText("x");
    s.w().Edit35->OnChange = saved;
    // Would move the port to 7111 if the change were carried out; with an unusable own address it
    // must stop before any port moves.
    s.w().ComboBox2->chooseItem(4);
    EXPECT_EQ(s.w().NMUDP1->LocalPort(), 6711);
}

TEST(ChannelTest, DatagramsOfAnyLengthOnAnyPortAreHarmless)
{
    Started s;
    auto& other = s.lan.lan.addHost("X", {"192.168.1.99/24"});
    std::string error;
    auto sender = other.bindAny(&error);
    ASSERT_TRUE(sender);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (const display::PortSpec& spec : display::kPortPlan) {
        // Mostly lengths at and next to 256, 1024 and 2048, where a limit that is off by one would
        // show.
        for (int len : {1, 2, 99, 255, 256, 257, 1023, 1024, 1025, 2047, 2048, 4000}) {
            std::string bytes(static_cast<std::size_t>(len), '\0');
            for (char& c : bytes)
                c = static_cast<char>(rng());
            sender->sendTo("192.168.1.10", spec.base, bytes, &error);
            // Nothing but separators: a receiver that splits at commas gets empty fields
            // throughout.
            sender->sendTo("192.168.1.10", spec.base, std::string(static_cast<std::size_t>(len), ','), &error);
        }
    }
    // The datagrams are handled while the clock runs; without this step the check below would come
    // before they arrive.
    s.lan.clock.advance(100);
    EXPECT_FALSE(s.a.program->finished());
}

} // namespace
} // namespace mirelo::testing
