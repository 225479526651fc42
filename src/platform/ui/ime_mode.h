#pragma once
// The input method's conversion mode a program asks for a text box: full
// hiragana as the input part is emptied for the next line, or whatever the
// user has. Qt cannot switch an input method's conversion mode, so on
// Linux the box only keeps what was asked (and how often), for the program
// and its tests to read; nothing reaches the input method.

#include "platform/ui/controls.h"

namespace mirelo::ui {

enum class ImeMode { DontCare, Hiragana };

void setImeMode(Memo& box, ImeMode mode);
// The mode last asked for the box (DontCare before any), and how many
// times one was asked.
ImeMode imeMode(const Memo& box);
int imeModeRequests(const Memo& box);

} // namespace mirelo::ui
