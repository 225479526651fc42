/*
 * Builds the real services once and lends them out. The constructor creates Parts, which owns an
 * object of each kind, then settles the program folder and keeps a complaint about it as text for
 * the user. services() fills a Services with references and pointers into Parts, so the
 * SystemServices has to outlive whoever uses the result. Clipboard text is converted between Qt's
 * strings and CP932 on its way through.
 */
#include "platform/app/system_services.h"

#include "platform/net/system_network.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace mirelo::app {

namespace {

class SystemClipboard final : public Clipboard {
public:
    // Empty both when there is no clipboard and when it holds no text; callers cannot tell the two
    // apart.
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
    // The primary monitor comes first, the others follow in Qt's order, and the list is empty when
    // Qt knows no screen.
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

namespace {

class SystemBeeper final : public Beeper {
public:
    void beep() override { QApplication::beep(); }
};

} // namespace

// Members are built from top to bottom and destroyed in reverse: scheduler stands before network
// because network is constructed with it and must be gone before it.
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
    std::unique_ptr<media::MediaPlayer> player = media::makeSystemMediaPlayer();
    SystemBeeper beeper;
    std::filesystem::path folder;
    std::string folderProblem;
};

// The folder and the reason pass through text::sj like the fixed wording, so both are expected in
// UTF-8; the variable's name is appended as it is.
std::string programFolderProblemText(const std::filesystem::path& folder, const std::string& reason)
{
    return text::sj("このプログラムのファイルを置くフォルダを作れないか、書き込めません。\n") + text::sj(folder.string()) +
           text::sj("\n（") + text::sj(reason) +
           text::sj("）\n設定や記録のファイルは保存されません。\n書き込めるフォルダを環境変数 ") +
           sys::kProgramFolderVariable + text::sj(" で指定できます。");
}

SystemServices::SystemServices(std::string_view programName) : parts_(std::make_unique<Parts>())
{
    Parts& p = *parts_;
    const sys::FolderEnvironment env = sys::FolderEnvironment::fromProcess();
    if (const std::optional<std::filesystem::path> folder = sys::programDataFolder(programName, env)) {
        p.folder = *folder;
        // An empty answer means the folder is ready. On failure p.folder still names the unusable
        // folder, and only folderProblem tells the difference.
        if (const std::string why = sys::prepareProgramFolder(p.folder); !why.empty())
            p.folderProblem = programFolderProblemText(p.folder, why);
    } else {
        // Without a home folder there is no data folder: the working folder
        // is the best left, and the user hears why.
        p.folder = env.workingFolder;
        p.folderProblem = programFolderProblemText(p.folder, "no home folder is known (HOME is not set)");
    }
}
// Defined here, where Parts is complete: unique_ptr cannot delete a type that the header only
// declares.
SystemServices::~SystemServices() = default;

// Each call makes a new Services over the same parts, so two results share one scheduler, one
// network and one lock.
Services SystemServices::services()
{
    Parts& p = *parts_;
    Services s{p.scheduler, p.network, *p.host, *p.lock, *p.dialogs, *p.shell, *p.clipboard, *p.screens, p.folder};
    s.http = p.http.get();
    s.player = p.player.get();
    s.beeper = &p.beeper;
    s.programFolderProblem = p.folderProblem;
    return s;
}

} // namespace mirelo::app
