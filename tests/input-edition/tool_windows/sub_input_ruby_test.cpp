// The ruby page on a LAN of two input editions and a display edition: a
// pair sent from a row marks the same occurrences at every PC, replaces an
// older ruby, leaves what is outside the screen's rows; the sends' and
// relays' addresses; what the receiver drops; and the line options.
#include "../partners_by_hand.h"

#include "platform/text/cp932.h"

namespace mirelo::testing {
namespace {

constexpr int kRuby = 6736, kDualStartRuby = 7936;
const std::string kA = "192.168.1.10", kB = "192.168.1.11", kD = "192.168.1.20";

using Texts = std::vector<std::string>;

// Three stations share one LAN and one virtual clock: A sends from its sub-input window, B
// receives as an input edition and D as the display edition. A test puts text on the displays by
// hand, sends a pair, lets the clock run until idle, then compares RichEdit2 at the three PCs or
// looks through the LAN's record of what was sent.
struct Ruby : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {kA + "/24"}};
    InputStation b{lan, "B", {kB + "/24"}};
    Station d{lan, "D", {kD + "/24"}};

    // The flag beside an address says whether that slot is checked. SetUp gives A the slots D and
    // B, and B the slot A, so a pair from A has two addressees and one from B reaches A.
    static void members(input::Tvesk2e& w, const std::vector<std::pair<std::string, bool>>& slots)
    {
        w.CheckBox6->setChecked(true);
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                       slots);
    }
    void SetUp() override
    {
        ASSERT_TRUE(b.start(lan.clock));
        makePartnersByHand(lan, a, kA, d, kD);
        // An ASSERT that fails inside the helper leaves the helper, not SetUp. Without this check
        // the lines below would go on with stations whose start or partnering had failed.
        if (HasFatalFailure())
            return;
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        members(a.w(), {{kD, true}, {kB, true}});
        members(b.w(), {{kA, true}});
        for (input::Tvesk2e* w : {&a.w(), &b.w()}) {
            w->CheckBox50->setChecked(false);
            w->CheckBox46->setChecked(true);
            // Six rows are fewer than the eight-line texts used below, so a first line there lies
            // outside the screen while the fifth to eighth lie inside.
            w->Screen.scroll().DisplayRows = 6;
        }
        d.w().CheckBox46->setChecked(true);
        d.w().Screen.scroll().DisplayRows = 6;
        lan.clock.runUntilIdle();
        // Cleared last, so that the traffic and notices of the start and of the switches above do
        // not enter a test's counts.
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    input::TForm14& sub() { return a.program->subInputWindow(); }
    // The same display text at every PC.
    void showEverywhere(const std::string& text)
    {
        a.w().RichEdit2->setText(text);
        b.w().RichEdit2->setText(text);
        d.w().RichEdit2->setText(text);
        lan.clock.runUntilIdle();
    }
    Texts displays() { return {a.w().RichEdit2->Text(), b.w().RichEdit2->Text(), d.w().RichEdit2->Text()}; }
    // Row 2 is Edit3, Edit4 and Button2; the refusal test takes row 1. B and D get the pair over
    // the LAN, so the clock must run until idle before their text is compared.
    void sendRow2(const char* base, const char* ruby)
    {
        sub().Edit3->setText(sj(base));
        sub().Edit4->setText(sj(ruby));
        sub().Button2Click();
        lan.clock.runUntilIdle();
    }
    std::vector<net::SentRecord> rubySent() { return sentTo(lan, kRuby); }
};

// The last line gets its line end too, as a committed line has on the display, so the expected
// texts must be built with this function as well.
std::string lines(std::initializer_list<const char*> ls)
{
    std::string out;
    for (const char* l : ls)
        out += sj(l) + "\r\n";
    return out;
}

TEST_F(Ruby, EveryPcMarksTheOccurrencesOnTheScreen)
{
    // The first line holds the base but has scrolled off, so it stays as it is. The fifth holds it
    // twice and gets two tags. In the last two lines the base follows "`r" or a lone "`": there it
    // is a reading or part of markup, and a tag put in would break it.
    showEverywhere(lines({"遠い入力部", "1", "2", "3", "入力部と入力部", "見出し入力部", "`r入力部`s本", "a`入力部"}));
    sendRow2("入力部", "にゅうりょくぶ");
    const std::string marked = lines({"遠い入力部", "1", "2", "3", "`rにゅうりょくぶ`s入力部と`rにゅうりょくぶ`s入力部",
                                      "見出し`rにゅうりょくぶ`s入力部", "`r入力部`s本", "a`入力部"});
    EXPECT_EQ(displays(), (Texts{marked, marked, marked}));

    // Sent again with another reading: the older markup goes.
    sendRow2("入力部", "にゅう");
    // The old tag has to come off before the new one goes on; otherwise both readings would stand
    // in front of the base. The three lines left alone the first time are left alone again.
    const std::string again = lines({"遠い入力部", "1", "2", "3", "`rにゅう`s入力部と`rにゅう`s入力部",
                                     "見出し`rにゅう`s入力部", "`r入力部`s本", "a`入力部"});
    EXPECT_EQ(displays(), (Texts{again, again, again}));
}

TEST_F(Ruby, TheDisplayEditionDrawsTheReadingAboveTheBase)
{
    // The highest row of the display's text colour on its caption screen,
    // once the scroll has come to rest.
    const auto inkTop = [this] {
        display::Tvesk2e& w = d.w();
        // An interval of 0 means the scroll has stopped. Measuring earlier would catch the row on
        // its way, and the count limit keeps a scroll that does not stop from hanging the test.
        for (int n = 0; w.Timer1->Interval() != 0 && n < 100000; ++n)
            lan.clock.advance(w.Screen.scroll().ScrollTickMs);
        const ui::Canvas& cv = w.Image1->Picture().Canvas();
        const ui::Color ink = ui::colourToRgb(w.RichEdit2->font().Color);
        // Rows are searched from the top down, so the first pixel of exactly the ink colour gives
        // the highest row with text; -1 stands for no such pixel.
        for (int y = 0; y < w.Image1->Picture().Height(); ++y)
            for (int x = 0; x < w.Image1->Picture().Width(); ++x)
                if (cv.Pixels(x, y) == ink)
                    return y;
        return -1;
    };
    a.w().RichEdit2->setText(lines({"入力部です"}));
    b.w().RichEdit2->setText(lines({"入力部です"}));
    // D takes the text by its receiving path, since this test looks at the drawn picture and not
    // just at the text box.
    d.w().ShowReceivedText(sj("入力部です"));
    lan.clock.runUntilIdle();
    const int before = inkTop();
    ASSERT_GE(before, 0) << "the display shows no text";
    sendRow2("入力部", "にゅうりょくぶ");
    ASSERT_TRUE(d.w().RichEdit2->Text().ends_with(lines({"`rにゅうりょくぶ`s入力部です"})));
    // A smaller y is higher up: the reading stands over its base, so the topmost ink must move up
    // from where the plain row had it.
    EXPECT_LT(inkTop(), before) << "no reading drawn above the row";
}

TEST_F(Ruby, ABaseOutsideTheScreenChangesNothingAnywhere)
{
    const std::string shown = lines({"遠い", "1", "2", "3", "4", "5", "6", "7"});
    showEverywhere(shown);
    sendRow2("遠い", "とおい");
    EXPECT_EQ(displays(), (Texts{shown, shown, shown}));
    // Finding no occurrence on the own screen does not hold the pair back: D and B each get one,
    // and each looks through its own text.
    EXPECT_EQ(rubySent().size(), 2u) << "the pair still goes to both members";
}

// The first occurrence is at offset 0, which a scan could mistake for "nothing found". The base in
// the second line shows whether the search went on past it.
TEST_F(Ruby, AnOccurrenceAtTheVeryStartDoesNotEndTheScan)
{
    showEverywhere(lines({"入力部", "後の入力部"}));
    sendRow2("入力部", "よみ");
    EXPECT_NE(a.w().RichEdit2->Text().find(sj("後の`rよみ`s入力部")), std::string::npos);
    EXPECT_EQ(b.w().RichEdit2->Text(), a.w().RichEdit2->Text());
}

// CheckBox60 asks for the copy to this PC and CheckBox73 switches to send-to-all. With both on,
// one broadcast on 6736 is expected and nothing on 7936, hence the look at both ports.
TEST_F(Ruby, SendToAllBroadcastsWithoutACopyToThisPc)
{
    a.w().CheckBox60->setChecked(true);
    a.w().CheckBox73->setChecked(true);
    lan.lan.clearSent();
    sendRow2("入力部", "よみ");
    Texts to;
    for (const net::SentRecord& r : lan.lan.sent())
        if (r.toPort == kRuby || r.toPort == kDualStartRuby)
            to.push_back(r.toAddress + ":" + std::to_string(r.toPort));
    EXPECT_EQ(to, Texts{"192.168.1.255:6736"});
}

TEST_F(Ruby, TheDualStartCopyAndTheRelayTravelAsTheCopiesDo)
{
    for (input::Tvesk2e* w : {&a.w(), &b.w()}) {
        // Both stations need the same phrase, because A has to decipher B's pair before it can
        // pass it on. The pair itself is base and ruby joined by a half-width comma.
        w->LanStation.setPassPhrase("phrase");
        w->CheckBox42->setChecked(true);
    }
    a.w().CheckBox60->setChecked(true);
    lan.lan.clearSent();
    sendRow2("入力部", "よみ");
    const auto copies = sentTo(lan, kDualStartRuby);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].toAddress, "127.0.0.1");
    EXPECT_EQ(a.w().LanStation.decipher(copies[0].bytes), sj("入力部,よみ"));

    // B's pair reaches A, which passes it on enciphered as its own copies.
    lan.lan.clearSent();
    // CheckBox60 is on at A but not at B, so the single message on 7936 must be A's relay;
    // fromHost confirms it.
    b.program->subInputWindow().SendRuby(sj("本文"), sj("ほんぶん"));
    lan.clock.runUntilIdle();
    const auto relayed = sentTo(lan, kDualStartRuby);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0].fromHost, "A");
    EXPECT_EQ(a.w().LanStation.decipher(relayed[0].bytes), sj("本文,ほんぶん"));
}

TEST_F(Ruby, APairFromAHostThatIsNoMemberIsDroppedAndNotRelayed)
{
    // With the copy switched on, a pair A accepted would also leave on 7936. An empty record there
    // therefore shows that the sender's address was checked before the relay.
    a.w().CheckBox60->setChecked(true);
    const std::string shown = lines({"入力部"});
    showEverywhere(shown);
    lan.lan.clearSent();
    RawHost stranger(lan, "192.168.1.50");
    stranger.send(kRuby, sj("入力部,よみ"));
    EXPECT_EQ(a.w().RichEdit2->Text(), shown);
    EXPECT_TRUE(sentTo(lan, kDualStartRuby).empty());
}

// The comma separates base from ruby in the message and "`" opens the markup, so neither may occur
// in the fields. Whichever rule refuses, one notice is shown and nothing is sent.
TEST_F(Ruby, TheSenderRefusesWhatWouldBreakThePair)
{
    struct Case {
        const char *base, *ruby, *notice;
        bool switchOn;
    };
    const Case cases[] = {
        {"", "よみ", "本文かルビが空白です。", true},
        {"本文", "", "本文かルビが空白です。", true},
        {"本文", "よみ", "「補助Ｗ」ページの「ルビ送信」のチェックが入っていません", false},
        {"本,文", "よみ", "●半角カンマは、使えません。", true},
        {"本文", "よ`み", "●「`」は、使えません。", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // The switch is set before the dialogs are cleared, so a notice from changing it is not
        // taken for the refusal.
        a.w().CheckBox46->setChecked(c.switchOn);
        a.dialogs.clear();
        lan.lan.clearSent();
        sub().Edit1->setText(sj(c.base));
        sub().Edit2->setText(sj(c.ruby));
        sub().Button1Click();
        lan.clock.runUntilIdle();
        ASSERT_EQ(a.dialogs.shown.size(), 1u);
        EXPECT_EQ(a.dialogs.shown[0].text, sj(c.notice));
        EXPECT_TRUE(rubySent().empty());
    }
}

// ---- the line options

TEST_F(Ruby, FoldingSwitchTellsOnlyWhileInteractiveAndWarning)
{
    input::Tvesk2e& w = a.w();
    struct Case {
        bool interactive, warning;
        std::size_t notices;
    };
    for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.interactive << c.warning);
        sub().CheckBox45->setChecked(false);
        sub().CheckBox37->setChecked(false);
        w.CheckBox46->setChecked(false);
        w.CheckBox50->setChecked(true);
        // Makes sure CheckBox50 really is on; if it had stayed off, the check after the fold would
        // pass without the fold having done anything.
        ASSERT_TRUE(w.CheckBox50->Checked());
        if (c.interactive)
            w.Startup.markSettled();
        else
            w.Startup.markUnsettled();
        w.CheckBox19->setChecked(c.warning);
        a.dialogs.clear();
        sub().CheckBox45->setChecked(true);
        EXPECT_EQ(a.dialogs.shown.size(), c.notices);
        EXPECT_FALSE(w.CheckBox50->Checked());
        EXPECT_TRUE(sub().CheckBox37->Checked());
    }
}

// The fold needs no-wrap, so turning CheckBox37 off takes the fold and the ruby switches with it.
// The wrapped text may have another number of lines, so the scroll's LineCount and ShownLine must
// both follow the box's new count.
TEST_F(Ruby, NoWrapOffTurnsTheFoldAndTheRubyOffAndRedraws)
{
    input::Tvesk2e& w = a.w();
    sub().CheckBox45->setChecked(true);
    sub().CheckBox1->setChecked(true);
    w.CheckBox46->setChecked(true);
    EXPECT_FALSE(w.RichEdit2->WordWrap());
    w.RichEdit2->setText(lines({"1", "2", "3"}));
    sub().CheckBox37->setChecked(false);
    EXPECT_FALSE(sub().CheckBox45->Checked());
    EXPECT_FALSE(sub().CheckBox1->Checked());
    EXPECT_FALSE(w.CheckBox46->Checked());
    EXPECT_TRUE(w.RichEdit2->WordWrap());
    EXPECT_EQ(w.Screen.scroll().LineCount, w.RichEdit2->lineCount());
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
}

// A column box that holds no integer is told once and the folds go on at
// the last good count.
TEST_F(Ruby, AColumnBoxWithoutAnIntegerIsToldOnce)
{
    input::Tvesk2e& w = a.w();
    w.CheckBox22->setChecked(false);
    sub().CheckBox45->setChecked(true);
    sub().Edit20->setText("4");
    w.RichEdit2->clear();
    w.SendInputLine("abcdef");
    EXPECT_EQ(paragraphs(w.RichEdit2->Text()), (Texts{"abcd", "ef"}));
    sub().Edit20->setText("abc");
    lan.clock.runUntilIdle();
    // Cleared after the edit has settled, so the one notice counted below comes from folding a
    // line and not from typing into the box.
    a.dialogs.clear();
    w.SendInputLine("ghijkl");
    w.SendInputLine("mnopqr");
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].text, sj("'abc' は整数ではありません"));
    EXPECT_EQ(paragraphs(w.RichEdit2->Text()), (Texts{"abcd", "ef", "ghij", "kl", "mnop", "qr"}));
    // A good count used once ends the silence: "y" folds at 3, and the next fault, an empty box,
    // is then told although "abc" had been told before.
    sub().Edit20->setText("3");
    w.SendInputLine("y");
    sub().Edit20->setText("");
    a.dialogs.clear();
    w.SendInputLine("x");
    EXPECT_EQ(a.dialogs.shown.size(), 1u) << "a fault after a good count is told again";
}

// Text typed into Edit20 moves the up-down by itself. For the other direction the test calls the
// click handler after setPosition, as that handler writes the position into the box.
TEST_F(Ruby, ColumnEditAndUpDownFollowEachOther)
{
    sub().Edit20->setText("35");
    EXPECT_EQ(sub().UpDown14->Position(), 35);
    sub().UpDown14->setPosition(12);
    sub().UpDown14Click();
    EXPECT_EQ(sub().Edit20->Text(), "12");
}

} // namespace
} // namespace mirelo::testing
