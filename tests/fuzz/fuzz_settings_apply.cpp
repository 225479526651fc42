// The applier takes whatever a settings file or a partner's batch holds:
// a display of either build (the later one with its own key table) applies
// every input as a whole settings memo, under the header or not (chosen by
// the first byte), and now and then takes its own saved settings back. No
// crash, no hang, and the program stays settled and its memo writable
// afterwards.
#include "fuzz_display.h"
#include "fuzz_application.h"
#include "../display-edition/later-build/later_station.h"

#include "suite/settings/settings_file.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

template <class StationT>
struct WorldOf : testing::FuzzDisplayOf<StationT> {
    WorldOf() : testing::FuzzDisplayOf<StationT>("fuzz_settings_apply")
    {
        display::Tvesk2e& w = this->display.w();
        w.SettingsMemo->clear();
        w.SaveSettingsToMemo();
        savedLines = w.SettingsMemo->lineCount();
        AppendSavedFileLines(w, true);
        startValues = w.SettingsMemo->lines();
    }
    std::vector<std::string> startValues;
    int savedLines = 0;
};
using World = WorldOf<testing::Station>;
using LaterWorld = WorldOf<testing::LaterStation>;

} // namespace

// The first byte: bit 0 puts the header in front of the input's lines, bit
// 1 applies the start values afterwards, bit 2 applies them in the later
// build.
std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        "\x01" "004:9:a\r\n005:40:b\r\n006:3:c\r\n171:3:d\r\n",
        "\x01" "000:99999999:h\r\n001:-5:w\r\n009:0:s\r\n009:-40:s\r\n",
        "\x03" "011:0:x\r\n025:1:x\r\n012:9999:x\r\n",
        "\x01" + sj("121:８人モニター表示:x\r\n177:on:x\r\n467:true:x\r\n428:true:x\r\n"),
        "\x01" "620:0:x\r\n620:99999:x\r\n622:5:x\r\n623:9:x\r\n624:true:x\r\n625:true:x\r\n",
        "\x01" "802:99:x\r\n802:-1:x\r\n801:40:x\r\n801:-3:x\r\n",
        "\x01" + sj("271:無い.bmp:x\r\n602:../x.bmp:x\r\n617:a/b:x\r\n618:*host/x:x\r\n"),
        "\x01" "409:abc:x\r\n417:x.jpg:x\r\n404:*:x\r\n",
        "\x00" "004:9:x\r\n",
        "\x01" "004\r\n:::\r\n999:x\r\n",
        "\x05" "472:abc:x\r\n816:9:x\r\n817:-1:x\r\n818:true:x\r\n822:0:x\r\n",
        "\x07" "810:true:x\r\n821:false:x\r\n822::x\r\n626:true:x\r\n623:8:x\r\n602:x.bmp:x\r\n",
        "\x05" "819:on:x\r\n476:ON:x\r\n811:99999:x\r\n814:-99999:x\r\n",
    };
}

namespace {

template <class W>
int applyTo(W& w, const uint8_t* data, size_t size, int expectedLines)
{
    display::Tvesk2e& main = w.display.w();
    const unsigned char first = data[0];
    // A partner's command may write files: none with a name from here.
    const std::vector<std::string> lines = testing::memoLinesOf(data, size, [](const settings::LineFields& f) {
        const auto key = f.keyIfValid();
        return key != 615 && key != 616;
    });
    main.SettingsMemo->setText(settings::joinFileLines(lines));
    main.ApplySettingsFromMemo();
    w.lan.clock.runUntilIdle();
    if ((first & 0x02) != 0) {
        main.SettingsMemo->setText(settings::joinFileLines(w.startValues));
        main.ApplySettingsFromMemo();
        w.lan.clock.runUntilIdle();
    }
    if (!main.Startup.settled())
        w.fail("the program was left unsettled");
    main.SettingsMemo->clear();
    main.SaveSettingsToMemo();
    if (main.SettingsMemo->lineCount() != expectedLines)
        w.fail("the whole set no longer writes all its lines");
    w.forget();
    return 0;
}

} // namespace

// Bit 2 of the first byte: the later build.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if ((data[0] & 0x04) != 0)
        return applyTo(mirelo::testing::fuzzWorld<LaterWorld>(), data, size, 265);
    return applyTo(mirelo::testing::fuzzWorld<World>(), data, size, 247);
}
