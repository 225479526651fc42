// The input edition beside the display edition: as members on the LAN, and
// as two programs on one PC, the display edition on its dual-start channel
// showing what the input edition relays to it.
#include "../partners_by_hand.h"

#include "suite/lan/rewrites.h"

#include <QTest>

namespace mirelo::testing {
namespace {

// Runs a display edition D and an input edition A in virtual time and compares what each shows
// after typing, edit commands, a settings batch or datagrams from a bare host. In Beside the two
// stand on separate hosts and D sends to A. In OnePc they share one host: A takes in what arrives
// on the ordinary ports and passes it on to D. Both fixtures start the programs, let them settle
// and only then empty the text boxes and dialogs, so a test sees just what it caused itself.
constexpr int kText = 6711, kMonitor = 6712, kRewrite = 6713, kEdit = 6723;

using Lines = std::vector<std::string>;

// Display edition D (.20) and input edition A (.10), each the other's
// member and partner, set by hand.
struct Beside : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};

    void SetUp() override
    {
        makePartnersByHand(lan, a, "192.168.1.10", d, "192.168.1.20");
        // A failed ASSERT inside makePartnersByHand returns from that helper only, so SetUp has to
        // look for it before it goes on.
        if (HasFatalFailure())
            return;
        d.w().RichEdit1->clear();
        a.w().RichEdit2->clear();
        // Whatever the clearing sets off goes out now, before clearSent empties the record. The
        // other way round it would count as a test's own traffic.
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
        d.dialogs.clear();
    }
    Lines shownAtA() { return paragraphs(a.w().RichEdit2->Text()); }
    QWidget* dInput() { return d.w().RichEdit1->widget(); }
    // Each character is its own press and release, and the clock runs only after the last one.
    // When this returns, A has received the unfinished input.
    void typeAtD(const std::string& ascii)
    {
        for (char c : ascii)
            QTest::keyClick(dInput(), c);
        lan.clock.runUntilIdle();
    }
    void enterAtD()
    {
        QTest::keyClick(dInput(), Qt::Key_Return, Qt::NoModifier);
        lan.clock.runUntilIdle();
    }
};

// The undo takes back the whole line "xyz", the del only the last character of "abc".
TEST_F(Beside, LinesTypedAtTheDisplayEditionLandByteForByteAndItsEditCommandsAct)
{
    typeAtD("ab");
    EXPECT_EQ(a.w().RichEdit27->Text(), "ab") << "the unfinished input after each key release";
    typeAtD("c");
    EXPECT_EQ(a.w().RichEdit27->Text(), "abc");
    enterAtD();
    typeAtD("xyz");
    enterAtD();
    EXPECT_EQ(shownAtA(), (Lines{"abc", "xyz"}));

    d.w().SendEditCommand("undo");
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtA(), Lines{"abc"});
    d.w().SendEditCommand("del");
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtA(), (Lines{"ab"}));
    // No undo reaches behind a deletion.
    d.w().SendEditCommand("undo");
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtA(), (Lines{"ab"}));
    // Taken before the cls, whose effect is measured in screen rows: the shown line ends up this
    // many rows past A's last line, so the text has left the screen while the buffer still holds
    // "ab".
    const int rows = a.w().Screen.scroll().DisplayRows;
    d.w().SendEditCommand("cls");
    lan.clock.runUntilIdle();
    EXPECT_EQ(shownAtA(), Lines{"ab"}) << "the buffer keeps its lines";
    EXPECT_EQ(a.w().Screen.scroll().ShownLine, a.w().RichEdit2->lineCount() + rows);
}

TEST_F(Beside, ARemoteSettingsBatchIsAppliedAtItsEndOnceAndTheSameFromAThirdHostIsDropped)
{
    display::TForm14& form = d.program->remoteSettingsWindow();
    form.Button29->Click();
    // Gives up after 400 steps of 50 ms, 20 seconds of virtual time. A batch cut off there fails
    // below, as its last line is not "$end$".
    for (int i = 0; i < 400 && form.sendingAll(); ++i)
        lan.clock.advance(50);
    lan.clock.runUntilIdle();
    std::vector<std::string> batch;
    for (const net::SentRecord& r : sentTo(lan, kMonitor))
        if (r.toAddress == "192.168.1.10")
            batch.push_back(r.bytes);
    // Fatal, because front, back and batch[1] are read from here on.
    ASSERT_GT(batch.size(), 100u);
    ASSERT_EQ(batch.back(), "$end$");
    const Lines applied = a.w().SettingsMemo->lines();
    // The closing "$end$" is not stored as a setting, hence one line fewer than was sent.
    EXPECT_EQ(applied.size(), batch.size() - 1) << "every line without its $set$, once";
    // substr(5) takes off the five characters of "$set$".
    EXPECT_EQ(applied.front(), batch.front().substr(5));

    // The same batch replayed by a host that is not the partner.
    a.w().SettingsMemo->clear();
    // The log page starts empty, so the address found in it below can only come from the replay.
    a.w().RichEdit3->clear();
    RawHost third{lan, "192.168.1.77"};
    for (const std::string& line : batch)
        third.send(kMonitor, line);
    EXPECT_TRUE(a.w().SettingsMemo->lines().empty());
    const std::string page = a.w().RichEdit3->Text();
    EXPECT_NE(page.find("192.168.1.77"), std::string::npos) << "the drop is logged";
    EXPECT_EQ(page.find(batch[1].substr(5)), std::string::npos) << "without the batch's lines";
}

// One PC: the display edition on its dual-start channel, the input edition
// with "Ａｒｖｏに表示" ticked; members elsewhere send to the input edition.
struct OnePc : ::testing::Test {
    Lan lan;
    Station d{lan, "P", {"192.168.1.10/24"}};
    // Built from D's host instead of an address of its own, so both programs run on the same PC.
    // Members are constructed in the order declared, so d has to stand above a.
    InputStation a{static_cast<const FakeHost&>(d)};
    RawHost member{lan, "192.168.1.99"};

    void SetUp() override
    {
        ASSERT_TRUE(d.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        // D leaves the ordinary channel before A starts. Otherwise A would find the text port 6711
        // already taken and receive nothing from the members.
        d.w().ComboBox2->chooseItem(display::kDualStartChannel);
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.w().CheckBox60->setChecked(true);
        d.w().RichEdit2->clear();
        a.w().RichEdit2->clear();
        lan.clock.runUntilIdle();
        a.dialogs.clear();
        d.dialogs.clear();
    }
    Lines shownAtD() { return paragraphs(d.w().RichEdit2->Text()); }
    Lines shownAtA() { return paragraphs(a.w().RichEdit2->Text()); }
};

TEST_F(OnePc, WhatTheInputEditionReceivesShowsOnTheDisplayEditionHere)
{
    member.send(kText, "hello");
    member.send(kText, "world");
    EXPECT_EQ(shownAtA(), (Lines{"hello", "world"}));
    EXPECT_EQ(shownAtD(), (Lines{"hello", "world"}));

    member.send(kEdit, "undo");
    EXPECT_EQ(shownAtA(), Lines{"hello"});
    EXPECT_EQ(shownAtD(), Lines{"hello"});

    // Empties only D's box. A still holds "hello" when the rewrite arrives.
    d.w().RichEdit2->clear();
    // "$null$" stands for an empty line in a rewrite, so the batch shows as "R1" and "".
    for (const std::string& l : {std::string("R1"), std::string("$null$"), lan::rewriteEndMarker()})
        member.send(kRewrite, l);
    const Lines atD = shownAtD();
    // Keeps the index size() - 2 below from wrapping round on a shorter list.
    ASSERT_GE(atD.size(), 2u);
    EXPECT_EQ((Lines{atD[atD.size() - 2], atD.back()}), (Lines{"R1", ""})) << "the batch below the display's blank rows";
}

TEST_F(OnePc, ADatagramFromThisPcIsNeitherShownNorRelayed)
{
    std::string error;
    // A socket of the same host on a port of its own, sending to A's text port over the loopback
    // address.
    auto local = d.network->bindAny(&error);
    ASSERT_TRUE(local);
    local->sendTo("127.0.0.1", kText, "loop", &error);
    lan.clock.runUntilIdle();
    EXPECT_TRUE(shownAtA().empty());
    EXPECT_TRUE(shownAtD().empty());
    // The boxes alone would not show a copy that was sent and then ignored, so the datagrams sent
    // to D's text port are looked through too.
    for (const net::SentRecord& r : sentTo(lan, lan::dualStartPort(lan::PortRole::Text)))
        EXPECT_NE(r.bytes, "loop");
}

TEST_F(OnePc, PortsBothProgramsBindAreReportedTakenByTheSecondAndBothKeepRunning)
{
    const std::string page = a.w().RichEdit3->Text();
    // These three ports are still shared although D stands on its dual-start channel, and A,
    // started second, logs each of them.
    for (const char* port : {"6714", "6715", "6738"})
        EXPECT_NE(page.find(sj("ポート使用中：") + port), std::string::npos) << port;
    EXPECT_EQ(page.find(sj("ポート使用中：") + "6711"), std::string::npos);
    member.send(kText, "still");
    EXPECT_EQ(shownAtA(), Lines{"still"});
    EXPECT_EQ(shownAtD(), Lines{"still"});
}

} // namespace
} // namespace mirelo::testing
