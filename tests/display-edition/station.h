#pragma once
// A display edition on a host of a simulated LAN, with scripted dialogs and
// its own program folder: the fixture of the scenario tests. The LAN, the
// fake host and services and the raw peer are every edition's
// (tests/fixtures/simulated_lan.h).

#include "display-edition/main_window/main_window.h"
#include "display-edition/program.h"
#include "display-edition/scoreboard/scoreboard_build.h"
#include "display-edition/scoreboard/score_format_window.h"
#include "display-edition/scoreboard/score_sheet_window.h"
#include "display-edition/tool_windows/desktop_cover_window.h"
#include "display-edition/tool_windows/eight_person_monitor_window.h"
#include "display-edition/tool_windows/function_key_memo_window.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "display-edition/tool_windows/splash_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "display-edition/tool_windows/tool_window.h"
#include "display-edition/tool_windows/web_cover_window.h"
#include "platform/text/cp932.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::testing {

using text::sj;

// A station of one display build: the result sheet's (Station) or the
// later build's (LaterStation, later_station.h).
template <class Program>
struct StationOf : FakeHost, FakeServices {
    QTemporaryDir folder;
    std::unique_ptr<Program> program;

    // A host named name with the given addresses ("192.168.1.10/24"); the
    // host info reports the addresses without their prefix, loopback last.
    StationOf(Lan& lan, const std::string& name, std::vector<std::string> cidrs, bool withLoopback = false)
        : FakeHost(lan, name, cidrs, withLoopback)
    {
    }
    // A second program on the PC of another station (its own folder).
    struct SamePc {};
    StationOf(SamePc, const FakeHost& other) : FakeHost(other) {}

    // Writes a file of the program folder (CP932 name, raw bytes).
    void writeFile(const std::string& cp932Name, const std::string& bytes) const
    {
        std::ofstream out(std::filesystem::path(folder.path().toStdString()) / text::toUtf8(cp932Name),
                          std::ios::binary);
        out << bytes;
    }

    bool start(sys::Scheduler& clock)
    {
        app::Services services{clock,     *network, host,    lock, dialogs,
                               shell,     clipboard, screens, std::filesystem::path(folder.path().toStdString())};
        services.beeper = &beeper;
        program = std::make_unique<Program>(services);
        return program->start();
    }

    display::Tvesk2e& w() const { return program->mainWindow(); }
};
using Station = StationOf<display::ScoreboardProgram>;

// The station's program folder.
template <class Program>
std::filesystem::path folderOf(const StationOf<Program>& s)
{
    return s.folder.path().toStdString();
}

// Fixes a station's member table by hand: these addresses in slots 1.., the
// given ones checked, and the table held against the search.
template <class Program>
void setMembers(StationOf<Program>& s, const std::vector<std::pair<std::string, bool>>& slots)
{
    auto& w = s.w();
    w.CheckBox6->setChecked(true);
    setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; }, slots);
}

// Some stations on 192.168.1.0/24 (station i at .10+i unless the caller
// gives addresses) started at one moment and settled past their start-up
// timers.
struct Group {
    Lan lan;
    std::vector<std::unique_ptr<Station>> s;
    void add(const std::string& name, std::vector<std::string> cidrs = {}, const std::string& hostName = {})
    {
        if (cidrs.empty())
            cidrs = {"192.168.1." + std::to_string(10 + s.size()) + "/24"};
        s.push_back(std::make_unique<Station>(lan, name, cidrs));
        if (!hostName.empty())
            s.back()->host.name = hostName;
        // Fixtures serve the fuzz targets too, which have no test library: a
        // station that does not start fails the test by the exception.
        if (!s.back()->start(lan.clock))
            throw std::runtime_error("station " + name + " did not start");
    }
    void settle()
    {
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        for (auto& st : s)
            st->dialogs.clear();
    }
    display::Tvesk2e& w(std::size_t i) { return s[i]->w(); }
    std::string remoteCaption(std::size_t i) { return s[i]->program->remoteSettingsWindow().Caption(); }
};

// A bare host (192.168.1.99 unless told) that speaks raw datagrams, to
// station 0 of its group unless told.
struct RawPeer : RawHost {
    Group& g;
    explicit RawPeer(Group& group, const std::string& address = "192.168.1.99") : RawHost(group.lan, address), g(group)
    {
    }
};

} // namespace mirelo::testing
