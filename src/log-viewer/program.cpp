/*
 * Builds the viewer's application object and its two windows, shows the main one, and turns an
 * exception while building into exit code 1. The text window is made first because the main
 * window's constructor takes a reference to it, so teardown runs the other way round.
 */
#include "log-viewer/program.h"

#include "log-viewer/decrypted_text_window.h"
#include "log-viewer/log_viewer_window.h"

#include "platform/app/window_placement.h"

#include <exception>

namespace mirelo::logviewer {

LogViewerProgram::LogViewerProgram(app::Services services)
    : services_(std::move(services)),
      app_(std::make_unique<ui::Application>(services_.scheduler, services_.dialogs))
{
}

LogViewerProgram::~LogViewerProgram()
{
    // The main window first: its runs and timers reach the text window.
    main_.reset();
    text_.reset();
}

bool LogViewerProgram::start()
{
    try {
        text_ = std::make_unique<TForm2>(*app_);
        main_ = std::make_unique<TForm1>(*app_, services_, *text_);
        app_->setMainForm(main_.get());
        main_->FormCreate();
        text_->FormCreate();
    } catch (...) {
        app_->showException(std::current_exception());
        exitCode_ = 1;
        app_->terminate(exitCode_);
        return false;
    }
    app::keepInsideWorkAreaWhenShown(*main_, services_.screens);
    main_->Show();
    return true;
}

void LogViewerProgram::requestClose()
{
    // main_ stays null until start() has made it, so an early request does nothing.
    if (main_ && !main_->closed())
        main_->Close();
}

} // namespace mirelo::logviewer
