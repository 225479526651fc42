// The companion programs over a fake DDE stand-in: P1 = 192.168.1.1 with
// the stand-in, P2 = .2 its member, which sends it caption lines.
#include "fixtures.h"

#include "../fixtures/fake_dde.h"

namespace mirelo::testing {
namespace {

const std::string kP1 = "192.168.1.1", kP2 = "192.168.1.2";

struct Companion : ::testing::Test {
    Lan lan;
    FakeDde dde{lan.clock};
    std::unique_ptr<OlderStation> p1, p2;

    void SetUp() override
    {
        p1 = std::make_unique<OlderStation>(lan, "P1", std::vector<std::string>{kP1 + "/24"});
        p2 = std::make_unique<OlderStation>(lan, "P2", std::vector<std::string>{kP2 + "/24"});
        p1->dde = &dde;
        ASSERT_TRUE(p1->start(lan.clock));
        ASSERT_TRUE(p2->start(lan.clock));
        lan.clock.advance(2500);
        lan.clock.runUntilIdle();
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return p1->slot(k); }, {{kP2, true}});
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return p2->slot(k); }, {{kP1, true}});
        w().RichEdit2->clear();
        p1->dialogs.clear();
    }
    older::Tvesk2e& w() { return p1->w(); }
    void select(ui::CheckBox* box)
    {
        // Opening the link finishes through the clock's queue, so the queue is run before the
        // outcome is read.
        box->setChecked(true);
        lan.clock.runUntilIdle();
    }
};

TEST_F(Companion, CommittedLinesGoAsCommandsInTheJoiningModesForm)
{
    select(w().CheckBox20);
    EXPECT_EQ(dde.links, (std::vector<std::string>{"Ostrik|Command"}));
    EXPECT_EQ(dde.applications, (std::vector<std::string>{"Ostrik"}));
    w().CheckBox8->setChecked(true);
    // The same text is sent with CheckBox8 ticked and again unticked, and the first and third
    // commands must differ. An empty line still produces a command of its own.
    w().SendInputLine(sj("あ"));
    w().SendInputLine("");
    w().CheckBox8->setChecked(false);
    w().SendInputLine(sj("あ"));
    EXPECT_EQ(dde.commands, (std::vector<std::string>{"\x5b\x53\x65\x6e\x64\x28\x82\xa0\x29\x5d",
                                                      "\x5b\x53\x65\x6e\x64\x28\x0d\x0a\x29\x5d",
                                                      "\x5b\x53\x65\x6e\x64\x28\x82\xa0\x0d\x0a\x29\x5d"}));
}

TEST_F(Companion, ReceivedLinesGoLikeOwnOnesAndOneProgramAtATime)
{
    select(w().CheckBox20);
    // The line comes over the network instead of the input box, but must reach the companion in
    // the same form, with a line break inside the brackets.
    p2->w().LanStation.sendToAddress(lan::PortRole::Text, kP1, sj("い"));
    lan.clock.runUntilIdle();
    ASSERT_EQ(dde.commands.size(), 1u);
    EXPECT_EQ(dde.commands[0], "[Send(" + sj("い") + "\r\n)]");

    select(w().CheckBox21);
    EXPECT_FALSE(w().CheckBox20->Checked());
    EXPECT_EQ(dde.links.back(), "Vindrel|Command");
    EXPECT_EQ(dde.applications.back(), "Vindrel");
    // Off again: the open link stays, nothing goes.
    w().CheckBox21->setChecked(false);
    w().SendInputLine(sj("う"));
    // The count is still the 1 from the received line, so the text sent after switching off went
    // nowhere.
    EXPECT_EQ(dde.commands.size(), 1u);
}

TEST_F(Companion, AFailedLinkSaysSoAndSwitchesTheBoxOff)
{
    dde.refuseLink = true;
    select(w().CheckBox20);
    EXPECT_FALSE(w().CheckBox20->Checked());
    ASSERT_EQ(p1->dialogs.shown.size(), 1u);
    EXPECT_EQ(p1->dialogs.shown[0].text, "DDE SetLink Error!");

    // The two failures lie at different stages. The refusal is lifted so that the second attempt
    // gets as far as opening the program, which has a message of its own.
    dde.refuseLink = false;
    dde.failOpen = true;
    select(w().CheckBox21);
    EXPECT_FALSE(w().CheckBox21->Checked());
    ASSERT_EQ(p1->dialogs.shown.size(), 2u);
    EXPECT_EQ(p1->dialogs.shown[1].text, sj("Mireloが入っているフォルダーにVindrel.exeが見つかりません。"));
}

TEST_F(Companion, WithoutAStandInEveryLinkFails)
{
    p2->w().CheckBox20->setChecked(true);
    lan.clock.runUntilIdle();
    EXPECT_FALSE(p2->w().CheckBox20->Checked());
    ASSERT_EQ(p2->dialogs.shown.size(), 1u);
    EXPECT_EQ(p2->dialogs.shown[0].text, "DDE SetLink Error!");
}

TEST_F(Companion, ASlowCompanionNeverHoldsTheDisplay)
{
    dde.openDelayMs = 60000;
    // The box is set directly and not through select, which would run the queue; the line has to
    // arrive while the link is still opening.
    w().CheckBox20->setChecked(true);
    // Still opening: the line shows in the same event, the command is
    // dropped.
    w().SendInputLine(sj("え"));
    EXPECT_NE(w().RichEdit2->Text().find(sj("え")), std::string::npos);
    EXPECT_TRUE(dde.commands.empty());
    lan.clock.advance(60000);
    lan.clock.runUntilIdle();
    EXPECT_TRUE(w().CheckBox20->Checked());
    w().SendInputLine(sj("お"));
    // The count of 1 belongs to the second line, so the first was really dropped and not held back
    // until the link opened.
    EXPECT_EQ(dde.commands.size(), 1u);
}

} // namespace
} // namespace mirelo::testing
