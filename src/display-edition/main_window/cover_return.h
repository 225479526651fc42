#pragma once
// With "２ｎｄモニタをカバー" the main window steps aside while a desktop or
// web cover comes up on the first screen, and the cover's show handler
// puts it back where it stood (CoverReturnLeft, CoverReturnTop).

#include "platform/ui/controls.h"

namespace mirelo::display {

class CoverReturnPlace {
public:
    explicit CoverReturnPlace(ui::Form& window) : window_(window) {}

    // The window's place kept, the window moved to the given left edge at
    // the top of the screen.
    void stepAsideForCover(int left)
    {
        CoverReturnLeft = window_.Left();
        CoverReturnTop = window_.Top();
        window_.setLeft(left);
        window_.setTop(0);
    }
    void returnFromCover()
    {
        window_.setLeft(CoverReturnLeft);
        window_.setTop(CoverReturnTop);
    }
    int coverReturnLeft() const { return CoverReturnLeft; }

private:
    ui::Form& window_;
    int CoverReturnLeft = 0;
    int CoverReturnTop = 0;
};

} // namespace mirelo::display
