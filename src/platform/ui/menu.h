#pragma once
// A hidden menu: items that are never shown, whose shortcuts work while the
// window that carries them has the focus, or, for an application-wide item,
// while any window of the program has it (a main window's menu that answers
// for every window of its program).

#include "platform/ui/controls.h"

#include <QPointer>

#include <functional>
#include <string>

class QAction;

namespace mirelo::ui {

// Where an item's shortcut works.
enum class ShortcutScope { Window, Application };

class MenuItem : public Control {
public:
    ~MenuItem() override;
    const Bytes& Caption() const { return caption_; }
    // The key that, with Ctrl, chooses the item ('D', '8', ...).
    char ShortCut() const { return key_; }
    std::function<void()> OnClick;
    // The item chosen, as its shortcut does.
    void Click();

protected:
    friend class Control;
    MenuItem(Control* parent, std::string name, Bytes caption, char ctrlKey,
             ShortcutScope scope = ShortcutScope::Window);

private:
    Bytes caption_;
    char key_;
    QPointer<QAction> action_;
};

} // namespace mirelo::ui
