/*
 * Makes the application and its two windows, and ends the program by way of the editor window. The
 * preview comes first because the editor is built on it, and it learns of the editor afterwards
 * through attachEditor.
 */
#include "slide-editor/program.h"

#include "slide-editor/preview_window.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/ui/colour_form.h"

namespace mirelo::slide_editor {

SlideEditorProgram::SlideEditorProgram(app::Services services)
    : services_(std::move(services)), app_(std::make_unique<ui::Application>(services_.scheduler, services_.dialogs))
{
}

SlideEditorProgram::~SlideEditorProgram()
{
    editor_.reset();
    preview_.reset();
}

bool SlideEditorProgram::start()
{
    // Stays false when an exception cuts the handler short, and the program is then ended.
    bool made = false;
    app_->runHandler([&]() {
        preview_ = std::make_unique<Tvesk2e>(*app_, services_);
        app_->setMainForm(preview_.get());
        preview_->FormCreate();
        editor_ = std::make_unique<TF_slide_editer>(*app_, services_, *preview_);
        // The display settings file writes the editor's system colours as
        // -2147483648 + index ("-2147483640", the window text).
        ui::useSystemColourForm(*editor_, ui::SystemColourForm::Windows);
        preview_->attachEditor(*editor_);
        editor_->FormCreate();
        preview_->Show();
        editor_->Show();
        made = true;
    });
    if (!made)
        app_->terminate(0);
    return made;
}

void SlideEditorProgram::requestClose()
{
    // With no editor, or one already closed, there is no window to close, so the application is
    // ended directly.
    if (editor_ && !editor_->closed())
        editor_->Close();
    else
        app_->terminate(0);
}

} // namespace mirelo::slide_editor
