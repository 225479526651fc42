// The user groups of the online address list: the server's own, so the
// installation names them in "通信設定.ini" beside the server; the window
// offers "Mirelo-ML" and those, and posts the one chosen.
#include "fixtures.h"

#include "suite/install/comm_settings.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

using Bytes = std::string;

// A key's number minus one is its place in a fixed list of twenty names, so a number that is not
// set leaves an empty string rather than moving the later ones up.
TEST(InternetCircles, NamesAreTakenByNumberAndARefusedOneIsLeftOutAndSaid)
{
    const std::string notCp932 = "\x82\x20\x82"; // a lead byte without its trail
    sys::FileRead file;
    file.outcome = sys::FileRead::Outcome::Read;
    // Key 3 stands twice, key 21 is past the last place, one key has no number and key 5 has no
    // value. Together with the broken key 4 they cover the ways a line can fail to give a name.
    file.bytes = "InternetCircle1=" + sj("手話の会") + "\r\nInternetCircle3=Club-C\r\nInternetCircle3=Club-3\r\n" +
                 "InternetCircle4=" + notCp932 + "\r\nInternetCircle20=Last\r\nInternetCircle21=Beyond\r\n" +
                 "InternetCircle=NoNumber\r\nInternetCircle5=\r\n";
    const install::CommSettings c = install::commSettingsFrom(file);
    ASSERT_EQ(c.internetCircles.size(), 20u);
    // InternetCircle1 lands at index 0, 3 at index 2 and 20 at index 19; the refused 4 leaves
    // index 3 empty.
    std::vector<Bytes> expected(20);
    expected[0] = sj("手話の会");
    expected[2] = "Club-3"; // the last line of a key wins
    expected[19] = "Last";
    EXPECT_EQ(c.internetCircles, expected);
    // One log line for the whole file: the undecodable name is reported, while the numberless key,
    // number 21 and the empty value pass without a word.
    ASSERT_EQ(c.log.size(), 1u);
    EXPECT_NE(c.log[0].second.find("InternetCircle4"), std::string::npos);
    // The log names the key but does not carry the broken bytes along.
    EXPECT_EQ(c.log[0].second.find(notCp932), std::string::npos);

    // The bytes from before are still in the struct, so the twenty empty names show that the
    // outcome decides and not the contents.
    file.outcome = sys::FileRead::Outcome::Missing;
    EXPECT_EQ(install::commSettingsFrom(file).internetCircles, std::vector<Bytes>(20));
}

TEST(InternetCircles, TheWindowOffersTheNamedGroupsAndPostsTheOneChosen)
{
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    a.writeFile(sj("通信設定.ini"), "InternetServer=http://127.0.0.1:8080\r\nInternetCircle1=Club-A\r\n"
                                    "InternetCircle3=" + sj("手話の会") + "\r\nInternetCircle15=Club-O\r\n"
                                    "InternetCircle20=Club-T\r\n");
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    input::TFip_list& f = a.program->internetWindow();

    EXPECT_TRUE(f.RadioButton4->Checked());
    EXPECT_EQ(f.RadioButton4->Caption(), "Mirelo-ML");
    // RadioButton5 .. RadioButton18: the named ones shown with their names.
    for (std::size_t i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        // CircleRadios is indexed by the group's number, so index 1 is InternetCircle1. Numbers 15
        // to 20 have no radio button here and go to the combo box.
        const Bytes name = i == 1 ? "Club-A" : i == 3 ? sj("手話の会") : Bytes();
        EXPECT_EQ(f.CircleRadios[i]->Caption(), name);
        EXPECT_EQ(f.CircleRadios[i]->Visible(), !name.empty());
    }
    // The combo box closes the gaps: number 15 is item 0 and number 20 is item 1, with no blank
    // lines for 16 to 19.
    EXPECT_EQ(f.ComboBox1->Items(), (std::vector<Bytes>{"Club-O", "Club-T"}));

    const auto postedCircle = [&] {
        // The reply is queued before the click because the click runs the whole exchange. Three
        // adjacent <HR> marks are a valid page with an empty list.
        a.http.replies.push_back(ScriptedHttpClient::page("<HR><HR><HR>"));
        f.Button20->Click();
        const Bytes body = a.http.requests.empty() ? Bytes() : a.http.requests.back().body;
        const std::size_t at = body.find("&circle=");
        // "&circle=" is 8 characters, and the search from at + 1 steps over its own ampersand.
        // With the key at 30 and the next "&" at 44, the value starts at 38 and is 44 - 30 - 8 = 6
        // characters long, as "Club-A" is.
        return at == Bytes::npos ? Bytes() : body.substr(at + 8, body.find('&', at + 1) - at - 8);
    };
    f.CircleRadios[1]->setChecked(true);
    EXPECT_EQ(postedCircle(), "Club-A");
    f.RadioButton27->setChecked(true);
    f.ComboBox1->chooseItem(1);
    EXPECT_EQ(postedCircle(), "Club-T");
    f.RadioButton4->setChecked(true);
    EXPECT_EQ(postedCircle(), "Mirelo-ML");
}

TEST(InternetCircles, WithNoGroupsNamedOnlyMireloMlAndAnEmptyListAreOffered)
{
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(a.start(lan.clock));
    input::TFip_list& f = a.program->internetWindow();
    EXPECT_TRUE(f.RadioButton4->Visible());
    for (std::size_t i = 1; i <= 14; ++i)
        EXPECT_FALSE(f.CircleRadios[i]->Visible()) << i;
    // The radio button for the combo box stays visible even though its list is empty.
    EXPECT_TRUE(f.RadioButton27->Visible());
    EXPECT_TRUE(f.ComboBox1->Items().empty());
}

} // namespace
} // namespace mirelo::testing
