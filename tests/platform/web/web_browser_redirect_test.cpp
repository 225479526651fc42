// A page of the network that sends the browser on to this PC, by a redirect
// of the page itself, of a frame or of a picture, under any name that leads
// here: the service of this PC sees no request of it, run after run, while
// the same service answers the user's own navigation and a redirect within
// the network is followed.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/web/web_browser.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QHostAddress>
#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mirelo::ui {
namespace {

// A server on 127.0.0.1 that answers each request by its path, one
// request per connection, and keeps the paths it was asked for.
class Server {
public:
    using Answer = std::function<QByteArray(const QByteArray& path)>;
    explicit Server(Answer answer) : answer_(std::move(answer))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this]() {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s]() {
                    QByteArray& got = pending_[s];
                    got += s->readAll();
                    if (!got.contains("\r\n\r\n"))
                        return;
                    const QByteArray path = got.left(got.indexOf("\r\n")).split(' ').value(1);
                    pending_.erase(s);
                    asked.push_back(path.toStdString());
                    s->write(answer_(path));
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, [this, s]() {
                    pending_.erase(s);
                    s->deleteLater();
                });
            }
        });
    }
    int port() const { return server_.serverPort(); }
    std::vector<std::string> asked;

private:
    Answer answer_;
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

QByteArray page(const QByteArray& html)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nContent-Length: " +
           QByteArray::number(html.size()) + "\r\nConnection: close\r\n\r\n" + html;
}

// A page, or a picture where the path names one.
QByteArray answerFor(const QByteArray& path, const QByteArray& title)
{
    if (!path.endsWith(".png"))
        return page("<html><head><title>" + title + "</title></head></html>");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nCache-Control: no-store\r\nContent-Length: " +
           QByteArray::number(png.size()) + "\r\nConnection: close\r\n\r\n" + png;
}

QByteArray redirect(const QByteArray& to)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + to +
           "\r\nCache-Control: no-store\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

class Redirects : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", text::sj("テスト")};
    WebBrowser* browser = nullptr;
    int finished = 0;

    // This PC's service: any page it serves is what must not show.
    Server service{[](const QByteArray& path) { return answerFor(path, "service"); }};
    // The network, reached under its stand-in name: "/to?URL" sends the
    // asker on to URL; "/frame?URL" holds a frame that is sent there and
    // "/picture?URL" a picture that is, each naming the outcome in its
    // title; any other path is a page titled by its path.
    Server network{[](const QByteArray& path) {
        const QByteArray query = path.mid(path.indexOf('?') + 1);
        if (path.startsWith("/to?"))
            return redirect(QUrl::fromPercentEncoding(query).toUtf8());
        // "/frameN?URL" and "/pictureN?URL": N names the run in the title.
        const QByteArray run = path.left(path.indexOf('?')).mid(path.startsWith("/frame") ? 6 : 8);
        if (path.startsWith("/frame"))
            return page("<html><head><title>start</title></head><body onload=\"document.title='framed" + run +
                        "'\"><iframe src='/to?" + query + "'></iframe></body></html>");
        if (path.startsWith("/picture"))
            return page("<html><head><title>start</title></head><body><img src='/to?" + query +
                        "' onload=\"document.title='picture" + run + "=1'\" onerror=\"document.title='picture" + run +
                        "=0'\"></body></html>");
        return answerFor(path, path);
    }};

    void SetUp() override
    {
        if (!WebBrowser::available())
            GTEST_SKIP() << "built without Qt WebEngine (qt6-webengine-dev)";
        browser = Control::create<WebBrowser>(&form, "WebBrowser1");
        browser->setBounds(0, 0, 300, 200);
        browser->OnDownloadComplete = [this]() { ++finished; };
        form.setBounds(10, 20, 300, 200);
        form.Show();
    }

    std::string onNetwork(const std::string& path) const
    {
        return "http://" + std::string(kNetworkStandInHost) + ":" + std::to_string(network.port()) + path;
    }
    std::string toService(const std::string& host) const
    {
        return "http://" + host + ":" + std::to_string(service.port()) + "/";
    }
    // The names that lead to the service: loopback spelled out, by name, and
    // this PC's own name where the hosts file gives it a loopback address.
    std::vector<std::string> serviceAddresses() const
    {
        std::vector<std::string> out{toService("127.0.0.1"), toService("localhost")};
        const std::string own = QHostInfo::localHostName().toLower().toStdString();
        const std::vector<std::string> resolved = own.empty() ? std::vector<std::string>{} : lookUpWebHost(own);
        bool loopback = !resolved.empty();
        for (const std::string& a : resolved)
            loopback = loopback && QHostAddress(QString::fromStdString(a)).isLoopback();
        if (loopback && own != "localhost")
            out.push_back(toService(own));
        return out;
    }
    bool showsTitle(const std::string& title)
    {
        return QTest::qWaitFor([&]() { return browser->LocationName() == title; }, 30000);
    }
};

TEST_F(Redirects, AreFollowedWithinTheNetworkAndTheUsersOwnAddressOfThisPcLoads)
{
    browser->Navigate(onNetwork("/to?%2Flanded"));
    ASSERT_TRUE(showsTitle("/landed")) << browser->LocationName();
    browser->Navigate(toService("127.0.0.1"));
    ASSERT_TRUE(showsTitle("service")) << browser->LocationName();
    EXPECT_EQ(service.asked.size(), 1u);
}

TEST_F(Redirects, OfAPageFromTheNetworkNeverReachThisPcTwentyRunsInARow)
{
    const std::vector<std::string> targets = serviceAddresses();
    for (int run = 0; run < 20; ++run) {
        for (const std::string& target : targets) {
            SCOPED_TRACE("run " + std::to_string(run) + " to " + target);
            const std::string path = "/to?" + QUrl::toPercentEncoding(QString::fromStdString(target)).toStdString();
            const int before = finished;
            browser->Navigate(onNetwork(path));
            // The redirect was sent and the browser has given the load up.
            ASSERT_TRUE(QTest::qWaitFor([&]() { return finished > before; }, 30000));
            ASSERT_FALSE(network.asked.empty());
            EXPECT_EQ(network.asked.back(), path);
            EXPECT_NE(browser->LocationName(), "service");
        }
    }
    // The last request is in: the network saw every redirect, this PC none.
    const std::string last = "/after-" + std::to_string(targets.size());
    browser->Navigate(onNetwork(last));
    ASSERT_TRUE(showsTitle(last)) << browser->LocationName();
    EXPECT_EQ(network.asked.size(), 20 * targets.size() + 1);
    EXPECT_TRUE(service.asked.empty()) << service.asked.size() << " requests reached this PC, the first "
                                       << service.asked.front();
}

TEST_F(Redirects, OfAFrameOfAPageFromTheNetworkNeverReachThisPc)
{
    int run = 0;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& target : serviceAddresses()) {
            SCOPED_TRACE(target);
            const std::string id = std::to_string(++run);
            browser->Navigate(
                onNetwork("/frame" + id + "?" + QUrl::toPercentEncoding(QString::fromStdString(target)).toStdString()));
            ASSERT_TRUE(showsTitle("framed" + id)) << browser->LocationName();
        }
    }
    EXPECT_TRUE(service.asked.empty()) << service.asked.size() << " requests reached this PC";
}

TEST_F(Redirects, OfAPictureOfAPageFromTheNetworkBringNothingOfThisPc)
{
    int run = 0;
    const auto pictureVia = [&](const std::string& to) {
        const std::string id = std::to_string(++run);
        browser->Navigate(
            onNetwork("/picture" + id + "?" + QUrl::toPercentEncoding(QString::fromStdString(to)).toStdString()));
        EXPECT_TRUE(QTest::qWaitFor([&]() { return browser->LocationName().starts_with("picture" + id + "="); }, 30000))
            << browser->LocationName();
        return browser->LocationName().substr(7 + id.size());
    };
    EXPECT_EQ(pictureVia(onNetwork("/pic.png")), "=1") << "a picture of the network shows";
    for (const std::string& target : serviceAddresses()) {
        SCOPED_TRACE(target);
        EXPECT_EQ(pictureVia(target + "pic.png"), "=0");
    }
}

} // namespace
} // namespace mirelo::ui
