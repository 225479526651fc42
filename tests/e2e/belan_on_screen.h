#pragma once
// The input edition (mirelo-belan) in host 1 of a test LAN, on a real X
// screen with a window manager, its program folder's start-up file holding
// the settings lines a test gives: the start of the input edition's
// end-to-end tests of its windows.
#include "lan_host.h"
#include "x_screen.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <string>

namespace mirelo::testing {

// An X screen, a LAN of that many hosts and the program on host 1; start is
// false when any of them failed or the program never came past its
// start-up.
struct BelanOnScreen {
    explicit BelanOnScreen(int hosts = 1) : lan(hosts) {}
    XScreen screen;
    TestLan lan;
    QTemporaryDir folder;
    QProcess* process = nullptr;
    QString main;

    bool start(const std::string& settingsUtf8)
    {
        if (!screen.ok() || !lan.ok() || !folder.isValid() ||
            !writeStartupFile(folder.path().toStdString(), settingsUtf8))
            return false;
        process = lan.start(1, TestLan::binary("mirelo-belan"),
                            TestLan::inFolder(folder.path(), screen.programEnvironment()));
        main = screen.inputEditionPastStartup();
        return process->state() == QProcess::Running && !main.isEmpty();
    }
    std::string output() const { return process ? process->readAll().toStdString() : std::string(); }
    // SIGTERM, and the program ends cleanly.
    void stop() const
    {
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        ASSERT_TRUE(process->waitForFinished(kPatientMs));
        EXPECT_EQ(process->exitCode(), 0) << output();
    }
};

} // namespace mirelo::testing
