/*
 * Checks how a pre-roll record is split into time, mark and value, and how a list of such records
 * is played. The player reaches its window only through a view, so the tests hand it a fake one
 * with the list, a clock moved by hand and two timer intervals, where 0 means stopped. Playback
 * begins with start, which plays the first line and sets the step interval from the gap to the
 * next time. After that a step tick plays the next line and looks ahead to the one that follows.
 */
#include "suite/slides/karaoke_preroll.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using text::sj;

// The count stops at 2, though the caption case holds four commas. After the caption's mark the
// value runs to the end of the line. With an empty mark a third comma refuses the line: the value
// stays empty, but the time is still filled in.
TEST(SplitRecordLine, TakesTimeMarkAndValueWithTheCommaRule)
{
    struct Case {
        const char* what;
        std::string line;
        bool refused;
        int commas;
        std::string time, mark, value;
    };
    const std::vector<Case> cases = {
        {"a slider position", "1:0:0:0,,50", false, 2, "1:0:0:0", "", "50"},
        {"a line step", sj("1:0:2:0,[自分],$next$"), false, 2, "1:0:2:0", sj("[自分]"), "$next$"},
        {"a caption keeps its commas", sj("9:1:2:3,[192.168.1.10],はい、a,b,c"), false, 2, "9:1:2:3",
         "[192.168.1.10]", sj("はい、a,b,c")},
        {"a slider position with a third comma is refused", "1:0:0:0,,5,0", true, 2, "1:0:0:0", "", ""},
        {"a line without a comma is its time", "12:00:00:000", false, 0, "12:00:00:000", "", ""},
        {"one comma: no value", sj("1:0:0:0,[自分]"), false, 1, "1:0:0:0", sj("[自分]"), ""},
        {"an empty line", "", false, 0, "", "", ""},
        {"the list's note", sj(",●,カラオケ前ロールは、ここに記録、読み込みされます。"), false, 2, "", sj("●"),
         sj("カラオケ前ロールは、ここに記録、読み込みされます。")},
    };
    for (const Case& c : cases) {
        const RecordFields f = SplitRecordLine(c.line);
        EXPECT_EQ(f.refused, c.refused) << c.what;
        EXPECT_EQ(f.commas, c.commas) << c.what;
        EXPECT_EQ(f.time, c.time) << c.what;
        EXPECT_EQ(f.mark, c.mark) << c.what;
        EXPECT_EQ(f.value, c.value) << c.what;
    }
}

TEST(SplitRecordLine, CutsALongFieldAtACharacterBoundary)
{
    // 1022 bytes and a double-byte character: the character does not fit.
    const std::string value = std::string(1022, 'x') + sj("あ") + "tail";
    // The limit is in bytes. A two-byte character that would cross it is dropped whole, together
    // with what follows.
    const RecordFields f = SplitRecordLine(sj("1:0:0:0,[自分],") + value);
    EXPECT_EQ(f.value, std::string(1022, 'x'));
    // Single-byte text fills the limit exactly, and the time is cut as the value is.
    EXPECT_EQ(SplitRecordLine(std::string(5000, '1') + ",,1").time.size(), kRecordFieldBytes);
}

// The list and the window's controls, with a clock the test moves.
struct FakePlayerView : KaraokePrerollView {
    std::vector<std::string> list;
    std::int32_t now = 0;
    bool clock = false;
    std::int32_t step = 0, countdown = 0;
    std::string nowBox = "00:00:00:000", nextBox = "00:00:00:000", remaining = "0";
    std::vector<std::string> played; // what each line drove
    std::vector<std::string> messages;
    // Starts as true so that a test can see start end the recording.
    bool recording = true;

    int lineCount() const override { return static_cast<int>(list.size()); }
    std::string line(int i) const override
    {
        // Out of range gives an empty line, so a look past the end of the list stays outside the
        // vector.
        return i >= 0 && i < lineCount() ? list[static_cast<std::size_t>(i)] : std::string();
    }
    void setSliderPosition(int p) override { played.push_back("slider " + std::to_string(p)); }
    void nextLineStep() override { played.push_back("next"); }
    void previousLineStep() override { played.push_back("previous"); }
    void commitCaption(const std::string& t) override { played.push_back("caption " + t); }
    void stopRecording() override { recording = false; }
    std::int32_t nowMs() const override { return now; }
    bool clockMode() const override { return clock; }
    void setStepInterval(std::int32_t ms) override { step = ms; }
    void setCountdownInterval(std::int32_t ms) override { countdown = ms; }
    std::string nowText() const override { return nowBox; }
    std::string nextText() const override { return nextBox; }
    void showNow(const std::string& t) override { nowBox = t; }
    void showNext(const std::string& t) override { nextBox = t; }
    void showRemaining(const std::string& t) override { remaining = t; }
    void warn(const std::string& t) override { messages.push_back(t); }
};

struct Player : ::testing::Test {
    FakePlayerView view;
    // Declared after view, which it takes on construction.
    KaraokePreroll player{view};
    // Lets the step timer fire as the window's timer would.
    void fireStep()
    {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(view.step, 0);
        // The clock moves on by the full interval before the tick, as if the timer were exactly on
        // time.
        view.now += view.step;
        player.stepTick();
    }
};

TEST_F(Player, ACaptionWithACommaPlaysWholeAndTheListEndsAfterItsLastLine)
{
    view.list = {sj("10:0:0:0,[192.168.1.10],はい、そうです,ね"), sj("10:0:1:0,[自分],$befor$"),
                 "10:0:1:500,,0"};
    // The clock has no tie to the record times: the first wait is the gap from 10:0:0:0 to
    // 10:0:1:0, 1000 ms.
    view.now = 5000;
    player.start();
    EXPECT_FALSE(view.recording);
    EXPECT_EQ(view.step, 1000);
    EXPECT_EQ(view.remaining, "1");
    EXPECT_EQ(view.countdown, 1000);
    EXPECT_EQ(view.nowBox, "10:0:0:0");
    EXPECT_EQ(view.nextBox, "10:0:1:0");
    fireStep();
    // From 10:0:1:0 to 10:0:1:500 is 500 ms.
    EXPECT_EQ(view.step, 500);
    EXPECT_TRUE(view.messages.empty());
    // The last line plays, and the playback ends there.
    fireStep();
    EXPECT_EQ(view.played,
              (std::vector<std::string>{sj("caption はい、そうです,ね"), "previous", "slider 0"}));
    EXPECT_EQ(view.step, 0);
    EXPECT_EQ(view.countdown, 0);
    EXPECT_EQ(view.messages, (std::vector<std::string>{sj("前ロールが終わった")}));
    // The index stays on the last line played and does not run past the list.
    EXPECT_EQ(player.PrerollIndex, 2);
}

// In the first three cases the first tick plays the second line, looks ahead at the third and
// stops there. In the last case the third line has a readable time, so the wait is set and a
// second tick is needed to reach the line itself.
TEST_F(Player, ARefusedOrMalformedLineStopsBothTimers)
{
    struct Case {
        const char* what;
        std::vector<std::string> list;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"too many commas in the next step", {"1:0:0:0,,1", "1:0:1:0,,2", "1:0:2:0,,3,4", ""},
         {sj("カンマが多すぎる!")}},
        {"a malformed next time", {"1:0:0:0,,1", "1:0:1:0,,2", "1:0:x:0,,3", ""},
         {malformedTimeMessage("1:0:x:0")}},
        {"an out-of-range next time", {"1:0:0:0,,1", "1:0:1:0,,2", "25:0:0:0,,3", ""},
         {malformedTimeMessage("25:0:0:0")}},
        {"no record line", {"1:0:0:0,,1", "1:0:1:0,,2", sj("1:0:2:0,[自分]"), "1:0:3:0,,4", ""},
         {sj("カラオケ前ロールでは無い様に思います。")}},
    };
    for (const Case& c : cases) {
        FakePlayerView v;
        v.list = c.list;
        KaraokePreroll p{v};
        p.start();
        ASSERT_NE(v.step, 0) << c.what;
        // Drops whatever start reported, so that only messages from the ticks are compared.
        v.messages.clear();
        p.stepTick();
        // A line that is no record line is looked ahead at and stops
        // the playback when it comes.
        if (v.step != 0) {
            p.stepTick();
        }
        EXPECT_EQ(v.step, 0) << c.what;
        EXPECT_EQ(v.countdown, 0) << c.what;
        EXPECT_EQ(v.messages, c.messages) << c.what;
    }
}

TEST_F(Player, ASliderLineThatIsNoNumberRaisesTheConversionErrorWithThePlayerStopped)
{
    view.list = {"1:0:0:0,,10", "1:0:1:0,,abc", "1:0:2:0,,30", ""};
    player.start();
    ASSERT_NE(view.step, 0);
    view.step = 0; // the tick stops the step itself
    EXPECT_THROW(player.stepTick(), text::ConvertError);
    EXPECT_EQ(view.countdown, 0);
    // The index is on the line with "abc", and the countdown is off although the call threw.
    EXPECT_EQ(player.PrerollIndex, 1);
}

TEST_F(Player, AMalformedStartTimeStopsTheStart)
{
    view.list = {"1:0:0,,10", "1:0:1:0,,20", ""};
    player.start();
    // The first line is still played: the slider moves to 10 even though "1:0:0" has three parts
    // where a time has four. Only the timing fails, with two messages, the one that quotes the
    // time first.
    EXPECT_EQ(view.played, (std::vector<std::string>{"slider 10"}));
    EXPECT_EQ(view.step, 0);
    EXPECT_EQ(view.messages, (std::vector<std::string>{malformedTimeMessage("1:0:0"), sj("時間指定が間違っている。")}));
}

TEST_F(Player, TheClockModeCountdownShowsTheTimeWithoutLeadingZeros)
{
    view.list = {"1:0:0:0,,10", "1:0:5:0,,20", ""};
    view.clock = true;
    view.now = 3600000; // 1:00:00.000
    player.start();
    // From 1:0:0:0 to 1:0:5:0 is 5000 ms, shown as 5 seconds.
    EXPECT_EQ(view.step, 5000);
    EXPECT_EQ(view.remaining, "5");
    view.now += 1000;
    // The clock now stands at 3601000 ms, so one of the five seconds is gone and the time reads
    // 1:0:1:0, without the padding the cleared boxes have.
    player.countdownTick();
    EXPECT_EQ(view.remaining, "4");
    EXPECT_EQ(view.nowBox, "1:0:1:0");
    // Back to the start: the first line again, the boxes cleared.
    player.rewind();
    EXPECT_EQ(player.PrerollIndex, 0);
    EXPECT_EQ(view.step, 0);
    EXPECT_EQ(view.remaining, "0");
    EXPECT_EQ(view.nowBox, "00:00:00:000");
    EXPECT_EQ(view.nextBox, "00:00:00:000");
}

} // namespace
} // namespace mirelo::slides
