#pragma once
// The program's screen cursor: while it is not the arrow it stands over
// every window of the program, whatever each control shows; the arrow gives
// each control its own cursor again. The hourglass while a handler holds
// the program on a slow step (a video file opened, say).

#include "platform/values/cursor.h"

namespace mirelo::ui {

void setScreenCursor(Cursor c);
Cursor screenCursor();

} // namespace mirelo::ui
