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

bool Splitter::handleEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<const QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || !resized_)
            return Panel::handleEvent(e);
        dragging_ = true;
        pressX_ = m->globalPosition().x();
        pressWidth_ = resized_->Width();
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_ || !resized_)
            return Panel::handleEvent(e);
        const auto* m = static_cast<const QMouseEvent*>(e);
        const double to = static_cast<double>(pressWidth_) + std::round(m->globalPosition().x() - pressX_);
        const int width = static_cast<int>(std::clamp(to, 0.0, static_cast<double>(INT_MAX)));
        if (width != resized_->Width()) {
            resized_->setWidth(width);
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
        before = c;
    }
}

} // namespace mirelo::ui
