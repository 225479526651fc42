#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/track_bar.h"
#include "platform/values/virtual_key_codes.h"

#include "key_events.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSlider>

#include <climits>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

class Slider : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    // The positions each OnChange saw, in order.
    std::vector<int> seen;

    TrackBar* bar(int min, int max, int position)
    {
        auto* t = Control::create<TrackBar>(&form, "TrackBar1", min, max, position);
        t->OnChange = [this, t] { seen.push_back(t->Position()); };
        return t;
    }
    static QSlider* slider(TrackBar* t) { return static_cast<QSlider*>(t->widget()); }
};

TEST_F(Slider, PositionFromCodeIsHeldInItsRangeAndRunsOnChangeOnceOnlyWhenItMoves)
{
    const struct {
        int min, max, from, set, position;
        bool runs;
    } cases[] = {
        {0, 255, 255, 100, 100, true},  {0, 255, 255, 255, 255, false},     {0, 255, 255, 300, 255, false},
        {0, 255, 100, 300, 255, true},  {0, 255, 100, -1, 0, true},         {0, 255, 0, INT_MIN, 0, false},
        {0, 255, 0, INT_MAX, 255, true}, {-60, 60, 0, -60, -60, true},
    };
    for (const auto& c : cases) {
        TrackBar* t = bar(c.min, c.max, c.from);
        seen.clear();
        t->setPosition(c.set);
        EXPECT_EQ(t->Position(), c.position) << c.min << ".." << c.max << " from " << c.from << " set " << c.set;
        EXPECT_EQ(seen, c.runs ? std::vector<int>{c.position} : std::vector<int>{}) << "set " << c.set;
        EXPECT_EQ(slider(t)->value(), c.position) << "the thumb shows it";
    }
    EXPECT_EQ(Control::create<TrackBar>(&form, "TrackBar2", 0, 255, 700)->Position(), 255) << "made in range";
}

TEST_F(Slider, ANewRangeTakesThePositionInAndRunsOnChangeOnlyWhenItMoved)
{
    TrackBar* t = bar(0, 255, 200);
    t->setMax(1000);
    EXPECT_TRUE(seen.empty());
    t->setMax(100);
    EXPECT_EQ(t->Position(), 100);
    t->setMin(150);
    EXPECT_EQ(t->Position(), 150) << "a range the wrong way round holds its Min";
    EXPECT_EQ(seen, (std::vector<int>{100, 150}));
    t->setMax(300);
    t->setPosition(250);
    EXPECT_EQ(slider(t)->value(), 250);
}

TEST_F(Slider, TheUsersMovesRunOnChangeLikeCodeAndStopAtTheEnds)
{
    TrackBar* t = bar(0, 255, 250);
    t->setLineSize(2);
    t->setPageSize(10);
    QSlider* s = slider(t);
    s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    s->triggerAction(QAbstractSlider::SliderPageStepAdd); // held at the end
    s->triggerAction(QAbstractSlider::SliderPageStepAdd); // already there: nothing
    s->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(seen, (std::vector<int>{252, 255, 245}));
    EXPECT_EQ(t->Position(), 245);

    // A drag: every value the thumb passes.
    s->setSliderDown(true);
    s->setSliderPosition(240);
    s->setSliderPosition(230);
    s->setSliderDown(false);
    EXPECT_EQ(t->Position(), 230);
    EXPECT_EQ(seen.back(), 230);

    // The handler may move the bar itself: that change runs it once more,
    // and the bar ends where the handler put it.
    seen.clear();
    t->OnChange = [&] {
        seen.push_back(t->Position());
        if (t->Position() == 100)
            t->setPosition(0);
    };
    s->setValue(100);
    EXPECT_EQ(seen, (std::vector<int>{100, 0}));
    EXPECT_EQ(t->Position(), 0);
    EXPECT_EQ(s->value(), 0);
}

TEST_F(Slider, TicksStepsAndTabStopReachTheWidget)
{
    TrackBar* t = bar(0, 255, 255);
    t->setFrequency(10);
    t->setLineSize(2);
    t->setPageSize(10);
    t->setTabStop(false);
    QSlider* s = slider(t);
    EXPECT_EQ(s->tickInterval(), 10);
    EXPECT_NE(s->tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(s->singleStep(), 2);
    EXPECT_EQ(s->pageStep(), 10);
    EXPECT_EQ(s->focusPolicy(), Qt::ClickFocus);
    t->setTabStop(true);
    EXPECT_EQ(s->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(seen.empty());
}

// OnKeyDown sees the key before the bar: a handler that takes it (key 0)
// keeps the bar's own step off, one that leaves it lets the bar step. A
// position the handler sets runs OnChange nested, and a change handler
// that sets the position again runs once more inside it.
TEST_F(Slider, OnKeyDownSeesTheKeyFirstAndItsPositionsRunOnChangeNested)
{
    TrackBar* t = bar(0, 100, 50);
    t->setLineSize(2);
    std::vector<std::string> order;
    t->OnChange = [&] {
        order.push_back("change " + std::to_string(t->Position()));
        if (t->Position() == 100)
            t->setPosition(1);
    };
    t->OnKeyDown = [&](int& key, ShiftState shift) {
        if (key == kVkShift)
            return;
        order.push_back("key " + std::to_string(key) + (shift.shift ? " shift" : ""));
        if (key == kVkRight && shift.shift) {
            t->setPosition(t->Position() + 60);
            order.push_back("after set");
            key = 0;
        }
    };
    testing::keyClick(t->widget(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(order, (std::vector<std::string>{"key 39 shift", "change 100", "change 1", "after set"}));
    EXPECT_EQ(t->Position(), 1);
    EXPECT_EQ(slider(t)->value(), 1);

    // A key the handler leaves goes on to the bar, which steps by its line
    // size.
    order.clear();
    testing::keyClick(t->widget(), Qt::Key_Right);
    EXPECT_EQ(order, (std::vector<std::string>{"key 39", "change 3"}));
    EXPECT_EQ(t->Position(), 3);
}

// A vertical bar has Min at its top and the down arrow steps toward Max;
// the selection shows as a band along the bar that follows SelStart and
// SelEnd, and setting it runs nothing.
TEST_F(Slider, AVerticalBarStepsDownwardAndShowsItsSelectionAsABand)
{
    TrackBar* t = bar(0, 1000, 0);
    t->setOrientation(TrackBar::Orientation::Vertical);
    t->setBounds(0, 0, 40, 400);
    form.setBounds(0, 0, 100, 420);
    form.Show();
    testing::keyClick(t->widget(), Qt::Key_Down);
    EXPECT_EQ(t->Position(), 1);
    testing::keyClick(t->widget(), Qt::Key_Up);
    EXPECT_EQ(t->Position(), 0);

    const auto bandRows = [&] {
        const QImage img = t->widget()->grab().toImage();
        const QColor band = t->widget()->palette().color(QPalette::Highlight);
        std::vector<int> rows;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == band) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    seen.clear();
    t->setSelStart(0);
    t->setSelEnd(100);
    const std::vector<int> top = bandRows();
    t->setSelStart(800);
    t->setSelEnd(900);
    const std::vector<int> low = bandRows();
    ASSERT_FALSE(top.empty());
    ASSERT_FALSE(low.empty());
    EXPECT_LT(top.back(), low.front()) << "a later selection stands lower on the bar";
    EXPECT_EQ(t->SelStart(), 800);
    EXPECT_EQ(t->SelEnd(), 900);
    EXPECT_TRUE(seen.empty());
}

} // namespace
} // namespace mirelo::ui
