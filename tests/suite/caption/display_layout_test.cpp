#include "suite/caption/display_layout.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

// A window of the metric edits alone: each shown value lands in its box,
// and every step the layout asks of the window is written down in order.
class FakeLayoutWindow final : public DisplayLayoutView {
public:
    ScrollState s;
    LayoutSize screen{1920, 1080};
    LayoutSize panel{800, 400};
    bool vertical = false;
    int lines = 20;
    int fontSize = 36;
    bool ticked = true;
    bool settled = true;
    std::map<MetricBox, int> boxes{{MetricBox::Rows, 6},           {MetricBox::Spacing, 60},
                                   {MetricBox::Step, 2},           {MetricBox::StepsPerLine, 30},
                                   {MetricBox::AccelThreshold, 5}, {MetricBox::AccelFactor, 2}};
    std::vector<std::pair<MetricBox, int>> shown;
    std::vector<std::string> steps;
    LayoutSize box{};
    int boxLeft = -1, boxTop = -1;
    std::string hint;
    int conversionText = -1, conversionBackground = -1;

    ScrollState& scroll() override { return s; }
    void placeWindow(int left, int top, int width, int height) override
    {
        step("window " + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
             std::to_string(height));
    }
    LayoutSize screenSize() const override { return screen; }
    LayoutSize panelSize() const override { return panel; }
    bool verticalWriting() const override { return vertical; }
    int displayLineCount() const override { return lines; }
    int displayFontSize() const override { return fontSize; }
    void setDisplayBoxBounds(int left, int top, int width, int height) override
    {
        boxLeft = left;
        boxTop = top;
        box = {width, height};
    }
    void sizeDisplayBox(int width, int height) override { box = {width, height}; }
    void moveDisplayBox(int left, int top) override
    {
        boxLeft = left;
        boxTop = top;
    }
    void makeScreenImages(int width, int height) override
    {
        step("images " + std::to_string(width) + "x" + std::to_string(height));
    }
    void clearCollector(int width) override { step("collector " + std::to_string(width)); }
    void redrawScreen1() override { step("redraw"); }
    int boxValue(MetricBox b) const override { return boxes.at(b); }
    void showInBox(MetricBox b, int value) override
    {
        boxes[b] = value;
        shown.emplace_back(b, value);
    }
    bool autoAdjustTicked() const override { return ticked; }
    bool autoAdjusts() const override { return ticked && settled; }
    void returnToSmoothScreen() override { step("smooth"); }
    void placePartsForSmoothScreen() override { step("parts"); }
    void colourConversion(int text, int background) override
    {
        conversionText = text;
        conversionBackground = background;
    }
    void unsettleLayout() override
    {
        settled = false;
        step("unsettled");
    }
    void hideKeyBox() override { step("key box hidden"); }
    void skipResizes(int count) override { step("skip " + std::to_string(count)); }
    void resetLineHistory() override { step("history"); }
    void setInputGroup(int group) override { step("group " + std::to_string(group)); }
    void putInputHint(const std::string& h) override { hint = h; }
    void startOwnState() override { step("own state"); }

private:
    void step(std::string what) { steps.push_back(std::move(what)); }
};

using Shown = std::vector<std::pair<MetricBox, int>>;

TEST(DisplayLayout, AutomaticMetricsFitTheFontIntoThePanel)
{
    struct Case {
        const char* name;
        int fontSize, panelWidth, panelHeight, step;
        bool vertical;
        int rows, spacing, stepsPerLine;
        Shown shown;
        LayoutSize box;
    };
    const Case cases[] = {
        // 36 points are 48 pixels: 400 / 48 = 8 rows, 48 / 2 = 24 steps.
        {"36 points", 36, 800, 400, 2, false, 8, 48, 24,
         {{MetricBox::Rows, 8}, {MetricBox::Spacing, 48}, {MetricBox::StepsPerLine, 24}}, {800, 400}},
        // A negative size is a pixel height already.
        {"-48 pixels", -48, 800, 400, 2, false, 8, 48, 24,
         {{MetricBox::Rows, 8}, {MetricBox::Spacing, 48}, {MetricBox::StepsPerLine, 24}}, {800, 400}},
        // A step that does not divide the spacing: whole steps per line.
        {"step 5", 36, 800, 400, 5, false, 8, 48, 9,
         {{MetricBox::Rows, 8}, {MetricBox::Spacing, 48}, {MetricBox::StepsPerLine, 9}}, {800, 400}},
        // Vertical writing: the rows run across the panel's width, the box
        // is as wide as the panel is high, and the spacing is shown first.
        {"vertical", 36, 800, 400, 2, true, 16, 48, 24,
         {{MetricBox::Spacing, 48}, {MetricBox::Rows, 16}, {MetricBox::StepsPerLine, 24}}, {400, 400}},
        // More rows than a screen shows are the most it shows.
        {"tiny font in a tall panel", -1, 800, 4000, 2, false, kMaxScreenRows, 1, 1,
         {{MetricBox::Rows, kMaxScreenRows}, {MetricBox::Spacing, 1}, {MetricBox::StepsPerLine, 1}}, {800, 4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLayoutWindow w;
        w.fontSize = c.fontSize;
        w.panel = {c.panelWidth, c.panelHeight};
        w.vertical = c.vertical;
        w.s.ScrollStep = c.step;
        DisplayLayout(w).autoAdjust();
        EXPECT_EQ(w.s.DisplayRows, c.rows);
        EXPECT_EQ(w.s.LineSpacing, c.spacing);
        EXPECT_EQ(w.s.StepsPerLine, c.stepsPerLine);
        EXPECT_EQ(w.shown, c.shown);
        EXPECT_EQ(w.box.width, c.box.width);
        EXPECT_EQ(w.box.height, c.box.height);
        EXPECT_EQ(w.steps, std::vector<std::string>{"redraw"});
    }
}

TEST(DisplayLayout, AutomaticMetricsLeaveTheScrollAloneWhenNoRowCanBeWorkedOut)
{
    struct Case {
        const char* name;
        bool ticked, settled;
        int fontSize, panelHeight;
        bool boxSized;
    };
    const Case cases[] = {
        {"unticked", false, true, 36, 400, false},
        {"before the start-up timer", true, false, 36, 400, false},
        {"a font of no size", true, true, 0, 400, true},
        {"a panel lower than one row", true, true, 36, 47, true},
        {"a panel of nothing", true, true, 36, 0, true},
        {"a size of billions of pixels", true, true, 2000000000, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLayoutWindow w;
        w.ticked = c.ticked;
        w.settled = c.settled;
        w.fontSize = c.fontSize;
        w.panel = {800, c.panelHeight};
        const ScrollState before = w.s;
        DisplayLayout(w).autoAdjust();
        EXPECT_EQ(w.s.DisplayRows, before.DisplayRows);
        EXPECT_EQ(w.s.LineSpacing, before.LineSpacing);
        EXPECT_EQ(w.s.StepsPerLine, before.StepsPerLine);
        EXPECT_TRUE(w.shown.empty());
        EXPECT_TRUE(w.steps.empty());
        // The box still follows the panel it stands for.
        EXPECT_EQ(w.box.height, c.boxSized ? c.panelHeight : 0);
    }
}

TEST(DisplayLayout, SpacingFromTheRowsThenBackToTheSmoothScreen)
{
    struct Case {
        const char* name;
        int rows, step;
        bool ticked, vertical;
        int spacing, scrollStep, stepsPerLine;
        Shown shown;
    };
    const Case cases[] = {
        // 400 / 8 = 50 at step 3: 16 steps, the step box back at the base.
        {"8 rows, step 3", 8, 3, false, false, 50, 3, 16,
         {{MetricBox::Spacing, 50}, {MetricBox::StepsPerLine, 16}, {MetricBox::Step, 2}}},
        // With the automatic metrics ticked the spacing is whole steps.
        {"ticked", 8, 3, true, false, 48, 3, 16,
         {{MetricBox::Spacing, 50}, {MetricBox::StepsPerLine, 16}, {MetricBox::Spacing, 48}, {MetricBox::Step, 2}}},
        // A step beyond the spacing becomes the spacing.
        {"step beyond", 8, 70, false, false, 50, 50, 1,
         {{MetricBox::Spacing, 50}, {MetricBox::Step, 50}, {MetricBox::StepsPerLine, 1}, {MetricBox::Step, 2}}},
        // No rows count as one: the spacing is the whole panel.
        {"no rows", 0, 2, false, false, 400, 2, 200,
         {{MetricBox::Spacing, 400}, {MetricBox::StepsPerLine, 200}, {MetricBox::Step, 2}}},
        // More rows than pixels: still a spacing of one.
        {"rows beyond the pixels", 1000, 2, false, false, 1, 1, 1,
         {{MetricBox::Spacing, 1}, {MetricBox::Step, 1}, {MetricBox::StepsPerLine, 1}, {MetricBox::Step, 2}}},
        // Vertical writing: the panel's width over the rows.
        {"vertical", 8, 2, false, true, 100, 2, 50,
         {{MetricBox::Spacing, 100}, {MetricBox::StepsPerLine, 50}, {MetricBox::Step, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLayoutWindow w;
        w.s.DisplayRows = c.rows;
        w.s.ScrollStep = c.step;
        w.s.BaseStep = 2;
        w.s.Accelerating = true;
        w.s.ShownLine = 3;
        w.s.SubStep = 7;
        w.ticked = c.ticked;
        w.vertical = c.vertical;
        DisplayLayout(w).autoLineSpacing();
        EXPECT_EQ(w.s.LineSpacing, c.spacing);
        EXPECT_EQ(w.s.ScrollStep, c.scrollStep);
        EXPECT_EQ(w.s.StepsPerLine, c.stepsPerLine);
        EXPECT_EQ(w.shown, c.shown);
        EXPECT_FALSE(w.s.Accelerating);
        // Parked below the screen, the scroll at rest at the buffer's end.
        EXPECT_EQ(w.boxLeft, 0);
        EXPECT_EQ(w.boxTop, 1080 + kBeyondScreen);
        EXPECT_EQ(w.s.ShownLine, 20);
        EXPECT_EQ(w.s.LineCount, 20);
        EXPECT_EQ(w.s.SubStep, 0);
        EXPECT_EQ(w.steps, (std::vector<std::string>{"smooth", "redraw", "parts"}));
        // Turned, the box is as wide as the panel is high; otherwise its
        // size stays.
        EXPECT_EQ(w.box.width, c.vertical ? 400 : 0);
    }
}

TEST(DisplayLayout, TheLayoutAtCreationTakesTheBoxesWithinTheirBounds)
{
    FakeLayoutWindow w;
    w.boxes = {{MetricBox::Rows, 300},         {MetricBox::Spacing, 0},      {MetricBox::Step, -4},
               {MetricBox::StepsPerLine, 99}, {MetricBox::AccelThreshold, 7}, {MetricBox::AccelFactor, 3}};
    // Ticked, as in the form: the start-up timer has not settled anything.
    w.settled = false;
    w.s.ScreenMode = 1;
    w.s.Image2Mode = true;
    w.s.Accelerating = true;
    w.s.SubStep = 4;
    DisplayLayout(w).init();

    EXPECT_EQ(w.s.DisplayRows, kMaxScreenRows);
    EXPECT_EQ(w.s.LineSpacing, 1);
    EXPECT_EQ(w.s.ScrollStep, 1);
    EXPECT_EQ(w.s.StepsPerLine, 1);
    EXPECT_EQ(w.s.AccelThreshold, 7);
    EXPECT_EQ(w.s.AccelFactor, 3);
    EXPECT_EQ(w.s.BaseStep, 1);
    EXPECT_FALSE(w.s.Accelerating);
    EXPECT_EQ(w.s.ScreenMode, 0);
    EXPECT_FALSE(w.s.Image2Mode);
    EXPECT_EQ(w.s.ShownLine, 20);
    EXPECT_EQ(w.s.SubStep, 0);
    EXPECT_EQ(w.boxLeft, 0);
    EXPECT_EQ(w.boxTop, 0);
    EXPECT_EQ(w.box.width, 800);
    EXPECT_EQ(w.box.height, 400);
    EXPECT_EQ(w.hint, text::sj("入力部　（Enter：表示に流す、Ctrl+Enter：入力部内で改行、ESC：消去、Ctrl+Z：消去取消）"));
    EXPECT_EQ(w.conversionText, 0xFF0000);
    EXPECT_EQ(w.conversionBackground, 0xFFFFFF);
    // The automatic metrics changed nothing; the program's own state comes
    // last.
    EXPECT_TRUE(w.shown.empty());
    EXPECT_EQ(w.steps, (std::vector<std::string>{"window 0,0 640x480", "images 1940x1100", "collector 800", "unsettled",
                                                 "key box hidden", "skip 0", "history", "group 1", "own state"}));
}

} // namespace
} // namespace mirelo::caption
