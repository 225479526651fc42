// The template pre-roll's roll model: the F1 step over a roll's text, the
// telop line written and read back, the settings lines of rolls 2 and 3.
#include "input-edition/tool_windows/template_roll.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using namespace mirelo::input::roll;
using text::sj;

// A roll over a plain string, with the rich edit's line rules.
struct StringRoll final : RollText {
    // Line breaks are "\r\n" pairs only, and each position and length in this class counts bytes,
    // so a full-width cp932 character takes two.
    std::string text;
    int start = 0, length = 0;
    int scrolled = 0;

    // Holds the offset of each line's first byte. The 0 is put in first, so the list is never
    // empty and back() can be called even on an empty text. A final break adds an entry equal to
    // the text's size: "a\r\nb\r\n" gives {0, 3, 6}.
    std::vector<std::size_t> starts() const
    {
        std::vector<std::size_t> s{0};
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            s.push_back(at + 2);
        return s;
    }
    // The empty line after a final break isn't counted: "a\r\nb\r\n" has 2 lines, "a\r\nb" also 2,
    // and an empty text 0.
    int lineCount() const override
    {
        const auto s = starts();
        return static_cast<int>(s.back() == text.size() ? s.size() - 1 : s.size());
    }
    Bytes line(int i) const override
    {
        // An index at or past the count reads as an empty line. Without this, the index into
        // starts() could run past its end.
        if (i >= lineCount())
            return {};
        const auto s = starts();
        const std::size_t from = s[static_cast<std::size_t>(i)];
        const std::size_t to = text.find("\r\n", from);
        return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }
    int lineStart(int i) const override
    {
        const auto s = starts();
        return i < static_cast<int>(s.size()) ? static_cast<int>(s[static_cast<std::size_t>(i)])
                                              : static_cast<int>(text.size());
    }
    int lineAt(int pos) const override
    {
        int n = 0;
        for (std::size_t v : starts())
            if (v != 0 && static_cast<int>(v) <= pos)
                ++n;
        return n;
    }
    int selStart() const override { return start; }
    int selLength() const override { return length; }
    void select(int s, int l) override { start = s, length = l; }
    // Changes the text alone; the caret and selection stay at their old numbers until select() is
    // called. The caret positions the tests expect must therefore be set by the code under test.
    void replace(int s, int l, const Bytes& t) override
    {
        text.replace(static_cast<std::size_t>(s), static_cast<std::size_t>(l), t);
    }
    void scrollDown() override { ++scrolled; }
};

struct Sends final : StepSender {
    std::vector<Bytes> sent, rollLines;
    int tooLong = 0, starts = 0;
    // When set, send() answers true, which stands for a refused text, and records nothing.
    bool refuse = false;
    void inputStarts() override { ++starts; }
    bool send(const Bytes& t) override
    {
        if (refuse)
            return true;
        sent.push_back(t);
        return false;
    }
    void sendRollLine(const Bytes& l) override { rollLines.push_back(l); }
    void lineTooLong() override { ++tooLong; }
};

// The advance is passed as text because the step itself converts it to a number, and one test
// needs that to fail.
StepOptions opts(bool beforeCaret, bool deleteSent, bool above = false, bool batch = false, Bytes advance = "1")
{
    StepOptions o;
    o.beforeCaret = beforeCaret;
    o.deleteSent = deleteSent;
    o.appendToLineAbove = above;
    o.batch = batch;
    o.advance = std::move(advance);
    return o;
}

struct Case {
    const char* name;
    std::string text;
    int caret;
    StepOptions options;
    int presses;
    // The texts of all presses in order, while after and caretAfter are compared once, following
    // the last press.
    std::vector<std::string> sent;
    std::string after;
    int caretAfter;
};

TEST(TemplateRollStep, F1TableOfTheRollsEdgeCases)
{
    const std::string zen = sj("あいう"); // three full-width characters
    StepOptions plain;
    StepOptions deleting = opts(false, true);
    StepOptions byCaret = opts(true, true);
    StepOptions ontoAbove = opts(true, true, true);
    // In the row with four presses, the first finds the caret at 0, sends "" and moves on one
    // character to 2. Each later press sends and deletes the character before the caret; the last
    // one empties the line, which goes with its break and leaves "z". In the row onto the line
    // above there is no such line, so the sent character becomes a new one: 2 bytes, a break of 2,
    // and an advance of 2 put the caret at 6.
    const std::vector<Case> cases{
        {"last line with a final break: then the empty line N", "a\r\nb\r\n", 3, plain, 2, {"b", ""}, "a\r\nb\r\n", 6},
        {"last line without a final break: sent again", "a\r\nb", 3, plain, 2, {"b", "b"}, "a\r\nb", 4},
        {"comment lines are skipped", "<-note\r\nx\r\n", 0, plain, 2, {"x"}, "<-note\r\nx\r\n", 11},
        {"deleting a whole line", "a\r\nb\r\nc", 3, deleting, 1, {"b"}, "a\r\nc", 3},
        {"before the caret, advance 1 over full-width characters", zen + "\r\nz", 0, byCaret, 4,
         {"", sj("あ"), sj("い"), sj("う")}, "z", 0},
        {"before the caret onto the line above, at line 0", zen, 2, ontoAbove, 1, {sj("あ")},
         sj("あ") + "\r\n" + sj("いう"), 6},
        {"the caret at a line's start sends an empty text", "ab", 0, opts(true, false), 1, {""}, "ab", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringRoll roll;
        roll.text = c.text;
        roll.start = c.caret;
        Sends s;
        // The roll and the sender live through all presses, so each press starts from the text and
        // caret the one before left.
        for (int i = 0; i < c.presses; ++i)
            stepF1(roll, c.options, s);
        EXPECT_EQ(s.sent, c.sent);
        EXPECT_EQ(roll.text, c.after);
        EXPECT_EQ(roll.start, c.caretAfter);
    }
}

TEST(TemplateRollStep, TheSentCharactersCollectAtTheEndOfTheLineAbove)
{
    StringRoll roll;
    roll.text = "x\r\n" + sj("あい");
    roll.start = 3;
    Sends s;
    const StepOptions o = opts(true, true, true);
    for (int i = 0; i < 3; ++i)
        stepF1(roll, o, s);
    EXPECT_EQ(s.sent, (std::vector<Bytes>{"", sj("あ"), sj("い")}));
    EXPECT_EQ(roll.text, "x" + sj("あい") + "\r\n") << "the used-up line stays, empty";
    // The roll is now 7 bytes with starts {0, 7}, so index 2 is past the list and lineStart()
    // gives the text's length, 7.
    EXPECT_EQ(roll.start, roll.lineStart(2));
}

TEST(TemplateRollStep, ALongPartIsNotSentAndStaysSelected)
{
    StringRoll roll;
    // The caret at 1024 puts exactly 1024 bytes before it, one more than may be sent.
    roll.text = std::string(1024, 'a') + "b";
    roll.start = 1024;
    Sends s;
    EXPECT_EQ(stepF1(roll, opts(true, false), s), StepOutcome::TooLong);
    EXPECT_TRUE(s.sent.empty());
    EXPECT_EQ(s.tooLong, 1);
    EXPECT_EQ(roll.start, 0);
    EXPECT_EQ(roll.length, 1024);
    // 1023 bytes go.
    roll.select(1023, 0);
    EXPECT_EQ(stepF1(roll, opts(true, false), s), StepOutcome::Sent);
    roll.select(0, 0);
    EXPECT_EQ(stepF1(roll, opts(false, false), s), StepOutcome::TooLong) << "the whole line of 1025 bytes";
    EXPECT_EQ(roll.start, 0);
}

TEST(TemplateRollStep, ARefusedTextLeavesTheRollAndTheCaretAsTheyWere)
{
    // Covers both ways of deleting, the whole line and the part before the caret: the text may go
    // from the roll only once send() has accepted it.
    for (const StepOptions& o : {opts(false, true), opts(true, true)}) {
        StringRoll roll;
        roll.text = "abc\r\nd";
        roll.start = 2;
        Sends s;
        s.refuse = true;
        EXPECT_EQ(stepF1(roll, o, s), StepOutcome::Refused);
        EXPECT_EQ(roll.text, "abc\r\nd");
        EXPECT_EQ(roll.start, 2);
        EXPECT_EQ(roll.length, 0);
    }
}

TEST(TemplateRollStep, AnAdvanceBoxWithoutANumberFailsBeforeAnythingIsSent)
{
    StringRoll roll;
    roll.text = "abc";
    roll.start = 2;
    Sends s;
    EXPECT_THROW(stepF1(roll, opts(true, true, false, false, "x"), s), text::ConvertError);
    EXPECT_TRUE(s.sent.empty());
    // The advance is converted before inputStarts() is called, so a bad number leaves no input
    // half begun.
    EXPECT_EQ(s.starts, 0);
    EXPECT_EQ(roll.text, "abc");
}

TEST(TemplateRollStep, ABatchWalksToItsEndLineOrAbortsAtTheRollsEnd)
{
    StringRoll roll;
    roll.text = "a\r\n<-c\r\n\r\n`@\r\nz";
    Sends s;
    EXPECT_EQ(stepF1(roll, opts(false, false, false, true), s), StepOutcome::Batch);
    // A batch passes lines through as they stand: the comment line and the empty line go too, and
    // the end line "`@" is sent as its last.
    EXPECT_EQ(s.rollLines, (std::vector<Bytes>{"a", "<-c", "", "`@"}));
    EXPECT_EQ(roll.lineAt(roll.start), 4);
    s.rollLines.clear();
    stepF1(roll, opts(false, false, false, true), s);
    EXPECT_EQ(s.rollLines, (std::vector<Bytes>{"z", "", "`*"})) << "the rest, line N and the abort";
    // Started on an end line, the batch is that line.
    roll.select(roll.lineStart(3), 0);
    s.rollLines.clear();
    stepF1(roll, opts(false, false, false, true), s);
    EXPECT_EQ(s.rollLines, std::vector<Bytes>{"`@"});
}

TEST(TemplateRollStep, PutBackInsertsAtTheCaretWithTheCaretBeforeIt)
{
    StringRoll roll;
    roll.text = "a\r\nc";
    roll.start = 3;
    // The selected "c" must survive: the text is inserted, not put in place of the selection, and
    // the selection is then dropped.
    roll.length = 1;
    putBack(roll, "b\r\n");
    EXPECT_EQ(roll.text, "a\r\nb\r\nc");
    EXPECT_EQ(roll.start, 3);
    EXPECT_EQ(roll.length, 0);
}

TEST(TemplateRollTelopLine, WrittenThenReadGivesTheSameTextAndSettings)
{
    telop::TelopValues v;
    v.text = sj("お知らせです");
    v.height = "120";
    v.left = "-5";
    v.repeat = true;
    v.font.Name = sj("ＭＳ ゴシック");
    v.font.Color = 255;
    v.font.Size = 20;
    v.font.Bold = true;
    v.stopAtLeft = true;
    const Bytes line = telopPreRollLine(v, true);
    // The text leads without a key, and 504 is missing from the numbers for that reason. 518 comes
    // straight after 505, so the basic settings 506 to 517 stand later in the line.
    EXPECT_TRUE(line.starts_with(v.text + ",500:120,501:640,502:0,503:-5,505:true,518:true,"));
    const TelopLineRead read = readTelopLine(line);
    ASSERT_FALSE(read.bad);
    // One item for each key from 500 to 524. The assertion ends the test on a mismatch, before
    // items[0] is read.
    ASSERT_EQ(read.items.size(), 25u);
    EXPECT_EQ(read.items[0], (telop::TelopItem{504, v.text}));
    const auto valueOf = [&](int key) {
        for (const auto& i : read.items)
            if (i.key == key)
                return i.value;
        return Bytes("(none)");
    };
    for (int key = 500; key <= 524; ++key) {
        if (key != 504) {
            EXPECT_EQ(valueOf(key), telop::valueText(v, key).value()) << key;
        }
    }
    // Without the basic settings: no 506 to 517.
    const TelopLineRead subset = readTelopLine(telopPreRollLine(v, false));
    // 25 items less the 12 basic ones.
    EXPECT_EQ(subset.items.size(), 13u);
    for (const auto& i : subset.items) {
        EXPECT_FALSE(i.key >= 506 && i.key <= 517) << i.key;
    }
}

TEST(TemplateRollTelopLine, TheReaderStopsAtTheFirstBadPieceAfterTheOnesBefore)
{
    struct R {
        const char* line;
        std::vector<telop::TelopItem> items;
        // Empty when the reader met no bad piece. That differs from Bytes{}, a bad piece that is
        // itself empty, as after a trailing comma.
        std::optional<Bytes> bad;
    };
    // The text ends at its first colon and the rest of that piece is dropped without an error.
    // Unknown keys such as 900 are passed over, but a key that is no number or a value that
    // doesn't convert stops the reading, so the 505 behind it is lost.
    const std::vector<R> rows{
        {"plain text", {{504, "plain text"}}, {}},
        {"", {{504, ""}}, {}},
        {"at 10:30 sharp", {{504, "at 10"}}, {}},
        {"t,505:false,", {{504, "t"}, {505, "false"}}, Bytes{}},
        {"t,x:1,505:true", {{504, "t"}}, Bytes("x")},
        {"t,512:red,505:true", {{504, "t"}}, Bytes("red")},
        {"t,900:true,999:1,521:true:extra", {{504, "t"}, {521, "true"}}, {}},
    };
    for (const R& r : rows) {
        SCOPED_TRACE(r.line);
        const TelopLineRead read = readTelopLine(r.line);
        EXPECT_EQ(read.items, r.items);
        EXPECT_EQ(read.bad, r.bad);
    }
}

TEST(TemplateRollSettings, LinesOfRollsTwoAndThree)
{
    EXPECT_EQ(htmlCoverNameLine("http://example.org/a.html"),
              "$set$618:*example.org/a.html" + sj(":urlの背景画名、*はｈｔｔｐ：／／の代わり"));
    // The scheme in any case; anything else goes as a local name.
    EXPECT_EQ(htmlCoverNameLine("HTTP://x"), "$set$618:*x" + sj(":urlの背景画名、*はｈｔｔｐ：／／の代わり"));
    EXPECT_EQ(htmlCoverValue("Http://X/a.html"), "*X/a.html");
    // With a single slash it isn't the scheme, so the name keeps its colon and the line gets the
    // other closing text.
    EXPECT_EQ(htmlCoverNameLine("http:/x"), "$set$618:http:/x" + sj(":デスクトップをhtmlでカバーするファイル名セット"));
    EXPECT_FALSE(holdsColon(htmlCoverValue("http://example.org/a.html")));
    EXPECT_TRUE(holdsColon(htmlCoverValue("https://example.org/")));
    EXPECT_FALSE(holdsColon(htmlCoverValue("HTTP://x")));
    for (const char* ok : {"1", "2", "100", "250"})
        EXPECT_TRUE(isScrollSpeed(ok)) << ok;
    // Zero, signs, a leading space, hex prefixes and fractions all fail, not just text without
    // digits.
    for (const char* bad : {"", "0", "-1", "x", " 2", "0x10", "$10", "2.5"})
        EXPECT_FALSE(isScrollSpeed(bad)) << bad;
}

TEST(TemplateRollFile, SizeNoticeFrom20000BytesAndFileLines)
{
    EXPECT_FALSE(sizeNotice(19999));
    ASSERT_TRUE(sizeNotice(20000));
    // The size is divided by 1024 and cut off: 20000 / 1024 is 19.5, shown as 19.
    EXPECT_TRUE(sizeNotice(20000)->starts_with(sj("読み込んだ前ロールは、　19Ｋバイトです。")));
    // A final break adds no empty line, while an empty line in the middle is kept. A lone "\n"
    // doesn't split.
    EXPECT_EQ(fileLines("a\r\n\r\nb\r\n"), (std::vector<Bytes>{"a", "", "b"}));
    EXPECT_EQ(fileLines("a\r\nb"), (std::vector<Bytes>{"a", "b"}));
    EXPECT_EQ(fileLines("a\nb"), std::vector<Bytes>{"a\nb"});
    EXPECT_TRUE(fileLines("").empty());
}

} // namespace
} // namespace mirelo::testing
