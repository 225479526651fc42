#pragma once
// A real X screen for end-to-end tests: Xvfb with a small window manager, and
// xdotool to press keys and click where a picture of the screen shows
// something. The X server listens on its unix socket only, which the hosts of
// the test LAN reach through the shared file system.

#include "lan_host.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <thread>
#include <unistd.h>

namespace mirelo::testing {

class XScreen {
public:
    // Why no X screen can be made here, or empty when it can.
    static std::string unavailableReason()
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "import"})
            if (QProcess::execute(QStringLiteral("sh"),
                                  {QStringLiteral("-c"), QStringLiteral("command -v %1 >/dev/null").arg(QString::fromUtf8(tool))}) != 0)
                return std::string(tool) + " is not installed (Debian: xvfb openbox xdotool imagemagick)";
        return {};
    }

    XScreen(int width = 1280, int height = 1024)
    {
        for (int n = 60 + ::getpid() % 200; n < 400 && display_.isEmpty(); ++n)
            if (::access(QStringLiteral("/tmp/.X11-unix/X%1").arg(n).toLocal8Bit().constData(), F_OK) != 0)
                display_ = QStringLiteral(":%1").arg(n);
        server_.start(QStringLiteral("Xvfb"), {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("%1x%2x24").arg(width).arg(height),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        server_.waitForStarted(5000);
        for (int i = 0; i < 50 && !ok(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), display_);
        manager_.setProcessEnvironment(e);
        manager_.start(QStringLiteral("openbox"), {});
        manager_.waitForStarted(5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ~XScreen()
    {
        for (QProcess* p : {&manager_, &server_}) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    const QString& display() const { return display_; }
    // What a program started on the test LAN needs to draw on this screen.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment e;
        e.insert(QStringLiteral("DISPLAY"), display_);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return e;
    }
    bool ok() const { return ::access(QStringLiteral("/tmp/.X11-unix/X%1").arg(display_.mid(1)).toLocal8Bit().constData(), F_OK) == 0; }

    // Runs an X tool against this screen; its standard output.
    QString run(const QString& tool, const QStringList& args) const
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), display_);
        p.setProcessEnvironment(e);
        p.start(tool, args);
        p.waitForFinished(15000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QImage grab() const
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), display_);
        p.setProcessEnvironment(e);
        p.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
        p.waitForFinished(15000);
        return QImage::fromData(p.readAllStandardOutput(), "PNG");
    }

    void key(const QString& keys) const { run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}); }
    void click(int x, int y) const
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                        QStringLiteral("click"), QStringLiteral("1")});
    }

    // Waits until a window whose title contains text is mapped.
    bool waitForWindow(const QString& title, int timeoutMs) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < until) {
            if (!run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), title})
                     .trimmed()
                     .isEmpty())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    // The centres of the bands of rows that hold pixels of this colour, top
    // to bottom (a list drawn in one text colour gives one band per entry).
    static std::vector<QPoint> colourBands(const QImage& image, QRgb colour, int tolerance = 40)
    {
        auto near = [&](QRgb p) {
            return std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                   std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        };
        std::vector<QPoint> bands;
        int start = -1;
        long sumX = 0, count = 0;
        for (int y = 0; y <= image.height(); ++y) {
            long rowX = 0, rowCount = 0;
            if (y < image.height())
                for (int x = 0; x < image.width(); ++x)
                    if (near(image.pixel(x, y))) {
                        rowX += x;
                        ++rowCount;
                    }
            if (rowCount > 0) {
                if (start < 0)
                    start = y;
                sumX += rowX;
                count += rowCount;
            } else if (start >= 0) {
                bands.emplace_back(static_cast<int>(sumX / count), (start + y - 1) / 2);
                start = -1;
                sumX = count = 0;
            }
        }
        return bands;
    }

private:
    QString display_;
    QProcess server_;
    QProcess manager_;
};

// Why programs on the test LAN cannot be run on an X screen here, or empty
// when they can.
inline std::string lanAndScreenUnavailableReason()
{
    if (std::string why = TestLan::unavailableReason(); !why.empty())
        return why;
    return XScreen::unavailableReason();
}

} // namespace mirelo::testing
