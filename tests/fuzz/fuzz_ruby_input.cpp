// The input edition's ruby port and its ruby apply. One input edition,
// started once. Inputs whose first byte is even go to the sub-input
// window's ApplyRuby over a display text, rows count, base and reading cut
// out of the input (pieces split at 0xFF): the display keeps its number of
// line breaks and every byte before the search start. Odd ones are a datagram to
// the ruby port from a member or from a host that is no member (bit 1),
// with the cipher (bit 2), the ruby switch (bit 3), send-to-all (bit 4) and
// the copy to this PC (bit 5): no crash, no hang, the display keeps its
// lines, nothing goes to the LAN, and a relay to this PC is one datagram,
// only of a pair taken (a member's, or in send-to-all mode
// the own network's) and only with the copy on.
#include "fuzz_pieces.h"
#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/sub_input_window.h"
#include "suite/caption/ruby_insert.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_ruby_input";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kMember = "192.168.1.98";
constexpr const char* kStranger = "192.168.1.50";
constexpr int kRubyPort = 6736;
constexpr std::size_t kMostDisplay = 4096;

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> member, stranger;
    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false); // notices would pile up
        setMembers({{kMember, true}});
        w.LanStation.setPassPhrase("phrase");
        member = peer("M", kMember);
        stranger = peer("S", kStranger);
    }
    input::TForm14& sub() { return program->subInputWindow(); }
};

World& world() { return fuzzWorld<World>(); }

// The display's paragraphs: its rows wrap at the box's width, so a longer
// line may take more rows, never another paragraph.
std::size_t breaksOf(const std::string& t)
{
    std::size_t n = 0;
    for (std::size_t at = t.find("\r\n"); at != std::string::npos; at = t.find("\r\n", at + 2))
        ++n;
    return n;
}

const std::string kShown = text::sj("遠い入力部\r\n入力部と入力部\r\n`r入力部`s本\r\na`入力部\r\n入力部\r\n");

void fuzzApply(const uint8_t* data, size_t size, World& w)
{
    input::Tvesk2e& m = w.mainWindow();
    const int rows = size > 1 ? static_cast<int>(data[1] % 16) : 6;
    std::vector<std::string> p = piecesOf(std::string_view(reinterpret_cast<const char*>(data) + 2, size > 2 ? size - 2 : 0), 3);
    if (p[0].size() > kMostDisplay)
        p[0].resize(kMostDisplay);
    // The display box holds text as it holds it: set it and read it back.
    m.RichEdit2->setText(p[0]);
    m.Screen.scroll().DisplayRows = rows;
    const std::string before = m.RichEdit2->Text();
    const std::size_t start = caption::rubySearchStart(before, rows);
    w.sub().ApplyRuby(p[1], p[2]);
    const std::string after = m.RichEdit2->Text();
    if (breaksOf(after) != breaksOf(before) && p[1].find_first_of("\r\n") == std::string::npos &&
        p[2].find_first_of("\r\n") == std::string::npos)
        fail("a ruby changed the number of display lines");
    const std::size_t kept = start >= 2 ? start - 2 : 0;
    if (after.compare(0, kept, before, 0, kept) != 0)
        fail("a ruby changed the text before the search start");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    const std::string ff(1, '\xFF');
    return {
        std::string("\x00\x06", 2) + sj("上の入力部\r\n入力部と入力部\r\n") + ff + sj("入力部") + ff + sj("よみ"),
        std::string("\x00\x02", 2) + sj("入力部\r\n入力部") + ff + sj("入力部") + ff + sj("にゅう"),
        std::string("\x00\x00", 2) + sj("`r入力部`s\r\n`red") + ff + "red" + ff + "x",
        std::string("\x01", 1) + sj("入力部,にゅうりょくぶ"),
        std::string("\x03", 1) + sj("入力部,よみ"),
        std::string("\x21", 1) + sj("入力部"),
        std::string("\x01", 1) + sj(",よみ"),
        std::string("\x11", 1) + sj("入力部,よ,み"),
        std::string("\x05", 1) + "not base64 at all",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    if (size < 2)
        return 0;
    input::Tvesk2e& m = w.mainWindow();
    const unsigned char first = data[0];
    w.lan.clock.runUntilIdle();
    w.lan.lan.clearSent();
    w.services.dialogs.clear();
    if ((first & 1) == 0) {
        fuzzApply(data, size, w);
        return 0;
    }
    const bool fromMember = (first & 2) == 0;
    const bool copyOn = (first & 0x20) != 0;
    // In send-to-all mode the whole own network is the team.
    const bool taken = fromMember || (first & 0x10) != 0;
    m.CheckBox42->setChecked((first & 4) != 0);
    m.CheckBox46->setChecked((first & 8) == 0);
    m.CheckBox73->setChecked((first & 0x10) != 0);
    m.CheckBox60->setChecked(copyOn);
    m.RichEdit2->setText(kShown);
    m.Screen.scroll().DisplayRows = 6;
    w.lan.clock.runUntilIdle();
    w.lan.lan.clearSent();
    const std::size_t lines = breaksOf(m.RichEdit2->Text());

    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    (fromMember ? w.member : w.stranger)->sendTo(kOwn, kRubyPort, bytes, nullptr);
    w.lan.clock.runUntilIdle();

    if (breaksOf(m.RichEdit2->Text()) != lines)
        fail("a received ruby changed the number of display lines");
    // The first record is the input itself; the rest is the program's.
    const std::vector<net::SentRecord>& sent = w.lan.lan.sent();
    int relays = 0;
    for (std::size_t k = 1; k < sent.size(); ++k) {
        if (sent[k].toAddress != "127.0.0.1")
            fail("the ruby port sent to the LAN");
        ++relays;
    }
    if (relays > 1)
        fail("one pair was relayed more than once");
    if (relays == 1 && (!copyOn || !taken))
        fail("a pair was relayed that was not taken");
    w.lan.lan.clearSent();
    w.services.dialogs.clear();
    return 0;
}
