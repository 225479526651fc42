// The reading's two mappings on CP932 bytes: the rows they must get right,
// and the tables checked against the character set itself.
#include "platform/text/kana_width.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <QString>

namespace mirelo::text {
namespace {

struct MapRow {
    const char* name;
    std::string in;
    std::string fullWidth;
    std::string hiragana; // of the full-width form, as "ひらがな" takes it
};

std::ostream& operator<<(std::ostream& o, const MapRow& r) { return o << r.name; }

class KanaWidth : public ::testing::TestWithParam<MapRow> {};

TEST_P(KanaWidth, FullWidthThenHiragana)
{
    const MapRow& r = GetParam();
    EXPECT_EQ(toFullWidth(r.in), r.fullWidth);
    EXPECT_EQ(toHiragana(toFullWidth(r.in)), r.hiragana);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KanaWidth,
    ::testing::Values(
        MapRow{"voiced", sj("ｶﾞｷﾞｸﾞ"), sj("ガギグ"), sj("がぎぐ")},
        MapRow{"semi_voiced", sj("ﾊﾟﾋﾟﾎﾟ"), sj("パピポ"), sj("ぱぴぽ")},
        MapRow{"vu_has_no_hiragana", sj("ｳﾞｧｲｵﾘﾝ"), sj("ヴァイオリン"), sj("ヴぁいおりん")},
        MapRow{"small_ka_ke_stay", sj("ヵヶ"), sj("ヵヶ"), sj("ヵヶ")},
        MapRow{"mark_without_a_voiced_kana", sj("ﾜﾞﾅﾟ"), sj("ワ゛ナ゜"), sj("わ゛な゜")},
        MapRow{"marks_alone", sj("ﾞﾟ"), sj("゛゜"), sj("゛゜")},
        MapRow{"mark_after_full_width", sj("カﾞ"), sj("カ゛"), sj("か゛")},
        MapRow{"ascii", "Ab 1~\\", sj("Ａｂ　１～＼"), sj("Ａｂ　１～＼")},
        MapRow{"punctuation_and_long_vowel", sj("｡｢ｰ｣､･"), sj("。「ー」、・"), sj("。「ー」、・")},
        MapRow{"kanji_and_hiragana_pass", sj("漢字かな"), sj("漢字かな"), sj("漢字かな")},
        MapRow{"iteration_marks", sj("ヽヾ"), sj("ヽヾ"), sj("ゝゞ")},
        MapRow{"control_bytes_stay", "a\tb\r\n", sj("ａ") + "\t" + sj("ｂ") + "\r\n", sj("ａ") + "\t" + sj("ｂ") + "\r\n"},
        MapRow{"empty", "", "", ""},
        MapRow{"ends_at_the_first_zero", std::string("ab\0cd", 5), sj("ａｂ"), sj("ａｂ")},
        MapRow{"lone_lead_byte", "a\x82", sj("ａ") + "?", sj("ａ") + "?"},
        MapRow{"bad_trail_keeps_the_next_character", "\x81\x0A" "a", "?\n" + sj("ａ"), "?\n" + sj("ａ")},
        MapRow{"unassigned_pair", "\x85\x40", "?" + sj("＠"), "?" + sj("＠")}),
    [](const auto& info) { return std::string(info.param.name); });

// The form the input method gives a reading in, and back: full width
// then hiragana gives the hiragana again.
TEST(KanaWidthTables, HalfWidthKanaOfAReading)
{
    const struct {
        const char* in;
        const char* half;
    } rows[] = {
        {"かんじ", "ｶﾝｼﾞ"},         {"パーティー", "ﾊﾟｰﾃｨｰ"}, {"ヴぁいおりん", "ｳﾞｧｲｵﾘﾝ"},
        {"ゎゐゑヵヶ", "ヮヰヱヵヶ"}, {"漢字、。", "漢字、。"}, {"ab", "ab"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(toUtf8(toHalfWidthKana(sj(r.in))), r.half) << r.in;
    }
    EXPECT_EQ(toHiragana(toFullWidth(toHalfWidthKana(sj("きょうはいいてんき")))), sj("きょうはいいてんき"));
}

// Half-width katakana alone: hiragana leaves them as they are.
TEST(KanaWidthTables, HiraganaLeavesHalfWidthAndFullWidthLeavesFullWidth)
{
    EXPECT_EQ(toHiragana(sj("ﾊﾝｶｸ")), sj("ﾊﾝｶｸ"));
    EXPECT_EQ(toFullWidth(sj("ぜんかく、ゼンカク")), sj("ぜんかく、ゼンカク"));
}

// Every full-width katakana of CP932 either has its hiragana 0x60 code
// points below it, or is one of the three CP932 has none for; and every
// half-width katakana comes out as the character of the same name.
TEST(KanaWidthTables, AgreeWithTheCharacterSet)
{
    for (char16_t k = u'ァ'; k <= u'ヾ'; ++k) {
        const std::string kata = fromQString(QString(QChar(k)));
        if (kata.size() != 2 || k == u'・' || k == u'ー' || k == u'ヷ' || (k > u'ヶ' && k < u'ヽ'))
            continue;
        const std::string hira = toHiragana(kata);
        if (k == u'ヴ' || k == u'ヵ' || k == u'ヶ')
            EXPECT_EQ(hira, kata);
        else
            EXPECT_EQ(toQString(hira), QString(QChar(static_cast<char16_t>(k - 0x60)))) << toUtf8(kata);
    }
    // The marks alone are the spacing marks (their rows above), not the
    // combining ones the compatibility form gives.
    for (int c = 0xA1; c < 0xDE; ++c) {
        const std::string half(1, static_cast<char>(c));
        EXPECT_EQ(toQString(toFullWidth(half)), toQString(half).normalized(QString::NormalizationForm_KC))
            << std::hex << c;
    }
    for (int c = 0x21; c <= 0x7E; ++c)
        EXPECT_EQ(toQString(toFullWidth(std::string(1, static_cast<char>(c)))),
                  QString(QChar(static_cast<char16_t>(0xFF01 + c - 0x21))))
            << std::hex << c;
}

} // namespace
} // namespace mirelo::text
