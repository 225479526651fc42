// The telop's settings block as a sender writes it and a receiver reads it,
// the run's arithmetic and the tagged text's drawing.
#include "suite/telop/telop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::telop {
namespace {

using text::sj;

TEST(TelopBlock, KeyLinesCarryTheBlocksOwnCommentsAndTheSwitchesWords)
{
    TelopValues v;
    v.text = "a:b";
    v.hideAtEnd = false;
    v.font.Bold = true;
    // The colon separates a line's fields, so one left in the text would cut the value short: the
    // parser takes only the second field, which here would be "a".
    EXPECT_EQ(keyLine(v, 504), "504:a" + sj("：") + "b:" + sj("表示文字列")) << "a colon travels full width";
    EXPECT_EQ(keyLine(v, 505), "505:false:" + sj("終了時消さない"));
    EXPECT_EQ(keyLine(v, 518), "518:true:" + sj("メインウィンドの上に表示"));
    // The colour travels as a signed 32-bit number: the bits 0x80000008 read as -2147483648 + 8.
    EXPECT_EQ(keyLine(v, 512), "512:-2147483640:" + sj("表示のフォントの色"));
    // Bold was switched on above and italic was not; a style that is off is still sent, with "!"
    // before its name.
    EXPECT_EQ(keyLine(v, 515), "515:fsbold:" + sj("表示部のフォントスタイル：ｂｏｌｄ"));
    EXPECT_EQ(keyLine(v, 516), "516:!fsItalic:" + sj("表示部のフォントスタイル：Ｉｔａｌｉｃ"));
    const std::vector<Bytes> without = buildTelopSettings(v, false);
    // The flag adds the settings lines: 9 lines without them, 22 with them. The header comes
    // first, as the parser accepts nothing without it.
    ASSERT_EQ(without.size(), 9u);
    EXPECT_EQ(without[0], headerLine());
    EXPECT_EQ(buildTelopSettings(v, true).size(), 22u);
}

TEST(TelopBlock, ALineFitsWhenItsWireFormStaysUnderTheReceiversLimit)
{
    EXPECT_TRUE(fitsTelopDatagram(std::string(1023, 'x'), false));
    EXPECT_FALSE(fitsTelopDatagram(std::string(1024, 'x'), false));
    // With the cipher the enlarged size counts: 765 bytes become 765 / 3 * 4 = 1020, but 766 round
    // up to 256 groups of three and so to 1024, which is already too long.
    EXPECT_TRUE(fitsTelopDatagram(std::string(765, 'x'), true));
    EXPECT_FALSE(fitsTelopDatagram(std::string(766, 'x'), true));
}

TEST(TelopBlock, ABlockLeavesWholeAsTheCipherMakesItOrNotAtAll)
{
    // A stand-in cipher that makes four bytes of three, as the comm
    // cipher's Base64 does.
    const auto base64Sized = [](const Bytes& l) { return Bytes((l.size() + 2) / 3 * 4, 'B'); };
    const auto plain = [](const Bytes& l) { return l; };
    struct Case {
        const char* name;
        std::size_t longest;
        bool cipher;
        bool goes;
    };
    const Case cases[] = {
        {"plain, 1023 bytes", 1023, false, true},
        {"plain, 1024 bytes", 1024, false, false},
        {"enciphered to 1020 bytes", 765, true, true},
        {"enciphered to 1024 bytes", 766, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The long line stands between two short ones, so a refusal shows that one bad line holds
        // back its neighbours too.
        const std::vector<Bytes> lines{headerLine(), std::string(c.longest, 'x'), showLine()};
        // The two lambdas have different types, so both are wrapped in std::function to give the
        // conditional one common type.
        const auto datagrams = telopBlockDatagrams(lines, c.cipher ? std::function<Bytes(const Bytes&)>(base64Sized)
                                                                   : std::function<Bytes(const Bytes&)>(plain));
        // This has to be an ASSERT, because the lines below dereference the optional.
        ASSERT_EQ(datagrams.has_value(), c.goes);
        if (!c.goes)
            continue;
        ASSERT_EQ(datagrams->size(), 4u) << "the lines and the end line";
        EXPECT_EQ((*datagrams)[1].size(), c.cipher ? (c.longest + 2) / 3 * 4 : c.longest);
        // The end line goes through the cipher like the others, so a receiver has to decipher it
        // before it can recognise the end.
        EXPECT_EQ(datagrams->back(), c.cipher ? base64Sized(Bytes(kEndLine)) : Bytes(kEndLine));
    }
    EXPECT_EQ(telopTooLongMessage(), sj("お知らせの文字列が長すぎるため送信できません。"));
}

TEST(TelopCollector, AHeaderStartsANewBlockAndABlockStopsGrowing)
{
    TelopCollector c;
    EXPECT_FALSE(c.take(headerLine()));
    EXPECT_FALSE(c.take("504:old:x"));
    // The "$end$" of that block was lost.
    EXPECT_FALSE(c.take(headerLine()));
    // The second header threw away "504:old:x"; without that, the lines of two blocks would be
    // merged once an end line was lost.
    EXPECT_FALSE(c.take("504:new:x"));
    const auto block = c.take("$end$");
    ASSERT_TRUE(block);
    // The closing "$end$" only hands the block over and is not part of it.
    EXPECT_EQ(*block, (std::vector<Bytes>{headerLine(), "504:new:x"}));
    EXPECT_TRUE(c.pending().empty());

    // No header precedes these lines, yet they are collected: the collector only caps their
    // number, and refusing a block without a header is left to parseTelopBatch.
    for (int i = 0; i < 1000; ++i)
        c.take("504:x:x");
    EXPECT_EQ(c.pending().size(), kMaxTelopBatchLines);
}

settings::KeyTable boundedKeys()
{
    settings::KeySpec interval;
    interval.key = 509;
    interval.window = "TForm15";
    interval.control = "Edit2";
    interval.form = settings::ValueForm::Integer;
    interval.bound = {settings::Bound::Count, 0, 1000};
    // The copy keeps the window and the integer form of the first key; only what differs is set
    // below.
    settings::KeySpec height = interval;
    height.key = 500;
    height.control = "";
    height.property = settings::Property::Height;
    height.bound = {settings::Bound::Height, 0, 0};
    // Only 500 and 509 are in this table. The cases below still expect 504, 505, 900 and 901 to
    // apply, so those do not depend on it.
    return settings::KeyTable({height, interval});
}

TEST(TelopParse, LinesApplyInOrderWithinTheirKeysBounds)
{
    const settings::KeyTable keys = boundedKeys();
    const settings::ScreenArea desktop{0, 0, 1024, 768};
    struct Case {
        const char* what;
        std::vector<Bytes> lines;
        bool settingsOff;
        bool accepted;
        std::vector<TelopItem> items;
    };
    const Bytes h = headerLine();
    // Numbers are clamped, not refused: 99999 becomes 1000 and -5 becomes 0. A line that cannot be
    // used is skipped and the rest go on, but one with ten colons ends the reading: the 505 before
    // it stays, the 900 after it is lost.
    const std::vector<Case> cases{
        {"no header: nothing", {"504:x:y", "900:true:z"}, false, false, {}},
        {"in order", {h, "504:hi:c", "505:false:c", "900:true:c"}, false, true,
         {{504, "hi"}, {505, "false"}, {900, "true"}}},
        {"a number beyond its bound is taken at the bound", {h, "509:99999:c", "500:-5:c"}, false, true,
         {{509, "1000"}, {500, "0"}}},
        {"no integer key, unknown key, no integer number: skipped", {h, "x:1:c", "777:1:c", "509:fast:c", "504:t:c"},
         false, true, {{504, "t"}}},
        {"ten colons end the block there", {h, "505:true:c", "504:a:b:c:d:e:f:g:h:i:c", "900:true:c"}, false, true,
         {{505, "true"}}},
        {"nine colons still apply, their value the second field", {h, "504:a:b:c:d:e:f:g:h"}, false, true,
         {{504, "a"}}},
        {"settings off: text, show and stop only", {h, "505:false:c", "504:t:c", "507:false:c", "901:true:c"}, true,
         true, {{504, "t"}, {901, "true"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReceivedTelop r = parseTelopBatch(c.lines, keys, desktop, c.settingsOff);
        // Accepted speaks for the block as a whole, so it stays true when single lines are
        // skipped.
        EXPECT_EQ(r.accepted, c.accepted);
        EXPECT_EQ(r.items, c.items);
    }
}

TEST(TelopRun, TicksMoveTheTextUntilItPassesTheLimitThenRepeatOrEnd)
{
    // A text 100 wide on a surface 200 wide, 60 a tick: drawn at 200, 140
    // ... -100, then over (the limit is -120).
    TelopRun run;
    std::vector<int> xs;
    TelopTick t;
    // Each tick reports the current position and then steps on. -100 is still inside the limit of
    // -120, while the next position, -160, is past it and ends the run.
    while ((t = run.tick(200, TelopRun::limit(false, 100), 60, false, 0)).kind == TelopTick::Kind::Draw)
        xs.push_back(t.x);
    EXPECT_EQ(xs, (std::vector<int>{200, 140, 80, 20, -40, -100}));
    EXPECT_EQ(t.kind, TelopTick::Kind::End);
    // The offset is back at zero, so the next run starts from the right edge again.
    EXPECT_EQ(run.offset, 0);

    struct Case {
        const char* what;
        int count;
        std::vector<TelopTick::Kind> ends;
    };
    using K = TelopTick::Kind;
    for (const Case& c : {Case{"count 0 repeats endlessly", 0, {K::Restart, K::Restart, K::Restart}},
                          Case{"count 1 runs once", 1, {K::End}}, Case{"count 3 runs three times", 3,
                                                                       {K::Restart, K::Restart, K::End}}}) {
        SCOPED_TRACE(c.what);
        TelopRun again;
        // The caller loads the counter before the first run; tick() gets the count as well, so
        // that it can reload it at the end.
        again.repeatsLeft = c.count;
        std::vector<K> seen;
        // The loop is bounded by the expected number of endings, since a count of 0 would never
        // stop by itself.
        while (seen.size() < c.ends.size()) {
            // The step of 9999 makes every run two ticks long: one draw at 10, then one past the
            // limit of 0. Draws are left out so that only the endings are compared.
            const TelopTick tick = again.tick(10, 0, 9999, true, c.count);
            if (tick.kind != K::Draw)
                seen.push_back(tick.kind);
        }
        EXPECT_EQ(seen, c.ends);
        if (c.count > 0) {
            EXPECT_EQ(again.repeatsLeft, c.count) << "reloaded at the end";
        }
    }
}

TEST(TelopRun, StopAtTheLeftEdgeWithAHugeStepDrawsOnceAtTheRightEdge)
{
    TelopRun run;
    // The position is tested before the step is added, so even a step far wider than the surface
    // gives one draw at 500; the next position, -9499, is over.
    const TelopTick first = run.tick(500, TelopRun::limit(true, 300), 9999, false, 0);
    EXPECT_EQ(first.kind, TelopTick::Kind::Draw);
    EXPECT_EQ(first.x, 500);
    EXPECT_EQ(run.tick(500, TelopRun::limit(true, 300), 9999, false, 0).kind, TelopTick::Kind::End);
}

TEST(TelopRun, TheStripIsTheFontsSizeTimes129Plus8)
{
    // The size is multiplied by 129 / 100, cut to a whole number, and 8 is added: 36 gives 46.44,
    // so 46 + 8 = 54. Size 9 shows the cut, as 11.61 counts as 11 and gives 19, not 20.
    EXPECT_EQ(telopStripHeight(36), 54);
    EXPECT_EQ(telopStripHeight(9), 19);
    EXPECT_EQ(telopStripHeight(1), 9);
}

} // namespace
} // namespace mirelo::telop
