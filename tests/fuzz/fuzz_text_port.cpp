// The text-port receiver takes whatever arrives on the LAN: one display
// edition, started once, gets every input as a caption datagram from another
// host, deciphered when the first byte is odd, and after a slide page now and
// then. No crash, and the display buffer keeps within its box.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

// Inputs between two clears of the display text: the box holds what
// arrives between trims, and a fuzz run must not measure an ever longer
// box.
constexpr int kClearEvery = 200;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_text_port: %s\n", what);
    std::abort();
}

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_text_port")
    {
        display.program->karaokeRemoteWindow().CheckBox1->setChecked(true);
    }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        "\x01" "xVLR2VRZV1bU1vRUcVvS8Q==",
        "09:05:03:007,text",
        "\x02" "\x81\x81\x80\t\x07\xFD\xA0",
        std::string(1023, '\x82'),
        std::string(1024, 'a'),
        "$\x89\xFC\x8D\x73$",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    static int count = 0;
    if (++count % kClearEvery == 0) {
        main.Button44Click();
        main.program().karaokeRemoteWindow().RichEdit1->clear();
    }
    if (size == 0)
        return 0; // a datagram is never empty

    const unsigned char first = data[0];
    main.CheckBox42->setChecked((first & 1) != 0);
    main.CheckBox24->setChecked((first & 2) != 0);
    main.CheckBox8->setChecked((first & 4) != 0);
    main.CheckBox73->setChecked((first & 8) != 0);
    if ((first & 0x30) == 0x30)
        main.RealTimeDisplay = false; // as after a slide page

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    w.sender->sendTo("192.168.1.10", main.NMUDP1->LocalPort(), bytes, nullptr);
    w.lan.clock.runUntilIdle();
    w.lan.lan.clearSent();
    w.display.dialogs.clear();

    if (main.RichEdit2->Text().size() > static_cast<std::size_t>(main.RichEdit2->MaxLength()) + 64 * 1024)
        fail("the display buffer outgrew its box");
    if (main.PreviousTextLength != static_cast<int>(main.RichEdit2->Text().size()))
        fail("the length history lost a change");
    return 0;
}
