// A telop line of the template pre-roll, read by the pure reader and then
// into the input edition's telop window: the first byte switches the
// pre-roll's stop at the left edge and the placement stream, the rest is
// the line. No crash, no hang; the reader yields only keys 500 to 524, the
// text first; the window stays within its up-downs' ranges and nothing
// but the placement stream goes to the LAN.
#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "input-edition/tool_windows/template_roll.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_telop_line";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    World() : FuzzedInputEdition(kTarget, {"192.168.1.10/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        setMembers({{"192.168.1.99", true}});
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        "\x00plain text",
        "\x01text,500:120,501:640,502:0,503:0,505:true,518:true,519:true,520:true,521:false,522:true,523:true,524:false",
        "\x00t,506:true,507:false,508:3,509:50,510:3,511:x,512:255,513:20,514:0,515:fsbold,516:!fsItalic,517:fsUnderline",
        "\x02t,513:2147483647,512:-2147483648,500:99999,503:-99999",
        "\x00t,505:true,",
        "\x00a:b:c,x:1,900:true,901:true",
        "\x00" + std::string(2000, ','),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& wd = world();
    if (size < 1)
        return 0;
    const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    const input::roll::TelopLineRead read = input::roll::readTelopLine(line);
    for (std::size_t i = 0; i < read.items.size(); ++i) {
        const int key = read.items[i].key;
        if (key < 500 || key > 524)
            fail("a key outside the telop's");
        if ((i == 0) != (key == 504) && i == 0)
            fail("the text is not first");
    }
    input::TForm15& t = wd.program->telopWindow();
    input::TForm11& rolls = wd.program->templatePreRollWindow();
    rolls.CheckBox13->setChecked((data[0] & 1) != 0);
    t.CheckBox6->setChecked((data[0] & 2) != 0);
    wd.lan.clock.runUntilIdle();
    wd.lan.lan.clearSent();
    try {
        t.ParseTelopLine(line);
    } catch (const text::ConvertError&) {
        if (!read.bad)
            fail("an error the reader did not see");
    }
    wd.lan.clock.runUntilIdle();
    // The option rules a line's switches run may place the window over the
    // main window; never beyond the up-downs' ranges.
    if (t.Width() > 9999 || t.Height() > 9999 + 45 || t.Left() < -999 || t.Top() < -999 - 45)
        fail("the window left the up-downs' ranges");
    for (const net::SentRecord& r : wd.lan.lan.sent())
        if (r.toPort != 6731 || (data[0] & 2) == 0)
            fail("something went to the LAN");
    if (t.Memo5->lineCount() != 0)
        fail("the buffer was not emptied");
    t.StopTelop();
    t.setVisible(false);
    return 0;
}
