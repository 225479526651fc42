/*
 * Checks how membership messages are split into fields and put together from them. Splitting goes
 * by commas and keeps at most ten fields of at most 99 bytes, never half of a double-byte
 * character. The builders pass a name through the same limit and widen its commas, so a receiver
 * finds the fields after it where it expects them. The tests therefore compare the builders' exact
 * layouts and also split the built text again.
 */
#include "suite/lan/membership_messages.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirelo::lan;
using mirelo::text::sj;

namespace {

TEST(MembershipMessagesTest, FieldsAreCutToTenOfNinetyNineBytesAtCharacterBoundaries)
{
    const MembershipFields twelve("a,b,c,d,e,f,g,h,i,j,k,l");
    EXPECT_EQ(twelve.count(), 10u);
    EXPECT_EQ(twelve[9], "j");
    // Reading past the last field gives an empty string, so a caller that must tell absent from
    // empty has to ask has() or count().
    EXPECT_EQ(twelve[10], "");
    EXPECT_FALSE(twelve.has(10));

    const MembershipFields shortOne("192.168.1.5,name");
    EXPECT_EQ(shortOne.count(), 2u);
    EXPECT_EQ(shortOne[3], "");
    // Empty text is still one empty field, and two commas make three.
    EXPECT_EQ(MembershipFields("").count(), 1u);
    EXPECT_EQ(MembershipFields(",,").count(), 3u);

    EXPECT_EQ(MembershipFields(std::string(150, 'x') + ",y")[0], std::string(99, 'x'));
    // The bytes beyond the limit are skipped up to the next comma and do not spill into the next
    // field.
    EXPECT_EQ(MembershipFields(std::string(150, 'x') + ",y")[1], "y");
    // 49 double-byte characters are 98 bytes; the 50th would straddle the
    // limit and is dropped whole.
    std::string wide;
    for (int i = 0; i < 60; ++i)
        wide += sj("あ");
    EXPECT_EQ(MembershipFields(wide)[0].size(), 98u);
    EXPECT_TRUE(mirelo::text::isValidCp932(MembershipFields(wide)[0]));
    EXPECT_EQ(MembershipFields("x" + wide)[0].size(), 99u);
}

TEST(MembershipMessagesTest, PeerTextInTheLogStaysOnOneLine)
{
    // Each control byte becomes one @, so the line break gives two; double-byte characters pass
    // unchanged.
    EXPECT_EQ(loggablePeerText("1.2\r\n3\t" + sj("あ")), "1.2@@3@" + sj("あ"));
}

TEST(MembershipMessagesTest, ANameBecomesOneFieldEveryReceiverKeepsWhole)
{
    std::string wide;
    for (int i = 0; i < 60; ++i)
        wide += sj("あ");
    const std::string comma = sj("，");
    struct Case {
        std::string name, field;
    };
    // The row with a zero byte gives its length, 9, because the literal would otherwise end at
    // that byte. A widened comma takes two bytes: after 97 it just fits at 99, after 98 it would
    // need 100 and is left out.
    const Case cases[] = {
        {"A", "A"},
        {"", ""},
        {"a,b", "a" + comma + "b"},
        {std::string("a\0b\r\nc\td\x7F", 9), "abcd"},
        {std::string(10000, 'n'), std::string(99, 'n')},
        // Cut between characters: 49 of them are 98 bytes.
        {wide, wide.substr(0, 98)},
        {"x" + wide, "x" + wide.substr(0, 98)},
        // A comma widened at the limit goes whole or not at all.
        {std::string(98, 'n') + ",", std::string(98, 'n')},
        {std::string(97, 'n') + ",z", std::string(97, 'n') + comma},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(membershipTextField(c.name), c.field) << c.name.substr(0, 20);
        EXPECT_EQ(MembershipFields(buildSearchRequest("1.2.3.4", c.name, 1))[1], c.field);
    }
}

TEST(MembershipMessagesTest, LayoutsAndACommaInTheName)
{
    EXPECT_EQ(buildSearchRequest("192.168.1.10", "A", 3), "192.168.1.10,A,Req,3");
    EXPECT_EQ(buildSearchAnswer("1.2.3.4", "5.6.7.8", "B"), "1.2.3.4,5.6.7.8,B,Ans");
    EXPECT_EQ(buildGroupFullAnswer("1.2.3.4", "5.6.7.8", "B"), "1.2.3.4,5.6.7.8,B,Ful");
    EXPECT_EQ(buildPairingMessage("1.2.3.4", "5.6.7.8", "B", "Req-Partner", "Req"),
              "1.2.3.4,5.6.7.8,B,Req-Partner,Req");
    EXPECT_EQ(buildLeaveNotice("1.2.3.4", "B"), "1.2.3.4,B," + sj("離脱"));
    // With plain commas this name would split the message into six fields and move Req from index
    // 2 to index 4.
    const std::string m = buildSearchRequest("192.168.1.10", "A,B,", 1);
    EXPECT_EQ(m, "192.168.1.10,A" + sj("，") + "B" + sj("，") + ",Req,1");
    const MembershipFields f(m);
    EXPECT_EQ(f.count(), 4u);
    EXPECT_EQ(f[2], "Req");
    EXPECT_EQ(f[3], "1");
}

} // namespace
