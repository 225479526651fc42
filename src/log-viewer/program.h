#pragma once
// One running log viewer: its main window and the window that holds the
// decrypted text out of sight. It takes no instance lock and shows no
// splash: it sends nothing and keeps no settings, so two of them on one PC
// get in nobody's way.

#include "platform/app/run_program.h"
#include "platform/app/services.h"
#include "platform/ui/application.h"

#include <memory>

namespace mirelo::logviewer {

class TForm1;
class TForm2;

class LogViewerProgram final : public app::Program {
public:
    explicit LogViewerProgram(app::Services services);
    ~LogViewerProgram() override;

    // Makes the windows (the main window first, as the application's main
    // form) and shows the main window. False when creation failed (shown).
    bool start() override;
    int exitCode() const override { return exitCode_; }
    void requestClose() override;
    bool finished() const override { return app_->terminated(); }
    bool windowsCreated() const override { return main_ != nullptr; }
    ui::Application& app() override { return *app_; }

    TForm1& mainWindow() const { return *main_; }
    TForm2& decryptedTextWindow() const { return *text_; }
    app::Services& services() { return services_; }

private:
    app::Services services_;
    std::unique_ptr<ui::Application> app_;
    // The text window goes after the main window, which reaches it.
    std::unique_ptr<TForm2> text_;
    std::unique_ptr<TForm1> main_;
    int exitCode_ = 0;
};

} // namespace mirelo::logviewer
