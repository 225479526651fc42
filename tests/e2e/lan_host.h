#pragma once
// Real programs on hosts of a private test LAN (network namespaces joined by
// a bridge, made by the shared lan tool). Needs root; tests skip otherwise.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/text/cp932.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace mirelo::testing {

// How long a state a test waits for may take on a busy machine (other
// builds on every core): far longer than it takes on an idle one, so that
// only a state that never comes fails a test.
constexpr int kPatientMs = 60000;

// Polls until the state holds or the time is up; whether it holds.
template <typename State>
bool waitUntil(State holds, int timeoutMs = kPatientMs, int pollMs = 100)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= until)
            return holds();
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    return true;
}

// The fields of the row of process pid's UDP socket on a port, as its
// network namespace's table shows it; empty while no socket is bound there.
inline std::vector<std::string> udpSocketRow(qint64 pid, int port)
{
    std::ifstream table("/proc/" + std::to_string(pid) + "/net/udp");
    char tail[8];
    std::snprintf(tail, sizeof tail, ":%04X", static_cast<unsigned>(port));
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string field; fields >> field;)
            row.push_back(field);
        if (row.size() > 4 && row[1].ends_with(tail))
            return row;
    }
    return {};
}

// The bytes waiting in the receive queue of process pid's UDP socket on a
// port; -1 while no socket is bound there.
inline long udpReceiveQueue(qint64 pid, int port)
{
    const std::vector<std::string> row = udpSocketRow(pid, port);
    if (row.empty())
        return -1;
    const std::string& queues = row[4]; // "tx_queue:rx_queue" in hex
    return std::stol(queues.substr(queues.find(':') + 1), nullptr, 16);
}

// The datagrams the kernel dropped on process pid's UDP socket on a port
// because its receive queue was full (the table's last field); -1 while no
// socket is bound there.
inline long udpDrops(qint64 pid, int port)
{
    const std::vector<std::string> row = udpSocketRow(pid, port);
    return row.empty() ? -1 : std::stol(row.back());
}

// Resident memory of process pid in kB (VmRSS); -1 when it is gone.
inline long residentKb(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// A file's bytes, whole (empty when it cannot be read).
inline std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The start-up file ("自動読込表示設定.dp9") in a program folder: the header,
// then these settings lines (UTF-8, each ended by CR LF), written in CP932.
inline bool writeStartupFile(const std::filesystem::path& folder, const std::string& linesUtf8)
{
    std::ofstream out(folder / text::toUtf8(text::sj("自動読込表示設定.dp9")), std::ios::binary);
    out << text::sj("999:＜番号付き表示設定ファイル２＞\r\n" + linesUtf8);
    return static_cast<bool>(out.flush());
}

// A program's start-up timer applies its start-up file 5 s after the
// start: waits until then, with some room, from when the program was
// started.
inline void waitPastStartupTimer(std::chrono::steady_clock::time_point started, int roomMs = 500)
{
    const auto due = started + std::chrono::milliseconds(5000 + roomMs);
    waitUntil([&] { return std::chrono::steady_clock::now() >= due; }, 5000 + roomMs + 10000, 50);
}

// A sender paced by its receiver: waits until process pid's queue on the
// port holds no more than the given bytes, so that what comes next finds
// room however slowly a busy machine lets the program read.
inline bool waitUntilTaken(qint64 pid, int port, long queuedBytes = 0, int timeoutMs = kPatientMs)
{
    return waitUntil([&] { return udpReceiveQueue(pid, port) <= queuedBytes; }, timeoutMs, 1);
}

// Polls for the whole time that the state keeps holding; false at the
// first poll that finds it broken.
template <typename State>
bool keepsHolding(State holds, int forMs, int pollMs = 100)
{
    return !waitUntil([&] { return !holds(); }, forMs, pollMs);
}

class TestLan {
public:
    // Why the LAN cannot be made here, or empty when it can.
    static std::string unavailableReason()
    {
        if (::geteuid() != 0)
            return "end-to-end tests need root for network namespaces";
        if (tool().isEmpty())
            return "the lan tool (shared/tools/lan) is not next to the source tree";
        if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v ip >/dev/null")}) != 0)
            return "iproute2 is not installed";
        return {};
    }

    // Beside the source tree, or beside the folder of a git worktree's
    // checkouts (a worktree lies one level further down).
    static QString tool()
    {
        for (const QString& path : {QStringLiteral(MIRELO_SOURCE_DIR "/../shared/tools/lan"),
                                    QStringLiteral(MIRELO_SOURCE_DIR "/../../shared/tools/lan")})
            if (QFileInfoExists(path))
                return path;
        return QString();
    }

    explicit TestLan(int hosts)
    {
        tag_ = QStringLiteral("mlt%1").arg(::getpid() % 100000);
        ok_ = run({QStringLiteral("up"), QString::number(hosts)}) == 0;
    }
    ~TestLan()
    {
        for (QProcess* p : procs_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
            delete p;
        }
        run({QStringLiteral("down")});
    }
    bool ok() const { return ok_; }

    // The network namespace of host i, for a test that opens sockets in it.
    std::string namespacePath(int i) const
    {
        return "/run/netns/" + tag_.toStdString() + "-h" + std::to_string(i);
    }

    int run(const QStringList& args, QString* out = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(tool(), args);
        p.waitForFinished(30000);
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Starts a program on host i; the process is the program itself (the
    // tool execs into it), so signals reach it directly. It draws offscreen
    // unless extra says otherwise (DISPLAY and QT_QPA_PLATFORM=xcb for a
    // real X screen); extra's variables win. Its files go to its own data
    // folder under this LAN's data home, never the user's, unless extra
    // names a program folder (inFolder).
    QProcess* start(int i, const QString& program, const QProcessEnvironment& extra = {})
    {
        auto* p = new QProcess();
        QProcessEnvironment e = env();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        e.remove(QStringLiteral("MIRELO_PROGRAM_FOLDER"));
        e.insert(extra);
        p->setProcessEnvironment(e);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(tool(), {QStringLiteral("exec"), QString::number(i), program});
        p->waitForStarted(10000);
        procs_.push_back(p);
        return p;
    }

    // Host i's address ("192.168.77.11").
    std::string address(int i) const
    {
        QString out;
        run({QStringLiteral("ip"), QString::number(i)}, &out);
        return out.trimmed().toStdString();
    }

    // One more address on host i's interface ("192.168.77.60/24"): a PC
    // with several addresses. The first one stays the one the route picks.
    bool addAddress(int i, const std::string& cidr) const
    {
        return run({QStringLiteral("exec"), QString::number(i), QStringLiteral("ip"), QStringLiteral("addr"),
                    QStringLiteral("add"), QString::fromStdString(cidr), QStringLiteral("dev"),
                    QStringLiteral("eth0")}) == 0;
    }

    // Waits until the program on host i has bound a UDP port (the ports
    // are bound as the program starts).
    bool waitForUdpPort(int i, int port, int timeoutMs = kPatientMs) const
    {
        return waitForOutput(i, {QStringLiteral("ss"), QStringLiteral("-uln")}, {QStringLiteral(":%1 ").arg(port)},
                             timeoutMs);
    }

    // Polls a command on host i until its output contains every needle.
    bool waitForOutput(int i, const QStringList& command, const QStringList& needles, int timeoutMs = kPatientMs) const
    {
        return waitUntil(
            [&] {
                QString out;
                run(QStringList{QStringLiteral("exec"), QString::number(i)} + command, &out);
                for (const QString& n : needles)
                    if (!out.contains(n))
                        return false;
                return true;
            },
            timeoutMs, 200);
    }

    // Whether the program on host i has read everything that arrived on
    // its UDP port: a datagram seen on the wire is only handled once the
    // program has taken it from the socket's queue.
    bool portQueueEmpty(int i, int port) const
    {
        QString out;
        run({QStringLiteral("exec"), QString::number(i), QStringLiteral("ss"), QStringLiteral("-ulnH"),
             QStringLiteral("sport = :%1").arg(port)},
            &out);
        const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            if (line.simplified().section(QLatin1Char(' '), 1, 1) != QStringLiteral("0"))
                return false;
        return !lines.isEmpty();
    }

    // The data home of the programs this LAN starts: each program's own
    // folder is dataHome()/mirelo/<program>.
    QString dataHome() const { return dataHome_.path(); }

    // The environment that gives a program the folder a test put its files
    // in (with extra's other variables).
    static QProcessEnvironment inFolder(const QString& folder, QProcessEnvironment extra = {})
    {
        extra.insert(QStringLiteral("MIRELO_PROGRAM_FOLDER"), folder);
        return extra;
    }

    // A program next to the tests, or in MIRELO_E2E_PROGRAMS when that is
    // set (a build of the programs with the address sanitizer, say).
    static QString binary(const char* name)
    {
        const QString folder = qEnvironmentVariableIsEmpty("MIRELO_E2E_PROGRAMS")
                                   ? QCoreApplication::applicationDirPath()
                                   : qEnvironmentVariable("MIRELO_E2E_PROGRAMS");
        return folder + QStringLiteral("/") + QString::fromUtf8(name);
    }

private:
    static bool QFileInfoExists(const QString& path) { return ::access(path.toLocal8Bit().constData(), X_OK) == 0; }
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("LAN_TAG"), tag_);
        return e;
    }
    QString tag_;
    QTemporaryDir dataHome_;
    bool ok_ = false;
    std::vector<QProcess*> procs_;
};

} // namespace mirelo::testing
