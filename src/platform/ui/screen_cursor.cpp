#include "platform/ui/screen_cursor.h"

#include "platform/ui/qt_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace mirelo::ui {

namespace {

// One override of ours at most stands on Qt's stack.
Cursor current = Cursor::Default;

} // namespace

void setScreenCursor(Cursor c)
{
    if (c == current)
        return;
    if (current != Cursor::Default)
        QGuiApplication::restoreOverrideCursor();
    if (c != Cursor::Default)
        QGuiApplication::setOverrideCursor(QCursor(qtCursorShape(c)));
    current = c;
}

Cursor screenCursor() { return current; }

} // namespace mirelo::ui
