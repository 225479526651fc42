#pragma once
// The mouse cursor a control shows, as a value: the caption screen's
// cursor cycle names it without holding a control, and the program's
// screen cursor is one too.

namespace mirelo::ui {

// The mouse cursor a control shows while the pointer is over it: the
// normal arrow, the pointing hand, the hourglass of a program at work, or
// none at all. Each control has its own (Default is the arrow, not the
// parent's cursor).
enum class Cursor { Default, HandPoint, HourGlass, None };

} // namespace mirelo::ui
