/*
 * Declares the program object through which the windows of one input edition find each other. The
 * shell base makes and closes the windows, while this class keeps a typed pointer to each and
 * answers for them through Siblings. Until createWindows has run the pointers are null, so code
 * that may run earlier asks toolWindowsCreated before it uses a tool window.
 */
#pragma once
// One running input edition: its splash and its windows in their fixed
// order, on the suite's program shell. Tests make several on one simulated
// LAN.

#include "input-edition/main_window/siblings.h"
#include "platform/app/program_shell.h"
#include "platform/app/services.h"

#include <vector>

namespace mirelo::input {

using app::Services;

class Tvesk2e;

class InputEditionProgram final : public app::ShellProgram, public Siblings {
public:
    explicit InputEditionProgram(Services services);
    ~InputEditionProgram() override;

    // Valid only once createWindows has made the main window; the pointer is not tested.
    Tvesk2e& mainWindow() const { return *main_; }

    // ---- the windows beside the main window
    app::SplashWindow* splash() const override { return shell().splash(); }
    // One pointer stands for the whole set: the correction sender is the last window handed to
    // makeToolWindows.
    bool toolWindowsCreated() const override { return correctionSender_ != nullptr; }
    std::vector<ToolWindow*> toolWindows() const override;

    // ---- each by its name
    TForm6& liaisonWindow() const override { return *liaison_; }
    // This and the other named accessors dereference their pointer without a test, so a call
    // before the tool windows exist is undefined behaviour.
    TForm11& templatePreRollWindow() const override { return *templatePreRoll_; }
    TForm15& telopWindow() const override { return *telop_; }
    TForm2& eightPersonMonitorWindow() const override { return *monitor_; }
    TForm5& functionKeyMemoWindow() const override { return *fkeyMemo_; }
    TForm8& heldLinesMonitorWindow() const override { return *heldLines_; }
    TForm3& templatePreRollMonitorWindow() const override { return *templateMonitor_; }
    TForm9& desktopCoverWindow() const override { return *desktopCover_; }
    TForm14& subInputWindow() const override { return *subInput_; }
    TFip_list& internetWindow() const override { return *internet_; }
    TFkakunin& checkPaletteWindow() const override { return *palette_; }
    TF_slide_mae& slidePreRollSenderWindow() const override { return *slide_; }
    TFmojikara& karaokeRemoteWindow() const override { return *karaoke_; }
    TFshusei_moni& correctionMonitorWindow() const override { return *correctionMonitor_; }
    TF_teisei& correctionSenderWindow() const override { return *correctionSender_; }

private:
    void showSplash() override;
    void createWindows() override;

    // Plain pointers to windows that the shell makes and closes; this class never deletes them.
    // The null start values matter, because toolWindowsCreated relies on one of them.
    Tvesk2e* main_ = nullptr;
    TForm6* liaison_ = nullptr;
    TForm11* templatePreRoll_ = nullptr;
    TForm15* telop_ = nullptr;
    TForm2* monitor_ = nullptr;
    TForm5* fkeyMemo_ = nullptr;
    TForm8* heldLines_ = nullptr;
    TForm3* templateMonitor_ = nullptr;
    TForm9* desktopCover_ = nullptr;
    TForm14* subInput_ = nullptr;
    TFip_list* internet_ = nullptr;
    TFkakunin* palette_ = nullptr;
    TF_slide_mae* slide_ = nullptr;
    TFmojikara* karaoke_ = nullptr;
    TFshusei_moni* correctionMonitor_ = nullptr;
    TF_teisei* correctionSender_ = nullptr;
};

} // namespace mirelo::input
