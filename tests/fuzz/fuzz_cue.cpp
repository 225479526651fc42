// The template pre-roll's cue port takes whatever arrives. One input
// edition, started once, its pre-roll window shown and following cues; the
// first byte picks the follow roll (bits 0-1, 3 for none), the view (bits
// 2-4), the highlight (bit 5) and the sender (bit 6: a member, else a host
// that is none), and the rest is the datagram. No crash, no message box, no
// reply; the caret and the selection stay inside the roll's text, and a
// stranger's cue moves nothing.
#include "input-edition/tool_windows/template_pre_roll_window.h"

#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_cue";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kMember = "192.168.1.98";
constexpr const char* kStranger = "192.168.1.50";
constexpr int kCuePort = 6720;

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> member, stranger;

    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        setMembers({{kMember, true}});
        input::TForm11& f = program->templatePreRollWindow();
        f.Show();
        std::string roll;
        for (int i = 0; i < 300; ++i)
            roll += "line " + std::to_string(i) + "\r\n";
        f.RichEdit1->setText(roll);
        f.RichEdit2->setText("one\r\ntwo");
        f.RichEdit3->clear();
        f.CheckBox20->setChecked(true);
        member = peer("M", kMember);
        stranger = peer("S", kStranger);
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x40") + "0",
        std::string("\x44") + "150",
        std::string("\x61") + "1",
        std::string("\x62") + "5",
        std::string("\x40") + "2147483647",
        std::string("\x40") + "-1",
        std::string("\x40") + std::string(253, '0') + "42",
        std::string("\x40") + std::string(256, '9'),
        std::string("\x00", 1) + "77",
        std::string("\x40") + std::string("12\0" "34", 5),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    if (size < 2)
        return 0; // a switch byte and a datagram that is never empty
    input::TForm11& f = w.program->templatePreRollWindow();
    const unsigned char first = data[0];
    ui::RadioButton* const follow[] = {f.RadioButton12, f.RadioButton13, f.RadioButton14};
    for (ui::RadioButton* r : follow)
        r->setChecked(false);
    if ((first & 3) != 3)
        follow[first & 3]->setChecked(true);
    ui::RadioButton* const views[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
    views[((first >> 2) & 7) % 5]->setChecked(true);
    f.CheckBox21->setChecked((first & 0x20) != 0);
    const bool fromMember = (first & 0x40) != 0;
    w.lan.clock.runUntilIdle();
    w.lan.lan.clearSent();
    w.services.dialogs.clear();

    struct Place {
        int selStart, selLength, top;
    };
    std::vector<Place> before;
    for (int k = 0; k < 3; ++k)
        before.push_back({f.rollBox(k)->SelStart(), f.rollBox(k)->SelLength(), f.rollBox(k)->TopLine()});

    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    (fromMember ? w.member : w.stranger)->sendTo(kOwn, kCuePort, bytes, nullptr);
    w.lan.clock.runUntilIdle();

    if (w.lan.lan.sent().size() != 1)
        fail("a cue was answered");
    if (!w.services.dialogs.shown.empty())
        fail("a cue raised a message box");
    for (int k = 0; k < 3; ++k) {
        const ui::RichEdit& r = *f.rollBox(k);
        const int length = static_cast<int>(r.Text().size());
        if (r.SelStart() < 0 || r.SelLength() < 0 || r.SelStart() + r.SelLength() > length)
            fail("the selection left the roll's text");
        const Place& b = before[static_cast<std::size_t>(k)];
        if (!fromMember && (r.SelStart() != b.selStart || r.SelLength() != b.selLength || r.TopLine() != b.top))
            fail("a stranger's cue moved a roll");
    }
    w.lan.lan.clearSent();
    return 0;
}
