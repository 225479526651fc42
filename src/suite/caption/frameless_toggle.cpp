#include "suite/caption/frameless_toggle.h"

namespace mirelo::caption {

bool FramelessToggle::toggle()
{
    FramelessView& v = view_;
    if (v.scroll().ScreenMode != 0) {
        v.refuseOnWordProcessorScreen();
        return true;
    }
    // The border's change resizes the window twice.
    v.skipResizes(2);
    ScrollState& s = v.scroll();
    if (v.framed()) {
        v.showBareScreen();
        // The scroll draws on the bare image from a line's start.
        s.Image2Mode = true;
        v.stopScroll();
        s.SubStep = 0;
        v.bareScreenShown();
        // The bare window's own size rules its rows now, not the panel's.
        v.setSavedAutoAdjust(v.autoAdjustTicked());
        v.setAutoAdjustTicked(false);
        v.redrawScreen1();
        v.redrawScreen2();
        v.framelessNoticeDue();
        return false;
    }
    v.showFramedScreen();
    s.Image2Mode = false;
    v.stopScroll();
    s.SubStep = 0;
    v.framedScreenShown();
    v.setAutoAdjustTicked(v.savedAutoAdjust());
    if (forgetsSavedTick_)
        v.setSavedAutoAdjust(false);
    return false;
}

} // namespace mirelo::caption
