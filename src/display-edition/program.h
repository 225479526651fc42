#pragma once
// One running display edition: the lock, the splash, the windows in their
// fixed order, and the loop. Tests make several on one simulated LAN.

#include "display-edition/main_window/siblings.h"
#include "platform/app/program_entry.h"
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
    int exitCode() const override { return exitCode_; }
    // Closing the program as the user would: closes the main window.
    void requestClose() override;
    bool finished() const override;
    bool windowsCreated() const override { return main_ != nullptr; }

    ui::Application& app() override { return *app_; }
    Services& services() { return services_; }
    Tvesk2e& mainWindow() const { return *main_; }
    TForm12* splash() const override { return splash_; }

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
    TFsub_disp* secondMonitorWindowIfMade() const override { return secondMonitor_.get(); }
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

    Services services_;
    std::unique_ptr<ui::Application> app_;
    int exitCode_ = 0;
    bool lockHeld_ = false;
    TForm12* splash_ = nullptr;
    std::unique_ptr<TForm12> splashOwner_;
    std::unique_ptr<Tvesk2e> main_;
    std::unique_ptr<TForm6> liaison_;
    std::unique_ptr<TForm7> karaoke_;
    std::unique_ptr<TForm9> desktopCover_;
    std::unique_ptr<TForm15> telop_;
    std::unique_ptr<TForm2> monitor_;
    std::unique_ptr<TForm5> fkeyMemo_;
    std::unique_ptr<TForm3> slide_;
    std::unique_ptr<TForm14> remoteSettings_;
    std::unique_ptr<TForm4> webCover_;
    std::unique_ptr<TFsub_disp> secondMonitor_;
    std::unique_ptr<TF_rubi> ruby_;
    std::unique_ptr<TFpad_input> pad_;
    std::unique_ptr<TFtabletennis1> scoreSheet_;
    std::unique_ptr<TFtabletennis2> scoreFormat_;
};

} // namespace mirelo::display
