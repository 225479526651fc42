// Font sizes from a file, a partner or a typed box are held within what a
// screen can use: a partner's one-line batch must not stall the captions.
#include "fixtures.h"

#include "suite/settings/key_table.h"
#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <ctime>

#include <sys/resource.h>

#include <chrono>

namespace mirelo::testing {
namespace {

long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct FontBounds : PairedDisplays {
    // The value key has in B's settings as they would be saved now.
    std::string savedValue(int key)
    {
        b().SettingsMemo->clear();
        b().SaveSettingsToMemo();
        const std::string prefix = text::intToStr(key) + ":";
        const std::string padded = (key < 10 ? "00" : key < 100 ? "0" : "") + prefix;
        for (const std::string& line : b().SettingsMemo->lines())
            if (line.compare(0, padded.size(), padded) == 0) {
                const std::string rest = line.substr(padded.size());
                return rest.substr(0, rest.find(':'));
            }
        return "<none>";
    }
};

TEST_F(FontBounds, EveryFontSizeAFileOrAPartnerSetsIsHeldAtTheMost)
{
    std::vector<int> keys;
    for (const settings::KeySpec& k : display::displayKeys().keys())
        if (k.property == settings::Property::FontSize)
            keys.push_back(k.key);
    ASSERT_FALSE(keys.empty());
    for (const int key : keys) {
        SCOPED_TRACE(key);
        const std::string number = (key < 10 ? "00" : key < 100 ? "0" : "") + text::intToStr(key);
        aSendsBatch({number + ":3000:x"});
        EXPECT_EQ(savedValue(key), "400");
        aSendsBatch({number + ":-100000:x"});
        EXPECT_EQ(savedValue(key), "-533") << "a pixel height is held at the pixels of the most points";
        aSendsBatch({number + ":12:x"});
        EXPECT_EQ(savedValue(key), "12");
    }
}

TEST_F(FontBounds, TheRubySizeKeepsWhatWasTypedAndDrawsAtTheMostAtMost)
{
    struct Case {
        const char* typed;
        int size;
    } const cases[] = {{"18", 18}, {"400", 400}, {"401", 400}, {"3000", 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        b().Edit18->setText(c.typed);
        EXPECT_EQ(b().Edit18->Text(), c.typed);
        EXPECT_EQ(b().RowValues.rubySize(), c.size);
    }
    aSendsBatch({"452:3000:x"});
    EXPECT_EQ(b().Edit18->Text(), "3000");
    EXPECT_EQ(b().RowValues.rubySize(), 400);
}

TEST_F(FontBounds, APartnersHugeFontThenALineIsShownAtOnceWithFlatMemory)
{
    const long before = peakKilobytes();
    // Processor time, not the wall clock: what the line costs the program,
    // whatever else the machine is doing.
    const std::clock_t start = std::clock();
    aSendsBatch({"009:3000:x"});
    const std::string line = sj("一二三四五六七八九十");
    a().SendTextToMembers(line);
    lan.clock.runUntilIdle();
    // The scroll's ticks for the line.
    lan.clock.advance(3000);
    lan.clock.runUntilIdle();
    const double spentMs = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(b().RichEdit2->font().Size, 400);
    EXPECT_NE(b().RichEdit2->Text().find(line), std::string::npos);
    EXPECT_LT(spentMs, 1000.0);
    EXPECT_LT(peakKilobytes() - before, 100 * 1024) << "kilobytes beyond the peak before";
}

} // namespace
} // namespace mirelo::testing
