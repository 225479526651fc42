/*
 * Measures a window with its frame while shown, otherwise by client height.
 */
#include "platform/ui/window_frame.h"

#include <QWidget>

namespace mirelo::ui {

int outerHeight(const Form& window)
{
    const QWidget* w = window.widget();
    return w && w->isVisible() ? w->frameGeometry().height() : window.Height();
}

} // namespace mirelo::ui
