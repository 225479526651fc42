// The typing-skill report's lines, byte for byte, with and without
// commentary, and the warnings that leave the score invalid.
#include "input-edition/main_window/skill_report.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mirelo::input::skill {
namespace {

using text::sj;

// 1250 characters shown, 40 lines that stayed, some corrections.
Counters measured()
{
    // The byte counts are CP932 bytes, two to a full-width character, and the report halves them:
    // 2100 entered become 1050 characters, 100 undone become 50, 30 escaped become 15.
    // BackSpaceCount is taken as characters as it stands. 42 Enters less 2 undos leave the 40
    // lines.
    Counters c;
    c.KeyStrokeCount = 1200;
    c.EnterCount = 42;
    c.EnterBytes = 2100;
    c.UndoCount = 2;
    c.UndoBytes = 100;
    c.EscCount = 1;
    c.EscBytes = 30;
    c.BackSpaceCount = 15;
    c.ConvertKeyCount = 300;
    c.ConversionCount = 200;
    c.ReceivedUndoCount = 3;
    c.ReceivedUndoBytes = 20;
    return c;
}

// Fixed text that does not follow the seconds a test passes in: a report over 0 seconds still
// shows 0:15:00. The first three fields bring their own labels, while the duration gets its label
// from the report.
const ReportHead kHead{sj("月日:2026/12/16"), sj("開始:9:00:00"), sj("終了:9:15:00"), "0:15:00"};

// Runs the whole chain: counters to quantities, quantities to points, all of it to lines. The flag
// one goes to both Score and ReportLines, which must be given the same value, since it chooses the
// criteria for the points as well as the wording.
std::vector<std::string> report(const Counters& c, int seconds, int shown, bool one, bool commentary,
                                const ReportHead& head = kHead)
{
    const Quantities q = Compute(c, seconds, shown);
    return ReportLines(head, c, q, Score(q, one), one, commentary);
}

// The literals are UTF-8 but the report is CP932, so they are converted before the byte-for-byte
// comparison.
std::vector<std::string> cp932(std::initializer_list<const char*> utf8)
{
    std::vector<std::string> out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

// The head and the measured data are the same in every report of these
// counters.
const std::initializer_list<const char*> kMeasured = {
    "",
    "------------------",
    "月日:2026/12/16",
    "開始:9:00:00",
    "終了:9:15:00",
    "時間:0:15:00",
    "----計測されたデータ--------------",
    "表示文字数（全角）:1250",
    "キーストローク数:1200",
    "表示（Enter）の回数:42",
    "入力（Enter）した文字数:1050",
    "Undoの回数:2",
    "Undoで入力部に戻した文字数:50",
    "ESCの回数:1",
    "ESCした文字数:15",
    "BackSpaceの回数:15",
    "変換の回数:200",
    "変換キーを押した回数:300",
    "受信したUndoの回数:3",
    "受信したUndoで消した文字数:10",
};

std::vector<std::string> withMeasured(std::initializer_list<const char*> rest)
{
    std::vector<std::string> out = cp932(kMeasured);
    for (const std::string& l : cp932(rest))
        out.push_back(l);
    return out;
}

// One inputter, 15 minutes: the points add up to -12, shown as 0; the share
// of 80 % is warned of twice.
TEST(SkillReport, WithCommentaryOneInputter)
{
    // The figures are rounded down. 1250 characters in 900 s are 83 a minute; the 1000 that stayed
    // are 66 a minute, 83 % of 1200 keystrokes and 80 % of what was shown. 50 undone are 5 %, 15
    // escaped plus 15 backspaced 3 %. 900 s over 40 lines are 22 s, 1000 characters over them 25,
    // and 200 of 300 conversions 66 %.
    const std::vector<std::string> expected = withMeasured({
        "----　判定　--------------",
        "得点は、判定基準に示す点を通る直線として計算しています。",
        "＜1人入力＞",
        "■表示速度（字／分）=表示文字数/時間",
        "表示部に表示された1分間当たりの文字数です。受信した文字数も含みます。",
        "表示速度(受信含む):83字／分",
        "■入力速度=自分の入力文字数－Ｕｎｄｏで入力部に戻した文字数",
        "自分が入力した1分間当たりの文字数です。",
        "判定基準：100字/分→60点。120字/分→80点。140字/分→100点",
        "入力速度:66字／分",
        "入力速度点:26点",
        "■打鍵効率=100*（自分の入力文字数－Ｕｎｄｏ文字数）/キーストローク数",
        "1文字をキーを1回押して表示するのを効率100%として計算します。単語登録を活用すると効率が100%以上になる場合もあります。全角で計算しています。",
        "判定基準：50%以下→0点加点、60%→1点加算",
        "打鍵効率(字/打％):83%",
        "打鍵効率点(加点):3点",
        "■入力分担率=（自分の入力文字数－Ｕｎｄｏ文字数）／全表示文字数",
        "表示文字数のパートナーとの分担率です。全角で計算しています。",
        "入力分担率:80%",
        "【警告】一人入力が指定されていますが、分担率が100%ではありません。",
        "■Undo訂正率(%)=Ｕｎｄｏ文字数/(自分の入力文字数－Ｕｎｄｏ文字数)*100",
        "最終的に表示した文字数に対するUndoで戻した文字数の割合です。全角で計算しています。",
        "判定基準：3%→減点5。6%→減点10",
        "Undo訂正率:5%",
        "undo訂正率点(減点):-8点",
        "■入力部内訂正率(%)=(backspase文字数+ESC文字数)/(自分の入力文字数－Ｕｎｄｏ文字数) *100",
        "最終的に表示した文字数に対する入力部内で消した文字数の割合です。全角で計算しています。",
        "判定基準：3%→減点5。6%→減点10",
        "入力部内訂正率:3%",
        "入力部内訂正率点(減点):-5点",
        "■ 表示（Enter）間隔(秒)=入力時間(秒)/(表示（Enter）の数-Ｕｎｄｏの回数)",
        "表示（Enter）した間隔の平均時間です。受信した表示は含みません。",
        "判定基準：5秒→加点10。10秒→0。15秒→減点10",
        "表示間隔:22秒",
        "表示間隔点(加点/減点):-24点",
        "■一表示文字数=（自分の入力文字数－Ｕｎｄｏ文字数）/(表示（Enter）の数-Ｕｎｄｏの回数）",
        "Enterで表示した時の文の平均字数です。受信した表示は含みません。",
        "判定基準：20文字以下→減点なし。25文字→減点5",
        "一表示文字数:25字",
        "一表示文字数点(減点):-5点",
        "■変換効率=100*変換の回数/変換キーを押した全回数",
        "仮名漢字変換の効率です。変換キーを1回押して変換が完了することを100%とします。",
        "変換キーにはスペースキーを含みます。",
        "判定基準：50%以下→0点加点、60%→1点加算",
        "変換効率:66%",
        "変換効率点(加点):1点",
        "------------------",
        "入力技能判定結果",
        "判定基準：60点が最低レベル。80点が基準レベル。100点が目標レベル。",
        "入力技能点:0点",
        "【警告】一人入力が指定されていますが、分担率が100%ではありません。",
        "入力技能がパソコン要約筆記に必要な最低レベルに達していません。",
        "間違えながら速く入力するより、ゆっくりでも確実に入力する方が高得点となります。",
        "------------------",
    });
    // The sum behind the score is 26 + 3 - 8 - 5 - 24 - 5 + 1 = -12. The share earns no points
    // with one inputter; it only brings the warning.
    EXPECT_EQ(report(measured(), 900, 1250, true, true), expected);
}

TEST(SkillReport, WithoutCommentaryTwoInputters)
{
    // The same counters by the criteria for two: a speed of 66 gives 46 points instead of 26, 22 s
    // a line cost 2 instead of 24, and the share of 80 % now costs 25 instead of raising a
    // warning. 46 + 3 - 25 - 8 - 5 - 2 - 5 + 1 = 5.
    const std::vector<std::string> expected = withMeasured({
        "----　判定　--------------",
        "＜2人入力＞",
        "表示速度(受信含む):83字／分",
        "入力速度:66字／分",
        "入力速度点:46点",
        "打鍵効率(字/打％):83%",
        "打鍵効率点(加点):3点",
        "入力分担率:80%",
        "入力分担率点(減点):-25点",
        "Undo訂正率:5%",
        "undo訂正率点(減点):-8点",
        "入力部内訂正率:3%",
        "入力部内訂正率点(減点):-5点",
        "表示間隔:22秒",
        "表示間隔点(加点/減点):-2点",
        "一表示文字数:25字",
        "一表示文字数点(減点):-5点",
        "変換効率:66%",
        "変換効率点(加点):1点",
        "------------------",
        "入力技能判定結果",
        "入力技能点:5点",
        "入力技能がパソコン要約筆記に必要な最低レベルに達していません。",
        "間違えながら速く入力するより、ゆっくりでも確実に入力する方が高得点となります。",
        "------------------",
    });
    EXPECT_EQ(report(measured(), 900, 1250, false, false), expected);
}

// The lines between "入力技能判定結果" and the closing rule.
std::vector<std::string> result(const std::vector<std::string>& lines)
{
    // The heading has to be among the lines, as the range starts one past it; the last line, the
    // closing rule, is left out.
    const auto from = std::find(lines.begin(), lines.end(), sj("入力技能判定結果"));
    return {from + 1, lines.end() - 1};
}

TEST(SkillReport, TheVerdictNeedsMoreThanTenMinutes)
{
    // Two inputters who share evenly, 20 characters a line every 10 s: 120
    // points, one less a second later.
    Counters c = measured();
    // With no corrections left, undo and correction rates are 0 % and cost nothing.
    c.UndoBytes = c.EscBytes = c.BackSpaceCount = 0;
    c.UndoCount = 0;
    // 60 lines in 600 s are 10 s each, worth 10 points for two inputters. 1200 characters are 20 a
    // line, which costs nothing, and 120 a minute, worth 100. They also equal the 1200 keystrokes:
    // 100 % gives 5 points.
    c.EnterCount = 60;
    c.EnterBytes = 2400; // 120 a minute over 600 s, 50 % of 2400 shown
    // Equal to the 300 presses of the conversion key, so 100 % and the last 5 points of the 120.
    // At 601 s the speed falls to 119 and takes one point with it, while the interval still rounds
    // down to 10 s.
    c.ConversionCount = 300;
    const struct {
        int seconds;
        std::vector<std::string> result;
    } cases[] = {
        {600, cp932({"入力技能点:120点", "入力時間が10分に満たないため判定は不正確と思われます。"})},
        {601, cp932({"入力技能点:119点", "すばらしい！さらに上を目指してください。"})},
    };
    for (const auto& k : cases)
        EXPECT_EQ(result(report(c, k.seconds, 2400, false, false)), k.result) << k.seconds;
}

TEST(SkillReport, AnItemThatCannotBeComputedWarnsAndLeavesNoScore)
{
    // Two of the cases warn twice because two items divide by the same zero: with all text undone,
    // the undo and correction rates; with as many undos as Enters, the interval and the characters
    // a line. Equal counts are enough, the undos need not exceed the lines.
    const struct {
        const char* name;
        void (*change)(Counters&);
        int seconds;
        std::vector<std::string> warnings; // in the order they stand
    } cases[] = {
        {"no time", [](Counters&) {}, 0, cp932({"【警告】時間が0秒以下です。"})},
        {"no key", [](Counters& c) { c.KeyStrokeCount = 0; }, 900, cp932({"【警告】キーを一度も押していません。"})},
        {"all undone",
         [](Counters& c) { c.UndoBytes = c.EnterBytes; },
         900,
         cp932({"【警告】入力文字数からundo文字数を引くとマイナスになります。",
                "【警告】入力文字数からundo文字数を引くとマイナスになります。"})},
        {"more undos than lines",
         [](Counters& c) { c.UndoCount = c.EnterCount; },
         900,
         cp932({"【警告】表示に流した回数よりundoした回数の方が多い。", "【警告】表示に流した回数よりundoした回数の方が多い。"})},
        {"no conversion key", [](Counters& c) { c.ConvertKeyCount = 0; }, 900, cp932({"【警告】変換の回数が0です。"})},
    };
    for (const auto& k : cases) {
        // Fresh counters for each case, so that one change does not carry over into the next.
        Counters c = measured();
        k.change(c);
        // Two inputters, because with one the share of 80 % would add its own warning to the list.
        const std::vector<std::string> lines = report(c, k.seconds, 1250, false, true);
        std::vector<std::string> warnings;
        // The closing pointer to the warnings begins with the same mark; it is skipped here and
        // checked with the result below.
        for (const std::string& l : lines)
            if (l.starts_with(sj("【警告】")) && l != sj("【警告】を参照してください。"))
                warnings.push_back(l);
        EXPECT_EQ(warnings, k.warnings) << k.name;
        // Although commentary is on, the line with the 60, 80 and 100 point levels is absent when
        // there is no score.
        EXPECT_EQ(result(lines), cp932({"入力技能点:判定不能", "【警告】を参照してください。"})) << k.name;
    }
    // Without time there is no display speed at all, and no commentary of
    // the input speed before its warning.
    const std::vector<std::string> timeless = report(measured(), 0, 1250, false, true);
    for (const std::string& l : timeless)
        EXPECT_FALSE(l.starts_with(sj("表示速度")) || l.starts_with(sj("■表示速度")) || l.starts_with(sj("■入力速度")))
            << text::toUtf8(l);
}

TEST(SkillReport, CountsAndTimesAsText)
{
    EXPECT_EQ(IntToText(-12), "-12");
    // The smallest int has no positive counterpart, so a conversion that negates first would
    // overflow.
    EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
    EXPECT_EQ(DurationText(0), "0:00:00");
    // Hours stand without a leading zero, minutes and seconds with two digits; 86399 is the last
    // second before a full day.
    EXPECT_EQ(DurationText(86399), "23:59:59");
    EXPECT_EQ(DurationText(3723), "1:02:03");
}

} // namespace
} // namespace mirelo::input::skill
