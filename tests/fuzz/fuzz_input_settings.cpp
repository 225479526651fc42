// The input edition's applier takes whatever a settings file or a partner's
// batch holds: one input edition applies every input as a whole memo, under
// the header or not (bit 0 of the first byte), and as a batch from its
// partner through the station (bit 1). No crash, no hang; the program stays
// settled, and the writer still writes the whole set.
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_input_settings";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::size_t writtenLines = 0;

    World() : FuzzedInputEdition(kTarget, {"192.168.1.10/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.SettingsMemo->clear();
        w.SaveSettingsToMemo();
        writtenLines = static_cast<std::size_t>(w.SettingsMemo->lineCount());
    }
};

World& world() { return fuzzWorld<World>(); }

std::vector<std::string> memoLines(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines;
    if ((data[0] & 0x01) != 0)
        lines.push_back(settings::headerLine());
    for (std::string& line : settings::splitFileLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        "\x01" "004:9:a\r\n005:40:b\r\n006:3:c\r\n171:3:d\r\n",
        "\x01" "000:99999999:h\r\n001:-5:w\r\n009:0:s\r\n600:true:x\r\n620:0:x\r\n620:-3:x\r\n",
        "\x03" "801:40:x\r\n801:12:x\r\n802:0:x\r\n802:99:x\r\n802::x\r\n",
        "\x01" "036:99999999999:x\r\n037:4294967295:x\r\n139:on:x\r\n",
        "\x01" + sj("121:８人モニター表示:x\r\n719:アドレスリスト表示:x\r\n166:名前:x\r\n"),
        "\x01" "607:true:x\r\n609:true:x\r\n610:true:x\r\n612:true:x\r\n603:m:x\r\n",
        "\x00" "004:9:x\r\n",
        "\x01" "004\r\n:::\r\n999:x\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.program->mainWindow();
    if (size < 1)
        return 0;
    const unsigned char first = data[0];
    std::vector<std::string> lines = memoLines(data, size);
    if ((first & 0x02) != 0) {
        w.ApplyRemoteBatch(std::move(lines));
    } else {
        w.SettingsMemo->setText(settings::joinFileLines(lines));
        w.ApplySettingsFromMemo();
    }
    world_.lan.clock.runUntilIdle();
    if (w.settingsApplier.applying())
        fail("an application was left under way");
    world_.services.dialogs.clear();
    w.SettingsMemo->clear();
    w.SaveSettingsToMemo();
    if (static_cast<std::size_t>(w.SettingsMemo->lineCount()) != world_.writtenLines)
        fail("the writer no longer writes the whole set");
    return 0;
}
