// The slide pre-roll sender's ".sl1" loader and indexer: one input edition,
// started once, loads each input (after its first byte) as a slide file
// into a roll, replacing or appending (bits 0-1: the roll, bit 2: append),
// and sends the first page (bit 3). No crash, no hang; the index is one
// line a page line of the buffer, in order, numbered from 1, with titles
// within 255 bytes, and closed by the line count; the buffer and the index
// keep within their bound; nothing sent is empty or over 1000 bytes.
#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "suite/slides/slide_index.h"
#include "suite/slides/slide_records.h"
#include "suite/slides/slide_transfer.h"
#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_slide_roll";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    World() : FuzzedInputEdition(kTarget, {"192.168.1.10/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        w.CheckBox6->setChecked(true);
        setMembers({{"192.168.1.99", true}});
        program->slidePreRollSenderWindow().Show();
    }
    std::filesystem::path file() const { return std::filesystem::path(folder.path().toStdString()) / "roll.sl1"; }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        std::string("\x08") + sj("前書き\r\n-１枚目,,,,,,,,,0,0,0,0,,,,\r\na,10,10,,,,,,,,\r\n\r\n-２枚目\r\nb\r\n"),
        std::string("\x05") + "-a\r-b\n-c\r\n\r\n",
        std::string("\x0A") + "no pages at all\r\nnone",
        std::string("\x08") + "-" + std::string(300, 'x') + sj("あ,") + "\r\n" + std::string(1200, 'r'),
        std::string("\x04") + "-\r\n-\r\n-\r\n",
        std::string("\x0B") + std::string("-\x81", 2) + "\r\n" + std::string("\0\0-", 3),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    if (size == 0)
        return 0;
    input::TF_slide_mae& s = world_.program->slidePreRollSenderWindow();
    const unsigned char first = data[0];
    const int r = (first & 3) % 3;
    {
        std::ofstream out(world_.file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
    }
    // Appending goes onto a fresh load of the same file, so that the roll
    // does not grow from one input to the next.
    const bool append = (first & 4) != 0;
    for (const bool adding : append ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
        world_.services.dialogs.fileAnswers = {world_.file()};
        s.CheckBox2->setChecked(adding);
        (r == 0 ? s.Button3 : r == 1 ? s.Button1 : s.Button2)->Click();
        world_.lan.clock.runUntilIdle();
    }

    ui::RichEdit& buffer = *std::array{s.RichEdit2, s.RichEdit6, s.RichEdit9}[static_cast<std::size_t>(r)];
    ui::RichEdit& index = *std::array{s.RichEdit3, s.RichEdit4, s.RichEdit7}[static_cast<std::size_t>(r)];
    if (buffer.Text().size() > input::kSlideRollBytes || index.Text().size() > input::kSlideRollBytes)
        fail("a roll outgrew its bound");
    const std::vector<std::string> lines = index.lines();
    if (lines.empty())
        fail("the index has no end line");
    const std::optional<slides::SlideIndexFields> end = slides::readSlideIndexLine(lines.back());
    if (!end || end->bufferLine > buffer.lineCount())
        fail("the end line does not close the buffer");
    int previous = -1;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::optional<slides::SlideIndexFields> f = slides::readSlideIndexLine(lines[i]);
        if (!f || f->bufferLine <= previous || f->pageNumber != static_cast<int>(i) + 1)
            fail("an index line is out of order or misnumbered");
        if (!slides::IsPageLine(buffer.line(f->bufferLine)))
            fail("an index line names no page line");
        const std::size_t titleAt = lines[i].find(',', lines[i].find(',') + 1) + 1;
        if (lines[i].size() - titleAt > input::kSlideSenderTitleBytes)
            fail("a title is longer than 255 bytes");
        previous = f->bufferLine;
    }

    if ((first & 8) != 0) {
        world_.lan.lan.clearSent();
        int key = ui::kVkF1;
        (r == 0 ? s.RichEdit3KeyDown(key, {}) : r == 1 ? s.RichEdit4KeyDown(key, {}) : s.RichEdit7KeyDown(key, {}));
        world_.lan.clock.runUntilIdle();
        for (const net::SentRecord& sent : world_.lan.lan.sent())
            if (sent.bytes.empty() || sent.bytes.size() > slides::kMaxSentSlideDatagramBytes)
                fail("a page datagram is empty or over 1000 bytes");
    }
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();
    return 0;
}
