#include "platform/net/udp_socket.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::net {

UdpSocket::UdpSocket(DatagramNetwork& network, int localPort)
    : network_(network), localPort_(localPort), remotePort_(localPort), alive_(std::make_shared<bool>(true))
{
}

UdpSocket::~UdpSocket()
{
    // A delivery already queued for this socket must find it gone.
    *alive_ = false;
    binding_.reset();
}

void UdpSocket::open()
{
    if (opened_)
        return;
    opened_ = true;
    bindNow();
}

void UdpSocket::setLocalPort(int port)
{
    if (port == localPort_)
        return;
    localPort_ = port;
    if (opened_)
        bindNow();
}

void UdpSocket::bindNow()
{
    // Let go of the old port first: moving back and forth between channels
    // must never find our own old binding in the way. A delivery still
    // queued for the old binding carries the old generation and is dropped.
    binding_.reset();
    boundOwnPort_ = false;
    const std::uint64_t generation = ++generation_;

    std::weak_ptr<bool> token = alive_;
    std::string error;
    binding_ = network_.bind(
        localPort_,
        [this, token, generation](const ReceivedDatagram& d) {
            auto alive = token.lock();
            if (alive && *alive && generation_ == generation)
                deliver(d);
        },
        &error);
    if (binding_) {
        boundOwnPort_ = true;
        return;
    }
    // The port is taken: stay able to send, from a port the network picks.
    std::string anyError;
    binding_ = network_.bindAny(&anyError);
    if (OnBindError)
        OnBindError(localPort_, error);
}

void UdpSocket::deliver(const ReceivedDatagram& d)
{
    if (!OnDataReceived)
        return;
    // A handler may open a message box whose loop delivers the next datagram
    // to this same socket, or may destroy the socket; keep both working.
    std::shared_ptr<bool> alive = alive_;
    const ReceivedDatagram* outer = current_;
    current_ = &d;
    struct Restore {
        UdpSocket* self;
        std::shared_ptr<bool> alive;
        const ReceivedDatagram* outer;
        ~Restore()
        {
            if (*alive)
                self->current_ = outer;
        }
    } restore{this, alive, outer};
    auto handler = OnDataReceived; // the handler may replace itself
    handler(static_cast<int>(d.bytes.size()), d.fromAddress, d.fromPort);
}

std::string UdpSocket::ReadBuffer(std::size_t maxBytes) const
{
    if (!current_)
        return {};
    return current_->bytes.substr(0, std::min(maxBytes, current_->bytes.size()));
}

void UdpSocket::SendBuffer(std::string_view bytes)
{
    if (bytes.empty())
        throw SocketError(text::sj("送信するデータがありません。"));
    std::uint32_t addr = 0;
    if (remoteHost_.empty() || !parseDottedIpv4(remoteHost_, addr))
        throw SocketError(text::sj("送信先のアドレスが正しくありません。") + remoteHost_);
    if (!binding_) {
        // Sending before open() (or after every bind failed): a send-only
        // binding is enough and does not take the socket's own port.
        std::string error;
        binding_ = network_.bindAny(&error);
        if (!binding_)
            throw SocketError(error);
    }
    // The component checks the buffer and the address; what the network
    // then refuses (no route from a PC without a network, say) is a lost
    // datagram, as any other on UDP, and must not stop the caller.
    std::string error;
    if (!binding_->sendTo(remoteHost_, remotePort_, bytes, &error)) {
        lastSendError_ = error;
        ++sendFailures_;
    }
}

std::optional<std::string> readLimited(const UdpSocket& socket, int byteCount, int dropAt, int readSize)
{
    if (byteCount >= dropAt)
        return std::nullopt;
    std::string s = socket.ReadBuffer(static_cast<std::size_t>(std::max(0, std::min(byteCount, readSize))));
    // The receive area is zero-filled and read as a zero-terminated text.
    if (auto zero = s.find('\0'); zero != std::string::npos)
        s.resize(zero);
    return s;
}

} // namespace mirelo::net
