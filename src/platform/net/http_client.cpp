/*
 * Runs one HTTP exchange to its end inside the call, on Qt's asynchronous network classes. The
 * request is checked and sent, then a nested event loop spins until the reply finishes, the
 * deadline passes or the body grows beyond the limit. Both of the latter abort the reply, which
 * ends the loop too, and flags tell afterwards which of them it was. Because that loop lets other
 * events run, a busy flag turns away a second request made from one of them. The end of the file
 * holds the client that always fails and the form encoding.
 */
#include "platform/net/http_client.h"

#include <QByteArray>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace mirelo::net {

namespace {

// Status stays 0 and the body empty, as these failures come without any exchange.
HttpResult failed(HttpResult::Outcome outcome, std::string reason)
{
    HttpResult r;
    r.outcome = outcome;
    r.reason = std::move(reason);
    return r;
}

class QtHttpClient final : public HttpClient {
public:
    explicit QtHttpClient(const std::string& alsoTrustedPem)
    {
        // Without extra certificates tls_ stays null, and run leaves the request on Qt's default
        // configuration. With them, they are added to the default authorities and do not replace
        // them.
        if (!alsoTrustedPem.empty()) {
            tls_ = QSslConfiguration::defaultConfiguration();
            tls_.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(alsoTrustedPem), QSsl::Pem));
        }
        manager_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        manager_.setStrictTransportSecurityEnabled(false);
        // Replies are not deleted by the manager when they finish: run still reads status, error
        // and body after that and deletes the reply itself.
        manager_.setAutoDeleteReplies(false);
    }

    HttpResult get(const std::string& url) override { return run(url, nullptr, {}); }
    HttpResult post(const std::string& url, const std::string& body, const std::string& contentType) override
    {
        return run(url, &body, contentType);
    }
    bool busy() const override { return busy_; }

private:
    // A null body means GET. A POST with empty text still passes a non-null pointer and so stays a
    // POST.
    HttpResult run(const std::string& url, const std::string* body, const std::string& contentType)
    {
        // A timer or datagram handler served by the loop below can call back into this client; it
        // gets Busy and leaves the running request untouched.
        if (busy_)
            return failed(HttpResult::Outcome::Busy, "a request is still running");
        const QUrl u(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
        const QString scheme = u.scheme().toLower();
        if (!u.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || u.host().isEmpty())
            return failed(HttpResult::Outcome::Failed, "not an http or https address");
        if (scheme == QLatin1String("https") && !QSslSocket::supportsSsl())
            return failed(HttpResult::Outcome::Failed, "no TLS for https (Qt's TLS backend and OpenSSL are missing)");

        QNetworkRequest request(u);
        request.setTransferTimeout(kHttpTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        if (body)
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(contentType));
        if (!tls_.isNull())
            request.setSslConfiguration(tls_);

        // From here to the end there is no early return, so the flag is cleared on the one way
        // out.
        busy_ = true;
        QNetworkReply* reply = body ? manager_.post(request, QByteArray::fromStdString(*body)) : manager_.get(request);
        // Qt reads from the connection only as far as the buffer has room:
        // what lies beyond the limit stays unread until the abort.
        reply->setReadBufferSize(static_cast<qint64>(kHttpReplyLimit) + 1);
        QByteArray data;
        bool timedOut = false;
        bool tooLarge = false;
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        // The handlers capture locals of this call by reference, so none of them may run once it
        // has returned. An abort makes the reply emit finished, which quits the loop.
        QObject::connect(&deadline, &QTimer::timeout, reply, [&]() {
            timedOut = true;
            reply->abort();
        });
        const auto stopAtTheLimit = [&]() {
            tooLarge = true;
            reply->abort();
        };
        // A reply that says it is longer is not read at all.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&]() {
            bool known = false;
            const qlonglong length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && length > static_cast<qlonglong>(kHttpReplyLimit))
                stopAtTheLimit();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&]() {
            // Reads at most one byte beyond the limit, enough to know that the reply is too long.
            // With 65000 bytes held, at most 537 more are taken (65537 - 65000).
            data += reply->read(static_cast<qint64>(kHttpReplyLimit) + 1 - data.size());
            if (data.size() > static_cast<qsizetype>(kHttpReplyLimit))
                stopAtTheLimit();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(kHttpTimeoutMs);
        // A reply that has already finished sends no further finished signal, so the loop must not
        // be entered for it.
        if (!reply->isFinished())
            loop.exec();
        deadline.stop();
        // Picks up bytes that came with the end of the reply and were not yet taken by readyRead.
        // An aborted reply is closed and has nothing to give.
        if (!tooLarge && reply->isOpen()) {
            data += reply->read(static_cast<qint64>(kHttpReplyLimit) + 1 - data.size());
            tooLarge = data.size() > static_cast<qsizetype>(kHttpReplyLimit);
        }

        HttpResult r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        // The order of these tests decides the outcome. An abort shows up in Qt as a cancelled
        // operation, so the flags must be asked before the general error. The status comes before
        // the size: a 404 with a huge page is ErrorStatus, not TooLarge. Redirects are not
        // followed, so a 302 ends as ErrorStatus too.
        if (timedOut || error == QNetworkReply::TimeoutError) {
            r.outcome = HttpResult::Outcome::TimedOut;
            r.reason = "no reply within " + std::to_string(kHttpTimeoutMs) + " ms";
        } else if (error == QNetworkReply::ConnectionRefusedError) {
            r.outcome = HttpResult::Outcome::Refused;
            r.reason = "connection refused";
        } else if (r.status != 0 && (r.status < 200 || r.status > 299)) {
            r.outcome = HttpResult::Outcome::ErrorStatus;
            r.reason = "status " + std::to_string(r.status);
        } else if (tooLarge) {
            r.outcome = HttpResult::Outcome::TooLarge;
            r.reason = "reply longer than " + std::to_string(kHttpReplyLimit / 1024) + " kB, not read on";
        } else if (error != QNetworkReply::NoError) {
            // Qt also reports an error for statuses such as 404; those were caught above, so this
            // is left with transport and TLS failures.
            r.outcome = HttpResult::Outcome::Failed;
            r.reason = reply->errorString().toStdString();
        } else if (r.status == 0) {
            r.outcome = HttpResult::Outcome::Failed;
            r.reason = "no HTTP reply";
        } else {
            r.outcome = HttpResult::Outcome::Ok;
            // The body is handed over only here; a partial one never leaves this method.
            r.body = data.toStdString();
        }
        // Disconnecting first keeps the abort from calling the handlers again. The deletion is
        // deferred to the event loop, as this may itself run inside an event.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        busy_ = false;
        return r;
    }

    QNetworkAccessManager manager_;
    QSslConfiguration tls_;
    bool busy_ = false;
};

} // namespace

HttpResult NoHttpClient::get(const std::string&)
{
    return failed(HttpResult::Outcome::Failed, "no HTTP client");
}

HttpResult NoHttpClient::post(const std::string&, const std::string&, const std::string&)
{
    return failed(HttpResult::Outcome::Failed, "no HTTP client");
}

std::unique_ptr<HttpClient> makeQtHttpClient(const std::string& alsoTrustedPem)
{
    return std::make_unique<QtHttpClient>(alsoTrustedPem);
}

// Works on bytes, not characters: "a b&ä" in UTF-8 becomes "a+b%26%C3%A4".
std::string formEncode(const std::string& bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, so the text never has to grow again.
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and give a wrong index into
        // kHex.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
            c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace mirelo::net
