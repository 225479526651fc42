#pragma once
// A bar the user drags sideways to make the control at its left wider or
// narrower: the splitter beside a left-aligned panel; or, made vertical, a
// bar dragged up and down that makes the control above it higher or lower
// (the splitter under a top-aligned panel). The drag sets that
// control's width (its own resize handler runs, and may set it again), and
// then OnMoved tells the form, which puts the splitter and whatever follows
// it back beside the control. A splitter is a panel: it takes a colour and
// a size like one.

#include "platform/ui/controls.h"

#include <initializer_list>

namespace mirelo::ui {

class Splitter : public Panel {
public:
    // The control whose width the drag sets; none: the drag does nothing.
    // A control aligned to the top or the bottom has its height set
    // instead, by the vertical drag; one aligned to the bottom or the right
    // lies beyond the splitter and grows as the splitter goes up or left.
    Control* Resized() const { return resized_; }
    void setResized(Control* c) { resized_ = c; }
    // Dragged up and down, setting the height of the control above (as the
    // splitter under a top-aligned control is without being told).
    bool Vertical() const { return vertical_; }
    void setVertical(bool v);
    // The least width (height) a drag leaves the control.
    int MinSize() const { return minSize_; }
    void setMinSize(int pixels) { minSize_ = pixels; }
    // After each step of a drag that set the width.
    std::function<void()> OnMoved;

protected:
    friend class Control;
    Splitter(Control* parent, std::string name);
    bool handleEvent(QEvent* e) override;

private:
    bool resizesHeight() const;
    bool growsAgainstDrag() const;

    Control* resized_ = nullptr;
    bool dragging_ = false;
    bool vertical_ = false;
    int minSize_ = 0;
    // Where the press was (global, so that the splitter's own move under
    // the pointer does not count) and the width (height) then.
    double pressX_ = 0;
    int pressWidth_ = 0;
};

// A row of left-aligned panels with their splitters put back together after
// a width changed: each control right beside the one before it, the first
// where it stands.
void alignRow(std::initializer_list<Control*> row);

} // namespace mirelo::ui
