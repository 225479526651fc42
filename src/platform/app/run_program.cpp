#include "platform/app/run_program.h"

#include "platform/app/system_services.h"
#include "platform/ui/qt_translation.h"
#include "platform/web/web_browser.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace mirelo::app {

namespace {
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &c, 1);
}
} // namespace

int runProgram(int argc, char** argv, const char* applicationName, const ProgramFactory& make)
{
    ui::prepareWebBrowsers();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(applicationName));
    QApplication::setQuitOnLastWindowClosed(false);
    const ui::QtTranslation translation;

    SystemServices system(applicationName);
    std::unique_ptr<Program> program = make(system.services());

    // The signal handler only writes a byte; the loop (or the loop of a
    // modal box) reads it and acts on the program's one thread.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
    }
    bool starting = true;
    bool closePending = false;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&]() {
        char c;
        [[maybe_unused]] ssize_t n = ::read(signalPipe[0], &c, 1);
        if (!program->windowsCreated()) {
            // A start-up question is open: this instance has made no socket
            // and holds nothing to hand back, so it ends here.
            std::fflush(nullptr);
            ::_exit(1);
        }
        if (starting) {
            closePending = true;
            return;
        }
        program->app().runHandler([&]() { program->requestClose(); });
        if (program->finished())
            QCoreApplication::exit(0);
    });

    const bool started = program->start();
    starting = false;
    if (!started)
        return program->exitCode();
    if (closePending)
        program->app().runHandler([&]() { program->requestClose(); });
    if (program->finished())
        return program->exitCode();
    const int code = QApplication::exec();
    return code != 0 ? code : program->exitCode();
}

} // namespace mirelo::app
