// The correction: the pure replacement over a display text cut from the
// input (the pieces split at 0xFF: display text, old text, new text), and
// the notice decoder over the rest. No crash, no hang; nothing before the
// scan's start changes; a text grows by at most the replacements' growth;
// nothing replaced, nothing changed. And the same bytes as a datagram from
// a member to the later display build's correction window: no crash, no
// box on the audience's screen.
#include "fuzz_application.h"
#include "fuzz_display.h"
#include "fuzz_pieces.h"
#include "../display-edition/later-build/later_station.h"
#include "suite/caption/ruby_insert.h"
#include "suite/correction/correction.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_correction: %s\n", what);
    std::abort();
}

struct LaterWorld : testing::FuzzDisplayOf<testing::LaterStation> {
    LaterWorld() : FuzzDisplayOf("fuzz_correction")
    {
        display::Tvesk2e& w = display.w();
        testing::setMembers(display, {{kSenderAddress, true}});
        w.Startup.whileUnsettled([&w] { w.CheckBox57->setChecked(true); });
        lan.clock.runUntilIdle();
        forget();
    }
};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x05\x01") + "a\r\nb1\r\n`1a\r\n\xff" + "a\xff" + "X",
        std::string("\x00\x00") + text::sj("ああああ\r\n") + "\xff" + text::sj("ああ") + "\xff" + "Y",
        std::string("\x14\x08") + text::sj("チ1\r\n") + "\xff" + "1\xff" + "Z",
        std::string("\x03\x07") + "\xff\xff",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int rows = static_cast<int>(data[0]) - 8;
    const int position = data[1] % 8 - 1; // -1 to 6: out of range too
    const int colour = data[1] / 8 % 11 - 1;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::vector<std::string> p = testing::piecesOf(rest, 3);
    const correction::AppliedCorrection a = correction::applyCorrection(p[0], rows, p[1], p[2], position, colour);
    const std::size_t start = caption::rubySearchStart(p[0], rows);
    const std::string after = a.text(p[0]);
    if (a.start != start)
        fail("the tail does not begin at the scan's start");
    if (a.replaced == 0 && after != p[0])
        fail("nothing replaced, yet the text changed");
    if (a.replaced > 0) {
        if (p[1].empty())
            fail("an empty old text replaced something");
        if (a.firstChange < start || after.compare(0, start, p[0], 0, start) != 0)
            fail("a byte before the scan's start changed");
        const std::size_t r = correction::replacementText(p[2], colour).size();
        if (after.size() > p[0].size() + static_cast<std::size_t>(a.replaced) * r)
            fail("the text grew beyond its replacements");
        if (position != correction::kEveryOccurrence && a.replaced != 1)
            fail("one position replaced more than once");
    }
    LaterWorld& w = testing::fuzzWorld<LaterWorld>();
    w.clearNowAndThen();
    w.display.w().RichEdit2->addLine(p[0].substr(0, 200));
    if (!rest.empty())
        w.send(6739, std::string(rest));
    w.lan.clock.runUntilIdle();
    if (!w.display.dialogs.shown.empty())
        fail("a received notice raised a box on the display");
    w.forget();
    const correction::ReceivedCorrection n = correction::decodeCorrectionNotice(rest);
    if (n.dropped == correction::DropReason::None) {
        if (n.notice.position < 0 || n.notice.position >= correction::kPositionCount || n.notice.colour < 0 ||
            n.notice.colour >= correction::kColourCount)
            fail("a decoded notice out of range");
        if (n.notice.oldText.size() + n.notice.newText.size() > rest.size())
            fail("a decoded text longer than the datagram");
    }
    return 0;
}
