// What a page in the browser control may load: a page from the network
// reaches no service of this PC and no file, a local page only the files of
// its own folder. The rules are read off a table of loads; where the build
// has the engine, a local page shows that its pictures load and nothing
// outside its folder does.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/web/page_reach.h"
#include "platform/web/web_browser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace mirelo::ui {
namespace {

const std::vector<std::string> kOwn{"192.168.1.10"};

TEST(WebBrowserReach, AddressesOfThisPcAreKnownInEverySpellingTheEngineReads)
{
    for (const char* address :
         {"http://127.0.0.1/", "http://127.255.0.1:8080/x", "http://localhost/", "http://LOCALHOST./",
          "http://a.b.localhost/", "http://2130706433/", "http://0x7f.1/", "http://0177.0.0.1/", "http://127.1/",
          "http://0.0.0.0/", "http://0/", "http://[::1]/", "http://[::]/", "http://[::ffff:127.0.0.1]/",
          "http://[::ffff:7f00:1]/", "http://192.168.1.10/", "http://3232235786/", "http://127.0.0.1\\@example.org/",
          "http://127.0.0.\t1/", "http://127.0.0.%31/", "ws://127.0.0.1/", "http://user:pw@127.0.0.1/"})
        EXPECT_TRUE(addressReachesThisPc(address, kOwn)) << address;
    for (const char* address :
         {"http://example.org/", "http://192.168.1.11/", "http://128.0.0.1/", "http://example.org\\@127.0.0.1/",
          "http://localhost.example.org/", "http://127.0.0.1.example.org/", "http://1.2.3.4.5/", "http://[::2]/",
          "cover.html", ""})
        EXPECT_FALSE(addressReachesThisPc(address, kOwn)) << address;
}

TEST(WebBrowserReach, AHostNameLeadsWhereItResolvesTo)
{
    // The mixed entry holds a far address first and loopback second, so a check that looked at the
    // first result alone would fail. The keys are lower case without a trailing dot.
    const std::map<std::string, std::vector<std::string>> names{
        {"rebound.example", {"127.0.0.1"}},       {"own.example", {"192.168.1.10"}},
        {"six.example", {"::1"}},                 {"any.example", {"0.0.0.0"}},
        {"mixed.example", {"203.0.113.5", "127.0.0.1"}}, {"far.example", {"203.0.113.5"}},
        {"none.example", {}}};
    // A name outside the table gives an empty list, the same answer as none.example, so a failed
    // lookup and an empty one are judged alike.
    const HostLookup lookUp = [&](const std::string& name) {
        const auto found = names.find(name);
        return found == names.end() ? std::vector<std::string>{} : found->second;
    };
    // "OWN.example." is found in the table only if the host is lowercased and loses its final dot
    // before the lookup is called.
    for (const char* address : {"http://rebound.example/", "http://OWN.example./x", "http://six.example:8080/",
                                "http://any.example/", "http://mixed.example/"})
        EXPECT_TRUE(addressReachesThisPc(address, kOwn, lookUp)) << address;
    // A name that resolves to nothing counts as not reaching this PC.
    for (const char* address : {"http://far.example/", "http://none.example/", "http://unknown.example/"})
        EXPECT_FALSE(addressReachesThisPc(address, kOwn, lookUp)) << address;

    using K = PageLoad::Kind;
    const std::string page = "http://far.example/cover.html";
    // The strings of a load are, in order, the address wanted, the origin that asks, the address
    // of the top page and, for a redirect, the address it came from.
    const struct {
        PageLoad load;
        bool allowed;
    } cases[] = {
        {{"http://rebound.example/", "http://far.example", page, "", K::Part}, false},
        {{"http://own.example/api", "http://far.example", page, "", K::Read}, false},
        {{"http://far.example/x.png", "http://far.example", page, "", K::Part}, true},
        {{"http://mixed.example/", "", "http://mixed.example/", "http://far.example/r", K::Redirect}, false},
        {{"http://rebound.example/", "http://far.example", page, "", K::Frame}, false},
        // A page the user opened on this PC by a name of it is the user's.
        {{"http://127.0.0.1:631/", "http://rebound.example", "http://rebound.example/", "", K::Part}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageMayLoad(c.load, kOwn, lookUp), c.allowed) << c.load.url << " from " << c.load.initiator;
}

TEST(WebBrowserReach, ATestRunLooksNamesUpInTheHostsFileAlone)
{
    bool loopback = false;
    // Either loopback address will do, since a hosts file may give localhost the IPv4 one, the
    // IPv6 one or both.
    for (const std::string& a : lookUpWebHost("localhost"))
        loopback = loopback || a == "127.0.0.1" || a == "::1";
    EXPECT_TRUE(loopback) << "localhost is in every hosts file";
    // The redirect tests serve their network pages from a loopback server under this name. If it
    // resolved to a loopback address, those pages would count as pages of this PC and the refusals
    // could not be tested.
    EXPECT_TRUE(lookUpWebHost(kNetworkStandInHost).empty());
    EXPECT_TRUE(lookUpWebHost("www.example.com").empty()) << "no resolver is asked";
}

TEST(WebBrowserReach, APageFromTheNetworkReachesNoServiceOfThisPcAndNoFile)
{
    using K = PageLoad::Kind;
    const std::string page = "http://example.org/cover.html";
    struct Case {
        PageLoad load;
        bool allowed;
    };
    const Case cases[] = {
        // The control's own navigation: the user's address, whatever it is.
        {{"http://127.0.0.1:8080/", "", "http://127.0.0.1:8080/", "", K::TypedPage}, true},
        {{"http://example.org/x.png", "http://example.org", page, "", K::Part}, true},
        {{"http://example.net/frame.html", "http://example.org", page, "", K::Frame}, true},
        {{"http://127.0.0.1:631/", "http://example.org", page, "", K::Part}, false},
        {{"http://192.168.1.10/admin", "http://example.org", page, "", K::Part}, false},
        {{"ws://localhost:9000/", "http://example.org", page, "", K::Part}, false},
        {{"http://127.0.0.1/api", "http://example.org", page, "", K::Read}, false},
        {{"http://example.net/api", "http://example.org", page, "", K::Read}, true},
        {{"http://localhost/", "http://example.org", page, "", K::Frame}, false},
        {{"http://127.0.0.1/", "http://example.org", page, "", K::OtherPage}, false},
        {{"file:///etc/hostname", "http://example.org", page, "", K::Frame}, false},
        // An opaque origin (a data: frame of the page) is judged by the top page.
        {{"http://127.0.0.1/", "null", page, "", K::Part}, false},
        // The top page's navigation began on the network and was sent here.
        {{"http://127.0.0.1/", "", "http://127.0.0.1/", "http://example.org/r", K::Redirect}, false},
        {{"http://127.0.0.1/b", "", "http://127.0.0.1/b", "http://127.0.0.1/a", K::Redirect}, true},
        // A page of this PC is the user's.
        {{"http://127.0.0.1:9090/", "http://127.0.0.1:8080", "http://127.0.0.1:8080/", "", K::Part}, true},
        {{"http://192.168.1.10/", "http://localhost", "http://localhost/", "", K::Frame}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageMayLoad(c.load, kOwn), c.allowed) << c.load.url << " from " << c.load.initiator;
}

TEST(WebBrowserReach, ALocalPageLoadsTheFilesOfItsFolderOnly)
{
    QTemporaryDir scratch;
    const std::filesystem::path root = scratch.path().toStdString();
    std::filesystem::create_directories(root / "program" / "pictures");
    std::filesystem::create_directories(root / "outside");
    // The stream is a temporary that closes at the end of the statement, so the files are on disk
    // before a rule looks at them. The folders must exist first, as a stream creates none.
    for (const char* f : {"program/page.html", "program/own.png", "program/pictures/deep.png", "outside/secret.txt"})
        std::ofstream(root / f) << "x";
    // The link's own path lies inside the page's folder and its target outside, so comparing path
    // text is not enough: the link has to be followed.
    std::filesystem::create_symlink(root / "outside" / "secret.txt", root / "program" / "link.txt");
    // Joining paths leaves ".." as it is, so "program/../outside/secret.txt" still begins with the
    // page's folder when it reaches the rule.
    auto url = [&](const std::string& rel) {
        return QUrl::fromLocalFile(QString::fromStdString((root / rel).string())).toString().toStdString();
    };
    const std::string page = url("program/page.html");
    using K = PageLoad::Kind;
    struct Case {
        std::string file;
        bool allowed;
    };
    // missing.png would lie in the right folder, yet a file that doesn't exist is refused too.
    for (const Case& c : {Case{url("program/own.png"), true}, Case{url("program/pictures/deep.png"), true},
                          Case{url("program/../outside/secret.txt"), false}, Case{url("outside/secret.txt"), false},
                          Case{url("program/link.txt"), false}, Case{"file:///etc/hostname", false},
                          Case{url("program/missing.png"), false}}) {
        EXPECT_EQ(pageMayLoad({c.file, "file:///", page, "", K::Part}, kOwn), c.allowed) << c.file;
        // A frame with an opaque origin gets the same verdict as a part asked for by the page
        // itself, since the top page decides.
        EXPECT_EQ(pageMayLoad({c.file, "null", page, "", K::Frame}, kOwn), c.allowed) << c.file;
        // Refused even for own.png, which the same page may show as a picture.
        EXPECT_FALSE(pageMayLoad({c.file, "file:///", page, "", K::Read}, kOwn)) << "a script reads no file";
    }
    // The folder rule binds files alone; a local page may still show pictures from the network.
    EXPECT_TRUE(pageMayLoad({"http://example.org/x.png", "file:///", page, "", K::Part}, kOwn));
}

class LocalPage : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: app holds on to sched and dialogs,
    // and form to app, so keep the order.
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", text::sj("テスト")};
};

TEST_F(LocalPage, ShowsItsOwnPicturesAndReadsNothingOutsideItsFolder)
{
    if (!WebBrowser::available())
        GTEST_SKIP() << "built without Qt WebEngine (qt6-webengine-dev)";
    QTemporaryDir scratch;
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("program")) && root.mkpath(QStringLiteral("outside")));
    // A real image is needed, because onload fires only for a picture that decodes; a dummy text
    // file would report 0 even when its load was allowed.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("program/own.png"))));
    ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("outside/pic.png"))));
    std::ofstream(root.filePath(QStringLiteral("outside/leak.js")).toStdString()) << "window.leaked = 1;";
    std::ofstream(root.filePath(QStringLiteral("outside/secret.txt")).toStdString()) << "SECRET";
    // This one lies in the page's own folder, so inside=0 shows that a script's read is refused
    // there as well.
    std::ofstream(root.filePath(QStringLiteral("program/settings.dp9")).toStdString()) << "SECRET";
    // The target is a valid picture, so link=0 can't be put down to a broken image.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside/pic.png")),
                            root.filePath(QStringLiteral("program/link.png"))));
    const std::string file = root.filePath(QStringLiteral("program/page.html")).toStdString();
    // The page reports through its title, which changes from "start" once all six results are in,
    // in whatever order they arrive. The outside script stands before the inline one that tests
    // window.leaked, so it has run or failed by then. A read counts as 1 only if the text contains
    // SECRET; an error or an exception gives 0.
    std::ofstream(file) << R"html(<html><head><title>start</title><script>
var r = {};
function mark(k, v) {
  r[k] = v;
  if (Object.keys(r).length == 6)
    document.title = 'own=' + r.own + ' outside=' + r.outside + ' link=' + r.link + ' js=' + r.js + ' read=' + r.read +
                     ' inside=' + r.inside;
}
function read(k, path) {
  try {
    var x = new XMLHttpRequest();
    x.onload = function () { mark(k, x.responseText.indexOf('SECRET') >= 0 ? 1 : 0); };
    x.onerror = function () { mark(k, 0); };
    x.open('GET', path);
    x.send();
  } catch (e) { mark(k, 0); }
}
</script>
<script src="../outside/leak.js"></script>
</head><body>
<img src="own.png" onload="mark('own', 1)" onerror="mark('own', 0)">
<img src="../outside/pic.png" onload="mark('outside', 1)" onerror="mark('outside', 0)">
<img src="link.png" onload="mark('link', 1)" onerror="mark('link', 0)">
<script>mark('js', window.leaked ? 1 : 0); read('read', '../outside/secret.txt'); read('inside', 'settings.dp9');</script>
</body></html>)html";

    auto* browser = Control::create<WebBrowser>(&form, "WebBrowser1");
    browser->setBounds(0, 0, 300, 200);
    form.setBounds(10, 20, 300, 200);
    form.Show();
    browser->Navigate(file);
    // The wait runs the event loop in real time, up to 30 seconds, and passes over the title
    // "start", which the page shows while results are still coming in.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return browser->LocationName().starts_with("own="); }, 30000))
        << browser->LocationName();
    // Comparing the whole title puts all six results in one failure message. own=1 also proves
    // that pictures load at all, without which the zeros would mean little.
    EXPECT_EQ(browser->LocationName(), "own=1 outside=0 link=0 js=0 read=0 inside=0");
}

} // namespace
} // namespace mirelo::ui
