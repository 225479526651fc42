#include "platform/net/http_client.h"

#include <QByteArray>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace mirelo::net {

namespace {

HttpResult failed(HttpResult::Outcome outcome, std::string reason)
{
    HttpResult r;
    r.outcome = outcome;
    r.reason = std::move(reason);
    return r;
}

class QtHttpClient final : public HttpClient {
public:
    QtHttpClient()
    {
        manager_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        manager_.setStrictTransportSecurityEnabled(false);
        manager_.setAutoDeleteReplies(false);
    }

    HttpResult get(const std::string& url) override { return run(url, nullptr, {}); }
    HttpResult post(const std::string& url, const std::string& body, const std::string& contentType) override
    {
        return run(url, &body, contentType);
    }
    bool busy() const override { return busy_; }

private:
    HttpResult run(const std::string& url, const std::string* body, const std::string& contentType)
    {
        if (busy_)
            return failed(HttpResult::Outcome::Busy, "a request is still running");
        const QUrl u(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
        const QString scheme = u.scheme().toLower();
        if (!u.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || u.host().isEmpty())
            return failed(HttpResult::Outcome::Failed, "not an http or https address");

        QNetworkRequest request(u);
        request.setTransferTimeout(kHttpTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        if (body)
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(contentType));

        busy_ = true;
        QNetworkReply* reply = body ? manager_.post(request, QByteArray::fromStdString(*body)) : manager_.get(request);
        QByteArray data;
        bool timedOut = false;
        bool cut = false;
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply, [&]() {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&]() {
            const qint64 room = static_cast<qint64>(kHttpReplyLimit) - data.size();
            if (room > 0)
                data += reply->read(room);
            // What is beyond the limit is not ours to read.
            if (data.size() >= static_cast<qsizetype>(kHttpReplyLimit)) {
                cut = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(kHttpTimeoutMs);
        if (!reply->isFinished())
            loop.exec();
        deadline.stop();
        if (reply->isOpen() && data.size() < static_cast<qsizetype>(kHttpReplyLimit))
            data += reply->read(static_cast<qint64>(kHttpReplyLimit) - data.size());

        HttpResult r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        if (timedOut || error == QNetworkReply::TimeoutError) {
            r.outcome = HttpResult::Outcome::TimedOut;
            r.reason = "no reply within " + std::to_string(kHttpTimeoutMs) + " ms";
        } else if (error == QNetworkReply::ConnectionRefusedError) {
            r.outcome = HttpResult::Outcome::Refused;
            r.reason = "connection refused";
        } else if (r.status != 0 && (r.status < 200 || r.status > 299)) {
            r.outcome = HttpResult::Outcome::ErrorStatus;
            r.reason = "status " + std::to_string(r.status);
        } else if (error != QNetworkReply::NoError && !(cut && error == QNetworkReply::OperationCanceledError)) {
            r.outcome = HttpResult::Outcome::Failed;
            r.reason = reply->errorString().toStdString();
        } else if (r.status == 0) {
            r.outcome = HttpResult::Outcome::Failed;
            r.reason = "no HTTP reply";
        } else {
            r.outcome = HttpResult::Outcome::Ok;
            r.body = data.toStdString();
        }
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        busy_ = false;
        return r;
    }

    QNetworkAccessManager manager_;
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

std::unique_ptr<HttpClient> makeQtHttpClient() { return std::make_unique<QtHttpClient>(); }

std::string formEncode(const std::string& bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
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
