#pragma once
// The mouse cursor a control shows, as a value: the caption screen's
// cursor cycle names it without holding a control.

namespace mirelo::ui {

// The mouse cursor a control shows while the pointer is over it: the
// normal arrow, the pointing hand, or none at all. Each control has its own
// (Default is the arrow, not the parent's cursor).
enum class Cursor { Default, HandPoint, None };

} // namespace mirelo::ui
