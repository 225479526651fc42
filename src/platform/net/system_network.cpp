#include "platform/net/system_network.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <sys/socket.h>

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

class SystemBinding final : public PortBinding {
public:
    SystemBinding(sys::Scheduler& scheduler, DatagramNetwork::Receiver receiver)
        : scheduler_(scheduler), receiver_(std::move(receiver)), alive_(std::make_shared<bool>(true))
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
    auto binding = std::make_unique<SystemBinding>(scheduler_, std::move(receiver));
    if (!binding->open(port, error))
        return nullptr;
    return binding;
}

std::unique_ptr<PortBinding> SystemNetwork::bindAny(std::string* error)
{
    auto binding = std::make_unique<SystemBinding>(scheduler_, Receiver{});
    if (!binding->open(0, error))
        return nullptr;
    return binding;
}

} // namespace mirelo::net
