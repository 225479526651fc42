#pragma once
// A real X screen for end-to-end tests: Xvfb with a small window manager, and
// xdotool to press keys and click where a picture of the screen shows
// something. The X server listens on its unix socket only, which the hosts of
// the test LAN reach through the shared file system.

#include "lan_host.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <thread>
#include <unistd.h>

namespace mirelo::testing {

// Whether a command of that name is on the PATH.
inline bool toolInstalled(const char* tool)
{
    return QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                    QStringLiteral("command -v %1 >/dev/null").arg(QString::fromUtf8(tool))}) == 0;
}

class XScreen {
public:
    // Why no X screen can be made here, or empty when it can.
    static std::string unavailableReason()
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "import"})
            if (!toolInstalled(tool))
                return std::string(tool) + " is not installed (Debian: xvfb openbox xdotool imagemagick)";
        return {};
    }

    // With withManager false no window manager runs: a window stands where
    // the program puts it, unframed.
    XScreen(int width = 1280, int height = 1024, bool withManager = true)
    {
        // The server picks a free display itself and writes its number to
        // its standard output: two screens started at the same moment (tests
        // side by side) cannot take the same number.
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("%1x%2x24").arg(width).arg(height),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        server_.waitForStarted(kPatientMs);
        QByteArray number;
        waitUntil([this, &number] {
            server_.waitForReadyRead(50);
            number += server_.readAllStandardOutput();
            return number.contains('\n') || server_.state() == QProcess::NotRunning;
        });
        bool isNumber = false;
        const int n = QString::fromLatin1(number.trimmed()).toInt(&isNumber);
        if (isNumber)
            display_ = QStringLiteral(":%1").arg(n);
        waitUntil([this] { return ok(); });
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), display_);
        if (!withManager)
            return;
        manager_.setProcessEnvironment(e);
        manager_.start(QStringLiteral("openbox"), {});
        manager_.waitForStarted(kPatientMs);
        // The window manager is up once it has made its check window; a
        // program mapped before that would get no frame and no placement.
        waitUntil([this] { return managerRuns(); });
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
        // xdotool's searches and queries walk windows that may go away
        // under them (a splash closed by its timer, a box answered): Xlib
        // then ends xdotool on the X error with nothing printed, which
        // would read as "no such window". Such a question is asked again;
        // a command that acts (a key, a click) never is.
        const bool question = tool == QLatin1String("xdotool") && !args.isEmpty() &&
                              (args.front() == QLatin1String("search") || args.front().startsWith(QLatin1String("get")));
        for (int attempt = 0;; ++attempt) {
            QProcess p;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("DISPLAY"), display_);
            p.setProcessEnvironment(e);
            p.start(tool, args);
            p.waitForFinished(15000);
            const QByteArray out = p.readAllStandardOutput();
            const bool windowWentAway = p.readAllStandardError().contains("X Error of failed request");
            if (!question || !windowWentAway || attempt == 4)
                return QString::fromUtf8(out);
        }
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

    // xdotool with these arguments; what it printed, trimmed.
    QString xdo(const QStringList& args) const { return run(QStringLiteral("xdotool"), args).trimmed(); }

    void key(const QString& keys) const { run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}); }
    void click(int x, int y) const
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                        QStringLiteral("click"), QStringLiteral("1")});
    }

    // Where a window's client area stands on the screen, and its size.
    QRect clientArea(const QString& window) const
    {
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        int x = 0, y = 0, w = 0, h = 0;
        for (const QString& line : info.split(QLatin1Char('\n'))) {
            const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
            if (line.contains(QStringLiteral("Absolute upper-left X:")))
                x = value;
            else if (line.contains(QStringLiteral("Absolute upper-left Y:")))
                y = value;
            else if (line.trimmed().startsWith(QStringLiteral("Width:")))
                w = value;
            else if (line.trimmed().startsWith(QStringLiteral("Height:")))
                h = value;
        }
        return {x, y, w, h};
    }

    // The first mapped window whose title contains text (a pattern), or
    // empty.
    QString windowNamed(const QString& title) const
    {
        return xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
            .section(QLatin1Char('\n'), 0, 0);
    }

    // The first mapped window of process pid whose title contains text (a
    // pattern), waited for up to timeoutMs; empty when none came.
    QString windowOfProcess(qint64 pid, const QString& title, int timeoutMs = kPatientMs) const
    {
        QString id;
        waitUntil(
            [&] {
                id = processWindowNow(pid, title);
                return !id.isEmpty();
            },
            timeoutMs, 200);
        return id;
    }
    // The same without waiting.
    QString processWindowNow(qint64 pid, const QString& title) const
    {
        return xdo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), title})
            .section(QLatin1Char('\n'), 0, 0)
            .trimmed();
    }

    // Gives a window the focus and brings it to the front, as a click on it
    // would.
    void activate(const QString& window) const
    {
        xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    }

    // A property of a window as xprop prints it.
    QString property(const QString& window, const char* name) const
    {
        return run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QString::fromUtf8(name)});
    }

    // The frame the window manager put around a window, as "left, right,
    // top, bottom"; empty until it has framed the window.
    QString frameExtents(const QString& window) const
    {
        const QString out = property(window, "_NET_FRAME_EXTENTS");
        const int eq = out.indexOf(QLatin1Char('='));
        return eq < 0 ? QString() : out.mid(eq + 1).trimmed();
    }

    // The height of the frame above the client area (its title bar), -1
    // until the window manager has framed the window.
    int frameAbove(const QString& window) const
    {
        const QStringList sides = frameExtents(window).split(QLatin1Char(','));
        return sides.size() == 4 ? sides[2].trimmed().toInt() : -1;
    }

    // The window's title.
    QString title(const QString& window) const { return xdo({QStringLiteral("getwindowname"), window}); }

    // The window that has the focus, as the window manager says.
    QString activeWindow() const { return xdo({QStringLiteral("getactivewindow")}); }

    // The managed windows bottom to top, as the window manager stacks them,
    // with the ids xdotool gives.
    QStringList stacking() const
    {
        const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        QStringList ids;
        for (const QString& id : out.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << QString::number(id.trimmed().toULongLong(nullptr, 0));
        return ids;
    }

    // Whether upper lies above lower in the stacking list (both listed).
    bool isAbove(const QString& upper, const QString& lower) const
    {
        const QStringList order = stacking();
        const qsizetype u = order.indexOf(upper), l = order.indexOf(lower);
        return u >= 0 && l >= 0 && u > l;
    }

    // The stacking list with the titles, for a failure message.
    std::string describeStacking() const
    {
        std::string text = "bottom to top:";
        for (const QString& id : stacking())
            text += " [" + title(id).toStdString() + "]";
        return text;
    }

    // Whether the window manager keeps a window above the others.
    bool onTop(const QString& window) const
    {
        return property(window, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    }

    // Turns the pages of the active window's tabs with Ctrl+Tab (or
    // Ctrl+Shift+Tab back) count times, each time until the screen shows the
    // next page; false when a page never showed.
    bool turnPages(int count, bool back = false) const
    {
        for (int i = 0; i < count; ++i) {
            const QImage page = settled();
            key(back ? QStringLiteral("ctrl+shift+Tab") : QStringLiteral("ctrl+Tab"));
            if (waitForChange(page, {}, 200).isNull())
                return false;
        }
        return true;
    }

    // Whether a window whose title contains text (a pattern) is mapped.
    bool hasWindow(const QString& title) const
    {
        return !run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), title})
                    .trimmed()
                    .isEmpty();
    }

    // Waits until a window whose title contains text is mapped.
    bool waitForWindow(const QString& title, int timeoutMs = kPatientMs) const
    {
        return waitUntil([&] { return hasWindow(title); }, timeoutMs, 200);
    }

    // Waits until no window whose title contains text is mapped.
    bool waitForNoWindow(const QString& title, int timeoutMs = kPatientMs) const
    {
        return waitUntil([&] { return !hasWindow(title); }, timeoutMs, 200);
    }

    // A program is past its start-up timer once its main window is mapped
    // and its splash is gone.
    bool waitPastStartup(int timeoutMs = kPatientMs) const
    {
        return waitUntil([&] { return hasWindow(QStringLiteral("Ｍｉｒｅｌｏ")) && !hasWindow(QStringLiteral("^splash$")); },
                         timeoutMs, 200);
    }

    // The input edition's main window once the start-up timer has closed
    // the splash, brought to the front; empty when either never came.
    QString inputEditionPastStartup(int timeoutMs = kPatientMs) const
    {
        if (!waitForWindow(QStringLiteral("mirelo-belan"), timeoutMs) || !waitForNoWindow(QStringLiteral("^splash$"), timeoutMs))
            return {};
        const QString main = windowNamed(QStringLiteral("mirelo-belan"));
        if (!main.isEmpty())
            activate(main);
        return main;
    }

    // Pixels that differ clearly between two pictures of the same size (-1
    // for pictures of different sizes), within area when one is given.
    static int differingPixels(const QImage& a, const QImage& b, const QRect& area = {})
    {
        if (a.size() != b.size())
            return -1;
        const QRect r = area.isNull() ? a.rect() : area.intersected(a.rect());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 90;
            }
        return n;
    }

    // Grabs the screen until two pictures in a row agree (nothing moves any
    // more; a blinking caret is a few pixels) or the time is up; the last
    // picture.
    QImage settled(int timeoutMs = kPatientMs) const
    {
        QImage last = grab();
        waitUntil(
            [&] {
                QImage now = grab();
                const int moved = differingPixels(now, last);
                last = std::move(now);
                return moved >= 0 && moved < 60;
            },
            timeoutMs, 300);
        return last;
    }

    // Waits until area of the screen differs from before in more than
    // pixels pixels, then until the screen holds still; the picture then,
    // or a null picture when area never changed so much.
    QImage waitForChange(const QImage& before, const QRect& area, int pixels, int timeoutMs = kPatientMs) const
    {
        if (!waitUntil([&] { return differingPixels(grab(), before, area) > pixels; }, timeoutMs, 200))
            return {};
        return settled(timeoutMs);
    }

    // Dark (text) pixels inside the area.
    static int inkIn(const QImage& picture, const QRect& area)
    {
        int ink = 0;
        const QRect r = area.intersected(picture.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += qGray(picture.pixel(x, y)) < 110;
        return ink;
    }

    // The share of an area's pixels that are black (every other pixel of
    // every other row is looked at).
    static double blackShare(const QImage& shot, const QRect& area)
    {
        long black = 0, all = 0;
        for (int y = area.top(); y <= area.bottom() && y < shot.height(); y += 2)
            for (int x = area.left(); x <= area.right() && x < shot.width(); x += 2) {
                ++all;
                black += (shot.pixel(x, y) & 0xFFFFFF) == 0;
            }
        return all ? static_cast<double>(black) / static_cast<double>(all) : 0;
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

    // Whether the window manager started with the screen still runs (for
    // a failure message: a window it never managed is in no stacking list).
    bool managerAlive() const { return manager_.state() == QProcess::Running; }

private:
    // xdotool answers the current desktop only where a window manager
    // keeps one.
    bool managerRuns() const
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), display_);
        p.setProcessEnvironment(e);
        p.start(QStringLiteral("xdotool"), {QStringLiteral("get_desktop")});
        return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString display_;
    QProcess server_;
    QProcess manager_;
};

// Why programs on the test LAN cannot be run on an X screen here, or empty
// when they can; more names the other X tools a test needs (x11-utils:
// xprop, xwininfo, xmessage).
inline std::string lanAndScreenUnavailableReason(std::initializer_list<const char*> more = {})
{
    if (std::string why = TestLan::unavailableReason(); !why.empty())
        return why;
    if (std::string why = XScreen::unavailableReason(); !why.empty())
        return why;
    for (const char* tool : more)
        if (!toolInstalled(tool))
            return std::string(tool) + " is not installed (Debian: x11-utils)";
    return {};
}

} // namespace mirelo::testing
