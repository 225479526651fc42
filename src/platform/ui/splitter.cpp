/*
 * Turns a left-button drag into a new width or height for the control set as resized. The press
 * records the pointer's place and the control's size, each move works out a size from those two,
 * and the release ends the drag. Events that are no part of a drag go on to Panel.
 */
#include "platform/ui/splitter.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <climits>

namespace mirelo::ui {

Splitter::Splitter(Control* parent, std::string name) : Panel(parent, std::move(name))
{
    widget()->setCursor(Qt::SplitHCursor);
}

bool Splitter::resizesHeight() const
{
    return resized_ && (vertical_ || resized_->align() == Align::Top || resized_->align() == Align::Bottom);
}

bool Splitter::growsAgainstDrag() const
{
    // A control at the foot or at the right lies beyond the splitter: it
    // grows as the splitter goes up or left.
    return resized_ && (resized_->align() == Align::Bottom || resized_->align() == Align::Right);
}

void Splitter::setVertical(bool v)
{
    vertical_ = v;
    widget()->setCursor(v ? Qt::SplitVCursor : Qt::SplitHCursor);
}

bool Splitter::handleEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<const QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || !resized_)
            return Panel::handleEvent(e);
        dragging_ = true;
        // Despite its name, pressX_ holds y when the drag sets a height, as pressWidth_ then holds
        // that height.
        pressX_ = resizesHeight() ? m->globalPosition().y() : m->globalPosition().x();
        pressWidth_ = resizesHeight() ? resized_->Height() : resized_->Width();
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_ || !resized_)
            return Panel::handleEvent(e);
        const auto* m = static_cast<const QMouseEvent*>(e);
        const bool height = resizesHeight();
        const double at = height ? m->globalPosition().y() : m->globalPosition().x();
        const double step = std::round(at - pressX_);
        // Counted from the press, not from the last move, so rounding does not add up. Pressed at
        // 300 with width 200, a pointer at 340 gives 240, or 160 for a right-aligned control.
        const double to = static_cast<double>(pressWidth_) + (growsAgainstDrag() ? -step : step);
        const int size =
            static_cast<int>(std::clamp(to, static_cast<double>(std::max(0, minSize_)), static_cast<double>(INT_MAX)));
        // Moves that leave the size as it is set nothing and do not fire OnMoved.
        if (size != (height ? resized_->Height() : resized_->Width())) {
            if (height)
                resized_->setHeight(size);
            else
                resized_->setWidth(size);
            fire(OnMoved);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return Panel::handleEvent(e);
        dragging_ = false;
        return true;
    default: return Panel::handleEvent(e);
    }
}

void alignRow(std::initializer_list<Control*> row)
{
    const Control* before = nullptr;
    for (Control* c : row) {
        if (before)
            c->setLeft(before->Left() + before->Width());
        // The next control reads this one's place after its move: widths 100, 4 and 200 from 0
        // stand at 0, 100 and 104.
        before = c;
    }
}

} // namespace mirelo::ui
