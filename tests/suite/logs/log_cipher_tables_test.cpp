// The alphabets are data that the log viewer reads back with: each
// constraint they must meet, once.
#include "suite/logs/log_cipher_tables.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mirelo::logs {
namespace {

// The high byte is the lead and comes first, as in the text itself: 0x82A0 gives 82 A0.
std::string pair(std::uint16_t code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

bool isControl(std::uint8_t b) { return b < 0x20 || b == 0x7F; }

TEST(LogCipherTables, SingleByteAlphabetHoldsNoControlNoLeadByteAndNoByteTwice)
{
    const LogCipherTables& t = logCipherTables();
    // A byte that stood at two positions could not be led back to one of them, so seen must take
    // each byte as new.
    std::set<std::uint8_t> seen;
    for (std::size_t i = 0; i < t.singleByte.size(); ++i) {
        const std::uint8_t b = t.singleByte[i];
        EXPECT_FALSE(isControl(b)) << int(b);
        EXPECT_FALSE(text::isLeadByte(b)) << int(b);
        EXPECT_TRUE(text::isValidCp932(std::string(1, static_cast<char>(b)))) << int(b);
        EXPECT_TRUE(seen.insert(b).second) << int(b);
        // Positions count from 1, which leaves 0 to mean "not in the alphabet". The loop below
        // checks the other direction: no byte outside the alphabet has a position.
        EXPECT_EQ(t.singlePosition[b], i + 1);
    }
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(t.singlePosition[b] != 0, seen.count(static_cast<std::uint8_t>(b)) == 1) << b;
}

TEST(LogCipherTables, DoubleByteMembersAreCharactersThatComeBackAsTheSameBytes)
{
    const LogCipherTables& t = logCipherTables();
    std::set<std::uint16_t> seen;
    for (std::size_t i = 0; i < t.doubleByte.size(); ++i) {
        const std::uint16_t code = t.doubleByte[i];
        const std::string c = pair(code);
        EXPECT_TRUE(text::isValidCp932(c)) << std::hex << code;
        // CP932 has two codes for some characters, and a trip through Unicode brings back just one
        // of them. A member with the other code would change on that trip and no longer decipher
        // to the same text.
        EXPECT_EQ(text::sj(text::toUtf8(c)), c) << std::hex << code;
        EXPECT_FALSE(isControl(static_cast<std::uint8_t>(code & 0xFF)));
        EXPECT_EQ(t.leadClass[code >> 8], kDoubleByteClass) << std::hex << code;
        EXPECT_TRUE(seen.insert(code).second) << std::hex << code;
        // The cast of the whole code to one byte drops the lead and leaves the trail.
        EXPECT_EQ(t.doubleBytePosition(static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)),
                  static_cast<int>(i + 1));
    }
}

TEST(LogCipherTables, LeadByte0x87HasARowOfItsOwn)
{
    const LogCipherTables& t = logCipherTables();
    int rows87 = 0;
    for (int r = 0; r < LogCipherTables::kRows; ++r) {
        if (t.rowLead[r] != 0x87)
            continue;
        ++rows87;
        // 0 marks a trail byte without a member, so p - 1 is only formed for a real position.
        for (int trail = 0; trail < 256; ++trail)
            if (const int p = t.doublePosition[r][trail]) {
                EXPECT_EQ(t.doubleByte[p - 1] >> 8, 0x87);
            }
    }
    EXPECT_EQ(rows87, 1);
    // As many distinct leads as rows means that no lead owns two rows.
    std::set<std::uint8_t> leads(t.rowLead.begin(), t.rowLead.end());
    EXPECT_EQ(leads.size(), static_cast<std::size_t>(LogCipherTables::kRows));
}

TEST(LogCipherTables, PositionsStayBelowTheReadersFailureCodes)
{
    // Numbers from kFirstFailureCode up tell the reader of a failure, so no position may reach
    // them. Check this again when an alphabet grows.
    EXPECT_LT(logCipherTables().l2(), kFirstFailureCode);
}

TEST(LogCipherTables, CheckCharactersAreDoubleByteMembersOutsideRow0x87)
{
    const LogCipherTables& t = logCipherTables();
    EXPECT_LT(kCheckModulus, t.l2());
    EXPECT_GT(kCounterAddend, 0);
    // Check characters are taken by index from the front of doubleByte, counting from 1. Members
    // of row 0x87 must therefore stand behind this stretch, as the reader refuses a check
    // character with that lead.
    for (int p = 1; p < kCheckModulus; ++p) {
        const std::uint8_t lead = static_cast<std::uint8_t>(t.doubleByte[p - 1] >> 8);
        EXPECT_NE(lead, 0x87) << p;
        EXPECT_EQ(t.leadClass[lead], kDoubleByteClass) << p;
    }
}

TEST(LogCipherTables, EveryLeadByteMemberTakesEveryTrailByteAsACharacter)
{
    const LogCipherTables& t = logCipherTables();
    std::set<std::uint8_t> seen;
    // For these characters the substitution changes the lead byte and keeps the trail, so any lead
    // of the alphabet can end up before any trail. Each must form a character with all 188 trail
    // bytes, 0x40 to 0xFC without 0x7F, or the enciphered file would stop being CP932.
    for (std::size_t i = 0; i < t.leadBytes.size(); ++i) {
        const std::uint8_t lead = t.leadBytes[i];
        EXPECT_TRUE(text::isLeadByte(lead));
        EXPECT_TRUE(seen.insert(lead).second);
        EXPECT_EQ(t.leadClass[lead], static_cast<int>(i + 1));
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            EXPECT_TRUE(text::isValidCp932(std::string{static_cast<char>(lead), static_cast<char>(trail)}))
                << std::hex << int(lead) << " " << trail;
        }
    }
}

TEST(LogCipherTables, OnlyLeadBytesHaveAClass)
{
    const LogCipherTables& t = logCipherTables();
    // The class says how a two-byte character is treated, so a byte that can't begin one must have
    // none.
    for (int b = 0; b < 256; ++b)
        if (!text::isLeadByte(static_cast<unsigned char>(b))) {
            EXPECT_EQ(t.leadClass[b], kNotEnciphered) << b;
        }
}

} // namespace
} // namespace mirelo::logs
