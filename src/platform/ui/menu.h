#pragma once
// A hidden menu: items that are never shown, whose shortcuts work while the
// window that carries them has the focus.

#include "platform/ui/controls.h"

#include <QPointer>

#include <functional>
#include <string>

class QAction;

namespace mirelo::ui {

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
    MenuItem(Control* parent, std::string name, Bytes caption, char ctrlKey);

private:
    Bytes caption_;
    char key_;
    QPointer<QAction> action_;
};

} // namespace mirelo::ui
