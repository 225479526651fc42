/*
 * Ties the windows of one program together: as a ShellProgram it is asked to make them, and as
 * Siblings it lets them find each other. The window pointers start null and are filled by
 * createWindows(). The accessors by name dereference without a check, so a caller that may run
 * earlier has to ask toolWindowsCreated() first. The class deletes none of the windows itself.
 */
#pragma once
// One running older generation, as mirelo-corin or mirelo-dessa: its splash
// and its windows in their fixed order, on the suite's program shell. Tests
// make several on one simulated LAN.

#include "older-generation/main_window/siblings.h"
#include "older-generation/older_build.h"
#include "platform/app/program_shell.h"
#include "platform/app/services.h"

#include <vector>

namespace mirelo::older {

using app::Services;

class Tvesk2e;

class OlderGenerationProgram final : public app::ShellProgram, public Siblings {
public:
    OlderGenerationProgram(Services services, const OlderBuild& build);
    ~OlderGenerationProgram() override;

    // Valid once createWindows() has made the main window; before that main_ is null.
    Tvesk2e& mainWindow() const { return *main_; }
    const OlderBuild& build() const override { return build_; }

    // ---- the windows beside the main window
    app::SplashWindow* splash() const override { return shell().splash(); }
    // The memo window is the last one passed to makeToolWindows(), so its pointer stands for the
    // whole set.
    bool toolWindowsCreated() const override { return fkeyMemo_ != nullptr; }
    std::vector<ToolWindow*> toolWindows() const override;

    // ---- each by its name
    TForm6& liaisonWindow() const override { return *liaison_; }
    TForm7& karaokeRemoteWindow() const override { return *karaoke_; }
    TForm8& checkPaletteWindow() const override { return *palette_; }
    TForm9& desktopCoverWindow() const override { return *desktopCover_; }
    TForm10& manuscriptPreRollWindow() const override { return *manuscript_; }
    TForm11& templatePreRollWindow() const override { return *templatePreRoll_; }
    TForm13& inputStatusWindow() const override { return *inputStatus_; }
    TForm14& subInputWindow() const override { return *subInput_; }
    TForm15& telopWindow() const override { return *telop_; }
    TForm2& eightPersonMonitorWindow() const override { return *monitor_; }
    TForm3& scrollRemoteWindow() const override { return *scrollRemote_; }
    TForm4& practiceRemoteWindow() const override { return *practice_; }
    TForm5& functionKeyMemoWindow() const override { return *fkeyMemo_; }

private:
    void showSplash() override;
    void createWindows() override;

    // A reference, not a copy: the row must outlive the program, as the constants kCorinBuild and
    // kDessaBuild do.
    const OlderBuild& build_;
    Tvesk2e* main_ = nullptr;
    TForm6* liaison_ = nullptr;
    TForm7* karaoke_ = nullptr;
    TForm8* palette_ = nullptr;
    TForm9* desktopCover_ = nullptr;
    TForm10* manuscript_ = nullptr;
    TForm11* templatePreRoll_ = nullptr;
    TForm13* inputStatus_ = nullptr;
    TForm14* subInput_ = nullptr;
    TForm15* telop_ = nullptr;
    TForm2* monitor_ = nullptr;
    TForm3* scrollRemote_ = nullptr;
    TForm4* practice_ = nullptr;
    TForm5* fkeyMemo_ = nullptr;
};

} // namespace mirelo::older
