#pragma once
// The switch between the framed main window and the bare caption screen
// (no pages, no border, the whole window one screen image), refused on the
// word-processor screen. While the screen is bare the automatic metrics
// are off, their tick saved to come back with the frame. The edge rules of
// frameless_screen.h fit the rows to the bare window; what a program does
// of its own on each side of the switch (its box, its notices, its end
// marks) is a FramelessView method.

#include "suite/caption/scroll_state.h"

namespace mirelo::caption {

class FramelessView {
public:
    virtual ScrollState& scroll() = 0;
    // The page control is shown: the window is framed.
    virtual bool framed() const = 0;
    // The notice of the refusal (under the warning switch).
    virtual void refuseOnWordProcessorScreen() = 0;
    // The coming resizes that change the border only resize the images.
    virtual void skipResizes(int count) = 0;
    // Pages and the framed image hidden, the bare image shown, no border;
    // and back, the border sizeable.
    virtual void showBareScreen() = 0;
    virtual void showFramedScreen() = 0;
    // The scroll timer stopped.
    virtual void stopScroll() = 0;
    // The program's own steps once the screen is bare, before the tick of
    // the automatic metrics is saved; and once it is framed, before the
    // tick comes back.
    virtual void bareScreenShown() = 0;
    virtual void framedScreenShown() = 0;
    // After the bare screen is drawn.
    virtual void framelessNoticeDue() {}
    // "行数・行間・移動量を自動調整" (ticking it runs its handler), and the
    // tick kept while the screen is bare.
    virtual bool autoAdjustTicked() const = 0;
    virtual void setAutoAdjustTicked(bool on) = 0;
    virtual bool savedAutoAdjust() const = 0;
    virtual void setSavedAutoAdjust(bool on) = 0;
    virtual void redrawScreen1() = 0;
    virtual void redrawScreen2() = 0;

protected:
    ~FramelessView() = default;
};

class FramelessToggle {
public:
    // forgetsSavedTick: the saved tick is cleared once it came back.
    FramelessToggle(FramelessView& view, bool forgetsSavedTick) : view_(view), forgetsSavedTick_(forgetsSavedTick) {}
    FramelessToggle(const FramelessToggle&) = delete;
    FramelessToggle& operator=(const FramelessToggle&) = delete;

    // Bare when framed, framed when bare. True when refused on the
    // word-processor screen, and then nothing changed.
    bool toggle();

private:
    FramelessView& view_;
    bool forgetsSavedTick_;
};

} // namespace mirelo::caption
