// The text search of a memo or rich edit.
#include "platform/ui/controls.h"

namespace mirelo::ui {

namespace {

int positionOrNone(std::size_t at) { return at == text::kNotFound ? -1 : static_cast<int>(at); }

} // namespace

int Memo::findText(const Bytes& what, int from, int to, text::SearchOptions options) const
{
    // Checked ahead of the casts, since a negative from would turn into a huge std::size_t. Past
    // this test, to is above 0 as well.
    if (to <= from || from < 0)
        return -1;
    return positionOrNone(text::findInRange(text(), what, static_cast<std::size_t>(from), static_cast<std::size_t>(to), options));
}

int Memo::findTextBefore(const Bytes& what, int to, text::SearchOptions options) const
{
    // Nothing lies before offset 0, so 0 and below find nothing.
    if (to <= 0)
        return -1;
    return positionOrNone(text::findLastBefore(text(), what, static_cast<std::size_t>(to), options));
}

} // namespace mirelo::ui
