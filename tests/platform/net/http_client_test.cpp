// The real HTTP client against a small server on 127.0.0.1 in this process:
// what a reply, a refusal, silence past the time-out and an error status
// give, what a POST carries, and the bound on what is read.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <string>

namespace mirelo::net {
namespace {

// Answers every request with one fixed reply (or keeps silent), and keeps
// the last request's bytes.
class LoopbackServer {
public:
    // Listening starts here on a port the system picks, so url() is usable at once. The server has
    // no thread of its own: its handlers run only while events are processed on the test's thread,
    // which happens during the client's call.
    explicit LoopbackServer(QByteArray reply, bool silent = false) : reply_(std::move(reply)), silent_(silent)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this]() {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied.
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s]() {
                    // A request may arrive in pieces, so bytes are gathered until it is complete.
                    // They also add up across connections; a test that sends twice must clear them
                    // in between.
                    received += s->readAll();
                    const qsizetype head = received.indexOf("\r\n\r\n");
                    // A silent server still records the request but leaves the connection open, so
                    // the client has to run into its own time-out.
                    if (head < 0 || silent_)
                        return;
                    const qsizetype lengthAt = received.toLower().indexOf("content-length:");
                    // 15 is the length of "content-length:", so the slice runs from after the
                    // colon to the end of that line, and trimming removes the space. Without the
                    // header the need is 0 and a GET is answered at its blank line.
                    const qsizetype need =
                        lengthAt < 0 ? 0 : received.mid(lengthAt + 15, received.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toLongLong();
                    // The body starts 4 bytes after head, past the blank line. For the body x=1
                    // and a head at 100, the reply waits until 107 bytes are in.
                    if (received.size() - head - 4 < need)
                        return;
                    s->write(reply_);
                    // Closes only after the queued reply has been written out, so a large body is
                    // not cut short.
                    s->disconnectFromHost();
                });
                // The socket is deleted later, not at once, because this runs inside one of its
                // own signals.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string url(const std::string& path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    QByteArray received;

private:
    QByteArray reply_;
    bool silent_;
    QTcpServer server_;
};

// The length is computed from the body, so a test can pass a body of whatever size and the header
// will agree with it.
QByteArray reply(const char* status, const QByteArray& body)
{
    return QByteArray("HTTP/1.0 ") + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// A port of 127.0.0.1 where nobody listens.
std::string refusingUrl()
{
    // Listening for a moment finds a free port, and closing leaves it without a listener, so a
    // connection is refused instead of timing out. The number is read before the close because a
    // closed server reports port 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

TEST(HttpClient, EachOutcomeOfAGet)
{
    const std::unique_ptr<HttpClient> client = makeQtHttpClient();
    LoopbackServer ok(reply("200 OK", "<BODY>page</BODY>"));
    LoopbackServer missing(reply("404 Not Found", "gone"));
    LoopbackServer failing(reply("500 Internal Server Error", "oops"));
    LoopbackServer moved(reply("302 Found", "") );
    LoopbackServer silent({}, true);
    // The error replies do carry text, such as "gone" for the 404, yet the expected body is empty:
    // the result holds a body only for Ok. The last two URLs fail without a server, one by its
    // scheme and one by being empty.
    const struct {
        std::string url;
        HttpResult::Outcome outcome;
        std::string body;
    } cases[] = {
        {ok.url("/tirvo/remote_address.shtml"), HttpResult::Outcome::Ok, "<BODY>page</BODY>"},
        {missing.url(), HttpResult::Outcome::ErrorStatus, ""},
        {failing.url(), HttpResult::Outcome::ErrorStatus, ""},
        {moved.url(), HttpResult::Outcome::ErrorStatus, ""},
        {refusingUrl(), HttpResult::Outcome::Refused, ""},
        {silent.url(), HttpResult::Outcome::TimedOut, ""},
        {"ftp://127.0.0.1/", HttpResult::Outcome::Failed, ""},
        {"", HttpResult::Outcome::Failed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        QElapsedTimer took;
        took.start();
        const HttpResult r = client->get(c.url);
        EXPECT_EQ(r.outcome, c.outcome) << r.reason;
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.ok(), c.outcome == HttpResult::Outcome::Ok);
        // The extra second is slack for the silent server, where the client uses up its whole
        // time-out; the other cases should finish far sooner.
        EXPECT_LT(took.elapsed(), kHttpTimeoutMs + 1000);
        if (c.outcome != HttpResult::Outcome::Ok) {
            EXPECT_FALSE(r.reason.empty());
        }
    }
    EXPECT_TRUE(ok.received.startsWith("GET /tirvo/remote_address.shtml HTTP/1.1\r\n")) << ok.received.toStdString();
    EXPECT_FALSE(client->busy());
}

TEST(HttpClient, APostCarriesItsBodyAndSendsNoCookieItWasGiven)
{
    const std::unique_ptr<HttpClient> client = makeQtHttpClient();
    QByteArray withCookie = reply("200 OK", "<HR><HR>a,1.2.3.4,<HR>");
    // reply() writes "Connection: close" once in its header, which makes it a handy place to slip
    // a further header line in.
    withCookie.replace("Connection: close", "Set-Cookie: id=secret\r\nConnection: close");
    LoopbackServer server(withCookie);
    // Only the value is encoded. Encoding the joined string would also turn the separators = and &
    // into data.
    const std::string form = "name02=" + formEncode("a&b=c") + "&on_line=on";
    HttpResult r = client->post(server.url("/cgi-bin/x.cgi"), form, kFormContentType);
    ASSERT_TRUE(r.ok()) << r.reason;
    EXPECT_EQ(r.body, "<HR><HR>a,1.2.3.4,<HR>");
    EXPECT_TRUE(server.received.startsWith("POST /cgi-bin/x.cgi HTTP/1.1\r\n"));
    // Matching from the blank line to the end shows that the body is exactly this form, with
    // nothing before or after it.
    EXPECT_TRUE(server.received.endsWith("\r\n\r\nname02=a%26b%3Dc&on_line=on")) << server.received.toStdString();
    EXPECT_TRUE(server.received.contains("Content-Type: application/x-www-form-urlencoded"));
    // Besides separating the two requests, this keeps the server's parsing right: with the old
    // bytes left in, it would find the first request's head and length and answer before the
    // second had fully arrived.
    server.received.clear();
    // The same client is used again on purpose, since a cookie kept from the first reply would
    // show up in this request.
    r = client->post(server.url("/cgi-bin/x.cgi"), "x=1", kFormContentType);
    ASSERT_TRUE(r.ok()) << r.reason;
    EXPECT_FALSE(server.received.toLower().contains("cookie")) << server.received.toStdString();
}

TEST(HttpClient, AReplyUpToItsBoundIsReadWholeAndALongerOneNotAtAll)
{
    const std::unique_ptr<HttpClient> client = makeQtHttpClient();
    const qsizetype bound = static_cast<qsizetype>(kHttpReplyLimit);
    LoopbackServer full(reply("200 OK", QByteArray(bound, 'x')));
    HttpResult r = client->get(full.url());
    ASSERT_TRUE(r.ok()) << r.reason;
    EXPECT_EQ(r.body.size(), kHttpReplyLimit);
    // One byte over the bound, three times the bound, and one byte over without a Content-Length.
    // In the last case the excess cannot be known from the header, only by counting what arrives.
    for (const QByteArray& answer : {reply("200 OK", QByteArray(bound + 1, 'x')), reply("200 OK", QByteArray(bound * 3, 'x')),
                                     QByteArray("HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n") + QByteArray(bound + 1, 'x')}) {
        LoopbackServer big(answer);
        r = client->post(big.url(), "x=1", kFormContentType);
        EXPECT_EQ(r.outcome, HttpResult::Outcome::TooLarge) << r.reason;
        EXPECT_TRUE(r.body.empty());
        EXPECT_FALSE(r.reason.empty());
    }
}

// Streams a reply of `total` bytes as fast as the client takes them, and
// counts what it could hand over before the client went away.
class StreamingServer {
public:
    // Answers once per server object, with a declared or an undeclared length. Sending is driven
    // by bytesWritten: each time the system accepts some bytes, more() tops the queue up, until
    // the total is reached or the client leaves.
    StreamingServer(qint64 total, bool sayLength) : total_(total), sayLength_(sayLength)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this]() {
            QTcpSocket* s = server_.nextPendingConnection();
            // A small send buffer keeps the system from taking in much more than the client reads,
            // so handedOver stays close to what was really fetched.
            s->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s]() {
                request_ += s->readAll();
                // A request body may come after the head in a second readyRead; started_ stops
                // that from beginning the reply again.
                if (started_ || !request_.contains("\r\n\r\n"))
                    return;
                started_ = true;
                s->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n") +
                         (sayLength_ ? "Content-Length: " + QByteArray::number(total_) + "\r\n" : QByteArray()) +
                         "Connection: close\r\n\r\n");
                more(s);
            });
            QObject::connect(s, &QTcpSocket::bytesWritten, s, [this, s](qint64 n) {
                handedOver += n;
                more(s);
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, [this, s]() {
                gone = true;
                s->deleteLater();
            });
            // A client that drops the connection midway may show up as an error, so either signal
            // counts as gone.
            QObject::connect(s, &QTcpSocket::errorOccurred, s, [this]() { gone = true; });
        });
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }
    // Counts bytes passed to the system, header included. Some of them may still sit in buffers,
    // so it is an upper limit on what the client has read.
    qint64 handedOver = 0;
    bool gone = false;

private:
    void more(QTcpSocket* s)
    {
        const QByteArray chunk(64 * 1024, 'y');
        // Stops queueing once 128 KiB wait in the socket; otherwise the first call would put the
        // entire reply into memory. Chunks are written whole, so the total must be a multiple of
        // 64 KiB for a declared length to be true.
        while (s->state() == QAbstractSocket::ConnectedState && written_ < total_ && s->bytesToWrite() < 128 * 1024) {
            written_ += chunk.size();
            s->write(chunk);
        }
    }
    qint64 total_;
    bool sayLength_;
    bool started_ = false;
    qint64 written_ = 0;
    QByteArray request_;
    QTcpServer server_;
};

TEST(HttpClient, AHugeReplyIsLeftUnreadBeyondTheBound)
{
    const std::unique_ptr<HttpClient> client = makeQtHttpClient();
    // 112 MiB is 1792 whole chunks and seven times the 16 MiB allowed below, so reading the reply
    // to its end could not pass for buffering.
    const qint64 huge = 112LL * 1024 * 1024;
    for (const bool sayLength : {true, false}) {
        SCOPED_TRACE(sayLength ? "with its length" : "without a length");
        StreamingServer server(huge, sayLength);
        QElapsedTimer took;
        took.start();
        const HttpResult r = client->post(server.url(), "name02=a&pass_wd=b", kFormContentType);
        EXPECT_EQ(r.outcome, HttpResult::Outcome::TooLarge) << r.reason;
        EXPECT_LT(took.elapsed(), kHttpTimeoutMs + 1000);
        // The post can return before the server has seen the hang-up, so events must run on until
        // it does; only then is the count final.
        ASSERT_TRUE(QTest::qWaitFor([&]() { return server.gone; }, 10000)) << "the client hung up";
        // What the kernel's buffers held at most, not the reply.
        EXPECT_LT(server.handedOver, 16LL * 1024 * 1024) << server.handedOver;
    }
}

TEST(HttpClient, FormEncodingKeepsOnlyTheSafeBytes)
{
    // A space becomes + and a real + becomes %2B, so the two stay distinct. Bytes are encoded one
    // by one without regard to character set, and 0x7E is escaped although it is printable.
    const std::pair<std::string, std::string> cases[] = {
        {"Mirelo-ML", "Mirelo-ML"},
        {"a&b=c+d%e", "a%26b%3Dc%2Bd%25e"},
        {"two words", "two+words"},
        {"\x83\x7e\x83\x8c", "%83%7E%83%8C"}, // CP932 bytes as they are
        {"", ""},
        {"x\r\ny", "x%0D%0Ay"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(formEncode(in), out) << in;
}

TEST(HttpClient, WithoutAClientNothingIsSent)
{
    NoHttpClient none;
    EXPECT_FALSE(none.get("http://127.0.0.1:1/").ok());
    EXPECT_FALSE(none.post("http://127.0.0.1:1/", "x", kFormContentType).ok());
}

} // namespace
} // namespace mirelo::net
