#include "platform/ui/application.h"

#include "platform/text/cp932.h"
#include "platform/ui/qt_translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

namespace mirelo::ui {

Application::Application(sys::Scheduler& scheduler, Dialogs& dialogs) : scheduler_(scheduler), dialogs_(dialogs)
{
    // Timer ticks and datagram deliveries raise through the scheduler; they
    // are shown the same way as a handler's exception.
    scheduler_.setExceptionHandler([this](std::exception_ptr p) { showException(p); });
}

Application::~Application() { scheduler_.setExceptionHandler(nullptr); }

void Application::runHandler(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        showException(std::current_exception());
    }
}

void Application::showException(std::exception_ptr e)
{
    if (e)
        dialogs_.showError(exceptionText(e));
}

std::string Application::exceptionText(std::exception_ptr e)
{
    if (!e)
        return {};
    // Messages of our own exceptions are CP932 already (the socket error's
    // what() included), so they go to the box as they are.
    try {
        std::rethrow_exception(e);
    } catch (const text::ConvertError& err) {
        return err.message();
    } catch (const std::exception& err) {
        return err.what();
    } catch (...) {
        return "unknown error";
    }
}

QtTranslation::QtTranslation() : translator_(std::make_unique<QTranslator>())
{
    // Whatever the system's locale: every text of the program is Japanese,
    // so a question that says "はい／いいえ" must have buttons to match.
    installed_ = translator_->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(translator_.get());
}

QtTranslation::~QtTranslation()
{
    if (installed_)
        QCoreApplication::removeTranslator(translator_.get());
}

void Application::processMessages() { scheduler_.processMessages(); }

void Application::terminate(int exitCode)
{
    terminated_ = true;
    scheduler_.quit(exitCode);
}

bool Application::hasActiveWindow() const { return QApplication::activeWindow() != nullptr; }

} // namespace mirelo::ui
