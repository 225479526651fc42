#pragma once
// The form a program writes its system colours in. Controls are made with
// the class library's form (-16777216 + index); a program whose files hold
// the other form (-2147483648 + index) has its windows take that form once
// they are made, so that what it writes before any setting is applied reads
// as its own files do. Drawing is the same in either form.

#include "platform/ui/controls.h"

namespace mirelo::ui {

// A system colour in the given form; any other value as it is.
Color inSystemColourForm(Color c, SystemColourForm form);

// The window and every control on it: their colours, their fonts' colours,
// and the pen, brush and font of their pictures.
void useSystemColourForm(Control& window, SystemColourForm form);

} // namespace mirelo::ui
