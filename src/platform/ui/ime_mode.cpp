/*
 * Keeps a box's asked mode and request count as dynamic properties on its widget, so both go when
 * the widget does.
 */
#include "platform/ui/ime_mode.h"

#include <QVariant>
#include <QWidget>

namespace mirelo::ui {

namespace {

constexpr const char* kMode = "mireloImeMode";
constexpr const char* kRequests = "mireloImeModeRequests";

} // namespace

void setImeMode(Memo& box, ImeMode mode)
{
    QWidget* w = box.widget();
    if (!w)
        return;
    w->setProperty(kMode, static_cast<int>(mode));
    // Repeating the same mode counts too; an unset property reads 0, so the first request stores
    // 1.
    w->setProperty(kRequests, w->property(kRequests).toInt() + 1);
}

ImeMode imeMode(const Memo& box)
{
    const QWidget* w = box.widget();
    // Before any request the property converts to 0, which is DontCare.
    return w ? static_cast<ImeMode>(w->property(kMode).toInt()) : ImeMode::DontCare;
}

int imeModeRequests(const Memo& box)
{
    const QWidget* w = box.widget();
    return w ? w->property(kRequests).toInt() : 0;
}

} // namespace mirelo::ui
