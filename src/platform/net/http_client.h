#pragma once
// The HTTP client of the internet window: one GET or POST at a time, run to
// its end inside the caller (the click handler), with the program's loop
// still serving timers and datagrams meanwhile, as during a message box.
// It reaches only the address the caller gives: no proxy, no redirect
// followed, no cookie kept or sent, no cache. A failure of any kind is one
// result with its reason, never an exception.

#include <cstddef>
#include <memory>
#include <string>

namespace mirelo::net {

// The whole exchange, from the request to the last byte of the reply.
inline constexpr int kHttpTimeoutMs = 1000;
// The longest reply body that is read. The pages the program reads are a
// few hundred bytes: reading stops at the first byte beyond, and the reply
// counts as too large, for a cut page would be read as a different one.
inline constexpr std::size_t kHttpReplyLimit = 64 * 1024;

struct HttpResult {
    enum class Outcome {
        Ok,          // a 2xx reply; body holds it whole
        TooLarge,    // a reply body longer than kHttpReplyLimit: not read on
        Refused,     // nobody listens there
        TimedOut,    // no whole reply within kHttpTimeoutMs
        ErrorStatus, // the server answered with another status
        Failed,      // any other failure (no such host, a bad address, ...)
        Busy,        // another request of this client is still running
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;
    std::string body;
    // Why it failed, for the explanation page; never holds the request body.
    std::string reason;
    bool ok() const { return outcome == Outcome::Ok; }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResult get(const std::string& url) = 0;
    virtual HttpResult post(const std::string& url, const std::string& body, const std::string& contentType) = 0;
    // True while a request runs (a second one is refused as Busy).
    virtual bool busy() const = 0;
};

// What a program without a client has: every request fails, nothing goes
// anywhere.
class NoHttpClient final : public HttpClient {
public:
    HttpResult get(const std::string& url) override;
    HttpResult post(const std::string& url, const std::string& body, const std::string& contentType) override;
    bool busy() const override { return false; }
};

// The real client on Qt's QNetworkAccessManager; needs the Qt application.
// An "https" address is reached over TLS with Qt's TLS backend (Debian:
// libqt6network6 with libssl3), the server checked against the system's
// certificate authorities and, for a test's own server, the certificates
// (PEM) given here: the program gives none.
std::unique_ptr<HttpClient> makeQtHttpClient(const std::string& alsoTrustedPem = {});

// "application/x-www-form-urlencoded" and the value's bytes percent-encoded
// as a form field carries them: letters, digits and "*-._" stay, a blank
// becomes "+", every other byte "%XX" (upper-case hex).
inline constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
std::string formEncode(const std::string& bytes);

} // namespace mirelo::net
