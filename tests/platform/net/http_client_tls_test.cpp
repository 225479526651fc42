// The HTTP client over TLS, against a server on 127.0.0.1 in this process
// with a certificate made for this run: a client that trusts it posts the
// form encrypted; the program's own client, which trusts only the system's
// authorities, and a client reaching the server under a name the
// certificate does not carry, send nothing.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace mirelo::net {
namespace {

// A key and a self-signed certificate for 127.0.0.1, made by the openssl
// command; empty when it cannot be made.
struct Credentials {
    QByteArray keyPem, certificatePem;
};

Credentials makeCredentials(const QTemporaryDir& dir)
{
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString certificate = dir.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), certificate});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    QFile k(key), c(certificate);
    if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly))
        return {};
    return {k.readAll(), c.readAll()};
}

// Answers one request per connection over TLS and keeps what it read.
class TlsServer final : public QTcpServer {
public:
    explicit TlsServer(const Credentials& c)
        : key_(c.keyPem, QSsl::Ec, QSsl::Pem), certificate_(c.certificatePem, QSsl::Pem)
    {
        listen(QHostAddress::LocalHost, 0);
    }
    std::string url(const std::string& host, const std::string& path) const
    {
        return "https://" + host + ":" + std::to_string(serverPort()) + path;
    }
    QByteArray received;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descriptor)) {
            delete s;
            return;
        }
        s->setPrivateKey(key_);
        s->setLocalCertificate(certificate_);
        QObject::connect(s, &QSslSocket::readyRead, s, [this, s]() {
            received += s->readAll();
            const qsizetype head = received.indexOf("\r\n\r\n");
            const qsizetype lengthAt = received.toLower().indexOf("content-length:");
            if (head < 0 || lengthAt < 0)
                return;
            const qsizetype lineEnd = received.indexOf("\r\n", lengthAt);
            if (received.size() - head - 4 < received.mid(lengthAt + 15, lineEnd - lengthAt - 15).trimmed().toLongLong())
                return;
            const QByteArray body = "<HR><HR>a,203.0.113.7,<HR>";
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                     "\r\nConnection: close\r\n\r\n" + body);
            s->disconnectFromHost();
        });
        QObject::connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        s->startServerEncryption();
    }

private:
    QSslKey key_;
    QSslCertificate certificate_;
};

TEST(HttpClientTls, TheFormGoesEncryptedToAServerTheClientTrustsAndNowhereElse)
{
    ASSERT_TRUE(QSslSocket::supportsSsl()) << "no TLS backend: scripts/install-deps installs libqt6network6 and libssl3";
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "no openssl command to make the test's certificate (scripts/install-deps installs it)";
    QTemporaryDir dir;
    const Credentials credentials = makeCredentials(dir);
    ASSERT_FALSE(credentials.certificatePem.isEmpty());
    TlsServer server(credentials);
    const std::string form = "name02=a&pass_wd=secret&on_line=on";

    const std::unique_ptr<HttpClient> trusting = makeQtHttpClient(credentials.certificatePem.toStdString());
    HttpResult r = trusting->post(server.url("127.0.0.1", "/cgi-bin/x.cgi"), form, kFormContentType);
    ASSERT_TRUE(r.ok()) << r.reason;
    EXPECT_EQ(r.body, "<HR><HR>a,203.0.113.7,<HR>");
    EXPECT_TRUE(server.received.startsWith("POST /cgi-bin/x.cgi HTTP/1.1\r\n")) << server.received.toStdString();
    EXPECT_TRUE(server.received.endsWith("\r\n\r\n" + QByteArray::fromStdString(form)));

    // The program's client knows no such authority; a name the certificate
    // does not carry is refused even by the trusting one.
    server.received.clear();
    const std::unique_ptr<HttpClient> program = makeQtHttpClient();
    r = program->post(server.url("127.0.0.1", "/cgi-bin/x.cgi"), form, kFormContentType);
    EXPECT_EQ(r.outcome, HttpResult::Outcome::Failed) << r.reason;
    EXPECT_FALSE(r.reason.empty());
    r = trusting->post(server.url("localhost", "/cgi-bin/x.cgi"), form, kFormContentType);
    EXPECT_FALSE(r.ok()) << r.reason;
    EXPECT_TRUE(server.received.isEmpty()) << server.received.toStdString();
}

} // namespace
} // namespace mirelo::net
