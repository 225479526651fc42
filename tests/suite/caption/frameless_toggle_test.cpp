/*
 * Drives the switch between the framed window and the bare screen against a fake window that logs
 * the calls it gets. The toggle reads the fake's frame state to pick a direction, and the fake
 * flips that state when a screen is shown, so a second toggle goes back. The tick and its saved
 * copy are plain fields, compared after the switch, while the log pins the order of the steps. A
 * refused switch has to leave all of this as it was.
 */
#include "suite/caption/frameless_toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

// A window that writes down each step the switch asks of it, with the tick
// of the automatic metrics as the program's own steps see it.
class FakeFramelessWindow final : public FramelessView {
public:
    ScrollState s;
    bool pagesShown = true;
    bool ticked = true;
    bool saved = false;
    std::vector<std::string> steps;

    ScrollState& scroll() override { return s; }
    bool framed() const override { return pagesShown; }
    void refuseOnWordProcessorScreen() override { steps.push_back("refused"); }
    void skipResizes(int count) override { steps.push_back("skip " + std::to_string(count)); }
    void showBareScreen() override
    {
        pagesShown = false;
        steps.push_back("bare");
    }
    void showFramedScreen() override
    {
        pagesShown = true;
        steps.push_back("framed");
    }
    void stopScroll() override { steps.push_back("stop"); }
    // The tick is written into the log at the moment of the call. Were it saved and taken off
    // before the program's own steps, the entry would read 0 and the "bare, ticked" case would
    // fail.
    void bareScreenShown() override { steps.push_back(std::string("own bare, ticked ") + (ticked ? "1" : "0")); }
    void framedScreenShown() override { steps.push_back(std::string("own framed, ticked ") + (ticked ? "1" : "0")); }
    void framelessNoticeDue() override { steps.push_back("notice"); }
    bool autoAdjustTicked() const override { return ticked; }
    // Setting the tick leaves no log entry, so its place in the order shows only through the two
    // "own" steps.
    void setAutoAdjustTicked(bool on) override { ticked = on; }
    bool savedAutoAdjust() const override { return saved; }
    void setSavedAutoAdjust(bool on) override { saved = on; }
    void redrawScreen1() override { steps.push_back("redraw 1"); }
    void redrawScreen2() override { steps.push_back("redraw 2"); }
};

using Steps = std::vector<std::string>;

TEST(FramelessToggle, EachSwitchSavesOrBringsBackTheTickOfTheAutomaticMetrics)
{
    struct Case {
        const char* name;
        bool framed, ticked, saved, forgets;
        Steps steps;
        bool tickedAfter, savedAfter, bareImage;
    };
    const Case cases[] = {
        // Going bare: the program's own steps still see the tick, which is
        // then saved and taken off, and both screens are drawn.
        {"bare, ticked", true, true, false, true,
         {"skip 2", "bare", "stop", "own bare, ticked 1", "redraw 1", "redraw 2", "notice"}, false, true, true},
        {"bare, unticked", true, false, true, true,
         {"skip 2", "bare", "stop", "own bare, ticked 0", "redraw 1", "redraw 2", "notice"}, false, false, true},
        // Back to the frame: the saved tick comes back after the program's
        // own steps; one program forgets it then, the other keeps it.
        {"framed, forgets", false, false, true, true, {"skip 2", "framed", "stop", "own framed, ticked 0"}, true,
         false, false},
        {"framed, keeps", false, false, true, false, {"skip 2", "framed", "stop", "own framed, ticked 0"}, true, true,
         false},
        {"framed, nothing saved", false, false, false, true, {"skip 2", "framed", "stop", "own framed, ticked 0"},
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFramelessWindow w;
        w.pagesShown = c.framed;
        w.ticked = c.ticked;
        w.saved = c.saved;
        // Image2Mode starts out matching the frame, so the value expected afterwards is reached
        // only if the switch changes it.
        w.s.Image2Mode = !c.framed;
        w.s.SubStep = 5;
        // False means the switch went through; a refusal returns true.
        EXPECT_FALSE(FramelessToggle(w, c.forgets).toggle());
        EXPECT_EQ(w.steps, c.steps);
        EXPECT_EQ(w.ticked, c.tickedAfter);
        EXPECT_EQ(w.saved, c.savedAfter);
        EXPECT_EQ(w.s.Image2Mode, c.bareImage);
        EXPECT_EQ(w.s.SubStep, 0);
    }
}

TEST(FramelessToggle, TwiceLeavesTheWindowFramedWithTheTickAsItWas)
{
    // When the saved tick is kept, it is still set after the return, yet the next switch to bare
    // overwrites it with the current tick, as the "bare, unticked" case shows.
    for (const bool forgets : {true, false})
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(testing::Message() << "forgets " << forgets << ", ticked " << ticked);
            FakeFramelessWindow w;
            w.ticked = ticked;
            FramelessToggle toggle(w, forgets);
            toggle.toggle();
            toggle.toggle();
            EXPECT_TRUE(w.pagesShown);
            EXPECT_EQ(w.ticked, ticked);
            EXPECT_FALSE(w.s.Image2Mode);
        }
}

TEST(FramelessToggle, TheWordProcessorScreenRefusesAndNothingChanges)
{
    for (const bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "framed" : "bare");
        FakeFramelessWindow w;
        w.pagesShown = framed;
        w.s.ScreenMode = 1;
        w.s.Image2Mode = !framed;
        w.s.SubStep = 5;
        EXPECT_TRUE(FramelessToggle(w, true).toggle());
        // Not even "skip 2" is logged, so the refusal has to come before the first step of a
        // switch.
        EXPECT_EQ(w.steps, Steps{"refused"});
        EXPECT_EQ(w.pagesShown, framed);
        EXPECT_TRUE(w.ticked);
        EXPECT_EQ(w.s.Image2Mode, !framed);
        // A completed switch would have set SubStep to 0; the 5 shows that the scroll position was
        // not touched.
        EXPECT_EQ(w.s.SubStep, 5);
    }
}

} // namespace
} // namespace mirelo::caption
