#pragma once
// One running display edition: the lock, the splash, the windows in their
// fixed order, and the loop. Tests make several on one simulated LAN.

#include "display-edition/main_window/siblings.h"
#include "platform/app/program_entry.h"
#include "platform/app/program_shell.h"
#include "platform/app/run_program.h"
#include "platform/app/services.h"
#include "platform/ui/application.h"

#include <memory>
#include <vector>

namespace mirelo::display {

using app::Services;

class Tvesk2e;

inline constexpr const char* kInstanceLockName = "Mirelo";

class DisplayEditionProgram final : public app::Program, public Siblings, private app::EntryWindows {
public:
    explicit DisplayEditionProgram(Services services);
    ~DisplayEditionProgram() override;

    // The entry up to the loop: lock, second-start question, splash and the
    // windows, then the main window shown as the loop starts. False when the
    // user stopped a second start (exit code 1, no window made) or when
    // creation failed (shown, exit code 1).
    bool start() override;
    // The exit code once the loop has ended: 1 for a stopped second start.
    int exitCode() const override { return shell_.exitCode(); }
    // Closing the program as the user would: closes the main window.
    void requestClose() override;
    bool finished() const override { return shell_.finished(); }
    bool windowsCreated() const override { return main_ != nullptr; }

    ui::Application& app() override { return shell_.app(); }
    Services& services() { return shell_.services(); }
    Tvesk2e& mainWindow() const { return *main_; }
    app::SplashWindow* splash() const override { return shell_.splash(); }

    TForm6& liaisonWindow() const override { return *liaison_; }
    TForm7& karaokeRemoteWindow() const override { return *karaoke_; }
    TForm7* runningKaraokeRecorder() const override;
    TForm9& desktopCoverWindow() const override { return *desktopCover_; }
    TForm15& telopWindow() const override { return *telop_; }
    TForm2& eightPersonMonitorWindow() const override { return *monitor_; }
    TForm5& functionKeyMemoWindow() const override { return *fkeyMemo_; }
    TForm3& slidePreRollWindow() const override { return *slide_; }
    TForm14& remoteSettingsWindow() const override { return *remoteSettings_; }
    TForm4& webCoverWindow() const override { return *webCover_; }
    TFsub_disp& secondMonitorWindow() const override { return *secondMonitor_; }
    TFsub_disp* secondMonitorWindowIfMade() const override { return secondMonitor_; }
    TF_rubi& rubySenderWindow() const override { return *ruby_; }
    TFpad_input& handwritingPadWindow() const override { return *pad_; }
    TFtabletennis1& scoreSheetWindow() const override { return *scoreSheet_; }
    TFtabletennis2& scoreFormatWindow() const override { return *scoreFormat_; }
    bool toolWindowsCreated() const override { return scoreFormat_ != nullptr; }
    std::vector<ToolWindow*> toolWindows() const override;

private:
    // The entry's steps of this edition.
    void showSplash() override;
    void createWindows() override;
    ui::Form* mainForm() const override;

    // Owns the windows below; they go newest first.
    app::ProgramShell shell_;
    Tvesk2e* main_ = nullptr;
    TForm6* liaison_ = nullptr;
    TForm7* karaoke_ = nullptr;
    TForm9* desktopCover_ = nullptr;
    TForm15* telop_ = nullptr;
    TForm2* monitor_ = nullptr;
    TForm5* fkeyMemo_ = nullptr;
    TForm3* slide_ = nullptr;
    TForm14* remoteSettings_ = nullptr;
    TForm4* webCover_ = nullptr;
    TFsub_disp* secondMonitor_ = nullptr;
    TF_rubi* ruby_ = nullptr;
    TFpad_input* pad_ = nullptr;
    TFtabletennis1* scoreSheet_ = nullptr;
    TFtabletennis2* scoreFormat_ = nullptr;
};

} // namespace mirelo::display
