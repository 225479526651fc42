#include "platform/ui/dialogs.h"

#include "platform/text/cp932.h"

#include <QApplication>
#include <QMessageBox>

namespace mirelo::ui {

namespace {

QMessageBox::Icon toQIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A box closed without a button (Escape, the title bar's close) answers as
// the box's way out: Cancel where there is one, else No, else OK.
MsgResult fromQButton(int pressed, MsgButtons b)
{
    switch (pressed) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    switch (b) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

class QtDialogs final : public Dialogs {
public:
    void showMessage(const std::string& text) override
    {
        run(text, {}, MsgButtons::Ok, MsgIcon::None);
    }
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override
    {
        return run(text, caption, buttons, icon);
    }
    void showError(const std::string& text) override { run(text, {}, MsgButtons::Ok, MsgIcon::Error); }

private:
    static MsgResult run(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon)
    {
        // Modal in a nested Qt loop: timers and datagrams keep being served.
        QMessageBox box(toQIcon(icon),
                        caption.empty() ? QCoreApplication::applicationName() : text::toQString(caption),
                        text::toQString(text), toQButtons(buttons), QApplication::activeWindow());
        return fromQButton(box.exec(), buttons);
    }
};

} // namespace

std::unique_ptr<Dialogs> makeQtDialogs() { return std::make_unique<QtDialogs>(); }

void ScriptedDialogs::showMessage(const std::string& text) { shown.push_back({Kind::Message, text, {}, MsgButtons::Ok}); }

MsgResult ScriptedDialogs::messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                                      MsgIcon)
{
    shown.push_back({Kind::Box, text, caption, buttons});
    if (answers.empty())
        return defaultAnswer;
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

void ScriptedDialogs::showError(const std::string& text) { shown.push_back({Kind::Error, text, {}, MsgButtons::Ok}); }

int ScriptedDialogs::count(const std::string& text) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.text == text ? 1 : 0;
    return n;
}

int ScriptedDialogs::countContaining(const std::string& part) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace mirelo::ui
