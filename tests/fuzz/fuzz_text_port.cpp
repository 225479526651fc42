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
    w.clearNowAndThen();
    if (size == 0)
        return 0; // a datagram is never empty

    const unsigned char first = data[0];
    main.CheckBox42->setChecked((first & 1) != 0);
    main.CheckBox24->setChecked((first & 2) != 0);
    main.CheckBox8->setChecked((first & 4) != 0);
    main.CheckBox73->setChecked((first & 8) != 0);
    if ((first & 0x30) == 0x30)
        main.markSlidesOnScreen(); // as after a slide page

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    w.send(main.NMUDP1->LocalPort(), bytes);
    w.lan.clock.runUntilIdle();
    w.forget();

    if (main.RichEdit2->Text().size() > static_cast<std::size_t>(main.RichEdit2->MaxLength()) + 64 * 1024)
        w.fail("the display buffer outgrew its box");
    if (main.Screen.buffer().PreviousTextLength != static_cast<int>(main.RichEdit2->Text().size()))
        w.fail("the length history lost a change");
    return 0;
}
