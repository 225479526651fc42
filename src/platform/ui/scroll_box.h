#pragma once
// A box that shows a part of what it holds and scrolls to the rest: its
// controls stand on a content area as large as they reach, and a scroll
// bar shows beside or below the box when it is smaller than that. The
// controls' places are in the content area's terms, whatever is scrolled.

#include "platform/ui/controls.h"

class QScrollArea;

namespace mirelo::ui {

class ScrollBox : public Control {
public:
    // The content area: as far as the box's shown controls reach, with the
    // margin their nearest one keeps from its top-left corner on the far
    // side too, and never smaller than the box.
    int contentWidth() const;
    int contentHeight() const;
    // The thickness of a scroll bar, for a layout that leaves it room.
    int scrollBarExtent() const;
    // Scrolls so that c, one of the box's controls, is in view.
    void scrollTo(const Control& c) const;

protected:
    friend class Control;
    ScrollBox(Control* parent, std::string name);
    QWidget* childHost() const override;
    void childBoundsChanged() override;
    void boundsChanged() override;

private:
    void fitContent();
    QScrollArea* area() const;
    QWidget* content_ = nullptr;
};

} // namespace mirelo::ui
