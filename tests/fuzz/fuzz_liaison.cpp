// The liaison port takes messages from anyone: one display edition, started
// once, gets each input as liaison datagrams from another host (the cipher
// and send-to-all chosen by the first byte). No crash, no hang, each
// datagram adds at most one history line, none with a line break, and the
// history stays within its limit.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/liaison_window.h"
#include "suite/lan/liaison_message.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_liaison") {}
    display::TForm6& liaison() { return display.program->liaisonWindow(); }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        testing::lengthFramed('\x00', {sj("田中：了解"), sj("$改行$"), "a\r\nb"}),
        testing::lengthFramed('\x01', {"xVLR2VRZV1bU1vRUcVvS8Q==", "@@@"}),
        testing::lengthFramed('\x02', {std::string(1023, 'x'), std::string(1030, 'y'), std::string("a\0b", 3)}),
        testing::lengthFramed('\x00', {"\x81", "\x81\x0d\x0a", "\x7f\x1b"}),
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
    main.CheckBox73->setChecked((first & 2) != 0);

    display::TForm6& l = w.liaison();
    if ((first & 4) != 0)
        l.RichEdit2->clear();
    // Paragraphs, not the rows a wrapped line takes.
    const auto breaks = [&l] {
        const std::string t = l.RichEdit2->Text();
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    };
    const std::size_t before = breaks();
    const std::vector<std::string> datagrams = testing::lengthFramedDatagrams(data, size, 1100);
    for (const std::string& d : datagrams)
        w.send(l.NMUDP1->LocalPort(), d);
    w.lan.clock.runUntilIdle();
    w.forget();

    const std::string history = l.RichEdit2->Text();
    if (history.size() > lan::kLiaisonHistoryLimit)
        w.fail("the history outgrew its limit");
    if (breaks() > before + datagrams.size())
        w.fail("a datagram made more than one history line");
    return 0;
}
