#pragma once
// An input edition on a host of a simulated LAN, with scripted dialogs, its
// own program folder and virtual time: the fixture of the input edition's
// scenario tests. The LAN, the fake host and services and the raw peer are
// every edition's (tests/fixtures/).

#include "input-edition/main_window/main_window.h"
#include "input-edition/program.h"
#include "input-edition/tool_windows/check_palette_window.h"
#include "input-edition/tool_windows/correction_monitor_window.h"
#include "input-edition/tool_windows/correction_sender_window.h"
#include "input-edition/tool_windows/desktop_cover_window.h"
#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "input-edition/tool_windows/function_key_memo_window.h"
#include "input-edition/tool_windows/held_lines_monitor_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/karaoke_remote_window.h"
#include "input-edition/tool_windows/liaison_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/splash_window.h"
#include "input-edition/tool_windows/sub_input_window.h"
#include "input-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/template_pre_roll_monitor_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "input-edition/tool_windows/tool_window.h"
#include "platform/text/cp932.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::testing {

using text::sj;

// One input edition (mirelo-belan) on a host of the LAN.
struct InputStation : FakeHost, FakeServices {
    QTemporaryDir folder;
    std::unique_ptr<input::InputEditionProgram> program;

    // A host named name with the given addresses ("192.168.1.10/24"); the
    // host info reports the addresses without their prefix, loopback last.
    InputStation(Lan& lan, const std::string& name, std::vector<std::string> cidrs, bool withLoopback = false)
        : FakeHost(lan, name, cidrs, withLoopback)
    {
    }

    // A second program on the PC of another host's program (its own folder).
    explicit InputStation(const FakeHost& samePc) : FakeHost(samePc) {}

    std::filesystem::path folderPath() const { return folder.path().toStdString(); }

    // Writes a file of the program folder (CP932 name, raw bytes).
    void writeFile(const std::string& cp932Name, const std::string& bytes) const
    {
        std::ofstream out(folderPath() / text::toUtf8(cp932Name), std::ios::binary);
        out << bytes;
    }

    bool start(sys::Scheduler& clock)
    {
        app::Services services{clock, *network, host, lock, dialogs, shell, clipboard, screens, folderPath()};
        services.http = &http;
        services.beeper = &beeper;
        program = std::make_unique<input::InputEditionProgram>(services);
        return program->start();
    }

    input::Tvesk2e& w() const { return program->mainWindow(); }
};

// Input edition A (192.168.1.10) alone, past its start-up timer.
struct SettledInput : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    input::Tvesk2e& w() { return a.w(); }
    input::InputEditionProgram& p() { return *a.program; }
    // Applies lines under the header, as a file of them would be.
    void apply(const std::vector<std::string>& lines)
    {
        std::vector<std::string> memo{settings::headerLine()};
        memo.insert(memo.end(), lines.begin(), lines.end());
        w().SettingsMemo->setText(settings::joinFileLines(memo));
        w().ApplySettingsFromMemo();
        lan.clock.runUntilIdle();
    }
    // What the writer puts down for a key, or "(none)".
    std::string savedValueOf(const char* key)
    {
        w().SaveSettingsToMemo();
        for (const std::string& line : settings::splitFileLines(w().SettingsMemo->Text()))
            if (line.starts_with(std::string(key) + ":"))
                return settings::LineFields(line).value();
        return "(none)";
    }
};

// The paragraphs of a display buffer: its lines without the final line
// break (its rows break at the box's width).
inline std::vector<std::string> paragraphs(std::string t)
{
    std::vector<std::string> out;
    if (t.empty())
        return out;
    if (t.ends_with("\r\n"))
        t.resize(t.size() - 2);
    for (std::size_t at = 0;;) {
        const std::size_t crlf = t.find("\r\n", at);
        out.push_back(t.substr(at, crlf == std::string::npos ? std::string::npos : crlf - at));
        if (crlf == std::string::npos)
            return out;
        at = crlf + 2;
    }
}

} // namespace mirelo::testing
