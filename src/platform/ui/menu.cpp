#include "platform/ui/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace mirelo::ui {

MenuItem::MenuItem(Control* parent, std::string name, Bytes caption, char ctrlKey, ShortcutScope scope)
    : Control(parent, std::move(name), nullptr), caption_(std::move(caption)), key_(ctrlKey)
{
    setVisible(false);
    for (Control* c = parent; c; c = c->Parent())
        if (auto* form = dynamic_cast<Form*>(c)) {
            form->addMenuShortcut(ctrlKey);
            break;
        }
    QWidget* window = hostFor(parent)->window();
    // The action stays visible to Qt (an invisible action takes no
    // shortcut); it is simply in no menu that is ever shown.
    action_ = new QAction(text::toQString(caption_), window);
    // Letters and digits have the same codes as Qt's keys.
    action_->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(ctrlKey))));
    action_->setShortcutContext(scope == ShortcutScope::Application ? Qt::ApplicationShortcut : Qt::WindowShortcut);
    window->addAction(action_);
    QObject::connect(action_, &QAction::triggered, action_, [this]() { Click(); });
}

MenuItem::~MenuItem() { delete action_.data(); }

void MenuItem::Click() { fire(OnClick); }

} // namespace mirelo::ui
