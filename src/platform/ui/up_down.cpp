/*
 * Builds a two-button stepper and sends both arrows through Click, which runs one callback before
 * the move and one after it. The position is written only through held, so construction, range
 * changes, code and clicks obey the same limits. The two free functions at the end tie the stepper
 * to an edit by comparing decimal text.
 */
#include "platform/ui/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mirelo::ui {

namespace {

QToolButton* arrowButton(QWidget* host, Qt::ArrowType arrow, const char* name)
{
    auto* b = new QToolButton(host);
    b->setObjectName(QLatin1String(name));
    b->setArrowType(arrow);
    b->setFocusPolicy(Qt::NoFocus); // the edit beside it keeps the focus
    // Ignored size hints let the layout stretch or shrink both arrows to fill the host, whatever
    // its height.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Held down, an arrow goes on stepping, one click each time.
    b->setAutoRepeat(true);
    return b;
}

} // namespace

// held reads min_ and max_, so both must stay declared before position_ in the class.
UpDown::UpDown(Control* parent, std::string name, int min, int max, int position)
    : Control(parent, std::move(name), new QWidget(hostFor(parent))), min_(min), max_(max), position_(held(position))
{
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* up = arrowButton(widget(), Qt::UpArrow, "up");
    QToolButton* down = arrowButton(widget(), Qt::DownArrow, "down");
    layout->addWidget(up);
    layout->addWidget(down);
    QObject::connect(up, &QToolButton::clicked, hook(), [this] { Click(Direction::Up); });
    QObject::connect(down, &QToolButton::clicked, hook(), [this] { Click(Direction::Down); });
}

int UpDown::held(long long p) const
{
    // std::clamp is undefined when its low bound exceeds the high one, so crossed bounds must
    // leave here.
    if (min_ > max_)
        return min_;
    return static_cast<int>(std::clamp<long long>(p, min_, max_));
}

void UpDown::setMin(int v)
{
    // Order matters when the whole range moves: from 0..10 at 5, setMin(20) gives 20 at once, and
    // setMax(30) then leaves it there.
    min_ = v;
    position_ = held(position_);
}

void UpDown::setMax(int v)
{
    max_ = v;
    position_ = held(position_);
}

void UpDown::setPosition(int p) { position_ = held(p); }

void UpDown::Click(Direction d)
{
    if (!Visible() || !Enabled())
        return;
    fire(OnChanging);
    // In 64 bits, so that a step from near the end of int's range cannot wrap.
    const long long step = d == Direction::Up ? increment_ : -static_cast<long long>(increment_);
    // The position is read after OnChanging, so a value set by that handler is the one stepped
    // from. With Max 100 and Increment 5, Up from 98 gives 100.
    position_ = held(position_ + step);
    fire(OnClick);
}

void writePositionInto(const UpDown& spinner, Edit& edit) { edit.setText(text::intToStr(spinner.Position())); }

void followEdit(UpDown& spinner, const Edit& edit)
{
    if (text::intToStr(spinner.Position()) != edit.Text())
        spinner.setPosition(text::strToInt(edit.Text()));
}

} // namespace mirelo::ui
