// The input edition's liaison port takes messages from anyone on the
// channel: one input edition, started once, its reminder running, gets each
// input as liaison datagrams. The first byte chooses the cipher (bit 0),
// send-to-all mode (bit 1), an emptied history (bit 2), the copy to a
// display edition on this PC (bit 3) and the sender (bit 4: a member or a
// host that is no member; bit 5: this PC instead). No crash, no hang; each
// datagram adds at most one history line and none with a line break; the
// history stays within its limit; the receiver sends nothing; and the
// reminder's state is the datagrams' to change in no way.
#include "fuzz_application.h"
#include "fuzz_display.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/liaison_window.h"
#include "suite/lan/liaison_message.h"
#include "platform/app/explanation_log.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_input_liaison";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kMember = "192.168.1.98";
constexpr const char* kStranger = "192.168.1.50";
constexpr int kLiaisonPort = 6727;

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> member, stranger, thisPc;

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false); // notices would pile up
        w.CheckBox32->setChecked(true);  // the record lines too
        setMembers({{kMember, true}});
        w.LanStation.setPassPhrase("phrase");
        member = peer("M", kMember);
        stranger = peer("S", kStranger);
        std::string error;
        thisPc = host.network->bindAny(&error);
        if (!thisPc)
            fail("no socket on this PC");
        input::TForm6& l = liaison();
        l.Edit2->setText("5");
        l.CheckBox2->setChecked(true);
        lan.clock.runUntilIdle();
    }
    input::TForm6& liaison() { return program->liaisonWindow(); }
};

World& world() { return fuzzWorld<World>(); }

struct ReminderState {
    std::int64_t due;
    bool armed, on;
    int tick;
    std::string shown;
    bool operator==(const ReminderState&) const = default;
};

ReminderState reminderOf(input::TForm6& l)
{
    return {l.ReminderDue, l.WarningArmed, l.CheckBox2->Checked(), l.Timer2->Interval(), l.Label3->Caption()};
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    return {
        lengthFramed('\x00', {sj("田中：了解"), sj("$改行$"), "a\r\nb"}),
        lengthFramed('\x01', {"xVLR2VRZV1bU1vRUcVvS8Q==", "@@@"}),
        lengthFramed('\x12', {std::string(1023, 'x'), std::string(1030, 'y'), std::string("a\0b", 3)}),
        lengthFramed('\x28', {"\x81", "\x81\x0d\x0a", "\x7f\x1b"}),
        lengthFramed('\x04', {std::string(1023, '\x82')}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& world_ = world();
    input::Tvesk2e& w = world_.mainWindow();
    if (size == 0)
        return 0;
    const unsigned char first = data[0];
    w.CheckBox42->setChecked((first & 1) != 0);
    w.CheckBox73->setChecked((first & 2) != 0);
    w.CheckBox60->setChecked((first & 8) != 0);
    input::TForm6& l = world_.liaison();
    if ((first & 4) != 0)
        l.RichEdit2->clear();
    world_.lan.clock.runUntilIdle();
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();

    const auto breaks = [&l] {
        const std::string t = l.RichEdit2->Text();
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    };
    const std::size_t before = breaks();
    const ReminderState reminder = reminderOf(l);
    net::PortBinding& from = (first & 0x20) != 0 ? *world_.thisPc : (first & 0x10) != 0 ? *world_.stranger
                                                                                         : *world_.member;
    const char* to = (first & 0x20) != 0 ? "127.0.0.1" : kOwn;
    const std::vector<std::string> datagrams = lengthFramedDatagrams(data, size, 1100);
    for (const std::string& d : datagrams)
        from.sendTo(to, kLiaisonPort, d, nullptr);
    world_.lan.clock.runUntilIdle();

    if (world_.lan.lan.sent().size() != datagrams.size())
        fail("the liaison receiver sent something");
    world_.lan.lan.clearSent();
    world_.services.dialogs.clear();
    if (l.RichEdit2->Text().size() > lan::kLiaisonHistoryLimit)
        fail("the history outgrew its limit");
    if (breaks() > before + datagrams.size())
        fail("a datagram made more than one history line");
    if (!(reminderOf(l) == reminder))
        fail("a datagram changed the reminder");
    if (w.RichEdit3->lineCount() > app::ExplanationLog::kMaxLines + 1)
        fail("the explanation page outgrew its bound");
    return 0;
}
