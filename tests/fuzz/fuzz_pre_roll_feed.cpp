// The template pre-roll's monitor receivers and feed: each input is a run
// of datagrams (split at LF) to the two pre-roll monitor ports, from a
// member or from a host outside the member slots as the first byte says,
// and then the same bytes as roll 1, fed from a caret chosen by the second
// byte to the members and the own monitor. The first byte also switches
// the cipher and the doubled line counts. No crash, no hang; the panes
// stay within their capacities, a stranger changes no pane, and every
// datagram the feed sends holds 1 to 1023 bytes.
#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "platform/values/virtual_key_codes.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_pre_roll_feed";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kMember = "192.168.1.99";
constexpr const char* kStranger = "192.168.1.77";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> member;
    std::unique_ptr<net::PortBinding> stranger;
    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        setMembers({{kMember, true}});
        w.LanStation.setPassPhrase("phrase");
        member = peer("M", kMember);
        stranger = peer("S", kStranger);
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const std::string clear = text::sj("$消去$");
    const std::string empty = text::sj("$改行$");
    return {
        std::string("\x00\x01", 2) + clear + "\nA\n" + empty + "\nB",
        std::string("\x01\x00", 2) + clear + "\n\x82\xa0\r\nx",
        std::string("\x02\x05", 2) + "a\r\nb\r\n\r\nc\r\nd\r\ne\r\nf",
        std::string("\x04\x10", 2) + std::string(800, 'q') + "\n" + std::string(1023, 'r'),
        std::string("\x08\xff", 2) + std::string(2000, '\x82'),
        std::string("\x03\x00", 2) + "\n\n\n" + clear,
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& wd = world();
    if (size < 2)
        return 0;
    input::Tvesk2e& w = wd.mainWindow();
    input::TForm11& f = wd.program->templatePreRollWindow();
    input::TForm3& m = wd.program->templatePreRollMonitorWindow();
    const unsigned char first = data[0];
    const bool fromStranger = (first & 1) != 0;
    w.CheckBox42->setChecked((first & 4) != 0);
    w.CheckBox48->setChecked((first & 8) != 0);
    m.CheckBox1->setChecked((first & 16) != 0);
    f.CheckBox9->setChecked(false);
    f.CheckBox10->setChecked(false);
    wd.lan.clock.runUntilIdle();

    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string lowerBefore = m.RichEdit1->Text(), upperBefore = m.RichEdit2->Text();
    net::PortBinding& from = fromStranger ? *wd.stranger : *wd.member;
    std::string line;
    int n = 0;
    const auto send = [&](const std::string& l) {
        if (!l.empty())
            from.sendTo(kOwn, (first & 2) != 0 && n % 2 ? 6735 : 6734, l, nullptr);
        ++n;
    };
    for (char c : bytes) {
        if (c == '\n') {
            send(line);
            line.clear();
        } else {
            line += c;
        }
    }
    send(line);
    wd.lan.clock.runUntilIdle();
    if (fromStranger && (m.RichEdit1->Text() != lowerBefore || m.RichEdit2->Text() != upperBefore))
        fail("a host outside the member slots changed a pane");
    if (m.RichEdit1->Text().size() > input::TForm3::kLowerCapacity ||
        m.RichEdit2->Text().size() > input::TForm3::kUpperCapacity)
        fail("a pane outgrew its capacity");

    // The same bytes as a roll, fed from a caret.
    wd.lan.lan.clearSent();
    ui::RichEdit& roll = *f.RichEdit1;
    roll.setText(bytes);
    roll.setSelStart(static_cast<int>(data[1]) * static_cast<int>(bytes.size() + 1) / 256);
    roll.setSelLength(0);
    f.CheckBox9->setChecked(true);
    f.CheckBox10->setChecked(true);
    roll.OnKeyUp(ui::kVkDown);
    wd.lan.clock.runUntilIdle();
    std::size_t lower = 0, upper = 0;
    for (const net::SentRecord& r : wd.lan.lan.sent()) {
        if (r.fromAddress != kOwn)
            continue;
        if (r.bytes.empty() || r.bytes.size() >= 1024)
            fail("the feed sent a datagram the receivers cannot take");
        lower += r.toPort == 6734;
        upper += r.toPort == 6735;
    }
    const std::size_t factor = (first & 8) ? 2 : 1;
    if (upper != 1 + 2 * factor || lower < 2 || lower > 1 + 5 * factor)
        fail("the feed sent other than its lines");
    if (m.RichEdit1->Text().size() > input::TForm3::kLowerCapacity ||
        m.RichEdit2->Text().size() > input::TForm3::kUpperCapacity)
        fail("an own pane outgrew its capacity");
    wd.lan.lan.clearSent();
    return 0;
}
