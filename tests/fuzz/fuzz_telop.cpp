// The telop port takes settings blocks from the members: one display
// edition, started once, gets each input as a sequence of telop datagrams
// from a host in one of its member slots (the cipher and the settings
// switch chosen by the first byte), applies them, and lets its timer run a
// few ticks. No crash, no hang, the collected lines stay within their
// bound, and the window stays within the desktop and the font within its
// size.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/telop_window.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_telop") { testing::setMembers(display, {{kSenderAddress, false}}); }
    display::TForm15& telop() { return display.program->telopWindow(); }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

// The datagrams after the first byte: lines separated by LF, each a
// datagram of its own.
std::vector<std::string> datagramsOf(const uint8_t* data, size_t size)
{
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 1; i < size && out.size() < 200; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            if (!line.empty())
                out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        out.push_back(line);
    return out;
}

std::string framed(char switches, const std::vector<std::string>& lines)
{
    std::string out(1, switches);
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    const std::string h = sj("999:＜番号付き表示設定ファイル２＞");
    return {
        framed('\x00', {h, sj("504:TEST:表示文字列"), sj("900:true:表示"), "$end$"}),
        framed('\x00', {h, "500:99999:x", "501:-5:x", "502:-99999:x", "503:77777:x", "513:9999:x", "900:true:x",
                        "$end$"}),
        framed('\x00', {h, "506:true:x", "508:0:x", "509:1:x", "510:9999:x", "521:true:x", "900:true:x", "$end$"}),
        framed('\x02', {h, "504:a:b:c:d:e:f:g:h:i:j", "901:true:x", "$end$"}),
        framed('\x00', {h, "504:`1a`a`zb\x81:x", "512:-2147483640:x", "514:255:x", "515:fsbold:x", "524:true:x",
                        "900:true:x", "$end$", "$end$"}),
        framed('\x01', {"xVLR2VRZV1bU1vRUcVvS8Q==", "$end$"}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    if (size == 0)
        return 0;
    const unsigned char first = data[0];
    main.CheckBox42->setChecked((first & 1) != 0);
    w.telop().CheckBox13->setChecked((first & 2) != 0);
    main.CheckBox32->setChecked((first & 4) != 0);

    for (const std::string& d : datagramsOf(data, size))
        w.send(w.telop().NMUDP1->LocalPort(), d);
    w.lan.clock.runUntilIdle();
    // A few ticks of whatever run the block started.
    w.lan.clock.advance(200);
    w.forget();

    display::TForm15& t = w.telop();
    if (t.Memo5->lineCount() != 0)
        w.fail("the build buffer holds received lines");
    const ui::Bitmap& surface = t.Image2->Picture();
    if (surface.Width() > 20000 || surface.Height() > 20000)
        w.fail("the surface outgrew the desktop");
    if (t.Image2->font().Size > ui::kMaxFontPoints)
        w.fail("the telop font outgrew its bound");
    // Back to rest for the next input.
    t.Timer1->setInterval(0);
    t.flow().run().offset = 0;
    return 0;
}
