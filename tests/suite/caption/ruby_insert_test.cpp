// The ruby insertion over a display text: which occurrences of the base
// get the markup, which stay, and that tags are told from trail bytes.
#include "suite/caption/ruby_insert.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace mirelo::caption {
namespace {

using text::sj;

// The text form of a display buffer: every line ends with CR LF.
std::string display(std::initializer_list<const char*> utf8Lines)
{
    std::string t;
    // The CR LF goes on after the conversion, so offsets into the result count CP932 bytes, not
    // characters. An empty list gives an empty text.
    for (const char* l : utf8Lines)
        t += sj(l) + "\r\n";
    return t;
}

TEST(RubySearchStart, TwoBytesBeforeTheLastRowsOrTheStart)
{
    // With their CR LF the lines start at bytes 0, 6, 10 and 14 of 18.
    const std::string t = display({"aaaa", "bb", "cc", "dd"});
    // The last three lines start at 6; the search starts at their CR LF.
    EXPECT_EQ(rubySearchStart(t, 3), 4u);
    // The last row starts at 14, and two bytes back is 12, or 18 - 6.
    EXPECT_EQ(rubySearchStart(t, 1), t.size() - 6);
    // Fewer lines than rows: from the start.
    EXPECT_EQ(rubySearchStart(t, 4), 0u);
    EXPECT_EQ(rubySearchStart(t, 40), 0u);
    EXPECT_EQ(rubySearchStart("", 6), 0u);
    // With no rows the two bytes come off the end of the text: 18 - 2 = 16.
    EXPECT_EQ(rubySearchStart(t, 0), t.size() - 2);
}

// text and expected already hold CP932 bytes; base and reading are UTF-8 until the loop converts
// them. An expected equal to text means nothing may change.
struct Case {
    const char* name;
    std::string text;
    int rows;
    const char* base;
    const char* reading;
    std::string expected;
};

TEST(InsertRuby, MarksTheUsableOccurrencesOfTheNewestRows)
{
    // In CP932 チ is 0x83 0x60 and ア is 0x83 0x41, so a plain byte search would see a backquote in
    // the one and an A in the other.
    const Case cases[] = {
        {"both occurrences in the rows, none above them",
         display({"入力部は上", "x", "入力部と入力部", "y", "z"}), 3, "入力部", "にゅうりょくぶ",
         display({"入力部は上", "x", "`rにゅうりょくぶ`s入力部と`rにゅうりょくぶ`s入力部", "y", "z"})},
        {"a second reading replaces the first", display({"x", "`rにゅう`s入力部です"}), 3, "入力部", "いりょく",
         display({"x", "`rいりょく`s入力部です"})},
        {"inside a reading: passed over", display({"x", "`r入力部`s本文"}), 3, "入力部", "よみ",
         display({"x", "`r入力部`s本文"})},
        {"right after a backquote: passed over", display({"x", "a`red"}), 3, "red", "よみ", display({"x", "a`red"})},
        {"チ before s is no closing tag", display({"x", "`rx`s前チs入力部", "入力部チs"}), 3, "入力部", "よみ",
         display({"x", "`rx`s前チs`rよみ`s入力部", "`rよみ`s入力部チs"})},
        {"チ right before the base is no backquote", display({"x", "チ入力部"}), 3, "入力部", "よみ",
         display({"x", "チ`rよみ`s入力部"})},
        {"fewer lines than rows: from the first byte on", display({"入力部"}), 6, "入力部", "よみ",
         display({"`rよみ`s入力部"})},
        {"a trail byte is no match", display({"x", "ア入力"}), 3, "A", "よみ", display({"x", "ア入力"})},
        {"a closing tag without its opening one in the line: nothing above it goes",
         display({"x", "`rよみ", "a`s入力部"}), 3, "入力部", "よみ", display({"x", "`rよみ", "a`s`rよみ`s入力部"})},
        {"an empty reading", display({"x", "入力部"}), 3, "入力部", "", display({"x", "`r`s入力部"})},
        {"nothing to find", display({"x", "y"}), 3, "入力部", "よみ", display({"x", "y"})},
        {"an empty display", "", 6, "入力部", "よみ", ""},
        {"a text without its last line break: an old markup before the rows stays",
         sj("`rよ`s字") + "\r\nxxxxxxxx", 1, "字", "かな", sj("`rよ`s`rかな`s字") + "\r\nxxxxxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RubyInsertion r = insertRuby(c.text, c.rows, sj(c.base), sj(c.reading));
        EXPECT_EQ(text::toUtf8(r.text), text::toUtf8(c.expected));
        if (c.text == c.expected) {
            EXPECT_EQ(r.firstChange, std::string::npos);
        } else {
            // npos fails here and ends the test before it could index past r.text below.
            ASSERT_LT(r.firstChange, r.text.size());
            EXPECT_EQ(r.text.substr(0, r.firstChange), c.text.substr(0, r.firstChange));
            // The place may fall inside a character: when いりょく replaces にゅう, い (0x82 0xA2) and に
            // (0x82 0xC9) share their lead byte at 5, so the texts first differ at byte 6.
            EXPECT_NE(r.text[r.firstChange], c.text[r.firstChange]);
        }
    }
}

TEST(InsertRuby, TheSamePairTwiceLeavesOneMarkup)
{
    const std::string t = display({"x", "入力部と入力部"});
    const RubyInsertion once = insertRuby(t, 3, sj("入力部"), sj("よみ"));
    const RubyInsertion twice = insertRuby(once.text, 3, sj("入力部"), sj("よみ"));
    EXPECT_EQ(twice.text, once.text);
    EXPECT_EQ(twice.firstChange, std::string::npos);
    // Occurrences that get the same markup again still count, so this is 2 although no byte
    // changed.
    EXPECT_EQ(twice.marked, 2);
}

// An empty string matches at every position, so an empty base must leave the text alone and count
// nothing.
TEST(InsertRuby, AnEmptyBaseChangesNothing)
{
    const std::string t = display({"x", "y"});
    const RubyInsertion r = insertRuby(t, 3, "", sj("よみ"));
    EXPECT_EQ(r.text, t);
    EXPECT_EQ(r.marked, 0);
}

} // namespace
} // namespace mirelo::caption
