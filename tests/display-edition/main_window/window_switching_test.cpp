// The tool windows reached from the main window: the hidden Ctrl shortcuts
// that bring an open one to the front, the buttons that open them, the
// liaison window's font and colours, the monitor part's focus rule, the
// pad's stage under the captions and the end of a cut-sheet placement.
#include "fixtures.h"

#include "suite/lan/port_plan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace mirelo::testing {
namespace {

using Switching = SettledDisplay;

// The hidden menu items a window carries, by name.
std::vector<const ui::MenuItem*> menuOf(const ui::Form& w)
{
    // Only direct children are looked at, and they come back in the order the form holds them. The
    // name and caption test compares whole lists, so it depends on that order. The pointers still
    // belong to the form, so they must not outlive it.
    std::vector<const ui::MenuItem*> out;
    for (const auto& c : w.children())
        if (auto* m = dynamic_cast<const ui::MenuItem*>(c.get()))
            out.push_back(m);
    return out;
}

// Gives the first item whose shortcut equals the letter, or null when there is none. A caller that
// is not sure of the key has to check before clicking.
const ui::MenuItem* itemWithKey(const ui::Form& w, char key)
{
    for (const ui::MenuItem* m : menuOf(w))
        if (m->ShortCut() == key)
            return m;
    return nullptr;
}

// Each key is clicked twice, once with its window closed and once with it open, so one pass shows
// both that a closed window is left alone and that an open one comes forward.
TEST_F(Switching, EachShortcutRaisesItsWindowOnlyWhileItIsOpenAndCtrlDAlwaysShowsTheMainWindow)
{
    display::ScoreboardProgram& prog = p();
    // The keys are plain letters because itemWithKey compares them directly with ShortCut().
    struct Case {
        char key;
        ui::Form* window;
    } cases[] = {
        {'F', &prog.functionKeyMemoWindow()}, {'R', &prog.liaisonWindow()},        {'K', &prog.karaokeRemoteWindow()},
        {'8', &prog.eightPersonMonitorWindow()}, {'O', &prog.telopWindow()},      {'I', &prog.remoteSettingsWindow()},
        {'L', &prog.slidePreRollWindow()},      {'T', &prog.scoreSheetWindow()},   {'U', &prog.scoreFormatWindow()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        const ui::MenuItem* item = itemWithKey(w(), c.key);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->Visible());
        // The window has to start hidden, or the check after the click would say nothing about the
        // shortcut. The Hide at the end of the pass leaves it closed again.
        ASSERT_FALSE(c.window->Visible());
        // menuOf hands out const items because it takes the form as const, so the cast is needed
        // to click one.
        const_cast<ui::MenuItem*>(item)->Click();
        EXPECT_FALSE(c.window->Visible()) << "a hidden window stays hidden";
        c.window->Show();
        // The main window is shown after the tool window so that it lies in front. Without this
        // the tool window could already be active, and the check below would pass with no help
        // from the shortcut.
        w().Show();
        QApplication::processEvents();
        const_cast<ui::MenuItem*>(item)->Click();
        QApplication::processEvents();
        EXPECT_TRUE(c.window->Visible());
        EXPECT_EQ(QApplication::activeWindow(), c.window->widget());
        c.window->Hide();
    }
    // The main window is hidden first, which is where D differs from the other keys: their click
    // leaves a hidden window hidden, while this one must show it.
    w().Hide();
    const_cast<ui::MenuItem*>(itemWithKey(w(), 'D'))->Click();
    EXPECT_TRUE(w().Visible());
}

TEST_F(Switching, TheToolWindowsCarryTheFirstEightItemsAndOnlyTheMainWindowTheScoreItems)
{
    // Pairs of item name and caption, compared letter for letter and in order. A changed spelling,
    // or an item added in another place, fails the test.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"hkey_main", "heky__main"},     {"hkey_fkeymemo", "hkey_fkeymemo"}, {"hkeyrenraku1", "hkey_renraku"},
        {"hkeykaraoki1", "hkey_karaoki"}, {"hkey8nin1", "hkey_8nin"},       {"hkeyterop1", "hkey_osirase"},
        {"hkeysettei1", "hkey_settei"},  {"hkeyslide1", "hkey_slide"},
    };
    auto namesOf = [](const ui::Form& f) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const ui::MenuItem* m : menuOf(f))
            out.emplace_back(m->Name(), m->Caption());
        return out;
    };
    // The main window's list is the same eight pairs followed by two more, ten in all, so the
    // score items must come last.
    auto withScores = expected;
    withScores.emplace_back("hkeytaikai1", "hkey_taikai");
    withScores.emplace_back("hkeykaikaiF1", "hkey_kaikaiF");
    EXPECT_EQ(namesOf(w()), withScores);
    // The list type is spelled out because the windows are of different classes, and a plain
    // braced list of their addresses would have no common type to deduce.
    for (const ui::Form* f : std::initializer_list<const ui::Form*>{
             &p().eightPersonMonitorWindow(), &p().slidePreRollWindow(), &p().functionKeyMemoWindow(),
             &p().liaisonWindow(), &p().karaokeRemoteWindow(), &p().remoteSettingsWindow(), &p().telopWindow()})
        EXPECT_EQ(namesOf(*f), expected) << f->Name();
    // The score sheet and score format windows belong here too: T and U reach them from the main
    // window, but they carry no items themselves.
    for (const ui::Form* f : std::initializer_list<const ui::Form*>{
             &p().desktopCoverWindow(), &p().webCoverWindow(), &p().secondMonitorWindow(), &p().handwritingPadWindow(),
             &p().scoreSheetWindow(), &p().scoreFormatWindow(), &p().rubySenderWindow()})
        EXPECT_TRUE(menuOf(*f).empty()) << f->Name();
}

// The key goes through a real key event on a focused edit box, not through the item's Click, so
// this also covers the way from the keyboard to the hidden item.
TEST_F(Switching, CtrlRTypedInAToolWindowBringsTheOpenLiaisonWindowToTheFront)
{
    display::TForm5& memo = p().functionKeyMemoWindow();
    display::TForm6& liaison = p().liaisonWindow();
    memo.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(memo.widget()));
    memo.Edit45->SetFocus();
    QTest::keyClick(memo.Edit45->widget(), Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(liaison.Visible());

    liaison.Show();
    // Showing the memo window again puts it back in front of the liaison window just opened.
    // Otherwise the liaison window might be active already and the last wait would prove nothing.
    memo.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(memo.widget()));
    memo.Edit45->SetFocus();
    QTest::keyClick(memo.Edit45->widget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitForWindowActive(liaison.widget()));
    // The box is not cleared between the two key presses, so this covers both: neither the press
    // with the window closed nor the one with it open may leave text behind.
    EXPECT_EQ(memo.Edit45->Text(), "");
}

TEST_F(Switching, TheButtonsOpenTheirWindowsAndSetWhatTheySet)
{
    display::ScoreboardProgram& prog = p();
    w().Show();
    // A corner away from 0, 0 tells an offset from a fixed place. With 50, 60 the memo window is
    // expected at x 75 and y 140 after both clicks.
    w().setBounds(50, 60, 640, 480);

    // Cleared first, so that the tick found after the click must come from the button.
    w().CheckBox12->setChecked(false);
    w().Button45->Click();
    EXPECT_TRUE(prog.eightPersonMonitorWindow().Visible());
    EXPECT_TRUE(w().CheckBox12->Checked());

    // The same offset from the main window's corner, each time.
    for (int i = 0; i < 2; ++i) {
        w().Button52->Click();
        EXPECT_TRUE(prog.functionKeyMemoWindow().Visible());
        EXPECT_EQ(prog.functionKeyMemoWindow().widget()->x(), w().Left() + 25);
        EXPECT_EQ(prog.functionKeyMemoWindow().widget()->y(), w().Top() + 80);
    }

    w().Button90->Click();
    EXPECT_TRUE(prog.karaokeRemoteWindow().Visible());
    w().Button97->Click();
    EXPECT_TRUE(prog.telopWindow().Visible());

    // Unlike the memo window, this one goes to the screen's own corner whatever the main window's
    // place, and takes over the main window's width.
    w().Button11->Click();
    const ui::Form& remote = prog.remoteSettingsWindow();
    EXPECT_TRUE(remote.Visible());
    EXPECT_EQ(remote.widget()->pos(), QPoint(0, 0));
    EXPECT_EQ(remote.Width(), w().Width());

    w().Button74->Click();
    EXPECT_TRUE(prog.handwritingPadWindow().Visible());
    // The pad's control is checked by width and its picture by height, both against the caption
    // image, since the overlay is laid on the screen one to one.
    EXPECT_EQ(prog.handwritingPadWindow().Image1->Width(), w().Image1->Width());
    EXPECT_EQ(prog.handwritingPadWindow().Image1->Picture().Height(), w().Image1->Height());

    w().Button75->Click();
    EXPECT_TRUE(prog.scoreSheetWindow().Visible());
    EXPECT_TRUE(prog.scoreFormatWindow().Visible());

    w().Button86->Click();
    EXPECT_TRUE(prog.liaisonWindow().Visible());
    // Focus arrives through the event loop, so it is waited for, up to two seconds, instead of
    // being read straight after the click.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return prog.liaisonWindow().RichEdit1->Focused(); }, 2000));
}

TEST_F(Switching, TheFrontSwitchesMakeTheirWindowsStayOnTopOrNormal)
{
    display::ScoreboardProgram& prog = p();
    struct Case {
        ui::CheckBox* box;
        std::vector<const ui::Form*> windows;
        bool onAtStart;
    } cases[] = {
        {w().CheckBox14, {&prog.eightPersonMonitorWindow()}, true},
        {w().CheckBox48, {&prog.slidePreRollWindow()}, false},
        {w().CheckBox57, {&prog.scoreSheetWindow(), &prog.scoreFormatWindow()}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->Name());
        EXPECT_EQ(c.box->Checked(), c.onAtStart);
        // The opposite of the starting state comes first, so that each setChecked is a real
        // change. CheckBox14 starts on, so it goes off and then on, and ends as it was found.
        for (bool on : {!c.onAtStart, c.onAtStart}) {
            c.box->setChecked(on);
            for (const ui::Form* f : c.windows)
                EXPECT_EQ(f->FormStyle(), on ? ui::Form::Style::StayOnTop : ui::Form::Style::Normal) << f->Name();
        }
    }
}

TEST_F(Switching, TheLiaisonButtonsDressBothBoxesAndTheReceiptColourPassesAfterTwoSeconds)
{
    display::TForm6& l = p().liaisonWindow();
    // Starts from the box's present font and changes the size alone; the checks then compare the
    // whole font, so the other properties must come through the dialog unchanged.
    ui::FontSpec font = l.RichEdit1->font();
    font.Size = 20;
    a.dialogs.fontAnswers.push_back(font);
    w().Button87->Click();
    EXPECT_EQ(l.RichEdit1->font(), font);
    EXPECT_EQ(l.RichEdit2->font(), font);

    // This becomes the standing colour, the one both boxes must return to once the receipt colour
    // has passed. The answer is queued before the click because the click asks for it at once.
    a.dialogs.colorAnswers.push_back(0x00FFFF);
    w().Button89->Click();
    EXPECT_EQ(l.RichEdit1->color(), 0x00FFFF);
    EXPECT_EQ(l.RichEdit2->color(), 0x00FFFF);

    a.dialogs.colorAnswers.push_back(0x0000FF);
    w().Button88->Click();
    EXPECT_EQ(l.ColorDialog1.Color, 0x0000FF);
    EXPECT_EQ(l.RichEdit1->color(), 0x0000FF);
    EXPECT_EQ(l.RichEdit2->color(), 0x0000FF);
    lan.clock.advance(1990);
    EXPECT_EQ(l.RichEdit1->color(), 0x0000FF);
    // 1990 and 20 make 2010 ms, so the change back must fall between those two readings, around
    // the 2000 ms mark. An interval of 0 afterwards means the timer has stopped and will not fire
    // again.
    lan.clock.advance(20);
    EXPECT_EQ(l.RichEdit1->color(), 0x00FFFF);
    EXPECT_EQ(l.RichEdit2->color(), 0x00FFFF);
    EXPECT_EQ(l.Timer1->Interval(), 0);

    // A cancel changes nothing.
    w().Button88->Click();
    // The queued answers are used up by now, so this dialog ends without one. The boxes keep the
    // standing colour and the timer is not started.
    EXPECT_EQ(l.RichEdit1->color(), 0x00FFFF);
    EXPECT_EQ(l.Timer1->Interval(), 0);
}

TEST_F(Switching, TheSlideButtonOpensTheSlideWindowOverTheSlideDisplayOnlyWhenItShowsHere)
{
    display::TForm3& slide = p().slidePreRollWindow();
    w().Show();
    // Another page is chosen first, so that finding TabSheet1 active afterwards shows the button's
    // doing.
    w().PageControl1->setActivePage(w().TabAux);
    w().CheckBox67->setChecked(false);
    slide.CheckBox11->setChecked(false);
    w().Button10->Click();
    EXPECT_TRUE(slide.Visible());
    EXPECT_FALSE(w().savedAutoAdjust());
    EXPECT_FALSE(w().autoAdjustBeforeSlides());
    EXPECT_TRUE(w().PageControl1->Visible()) << "no slide display";
    EXPECT_EQ(w().PageControl1->ActivePage(), w().TabSheet1);
    // One tick is 300 ms, so the eight ticks run below take 2400 ms.
    EXPECT_EQ(slide.Timer1->Interval(), 300);
    // The tab walk runs its eight ticks once and stops the timer.
    lan.clock.advance(300 * 8);
    EXPECT_EQ(slide.Timer1->Interval(), 0);
    slide.Hide();

    w().CheckBox67->setChecked(true);
    slide.CheckBox11->setChecked(true);
    w().Button10->Click();
    EXPECT_TRUE(w().autoAdjustBeforeSlides());
    EXPECT_FALSE(w().PageControl1->Visible());
    EXPECT_FALSE(w().Image1->Visible());
    EXPECT_TRUE(w().Image2->Visible());
    EXPECT_TRUE(w().Screen.scroll().Image2Mode);
    EXPECT_TRUE(w().BorderNone());
    // The bare slide screen has no input parts and no running caption scroll; an interval of 0 is
    // a stopped timer.
    EXPECT_EQ(w().inputterCount(), 0);
    EXPECT_EQ(w().Timer1->Interval(), 0);
    // Armed again, the sequence that has run stops at its first tick.
    lan.clock.advance(300);
    EXPECT_EQ(slide.Timer1->Interval(), 0);

    // Closing the slide window brings the frame back with the automatic
    // metrics of before.
    w().CheckBox67->setChecked(false);
    // CheckBox67 was cleared just above, so the tick found at the end can come only from the value
    // kept when the slides were opened.
    slide.Close();
    EXPECT_FALSE(slide.Visible());
    EXPECT_TRUE(w().PageControl1->Visible());
    EXPECT_FALSE(w().Screen.scroll().Image2Mode);
    EXPECT_FALSE(w().BorderNone());
    EXPECT_TRUE(w().CheckBox67->Checked());
}

TEST_F(Switching, TheSlideScreensWayBackGivesTheFramedWindowBackAsItWasAndASaveMeanwhileWritesIt)
{
    display::TForm3& slide = p().slidePreRollWindow();
    w().Show();
    w().CheckBox67->setChecked(false);
    w().Edit8->setText("6");
    w().Edit12->setText("60");
    lan.clock.runUntilIdle();
    // Holds both the texts in the boxes and the values in force, so a way back that restores one
    // without the other is noticed. The defaulted comparison covers every field.
    struct Framed {
        int inputters, panel, rows, spacing, width, height;
        std::string rowsBox, spacingBox;
        bool operator==(const Framed&) const = default;
    };
    const auto now = [&] {
        const caption::ScrollState& s = w().Screen.scroll();
        return Framed{w().inputterCount(), w().Panel1->Height(), s.DisplayRows, s.LineSpacing, w().Width(),
                      w().Height(), w().Edit8->Text(), w().Edit12->Text()};
    };
    const Framed before = now();
    ASSERT_EQ(before.inputters, 2);

    // The second pass enters the slide screen from the frame the first pass gave back, so it also
    // shows that the way back leaves a state that can be entered again.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "F1 on the slide screen" : "the slide window closed");
        slide.CheckBox11->setChecked(true);
        w().Button10->Click();
        ASSERT_TRUE(w().BorderNone());
        EXPECT_NE(w().RichEdit3->Text().find(sj("スライド画面でＦ１キーを押します")), std::string::npos)
            << "the bare screen does not say how to get back";
        // The slide screen's own rows, as a page or F3 makes them.
        w().Edit8->setText("9");
        w().Edit12->setText("48");
        lan.clock.runUntilIdle();
        // Makes sure the slide screen really differs from the snapshot; otherwise the comparison
        // after the return would pass without anything being restored.
        ASSERT_NE(now(), before);

        // A save now writes the framed window's layout.
        w().SettingsMemo->clear();
        w().SaveSettingsToMemo();
        const std::string saved = w().SettingsMemo->Text();
        // The line break in front ties the number to the start of a line, and the closing colon
        // keeps 6 from matching 60. The boxes hold 9 and 48 at this moment, so 6 and 60 must come
        // from the kept layout.
        EXPECT_NE(saved.find("\r\n004:6:"), std::string::npos);
        EXPECT_NE(saved.find("\r\n005:60:"), std::string::npos);
        EXPECT_NE(saved.find("\r\n011:2:"), std::string::npos);

        if (byKey) {
            int key = ui::kVkF1;
            w().Edit77KeyDown(key);
        } else {
            slide.Close();
        }
        lan.clock.runUntilIdle();
        EXPECT_FALSE(w().BorderNone());
        EXPECT_EQ(now(), before);
        EXPECT_TRUE(w().RichEdit1->Visible()) << "no input part";
        slide.Hide();
    }
}

TEST_F(Switching, APressOnTheMonitorPartPutsTheFocusIntoTheInputPart)
{
    w().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w().widget()));
    // The handler is called directly, without a mouse event. The window had to be active first,
    // because a control gets the keyboard focus only in an active window.
    w().RichEdit27->OnMouseDown();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return w().RichEdit1->Focused(); }, 2000));
}

// ---------------------------------------------------------------------------
// The handwriting pad on the caption screen

struct Handwriting : PairedDisplays {
    display::TFpad_input& pad() { return aStation.program->handwritingPadWindow(); }
    // Control and picture get the same size, so a pixel of the picture is a pixel of the control.
    // The brush is left solid in the given colour, and a caller that paints a second area has to
    // set its own.
    void fillImage(ui::Image& image, int width, int height, ui::Color c)
    {
        image.setBounds(0, 0, width, height);
        image.Picture().setSize(width, height);
        image.Picture().Canvas().Brush.Color = c;
        image.Picture().Canvas().Brush.Style = ui::BrushStyle::Solid;
        image.Picture().Canvas().FillRect(ui::Rect{0, 0, width, height});
    }
};

TEST_F(Handwriting, TheOverlayIsTheStageWhileThePadShowsHereAndTheBackgroundPictureOtherwise)
{
    display::Tvesk2e& w = a();
    const int width = w.Image1->Width(), height = w.Image1->Height();
    fillImage(*pad().Image1, width, height, 0x00FF00);
    pad().Image1->Picture().Canvas().Brush.Color = 0x0000FF;
    // The mark covers pixels 0 to 3 both ways, so 0, 0 lies inside it and 5, 5 outside.
    pad().Image1->Picture().Canvas().FillRect(ui::Rect{0, 0, 4, 4});
    // A small background: stretched over the whole screen.
    fillImage(*w.Image3, 8, 6, 0xFF0000);

    pad().CheckBox4->setChecked(false);
    w.CompositeOverlay();
    ui::Canvas& screen = w.Image1->Picture().Canvas();
    EXPECT_EQ(screen.Pixels(0, 0), 0xFF0000);
    // Unstretched, the 8 by 6 picture would end at pixel 7, 5, so the far corner shows that it was
    // stretched.
    EXPECT_EQ(screen.Pixels(width - 1, height - 1), 0xFF0000);

    pad().CheckBox4->setChecked(true);
    w.CompositeOverlay();
    EXPECT_EQ(screen.Pixels(0, 0), 0x0000FF) << "one to one";
    EXPECT_EQ(screen.Pixels(5, 5), 0x00FF00);
    EXPECT_EQ(screen.Pixels(width - 1, height - 1), 0x00FF00);
}

TEST_F(Handwriting, AReleaseEndsThePlacementCopyingTheScreenAreaIntoTheCutSheet)
{
    display::Tvesk2e& w = a();
    pad().CheckBox4->setChecked(true);
    ui::Canvas& stage = pad().Image1->Picture().Canvas();
    pad().Image1->Picture().setSize(400, 300);

    struct Case {
        const char* name;
        bool fixedSize;
        // Left empty for the fixed size, where the place follows from the release and the sheet's
        // size: 100, 50 with a sheet of 30 by 20 gives 130, 70.
        ui::Rect atPress; // the corner of the press (free size)
        int x, y;         // the release
        ui::Rect placed;
    } cases[] = {
        {"fixed size at the release point", true, {}, 100, 50, {100, 50, 130, 70}},
        {"free size, dragged down and right", false, {100, 50, 100, 50}, 140, 90, {100, 50, 140, 90}},
        {"free size, dragged up and left", false, {140, 90, 140, 90}, 100, 50, {100, 50, 140, 90}},
        {"free size released at the press", false, {120, 60, 120, 60}, 120, 60, {120, 60, 120, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frameless screen with a blue area where the sheet goes (each
        // release repaints the screen).
        fillImage(*w.Image2, 400, 300, 0xFFFFFF);
        w.Image2->Picture().Canvas().Brush.Color = 0x0000FF;
        w.Image2->Picture().Canvas().FillRect(ui::Rect{100, 50, 140, 90});
        pad().CheckBox2->setChecked(c.fixedSize);
        // Set back for each case because a free-size release resizes the sheet; the second case
        // leaves it 40 by 40.
        pad().Image2->setBounds(0, 0, 30, 20);
        pad().Image2->Picture().setSize(30, 20);
        // Puts the press in place directly, without a mouse-down event. The second argument is the
        // right-click mark.
        w.Handwriting.markHandwritingPress(c.atPress, false);
        w.Handwriting.markPadPenWidthSaved(3);
        // The pen is 4 wide while 3 was saved, so finding 3 after the release shows that the saved
        // width was put back. The pen mode and brush are likewise set to something other than what
        // the release must leave.
        stage.Pen.Width = 4;
        stage.Pen.Mode = ui::PenMode::NotXor;
        stage.Brush.Style = ui::BrushStyle::Clear;
        w.Screen.scroll().ScrollHold = true;
        w.Image2MouseUp(ui::MouseButton::Left, {}, c.x, c.y);
        // The corners must come out in order whichever way the drag went: a press at 140, 90
        // released at 100, 50 gives 100, 50 to 140, 90.
        EXPECT_EQ(w.Handwriting.handwritingRect().Left, c.placed.Left);
        EXPECT_EQ(w.Handwriting.handwritingRect().Top, c.placed.Top);
        EXPECT_EQ(w.Handwriting.handwritingRect().Right, c.placed.Right);
        EXPECT_EQ(w.Handwriting.handwritingRect().Bottom, c.placed.Bottom);
        EXPECT_EQ(pad().Image2->Width(), c.placed.Right - c.placed.Left);
        EXPECT_EQ(pad().Image2->Height(), c.placed.Bottom - c.placed.Top);
        // A release at the press point gives a sheet of no width, which has no pixel to read.
        if (c.placed.Right > c.placed.Left) {
            EXPECT_EQ(pad().Image2->Picture().Canvas().Pixels(0, 0), 0x0000FF) << "the screen area copied";
        }
        // The stage and pens back for drawing.
        EXPECT_EQ(stage.Pen.Mode, ui::PenMode::Copy);
        EXPECT_EQ(stage.Brush.Style, ui::BrushStyle::Solid);
        EXPECT_EQ(stage.Pen.Width, 3);
        EXPECT_EQ(pad().Image2->Picture().Canvas().Pen.Width, 3);
        EXPECT_FALSE(w.Screen.scroll().ScrollHold);
    }
}

TEST_F(Handwriting, ARightClickReleaseDrawsNothingAndClearsTheMark)
{
    display::Tvesk2e& w = a();
    pad().CheckBox4->setChecked(true);
    pad().CheckBox2->setChecked(false);
    pad().Image2->setBounds(0, 0, 30, 20);
    w.Handwriting.markHandwritingPress(ui::Rect{10, 10, 10, 10}, true);
    w.Screen.scroll().ScrollHold = w.Screen.scroll().HoldPending = true;
    // Taken as a free-size placement, this release would give a sheet 40 wide with its right edge
    // at 50. The width staying 30 and the edge 10 show that it was not, yet both hold flags are
    // still cleared.
    w.Image2MouseUp(ui::MouseButton::Right, {}, 50, 50);
    EXPECT_EQ(pad().Image2->Width(), 30);
    EXPECT_EQ(w.Handwriting.handwritingRect().Right, 10);
    EXPECT_FALSE(w.Handwriting.rightClickMark());
    EXPECT_FALSE(w.Screen.scroll().ScrollHold);
    EXPECT_FALSE(w.Screen.scroll().HoldPending);
}

TEST_F(Handwriting, APlacementsEndStartsTheHeldLinesAndTellsThePartnerToGoOn)
{
    display::Tvesk2e& w = a();
    pad().CheckBox4->setChecked(true);
    pad().CheckBox3->setChecked(true); // the pad sends to the partner
    w.Screen.scroll().ScrollHold = true;
    // Text that arrives during the hold does not start the scroll; it only sets HoldPending, which
    // the release has to act on.
    w.ShowReceivedText(sj("待っていた行"));
    ASSERT_TRUE(w.Screen.scroll().HoldPending);
    ASSERT_EQ(w.Timer1->Interval(), 0);
    // Drops what was sent so far, so that the list below holds just what the release causes.
    lan.lan.clearSent();

    w.Image2MouseUp(ui::MouseButton::Left, {}, 20, 20);
    EXPECT_NE(w.Timer1->Interval(), 0) << "the held line starts";
    lan.clock.runUntilIdle();
    std::vector<std::string> told;
    // Only records to the monitor role's base port are kept, in the order sent: the header, the
    // setting that lets the partner go on, and the end mark.
    for (const net::SentRecord& r : sentTo(lan, lan::portSpec(lan::PortRole::Monitor).base))
        told.push_back(r.bytes);
    EXPECT_EQ(told, (std::vector<std::string>{sj("$set$999:＜番号付き表示設定ファイル２＞"),
                                              sj("$set$625:true:「手書き」ウインドのスクロール停止命令"), "$end$"}));
}

TEST_F(Handwriting, AReleaseWithoutAPlacementEndsAPartnersHoldButLeavesTheHeldLinesForTheNextChange)
{
    display::Tvesk2e& w = a();
    pad().CheckBox4->setChecked(false);
    w.Screen.scroll().ScrollHold = true;
    w.ShowReceivedText(sj("止めた行"));
    ASSERT_TRUE(w.Screen.scroll().HoldPending);
    // The same release as in the test before, but with CheckBox4 off. Both flags are cleared here
    // too; the difference is that the scroll timer stays stopped until the next text arrives.
    w.Image2MouseUp(ui::MouseButton::Left, {}, 20, 20);
    EXPECT_FALSE(w.Screen.scroll().ScrollHold);
    EXPECT_FALSE(w.Screen.scroll().HoldPending);
    EXPECT_EQ(w.Timer1->Interval(), 0) << "the held line does not start yet";
    w.ShowReceivedText(sj("次の行"));
    EXPECT_NE(w.Timer1->Interval(), 0);
}

} // namespace
} // namespace mirelo::testing
