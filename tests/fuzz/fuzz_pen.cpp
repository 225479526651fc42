// The pen port: datagrams from the partner to one display edition's
// handwriting pad, with reception, the frameless screen layer and the
// LAN switch chosen by the first byte, and now and then one from another
// host. No crash, no hang; the stage keeps its size and every step the
// codec takes is inside the stage's range.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "suite/lan/pen_stroke.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

struct World : testing::FuzzDisplay {
    std::unique_ptr<net::PortBinding> stranger;
    int stageWidth = 0, stageHeight = 0;
    World() : FuzzDisplay("fuzz_pen")
    {
        // The sender is the partner, as pairing leaves it.
        display.w().MemberTable.HasPartner = true;
        display.w().NMUDP2->setRemoteHost(kSenderAddress);
        std::string error;
        stranger = lan.lan.addHost("Y", {"192.168.1.98/24"}).bindAny(&error);
        stageWidth = pad().Image1->Picture().Width();
        stageHeight = pad().Image1->Picture().Height();
    }
    display::TFpad_input& pad() { return display.program->handwritingPadWindow(); }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

// The datagrams after the first byte: each a length byte (up to 300, so
// that both sides of the 256-byte drop are reached) and its bytes.
std::vector<std::string> datagramsOf(const uint8_t* data, size_t size)
{
    std::vector<std::string> out;
    std::size_t i = 1;
    while (i + 1 < size && out.size() < 64) {
        const std::size_t length = (static_cast<std::size_t>(data[i]) * 300) / 255;
        ++i;
        const std::size_t n = std::min(length, size - i);
        std::string d(reinterpret_cast<const char*>(data) + i, n);
        i += n;
        if (!d.empty())
            out.push_back(std::move(d));
    }
    return out;
}

std::string framed(char switches, const std::vector<std::string>& datagrams)
{
    std::string out(1, switches);
    for (const std::string& d : datagrams) {
        out += static_cast<char>((d.size() * 255 + 299) / 300);
        out += d;
    }
    return out;
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        framed('\x00', {"-1000100", "3000100", "0", "-0"}),
        framed('\x01', {"1200045", "99989998", "99999999", "-9223372036854775808"}),
        framed('\x02', {"12a", "", "+10001", std::string("300010\0x", 8)}),
        framed('\x04', {"-300020", "300120", std::string(255, '9')}),
        framed('\x08', {"1200045", "-1200045"}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    if (size == 0)
        return 0;
    const unsigned char first = data[0];
    display::Tvesk2e& main = w.display.w();
    w.pad().CheckBox1->setChecked((first & 1) == 0);
    w.pad().CheckBox4->setChecked((first & 2) != 0);
    main.CheckBox22->setChecked((first & 4) == 0);
    for (const std::string& d : datagramsOf(data, size)) {
        const lan::PenStrokeRead r = lan::decodePenStroke(d);
        if (r.fault == lan::PenStrokeFault::None && !lan::penStepInRange(r.step.x, r.step.y))
            w.fail("a step outside the stage's range was taken");
        if ((first & 8) != 0)
            w.stranger->sendTo(testing::FuzzDisplay::kDisplayAddress, 6737, d, nullptr);
        else
            w.send(6737, d);
    }
    w.lan.clock.runUntilIdle();
    w.forget();
    if (w.pad().Image1->Picture().Width() != w.stageWidth || w.pad().Image1->Picture().Height() != w.stageHeight)
        w.fail("the stage changed its size");
    main.RichEdit3->clear(); // the log lines of bad strokes
    return 0;
}
