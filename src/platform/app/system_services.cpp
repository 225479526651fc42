#include "platform/app/system_services.h"

#include "platform/net/system_network.h"
#include "platform/text/cp932.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace mirelo::app {

namespace {

class SystemClipboard final : public Clipboard {
public:
    std::string text() const override
    {
        if (const QClipboard* c = QGuiApplication::clipboard())
            return text::fromQString(c->text());
        return {};
    }
    void setText(const std::string& cp932) override
    {
        if (QClipboard* c = QGuiApplication::clipboard())
            c->setText(text::toQString(cp932));
    }
};

class SystemScreens final : public Screens {
public:
    std::vector<ScreenGeometry> monitors() const override
    {
        std::vector<ScreenGeometry> out;
        const QScreen* primary = QGuiApplication::primaryScreen();
        auto add = [&out](const QScreen* s) {
            const QRect g = s->geometry();
            const QRect a = s->availableGeometry();
            out.push_back(ScreenGeometry{g.left(), g.top(), g.width(), g.height(),
                                         static_cast<int>(s->logicalDotsPerInch()),
                                         ScreenRect{a.left(), a.top(), a.width(), a.height()}});
        };
        if (primary)
            add(primary);
        for (const QScreen* s : QGuiApplication::screens())
            if (s != primary)
                add(s);
        return out;
    }
    void movePointer(ScreenPoint to) override { QCursor::setPos(to.x, to.y); }
};

} // namespace

std::unique_ptr<Clipboard> makeSystemClipboard() { return std::make_unique<SystemClipboard>(); }
std::unique_ptr<Screens> makeSystemScreens() { return std::make_unique<SystemScreens>(); }

struct SystemServices::Parts {
    sys::QtScheduler scheduler;
    net::SystemNetwork network{scheduler};
    std::unique_ptr<sys::HostInfo> host = sys::makeSystemHostInfo();
    std::unique_ptr<sys::InstanceLock> lock = sys::makeSystemInstanceLock();
    std::unique_ptr<ui::Dialogs> dialogs = ui::makeQtDialogs();
    std::unique_ptr<sys::Shell> shell = makeSystemShell();
    std::unique_ptr<Clipboard> clipboard = makeSystemClipboard();
    std::unique_ptr<Screens> screens = makeSystemScreens();
    std::unique_ptr<net::HttpClient> http = net::makeQtHttpClient();
    std::filesystem::path folder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
};

SystemServices::SystemServices() : parts_(std::make_unique<Parts>()) {}
SystemServices::~SystemServices() = default;

Services SystemServices::services()
{
    Parts& p = *parts_;
    Services s{p.scheduler, p.network, *p.host, *p.lock, *p.dialogs, *p.shell, *p.clipboard, *p.screens, p.folder};
    s.http = p.http.get();
    return s;
}

} // namespace mirelo::app
