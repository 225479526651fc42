// The frame cache's measurement of a row's reach costs no more than the
// stack it serves, whatever the font.
#include "suite/caption/frame_cache.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using text::sj;

long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

TEST(FrameCacheProbe, AFontFarLargerThanTheFrameCostsNoMoreThanTheStackAndDrawsTheSameFrame)
{
    // A 3000-point font: a ten-character row is some 40000 pixels long.
    RowStyle style;
    style.font.Size = 3000;
    style.font.Color = ui::clWhite;
    const RowGeometry g{3, 60, 4, 0, false};
    std::vector<std::string> rows{sj("一行目"), sj("二行目"), "", ""};
    ScrollFrameCache cache;
    ui::Bitmap target(640, 480);

    const long before = peakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    cache.compose(target, g, rows, style, 0x400000);
    // A changed row measures its text to draw only its band.
    rows[2] = sj("字幕の十文字の一行です");
    cache.compose(target, g, rows, style, 0x400000);
    const auto spent = std::chrono::steady_clock::now() - start;

    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 5000);
    EXPECT_LT(peakKilobytes() - before, 100 * 1024) << "kilobytes beyond the peak before";

    ui::Bitmap fresh(640, 480);
    fillFrame(fresh, 0x400000);
    drawRows(fresh, g, rows, style);
    EXPECT_EQ(target.image(), fresh.image());
}

} // namespace
} // namespace mirelo::caption
