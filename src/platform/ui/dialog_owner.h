#pragma once
// Which window a box or a modal dialog of the dialogs service opens over.
// The active window, unless it is one that is freed when it closes (the
// splash closes itself while the program starts, and a box that was its
// child would be freed with it inside the box's own loop): then the main
// window while it is shown, else none. Programs mark those two windows.

class QWidget;

namespace mirelo::ui {

// A window freed when it closes: no box or dialog opens over it.
void markFreedWhenClosed(QWidget& window);
// The program's main window: boxes go over it when the active window may
// not hold them.
void markMainWindow(QWidget& window);
// The window a box opens over now; null for none.
QWidget* dialogOwner();

} // namespace mirelo::ui
