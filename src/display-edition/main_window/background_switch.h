#pragma once
// A right click on a caption screen (the frameless one or the second
// monitor's) makes the other of the two background pictures the current
// one and draws both screens again; ShownBackground says which one a right
// click last made current (1 or 2). A picture loaded later goes into the
// current one at once and leaves ShownBackground as it is.

namespace mirelo::display {

class Tvesk2e;

class BackgroundSwitch {
public:
    explicit BackgroundSwitch(Tvesk2e& w) : w_(w) {}

    void SwitchBackground(); // background_controls.cpp
    int shownBackground() const { return ShownBackground; }

private:
    Tvesk2e& w_;
    int ShownBackground = 1;
};

} // namespace mirelo::display
