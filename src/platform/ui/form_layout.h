#pragma once
// Placing a control at its position, as a form resource does.

#include "platform/ui/controls.h"

#include <utility>

namespace mirelo::ui {

template <typename T, typename... A>
T* place(Control* parent, const char* name, int left, int top, int width, int height, A&&... args)
{
    T* c = Control::create<T>(parent, name, std::forward<A>(args)...);
    c->setBounds(left, top, width, height);
    return c;
}

} // namespace mirelo::ui
