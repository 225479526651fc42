#pragma once
// A cursor value as Qt's shape, for the controls and the screen cursor.

#include "platform/values/cursor.h"

#include <Qt>

namespace mirelo::ui {

inline Qt::CursorShape qtCursorShape(Cursor c)
{
    switch (c) {
    case Cursor::Default: return Qt::ArrowCursor;
    case Cursor::HandPoint: return Qt::PointingHandCursor;
    case Cursor::HourGlass: return Qt::WaitCursor;
    case Cursor::None: return Qt::BlankCursor;
    }
    return Qt::ArrowCursor;
}

} // namespace mirelo::ui
