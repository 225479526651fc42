// Lines that come faster than the caption screen scrolls them in: when
// more wait than the screen has rows, the older ones pass by unscrolled and
// only the last screenful scrolls in, so that the newest line is on the
// screen within a few seconds of the last one, whatever came before it.
#include "station.h"

#include <gtest/gtest.h>

#include <string>

namespace mirelo::testing {
namespace {

constexpr int kTextPort = 6711;

std::string floodLine(int n) { return sj("字幕の一行がここに入ります。") + " " + std::to_string(n); }

// Whether the rows of the screen at rest show text (a long line may take
// two rows of the box).
bool onScreen(display::Tvesk2e& w, const std::string& text)
{
    std::string shown;
    for (int row = 0; row <= w.Screen.scroll().DisplayRows; ++row) {
        const int line = w.Screen.scroll().lineOfRow(row);
        if (line >= 0 && line < w.RichEdit2->lineCount())
            shown += w.RichEdit2->line(line);
    }
    return shown.find(text) != std::string::npos;
}

struct FloodedDisplay {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    std::unique_ptr<net::PortBinding> flooder;

    FloodedDisplay()
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        std::string error;
        flooder = lan.lan.addHost("B", {"192.168.1.20/24"}).bindAny(&error);
        lan.clock.runUntilIdle();
    }
    display::Tvesk2e& w() { return a.w(); }
    // lines a millisecond for ms milliseconds, the scroll ticking between.
    // The most lines that waited at any moment.
    int flood(int ms, int perMs, int& sent)
    {
        int most = 0;
        for (int t = 0; t < ms; ++t) {
            for (int k = 0; k < perMs; ++k) {
                flooder->sendTo("192.168.1.10", kTextPort, floodLine(sent++), nullptr);
                lan.clock.runUntilIdle();
                most = std::max(most, w().Screen.scroll().pendingLines());
            }
            lan.clock.advance(1);
        }
        return most;
    }
    // Virtual ms from now until the scroll rests, up to limit.
    long msUntilRest(long limit)
    {
        long waited = 0;
        while (w().Timer1->Interval() != 0 && waited < limit) {
            lan.clock.advance(10);
            waited += 10;
        }
        return waited;
    }
};

TEST(ScrollFloodTest, FloodLeavesNoMoreThanAScreenfulWaitingAndTheNewestLineComesInWithinSeconds)
{
    // With the display's own metrics, with acceleration on and off.
    for (bool acceleration : {true, false}) {
        SCOPED_TRACE(acceleration ? "acceleration on" : "acceleration off");
        FloodedDisplay d;
        auto& w = d.w();
        w.CheckBox5->setChecked(acceleration);
        int sent = 0;
        const int most = d.flood(5000, 2, sent);
        EXPECT_LE(most, w.Screen.scroll().DisplayRows);
        EXPECT_GT(w.Screen.scroll().DisplayRows, 0);
        EXPECT_NE(w.Timer1->Interval(), 0) << "the flood scrolls";
        // At most a screenful scrolls in after the last line, each line over
        // its steps and one more tick, and the rest tick.
        const long screenful = static_cast<long>(w.Screen.scroll().DisplayRows) * (w.Screen.scroll().StepsPerLine + 1) * w.Screen.scroll().ScrollTickMs;
        const long rest = d.msUntilRest(60000);
        EXPECT_LE(rest, screenful + 2 * w.Screen.scroll().ScrollTickMs) << w.Screen.scroll().DisplayRows << " rows, " << w.Screen.scroll().StepsPerLine
                                                        << " steps a line, " << w.Screen.scroll().ScrollTickMs << " ms a tick";
        EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
        EXPECT_TRUE(onScreen(w, floodLine(sent - 1))) << "the newest line is on the screen";
    }
}

TEST(ScrollFloodTest, ScreenfulOrFewerWaitingScrollsEveryLineAndMoreLetsTheOlderPass)
{
    // Lines arriving together, as a member's long line folded into rows
    // does: up to the screen's rows each scrolls in; beyond it only the
    // last screenful does, from its line start, the older ones shown at
    // once above it.
    FloodedDisplay d;
    auto& w = d.w();
    w.CheckBox5->setChecked(false);
    const int rows = w.Screen.scroll().DisplayRows;
    ASSERT_GT(rows, 1);
    for (int extra : {0, 1, 40}) {
        SCOPED_TRACE(extra);
        const int before = w.RichEdit2->lineCount();
        for (int i = 0; i < rows + extra; ++i)
            d.flooder->sendTo("192.168.1.10", kTextPort, "l" + std::to_string(i), nullptr);
        d.lan.clock.runUntilIdle();
        EXPECT_EQ(w.Screen.scroll().pendingLines(), rows);
        EXPECT_EQ(w.Screen.scroll().ShownLine, before + extra);
        EXPECT_EQ(w.Screen.scroll().SubStep, 0);
        const long rest = d.msUntilRest(120000);
        EXPECT_GE(rest, static_cast<long>(rows) * w.Screen.scroll().StepsPerLine * w.Screen.scroll().ScrollTickMs);
        EXPECT_LE(rest, static_cast<long>(rows) * (w.Screen.scroll().StepsPerLine + 1) * w.Screen.scroll().ScrollTickMs + 2 * w.Screen.scroll().ScrollTickMs);
        EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
    }
}

} // namespace
} // namespace mirelo::testing
