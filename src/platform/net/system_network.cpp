#include "platform/net/system_network.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mirelo::net {

namespace {

constexpr qint64 kMaxDatagramBytes = 65507;

std::string senderText(const QHostAddress& address)
{
    // An IPv4 socket may still report a v4-mapped form; the programs compare
    // sender addresses as dotted text, so give exactly "a.b.c.d".
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (ok)
        return formatDottedIpv4(v4);
    return address.toString().toStdString();
}

// Sends one datagram from the given source address. False with errno set
// when the kernel refuses it.
bool sendFrom(int fd, std::uint32_t source, std::uint32_t to, int port, std::string_view bytes)
{
    sockaddr_in dest{};
    dest.sin_family = AF_INET;
    dest.sin_port = htons(static_cast<std::uint16_t>(port));
    dest.sin_addr.s_addr = htonl(to);
    iovec iov{const_cast<char*>(bytes.data()), bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr msg{};
    msg.msg_name = &dest;
    msg.msg_namelen = sizeof dest;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = IPPROTO_IP;
    c->cmsg_type = IP_PKTINFO;
    c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    info.ipi_ifindex = 0; // the route chooses the interface, we the address
    info.ipi_spec_dst.s_addr = htonl(source);
    std::memcpy(CMSG_DATA(c), &info, sizeof info);
    ssize_t n;
    do {
        n = ::sendmsg(fd, &msg, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(bytes.size());
}

class SystemBinding final : public PortBinding {
public:
    SystemBinding(sys::Scheduler& scheduler, DatagramNetwork::Receiver receiver,
                  std::shared_ptr<const std::uint32_t> source)
        : scheduler_(scheduler), receiver_(std::move(receiver)), source_(std::move(source)),
          alive_(std::make_shared<bool>(true))
    {
    }
    ~SystemBinding() override
    {
        *alive_ = false;
        socket_.close();
    }

    bool open(int port, std::string* error)
    {
        // DontShareAddress: without it Linux lets two UDP sockets bind one
        // port, and a second instance would silently steal datagrams.
        if (!socket_.bind(QHostAddress(QHostAddress::AnyIPv4), static_cast<quint16>(port),
                          QAbstractSocket::DontShareAddress)) {
            if (error)
                *error = "port " + std::to_string(port) + ": " + socket_.errorString().toStdString();
            return false;
        }
        // Every sender to all members uses a broadcast address.
        const int on = 1;
        ::setsockopt(static_cast<int>(socket_.socketDescriptor()), SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        QObject::connect(&socket_, &QUdpSocket::readyRead, &socket_, [this]() { onReadyRead(); });
        return true;
    }

    int port() const override { return socket_.localPort(); }

    bool sendTo(const std::string& address, int port, std::string_view bytes, std::string* error) override
    {
        std::uint32_t to = 0;
        if (!parseDottedIpv4(address, to)) {
            if (error)
                *error = "not a dotted IPv4 address: " + address;
            return false;
        }
        if (port < 1 || port > 65535) {
            if (error)
                *error = "port " + std::to_string(port) + " out of range";
            return false;
        }
        if (static_cast<qint64>(bytes.size()) > kMaxDatagramBytes) {
            if (error)
                *error = "datagram of " + std::to_string(bytes.size()) + " bytes is too large";
            return false;
        }
        // A network source toward the network, a loopback one toward
        // loopback; otherwise the kernel would refuse the pair anyway.
        const std::uint32_t source = *source_;
        if (source != 0 && isLoopbackIpv4(source) == isLoopbackIpv4(to)) {
            const int fd = static_cast<int>(socket_.socketDescriptor());
            if (sendFrom(fd, source, to, port, bytes))
                return true;
            // The address has left this host since it was chosen: the
            // system's choice, as for an address that never was ours.
            if (errno != EINVAL && errno != EADDRNOTAVAIL) {
                if (error)
                    *error = "send to " + address + ": " + std::strerror(errno);
                return false;
            }
        }
        const qint64 n = socket_.writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()), QHostAddress(to),
                                               static_cast<quint16>(port));
        if (n != static_cast<qint64>(bytes.size())) {
            if (error)
                *error = "send to " + address + ": " + socket_.errorString().toStdString();
            return false;
        }
        return true;
    }

private:
    // Each datagram is delivered as an event of its own, so a handler that
    // opens a message box lets the next datagram in (its modal loop runs the
    // events), and nothing is read ahead of the program: what it has not
    // taken yet waits in the system's bounded receive buffer.
    void onReadyRead()
    {
        if (!receiver_) {
            while (socket_.hasPendingDatagrams())
                socket_.receiveDatagram(0);
            return;
        }
        postDrain();
    }

    void postDrain()
    {
        if (drainPosted_)
            return;
        drainPosted_ = true;
        std::weak_ptr<bool> token = alive_;
        scheduler_.post([this, token]() {
            auto alive = token.lock();
            if (!alive || !*alive)
                return;
            drainPosted_ = false;
            if (!socket_.hasPendingDatagrams())
                return;
            const QNetworkDatagram dg = socket_.receiveDatagram();
            if (socket_.hasPendingDatagrams())
                postDrain();
            if (!dg.isValid())
                return;
            const QByteArray data = dg.data();
            const ReceivedDatagram d{std::string(data.constData(), static_cast<std::size_t>(data.size())),
                                     senderText(dg.senderAddress()), dg.senderPort()};
            DatagramNetwork::Receiver receiver = receiver_; // the handler may free us
            receiver(d);
        });
    }

    sys::Scheduler& scheduler_;
    DatagramNetwork::Receiver receiver_;
    std::shared_ptr<const std::uint32_t> source_;
    QUdpSocket socket_;
    std::shared_ptr<bool> alive_;
    bool drainPosted_ = false;
};

} // namespace

SystemNetwork::SystemNetwork(sys::Scheduler& scheduler) : scheduler_(scheduler) {}

std::unique_ptr<PortBinding> SystemNetwork::bind(int port, Receiver receiver, std::string* error)
{
    if (port < 1 || port > 65535) {
        if (error)
            *error = "port " + std::to_string(port) + " out of range";
        return nullptr;
    }
    auto binding = std::make_unique<SystemBinding>(scheduler_, std::move(receiver), source_);
    if (!binding->open(port, error))
        return nullptr;
    return binding;
}

std::unique_ptr<PortBinding> SystemNetwork::bindAny(std::string* error)
{
    auto binding = std::make_unique<SystemBinding>(scheduler_, Receiver{}, source_);
    if (!binding->open(0, error))
        return nullptr;
    return binding;
}

} // namespace mirelo::net

namespace mirelo::net {

bool SystemNetwork::setSourceAddress(const std::string& dotted)
{
    *source_ = 0;
    if (dotted.empty())
        return true;
    std::uint32_t a = 0;
    if (!parseDottedIpv4(dotted, a) || a == 0 || a == 0xFFFFFFFF || (a >> 28) == 0xE)
        return false;
    // An address is this host's when a socket can be bound to it.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = 0;
    local.sin_addr.s_addr = htonl(a);
    const bool own = ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    ::close(fd);
    if (own)
        *source_ = a;
    return own;
}

std::string SystemNetwork::sourceAddress() const { return *source_ ? formatDottedIpv4(*source_) : std::string(); }

} // namespace mirelo::net
