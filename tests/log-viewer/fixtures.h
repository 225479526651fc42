#pragma once
// A log viewer with scripted dialogs, its own program folder and virtual
// time, on a host of a simulated LAN that it must never use: the fixture of
// the viewer's scenario tests.

#include "log-viewer/decrypted_text_window.h"
#include "log-viewer/log_viewer_window.h"
#include "log-viewer/program.h"
#include "platform/text/cp932.h"
#include "suite/logs/log_cipher.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {

using text::sj;
using Bytes = std::string;

struct Viewer : ::testing::Test, FakeServices {
    Lan lan;
    FakeHost pc{lan, "V", {"192.168.1.20/24"}};
    QTemporaryDir folder;
    std::unique_ptr<logviewer::LogViewerProgram> program;

    std::filesystem::path folderPath() const { return folder.path().toStdString(); }
    std::filesystem::path file(const std::string& utf8Name) const { return folderPath() / utf8Name; }
    void writeFile(const std::string& utf8Name, const std::string& bytes) const
    {
        std::ofstream out(file(utf8Name), std::ios::binary);
        out << bytes;
    }

    void start()
    {
        app::Services services{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens,
                               folderPath()};
        program = std::make_unique<logviewer::LogViewerProgram>(services);
        ASSERT_TRUE(program->start());
        layOut();
    }
    // Lets Qt lay the pages out (a page's size follows its tabs' widget).
    static void layOut() { QApplication::processEvents(); }
    void SetUp() override
    {
        start();
        lan.clock.advance(3000);
        lan.clock.runUntilIdle();
        dialogs.clear();
    }
    void TearDown() override { program.reset(); }

    logviewer::TForm1& w() const { return program->mainWindow(); }
    logviewer::TForm2& t() const { return program->decryptedTextWindow(); }
    // Lets the loop run until nothing is left to do now.
    void settle()
    {
        layOut();
        lan.clock.runUntilIdle();
        layOut();
    }

    // Reads the file (UTF-8 name in the program folder) with the read
    // page's button, to its end.
    void read(const std::string& utf8Name)
    {
        dialogs.fileAnswers.push_back(file(utf8Name));
        w().Button8->Click();
        settle();
    }
    // Loads a plain log with the encrypt page's button, to its end.
    void load(const std::string& utf8Name)
    {
        dialogs.fileAnswers.push_back(file(utf8Name));
        w().Button1->Click();
        settle();
    }
    // Encrypts the source box into the file, to its end.
    void encrypt(const std::string& utf8Name)
    {
        dialogs.saveAnswers.push_back(file(utf8Name));
        w().Button7->Click();
        settle();
    }
    // Runs f once a turn of the loop, between the steps of a run, as long
    // as it says to go on.
    void eachTurn(std::function<bool()> f)
    {
        auto spy = std::make_shared<std::function<void()>>();
        *spy = [this, f = std::move(f), weak = std::weak_ptr<std::function<void()>>(spy)]() {
            if (f())
                if (auto again = weak.lock())
                    lan.clock.post(*again);
        };
        spies_.push_back(spy);
        lan.clock.post(*spy);
    }
    std::vector<std::shared_ptr<std::function<void()>>> spies_;
    // The decrypted text box's lines (as written: its text cut at each line
    // break).
    std::vector<Bytes> decrypted() const { return logs::SplitFileLines(t().RichEdit3->Text()); }
};

inline std::string readAll(const std::filesystem::path& p) { return readBytes(p); }

} // namespace mirelo::testing
