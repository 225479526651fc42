#pragma once
// The datagram socket component of the main windows and tool windows: one
// local port, equal to the remote port by convention, a remote host set as
// dotted text right before each send, and a receive event that is handed
// the byte count, the sender's address and port, with a bounded read.

#include "platform/net/datagram_network.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace mirelo::net {

// Raised by SendBuffer; the message is CP932 text as the application shows it.
class SocketError : public std::runtime_error {
public:
    explicit SocketError(const std::string& cp932Message) : std::runtime_error(cp932Message) {}
};

class UdpSocket {
public:
    UdpSocket(DatagramNetwork& network, int localPort);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    int LocalPort() const { return localPort_; }
    // Rebinds to the new port; setting the port it already has does nothing.
    void setLocalPort(int port);
    int RemotePort() const { return remotePort_; }
    void setRemotePort(int port) { remotePort_ = port; }
    const std::string& RemoteHost() const { return remoteHost_; }
    void setRemoteHost(std::string host) { remoteHost_ = std::move(host); }

    // Sends the bytes to RemoteHost:RemotePort. Raises SocketError for an
    // empty buffer or an empty or malformed remote host. A datagram the
    // network refuses after that (unreachable, too large) is lost like any
    // UDP datagram; it is counted here.
    void SendBuffer(std::string_view bytes);
    int sendFailures() const { return sendFailures_; }
    const std::string& lastSendError() const { return lastSendError_; }

    // Receive event: byte count, sender address, sender port. Inside it,
    // ReadBuffer gives up to maxBytes of the datagram being delivered.
    std::function<void(int byteCount, const std::string& fromAddress, int fromPort)> OnDataReceived;
    std::string ReadBuffer(std::size_t maxBytes) const;

    // Reported when the local port cannot be bound (taken by another program
    // or another instance). The socket then receives nothing but can still
    // send, from a port the network picks.
    std::function<void(int port, const std::string& error)> OnBindError;
    bool isBound() const { return binding_ != nullptr && boundOwnPort_; }

    // Binds the constructor's port; the owner calls this once its handlers
    // are set (so a bind failure reaches OnBindError).
    void open();

private:
    void bindNow();
    void deliver(const ReceivedDatagram& d);

    DatagramNetwork& network_;
    int localPort_;
    int remotePort_;
    std::string remoteHost_;
    std::unique_ptr<PortBinding> binding_;
    bool boundOwnPort_ = false;
    bool opened_ = false;
    int sendFailures_ = 0;
    std::string lastSendError_;
    const ReceivedDatagram* current_ = nullptr;
    // False once the socket is destroyed; a queued delivery checks it.
    std::shared_ptr<bool> alive_;
    // Counts bindings, so a delivery queued for a released one is dropped.
    std::uint64_t generation_ = 0;
};

// The receive rule of every port: a datagram whose byte count reaches dropAt
// is ignored; otherwise at most readSize bytes of it are read, and the text
// ends at its first zero byte (the receive area is zero-filled and read as a
// zero-terminated text). Gives nothing for a dropped datagram.
std::optional<std::string> readLimited(const UdpSocket& socket, int byteCount, int dropAt, int readSize);

} // namespace mirelo::net
