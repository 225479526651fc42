#include "platform/ui/track_bar.h"

#include <QSlider>

#include <algorithm>

namespace mirelo::ui {

TrackBar::TrackBar(Control* parent, std::string name, int min, int max, int position)
    : Control(parent, std::move(name), new QSlider(Qt::Horizontal, hostFor(parent))), min_(min), max_(max),
      position_(held(position))
{
    auto* s = static_cast<QSlider*>(widget());
    s->setTickPosition(QSlider::TicksBelow);
    syncWidget();
    // The slider reports every change of its value, ours too: the guard
    // leaves only the user's moves to run the handler from here.
    QObject::connect(s, &QSlider::valueChanged, hook(), [this](int v) {
        if (!syncing_)
            moveTo(v);
    });
}

int TrackBar::held(long long p) const
{
    if (min_ > max_)
        return min_;
    return static_cast<int>(std::clamp<long long>(p, min_, max_));
}

void TrackBar::moveTo(long long p)
{
    const int now = held(p);
    const bool moved = now != position_;
    position_ = now;
    // The widget may hold a value of its own range (a user's move always
    // lies in ours; a range set the wrong way round does not).
    syncWidget();
    if (moved)
        fire(OnChange);
}

void TrackBar::syncWidget()
{
    auto* s = static_cast<QSlider*>(widget());
    syncing_ = true;
    s->setRange(min_, std::max(min_, max_));
    s->setValue(position_);
    s->setTickInterval(frequency_);
    s->setSingleStep(lineSize_);
    s->setPageStep(pageSize_);
    s->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
    syncing_ = false;
}

void TrackBar::setMin(int v)
{
    min_ = v;
    moveTo(position_);
}

void TrackBar::setMax(int v)
{
    max_ = v;
    moveTo(position_);
}

void TrackBar::setPosition(int p) { moveTo(p); }

bool TrackBar::handleEvent(QEvent* e)
{
    if (runKeyDown(e, OnKeyDown))
        return true;
    return Control::handleEvent(e);
}

void TrackBar::setFrequency(int v)
{
    frequency_ = std::max(0, v);
    syncWidget();
}

void TrackBar::setLineSize(int v)
{
    lineSize_ = std::max(1, v);
    syncWidget();
}

void TrackBar::setPageSize(int v)
{
    pageSize_ = std::max(1, v);
    syncWidget();
}

void TrackBar::setTabStop(bool on)
{
    tabStop_ = on;
    syncWidget();
}

} // namespace mirelo::ui
