// The periodic trim of the display buffer on virtual time: the limits, what
// the trimmed buffer holds, the screen that stays as it was, the retry
// while a scroll runs, and the karaoke line, the cleared screen and the
// undo across a trim.
#include "station.h"

#include "suite/caption/display_trim.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

struct Trim : ::testing::Test {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    std::int64_t nextCheck = caption::kTrimCheckMs;

    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        w().CheckBox67->setChecked(false);
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    // The buffer as these lines, the screen at rest at its end.
    void fill(const std::vector<std::string>& lines)
    {
        std::string t;
        for (const std::string& l : lines)
            t += l + "\r\n";
        w().RichEdit2->setText(t);
        w().Screen.scroll().restAt(w().RichEdit2->lineCount());
        w().RedrawScreen1();
    }
    void fill(int count, const std::string& prefix = "line ")
    {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(prefix + std::to_string(i));
        fill(lines);
    }
    // Up to the next ten-minute check, and through it.
    void untilCheck()
    {
        lan.clock.advance(nextCheck - lan.clock.nowMs());
        nextCheck += caption::kTrimCheckMs;
    }
    bool trimmed() const { return a.w().RichEdit2->line(0) == caption::trimMarkerLine(); }
};

TEST_F(Trim, AThousandLinesOrTenThousandBytesAreTrimmedAndNotOneLess)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool trims;
    };
    std::vector<std::string> justUnder(999, "xxxxxxxx"); // 999 lines, 9999 bytes
    justUnder[0] += "123456789";
    std::vector<std::string> bytes(5, std::string(1998, 'y')); // 10000 bytes in five lines
    const Case cases[] = {
        {"999 lines, 9999 bytes", justUnder, false},
        {"1000 lines", std::vector<std::string>(1000, "z"), true},
        {"10000 bytes", bytes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.lines);
        ASSERT_EQ(w().Screen.boxLength(), w().RichEdit2->Text().size());
        untilCheck();
        EXPECT_EQ(trimmed(), c.trims);
    }
}

TEST_F(Trim, SixRowsLeaveTheMarkerTenEmptyLinesAndTheLastSevenWithTheScreenAsItWas)
{
    fill(1000);
    const ui::Bitmap before = w().Image1->Picture();
    untilCheck();
    ASSERT_TRUE(trimmed());
    auto& box = *w().RichEdit2;
    ASSERT_EQ(box.lineCount(), 18);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(box.line(i), "") << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(box.line(11 + i), "line " + std::to_string(993 + i));
    EXPECT_EQ(w().Screen.scroll().ShownLine, 18);
    EXPECT_EQ(w().Screen.scroll().LineCount, 18);
    EXPECT_EQ(w().Screen.scroll().SubStep, 0);
    EXPECT_TRUE(w().Image1->Picture().image() == before.image()) << "the screen is unchanged";
    EXPECT_EQ(w().Timer5->Interval(), caption::kTrimCheckMs);

    // The first line after the trim can be taken back like any other.
    const std::string afterTrim = box.Text();
    w().ShowReceivedText("new");
    w().ApplyReceivedUndo();
    EXPECT_EQ(box.Text(), afterTrim);

    // A hundred and fifty rows keep only the last hundred lines.
    w().Edit8->setText("150");
    fill(1200);
    untilCheck();
    EXPECT_EQ(box.lineCount(), caption::trimmedLineCount(100));
    EXPECT_EQ(box.line(11), "line 1100");
}

TEST_F(Trim, AScrollAtTheCheckPutsTheTrimOffToTheFirstSecondAfterIt)
{
    fill(1000);
    lan.clock.advance(nextCheck - lan.clock.nowMs() - 100);
    // Three lines: the scroll runs for about three seconds.
    for (int i = 0; i < 3; ++i)
        w().ShowReceivedText("scrolling " + std::to_string(i));
    lan.clock.advance(100);
    EXPECT_FALSE(trimmed());
    EXPECT_EQ(w().Timer5->Interval(), caption::kTrimRetryMs);
    std::int64_t trimmedAt = -1;
    for (int s = 1; s <= 5 && trimmedAt < 0; ++s) {
        lan.clock.advance(1000);
        if (trimmed())
            trimmedAt = lan.clock.nowMs();
    }
    ASSERT_GT(trimmedAt, nextCheck + 2000) << "not while the lines were still coming in";
    EXPECT_EQ(w().RichEdit2->line(17), "scrolling 2");
    EXPECT_EQ(w().Timer5->Interval(), caption::kTrimCheckMs);
    // The next look comes ten minutes later.
    fill(1000);
    lan.clock.advance(caption::kTrimCheckMs - 1);
    EXPECT_FALSE(trimmed());
    lan.clock.advance(1);
    EXPECT_TRUE(trimmed());
}

TEST_F(Trim, AClearedScreenStaysClear)
{
    fill(1000);
    w().ClearScreen();
    untilCheck();
    ASSERT_TRUE(trimmed());
    for (int i = 0; i <= w().Screen.scroll().DisplayRows; ++i)
        EXPECT_GE(w().Screen.scroll().lineOfRow(i), w().RichEdit2->lineCount()) << "row " << i;
    const ui::Canvas& c = w().Image1->Picture().Canvas();
    for (int y = 0; y < w().Screen.scroll().DisplayRows * w().Screen.scroll().LineSpacing; y += 2)
        for (int x = 0; x < 600; x += 2)
            ASSERT_EQ(c.Pixels(x, y), w().RichEdit2->color()) << x << "," << y;
    // The next line comes in on the top row.
    w().ShowReceivedText("after");
    for (int n = 0; w().Timer1->Interval() != 0 && n < 1000; ++n)
        lan.clock.advance(30);
    EXPECT_EQ(w().RichEdit2->line(w().Screen.scroll().lineOfRow(0)), "after");
}

TEST_F(Trim, TheKaraokeLineStaysOnItsRow)
{
    auto& remote = a.program->karaokeRemoteWindow();
    for (ui::CheckBox* mode : {remote.CheckBox58, remote.CheckBox2}) {
        SCOPED_TRACE(mode->Name());
        mode->setChecked(true);
        fill(1000);
        w().placeKaraokeLine(w().Screen.scroll().ShownLine - w().Screen.scroll().DisplayRows + 3);
        untilCheck();
        ASSERT_TRUE(trimmed());
        EXPECT_EQ(w().karaokeLine() - (w().Screen.scroll().ShownLine - w().Screen.scroll().DisplayRows), 3);
        EXPECT_EQ(w().RichEdit2->line(w().karaokeLine()), "line 997");
        mode->setChecked(false);
    }
}

} // namespace
} // namespace mirelo::testing
