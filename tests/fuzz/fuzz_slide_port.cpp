// The slide port takes pages from the members: one display edition, started
// once, gets each input as a sequence of slide datagrams from a host in one
// of its member slots, with the cipher, reception and the flash prevention
// switched by the first byte, and a caption line after it now and then. No
// crash, no hang, the received page stays within its bound and one line a
// datagram, and the pre-roll the window edits is never touched.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "suite/slides/slide_transfer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

struct World : testing::FuzzDisplay {
    std::string preRoll;
    World() : FuzzDisplay("fuzz_slide_port")
    {
        testing::setMembers(display, {{kSenderAddress, false}});
        preRoll = slides().RichEdit2->Text();
    }
    display::TForm3& slides() { return display.program->slidePreRollWindow(); }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        testing::lengthFramed('\x00', {sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,"), ",,20,,,c,c,,,,", "\x81\x40", "$set$"}),
        testing::lengthFramed('\x01', {"xVLR2VRZV1bU1vRUcVvS8Q==", "$set$"}),
        testing::lengthFramed('\x02', {"$set$", "$set$xyz", "record\r\nwith breaks"}),
        testing::lengthFramed('\x04', {"-" + std::string(2046, 'T'), std::string(2047, 'r'), "$set$"}),
        testing::lengthFramed('\x08', {"-,stay,,40,30,700,500,,,,,,,,,,", std::string("a\0b", 3), "$set$"}),
        testing::lengthFramed('\x10', {"-p", "a", "b", "$set$", "$set$"}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    w.clearNowAndThen();
    if (size == 0)
        return 0;

    const unsigned char first = data[0];
    main.CheckBox42->setChecked((first & 1) != 0);
    main.CheckBox33->setChecked((first & 2) != 0);
    main.CheckBox47->setChecked((first & 4) == 0);
    main.CheckBox73->setChecked((first & 8) != 0);

    for (const std::string& d : testing::lengthFramedDatagrams(data, size, 2100))
        w.send(w.slides().NMUDP1->LocalPort(), d);
    if ((first & 0x10) != 0)
        w.send(main.NMUDP1->LocalPort(), "back to live");
    w.lan.clock.runUntilIdle();
    w.forget();

    const slides::SlidePageReceiver& r = w.slides().slideReceiver();
    if (r.heldBytes() > slides::kMaxHeldPageBytes)
        w.fail("the received page outgrew its bound");
    for (const std::string& record : r.heldPage().records)
        if (record.find_first_of("\r\n") != std::string::npos)
            w.fail("a received record holds a line break");
    if (w.slides().RichEdit2->Text() != w.preRoll)
        w.fail("a received page reached the pre-roll");
    return 0;
}
