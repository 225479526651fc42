#pragma once
// A host of the test LAN that makes itself a program's partner with two
// datagrams, a member search and a partner request, and then sends it
// settings batches as a partner's remote settings window would. Its sockets
// are made inside the host's network namespace (socketInHost).

#include "host_tap.h"
#include "lan_host.h"

#include "platform/text/cp932.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace mirelo::testing {

class ScriptedPartner {
public:
    // The ports of the host at nsPath that the program answers on: member
    // answers, pairing and its monitor port (settings replies).
    explicit ScriptedPartner(const std::string& nsPath)
    {
        send_ = udpSocketIn(nsPath, 0);
        answers_ = udpSocketIn(nsPath, 6718);
        pairing_ = udpSocketIn(nsPath, 6719);
        monitor_ = udpSocketIn(nsPath, 6712);
    }
    ~ScriptedPartner()
    {
        for (int fd : {send_, answers_, pairing_, monitor_})
            if (fd >= 0)
                ::close(fd);
    }
    ScriptedPartner(const ScriptedPartner&) = delete;
    ScriptedPartner& operator=(const ScriptedPartner&) = delete;

    bool ok() const { return send_ >= 0 && answers_ >= 0 && pairing_ >= 0 && monitor_ >= 0; }
    void sendTo(const std::string& address, int port, const std::string& bytes) const
    {
        testing::sendTo(send_, addressOf(address, port), bytes);
    }
    void drain(int fd) const
    {
        char buf[2048];
        while (::recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
        }
    }
    // Waits for a datagram text on a socket; the texts seen go to seen.
    bool receive(int fd, const std::string& expected, int timeoutMs, std::vector<std::string>* seen = nullptr) const
    {
        char buf[2048];
        const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                continue;
            const std::string text(buf, static_cast<std::size_t>(n));
            if (seen)
                seen->push_back(text);
            if (text == expected)
                return true;
        }
        return false;
    }
    // The member search, repeated until the program (past its start-up
    // timer) answers; then the partner request and its accept. The host
    // calls itself name.
    bool becomePartner(const std::string& own, const std::string& program, int timeoutMs,
                       const std::string& name = "pc2") const
    {
        const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
        bool found = false;
        while (!found && Clock::now() < until) {
            drain(answers_);
            sendTo(program, 6722, own + "," + name + ",Req,1");
            found = receive(answers_, program + "," + own + ",pc1,Ans", 1000);
        }
        if (!found)
            return false;
        drain(pairing_);
        sendTo(program, 6719, own + "," + program + "," + name + ",Req-Partner,Req");
        return receive(pairing_, program + "," + own + ",pc1,Req-Partner,Ans", 5000);
    }
    // A display edition asks its one member to be its partner again when
    // its start-up timer ends: the partner accepts.
    void acceptPartnerRequests(const std::string& own, const std::string& program) const
    {
        char buf[2048];
        ssize_t n;
        while ((n = ::recv(pairing_, buf, sizeof buf, MSG_DONTWAIT)) > 0)
            if (std::string(buf, static_cast<std::size_t>(n)) == program + "," + own + ",pc1,Req-Partner,Req")
                sendTo(program, 6719, own + "," + program + ",pc2,Req-Partner,Ans");
    }
    // A batch of settings lines (CP932) to the program's monitor port. Each
    // line waits until the program has read the one before, as the
    // window's pacing lets it; false when the program stopped reading.
    bool sendBatch(qint64 pid, const std::string& program, const std::vector<std::string>& lines) const
    {
        drain(monitor_);
        bool read = true;
        sendTo(program, 6712, "$set$" + header());
        for (const std::string& l : lines) {
            read = waitUntilTaken(pid, 6712) && read;
            sendTo(program, 6712, "$set$" + l);
        }
        read = waitUntilTaken(pid, 6712) && read;
        sendTo(program, 6712, "$end$");
        return read;
    }
    static std::string header() { return "999:" + text::sj("＜番号付き表示設定ファイル２＞"); }
    int monitor() const { return monitor_; }

private:
    int send_ = -1, answers_ = -1, pairing_ = -1, monitor_ = -1;
};

} // namespace mirelo::testing
