#pragma once
// An older generation (mirelo-corin unless told) on a host of a simulated
// LAN, with scripted dialogs, its own program folder and virtual time: the
// fixture of the older generation's scenario tests.

#include "older-generation/main_window/main_window.h"
#include "older-generation/older_build.h"
#include "older-generation/program.h"
#include "older-generation/tool_windows/eight_person_monitor_window.h"
#include "older-generation/tool_windows/practice_remote_window.h"
#include "older-generation/tool_windows/splash_window.h"
#include "older-generation/tool_windows/sub_input_window.h"
#include "older-generation/tool_windows/tool_window.h"
#include "platform/text/cp932.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {

using text::sj;

struct OlderStation : FakeHost, FakeServices {
    QTemporaryDir folder;
    const older::OlderBuild& build;
    std::unique_ptr<older::OlderGenerationProgram> program;
    // The DDE stand-in the program is given (none unless a test sets one).
    sys::Dde* dde = nullptr;

    OlderStation(Lan& lan, const std::string& name, std::vector<std::string> cidrs, bool withLoopback = false,
                 const older::OlderBuild& b = older::kCorinBuild)
        : FakeHost(lan, name, cidrs, withLoopback), build(b)
    {
    }

    std::filesystem::path folderPath() const { return folder.path().toStdString(); }

    void writeFile(const std::string& cp932Name, const std::string& bytes) const
    {
        std::ofstream out(folderPath() / text::toUtf8(cp932Name), std::ios::binary);
        out << bytes;
    }

    bool start(sys::Scheduler& clock)
    {
        app::Services services{clock, *network, host, lock, dialogs, shell, clipboard, screens, folderPath()};
        services.dde = dde;
        program = std::make_unique<older::OlderGenerationProgram>(services, build);
        return program->start();
    }

    older::Tvesk2e& w() const { return program->mainWindow(); }
    older::MemberSlot& slot(int k) const { return w().MemberSlots[static_cast<std::size_t>(k)]; }
};

// The start-up file's lines under its header, CR LF after each.
inline std::string startupFile(const std::vector<std::string>& lines)
{
    std::string out = sj("999:＜番号付き表示設定ファイル２＞") + "\r\n";
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

} // namespace mirelo::testing
