/*
 * Wraps a Qt slider that also paints a selection band. The bar's own fields hold the truth, and
 * syncWidget() copies them to the slider. Position changes, whether from the user, from code or
 * from a new limit, pass through moveTo(), which clamps, updates the slider and then fires
 * OnChange if the position differs. The syncing_ flag keeps the slider's signals during that
 * copying from coming back as user moves.
 */
#include "platform/ui/track_bar.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace mirelo::ui {

namespace {

// The bar with its selection band painted over the groove.
class BandSlider final : public QSlider {
public:
    explicit BandSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    int bandFrom = 0;
    int bandTo = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QSlider::paintEvent(e);
        // A band whose end is before its start is not drawn, nor is one on an empty range.
        if (bandTo < bandFrom || maximum() <= minimum())
            return;
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        const bool across = orientation() == Qt::Horizontal;
        // The handle's centre stops half a handle short of each groove end, so the band is
        // measured over that shorter span. With a groove of 200 from 0, a handle of 10 and a range
        // of 0 to 100, value 50 lands at 5 + 95 = 100.
        const int half = (across ? handle.width() : handle.height()) / 2;
        const int span = (across ? groove.width() : groove.height()) - 2 * half;
        if (span <= 0)
            return;
        const auto at = [&](int v) {
            const int clamped = std::clamp(v, minimum(), maximum());
            return (across ? groove.left() : groove.top()) + half +
                   QStyle::sliderPositionFromValue(minimum(), maximum(), clamped, span, opt.upsideDown);
        };
        const int a = at(bandFrom), b = at(bandTo);
        // On an upside-down slider the start lies beyond the end, hence the sorting. Equal ends
        // still get a band one pixel long.
        const int from = std::min(a, b);
        const int to = std::max(std::max(a, b), from + 1);
        QPainter p(this);
        const QColor band = palette().color(QPalette::Highlight);
        if (across)
            p.fillRect(QRect(from, groove.center().y() - 2, to - from, 5), band);
        else
            p.fillRect(QRect(groove.center().x() - 2, from, 5, to - from), band);
    }
};

} // namespace

// held() reads min_ and max_, so both must be initialized before position_.
TrackBar::TrackBar(Control* parent, std::string name, int min, int max, int position)
    : Control(parent, std::move(name), new BandSlider(hostFor(parent))), min_(min), max_(max),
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
    // std::clamp is undefined when its lower bound is above the upper one; such a range holds the
    // position at min_.
    if (min_ > max_)
        return min_;
    return static_cast<int>(std::clamp<long long>(p, min_, max_));
}

void TrackBar::moveTo(long long p)
{
    const int now = held(p);
    const bool moved = now != position_;
    // Stored before the slider is updated and the handler runs, so OnChange sees the new position.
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
    // A reversed range reaches the slider as the single value min_, matching held().
    s->setRange(min_, std::max(min_, max_));
    s->setValue(position_);
    s->setTickInterval(frequency_);
    s->setSingleStep(lineSize_);
    s->setPageStep(pageSize_);
    // Without the tab stop, a click can still give the bar the focus.
    s->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
    auto* band = static_cast<BandSlider*>(s);
    if (band->bandFrom != selStart_ || band->bandTo != selEnd_) {
        band->bandFrom = selStart_;
        band->bandTo = selEnd_;
        band->update();
    }
    syncing_ = false;
}

void TrackBar::setOrientation(Orientation o)
{
    orientation_ = o;
    auto* s = static_cast<QSlider*>(widget());
    syncing_ = true;
    s->setOrientation(o == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal);
    // Min at the top and the down arrow toward Max, as the class library's
    // vertical bar.
    s->setInvertedAppearance(o == Orientation::Vertical);
    s->setInvertedControls(o == Orientation::Vertical);
    s->setTickPosition(o == Orientation::Vertical ? QSlider::TicksRight : QSlider::TicksBelow);
    syncing_ = false;
}

void TrackBar::setSelStart(int v)
{
    // Kept as given, even outside the range: painting clamps it to the slider's limits. OnChange
    // does not run for the band.
    selStart_ = v;
    syncWidget();
}

void TrackBar::setSelEnd(int v)
{
    selEnd_ = v;
    syncWidget();
}

void TrackBar::setMin(int v)
{
    min_ = v;
    // Puts the old position through the new limits. With position 8 in 0 to 10, a Max of 5 moves
    // it to 5 and fires OnChange.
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
    // OnKeyDown comes first; a key reported as handled does not go on to Control.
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
    // At least 1, since a step of 0 would leave the arrow keys without effect.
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
