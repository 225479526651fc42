/*
 * Keeps a plain widget inside a Qt scroll area just large enough for the shown children, so that
 * Qt brings up scroll bars when the box is smaller. Children are hosted on that inner widget, not
 * on the area itself. A change to a child's bounds or to the box's own leads back to fitContent(),
 * which measures the children again.
 */
#include "platform/ui/scroll_box.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <climits>

namespace mirelo::ui {

ScrollBox::ScrollBox(Control* parent, std::string name)
    : Control(parent, std::move(name), new QScrollArea(hostFor(parent)))
{
    QScrollArea* a = area();
    a->setFrameShape(QFrame::NoFrame);
    // The area must leave the content's size alone: fitContent() sets it.
    a->setWidgetResizable(false);
    a->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content_ = new QWidget;
    content_->setObjectName(widget()->objectName() + QStringLiteral("Content"));
    a->setWidget(content_);
    a->viewport()->setAutoFillBackground(false);
    fitContent();
}

QScrollArea* ScrollBox::area() const { return static_cast<QScrollArea*>(widget()); }

QWidget* ScrollBox::childHost() const { return content_; }

int ScrollBox::contentWidth() const { return content_->width(); }

int ScrollBox::contentHeight() const { return content_->height(); }

int ScrollBox::scrollBarExtent() const { return widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

void ScrollBox::scrollTo(const Control& c) const
{
    if (c.widget() && content_->isAncestorOf(c.widget()))
        area()->ensureWidgetVisible(c.widget(), 0, 0);
}

void ScrollBox::childBoundsChanged()
{
    fitContent();
    Control::childBoundsChanged();
}

void ScrollBox::boundsChanged() { fitContent(); }

void ScrollBox::fitContent()
{
    if (!content_)
        return;
    int right = 0, bottom = 0, left = INT_MAX, top = INT_MAX;
    for (const auto& c : children()) {
        if (!c->widget() || !c->Visible())
            continue;
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
        left = std::min(left, c->Left());
        top = std::min(top, c->Top());
    }
    // The nearest child's margin is repeated on the far side; a negative one counts as 0. A lone
    // child at Left 10, Width 80 needs 10 + 80 + 10 = 100.
    const int needW = right + (left == INT_MAX ? 0 : std::max(0, left));
    const int needH = bottom + (top == INT_MAX ? 0 : std::max(0, top));
    // The bars the content needs, one making room for the other: the
    // content is as large as the part of the box beside them.
    const int bar = scrollBarExtent(), w = std::max(0, Width()), h = std::max(0, Height());
    bool vertical = needH > h;
    const bool horizontal = needW > w - (vertical ? bar : 0);
    // Height is tested again because a horizontal bar takes height. In a 100 by 100 box with a bar
    // of 16, needs of 90 by 105 give a vertical bar, then a horizontal one, as 90 > 84.
    vertical = vertical || (horizontal && needH > h - bar);
    content_->resize(std::max(needW, w - (vertical ? bar : 0)), std::max(needH, h - (horizontal ? bar : 0)));
}

} // namespace mirelo::ui
