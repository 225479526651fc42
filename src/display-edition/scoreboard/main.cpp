// mirelo-arvo-scoreboard: the display edition with the table-tennis result
// sheet, on the real system.
#include "display-edition/main_window.h"
#include "display-edition/program.h"
#include "platform/net/system_network.h"
#include "platform/sys/host_info.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/scheduler.h"
#include "platform/sys/shell.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &c, 1);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirelo-arvo-scoreboard"));
    QApplication::setQuitOnLastWindowClosed(false);

    mirelo::sys::QtScheduler scheduler;
    mirelo::net::SystemNetwork network(scheduler);
    auto host = mirelo::sys::makeSystemHostInfo();
    auto lock = mirelo::sys::makeSystemInstanceLock();
    auto dialogs = mirelo::ui::makeQtDialogs();
    auto shell = mirelo::sys::makeSystemShell();
    const std::filesystem::path folder =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());

    mirelo::display::DisplayEditionProgram program(
        mirelo::display::Services{scheduler, network, *host, *lock, *dialogs, *shell, folder});

    // SIGTERM and SIGINT close the main window as the user would, so the
    // partner and the members are told.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
    }
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&]() {
        char c;
        [[maybe_unused]] ssize_t n = ::read(signalPipe[0], &c, 1);
        program.app().runHandler([&]() { program.requestClose(); });
        if (!program.finished())
            QCoreApplication::exit(0);
    });

    if (!program.start())
        return program.exitCode();
    if (program.finished())
        return 0;
    return QApplication::exec();
}
