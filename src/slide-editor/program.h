#pragma once
// One running slide editor: the preview window (the main window) and the
// editor window, made in that order and kept to the end. The editor takes
// no lock and shows no splash: several may run at once, and it opens no
// socket.

#include "platform/app/run_program.h"
#include "platform/app/services.h"
#include "platform/ui/application.h"

#include <memory>

namespace mirelo::slide_editor {

class Tvesk2e;
class TF_slide_editer;

class SlideEditorProgram final : public app::Program {
public:
    explicit SlideEditorProgram(app::Services services);
    ~SlideEditorProgram() override;

    // Both windows made and shown. An exception on the way is shown as the
    // application shows any, and the program ends with 0.
    bool start() override;
    int exitCode() const override { return 0; }
    // Closing the editor window, as the user would: the program ends.
    void requestClose() override;
    bool finished() const override { return app_->terminated(); }
    bool windowsCreated() const override { return editor_ != nullptr; }
    ui::Application& app() override { return *app_; }
    app::Services& services() { return services_; }

    Tvesk2e& previewWindow() const { return *preview_; }
    TF_slide_editer& editorWindow() const { return *editor_; }

private:
    app::Services services_;
    std::unique_ptr<ui::Application> app_;
    // The editor goes first: it holds the preview.
    std::unique_ptr<Tvesk2e> preview_;
    std::unique_ptr<TF_slide_editer> editor_;
};

} // namespace mirelo::slide_editor
