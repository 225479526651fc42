#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/up_down.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <climits>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;
using Dir = UpDown::Direction;

class Spinner : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    int clicks = 0;

    UpDown* spinner(int min, int max, int position)
    {
        auto* u = Control::create<UpDown>(&form, "UpDown1", min, max, position);
        u->OnClick = [this] { ++clicks; };
        return u;
    }
};

TEST_F(Spinner, PositionFromCodeIsHeldInItsRangeAndRunsNothing)
{
    const struct {
        int min, max, set, position;
    } cases[] = {
        {1, 9999, 60, 60},      {1, 9999, 9999, 9999}, {1, 9999, 0, 1},         {1, 9999, -5, 1},
        {1, 9999, 20000, 9999}, {2, 100, 1, 2},        {1, 9999, INT_MAX, 9999}, {0, 100, INT_MIN, 0},
    };
    for (const auto& c : cases) {
        UpDown* u = spinner(c.min, c.max, c.min);
        u->setPosition(c.set);
        EXPECT_EQ(u->Position(), c.position) << c.min << ".." << c.max << " set " << c.set;
    }
    EXPECT_EQ(clicks, 0);

    // A range set later takes the position into it, also silently; one set
    // the wrong way round holds its Min rather than nothing.
    UpDown* u = spinner(1, 9999, 500);
    u->setMax(100);
    EXPECT_EQ(u->Position(), 100);
    u->setMin(200);
    EXPECT_EQ(u->Position(), 200);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Control::create<UpDown>(&form, "UpDown2", 1, 100, 700)->Position(), 100) << "made in range";
}

TEST_F(Spinner, ClicksStepByTheIncrementWithinTheRangeWithoutWrappingAndAlwaysRunOnClick)
{
    const struct {
        int min, max, from;
        Dir dir;
        int to;
    } cases[] = {
        {1, 9999, 60, Dir::Up, 61},      {1, 9999, 60, Dir::Down, 59},
        {1, 9999, 9999, Dir::Up, 9999},  // at the end: it stays, and the click still counts
        {1, 9999, 1, Dir::Down, 1},      // never wraps round to the other end
        {2, 100, 2, Dir::Down, 2},       {0, INT_MAX, INT_MAX, Dir::Up, INT_MAX},
        {INT_MIN, 0, INT_MIN, Dir::Down, INT_MIN},
    };
    for (const auto& c : cases) {
        UpDown* u = spinner(c.min, c.max, c.from);
        int seen = INT_MIN;
        u->OnClick = [&] {
            ++clicks;
            seen = u->Position();
        };
        const int before = clicks;
        u->Click(c.dir);
        EXPECT_EQ(u->Position(), c.to) << c.min << ".." << c.max << " from " << c.from;
        EXPECT_EQ(seen, c.to) << "the handler sees the new position";
        EXPECT_EQ(clicks, before + 1);
    }

    UpDown* u = spinner(0, 100, 10);
    u->setIncrement(5);
    u->Click(Dir::Up);
    EXPECT_EQ(u->Position(), 15);
    u->Click(Dir::Down);
    u->Click(Dir::Down);
    u->Click(Dir::Down);
    EXPECT_EQ(u->Position(), 0);
}

TEST_F(Spinner, TheArrowButtonsAreTheUsersClicksAndADisabledSpinnerTakesNone)
{
    UpDown* u = spinner(1, 9999, 30);
    auto* up = u->widget()->findChild<QToolButton*>(QStringLiteral("up"));
    auto* down = u->widget()->findChild<QToolButton*>(QStringLiteral("down"));
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    up->click();
    up->click();
    down->click();
    EXPECT_EQ(u->Position(), 31);
    EXPECT_EQ(clicks, 3);

    u->setEnabled(false);
    up->click();
    u->Click(Dir::Up);
    EXPECT_EQ(u->Position(), 31);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Spinner, OnChangingRunsBeforeTheUsersArrowMovesAndNeverFromCode)
{
    UpDown* u = spinner(0, 10, 10);
    std::vector<int> seen;
    u->OnChanging = [&] { seen.push_back(u->Position()); };
    u->OnClick = [&] { seen.push_back(100 + u->Position()); };
    u->Click(Dir::Down);
    // At the end of the range the arrow still runs both.
    u->Click(Dir::Up);
    u->Click(Dir::Up);
    EXPECT_EQ(seen, (std::vector<int>{10, 109, 9, 110, 10, 110}));
    seen.clear();
    u->setPosition(3);
    u->setEnabled(false);
    u->Click(Dir::Up);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Spinner, TheEditFollowsAClickAndTheSpinnerATypedValueThatTheEditKeeps)
{
    auto* edit = Control::create<Edit>(&form, "Edit1", sj("6"));
    UpDown* u = spinner(1, 9999, 6);
    int changes = 0;
    edit->OnChange = [&] {
        ++changes;
        followEdit(*u, *edit);
    };
    u->OnClick = [&] { writePositionInto(*u, *edit); };

    u->Click(Dir::Up);
    EXPECT_EQ(edit->Text(), "7");
    EXPECT_EQ(changes, 1);
    // At the end of the range the text is already the position: no change.
    u->setPosition(9999);
    edit->setText("9999");
    changes = 0;
    u->Click(Dir::Up);
    EXPECT_EQ(changes, 0);

    // Typed beyond the range: the edit keeps it, the spinner holds its end.
    edit->setText("20000");
    EXPECT_EQ(edit->Text(), "20000");
    EXPECT_EQ(u->Position(), 9999);
    // Clicking from there writes the spinner's own value.
    u->Click(Dir::Down);
    EXPECT_EQ(edit->Text(), "9998");

    // Not an integer: the conversion error, shown by the trampoline once,
    // and the spinner keeps its position.
    edit->setText(sj("あ"));
    EXPECT_EQ(u->Position(), 9998);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "'" + sj("あ") + "'" + sj(" は整数ではありません"));
}

} // namespace
} // namespace mirelo::ui
