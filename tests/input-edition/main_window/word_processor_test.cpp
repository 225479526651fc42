// The word-processor screen of the input edition: its three states on the
// caption of "ワ", the rewrite block "送" sends to the members (and what a
// display edition shows of it), "再" back to the smooth screen, and the
// input layouts with their row counts and slide markers.
#include "fixtures.h"

#include "../../display-edition/station.h"

#include "suite/lan/rewrites.h"

#include <QApplication>

namespace mirelo::testing {
namespace {

// Drives the word-processor screen through its buttons and reads the result from the controls, the
// scroll state and the datagrams sent. Button12 enters the screen and then switches between "止"
// and "動", Button13 leads back to the smooth screen, and Button14 sends the last rows as a
// rewrite. The state lives in the window, so a table of cases within one test either builds on the
// row before or puts things back at its end. Later tests cover the input layouts, the row counts
// and the slide markers.
constexpr int kRewrite = 6713;

using Lines = std::vector<std::string>;

// Input edition A with display edition D (.20) as its one ticked member.
struct WordProcessor : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(d.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        input::Tvesk2e& w = a.w();
        w.CheckBox6->setChecked(true);
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.20", true}});
        // The box is emptied and the clock run before the record of sent datagrams is cleared, so
        // that rewritesSent does not pick up anything from the start.
        w.RichEdit2->clear();
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
        d.dialogs.clear();
    }
    input::Tvesk2e& w() { return a.w(); }
    // Hands the lines straight to the window, as if they had been received, with no sender on the
    // LAN.
    void show(const Lines& lines)
    {
        for (const std::string& l : lines)
            w().ShowReceivedText(l);
        lan.clock.runUntilIdle();
    }
    // Everything sent to the rewrite port since the last clearSent. D is the one ticked member, so
    // a line appears once and not once per member.
    Lines rewritesSent()
    {
        Lines out;
        for (const net::SentRecord& r : sentTo(lan, kRewrite))
            out.push_back(r.bytes);
        return out;
    }
    std::string state() { return w().Button12->Caption(); }
};

TEST_F(WordProcessor, TheCaptionOfWaWalksThroughTheThreeStatesAndSaiReturnsFromEach)
{
    // What is expected after the click. The rows form one walk: each starts in the state the row
    // before it left. "再" is pressed once from "止" and once from "動".
    struct Step {
        const char* click; // "ワ" (Button12) or "再" (Button13)
        const char* caption;
        int screenMode;
        bool correction, inputTabStop, inputRed;
    };
    const Step steps[] = {
        {"ワ", "止", 1, false, true, false}, {"ワ", "動", 1, true, false, true},
        {"ワ", "止", 1, false, true, false}, {"再", "ワ", 0, false, true, false},
        {"ワ", "止", 1, false, true, false}, {"ワ", "動", 1, true, false, true},
        {"再", "ワ", 0, false, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.click) + " -> " + s.caption);
        (sj(s.click) == sj("ワ") ? w().Button12 : w().Button13)->Click();
        EXPECT_EQ(state(), sj(s.caption));
        EXPECT_EQ(w().Screen.scroll().ScreenMode, s.screenMode);
        // CheckBox85 is on in "動" alone. There the input box also drops out of the tab order and
        // turns red.
        EXPECT_EQ(w().CheckBox85->Checked(), s.correction);
        EXPECT_EQ(w().RichEdit1->TabStop(), s.inputTabStop);
        EXPECT_EQ(w().RichEdit1->color() == ui::clRed, s.inputRed);
        EXPECT_EQ(w().Button14->Visible(), s.screenMode == 1) << "送 shows in the word-processor screen only";
        EXPECT_EQ(w().RichEdit2->TabStop(), s.screenMode == 1);
        // Compares two truths: Top is 0 in the word-processor screen and anything else outside it.
        EXPECT_EQ(w().RichEdit2->Top() == 0, s.screenMode == 1) << "the box over the panel, else out of sight";
    }
}

TEST_F(WordProcessor, SoSendsTheLastRowsLinesThenTheEndLineAndTheDisplayEditionShowsThemAtOnce)
{
    // Eight lines against a screen of six rows: "l1" and "l2" fall off the top, and the empty
    // fourth line counts as a row and goes out as "$null$".
    show({"l1", "l2", "l3", "", "l5", "l6", "l7", "l8"});
    ASSERT_EQ(w().RowsSetting, 6);
    // Kept for the last check: a rewrite must not change the display's own number of rows.
    const int dRows = d.w().Screen.scroll().DisplayRows;
    w().Button12->Click();
    w().Button14->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(rewritesSent(), (Lines{"l3", "$null$", "l5", "l6", "l7", "l8", sj("＜エラー＞行数違い！")}));

    const Lines shown = paragraphs(d.w().RichEdit2->Text());
    ASSERT_GE(shown.size(), 6u);
    // Only the last six are compared, as D's box may hold other paragraphs above the block.
    EXPECT_EQ(Lines(shown.end() - 6, shown.end()), (Lines{"l3", "", "l5", "l6", "l7", "l8"}));
    const caption::ScrollState& ds = d.w().Screen.scroll();
    EXPECT_EQ(ds.ShownLine, ds.LineCount) << "no line left to scroll in";
    EXPECT_EQ(d.w().Timer1->Interval(), 0);
    EXPECT_EQ(ds.DisplayRows, dRows);
}

TEST_F(WordProcessor, SoWhileEditingFirstReturnsToTyping)
{
    show({"a", "b"});
    w().Button12->Click();
    // The second click goes from "止" on to "動", the editing state this test needs.
    w().Button12->Click();
    ASSERT_EQ(state(), sj("動"));
    w().Button14->Click();
    EXPECT_EQ(state(), sj("止"));
    EXPECT_FALSE(w().CheckBox85->Checked());
    EXPECT_TRUE(w().RichEdit1->TabStop());
    // Out of "動" the red gives way to the colour chosen in ColorDialog2.
    EXPECT_EQ(w().RichEdit1->color(), w().ColorDialog2.Color);
    EXPECT_EQ(rewritesSent().back(), sj("＜エラー＞行数違い！"));
}

TEST_F(WordProcessor, TheEndMarkIsNotSentAndStandsAgainAfterwards)
{
    // With joins off, "x" and "y" stay separate lines and the mark "■" stands in a paragraph of
    // its own. With joins on, only the empty line breaks, and the mark "◆" hangs on the end of
    // "y".
    struct Case {
        bool joins; // "空行のみ改行"
        Lines received;
        Lines sentTail; // the last lines before the end line
        std::string lastShown;
    };
    const Case cases[] = {
        {false, {"x", "y"}, {"x", "y"}, sj("■")},
        {true, {"x", "", "y"}, {"x", "y"}, "y" + sj("◆")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joins);
        w().CheckBox8->setChecked(c.joins);
        w().CheckBox50->setChecked(true);
        w().RichEdit2->setText("\r\n" + sj("■") + "\r\n");
        show(c.received);
        lan.lan.clearSent();
        // Taken with the mark already standing, so the comparison below covers its place as well
        // as the text.
        const std::string before = w().RichEdit2->Text();
        w().Button12->Click();
        w().Button14->Click();
        const Lines sent = rewritesSent();
        // The screen's rows, then the end line.
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(w().RowsSetting) + 1);
        // The last element is the end line, so these are the two before it. In the second case the
        // plain "y" also proves that "◆" was taken off.
        EXPECT_EQ(Lines(sent.end() - 3, sent.end() - 1), c.sentTail);
        for (const std::string& s : sent)
            EXPECT_EQ(s.find(sj("■")), std::string::npos) << s;
        EXPECT_EQ(w().RichEdit2->Text(), before) << "the mark is back where it was";
        EXPECT_EQ(paragraphs(w().RichEdit2->Text()).back(), c.lastShown);
        // Back to the smooth screen, or the next case's click on Button12 would lead to "動"
        // instead of "止". The tick and the text go too, so the next case starts like the first.
        w().Button13->Click();
        w().CheckBox50->setChecked(false);
        w().RichEdit2->clear();
    }
}

TEST_F(WordProcessor, SaiWhileAcceleratedPutsTheBaseStepBack)
{
    w().Button12->Click();
    caption::ScrollState& s = w().Screen.scroll();
    // Set by hand before the step is typed. The ASSERT then holds that the 4 typed while
    // accelerating left BaseStep at 2, the value Button13 has to restore.
    s.Accelerating = true;
    w().Edit9->setText("4");
    ASSERT_EQ(s.BaseStep, 2);
    w().Button13->Click();
    EXPECT_FALSE(s.Accelerating);
    EXPECT_EQ(w().Edit9->Text(), "2");
    EXPECT_EQ(s.ScrollStep, 2);
}

TEST_F(WordProcessor, TheLayoutButtonsHideAndShowTheCursorAndTheParts)
{
    // Layout 0 comes up twice, so that it is also entered from layout 1 and left for layout 2.
    struct Case {
        ui::Button* input::Tvesk2e::*button;
        int layout;
        ui::Cursor cursor;
        bool panel, monitor, keyBox;
    };
    const Case cases[] = {
        {&input::Tvesk2e::Button16, 0, ui::Cursor::None, false, false, true},
        {&input::Tvesk2e::Button15, 1, ui::Cursor::Default, true, false, false},
        {&input::Tvesk2e::Button16, 0, ui::Cursor::None, false, false, true},
        {&input::Tvesk2e::Button17, 2, ui::Cursor::Default, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        (w().*c.button)->Click();
        EXPECT_EQ(w().InputLayout, c.layout);
        EXPECT_EQ(w().Panel6->Cursor(), c.cursor);
        EXPECT_EQ(w().Cursor(), c.cursor);
        EXPECT_EQ(w().Panel1->Visible(), c.panel);
        // RichEdit27 lies out of sight whenever Panel1 is hidden, whatever its own flag says, so
        // the two are read together.
        EXPECT_EQ(w().Panel1->Visible() && w().RichEdit27->Visible(), c.monitor);
        EXPECT_EQ(w().Edit77->Visible(), c.keyBox);
        if (c.layout != 0) {
            EXPECT_EQ(w().RichEdit1->Left(), c.layout == 1 ? 50 : 0);
        }
    }
    // One message for each of the two clicks on Button16. The other layouts add none.
    EXPECT_EQ(a.dialogs.countContaining(sj("表示専用（「０人」）")), 2);
}

TEST_F(WordProcessor, RowCountsSizeThePartsAndANonIntegerChangesNothing)
{
    // The parts' fonts of 11 points the program starts with are 15 pixels
    // high: rows of 24.
    struct Case {
        ui::Edit* input::Tvesk2e::*box;
        const char* typed;
        bool error;
        int monitorHeight, inputHeight, panelHeight, monitorPosition, inputPosition;
    };
    const Case cases[] = {
        {&input::Tvesk2e::Edit6, "2", false, 48, 24, 75, 2, 1},
        {&input::Tvesk2e::Edit96, "3", false, 24, 72, 99, 1, 3},
        {&input::Tvesk2e::Edit6, "0", false, 0, 24, 27, 0, 1},
        {&input::Tvesk2e::Edit6, "x", true, 24, 24, 51, 1, 1},
        {&input::Tvesk2e::Edit96, "1.5", true, 24, 24, 51, 1, 1},
        {&input::Tvesk2e::Edit96, "", false, 24, 24, 51, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both boxes go back to one row first, so a refused entry must leave 24, 24 and 51. The
        // dialogs are cleared after that, so only the typed text can add to the count.
        w().Edit6->setText("1");
        w().Edit96->setText("1");
        a.dialogs.clear();
        (w().*c.box)->setText(c.typed);
        EXPECT_EQ(a.dialogs.countContaining(sj(" は整数ではありません")), c.error ? 1 : 0);
        EXPECT_EQ(w().RichEdit27->Height(), c.monitorHeight);
        EXPECT_EQ(w().RichEdit1->Height(), c.inputHeight);
        EXPECT_EQ(w().Panel1->Height(), c.panelHeight);
        EXPECT_EQ(w().UpDown1->Position(), c.monitorPosition);
        EXPECT_EQ(w().UpDown2->Position(), c.inputPosition);
    }
    w().Edit96->setText("1");
    // Now the other way: the position is set and the click handler carries it to the box, which
    // resizes the part to 4 rows of 24, or 96.
    w().UpDown1->setPosition(4);
    w().UpDown1Click();
    EXPECT_EQ(w().Edit6->Text(), "4");
    EXPECT_EQ(w().RichEdit27->Height(), 96);
}

TEST_F(WordProcessor, SlideMarkersKeepTheirLeastWidth)
{
    // Panel22 never gets narrower than 50 and Panel23 than 20. A smaller width is raised to that,
    // a larger one is kept.
    struct Case {
        ui::Panel* input::Tvesk2e::*marker;
        int set, kept;
    };
    const Case cases[] = {
        {&input::Tvesk2e::Panel22, 30, 50}, {&input::Tvesk2e::Panel22, 60, 60}, {&input::Tvesk2e::Panel22, 0, 50},
        {&input::Tvesk2e::Panel23, 10, 20}, {&input::Tvesk2e::Panel23, 30, 30},
    };
    for (const Case& c : cases) {
        (w().*c.marker)->setWidth(c.set);
        EXPECT_EQ((w().*c.marker)->Width(), c.kept) << c.set;
    }
}

TEST_F(WordProcessor, APressOnTheMonitorPartMovesTheFocusToTheInputPart)
{
    // Qt gives keyboard focus only within the active window, so the window is activated and the
    // events processed before the focus is checked.
    w().widget()->activateWindow();
    QApplication::processEvents();
    w().RichEdit27->SetFocus();
    ASSERT_TRUE(w().RichEdit27->Focused());
    ASSERT_TRUE(w().RichEdit27->OnMouseDown);
    // The handler is called directly, without a mouse event, so the test covers the handler and
    // not the way to it.
    w().RichEdit27->OnMouseDown();
    EXPECT_TRUE(w().RichEdit1->Focused());
}

} // namespace
} // namespace mirelo::testing
