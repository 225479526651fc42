// The correction notice on the wire, what a receiver takes of one, and the
// replacement in the newest rows of the display text.
#include "suite/correction/correction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::correction {
namespace {

using text::sj;

// Ends every line with CR LF, the last one included, so n lines make n complete rows; an empty
// list gives an empty text.
std::string joined(const std::vector<std::string>& lines)
{
    std::string t;
    for (const std::string& l : lines)
        t += l + "\r\n";
    return t;
}

TEST(CorrectionNotice, TheWindowsDefaultsGoAsTheseBytes)
{
    const CorrectionNotice n{sj("入力部"), sj("にゅうりょくぶ"), false, kLastOccurrence, 0};
    // CP932 bytes of the two texts, then the flag as a word and the position and colour as decimal
    // digits; kLastOccurrence goes out as 1. The comma after \xd4 also ends that hex escape,
    // otherwise the "fa" of "false" would be read as more hex digits.
    const std::string want = "\x93\xfc\x97\xcd\x95\x94,\x82\xc9\x82\xe3\x82\xa4\x82\xe8\x82\xe5\x82\xad\x82\xd4,false,1,0";
    EXPECT_EQ(encodeCorrectionNotice(n), want);
    // Decodes the literal, not the encoder's output, so each direction is held to the bytes on its
    // own.
    const ReceivedCorrection r = decodeCorrectionNotice(want);
    EXPECT_EQ(r.dropped, DropReason::None);
    EXPECT_EQ(r.notice, n);
}

TEST(CorrectionNotice, ASenderRefusesACommaAndAWireFormTheReceiversDrop)
{
    // Commas separate the fields on the wire, so one inside either text would shift all that
    // follow. The second argument is the length to judge, given apart from the notice: 1023 still
    // goes, 1024 is refused.
    EXPECT_EQ(checkOutgoing({"a,b", "c"}, 10), SendRefusal::Comma);
    EXPECT_EQ(checkOutgoing({"a", "c,"}, 10), SendRefusal::Comma);
    EXPECT_EQ(checkOutgoing({"a", "c"}, 1023), SendRefusal::None);
    EXPECT_EQ(checkOutgoing({"a", "c"}, 1024), SendRefusal::TooLong);
}

TEST(CorrectionNotice, AReceiverTakesFieldsWithinRangeAndDropsWhatIsNoNumber)
{
    struct Case {
        const char* what;
        std::string text;
        DropReason dropped;
        CorrectionNotice notice;
    };
    // Positions run from 0 to 5 and colours from 0 to 8. A number outside falls back instead of
    // dropping the notice: 9 becomes position 1 and -1 becomes colour 0. A field that is no number
    // drops it: in "a,b,new,true,1" the fourth field is "true", hence BadPosition. In the last
    // case the lone lead byte 0x81 turns into "@" without swallowing the comma behind it.
    const Case cases[] = {
        {"out of range: the last one and the first colour", "a,b,true,9,-1", DropReason::None, {"a", "b", true, 1, 0}},
        {"every field at its top", "a,b,x,5,8", DropReason::None, {"a", "b", false, 5, 8}},
        {"past the fifth comma ignored", "a,b,true,0,3,more,fields", DropReason::None, {"a", "b", true, 0, 3}},
        {"an empty old text is taken (it matches nothing)", ",x,false,1,0", DropReason::None, {"", "x", false, 1, 0}},
        {"a comma in the old text shifts the fields", "a,b,new,true,1", DropReason::BadPosition, {}},
        {"a missing position", "a,b,true", DropReason::BadPosition, {}},
        {"an empty colour", "a,b,true,1,", DropReason::BadColour, {}},
        {"nothing at all", "", DropReason::BadPosition, {}},
        {"texts cleaned", "a\x01,\x81,false,1,0", DropReason::None, {"a@", "@", false, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReceivedCorrection r = decodeCorrectionNotice(c.text);
        EXPECT_EQ(r.dropped, c.dropped);
        // A dropped notice is not compared; the {} in those cases only fills the field.
        if (c.dropped == DropReason::None) {
            EXPECT_EQ(r.notice, c.notice);
        }
    }
}

TEST(ApplyCorrection, TheChosenOccurrenceInTheLastRowsOnly)
{
    // Each row holds the old text once, so the row count alone decides which occurrences can be
    // reached: with 2 rows the one in the first line is out.
    const std::string two = joined({sj("前の入力部"), sj("一入力部"), sj("二入力部")});
    const std::string old = sj("入力部"), neu = sj("ＸＹ");
    struct Case {
        const char* what;
        std::string display;
        int rows;
        std::string old;
        // The position counts from the end: 1 is the last occurrence, 2 the one before it, 0
        // stands for all of them. Colour n is written as tag n + 1 before the new text and `0
        // after it, so 1 gives `2ＸＹ`0; kNoColour writes no tags.
        int position, colour;
        std::string want; // empty: unchanged
    };
    // Matches may start at any character: in ああああ the old text ああ fits at the first, second and
    // third letter, and position 1 takes the third, which leaves ああ in front.
    const Case cases[] = {
        {"the last", two, 2, old, 1, kNoColour, joined({sj("前の入力部"), sj("一入力部"), sj("二ＸＹ")})},
        {"the second", two, 2, old, 2, kNoColour, joined({sj("前の入力部"), sj("一ＸＹ"), sj("二入力部")})},
        {"the third is outside the last two rows: nothing", two, 2, old, 3, kNoColour, ""},
        {"every one, tag 2 (wire 1)", two, 2, old, 0, 1,
         joined({sj("前の入力部"), sj("一`2ＸＹ`0"), sj("二`2ＸＹ`0")})},
        {"every one over all rows", two, 3, old, 0, kNoColour, joined({sj("前のＸＹ"), sj("一ＸＹ"), sj("二ＸＹ")})},
        {"a digit after a backquote is a tag's", joined({"`1a1"}), 5, "1", 0, kNoColour, joined({"`1a" + sj("ＸＹ")})},
        {"the tag digit never, whatever the position", joined({"`1a"}), 5, "1", 1, kNoColour, ""},
        {"two letters in four, the last: the third letter", joined({sj("ああああ")}), 5, sj("ああ"), 1, kNoColour,
         joined({sj("ああＸＹ")})},
        {"a match at the very start goes on", joined({sj("ああ一ああ")}), 5, sj("ああ"), 1, kNoColour,
         joined({sj("ああ一ＸＹ")})},
        {"at the very start, the second", joined({sj("ああ一ああ")}), 5, sj("ああ"), 2, kNoColour,
         joined({sj("ＸＹ一ああ")})},
        {"an empty old text matches nothing", two, 5, "", 0, kNoColour, ""},
        {"fewer than the fifth", two, 5, old, 5, kNoColour, ""},
        // チ is 83 60: its second byte opens no tag.
        {"a trail byte 0x60 is no backquote", joined({sj("チ1")}), 5, "1", 1, kNoColour, joined({sj("チＸＹ")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AppliedCorrection a = applyCorrection(c.display, c.rows, c.old, neu, c.position, c.colour);
        // An empty want stands for the display as it was, and the replaced count must then be 0.
        const std::string want = c.want.empty() ? c.display : c.want;
        EXPECT_EQ(a.text(c.display), want);
        EXPECT_EQ(a.replaced > 0, !c.want.empty());
        if (a.replaced > 0) {
            // The display up to firstChange has to be the same before and after, so that a caller
            // can keep that part and rewrite only the rest.
            EXPECT_EQ(a.text(c.display).substr(0, a.firstChange), c.display.substr(0, a.firstChange));
        }
    }
}

TEST(ApplyCorrection, TheTelopTextNamesBothPlainTexts)
{
    EXPECT_EQ(correctionTelopText(sj("入力部"), sj("にゅうりょくぶ")), sj("訂正：「入力部」→「にゅうりょくぶ」"));
}

} // namespace
} // namespace mirelo::correction
