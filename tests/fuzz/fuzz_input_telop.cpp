// The input edition's telop window with reception on: each input is a run
// of lines (split at LF) from a member to the telop port, closed by
// "$end$" when the first byte says so, then a few scroll ticks. The first
// byte also switches "設定を受信しない" and the cipher. No crash, no hang;
// the window and its surface stay within the up-downs' ranges and the
// screen, the block under way within its bound, and nothing goes to the
// LAN (the copy to this PC is off).
#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/telop_window.h"
#include "suite/telop/telop.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_input_telop";
constexpr const char* kOwn = "192.168.1.10";
constexpr const char* kMember = "192.168.1.99";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    std::unique_ptr<net::PortBinding> member;
    World() : FuzzedInputEdition(kTarget, {std::string(kOwn) + "/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        setMembers({{kMember, true}});
        w.LanStation.setPassPhrase("phrase");
        program->telopWindow().CheckBox12->setChecked(false);
        member = peer("M", kMember);
    }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const std::string h = text::sj("999:＜番号付き表示設定ファイル２＞");
    return {
        "\x01" + h + "\n504:text:c\n900:true:c",
        "\x01" + h + "\n501:99999:c\n500:99999:c\n502:-99999:c\n510:x:c\n900:true:c",
        "\x01" + h + "\n506:true:c\n508:0:c\n521:true:c\n509:1:c\n900:true:c",
        "\x03" + h + "\n504:a:b:c:d:e:f:g:h:i:j\n901:true:c",
        "\x00" + h + "\n513:2147483647:c\n511:x\n514:-1:c",
        "\x05" + std::string(1023, '\x82'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& wd = world();
    input::Tvesk2e& w = wd.mainWindow();
    input::TForm15& t = wd.program->telopWindow();
    if (size < 2)
        return 0;
    const unsigned char first = data[0];
    t.CheckBox13->setChecked((first & 2) != 0);
    w.CheckBox42->setChecked((first & 4) != 0);
    wd.lan.clock.runUntilIdle();
    wd.lan.lan.clearSent();
    wd.services.dialogs.clear();

    std::string line;
    const auto send = [&](const std::string& l) {
        if (!l.empty())
            wd.member->sendTo(kOwn, 6731, l, nullptr);
    };
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n') {
            send(line);
            line.clear();
        } else {
            line += static_cast<char>(data[i]);
        }
    }
    send(line);
    if (first & 1)
        send(std::string(telop::kEndLine));
    wd.lan.clock.runUntilIdle();
    // A few ticks of whatever runs.
    wd.lan.clock.advance(200);
    wd.lan.clock.runUntilIdle();

    for (std::size_t k = 0; k < wd.lan.lan.sent().size(); ++k) {
        const net::SentRecord& r = wd.lan.lan.sent()[k];
        if (r.fromAddress == kOwn)
            fail("the telop window sent something");
    }
    if (t.Width() > 9999 || t.Height() > 9999 + 45 || t.Left() < -999 || t.Top() < -999 - 45)
        fail("the window left the up-downs' ranges");
    const app::ScreenGeometry screen = wd.services.screens.primary();
    const ui::Bitmap& surface = t.Image2->Picture();
    if (surface.Width() > screen.width + 20 || surface.Height() > screen.height + 20)
        fail("the surface outgrew the screen");
    if (wd.services.dialogs.shown.size() > 1)
        fail("more than one box for one input");
    wd.services.dialogs.clear();
    t.StopTelop();
    return 0;
}
