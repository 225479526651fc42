// The internet window's texts: entries, the ".ip2" file, the messages, the
// online list's form and the three replies of the web server.
#include "input-edition/tool_windows/internet_texts.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace mirelo::input::internet {
namespace {

using text::sj;

// The result tells the cases apart: 0 for exactly one comma, 1 for more than one, 2 for none. The
// entry is written only on 0, so a caller that ignores the result goes on with the previous
// entry's values.
TEST(InternetTexts, EntriesSplitAtTheirOneComma)
{
    Entry e{"old", "1.1.1.1"};
    EXPECT_EQ(splitNameAddress(",203.0.113.5", e), 0);
    EXPECT_EQ(e.name, "");
    EXPECT_EQ(e.address, "203.0.113.5");
    EXPECT_EQ(splitNameAddress("a,b,c", e), 1);
    EXPECT_EQ(e.address, "203.0.113.5") << "kept from the entry before";
    EXPECT_EQ(splitNameAddress("no comma", e), 2);
    EXPECT_EQ(splitNameAddress("name,", e), 0);
    EXPECT_EQ(e.address, "");
    // A part is held in 100 bytes: a long one is cut at a character.
    const Bytes longName = std::string(98, 'x') + sj("あ");
    // 98 single bytes and one two-byte character make 100 bytes. The last character does not fit,
    // and it is dropped whole instead of leaving its lead byte behind.
    EXPECT_EQ(splitNameAddress(longName + ",1.2.3.4", e), 0);
    EXPECT_EQ(e.name, std::string(98, 'x'));
}

TEST(InternetTexts, TheAddressFileRoundTripsByteForByte)
{
    // The file keeps whatever the list holds, blank and malformed lines included; entries are not
    // checked on writing or reading.
    const std::vector<Bytes> lines = {sj("山田,203.0.113.5"), "", "not an entry", "b,1.2.3.4,x", sj("鈴木,198.51.100.7")};
    const Bytes file = writeAddressFile(lines);
    EXPECT_EQ(file, sj("山田,203.0.113.5\r\n\r\nnot an entry\r\nb,1.2.3.4,x\r\n鈴木,198.51.100.7\r\n"));
    EXPECT_EQ(readAddressFile(file), lines);
    EXPECT_EQ(writeAddressFile(readAddressFile(file)), file);
    // No lines give no bytes at all, not a lone line break, so an empty list and a list of one
    // empty line stay distinct.
    EXPECT_EQ(writeAddressFile({}), "");
    EXPECT_TRUE(readAddressFile("").empty());
    // A lone LF and a lone CR each end a line too, and a last line without a break still counts.
    EXPECT_EQ(readAddressFile("a\nb\rc"), (std::vector<Bytes>{"a", "b", "c"}));
}

TEST(InternetTexts, TheBodyOfTheAddressPage)
{
    // The tags must be in capitals. Four characters after <BODY> and five before </BODY> are cut
    // off, so 6 + 4 + 5 = 15 characters between the starts of the tags is the least that works and
    // gives an empty address. The cut counts characters, not bytes: "ab" with two Japanese
    // characters is four, though it takes six bytes.
    const struct {
        std::string page;
        std::optional<Bytes> address;
    } cases[] = {
        {"<HTML><BODY>\r\n<P>203.0.113.5</P>\r\n</BODY></HTML>", "203.0.113.5"},
        {"<BODY>abcd203.0.113.5vwxyz</BODY>", "203.0.113.5"},
        {"<body>abcd203.0.113.5vwxyz</body>", std::nullopt},
        {"<BODY>abcdefgh</BODY>", std::nullopt}, // 14 characters between the starts
        {"<BODY>abcdefghi</BODY>", "" },                // exactly 15
        {"<BODY>abcd203.0.113.5vwxyz", std::nullopt},
        {"no markers", std::nullopt},
        {"<BODY>ab" + sj("ああ") + "1.2.3.4" + sj("いういう") + "z</BODY>", "1.2.3.4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extractBodyText(c.page), c.address) << c.page;
}

TEST(InternetTexts, TheListSectionAndItsEntries)
{
    // The section runs from the second <HR> to the third, and later marks do not matter. An empty
    // section is a valid result, while a missing third mark gives nullopt.
    EXPECT_EQ(extractListSection("x<HR><HR>a,1.2.3.4,<HR>y<HR>"), "a,1.2.3.4,");
    EXPECT_EQ(extractListSection("<HR><HR><HR>"), "");
    EXPECT_EQ(extractListSection("<HR><HR>a,1.2.3.4,"), std::nullopt);
    EXPECT_EQ(extractListSection("<hr><hr>a<hr>"), std::nullopt);
    const struct {
        std::string section;
        std::vector<Bytes> entries;
    } cases[] = {
        {sj("山田,198.51.100.7,鈴木,198.51.100.8,"), {sj("山田,198.51.100.7"), sj("鈴木,198.51.100.8")}},
        {"a,1.1.1.1,b,2.2.2.2", {"a,1.1.1.1"}},
        {"", {}},
        {"\r\na,1.1.1.1,", {"\r\na,1.1.1.1"}},
        {",,", {","}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(onlineListEntries(c.section), c.entries) << c.section;
}

TEST(InternetTexts, TheFormKeepsItsKeysInOrderAndEachValueWhole)
{
    // Escaping works on CP932 bytes, so a two-byte character becomes two escapes, and a space
    // becomes "+". Without it the "&" and "=" in the name would split the form into wrong fields.
    EXPECT_EQ(onlineListForm("a&b=c", "p+q%r s", "Mirelo-ML", "on"),
              "name02=a%26b%3Dc&pass_wd=p%2Bq%25r+s&circle=Mirelo-ML&comment02=MireloBelan%82%E6%82%E8%2899%88%C8%8D%7E%29&on_line=on");
    // The base address ends with a slash and the path begins with one; the joined URL has a single
    // slash there.
    EXPECT_EQ(serverUrl("http://127.0.0.1:8080/", kOnlineListPath), "http://127.0.0.1:8080/cgi-bin/all_circle_mirelo04.cgi");
}

TEST(InternetTexts, TheMessages)
{
    EXPECT_EQ(scanRequest(3, 2, sj("相手"), "192.168.77.12"), sj("Req,3,2,相手,192.168.77.12"));
    EXPECT_EQ(scanAnswer(1, 1, "B", ""), "Ans,1,1,B,");
    EXPECT_EQ(memberListRequest("A", "203.0.113.10"), "Req,A,203.0.113.10");
    EXPECT_EQ(memberListAnswer("B", "198.51.100.20"), "Ans,B,198.51.100.20");
    // An empty field between two commas keeps its place, so the fields after it do not shift.
    EXPECT_EQ(receivedFields("a,,b").size(), 3u);
    EXPECT_EQ(receivedFields(std::string(150, 'x'))[0].size(), kFieldMaxBytes);
}

} // namespace
} // namespace mirelo::input::internet
