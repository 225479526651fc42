// The live-caption look read back from the real/slide switch file, which a
// hand or a broken disk may have made anything of: one display edition
// restores every input as a look, under the header or not (chosen by the
// first byte). No crash, no hang, no pass phrase line on the explanation
// page with its value, and the whole set still writes afterwards.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include "suite/settings/settings_file.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_display_subset") {}
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

// The first byte: bit 0 puts the header in front of the input's lines.
std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        "\x01" "000:480:h\r\n001:640:w\r\n002:0:t\r\n003:0:l\r\n",
        "\x01" + sj("007:ＭＳ Ｐゴシック:x\r\n008:255:x\r\n009:30:x\r\n010:16777215:x\r\n"),
        "\x01" "274:true:x\r\n275:5:x\r\n276:65280:x\r\n012:9999:x\r\n",
        "\x01" "000:3999:h\r\n001:-5:w\r\n009:0:s\r\n009:-40:s\r\n275:-1:x\r\n",
        "\x01" "807:fuzz-pass-phrase:x\r\n004:9:x\r\n999:x\r\n",
        "\x01" "009:zz:x\r\n\r\n:::\r\n",
        "\x00" "274:true:x\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    if (size < 1)
        return 0;
    // A window of millions of pixels is laid out with as many caption rows
    // at every resize: such sizes would spend the run's time on drawing, not
    // on reading the file.
    const std::vector<std::string> lines = testing::memoLinesOf(data, size, [](const settings::LineFields& f) {
        const auto key = f.keyIfValid();
        return !(key && *key >= 0 && *key <= 3 && text::strToIntDef(f.value(), 0) > 4000);
    });
    main.RichEdit3->clear();
    main.SettingsMemo->setText(settings::joinFileLines(lines));
    main.ApplyDisplaySubsetFromMemo();
    w.lan.clock.runUntilIdle();
    for (const std::string& told : main.RichEdit3->lines()) {
        const settings::LineFields f(told);
        if (f.keyIfValid() == 807 && !f.value().empty())
            w.fail("a pass phrase line was shown with its value");
    }
    main.SettingsMemo->clear();
    main.SaveSettingsToMemo();
    if (main.SettingsMemo->lineCount() != 247)
        w.fail("the whole set no longer writes 247 lines");
    w.display.dialogs.clear();
    return 0;
}
