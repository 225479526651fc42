// The pre-roll cue between older programs on the simulated LAN: P1 =
// 192.168.1.1 lets others move its manuscript pre-roll, P2 = .2 is its
// member; a stranger at .99 is in no slot.
#include "fixtures.h"

#include "older-generation/tool_windows/manuscript_pre_roll_window.h"

namespace mirelo::testing {
namespace {

constexpr int kCuePort = 6720;
const std::string kP1 = "192.168.1.1", kP2 = "192.168.1.2";

struct Cue : ::testing::Test {
    Lan lan;
    std::unique_ptr<OlderStation> p1, p2;

    void SetUp() override
    {
        p1 = std::make_unique<OlderStation>(lan, "P1", std::vector<std::string>{kP1 + "/24"});
        p2 = std::make_unique<OlderStation>(lan, "P2", std::vector<std::string>{kP2 + "/24"});
        ASSERT_TRUE(p1->start(lan.clock));
        ASSERT_TRUE(p2->start(lan.clock));
        lan.clock.advance(2500);
        lan.clock.runUntilIdle();
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return p1->slot(k); }, {{kP2, true}});
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return p2->slot(k); }, {{kP1, true}});
        // Roll 0 gets "A1" to "A30", roll 1 "B1" to "B30" and roll 2 "C1" to "C30", so one shown
        // string tells both the roll and the line reached.
        for (int roll = 0; roll < 3; ++roll) {
            const older::TForm10::CueRoll r = rolls().cueRoll(roll);
            for (int i = 1; i <= 30; ++i) {
                r.text->addLine(std::string(1, static_cast<char>('A' + roll)) + std::to_string(i));
                r.upper->addLine(std::to_string(i));
                r.lower->addLine(std::to_string(i));
            }
        }
        w().RollLineA = w().RollLineB = w().RollLineC = 1;
        rolls().CheckBox10->setChecked(true);
        rolls().CheckBox9->setChecked(true);
        lan.lan.clearSent();
    }
    older::Tvesk2e& w() { return p1->w(); }
    older::TForm10& rolls() { return p1->program->manuscriptPreRollWindow(); }
    void cueFromMember(const std::string& text)
    {
        p2->w().LanStation.sendToAddress(lan::PortRole::Cue, kP1, text);
        lan.clock.runUntilIdle();
    }
    std::size_t cuesSentBy(const std::string& address)
    {
        std::size_t n = 0;
        // P2's own cue stands in the same record on the same port; without the sender's address in
        // the test, it would be counted as one that P1 sent on.
        for (const net::SentRecord& r : sentTo(lan, kCuePort))
            n += r.fromAddress == address;
        return n;
    }
};

TEST_F(Cue, MovesTheFirstFollowingRollToTheLineAndSendsNothingBack)
{
    rolls().CheckBox17->setChecked(true);
    rolls().Memo6->setTopLine(0);
    rolls().Memo5->setTopLine(0);
    cueFromMember("5");
    EXPECT_EQ(w().RollLineA, 5);
    EXPECT_EQ(rolls().RichEdit9->Text(), "A5\r\n");
    // The cue writes the very box whose change sends a cue further down, so this write must not
    // count as a new number entered here.
    EXPECT_EQ(rolls().Edit46->Text(), "5");
    EXPECT_EQ(rolls().Edit55->Text(), "5");
    // Both memos scrolled by 5 - 1.
    EXPECT_EQ(rolls().Memo6->TopLine(), 4);
    EXPECT_EQ(rolls().Memo5->TopLine(), 4);
    // It moves others' rolls and follows them, yet sends this one on to
    // nobody.
    EXPECT_EQ(cuesSentBy(kP1), 0u);

    // Its own number box sends a new number.
    rolls().Edit46->setText("6");
    lan.clock.runUntilIdle();
    EXPECT_EQ(cuesSentBy(kP1), 1u);
}

TEST_F(Cue, ATextThatIsNoLineOfTheRollChangesNothing)
{
    rolls().CheckBox17->setChecked(true);
    // The rolls have 30 lines, so 31 is the first number past the end, and "5x" must be refused
    // whole, not read as 5.
    for (const std::string text : {"0", "-1", "x", "31", "5x"}) {
        cueFromMember(text);
        EXPECT_EQ(w().RollLineA, 1) << text;
        EXPECT_TRUE(rolls().Edit46->Text().empty()) << text;
    }
    EXPECT_EQ(cuesSentBy(kP1), 0u);
}

TEST_F(Cue, OnlyBAndCFollowing_BMoves)
{
    rolls().CheckBox18->setChecked(true);
    rolls().CheckBox19->setChecked(true);
    cueFromMember("7");
    EXPECT_EQ(w().RollLineA, 1);
    EXPECT_EQ(w().RollLineB, 7);
    // C follows too, but one cue moves one roll: the first following one in the order A, B, C.
    EXPECT_EQ(w().RollLineC, 1);
    EXPECT_EQ(rolls().RichEdit12->Text(), "B7\r\n");
}

TEST_F(Cue, ACueInsideTheFirstScreenfulRepositionsInFull)
{
    rolls().CheckBox17->setChecked(true);
    const int lineHeight = std::abs(rolls().Memo6->fontHeight());
    ASSERT_GT(lineHeight, 0);
    // Room for the pad lines and 3 more.
    rolls().Memo6->setHeight(lineHeight * (rolls().TopPadLines + 3));
    const int before = rolls().ShowPreRollLineCalls;
    cueFromMember("2");
    EXPECT_EQ(rolls().ShowPreRollLineCalls, before + 1);
    cueFromMember("20");
    EXPECT_EQ(rolls().ShowPreRollLineCalls, before + 1);
}

// CheckBox10 is still on for the stranger, so the sender alone causes that refusal; then it goes
// off and a member's cue is refused as well.
TEST_F(Cue, NothingMovesForAStrangerOrWhileNotLetToMove)
{
    rolls().CheckBox17->setChecked(true);
    RawHost stranger(lan);
    stranger.send(kCuePort, "5", kP1);
    EXPECT_EQ(w().RollLineA, 1);
    rolls().CheckBox10->setChecked(false);
    cueFromMember("5");
    EXPECT_EQ(w().RollLineA, 1);
}

} // namespace
} // namespace mirelo::testing
