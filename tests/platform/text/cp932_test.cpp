#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QString>

namespace mirelo::text {
namespace {

// Every double-byte code CP932 assigns: lead 0x81-0x9F / 0xE0-0xFC, trail
// 0x40-0x7E / 0x80-0xFC. Those that map to a character must come back as the
// same two bytes (where CP932 has two codes for one character, the one the
// conversion prefers is the NEC-selected or IBM one: accept a different pair
// only if it maps to the same character).
TEST(Cp932Test, EveryValidDoubleByteCodeRoundTrips)
{
    int valid = 0, aliases = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            if (!isValidCp932(code))
                continue;
            ++valid;
            const QString q = toQString(code);
            ASSERT_EQ(q.size(), 1) << std::hex << lead << " " << trail;
            const std::string back = fromQString(q);
            if (back != code) {
                ++aliases;
                EXPECT_EQ(toQString(back), q) << std::hex << lead << " " << trail;
            }
        }
    }
    EXPECT_GT(valid, 7000); // JIS X 0208 with the NEC and IBM extensions and user area
    EXPECT_LT(aliases, 800);
}

TEST(Cp932Test, ConversionTable)
{
    struct Case {
        const char* utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"あ", "\x82\xA0"},
        {"ｶﾅ", "\xB6\xC5"},
        {"表", "\x95\x5C"},       // trail byte 0x5C, the backslash code
        {"～", "\x81\x60"},       // full-width tilde
        {"①", "\x87\x40"},       // NEC extension
        {"€", "?"},              // outside CP932
        {"a😀b", "a?b"},          // outside the BMP
        {"한", "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sj(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(fromQString(QString::fromUtf8(c.utf8)), c.cp932) << c.utf8;
    }
    EXPECT_EQ(toUtf8("\x82\xA0"), "あ");
    // A broken pair becomes the replacement character, the rest survives.
    EXPECT_EQ(toQString("a\x81"), QString::fromUtf8("a\xEF\xBF\xBD"));
    EXPECT_FALSE(isValidCp932("\x81\x20"));
    EXPECT_TRUE(isValidCp932(sj("混じりmixed")));
}

TEST(Cp932Test, LeadByteWalking)
{
    const std::string s = "a" + sj("表") + "b" + sj("あ"); // a 95 5C b 82 A0
    EXPECT_EQ(charLengthAt(s, 0), 1u);
    EXPECT_EQ(charLengthAt(s, 1), 2u);
    EXPECT_TRUE(isTrailByteAt(s, 2));  // the 0x5C is a trail byte here
    EXPECT_FALSE(isTrailByteAt(s, 3));
    EXPECT_EQ(safeCut(s, 2), 1u);      // never splits the pair
    EXPECT_EQ(safeCut(s, 3), 3u);
    EXPECT_EQ(safeCut(s, 100), s.size());
    EXPECT_EQ(charCount(s), 4u);
    EXPECT_EQ(charLengthAt("\x81", 0), 1u); // a lone lead byte at the end
}

TEST(Cp932Test, StrToIntRaisesTheApplicationsConversionError)
{
    EXPECT_EQ(strToInt("30"), 30);
    EXPECT_EQ(strToInt("-5"), -5);
    EXPECT_EQ(strToInt("$1F"), 31);
    EXPECT_EQ(strToInt("2147483647"), 2147483647);
    for (const std::string bad : {"", "abc", " 1", "1 ", "2147483648", "1.5", "-"}) {
        try {
            strToInt(bad);
            ADD_FAILURE() << "no error for '" << bad << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.message(), "'" + bad + "'" + sj(" は整数ではありません"));
        }
    }
    EXPECT_EQ(strToIntDef("x", 7), 7);
}

TEST(Cp932Test, SplitFields)
{
    EXPECT_EQ(splitFields("", ','), std::vector<std::string>{""});
    EXPECT_EQ(splitFields("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
}

} // namespace
} // namespace mirelo::text
