#pragma once
// The virtual-key codes (platform/values/virtual_key_codes.h) of Qt's key
// events, as the key handlers of the forms receive them.

#include "platform/values/virtual_key_codes.h"

#include <Qt>

class QKeyEvent;

namespace mirelo::ui {

// The virtual-key code of a Qt key code, with the modifiers of the event
// (the keypad modifier tells the numeric pad's keys). Never 0. Characters
// are placed by the Japanese keyboard: a shifted character gives its key's
// code ("!" gives '1', "+" kVkOemPlus), and so does a half-width kana of
// the kana layout. A key Qt could not name (an input method's) gives
// kVkProcessKey; a key without a virtual-key code, kVkUnassigned.
int toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same for an event, telling apart by the hardware code (where the
// platform gives it) the two keys that both type a backslash.
int virtualKeyOf(const QKeyEvent& e);

} // namespace mirelo::ui
