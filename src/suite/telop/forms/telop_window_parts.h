#pragma once
// What a telop window of any program hands its flow and receiver: its
// controls, which every program's window names alike, and the desktop the
// received geometry is held to.

#include "suite/telop/forms/telop_flow.h"
#include "platform/app/services.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/up_down.h"

#include <functional>

namespace mirelo::telop {

template <class Window>
TelopControls telopControlsOf(Window& w)
{
    return TelopControls{&w,           w.PageControl1, w.GroupBox1,  w.Edit1,      w.CheckBox1,   w.CheckBox2,
                         w.CheckBox3,  w.CheckBox4,    w.CheckBox5,  w.CheckBox7,  w.CheckBox8,   w.CheckBox9,
                         w.CheckBox10, w.CheckBox11,   w.CheckBox12, w.CheckBox13, w.CheckBox14,  w.Edit2,
                         w.Edit3,      w.Edit4,        w.UpDown1,    w.UpDown2,    w.UpDown3,     w.Image2,
                         w.Edit77,     w.Timer1,       &w.FontDialog1, &w.ColorDialog1, w.Button3,    w.Button4};
}

// The receiver's switches alone.
template <class Window>
TelopControls telopReceiveSwitchesOf(Window& w)
{
    return TelopControls{.CheckBox12 = w.CheckBox12, .CheckBox13 = w.CheckBox13};
}

// A number box's up-down, made beside it at its height, at the box's
// number (0 when it holds none).
inline ui::UpDown* upDownBeside(ui::Control* parent, const char* name, ui::Edit* box, int min, int max,
                                int increment)
{
    auto* u = ui::place<ui::UpDown>(parent, name, box->Left() + box->Width(), box->Top(), 16, box->Height(), min,
                                    max, text::strToIntDef(box->Text(), 0));
    u->setIncrement(increment);
    return u;
}

inline std::function<settings::ScreenArea()> desktopOf(const app::Screens& screens)
{
    return [&screens] {
        const app::ScreenGeometry d = screens.desktop();
        return settings::ScreenArea{d.left, d.top, d.width, d.height};
    };
}

} // namespace mirelo::telop
