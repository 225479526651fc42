/*
 * Answers requests to open the two address tools with a read-only text window. open() matches the
 * command against the known ones, then creates or reuses that tool's window and fills it with a
 * fresh addressReport(). Windows delete themselves when closed, and the QPointer in windows_ turns
 * null at that moment, which is how open() and the destructor know what is still there.
 */
#include "platform/app/system_services.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <QtGui/QFontDatabase>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>

#include <algorithm>
#include <cctype>
#include <map>

namespace mirelo::app {

using sys::Shell;

namespace {

// tolower is undefined for negative values other than EOF, so each char goes in as unsigned char.
std::string lowerAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

QString addressReport()
{
    QString out;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        // An interface that is enabled but not running is listed as down.
        const bool up = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        out += iface.humanReadableName() + (up ? QStringLiteral(" (up)") : QStringLiteral(" (down)")) + QLatin1Char('\n');
        const QString hw = iface.hardwareAddress();
        if (!hw.isEmpty())
            out += QStringLiteral("    Physical address : ") + hw + QLatin1Char('\n');
        // Stays false for an interface with IPv6 addresses alone, which then gets the line saying
        // it has no IPv4 address.
        bool any = false;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            any = true;
            out += QStringLiteral("    IPv4 address     : ") + entry.ip().toString() + QLatin1Char('\n');
            out += QStringLiteral("    Subnet mask      : ") + entry.netmask().toString() + QLatin1Char('\n');
        }
        if (!any)
            out += QStringLiteral("    (no IPv4 address)\n");
        out += QLatin1Char('\n');
    }
    if (out.isEmpty())
        out = QStringLiteral("No network interfaces.\n");
    return out;
}

// This platform has neither address tool: both show the same small window
// of interfaces and addresses, which is all the user needs them for. No
// command line is ever run.
class SystemShell final : public Shell {
public:
    // Windows still open go with the shell; an entry whose window was closed gives null, and
    // deleting null does nothing.
    ~SystemShell() override
    {
        for (auto& [tool, window] : windows_)
            delete window.data();
    }

    bool open(const std::string& file, const std::string& parameters) override
    {
        const std::string f = lowerAscii(file);
        std::string tool;
        // Case does not matter but the rest must match exactly: "CMD.EXE" with "/K IPCONFIG.EXE"
        // opens the ipconfig window, while an extra space in the parameters gets it refused.
        if (f == "winipcfg.exe")
            tool = "winipcfg";
        else if (f == "cmd.exe" && lowerAscii(parameters) == "/k ipconfig.exe")
            tool = "ipconfig";
        else
            return false;
        // Widgets need a QApplication; under a plain QCoreApplication, or none, the request is
        // refused before windows_ gets an entry.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;

        // One window per tool: asking again refreshes it and brings it up.
        QPointer<QPlainTextEdit>& window = windows_[tool];
        if (!window) {
            window = new QPlainTextEdit();
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->setReadOnly(true);
            window->setLineWrapMode(QPlainTextEdit::NoWrap);
            window->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            window->setWindowTitle(QString::fromStdString(tool));
            window->resize(480, 360);
        }
        window->setPlainText(addressReport());
        window->show();
        window->raise();
        window->activateWindow();
        return true;
    }

private:
    std::map<std::string, QPointer<QPlainTextEdit>> windows_;
};

} // namespace

std::unique_ptr<Shell> makeSystemShell() { return std::make_unique<SystemShell>(); }

} // namespace mirelo::app
