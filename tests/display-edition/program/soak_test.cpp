// A long session on virtual time: three inputters send 20,000 caption lines
// in bursts to one display for forty minutes. Every line goes into the
// display buffer in its sender's order, none is lost, and the periodic trim
// keeps the buffer short: the box never comes near its own limit.
#include "station.h"

#include "suite/caption/display_buffer.h"
#include "suite/caption/display_trim.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace mirelo::testing {
namespace {

constexpr int kTextPort = 6711;
constexpr int kSenders = 3;
constexpr int kLines = 20000;
constexpr int kBurstLines = 500;
constexpr int kBurstEveryMs = 60000;

std::string lineOf(int sender, int n) { return "S" + std::to_string(sender) + ":" + std::to_string(n) + sj(" 字幕"); }

TEST(SoakTest, TwentyThousandLinesFromThreeSendersArriveInOrderAndTrimsKeepTheBufferShort)
{
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    std::array<std::unique_ptr<net::PortBinding>, kSenders> senders;
    for (int k = 0; k < kSenders; ++k) {
        std::string error;
        senders[static_cast<std::size_t>(k)] =
            lan.lan.addHost("S" + std::to_string(k), {"192.168.1." + std::to_string(21 + k) + "/24"}).bindAny(&error);
        ASSERT_TRUE(senders[static_cast<std::size_t>(k)]);
    }
    net::SimulatedLanOptions options;
    options.delayMs = 5;
    lan.lan.setOptions(options);
    auto& w = a.w();
    // One tick a line ("１行づつ送る"): every tick copies a whole frame, and
    // forty minutes of smooth scrolling would cost the test its seconds.
    w.Button83->Click();

    // Every caption change is checked as it happens: the newest line must
    // be its sender's next one.
    std::array<int, kSenders> next{};
    int wrong = 0, maxLines = 0, trims = 0;
    std::size_t maxBytes = 0;
    auto inner = w.RichEdit2->OnChange;
    w.RichEdit2->OnChange = [&] {
        inner();
        if (w.Screen.scroll().BufferRewriting)
            return;
        const std::string last = w.RichEdit2->line(w.RichEdit2->lineCount() - 1);
        const int k = last.size() > 1 ? last[1] - '0' : -1;
        if (k < 0 || k >= kSenders || last != lineOf(k, next[static_cast<std::size_t>(k)])) {
            ++wrong;
            return;
        }
        ++next[static_cast<std::size_t>(k)];
        maxLines = std::max(maxLines, w.RichEdit2->lineCount());
        maxBytes = std::max(maxBytes, w.Screen.boxLength());
    };
    auto inner5 = w.Timer5->OnTimer;
    w.Timer5->OnTimer = [&] {
        // What a trim leaves: the marker, the empty lines, the rows and one.
        const int rested = caption::trimmedLineCount(caption::trimKeptLines(w.Screen.scroll().DisplayRows, caption::kTrimLineLimit));
        const bool before = w.RichEdit2->line(0) == caption::trimMarkerLine() && w.RichEdit2->lineCount() == rested;
        inner5();
        if (!before && w.RichEdit2->line(0) == caption::trimMarkerLine()) {
            ++trims;
            EXPECT_EQ(w.RichEdit2->lineCount(), rested);
            EXPECT_EQ(w.Screen.scroll().ShownLine, rested);
        }
    };

    std::array<int, kSenders> sent{};
    for (int i = 0; i < kLines; ++i) {
        const int k = i % kSenders;
        senders[static_cast<std::size_t>(k)]->sendTo("192.168.1.10", kTextPort,
                                                     lineOf(k, sent[static_cast<std::size_t>(k)]++), nullptr);
        if (k == kSenders - 1)
            lan.clock.advance(1);
        if ((i + 1) % kBurstLines == 0)
            lan.clock.advance(kBurstEveryMs - kBurstLines / kSenders);
    }
    lan.clock.advance(kBurstEveryMs);

    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(next, sent) << "every line arrived";
    // Forty minutes: four trims. Between two of them ten bursts came, and
    // the box never went near its own limit, where its oldest lines would
    // have had to go.
    EXPECT_GE(trims, 4);
    EXPECT_LE(maxLines, 10 * kBurstLines + 1100);
    EXPECT_LT(maxBytes, static_cast<std::size_t>(caption::kDisplayBoxMaxLength) / 4);
    EXPECT_LT(w.RichEdit2->lineCount(), 10 * kBurstLines + 100);
    EXPECT_EQ(w.Timer1->Interval(), 0);
    constexpr int lastSender = (kLines - 1) % kSenders;
    EXPECT_EQ(w.RichEdit2->line(w.RichEdit2->lineCount() - 1), lineOf(lastSender, sent[lastSender] - 1));
}

} // namespace
} // namespace mirelo::testing
