// The typing-skill report's arithmetic: times, rates and points.
#include "input-edition/main_window/skill_score.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace mirelo::input::skill {
namespace {

using text::sj;

// Start and end are milliseconds since midnight. An end below the start means the day changed:
// from 23:59:00 to 0:01:00 is 120 s. Equal times give 0, not a whole day, and a part of a second
// is dropped, so 999 ms are 0.
TEST(SkillScore, MeasuredTimeCrossesMidnight)
{
    const struct {
        int start, end, seconds;
    } cases[] = {{0, 600000, 600}, {(23 * 3600 + 59 * 60) * 1000, 60000, 120}, {1000, 1999, 0}, {5000, 5000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MeasuredSeconds(c.start, c.end), c.seconds) << c.start << " " << c.end;
}

// Quantities that make every item computable, with one of them set.
Quantities base()
{
    Quantities q;
    q.T = 600;
    q.A = 100;
    q.B = 200;
    // Zero is a computed value and differs from an empty optional, which stands for an item that
    // could not be computed and would void the score.
    q.D = q.S = q.E = q.R = q.U = q.W = q.I = q.H = q.V = 0;
    q.R = 100;
    return q;
}

TEST(SkillScore, PointsAtTheCriteriaNamedPoints)
{
    // The member pointers name the quantity to set and the points to read, so one loop serves all
    // the items.
    struct Case {
        const char* item;
        std::optional<int> Quantities::*field;
        int value;
        bool one;
        std::optional<int> Points::*points;
        int expected;
    };
    // Values between the named points show the slope and the rounding toward zero: undo 4 % is -4
    // * 5 / 3 = -6.67, so -6. Speed scores S - 40 alone and S - 20 for two.
    const Case cases[] = {
        {"speed alone", &Quantities::S, 120, true, &Points::S, 80},
        {"speed of two", &Quantities::S, 100, false, &Points::S, 80},
        {"share 60", &Quantities::R, 60, false, &Points::R, -5},
        {"share 40", &Quantities::R, 40, false, &Points::R, -10},
        {"share 50", &Quantities::R, 50, false, &Points::R, 0},
        {"share 44", &Quantities::R, 44, false, &Points::R, -2},
        {"undo 3", &Quantities::U, 3, true, &Points::U, -5},
        {"undo 6", &Quantities::U, 6, true, &Points::U, -10},
        {"undo 4", &Quantities::U, 4, true, &Points::U, -6},
        {"5 s a line alone", &Quantities::I, 5, true, &Points::I, 10},
        {"10 s a line alone", &Quantities::I, 10, true, &Points::I, 0},
        {"20 s a line of two", &Quantities::I, 20, false, &Points::I, 0},
        {"25 a line", &Quantities::H, 25, true, &Points::H, -5},
        {"20 a line", &Quantities::H, 20, true, &Points::H, 0},
        {"keys 60 %", &Quantities::E, 60, true, &Points::E, 1},
        {"keys 50 %", &Quantities::E, 50, true, &Points::E, 0},
    };
    for (const Case& c : cases) {
        Quantities q = base();
        q.*c.field = c.value;
        // An empty optional equals no number, so an item without points fails the comparison
        // instead of being read.
        EXPECT_EQ(Score(q, c.one).*c.points, c.expected) << c.item;
    }
}

// Only the total stops at 0. Were the speed's -28 held at 0 by itself, the sum would be 0 + 20 - 5
// = 15.
TEST(SkillScore, ScoreIsValidOnlyWithEveryItemAndNeverBelowZero)
{
    Quantities q = base();
    q.S = 12; // -28 points alone, +20 for the lines
    q.I = 0;
    q.H = 25; // -5
    EXPECT_EQ(Score(q, true).score, 0) << "-13 shows as 0";
    // One missing item is enough to leave no score, even with the others computed.
    q.V.reset();
    EXPECT_FALSE(Score(q, true).score);
    EXPECT_FALSE(Score(Compute({}, 0, 0), true).score);
}

TEST(SkillScore, QuantitiesFromCounters)
{
    Counters c;
    c.KeyStrokeCount = 1200;
    c.EnterCount = 42;
    c.EnterBytes = 2100;
    c.UndoCount = 2;
    c.UndoBytes = 100;
    c.BackSpaceCount = 15;
    c.EscBytes = 30;
    c.ConvertKeyCount = 300;
    c.ConversionCount = 200;
    // B stays in bytes, 2100 - 100 = 2000, and the rates use its half. 1000 characters in 600 s
    // are 100 a minute, and 600 s over 42 - 2 lines are 15 s.
    const Quantities q = Compute(c, 600, 1250);
    EXPECT_EQ(q.B, 2000);
    EXPECT_EQ(q.D, 125);
    EXPECT_EQ(q.S, 100);
    EXPECT_EQ(q.E, 83);
    EXPECT_EQ(q.R, 80);
    EXPECT_EQ(q.U, 5);
    EXPECT_EQ(q.W, 3);
    EXPECT_EQ(q.I, 15);
    EXPECT_EQ(q.H, 25);
    EXPECT_EQ(q.V, 66);
    const Quantities none = Compute({}, 0, 0);
    // Tests whether the optionals hold anything, so a computed 0 would fail here too.
    EXPECT_FALSE(none.D || none.S || none.E || none.R || none.U || none.W || none.I || none.H || none.V);
}

TEST(SkillScore, VerdictsByTens)
{
    // The scores sit on the edges of their bands: 60 and 180 open one, 89 and 179 are the last of
    // theirs.
    const struct {
        int score;
        const char* first;
    } cases[] = {{0, "入力技能がパソコン要約筆記に必要な最低レベルに達していません。"},
                 {60, "パソコン要約筆記に必要な最低レベルぎりぎりです。"},
                 {89, "基準レベルです。目標レベルを目指してください。"},
                 {179, "この得点を出せる人は、日本で数人です。あなたの名前を当てることができるように思います。(笑)"},
                 {180, "180点を越える人がいるとは予想しませんでした。私の負けです。ビールを一杯ごちそうしますから、横浜に来た時は連絡してくださいな。(^^)"}};
    for (const auto& c : cases)
        EXPECT_EQ(Verdict(c.score).front(), sj(c.first)) << c.score;
    // The loop reads only the first line; below 60 a second one follows, the advice to type slowly
    // but surely.
    EXPECT_EQ(Verdict(59).size(), 2u);
}

} // namespace
} // namespace mirelo::input::skill
