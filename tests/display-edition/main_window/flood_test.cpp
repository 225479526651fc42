// A flood of caption lines from one host, at 2000 lines a second on virtual
// time, while a third host searches for members every half second: every
// line goes into the display buffer in order (the full box lets its oldest
// lines go), every search is answered in between, and the screen stays with
// the newest line.
#include "station.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kTextPort = 6711;
constexpr int kAnswerPort = 6718;
constexpr int kSearchPort = 6722;
constexpr int kFloodLines = 20000;
constexpr int kLinesPerMs = 2;
constexpr int kLinesPerSearch = 1000; // one search every 500 ms

// Distinct and numbered; long enough that the flood fills the box.
std::string floodLine(int n) { return sj("字幕の一行がここに入ります。") + " " + std::to_string(n); }

// The lines of a box's text form (each ended by CR LF).
std::vector<std::string> paragraphs(const std::string& t)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = t.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(t.substr(start, end - start));
    return out;
}

TEST(FloodTest, TwentyThousandLinesInARowLeaveTheNewestOnScreenAndSearchesAnswered)
{
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    auto& w = a.w();
    std::string error;
    const auto flooder = lan.lan.addHost("B", {"192.168.1.20/24"}).bindAny(&error);
    const auto searcher = lan.lan.addHost("C", {"192.168.1.30/24"}).bindAny(&error);
    ASSERT_TRUE(flooder && searcher);
    lan.clock.runUntilIdle();
    lan.lan.clearSent();

    const std::string answer = "192.168.1.10,192.168.1.30,A,Ans";
    int searches = 0;
    for (int i = 0; i < kFloodLines; ++i) {
        flooder->sendTo("192.168.1.10", kTextPort, floodLine(i), nullptr);
        lan.clock.runUntilIdle();
        if (i % kLinesPerMs == kLinesPerMs - 1)
            lan.clock.advance(1);
        if (i % kLinesPerSearch == kLinesPerSearch / 2) {
            searcher->sendTo("192.168.1.10", kSearchPort, "192.168.1.30,C,Req,1", nullptr);
            lan.clock.runUntilIdle();
            ++searches;
            const auto answers = sentTo(lan, kAnswerPort);
            ASSERT_EQ(answers.size(), 1u) << "search " << searches << " after line " << i;
            EXPECT_EQ(answers[0].toAddress, "192.168.1.30");
            EXPECT_EQ(answers[0].bytes, answer);
            lan.lan.clearSent();
        }
    }
    EXPECT_EQ(searches, kFloodLines / kLinesPerSearch);

    // The buffer: the newest lines, in order, none lost, within the limit;
    // the oldest ones (the designed head line first) went.
    const std::string t = w.RichEdit2->Text();
    EXPECT_LE(t.size(), static_cast<std::size_t>(w.RichEdit2->MaxLength()));
    const std::vector<std::string> kept = paragraphs(t);
    ASSERT_FALSE(kept.empty());
    ASSERT_EQ(kept.back(), floodLine(kFloodLines - 1));
    const std::size_t first = kFloodLines - kept.size();
    ASSERT_GT(first, 0u) << "the box was never full";
    for (std::size_t k = 0; k < kept.size(); ++k)
        ASSERT_EQ(kept[k], floodLine(static_cast<int>(first + k))) << k;

    // The scroll has taken every line up and is on its way to the newest:
    // once the flood has ended it comes in and the screen rests on it.
    EXPECT_EQ(w.Screen.scroll().LineCount, w.RichEdit2->lineCount());
    EXPECT_LE(w.Screen.scroll().pendingLines(), w.Screen.scroll().DisplayRows);
    EXPECT_NE(w.Timer1->Interval(), 0);
    lan.clock.advance(w.Screen.scroll().DisplayRows * 31 * 30 + 1000);
    EXPECT_EQ(w.Timer1->Interval(), 0);
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
    std::string onScreen;
    for (int row = 0; row < w.Screen.scroll().DisplayRows; ++row)
        onScreen += w.RichEdit2->line(w.Screen.scroll().lineOfRow(row));
    EXPECT_NE(onScreen.find(floodLine(kFloodLines - 1)), std::string::npos) << "the newest line is on the screen";
}

} // namespace
} // namespace mirelo::testing
