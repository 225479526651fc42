#pragma once
// One running display edition: the lock, the splash, the windows in their
// fixed order, and the loop. Tests make several on one simulated LAN.

#include "platform/app/run_program.h"
#include "platform/app/services.h"
#include "platform/ui/application.h"

#include <memory>
#include <vector>

namespace mirelo::display {

using app::Services;

class Tvesk2e;
class ToolWindow;
class TForm12;
class TForm6;
class TForm7;
class TForm9;
class TForm15;
class TForm2;
class TForm5;
class TForm3;
class TForm14;
class TForm4;
class TFsub_disp;
class TF_rubi;
class TFpad_input;
class TFtabletennis1;
class TFtabletennis2;

inline constexpr const char* kInstanceLockName = "Mirelo";

class DisplayEditionProgram final : public app::Program {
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
    // Null once the splash has closed (it frees itself).
    TForm12* splash() const { return splash_; }
    void splashClosed() { splash_ = nullptr; }

    TForm6& liaisonWindow() const { return *liaison_; }
    TForm7& karaokeRemoteWindow() const { return *karaoke_; }
    // The karaoke remote while its recorder ("記録する") is on, else none.
    TForm7* runningKaraokeRecorder() const;
    TForm9& desktopCoverWindow() const { return *desktopCover_; }
    TForm15& telopWindow() const { return *telop_; }
    TForm2& eightPersonMonitorWindow() const { return *monitor_; }
    TForm5& functionKeyMemoWindow() const { return *fkeyMemo_; }
    TForm3& slidePreRollWindow() const { return *slide_; }
    TForm14& remoteSettingsWindow() const { return *remoteSettings_; }
    TForm4& webCoverWindow() const { return *webCover_; }
    TFsub_disp& secondMonitorWindow() const { return *secondMonitor_; }
    // Null until the window is made (the main window draws before that).
    TFsub_disp* secondMonitorWindowIfMade() const { return secondMonitor_.get(); }
    TF_rubi& rubySenderWindow() const { return *ruby_; }
    TFpad_input& handwritingPadWindow() const { return *pad_; }
    TFtabletennis1& scoreSheetWindow() const { return *scoreSheet_; }
    TFtabletennis2& scoreFormatWindow() const { return *scoreFormat_; }
    // Whether a window of this name exists yet (creation order checks).
    bool toolWindowsCreated() const { return scoreFormat_ != nullptr; }
    // The tool windows made so far, in their creation order.
    std::vector<ToolWindow*> toolWindows() const;

private:
    void createWindows();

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
