// The input edition's screen under a flood of caption lines, two a
// millisecond for twenty seconds, with the partner's unfinished input
// coming beside them: the display box fills and lets its oldest lines go
// again and again, and still the newest line is on the screen, at rest,
// within a screenful's scroll of the last datagram, as the monitor part
// shows the last monitor text.
#include "fixtures.h"

#include <chrono>
#include <cstdio>

namespace mirelo::testing {
namespace {

constexpr int kTextPort = 6711;
constexpr int kMonitorPort = 6712;

std::string floodLine(int n)
{
    std::string t;
    for (int i = 0; i < 4; ++i)
        t += sj("字幕の一行がここに入ります。");
    return t + " " + std::to_string(n);
}

// Whether the rows of the screen at rest show text (a line takes several
// rows of the box).
bool onScreen(input::Tvesk2e& w, const std::string& text)
{
    std::string shown;
    const caption::ScrollState& s = w.Screen.scroll();
    for (int row = 0; row <= s.DisplayRows; ++row) {
        const int line = s.lineOfRow(row);
        if (line >= 0 && line < w.RichEdit2->lineCount())
            shown += w.RichEdit2->line(line);
    }
    return shown.find(text) != std::string::npos;
}

TEST(InputScreenFlood, TheNewestLineOfAFloodThatFillsTheBoxComesToRestOnTheScreen)
{
    struct Case {
        const char* name;
        bool endMarks;
    };
    for (const Case& c : {Case{"plain", false}, Case{"with end marks", true}}) {
        SCOPED_TRACE(c.name);
        Lan lan;
        InputStation a{lan, "A", {"192.168.1.10/24"}};
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        input::Tvesk2e& w = a.w();
        w.CheckBox50->setChecked(c.endMarks);
        RawHost peer{lan, "192.168.1.20"};
        int sent = 0;
        const std::size_t limit = static_cast<std::size_t>(w.RichEdit2->MaxLength());
        // The wall time a second of the flood takes here, as the box
        // fills and once it is full: told, not bounded.
        auto second = std::chrono::steady_clock::now();
        std::string costs;
        for (int ms = 0; ms < 20000; ++ms) {
            if (ms % 1000 == 0 && ms > 0) {
                const auto now = std::chrono::steady_clock::now();
                costs += " " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now - second).count());
                second = now;
            }
            for (int k = 0; k < 2; ++k)
                peer.send(kTextPort, floodLine(sent++));
            if (ms % 100 == 0) {
                peer.send(kMonitorPort, "monitor " + std::to_string(ms));
                ASSERT_LE(w.RichEdit2->Text().size(), limit);
            }
            lan.clock.advance(1);
        }
        std::printf("%s: ms of wall time per 2000 lines:%s\n", c.name, costs.c_str());
        std::size_t cuts = 0;
        const std::string explanation = w.RichEdit3->Text(), notice = sj("表示文が上限に達したため");
        for (std::size_t at = explanation.find(notice); at != std::string::npos; at = explanation.find(notice, at + 1))
            ++cuts;
        EXPECT_GE(cuts, 5u) << "the box let its oldest lines go again and again";
        EXPECT_EQ(w.RichEdit27->Text(), "monitor 19900");
        const caption::ScrollState& s = w.Screen.scroll();
        EXPECT_LE(s.pendingLines(), s.DisplayRows) << "no more than a screenful waits";
        // A screenful scrolls in, each line over its steps and a tick more,
        // at most twice as slow as accelerated, and the rest tick.
        const long screenful = static_cast<long>(s.DisplayRows) * (s.StepsPerLine + 1) * s.ScrollTickMs;
        long waited = 0;
        while (w.Timer1->Interval() != 0 && waited < 60000) {
            lan.clock.advance(10);
            waited += 10;
        }
        EXPECT_LE(waited, screenful + 2 * s.ScrollTickMs);
        EXPECT_EQ(s.ShownLine, w.RichEdit2->lineCount());
        EXPECT_TRUE(onScreen(w, floodLine(sent - 1))) << "the newest line is on the screen";
    }
}

} // namespace
} // namespace mirelo::testing
