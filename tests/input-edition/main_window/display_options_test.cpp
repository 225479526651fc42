// The input edition's display options: the frameless display on the
// function keys of Edit77, the cursor cycle, the desktop cover, the fonts
// and colours of the display and of the parts, the page and explanation
// colours of the fifteen windows, and the input-page pairs.
#include "fixtures.h"

#include "suite/caption/frameless_screen.h"
#include "platform/ui/form_layout.h"

#include <QImage>

#include <set>

namespace mirelo::testing {
namespace {

// Colours hold red in the lowest byte and blue in the third, so 0x0000FF is red. Reading them as
// RRGGBB would turn kRed into blue.
constexpr ui::Color kRed = 0x0000FF, kGreen = 0x00FF00;

// Repacks a Qt pixel, which keeps red in its third byte, into the ui::Color order, so the result
// compares directly with kRed, kGreen or a control's color(). Pure red gives 255 | 0 | 0 =
// 0x0000FF. Alpha is dropped.
ui::Color colourAt(const ui::Bitmap& b, int x, int y)
{
    // The point must lie inside the image: outside it Qt only warns and returns a number that is
    // no colour of the picture.
    const QRgb p = b.image().pixel(x, y);
    return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
}

struct DisplayOptions : SettledInput {
    // Sends a key straight to Edit77's handler, which takes the code by reference and zeroes it
    // when it has used the key. Pass false where the key is expected to go on unhandled.
    void key(int vk, bool consumed = true)
    {
        int k = vk;
        w().Edit77KeyDown(k, {});
        EXPECT_EQ(k == 0, consumed) << vk;
    }
    bool framed() { return w().PageControl1->Visible(); }
};

TEST_F(DisplayOptions, F1TwiceGoesFramelessAndBackWithTheAutoAdjustTickAsItWas)
{
    // Both states of the tick are run because F1 clears CheckBox67 either way: only
    // SavedAutoAdjust can tell the way back what to restore. The rounds share one window, so each
    // must leave it framed.
    for (bool autoAdjust : {true, false}) {
        SCOPED_TRACE(autoAdjust);
        w().CheckBox67->setChecked(autoAdjust);
        // Ticked so that the check after F1 proves that going frameless switches it off. The
        // dialogs are cleared afterwards, so the notice counted below can come only from F1.
        w().CheckBox50->setChecked(true);
        a.dialogs.clear();
        key(ui::kVkF1);
        EXPECT_FALSE(framed());
        EXPECT_TRUE(w().Screen.scroll().Image2Mode);
        EXPECT_TRUE(w().Image2->Visible());
        EXPECT_FALSE(w().Image1->Visible());
        EXPECT_TRUE(w().BorderNone());
        EXPECT_FALSE(w().CheckBox67->Checked()) << "the bare window's metrics come from F3";
        EXPECT_FALSE(w().CheckBox50->Checked());
        EXPECT_EQ(w().SavedAutoAdjust, autoAdjust);
        EXPECT_EQ(a.dialogs.countContaining(sj("タグを消します。")), 1);

        // The two resize events of the border change only resize the images.
        EXPECT_EQ(w().ResizeSkipCount, 2);
        // "1" stands in as a value no layout would write. The skip count of 2 lets two FormResize
        // calls pass without touching it, although Image2 still follows the window's width; the
        // third call finds the count used up and writes the real height.
        w().Edit19->setText("1");
        w().FormResize();
        w().FormResize();
        EXPECT_EQ(w().Edit19->Text(), "1");
        EXPECT_EQ(w().Image2->Width(), w().Width());
        w().FormResize();
        EXPECT_EQ(w().Edit19->Text(), text::intToStr(w().Height()));

        key(ui::kVkF1);
        EXPECT_TRUE(framed());
        EXPECT_FALSE(w().Screen.scroll().Image2Mode);
        EXPECT_FALSE(w().BorderNone());
        EXPECT_EQ(w().CheckBox67->Checked(), autoAdjust);
        EXPECT_EQ(a.dialogs.countContaining(sj("タグを消します。")), 1) << "no notice on the way back";
        // The next round expects exactly 2 after its own F1, so nothing from the return to the
        // frame may be left in the count.
        w().ResizeSkipCount = 0;
    }
}

TEST_F(DisplayOptions, F1IsRefusedInTheWordProcessorScreen)
{
    w().Button12->Click();
    // The refused key still counts as consumed, so F1 does not go on to anything else.
    key(ui::kVkF1);
    EXPECT_EQ(a.dialogs.count(sj("ワープロ画面の時は、「枠なし」にできません。")), 1);
    EXPECT_TRUE(framed());
    EXPECT_FALSE(w().BorderNone());
    // A refusal must not leave skips behind: no border change follows to use them up, and the next
    // real resizes would go without their layout.
    EXPECT_EQ(w().ResizeSkipCount, 0);
    // Called directly to see the result the key handler hides: 1 means refused, with or without
    // the notice.
    EXPECT_EQ(w().ToggleFrameless(), 1);
    w().CheckBox19->setChecked(false);
    a.dialogs.clear();
    EXPECT_EQ(w().ToggleFrameless(), 1);
    EXPECT_TRUE(a.dialogs.shown.empty()) << "silent without the warning switch";
}

TEST_F(DisplayOptions, F3FitsRowsAndSpacingToTheWindowAndOneRowMoreFrameless)
{
    // The numbers below hold only for this height and font size, so a changed default stops the
    // test here instead of failing in the arithmetic.
    ASSERT_EQ(w().Height(), 480);
    ASSERT_EQ(w().RichEdit2->font().Size, 36);
    key(ui::kVkF3);
    const caption::ScrollState& s = w().Screen.scroll();
    // Seven rows of 68 pixels make 476 and would fit in 480, but the framed window takes one
    // fewer, 6 rows or 408 pixels. The 34 steps per line move two pixels each.
    EXPECT_EQ(s.DisplayRows, 6);
    EXPECT_EQ(s.LineSpacing, 68);
    EXPECT_EQ(s.StepsPerLine, 34);
    EXPECT_EQ(w().Edit8->Text(), "6");
    EXPECT_EQ(w().Edit12->Text(), "68");
    EXPECT_EQ(w().Edit10->Text(), "34");
    key(ui::kVkF1);
    // F1 has just cleared CheckBox67, so this F3 works by the tick saved in SavedAutoAdjust. With
    // the frame gone it uses the seventh row.
    key(ui::kVkF3);
    EXPECT_EQ(s.DisplayRows, 7);
    EXPECT_EQ(s.LineSpacing, 68);

    // Without the tick, now or saved: the notice, and the key goes on.
    key(ui::kVkF1);
    // Both are cleared because either one is enough for F3 to work, and F1 on the way back has
    // just put the tick back from the saved value.
    w().CheckBox67->setChecked(false);
    w().SavedAutoAdjust = false;
    a.dialogs.clear();
    key(ui::kVkF3, false);
    EXPECT_EQ(a.dialogs.count(sj("「表示１」ページの「行間を自動調整する」のチェックが入ってません。  ")), 1);
}

TEST_F(DisplayOptions, FramelessMetricsNeverDivideByZeroAndKeepAtLeastOneRowAndStep)
{
    struct Case {
        int fontSize, height;
    };
    // In turn: a font of no size, a window of no height, a window lower than one row, and a
    // negative font size.
    for (const Case c : {Case{0, 480}, Case{36, 0}, Case{36, 10}, Case{-1, 480}}) {
        SCOPED_TRACE(std::to_string(c.fontSize) + " pt, " + std::to_string(c.height) + " px");
        // Fits the metrics to the sound font and height first, so that each case has known good
        // values to fall back on.
        key(ui::kVkF3);
        ui::FontSpec f = w().RichEdit2->font();
        f.Size = c.fontSize;
        w().RichEdit2->setFont(f);
        w().setHeight(c.height);
        const caption::ScrollState& s = w().Screen.scroll();
        // Copied by value: s refers to the live state, which the next F3 may change.
        const caption::ScrollMetrics good{s.DisplayRows, s.LineSpacing, s.StepsPerLine};
        key(ui::kVkF3);
        // Asks the window for its height instead of using the case's, as the window need not
        // accept 0. Where it does not, only the lower bounds below apply.
        if (c.fontSize == 0 || w().Height() < 1) {
            EXPECT_EQ((caption::ScrollMetrics{s.DisplayRows, s.LineSpacing, s.StepsPerLine}), good)
                << "the last good values stay";
        }
        EXPECT_GE(s.DisplayRows, 1);
        EXPECT_GE(s.StepsPerLine, 1);
        EXPECT_GE(s.LineSpacing, 1);
        // Height and font go back together, since the F3 that opens the next round takes its good
        // values from them.
        w().setHeight(480);
        f.Size = 36;
        w().RichEdit2->setFont(f);
    }
}

TEST_F(DisplayOptions, ThreeClicksOnTheScreenReturnToTheArrow)
{
    // This click must not advance the cycle unseen either: the first one after the tick still
    // gives the hand.
    w().Image1Click();
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::Default) << "only while クリックすると消える is ticked";
    w().CheckBox68->setChecked(true);
    for (ui::Cursor expected : {ui::Cursor::HandPoint, ui::Cursor::None, ui::Cursor::Default}) {
        w().Image1Click();
        EXPECT_EQ(w().Panel6->Cursor(), expected);
        EXPECT_EQ(w().Cursor(), expected);
    }
    // Both images share one cycle: it stood at the arrow after three clicks on Image1, so a click
    // on Image2 gives the hand.
    w().Image2Click();
    EXPECT_EQ(w().Cursor(), ui::Cursor::HandPoint);
    // Unticking in mid-cycle has to restore the arrow itself, because clicks no longer change the
    // cursor from then on.
    w().CheckBox68->setChecked(false);
    EXPECT_EQ(w().Cursor(), ui::Cursor::Default);
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::Default);
}

TEST_F(DisplayOptions, TheDisplayBackgroundFillsOnlyTheClientAreaAndACancelChangesNothing)
{
    const ui::Color before = w().RichEdit2->color();
    w().Button2Click(); // no answer: cancelled
    EXPECT_EQ(w().RichEdit2->color(), before);
    EXPECT_EQ(w().ColorDialog1.Color, before);

    // Each queued answer serves one dialog; with the queue empty a dialog counts as cancelled.
    a.dialogs.colorAnswers.push_back(kRed);
    w().Button2Click();
    EXPECT_EQ(w().RichEdit2->color(), kRed);
    const ui::Bitmap& side = w().Image2->Picture();
    // The bitmap has to be wider than the window, or the pixel 5 beyond the right edge, which must
    // keep the old colour, would not exist.
    ASSERT_GT(side.Width(), w().Width());
    EXPECT_EQ(colourAt(side, 5, 5), kRed);
    EXPECT_EQ(colourAt(side, w().Width() - 1, w().Height() - 1), kRed);
    EXPECT_EQ(colourAt(side, w().Width() + 5, w().Height() + 5), before);
    EXPECT_EQ(w().PageControl1->ActivePage(), w().TabSheet1);
}

TEST_F(DisplayOptions, FontsOfTheDisplayAndOfThePartsAndTheirCancels)
{
    const ui::FontSpec display = w().RichEdit2->font();
    const ui::FontSpec parts = w().RichEdit1->font();
    w().Button1Click();
    w().Button3Click();
    w().Button4Click();
    EXPECT_EQ(w().RichEdit2->font(), display);
    EXPECT_EQ(w().RichEdit1->font(), parts);

    // Starts from the parts' font so that only name and size differ from what the boxes already
    // have.
    ui::FontSpec big = parts;
    big.Name = sj("ＭＳ ゴシック");
    big.Size = 24;
    a.dialogs.fontAnswers.push_back(big);
    w().Button1Click();
    EXPECT_EQ(w().RichEdit2->font().Name, big.Name);
    EXPECT_EQ(w().Memo3->font().Name, big.Name);

    const int inputHeight = w().RichEdit1->Height();
    a.dialogs.fontAnswers.push_back(big);
    w().Button3Click();
    // The choice reaches the input boxes of two windows, so the sub-input window must stay in step
    // with the main one.
    input::TForm14& sub = p().subInputWindow();
    for (ui::RichEdit* box : {w().RichEdit1, w().RichEdit27, sub.RichEdit1, sub.RichEdit2})
        EXPECT_EQ(box->font().Size, 24) << box->Name();
    EXPECT_GT(w().RichEdit1->Height(), inputHeight) << "the parts laid out for the larger font";

    a.dialogs.colorAnswers.push_back(kGreen);
    w().Button4Click();
    for (ui::RichEdit* box : {w().RichEdit1, w().RichEdit27, sub.RichEdit1, sub.RichEdit2})
        EXPECT_EQ(box->color(), kGreen) << box->Name();
    // The input part's normal colour from now on.
    w().Button12->Click();
    // With the click before it this is the second, the state in which the input part is clRed; the
    // third click must bring back the green just chosen, not the colour from before it.
    w().Button12->Click();
    w().Button12->Click();
    EXPECT_EQ(w().RichEdit1->color(), kGreen);
}

TEST_F(DisplayOptions, PageColoursReachAllFifteenWindows)
{
    input::InputEditionProgram& pr = p();
    const std::vector<ui::Form*> windows{
        &w(), &pr.eightPersonMonitorWindow(), &pr.templatePreRollMonitorWindow(), &pr.functionKeyMemoWindow(),
        &pr.liaisonWindow(), &pr.heldLinesMonitorWindow(), &pr.desktopCoverWindow(), &pr.templatePreRollWindow(),
        &pr.subInputWindow(), &pr.telopWindow(), &pr.correctionMonitorWindow(), &pr.slidePreRollSenderWindow(),
        &pr.internetWindow(), &pr.checkPaletteWindow(), &pr.karaokeRemoteWindow()};
    // A set drops duplicates, so a window listed twice by mistake would give fewer than 15 and
    // leave another one unchecked.
    ASSERT_EQ(std::set<ui::Form*>(windows.begin(), windows.end()).size(), 15u);

    w().Button69Click(); // cancelled
    for (ui::Form* f : windows)
        EXPECT_NE(f->color(), kGreen);
    a.dialogs.colorAnswers.push_back(kGreen);
    w().Button69Click();
    for (ui::Form* f : windows)
        EXPECT_EQ(f->color(), kGreen) << f->Name();
    EXPECT_TRUE(w().Visible());

    a.dialogs.colorAnswers.push_back(kRed);
    w().Button70Click();
    for (ui::Form* f : windows)
        EXPECT_EQ(f->font().Color, kRed) << f->Name();
}

// Labels "Label<from>" to "Label<to>".
std::set<std::string> named(std::initializer_list<std::pair<int, int>> ranges)
{
    // Both ends of a range count: {{1, 2}, {131, 131}} gives Label1, Label2 and Label131.
    std::set<std::string> out;
    for (const auto& [from, to] : ranges)
        for (int i = from; i <= to; ++i)
            out.insert("Label" + std::to_string(i));
    return out;
}

// Visits the labels below a control at every depth, since they may sit on pages and panels and not
// on the form itself. The starting control is not visited.
template <typename Visit>
void eachLabel(const ui::Control& c, const Visit& visit)
{
    for (const auto& child : c.children()) {
        if (const auto* l = dynamic_cast<const ui::Label*>(child.get()))
            visit(*l);
        eachLabel(*child, visit);
    }
}

TEST_F(DisplayOptions, ExplanationColourSetsExactlyTheListedLabels)
{
    input::InputEditionProgram& pr = p();
    // Each tool window's list, and the main window's labels that keep
    // their colours.
    const std::vector<std::pair<ui::Form*, std::set<std::string>>> lists{
        {&pr.eightPersonMonitorWindow(), named({{1, 2}, {131, 131}})},
        {&pr.templatePreRollMonitorWindow(), named({{1, 3}})},
        {&pr.functionKeyMemoWindow(), named({{1, 3}, {117, 129}, {135, 135}, {164, 164}})},
        {&pr.liaisonWindow(), named({{1, 5}})},
        {&pr.templatePreRollWindow(), named({{1, 18}, {20, 20}})},
        {&pr.subInputWindow(), named({{1, 2}, {5, 5}, {58, 58}, {161, 161}})},
        {&pr.telopWindow(), named({{1, 25}})},
        {&pr.slidePreRollSenderWindow(), named({{1, 4}, {17, 17}, {30, 30}})},
        {&pr.internetWindow(), named({{1, 9}, {11, 15}, {17, 30}})},
        {&pr.checkPaletteWindow(), named({{1, 3}})},
        {&pr.karaokeRemoteWindow(), named({{1, 7}})},
        // Listed nowhere: none of its labels follow.
        {&pr.heldLinesMonitorWindow(), {}},
    };
    // The reverse of the lists above: these labels stay as they are and the rest of the main
    // window's follow. The ranges name 65 labels, all between 1 and 200, which the count below
    // relies on.
    const std::set<std::string> mainKeeps = named({{111, 115}, {117, 133}, {137, 137}, {141, 141}, {144, 145},
                                                   {147, 147}, {149, 165}, {168, 168}, {171, 171}, {174, 192}});
    // Every window gets the labels Label1 to Label200 beside its own.
    for (int i = 1; i <= 200; ++i)
        ui::place<ui::Label>(&w(), ("Label" + std::to_string(i)).c_str(), 0, 0, 10, 10, std::string("x"));
    // The labels added go well past each list, so a colour that reaches too far shows up as surely
    // as one that misses a label.
    for (const auto& [f, names] : lists)
        for (int i = 1; i <= 200; ++i)
            ui::place<ui::Label>(f, ("Label" + std::to_string(i)).c_str(), 0, 0, 10, 10, std::string("x"));

    w().SetExplanationTextColor(kRed);
    int mainFollowing = 0;
    // The windows' own labels are checked by name too, but only the added ones, known by their
    // caption "x", are counted.
    eachLabel(w(), [&](const ui::Label& l) {
        const bool follows = l.font().Color == kRed;
        EXPECT_EQ(follows, !mainKeeps.contains(l.Name())) << l.Name();
        if (follows && l.Caption() == "x")
            ++mainFollowing;
    });
    // 200 - 65 = 135. The count also fails if the walk finds no labels, when the checks inside it
    // would pass unseen.
    EXPECT_EQ(mainFollowing, 200 - static_cast<int>(mainKeeps.size()));
    for (const auto& [f, names] : lists)
        eachLabel(*f, [&](const ui::Label& l) {
            // Compares both ways: a listed label must be red and an unlisted one must not. The
            // empty list of the held-lines monitor therefore demands no red at all.
            EXPECT_EQ(l.font().Color == kRed, names.contains(l.Name())) << f->Name() << " " << l.Name();
        });
}

TEST_F(DisplayOptions, TheOneColourCoverFillsThePrimaryScreenBehindTheMainWindow)
{
    input::TForm9& cover = p().desktopCoverWindow();
    a.dialogs.colorAnswers.push_back(kGreen);
    // Choosing the colour only stores it; the cover appears when CheckBox9 is ticked.
    w().Button8Click();
    EXPECT_FALSE(cover.Visible());
    w().CheckBox9->setChecked(true);
    EXPECT_TRUE(cover.Visible());
    EXPECT_TRUE(cover.BorderNone());
    EXPECT_EQ(cover.Left(), 0);
    EXPECT_EQ(cover.Top(), 0);
    EXPECT_EQ(cover.Width(), a.screens.primary().width);
    EXPECT_EQ(cover.Height(), a.screens.primary().height);
    const ui::Bitmap& picture = cover.Image1->Picture();
    EXPECT_EQ(picture.Width(), cover.Width());
    EXPECT_EQ(colourAt(picture, 0, 0), kGreen);
    // The opposite corner shows that the fill reaches the whole picture, not just its start.
    EXPECT_EQ(colourAt(picture, picture.Width() - 1, picture.Height() - 1), kGreen);
    EXPECT_TRUE(w().Visible());

    // "カバー色" takes the cover down; a cancelled choice keeps its colour.
    w().Button8Click();
    EXPECT_FALSE(w().CheckBox9->Checked());
    EXPECT_FALSE(cover.Visible());
    w().CheckBox9->setChecked(true);
    EXPECT_EQ(colourAt(cover.Image1->Picture(), 0, 0), kGreen);
}

TEST_F(DisplayOptions, TheInputPagePairsKeepEachOtherConsistent)
{
    // CheckBox36 depends on CheckBox35: ticked alone it is taken back with a notice, and clearing
    // CheckBox35 later clears it as well.
    w().CheckBox36->setChecked(true);
    EXPECT_FALSE(w().CheckBox36->Checked());
    EXPECT_EQ(a.dialogs.countContaining(sj("「入力部内で改行する」のチェックを入れてください。")), 1);
    w().CheckBox35->setChecked(true);
    w().CheckBox36->setChecked(true);
    EXPECT_TRUE(w().CheckBox36->Checked());
    w().CheckBox35->setChecked(false);
    EXPECT_FALSE(w().CheckBox36->Checked());

    struct Case {
        const char* typed;
        int position;
        bool error;
    };
    // The order matters: "x" is expected to leave the 20 that the case before it set.
    for (const Case c : {Case{"20", 20, false}, Case{"x", 20, true}, Case{"7", 7, false}}) {
        a.dialogs.clear();
        w().Edit16->setText(c.typed);
        EXPECT_EQ(w().UpDown3->Position(), c.position) << c.typed;
        EXPECT_EQ(a.dialogs.countContaining(sj(" は整数ではありません")), c.error ? 1 : 0) << c.typed;
    }
    w().UpDown3->setPosition(30);
    // The other direction: the click handler copies the position into Edit16.
    w().UpDown3Click();
    EXPECT_EQ(w().Edit16->Text(), "30");
}

TEST_F(DisplayOptions, TheReceiveNoticeExplainsItselfWhenTicked)
{
    w().CheckBox69->setChecked(true);
    EXPECT_EQ(a.dialogs.countContaining(sj("表示部に文字が表示されるとタスクバーのアイコンが点滅して")), 1);
    w().CheckBox69->setChecked(false);
    // Still the one dialog from ticking: switching the notice off says nothing.
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

} // namespace
} // namespace mirelo::testing
