#include "platform/ui/web_browser.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#ifdef MIRELO_HAVE_WEBENGINE
#include <QCoreApplication>
#include <QWebEngineView>
#include <unistd.h>
#endif

namespace mirelo::ui {

namespace {

bool loopbackOnly = false;

// "http://127.x.y.z[:port]/..." or "http://localhost[:port]/...".
bool isLoopbackAddress(const QUrl& url)
{
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    return parts.size() == 4 && parts[0] == QLatin1String("127");
}

} // namespace

void keepWebBrowsersOnLoopback()
{
    loopbackOnly = true;
#ifdef MIRELO_HAVE_WEBENGINE
    // Every name but loopback fails to resolve without a lookup: no query
    // leaves the machine, whatever a page or the engine itself asks for.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost\"";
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
        widget()->layout()->addWidget(v);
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
    if (loopbackOnly && !url.isLocalFile() && !isLoopbackAddress(url))
        return;
#ifdef MIRELO_HAVE_WEBENGINE
    static_cast<QWebEngineView*>(view())->load(url);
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
