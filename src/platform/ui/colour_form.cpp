/*
 * Moves system colours between their two numeric forms, keeping the index, for one value or a
 * whole control tree, parent before children.
 */
#include "platform/ui/colour_form.h"

#include "platform/ui/image.h"

namespace mirelo::ui {

Color inSystemColourForm(Color c, SystemColourForm form)
{
    const std::optional<SystemColourRef> system = systemColourOf(c);
    if (!system || system->form == form)
        return c;
    // Index 5, for example, goes from -16777211 to -2147483643.
    return systemColour(system->index, form);
}

void useSystemColourForm(Control& window, SystemColourForm form)
{
    // Set only on a real change, as setColor also turns on background filling for anything but an
    // input box.
    if (window.color() != inSystemColourForm(window.color(), form))
        window.setColor(inSystemColourForm(window.color(), form));
    if (window.font().Color != inSystemColourForm(window.font().Color, form)) {
        FontSpec f = window.font();
        f.Color = inSystemColourForm(f.Color, form);
        window.setFont(f);
    }
    if (auto* image = dynamic_cast<Image*>(&window)) {
        ui::Canvas& canvas = image->Picture().Canvas();
        canvas.Pen.Color = inSystemColourForm(canvas.Pen.Color, form);
        canvas.Brush.Color = inSystemColourForm(canvas.Brush.Color, form);
        canvas.Font.Color = inSystemColourForm(canvas.Font.Color, form);
    }
    // A child copies its parent's font when made, so the change above does not reach it.
    for (const std::unique_ptr<Control>& child : window.children())
        useSystemColourForm(*child, form);
}

} // namespace mirelo::ui
