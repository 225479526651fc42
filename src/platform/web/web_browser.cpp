#include "platform/web/web_browser.h"
#include "platform/web/page_reach.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdint>
#include <map>
#include <optional>

#ifdef MIRELO_HAVE_WEBENGINE
#include <QCoreApplication>
#include <QNetworkInterface>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <unistd.h>
#endif

namespace mirelo::ui {

namespace {

bool loopbackOnly = false;

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The addresses the hosts file gives a name (any case), read with a bound.
std::vector<std::string> hostsFileAddresses(const QString& name)
{
    std::vector<std::string> out;
    QFile file(QStringLiteral("/etc/hosts"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray text = file.read(1 << 20);
    for (QByteArray line : text.split('\n')) {
        if (const qsizetype hash = line.indexOf('#'); hash >= 0)
            line.truncate(hash);
        const QList<QByteArray> fields = line.simplified().split(' ');
        for (qsizetype i = 1; i < fields.size(); ++i)
            if (QString::fromLatin1(fields[i]).compare(name, Qt::CaseInsensitive) == 0)
                out.push_back(fields[0].toStdString());
    }
    return out;
}

// "http://127.x.y.z[:port]/...", "http://localhost[:port]/...", the
// network's stand-in, or a name the hosts file gives loopback addresses only.
bool reachableInLoopbackRun(const QUrl& url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String(kNetworkStandInHost))
        return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() == 4 && parts[0] == QLatin1String("127"))
        return QHostAddress(host).isLoopback();
    const std::vector<std::string> addresses = hostsFileAddresses(host);
    for (const std::string& a : addresses)
        if (!QHostAddress(QString::fromStdString(a)).isLoopback())
            return false;
    return !addresses.empty();
}

// A host as the engine reads an IPv4 address: up to four dot-separated
// numbers, each decimal, octal with a leading 0 or hexadecimal with 0x, the
// last filling the bytes the others leave.
std::optional<std::uint32_t> engineIpv4(QString host)
{
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 4)
        return std::nullopt;
    std::uint64_t numbers[4] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        int base = 10;
        if (part.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            part = part.mid(2);
            base = 16;
        } else if (part.size() > 1 && part.startsWith(QLatin1Char('0'))) {
            part = part.mid(1);
            base = 8;
        } else if (part.isEmpty()) {
            return std::nullopt;
        }
        bool ok = part.isEmpty(); // "0x" alone is 0
        const std::uint64_t n = part.isEmpty() ? 0 : part.toULongLong(&ok, base);
        if (!ok || part.startsWith(QLatin1Char('+')) || part.startsWith(QLatin1Char('-')) || n > 0xFFFFFFFFull)
            return std::nullopt;
        numbers[i] = n;
    }
    const qsizetype last = parts.size() - 1;
    std::uint64_t address = 0;
    for (qsizetype i = 0; i < last; ++i) {
        if (numbers[i] > 255)
            return std::nullopt;
        address |= numbers[i] << (8 * (3 - i));
    }
    if (numbers[last] >= (std::uint64_t{1} << (8 * (4 - last))))
        return std::nullopt;
    return static_cast<std::uint32_t>(address | numbers[last]);
}

// The host of an address as the engine would connect to it, lower case;
// empty when the address has none.
QString engineHost(std::string_view utf8Address)
{
    QString address = fromUtf8(utf8Address);
    address.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    address.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QUrl url(address.trimmed());
    if (!url.isValid())
        return {};
    return url.host(QUrl::FullyDecoded).toLower();
}

bool hostIsThisPc(const QString& host, const std::vector<std::string>& ownAddresses, const HostLookup& lookUp)
{
    if (host.isEmpty())
        return false;
    QString name = host;
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost")))
        return true;
    QHostAddress address;
    if (const std::optional<std::uint32_t> v4 = engineIpv4(name))
        address = QHostAddress(*v4);
    else if (!address.setAddress(name)) {
        // A name: where it leads is what it resolves to, any one of its
        // addresses (the engine may take any).
        if (!lookUp)
            return false;
        for (const std::string& resolved : lookUp(name.toStdString()))
            if (hostIsThisPc(fromUtf8(resolved).toLower(), ownAddresses, {}))
                return true;
        return false;
    }
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(v4);
    if (address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv4) ||
        address == QHostAddress(QHostAddress::AnyIPv6) || (mapped && (v4 >> 24) == 0))
        return true;
    for (const std::string& own : ownAddresses)
        if (QHostAddress(fromUtf8(own)).isEqual(address, QHostAddress::ConvertV4MappedToIPv4))
            return true;
    return false;
}

bool isWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
           scheme == QLatin1String("wss");
}

// A file inside the folder of a local page (or below it), links resolved.
bool fileInFolderOf(const QUrl& file, const QUrl& page)
{
    if (!file.isLocalFile() || !page.isLocalFile())
        return false;
    const QString folder = QFileInfo(page.toLocalFile()).canonicalPath();
    const QString path = QFileInfo(file.toLocalFile()).canonicalFilePath();
    return !folder.isEmpty() && !path.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

bool addressReachesThisPc(std::string_view utf8Address, const std::vector<std::string>& ownAddresses,
                          const HostLookup& lookUp)
{
    return hostIsThisPc(engineHost(utf8Address), ownAddresses, lookUp);
}

bool pageMayLoad(const PageLoad& load, const std::vector<std::string>& ownAddresses, const HostLookup& lookUp)
{
    if (load.kind == PageLoad::Kind::TypedPage)
        return true;
    const QUrl url(fromUtf8(load.url));
    const QUrl initiator(fromUtf8(load.initiator));
    // A redirect of the top page is judged by where its navigation began;
    // any other load by the origin that asked for it, or (an opaque origin
    // asked) by the top page.
    QUrl from;
    if (load.kind == PageLoad::Kind::Redirect)
        from = QUrl(fromUtf8(load.chainStart));
    else if (initiator.isValid() && !initiator.scheme().isEmpty())
        from = initiator;
    else
        from = QUrl(fromUtf8(load.firstParty));
    if (from.isEmpty())
        return true;
    const QUrl topPage(fromUtf8(load.firstParty));
    if (from.isLocalFile() || from.scheme() == QLatin1String("file")) {
        // The page's pictures, styles and frames lie in its folder; the
        // rest of the disk is no page's business, and its scripts read no
        // file at all (the folder holds the settings with the pass phrase).
        // The network stays open to it as to any page the user put there.
        if (url.isLocalFile() || url.scheme() == QLatin1String("file"))
            return load.kind != PageLoad::Kind::Read && fileInFolderOf(url, topPage.isLocalFile() ? topPage : from);
        return true;
    }
    if (isWebScheme(from.scheme()) && hostIsThisPc(from.host().toLower(), ownAddresses, lookUp))
        return true;
    // A page from the network, or one it made (data:, blob:, about:).
    if (url.isLocalFile() || url.scheme() == QLatin1String("file"))
        return false;
    return !hostIsThisPc(engineHost(load.url), ownAddresses, lookUp);
}

std::vector<std::string> lookUpWebHost(const std::string& name)
{
    struct Answer {
        std::vector<std::string> addresses;
        QDeadlineTimer until;
    };
    static std::map<std::string, Answer> answers;
    const QString host = QString::fromStdString(name).toLower();
    const std::string key = host.toStdString();
    if (const auto kept = answers.find(key); kept != answers.end() && !kept->second.until.hasExpired())
        return kept->second.addresses;
    Answer answer;
    answer.until = QDeadlineTimer(60 * 1000);
    if (loopbackOnly) {
        answer.addresses = hostsFileAddresses(host);
    } else {
        const QHostInfo info = QHostInfo::fromName(host);
        for (const QHostAddress& a : info.addresses())
            answer.addresses.push_back(a.toString().toStdString());
    }
    if (answers.size() >= 256)
        answers.clear();
    answers[key] = answer;
    return answer.addresses;
}

#ifdef MIRELO_HAVE_WEBENGINE
namespace {

std::string encoded(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

std::vector<std::string> ownAddresses()
{
    std::vector<std::string> out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        out.push_back(a.toString().toStdString());
    return out;
}

// The control's page, guarded twice. Every navigation of the page or of a
// frame, and every redirect of one, is judged before its request leaves:
// the engine asks the page before it starts a navigation and before it
// follows each redirect of it. Every request besides (pictures, styles,
// scripts, what scripts read) passes the request interceptor when it
// starts. The engine's switches keep a local page's scripts from reading
// files, but not its <img>, <script src> or frames from loading them, and
// they bound nothing of what a page from the network asks of this PC.
class GuardedPage final : public QWebEnginePage {
public:
    explicit GuardedPage(QObject* parent);

    // The control is sent to url: a navigation of it is the control's own.
    void expectTyped(const QUrl& url)
    {
        typed_ = url;
        chainStart_ = encoded(url);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    bool isTyped(const QUrl& url) const
    {
        return !typed_.isEmpty() && url.adjusted(QUrl::StripTrailingSlash) == typed_.adjusted(QUrl::StripTrailingSlash);
    }
    static bool mayLoad(const PageLoad& load) { return pageMayLoad(load, ownAddresses(), lookUpWebHost); }

    QUrl typed_;
    // Where the top page's current navigation began, and the top page that
    // navigation leads to (the page frames and other pages are judged by).
    std::string chainStart_;
    std::string topPage_;
};

class LoadGuard final : public QWebEngineUrlRequestInterceptor {
public:
    explicit LoadGuard(GuardedPage& page) : QWebEngineUrlRequestInterceptor(&page), page_(page) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override { page_.interceptRequest(info); }

private:
    GuardedPage& page_;
};

GuardedPage::GuardedPage(QObject* parent) : QWebEnginePage(parent) { setUrlRequestInterceptor(new LoadGuard(*this)); }

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (loopbackOnly && !url.isLocalFile() && !url.host().isEmpty() && !reachableInLoopbackRun(url))
        return false;
    PageLoad load;
    load.url = encoded(url);
    load.firstParty = topPage_;
    load.chainStart = chainStart_;
    if (!isMainFrame) {
        // A frame, and each redirect of it, by the top page that holds it.
        load.kind = PageLoad::Kind::Frame;
        load.initiator = topPage_;
        return mayLoad(load);
    }
    // Only the control makes typed navigations: one of another address is
    // a redirect of it.
    const bool redirect = type == NavigationTypeRedirect || (type == NavigationTypeTyped && !isTyped(url));
    if (!redirect && type == NavigationTypeTyped) {
        load.kind = PageLoad::Kind::TypedPage;
    } else if (redirect) {
        load.kind = PageLoad::Kind::Redirect;
    } else {
        // A link, a script or a form of the page shown sends it elsewhere.
        load.kind = PageLoad::Kind::OtherPage;
        load.initiator = topPage_;
    }
    if (!mayLoad(load))
        return false;
    if (!redirect)
        chainStart_ = load.url;
    topPage_ = load.url;
    return true;
}

void GuardedPage::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    if (loopbackOnly && !url.isLocalFile() && !url.host().isEmpty() && !reachableInLoopbackRun(url)) {
        info.block(true);
        return;
    }
    PageLoad load;
    load.url = encoded(url);
    load.initiator = encoded(info.initiator());
    load.firstParty = encoded(info.firstPartyUrl());
    load.chainStart = chainStart_;
    switch (info.resourceType()) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        // Judged already as a navigation; once more here by where the
        // navigation began, the control's own first request aside.
        load.kind = info.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeTyped && isTyped(url)
                        ? PageLoad::Kind::TypedPage
                        : PageLoad::Kind::Redirect;
        break;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        load.kind = PageLoad::Kind::Frame;
        break;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        load.kind = PageLoad::Kind::Part;
        break;
    default:
        // XMLHttpRequest, fetch, workers, pings and the like: what a
        // script gets to read or send.
        load.kind = PageLoad::Kind::Read;
        break;
    }
    if (!mayLoad(load))
        info.block(true);
}

} // namespace
#endif

void keepWebBrowsersOnLoopback()
{
    loopbackOnly = true;
#ifdef MIRELO_HAVE_WEBENGINE
    // Every name but loopback fails to resolve without a lookup: no query
    // leaves the machine, whatever a page or the engine itself asks for.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The network's stand-in leads to 127.0.0.1, and the names the hosts
    // file gives loopback addresses resolve there, with no query either.
    QByteArray rules = QByteArray("MAP ") + kNetworkStandInHost + " 127.0.0.1, MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost";
    QFile hosts(QStringLiteral("/etc/hosts"));
    if (hosts.open(QIODevice::ReadOnly)) {
        for (QByteArray line : hosts.read(1 << 20).split('\n')) {
            if (const qsizetype hash = line.indexOf('#'); hash >= 0)
                line.truncate(hash);
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2 || !QHostAddress(QString::fromLatin1(fields[0])).isLoopback())
                continue;
            for (qsizetype i = 1; i < fields.size(); ++i)
                if (reachableInLoopbackRun(QUrl(QStringLiteral("http://") + QString::fromLatin1(fields[i]) + QLatin1Char('/'))))
                    rules += ", EXCLUDE " + fields[i];
        }
    }
    flags += " --host-resolver-rules=\"" + rules + "\"";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
#endif
}

void prepareWebBrowsers()
{
#ifdef MIRELO_HAVE_WEBENGINE
    // The engine's renderers share the application's graphics contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium's sandbox will not start as root (it needs an unprivileged
    // user to drop to), and CI runs the tests as root: there the pages run
    // unsandboxed, as they do for an operator who starts the program as
    // root. Any other user keeps the sandbox.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

bool WebBrowser::available()
{
#ifdef MIRELO_HAVE_WEBENGINE
    return true;
#else
    return false;
#endif
}

WebBrowser::WebBrowser(Control* parent, std::string name) : Control(parent, std::move(name), new QWidget(hostFor(parent)))
{
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
}

WebBrowser::~WebBrowser() = default;

QWidget* WebBrowser::view()
{
#ifdef MIRELO_HAVE_WEBENGINE
    if (!view_) {
        auto* v = new QWebEngineView(widget());
        v->setPage(new GuardedPage(v));
        widget()->layout()->addWidget(v);
        // A local page's scripts read no remote address. Files stay open to
        // local pages here, for the engine would then load no picture of
        // the page's own folder either: which files a page may load, and
        // that its scripts read none, the guard decides.
        v->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        v->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        QObject::connect(v, &QWebEngineView::loadStarted, hook(), [this]() { fire(OnDownloadBegin); });
        QObject::connect(v, &QWebEngineView::urlChanged, hook(), [this]() { fire(OnNavigateComplete2); });
        QObject::connect(v, &QWebEngineView::loadFinished, hook(), [this](bool ok) {
            fire(OnDownloadComplete);
            if (ok)
                fire(OnDocumentComplete);
        });
        view_ = v;
    }
#endif
    return view_;
}

void WebBrowser::Navigate(const std::string& utf8AddressOrPath)
{
    location_ = utf8AddressOrPath;
    const QString address = QString::fromUtf8(utf8AddressOrPath.data(), static_cast<qsizetype>(utf8AddressOrPath.size()));
    const QUrl url = address.startsWith(QLatin1String("http://"), Qt::CaseSensitive) ? QUrl(address)
                                                                                  : QUrl::fromLocalFile(address);
    if (loopbackOnly && !url.isLocalFile() && !reachableInLoopbackRun(url))
        return;
#ifdef MIRELO_HAVE_WEBENGINE
    auto* v = static_cast<QWebEngineView*>(view());
    static_cast<GuardedPage*>(v->page())->expectTyped(url);
    v->load(url);
#else
    (void)url;
#endif
}

std::string WebBrowser::LocationName() const
{
#ifdef MIRELO_HAVE_WEBENGINE
    if (view_)
        return static_cast<QWebEngineView*>(view_)->title().toStdString();
#endif
    return {};
}

} // namespace mirelo::ui
