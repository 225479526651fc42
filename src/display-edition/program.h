#pragma once
// One running display edition: its splash and its windows in their fixed
// order, on the suite's program shell. Tests make several on one simulated
// LAN.

#include "display-edition/display_build.h"
#include "display-edition/main_window/siblings.h"
#include "platform/app/program_shell.h"
#include "platform/app/services.h"

#include <memory>
#include <vector>

namespace mirelo::display {

using app::Services;

class Tvesk2e;

class DisplayEditionProgram : public app::ShellProgram, public Siblings {
public:
    // build lives as long as the program (a build's value is static).
    DisplayEditionProgram(Services services, const DisplayBuild& build);
    ~DisplayEditionProgram() override;

    Tvesk2e& mainWindow() const { return *main_; }

    // ---- the windows beside the main window
    app::SplashWindow* splash() const override { return shell().splash(); }
    bool toolWindowsCreated() const override { return toolWindowsCreated_; }
    std::vector<ToolWindow*> toolWindows() const override;

    // ---- each by its name
    TForm6& liaisonWindow() const override { return *liaison_; }
    TForm7& karaokeRemoteWindow() const override { return *karaoke_; }
    TForm7* runningKaraokeRecorder() const override;
    TForm9& desktopCoverWindow() const override { return *desktopCover_; }
    TForm15& telopWindow() const override { return *telop_; }
    TForm2& eightPersonMonitorWindow() const override { return *monitor_; }
    TForm5& functionKeyMemoWindow() const override { return *fkeyMemo_; }
    TForm3& slidePreRollWindow() const override { return *slide_; }
    TForm14& remoteSettingsWindow() const override { return *remoteSettings_; }
    TForm14* remoteSettingsWindowIfMade() const override { return remoteSettings_; }
    TForm4& webCoverWindow() const override { return *webCover_; }
    TFsub_disp& secondMonitorWindow() const override { return *secondMonitor_; }
    TFsub_disp* secondMonitorWindowIfMade() const override { return secondMonitor_; }
    TF_rubi& rubySenderWindow() const override { return *ruby_; }
    TFpad_input& handwritingPadWindow() const override { return *pad_; }

    const DisplayBuild& build() const override { return build_; }
    // The build's own windows, as its hook made them; null before.
    BuildWindows* buildWindows() const override { return buildWindows_.get(); }

private:
    // The entry's steps of this edition.
    void showSplash() override;
    void createWindows() override;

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
    const DisplayBuild& build_;
    // Kept past the windows' close, which empties the slots it holds.
    std::unique_ptr<BuildWindows> buildWindows_;
    bool toolWindowsCreated_ = false;
};

} // namespace mirelo::display
