// The template pre-roll's automatic flow of roll 1, in virtual time: the
// tick at the rate, a line played into the own display a character a tick,
// the played text gathering in the line above, and every way the flow
// ends, each putting the forced options back.
#include "../fixtures.h"

#include <QTest>

#include <functional>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
using input::TForm11;

// Plays roll 1 into the own display under a virtual clock and checks the roll, the display, the
// timer and the options. The start helper fills the roll, places the caret, sets the rate and
// turns the switch on, and the tick helper then moves the clock by the timer's current interval. A
// tick commits the part of the line before the caret, moves that part to the line above and
// advances the caret. While it runs, the flow holds some options at forced values, which have to
// be back at their former values once it stops.
const std::string kEndMessage = sj("前ロールの最後まで流したので停止しました。");
const std::string kLongMessage = sj("［警告］１回の表示文字数が１０２４バイト以上です。");

struct Flow : SettledInput {
    TForm11& f() { return p().templatePreRollWindow(); }
    ui::RichEdit& roll() { return *f().RichEdit1; }
    // Read as paragraphs, so an empty commit shows up as an entry of its own.
    Lines shown() { return paragraphs(w().RichEdit2->Text()); }
    void SetUp() override
    {
        SettledInput::SetUp();
        // Emptied so that the display holds nothing but what the flow commits.
        w().RichEdit2->clear();
        // Options the flow forces, set otherwise, to see them come back.
        f().Edit1->setText("3");
        lan.clock.runUntilIdle();
    }
    // Roll 1 holds the text with the caret at pos; the switch goes on.
    void start(const std::string& text, int pos, const char* rate = "100")
    {
        // The caret is set after the text it refers to, and the rate before the switch, because
        // switching on works out the interval from it. A test that starts again needs the switch
        // off first.
        roll().setText(text);
        roll().setSelStart(pos);
        f().Edit2->setText(rate);
        f().CheckBox12->setChecked(true);
    }
    // A stopped flow has interval 0, so this would then move no time. Checks that nothing follows
    // a stop advance by a fixed 60000 instead.
    void tick() { lan.clock.advance(f().Timer1->Interval()); }
    // Both halves are needed: with an unusable rate the switch is on while the interval is 0.
    bool running() { return f().CheckBox12->Checked() && f().Timer1->Interval() != 0; }
    // The forced options are back as they were before the start.
    void expectRestored()
    {
        EXPECT_FALSE(running());
        // Checked apart from running(), which is also false when the switch is off but the timer
        // still goes.
        EXPECT_EQ(f().Timer1->Interval(), 0);
        EXPECT_EQ(f().Edit1->Text(), "3");
        EXPECT_FALSE(f().CheckBox3->Checked());
        EXPECT_FALSE(w().CheckBox8->Checked());
    }
};

TEST(AutoFlowInterval, IsSixtyThousandByTheRateInWholeMillisecondsOrNothing)
{
    // The division drops the fraction: 60000 / 7 = 8571.4 gives 8571. A rate of 60000 still gives
    // 1, whereas 60001 would give 0, and a timer with interval 0 does not run, so there is no
    // value. The same holds for zero and negative rates.
    const struct {
        int rate;
        std::optional<int> interval;
    } cases[] = {{100, 600}, {1000, 60}, {10, 6000}, {7, 8571}, {60000, 1}, {60001, std::nullopt},
                 {0, std::nullopt}, {-10, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(input::roll::autoFlowInterval(c.rate), c.interval) << c.rate;
}

TEST_F(Flow, TicksAtTheRateAndNotBefore)
{
    for (const auto& [rate, ms] : {std::pair{"100", 600}, {"1000", 60}, {"10", 6000}}) {
        start(sj("あいうえお"), 0, rate);
        EXPECT_EQ(f().Timer1->Interval(), ms) << rate;
        // Stopping one millisecond short and then adding it pins the tick to the exact time.
        lan.clock.advance(ms - 1);
        EXPECT_EQ(roll().Text(), sj("あいうえお")) << rate << ": no tick yet";
        lan.clock.advance(1);
        // Line 0 gets an empty line above it for what it plays.
        EXPECT_EQ(roll().Text(), sj("\r\nあいうえお")) << rate;
        // Two bytes for the new break and two for the first character. This tick has played
        // nothing yet; it only put the caret behind the character that the next one plays.
        EXPECT_EQ(roll().SelStart(), 4) << rate << ": one character on";
        lan.clock.advance(ms);
        EXPECT_EQ(roll().Text(), sj("あ\r\nいうえお")) << rate;
        f().CheckBox12->setChecked(false);
    }
}

TEST_F(Flow, StartForcesTheOptionsAndShowsRollOne)
{
    f().CheckBox17->setChecked(true); // batch mode, which before-caret turns off
    // A view of roll 2 alone, so the start has to change it for roll 1 to be seen.
    f().RadioButton2->setChecked(true);
    start("ab", 0);
    EXPECT_TRUE(f().RadioButton1->Checked());
    EXPECT_EQ(f().Edit1->Text(), "1");
    EXPECT_TRUE(f().CheckBox3->Checked());
    EXPECT_FALSE(f().CheckBox17->Checked());
    EXPECT_TRUE(w().CheckBox8->Checked());
    f().CheckBox12->setChecked(false);
    // This view shows rolls 1 and 2 together, so there is no need to change it.
    f().RadioButton4->setChecked(true);
    start("ab", 0);
    EXPECT_TRUE(f().RadioButton4->Checked()) << "a view with roll 1 stays";
}

// What the own display ends in after each tick, from the start of a line.
TEST_F(Flow, ALinePlaysACharacterATickIntoTheDisplayAndGathersInTheLineAbove)
{
    // A step is one full-width character, that is two bytes. In "aあb" two bytes from 0 would end
    // inside the second character, so the caret stops at 1. It then goes to 3 and to 4, which
    // shows "a", "aあ" and "aあb". The first tick of a line finds the caret at its start and commits
    // an empty text.
    const struct {
        const char* name;
        std::string line;
        Lines lastShown; // after each tick
    } cases[] = {
        {"full-width", sj("あいう"), {"", sj("あ"), sj("あい"), sj("あいう")}},
        {"half-width two a step", "abcd", {"", "ab", "abcd"}},
        // The caret never stops inside a character: a full-width one that
        // does not fit the step waits for the next.
        {"mixed", sj("aあb"), {"", "a", sj("aあ"), sj("aあb")}},
    };
    for (const auto& c : cases) {
        // "前" and its break take 4 bytes, so the caret is at the start of the line under test.
        // That line has one above it, so no empty line is inserted.
        start(sj("前\r\n") + c.line + "\r\n" + sj("次"), 4);
        for (std::size_t i = 0; i < c.lastShown.size(); ++i) {
            tick();
            ASSERT_FALSE(shown().empty());
            EXPECT_EQ(shown().back(), c.lastShown[i]) << c.name << " tick " << i;
        }
        EXPECT_EQ(roll().Text(), sj("前") + c.line + "\r\n\r\n" + sj("次")) << c.name << ": the used line stays empty";
        // The last two bytes are "次", so the caret is just before it.
        EXPECT_EQ(roll().SelStart(), static_cast<int>(roll().Text().size()) - 2) << c.name << ": on the next line";
        tick();
        EXPECT_EQ(shown().back(), "") << c.name << ": the next line starts with an empty commit";
        f().CheckBox12->setChecked(false);
        w().RichEdit2->clear();
    }
}

TEST_F(Flow, LineZeroGetsAnEmptyLineAboveForItsPlayedText)
{
    start("abc", 0);
    tick();
    tick();
    // The first tick inserts the break and steps over "ab"; the second moves "ab" up. The caret is
    // then at 2 + 2 + 1 = 5, the last step being one byte because only "c" was left.
    EXPECT_EQ(roll().Text(), "ab\r\nc");
    EXPECT_EQ(roll().SelStart(), 5) << "after the c";
}

TEST_F(Flow, ACommentLineTakesOneTickAndCommitsNothing)
{
    start(sj("<-メモ\r\nab"), 0);
    const Lines before = shown();
    tick();
    EXPECT_EQ(shown(), before);
    // The comment has 6 bytes and its break 2, so 8 is the start of "ab". No line was inserted
    // above, since nothing was played.
    EXPECT_EQ(roll().SelStart(), 8);
    EXPECT_TRUE(running());
    EXPECT_EQ(roll().Text(), sj("<-メモ\r\nab"));
}

TEST_F(Flow, TheEndOfTheRollOrACommentAsTheLastLineStopsWithTheMessage)
{
    // The caret on the empty line after the last: one empty commit, then
    // nothing more.
    start("a\r\n", 3);
    const std::size_t lines = shown().size();
    tick();
    expectRestored();
    EXPECT_EQ(a.dialogs.count(kEndMessage), 1);
    EXPECT_EQ(shown().size(), lines + 1) << "one empty commit";
    EXPECT_EQ(roll().Text(), "a\r\n");
    // A minute is a hundred intervals at this rate, enough for a timer left running to show
    // itself.
    lan.clock.advance(60000);
    EXPECT_EQ(shown().size(), lines + 1);

    a.dialogs.clear();
    start(sj("a\r\n<-終わり"), 3);
    const Lines before = shown();
    tick();
    expectRestored();
    EXPECT_EQ(a.dialogs.count(kEndMessage), 1);
    EXPECT_EQ(shown(), before) << "the comment commits nothing";

    // Without the warning switch it stops all the same, silently.
    a.dialogs.clear();
    w().CheckBox19->setChecked(false);
    start("", 0);
    tick();
    expectRestored();
    EXPECT_TRUE(a.dialogs.shown.empty());
}

TEST_F(Flow, EveryWayOfStoppingPutsTheOptionsBackAndNoTickFollows)
{
    const struct {
        const char* name;
        // Takes the fixture as an argument, so the table's entries need no captures.
        std::function<void(Flow&)> stop;
    } cases[] = {
        {"the switch", [](Flow& t) { t.f().CheckBox12->Click(); }},
        {"the mouse on the switch",
         [](Flow& t) {
             // The window and its page have to be showing for real mouse events to reach the box.
             t.f().setVisible(true);
             t.f().PageControl1->setActivePage(t.f().PageControl1->pages().front()); // "他１"
             QWidget* box = t.f().CheckBox12->widget();
             QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             // Pressing the button stops the timer while the box is still checked. The release
             // makes the click that unchecks it, so no tick can fall between the two.
             EXPECT_EQ(t.f().Timer1->Interval(), 0) << "stopped before the click";
             EXPECT_TRUE(t.f().CheckBox12->Checked());
             QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
         }},
        {"closing the window", [](Flow& t) { t.f().Close(); }},
        {"a view without roll 1", [](Flow& t) { t.f().RadioButton3->setChecked(true); }},
        {"the end of the roll",
         [](Flow& t) {
             t.roll().setSelStart(static_cast<int>(t.roll().Text().size()));
             t.tick();
         }},
        {"a text of 1024 bytes",
         [](Flow& t) {
             // The first tick put a break on top, so the line starts at 2 and the part before the
             // caret has 1030 - 2 = 1028 bytes, over the limit.
             t.roll().setSelStart(1030);
             t.tick();
             EXPECT_EQ(t.a.dialogs.count(kLongMessage), 1);
         }},
    };
    for (const auto& c : cases) {
        start(std::string(1100, 'x') + "\r\n", 0);
        tick();
        ASSERT_TRUE(running()) << c.name;
        c.stop(*this);
        expectRestored();
        const std::string text = roll().Text();
        lan.clock.advance(60000);
        EXPECT_EQ(roll().Text(), text) << c.name << ": no tick after the stop";
        // One of the stops changes the view; the next row begins again with roll 1 shown.
        f().RadioButton1->setChecked(true);
    }
}

TEST_F(Flow, ATextOf1024BytesIsCommittedAndKeptInTheLineAbove)
{
    start(std::string(1100, 'x'), 1030);
    tick();
    EXPECT_EQ(a.dialogs.count(kLongMessage), 1);
    EXPECT_EQ(a.dialogs.count(sj("全角256字以上の文字を送ろうとした。")), 1) << "the commit's own limit";
    // 1030 + 70 = 1100: the part moves up although the commit refused it, so the user can still
    // find the text in the roll.
    EXPECT_EQ(roll().Text(), std::string(1030, 'x') + "\r\n" + std::string(70, 'x')) << "nothing lost";
}

TEST_F(Flow, StoppingAndStartingAgainGoesOnAtTheCaret)
{
    start("abcdef", 0);
    tick();
    tick();
    f().CheckBox12->setChecked(false);
    EXPECT_EQ(roll().Text(), "ab\r\ncdef");
    EXPECT_EQ(f().Edit1->Text(), "3");
    // The switch is used directly here, because start() would reset the text and the caret that
    // the flow must resume from. The caret was left behind "cd", so the next tick plays exactly
    // those two.
    f().CheckBox12->setChecked(true);
    EXPECT_EQ(f().Edit1->Text(), "1") << "forced again";
    EXPECT_TRUE(f().CheckBox3->Checked());
    tick();
    EXPECT_EQ(roll().Text(), "abcd\r\nef");
}

TEST_F(Flow, ARateThatGivesNoTickIsReportedAndNothingRuns)
{
    for (const char* rate : {"abc", "", "0", "-10", "60001"}) {
        f().Edit2->setText(rate); // the arrows raise their own error on "abc"
        // Clears what the arrows reported. The start sets the same text once more without another
        // report, so the single message counted below belongs to the start itself.
        a.dialogs.clear();
        start("abc", 0, rate);
        ASSERT_EQ(a.dialogs.shown.size(), 1u) << rate;
        if (std::string(rate) == "abc") {
            EXPECT_EQ(a.dialogs.shown[0].text, sj("'abc' は整数ではありません"));
        }
        EXPECT_EQ(f().Timer1->Interval(), 0) << rate;
        lan.clock.advance(60000);
        EXPECT_EQ(roll().Text(), "abc") << rate;
        EXPECT_TRUE(f().CheckBox12->Checked()) << rate << ": the switch stays on until turned off";
        f().CheckBox12->setChecked(false);
        expectRestored();
    }
}

TEST_F(Flow, TheRateBoxAndItsArrowsFollowEachOtherAndRetimeARunningFlow)
{
    start("abcdef", 0);
    f().Edit2->setText("1000");
    EXPECT_EQ(f().Timer1->Interval(), 60);
    EXPECT_EQ(f().UpDown1->Position(), 1000);
    f().UpDown1->Click(ui::UpDown::Direction::Down);
    // One click takes 10 off the rate. 60000 / 990 = 60.6 is cut to 60, so the interval does not
    // change.
    EXPECT_EQ(f().Edit2->Text(), "990");
    EXPECT_EQ(f().Timer1->Interval(), 60);
    f().Edit2->setText("x");
    EXPECT_EQ(a.dialogs.count(sj("'x' は整数ではありません")), 1);
    EXPECT_EQ(f().Timer1->Interval(), 60) << "the interval stays";
}

TEST_F(Flow, ATickThatComesWhileOneRunsIsSkipped)
{
    // A message box of the commit lets events run: a tick coming then must
    // not play the same text twice.
    start("abcd", 2);
    // The commit goes through the main window's input box, so its change handler is a place to act
    // in the middle of a tick. The earlier handler is called first to keep the window's own work
    // going.
    ui::RichEdit& input = *w().RichEdit1;
    const std::function<void()> before = input.OnChange;
    bool nested = false;
    input.OnChange = [&] {
        if (before)
            before();
        // Lets the inner step in once; a further change would otherwise start yet another.
        if (!nested) {
            nested = true;
            f().AutoFlowStep();
        }
    };
    tick();
    // Put back before the local variables that the hook refers to go out of scope.
    input.OnChange = before;
    ASSERT_TRUE(nested);
    EXPECT_EQ(roll().Text(), "ab\r\ncd");
    EXPECT_EQ(shown().back(), "ab");
}

TEST_F(Flow, ARollChangedDuringTheCommitIsLeftAsItWasLeft)
{
    // Position 5 is behind "ab", so "ab" is what the tick commits and would afterwards move up to
    // "x".
    start("x\r\nabcd", 5);
    ui::RichEdit& input = *w().RichEdit1;
    const std::function<void()> before = input.OnChange;
    input.OnChange = [&] {
        if (before)
            before();
        // The guard keeps later changes from setting the text again. "zzzz" is as long as "abcd",
        // so comparing lengths alone would not reveal that the roll had changed.
        if (roll().Text() != "x\r\nzzzz")
            roll().setText("x\r\nzzzz"); // typed while a box of the commit was open
    };
    tick();
    input.OnChange = before;
    EXPECT_EQ(roll().Text(), "x\r\nzzzz") << "nothing cut from the typed line nor added above it";
}

TEST_F(Flow, AnAdvanceThatIsNoNumberStopsTheFlowOnce)
{
    start("abcd", 0);
    // Set after the start, which forces the box to 1.
    f().Edit1->setText("x");
    tick();
    lan.clock.advance(60000);
    // Still one message after a minute: the error ends the flow instead of coming back at every
    // tick.
    EXPECT_EQ(a.dialogs.count(sj("'x' は整数ではありません")), 1);
    EXPECT_FALSE(f().CheckBox12->Checked());
    EXPECT_EQ(roll().Text(), "abcd");
}

} // namespace
} // namespace mirelo::testing
