// The caption screen of the older generation: the tick through the real
// window, the metrics through its boxes and buttons, acceleration, static
// display, the backgrounds, the cover and the splash.
#include "fixtures.h"

#include "older-generation/tool_windows/desktop_cover_window.h"
#include "suite/caption/builtin_arrow.h"

#include <QImage>

namespace mirelo::testing {
namespace {

// Solid blocks paint a dense patch, so a plain pixel count can tell a row with text from an empty
// one.
const std::string kInk = sj("■■■■■");

// A corin after its start-up timer: 640 x 480, the input panel 49 high, the
// display font 36 points, step 2, tick 30 ms.
struct Screen : ::testing::Test {
    Lan lan;
    OlderStation a{lan, "A", {"192.168.1.10/24"}};
    void SetUp() override
    {
        // Six seconds carry the window past its start-up timer, after which the spacing is 70
        // instead of the designed 62. Dialogs raised during start-up are dropped so that a test
        // counts its own from zero.
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(6000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
    }
    older::Tvesk2e& w() { return a.w(); }
    caption::ScrollState& s() { return w().Screen.scroll(); }
    // An interval of 0 is a stopped timer, so whether a scroll is under way is read from the timer
    // itself.
    bool scrolling() { return w().Timer1->Interval() != 0; }
    // The tick length is read anew on each call, so the helper still advances by exactly one tick
    // after a test has changed the tick box.
    void tick() { lan.clock.advance(s().ScrollTickMs); }
    // Counts the ticks up to and including the one that stops the timer, so one line of 35 steps
    // gives 37 and an idle screen gives 0. The cap of 100000 turns a scroll that does not end into
    // a wrong count instead of a hang.
    int ticksUntilIdle()
    {
        int n = 0;
        while (scrolling() && n < 100000) {
            tick();
            ++n;
        }
        return n;
    }
    // At a spacing of 70 the 420 pixels hold five display rows and, from y = 350, the row in which
    // a new line enters.
    QImage frame() { return w().Image1->Picture().image().copy(0, 0, 600, 420); }
    // Ink of Image1 (not the background) in the band y0 <= y < y1.
    int inkInBand(int y0, int y1)
    {
        const QImage im = frame();
        // The top right pixel stands for the background, so the count is right only while no text
        // reaches that corner. Ink is looked for in x 0 to 399, and band limits outside the frame
        // are clamped.
        const QRgb bg = im.pixel(599, 0);
        int ink = 0;
        for (int y = std::max(0, y0); y < std::min(y1, im.height()); ++y)
            for (int x = 0; x < 400; ++x)
                ink += im.pixel(x, y) != bg;
        return ink;
    }
};

// A spacing of 70 at 2 pixels a tick makes 35 steps, yet the offsets 0, 2, ... 70 are 36 drawings.
// That is why the timer needs a 37th tick, which finds nothing left to move.
TEST_F(Screen, ALineAtRestShowsAtOnceRisesTwoPixelsATickAndTheThirtySeventhTickStopsTheTimer)
{
    ASSERT_EQ(s().DisplayRows, 5);
    ASSERT_EQ(s().LineSpacing, 70);
    ASSERT_EQ(s().StepsPerLine, 35);
    ASSERT_EQ(s().ScrollTickMs, 30);
    ASSERT_FALSE(scrolling());
    w().RichEdit2->addLine(kInk);
    EXPECT_EQ(w().Timer1->Interval(), 30);
    // The first tick draws it at once in the bottom row.
    tick();
    EXPECT_GT(inkInBand(5 * 70, 5 * 70 + 40), 0);
    EXPECT_EQ(s().SubStep, 1);
    // The count starts at 1 because the first tick is already taken; 35 more bring the offset from
    // 0 to 70.
    for (int i = 1; i < 36; ++i)
        tick();
    // 36 ticks: offsets 0 to 70 drawn; the line stands one row up.
    EXPECT_GT(inkInBand(4 * 70, 4 * 70 + 40), 0);
    EXPECT_EQ(inkInBand(5 * 70, 6 * 70), 0);
    EXPECT_TRUE(scrolling());
    const QImage at36 = frame();
    tick();
    EXPECT_FALSE(scrolling());
    // The tick that stops the timer must leave the picture exactly as the 36th drew it, or a line
    // would twitch as it comes to rest.
    EXPECT_EQ(frame(), at36);
}

TEST_F(Screen, ASpacingChangedDuringALineWaitsForTheNextLine)
{
    w().CheckBox67->setChecked(false);
    w().RichEdit2->addLine(kInk);
    // The second line gives the new spacing something to apply to. With a single line the 37th
    // tick would stop the timer instead of starting the next line.
    w().RichEdit2->addLine(kInk);
    for (int i = 0; i < 5; ++i)
        tick();
    w().Edit12->setText("40");
    // Two fields keep the values apart: LineSpacing takes the typed 40 at once, while
    // LineStartSpacing holds the 70 with which the moving line began. A line partway up thus
    // finishes its travel with the distance it started on.
    EXPECT_EQ(s().LineSpacing, 40);
    EXPECT_EQ(s().LineStartSpacing, 70);
    // The first line still takes its 36 ticks.
    for (int i = 5; i < 36; ++i)
        tick();
    EXPECT_EQ(s().LineStartSpacing, 70);
    // This is the 37th tick. It starts the second line, and that is the moment the new spacing is
    // taken over.
    tick();
    EXPECT_EQ(s().LineStartSpacing, 40);
}

TEST_F(Screen, SixPendingLinesDoubleTheStepAndNonePendingRestoresIt)
{
    ASSERT_TRUE(w().CheckBox5->Checked());
    ASSERT_EQ(s().AccelThreshold, 5);
    // No tick runs between these calls, so the lines pile up. The sixth call finds five pending,
    // which equals the threshold of 5 and does not exceed it, so the step stays at 2.
    for (int i = 0; i < 6; ++i)
        w().RichEdit2->addLine(kInk);
    EXPECT_FALSE(s().Accelerating);
    w().RichEdit2->addLine(kInk); // finds six pending
    EXPECT_TRUE(s().Accelerating);
    // The step box shows the doubled value, so it cannot serve as the memory of the normal step.
    // BaseStep keeps the 2 that is put back later.
    EXPECT_EQ(w().Edit9->Text(), "4");
    // The queue has to be empty before the next line is added, because that line is the one
    // expected to restore the step.
    ticksUntilIdle();
    w().RichEdit2->addLine(kInk); // finds none pending
    EXPECT_FALSE(s().Accelerating);
    EXPECT_EQ(w().Edit9->Text(), "2");
    EXPECT_EQ(s().BaseStep, 2);
}

TEST_F(Screen, StaticDisplayShowsABatchFromTheTopAndAChangeWithoutALineLeavesTheBottomRowOnly)
{
    // Both boxes are ticked first so that their being off afterwards shows CheckBox84 switching
    // them off, not a state they started in.
    w().CheckBox8->setChecked(true);
    w().CheckBox50->setChecked(true);
    w().CheckBox84->setChecked(true);
    EXPECT_FALSE(w().CheckBox8->Checked());
    EXPECT_FALSE(w().CheckBox50->Checked());
    w().RichEdit2->addLine(kInk);
    // The batch is a single line, so there is one row, and its ink stands in the topmost band
    // instead of the entering row at the bottom.
    EXPECT_EQ(s().DisplayRows, 1);
    tick();
    EXPECT_GT(inkInBand(0, 40), 0);
    // This holds if the timer has already stopped, or if it stops within two more ticks. The call
    // also runs the scroll to its end, so the next step begins on an idle screen.
    EXPECT_FALSE(scrolling() && ticksUntilIdle() > 2);
    // No new line: no rows, the screen is empty but for the entering row.
    w().RichEdit2->setLine(w().RichEdit2->lineCount() - 1, kInk + "x");
    EXPECT_EQ(s().DisplayRows, 0);
    ticksUntilIdle();
    w().RedrawScreen1();
    EXPECT_EQ(inkInBand(0, 400), 0);
}

TEST_F(Screen, TheDesignedStartLayoutGivesSpacing62With31StepsAndFiveRows)
{
    // This station has a network and clock of its own, and the clock is not advanced after the
    // start. Its start-up timer therefore has not run, and the designed values can be read before
    // they are replaced.
    Lan other;
    OlderStation b{other, "B", {"192.168.1.11/24"}};
    ASSERT_TRUE(b.start(other.clock));
    const caption::ScrollState& t = b.w().Screen.scroll();
    EXPECT_EQ(b.w().Edit12->Text(), "62");
    EXPECT_EQ(t.LineSpacing, 62);
    // 62 pixels at the step of 2 give 31 steps.
    EXPECT_EQ(t.StepsPerLine, 31);
    EXPECT_EQ(t.DisplayRows, 5);
    EXPECT_EQ(b.w().Panel1->Height(), 49);
    EXPECT_EQ(b.w().RichEdit2->line(0), " ");
    EXPECT_EQ(b.w().RichEdit2->line(1), sj("文先頭　"));
    // One break after the first line and twenty after the second make 21 in all. The comparison is
    // on the whole text, so a lost or extra empty line shows.
    std::string start = " \r\n" + sj("文先頭　");
    for (int i = 0; i < 20; ++i)
        start += "\r\n";
    EXPECT_EQ(b.w().RichEdit2->Text(), start);
    EXPECT_EQ(b.w().RichEdit1->Text(), sj("入力部"));
    EXPECT_EQ(b.w().KaraokeLine, 20);
    EXPECT_EQ(b.w().BackgroundSlot, 1);
}

TEST_F(Screen, TheMetricBoxesAndButtonsKeepTheirRules)
{
    // act runs on a freshly started station and the other fields are the metrics expected
    // afterwards. The name in what is printed on failure, since the checks share the same lines
    // for all cases.
    struct Case {
        const char* what;
        std::function<void(older::Tvesk2e&)> act;
        int rows, spacing, step, steps;
    };
    // In each row the spacing equals step times steps. A step of 0 is raised to 1, which gives 70
    // steps. A step of 35, half the spacing, becomes the full 70, so that a line moves up in one
    // step.
    const Case cases[] = {
        {"start-up", [](older::Tvesk2e&) {}, 5, 70, 2, 35},
        {"spacing 75, step 2",
         [](older::Tvesk2e& w) {
             w.CheckBox67->setChecked(false);
             // 75 is no multiple of 2, so it is rounded down to 74, which is 37 steps of 2.
             w.Edit12->setText("75");
         },
         5, 74, 2, 37},
        {"spacing 75, step 4",
         [](older::Tvesk2e& w) {
             w.CheckBox67->setChecked(false);
             // The step is typed before the spacing, so 75 is cut to a multiple of 4: 18 whole
             // steps make 72.
             w.Edit9->setText("4");
             w.Edit12->setText("75");
         },
         5, 72, 4, 18},
        {"step 0", [](older::Tvesk2e& w) { w.Edit9->setText("0"); }, 5, 70, 1, 70},
        {"step of half the spacing", [](older::Tvesk2e& w) { w.Edit9->setText("35"); }, 5, 70, 70, 1},
        {"10 rows, from the rows",
         [](older::Tvesk2e& w) {
             w.Edit8->setText("10");
             // The typed row count takes effect through the button, which derives a spacing of 38
             // for ten rows, 19 steps of 2.
             w.Button9Click();
         },
         10, 38, 2, 19},
        {"step 6, from the rows",
         [](older::Tvesk2e& w) {
             w.CheckBox67->setChecked(false);
             w.Edit9->setText("6");
             // Deriving from the rows also resets the step: the typed 6 gives way to 2, and the
             // spacing is 70 again.
             w.Button9Click();
         },
         5, 70, 2, 35},
        {"empty step and tick",
         [](older::Tvesk2e& w) {
             // Empty boxes must not be read as 0. The step stays at 2, where a typed 0 would give
             // 1, and the tick stays at 30.
             w.Edit9->setText("");
             w.Edit11->setText("");
         },
         5, 70, 2, 35},
        {"resize without the automatic rule",
         [](older::Tvesk2e& w) {
             w.CheckBox44->setChecked(false);
             // The window grows from 480 to 700 pixels in height, yet the metrics stay, because
             // CheckBox44 was switched off first.
             w.setBounds(0, 0, 640, 700);
             w.FormResize();
         },
         5, 70, 2, 35},
        {"font of no size",
         [](older::Tvesk2e& w) {
             ui::FontSpec f = w.RichEdit2->font();
             // A font size of 0 gives no row height to work from, so the adjustment has to leave
             // the metrics as they are.
             f.Size = 0;
             w.RichEdit2->setFont(f);
             w.AutoAdjustDisplayMetrics();
         },
         5, 70, 2, 35},
    };
    for (const Case& c : cases) {
        // Each case gets its own network and station, so a box changed by one case cannot leak
        // into the next.
        Lan l;
        OlderStation b{l, "B", {"192.168.1.11/24"}};
        ASSERT_TRUE(b.start(l.clock));
        // Without this the cases would start from the designed spacing of 62 and not from 70.
        l.clock.advance(6000);
        c.act(b.w());
        const caption::ScrollState& t = b.w().Screen.scroll();
        EXPECT_EQ(t.DisplayRows, c.rows) << c.what;
        EXPECT_EQ(t.LineSpacing, c.spacing) << c.what;
        EXPECT_EQ(t.ScrollStep, c.step) << c.what;
        EXPECT_EQ(t.StepsPerLine, c.steps) << c.what;
        EXPECT_EQ(t.ScrollTickMs, 30) << c.what;
    }
}

TEST_F(Screen, ATickBoxOfZeroKeepsTheScrollRunningAndTheTwoResizesAfterTheToggleOnlySizeTheImages)
{
    w().Edit11->setText("0");
    EXPECT_EQ(w().Edit11->Text(), "0");
    // The box keeps the typed 0, but the tick in force is raised to 1 ms. An interval of 0 would
    // mean a stopped timer, and the line would stand still.
    EXPECT_EQ(s().ScrollTickMs, 1);
    w().RichEdit2->addLine(kInk);
    EXPECT_EQ(ticksUntilIdle(), 37);

    // The marker text reveals whether a resize writes the box. The two skipped calls use up the
    // counter and still size the image to 700; the third call writes the window height, 500.
    w().Edit19->setText("x");
    w().ResizeSkipCount = 2;
    w().setBounds(0, 0, 700, 500); // the first resize
    w().FormResize();
    EXPECT_EQ(w().ResizeSkipCount, 0);
    EXPECT_EQ(w().Image1->Width(), 700);
    EXPECT_EQ(w().Edit19->Text(), "x");
    w().FormResize();
    EXPECT_EQ(w().Edit19->Text(), "500");
}

TEST_F(Screen, BackgroundsSwitchByRightClickAndClearingPutsThePlainPictureIntoUse)
{
    const std::filesystem::path one = a.folderPath() / "one.bmp";
    const std::filesystem::path two = a.folderPath() / "two.bmp";
    // The files are filled with one colour each, so a single pixel tells which background is in
    // use.
    for (const auto& [path, colour] : {std::pair{one, Qt::red}, std::pair{two, Qt::blue}}) {
        QImage im(30, 20, QImage::Format_RGB888);
        im.fill(colour);
        ASSERT_TRUE(im.save(QString::fromStdString(path.string()), "BMP"));
    }
    // The answers are used in order: the first file dialog gets the red file, the second the blue
    // one.
    a.dialogs.fileAnswers = {one, two};
    w().Button41Click();
    EXPECT_TRUE(w().CheckBox15->Checked());
    EXPECT_EQ(w().Label152->Caption(), "one.bmp");
    w().Button94Click(); // background 2 in use, the slot stays 1
    EXPECT_EQ(w().Image3->Picture().image().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(w().BackgroundSlot, 1);
    // The slot was still 1 although background 2 was showing, so the first right click moves to
    // slot 2 and the picture stays blue. The second click is the one that brings red back.
    w().Image2MouseDown(ui::MouseButton::Right, {}, 5, 5);
    EXPECT_EQ(w().BackgroundSlot, 2);
    EXPECT_EQ(w().Image3->Picture().image().pixelColor(1, 1), QColor(Qt::blue));
    w().Image2MouseDown(ui::MouseButton::Right, {}, 5, 5);
    EXPECT_EQ(w().Image3->Picture().image().pixelColor(1, 1), QColor(Qt::red));

    // "消去" of background 2 while 1 is in use: the plain picture in use.
    w().Button96Click();
    EXPECT_EQ(w().Label182->Caption(), sj("消去"));
    EXPECT_EQ(w().Image3->Picture().Width(), caption::kArrowWidth);
    EXPECT_EQ(w().Image3->Picture().image().pixelColor(1, 1), QColor(Qt::white));

    // A file that does not decode: the error, the pictures and labels stay.
    const std::filesystem::path bad = a.folderPath() / "bad.bmp";
    // The file begins with the two letters of a bitmap signature but has no valid header after
    // them, so the decoding itself has to fail.
    a.writeFile("bad.bmp", "BM not a bitmap");
    a.dialogs.fileAnswers = {bad};
    // The failure leaves as an exception, and it must come before anything is replaced: the label
    // still names the old file and Image5 still holds its red picture.
    EXPECT_ANY_THROW(w().Button41Click());
    EXPECT_EQ(w().Label152->Caption(), "one.bmp");
    EXPECT_EQ(w().Image5->Picture().image().pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(Screen, FramelessWithTheBackgroundStretchesThePictureUnderTheTextAndImage2EqualsImage1)
{
    w().Button93Click(); // the arrow, "背景表示" on
    w().FramelessMode = true;
    // Both images and their pictures get the same size, because the comparison below is pixel by
    // pixel and needs equal dimensions.
    w().Image1->setBounds(0, 0, 300, 200);
    w().Image2->setBounds(0, 0, 300, 200);
    w().Image1->Picture().setSize(300, 200);
    w().Image2->Picture().setSize(300, 200);
    w().RichEdit2->addLine(kInk);
    tick();
    const QImage one = w().Image1->Picture().image().copy(0, 0, 300, 200);
    const QImage two = w().Image2->Picture().image().copy(0, 0, 300, 200);
    EXPECT_EQ(one, two);
    // The arrow's red shows stretched over the screen.
    EXPECT_EQ(one.pixelColor(150, 100).red(), 255);
    EXPECT_EQ(one.pixelColor(150, 100).blue(), 0);
}

TEST_F(Screen, KaraokeColoursTheRowsAboveItsLineAndALineAboveTheTopMovesToTheTop)
{
    // Six lines are more than the five rows, so the rows measured below are filled with ink.
    for (int i = 0; i < 6; ++i)
        w().RichEdit2->addLine(kInk);
    ticksUntilIdle();
    w().CheckBox58->setChecked(true);
    w().KaraokePosition = 10; // 64 of the window's 640 pixels
    // The top row shows line ShownLine - DisplayRows, so adding 2 puts the karaoke line in the
    // third row, with two rows above it.
    w().KaraokeLine = s().ShownLine - s().DisplayRows + 2;
    w().RichEdit2->addLine(kInk);
    tick(); // offset 0: row i at i x 70
    const QImage im = frame();
    // The ink of a band: pixels ORed with the red line colour (full red)
    // and pixels left as they were (less red).
    const auto inkColours = [&](int y0, int y1, int x0, int x1, int& red, int& dark) {
        // Both counters are cleared on entry, so the same two variables can be passed again for
        // the next band.
        red = dark = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor c = im.pixelColor(x, y);
                // White already has full red, so ORing red into it changes nothing. Counting it
                // would make uncoloured paper look like coloured ink.
                if (c == QColor(Qt::white))
                    continue;
                (c.red() == 255 ? red : dark) += 1;
            }
    };
    int red = 0, dark = 0;
    inkColours(0, 2 * 70, 0, 600, red, dark); // rows 0 and 1, the whole width
    EXPECT_GT(red, 0);
    EXPECT_EQ(dark, 0);
    inkColours(2 * 70, 3 * 70, 0, 64, red, dark); // the karaoke row up to 10 %
    EXPECT_GT(red, 0);
    EXPECT_EQ(dark, 0);
    inkColours(2 * 70, 3 * 70, 64, 600, red, dark); // and beyond it
    EXPECT_EQ(red, 0);
    EXPECT_GT(dark, 0);
    EXPECT_EQ(im.pixelColor(599, 10), QColor(Qt::white)); // white stays white

    ticksUntilIdle();
    w().KaraokeLine = 0; // far above the top row
    w().RichEdit2->addLine(kInk);
    tick();
    // A karaoke line that has scrolled out is pulled up to the line in the top row, so the
    // colouring goes on from a row that is visible.
    EXPECT_EQ(w().KaraokeLine, s().ShownLine - s().DisplayRows);
}

TEST_F(Screen, EmptyLinesArePaddedOnlyBelowTwentyLines)
{
    // The buffer holds 22 lines after start-up: nothing is added.
    const int before = w().RichEdit2->lineCount();
    w().CheckBox8->setChecked(true);
    EXPECT_EQ(w().RichEdit2->lineCount(), before);
    // The box is switched off again so that the later tick is a real change and runs the padding
    // once more.
    w().CheckBox8->setChecked(false);
    w().RichEdit2->clear();
    w().RichEdit2->addLine("a");
    w().CheckBox8->setChecked(true);
    std::string padded = "a\r\n" + sj("＜空行のみ改行のための行追加しました＞") + "\r\n";
    for (int i = 0; i < 20; ++i)
        padded += "\r\n";
    EXPECT_EQ(w().RichEdit2->Text(), padded);
    // The added lines count as already shown. Otherwise the padding would scroll in as if it were
    // new text.
    EXPECT_EQ(s().ShownLine, w().RichEdit2->lineCount());
    EXPECT_FALSE(scrolling());
}

TEST_F(Screen, ACancelledDisplayFontDialogStillDerivesRowsAndSpacing)
{
    w().CheckBox67->setChecked(false);
    w().Edit8->setText("9");
    w().CheckBox67->setChecked(true);
    w().Edit8->setText("9");
    // An empty answer stands for a cancelled dialog. The rows box says 9, so the 5 read afterwards
    // must come from the derivation and not from the box.
    a.dialogs.fontAnswers = {std::nullopt};
    w().Button1Click();
    EXPECT_EQ(s().DisplayRows, 5);
    EXPECT_EQ(a.dialogs.shown.size(), 0u);
}

TEST_F(Screen, TheColourCoverCoversTheScreenAndThePictureCoverReplacesIt)
{
    older::TForm9& cover = a.program->desktopCoverWindow();
    w().CheckBox31->setChecked(true);
    EXPECT_TRUE(cover.Visible());
    // CheckBox30 and CheckBox31 exclude each other but share one cover window, so switching
    // between them leaves the window visible with new contents.
    w().CheckBox30->setChecked(true);
    EXPECT_FALSE(w().CheckBox31->Checked());
    EXPECT_TRUE(cover.Visible());
    EXPECT_EQ(cover.Left(), 0);
    EXPECT_EQ(cover.Width(), 1024);
    EXPECT_EQ(cover.Height(), 768);
    EXPECT_EQ(cover.Image1->Picture().image().pixelColor(500, 500), QColor(Qt::black));
    a.dialogs.colorAnswers = {std::nullopt};
    w().Button7Click(); // hides the colour cover, even when cancelled
    EXPECT_FALSE(w().CheckBox30->Checked());
    EXPECT_FALSE(cover.Visible());
}

TEST_F(Screen, DraggingInTheMiddleOfTheScreenDoesNotMoveTheWindow)
{
    w().CheckBox17->setChecked(true);
    ui::MouseShift left;
    left.left = true;
    const int x0 = w().Left(), y0 = w().Top();
    // The point (15, 15) lies in a dead zone on both axes. At (25, 5) the window moves by 2 pixels
    // right and 2 up, not by the 10 pixels the pointer went.
    w().Image2MouseMove(left, 15, 15);
    EXPECT_EQ(w().Left(), x0);
    EXPECT_EQ(w().Top(), y0);
    w().Image2MouseMove(left, 25, 5);
    EXPECT_EQ(w().Left(), x0 + 2);
    EXPECT_EQ(w().Top(), y0 - 2);
}

TEST(OlderSplash, EachBuildShowsItsOwnSizeWithoutACloseButtonAndClosesAfterFiveSeconds)
{
    for (const older::OlderBuild* build : {&older::kCorinBuild, &older::kDessaBuild}) {
        Lan lan;
        OlderStation a{lan, "A", {"192.168.1.10/24"}, false, *build};
        ASSERT_TRUE(a.start(lan.clock));
        app::SplashWindow* splash = a.program->splash();
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->Caption(), "splash");
        EXPECT_EQ(splash->Width(), build->splash.clientWidth);
        EXPECT_EQ(splash->Height(), build->splash.clientHeight);
        EXPECT_EQ(splash->closeButton, nullptr);
        EXPECT_EQ(splash->Image1->Picture().Width(), build->splash.pictureWidth);
        EXPECT_EQ(splash->Image1->Picture().Height(), build->splash.pictureHeight);
        // The checks at 4990 and 5010 ms bracket the five seconds. The splash is asked for anew
        // each time, because the pointer taken earlier may no longer be used once the window has
        // closed.
        lan.clock.advance(4990);
        EXPECT_NE(a.program->splash(), nullptr);
        lan.clock.advance(20);
        EXPECT_EQ(a.program->splash(), nullptr);
    }
}

} // namespace
} // namespace mirelo::testing

namespace mirelo::testing {
namespace {

TEST_F(Screen, TheWordProcessorButtonCyclesThroughStopAndGoAndReturnEndsTheCorrectionMode)
{
    w().Button12Click();
    EXPECT_EQ(s().ScreenMode, 1);
    EXPECT_EQ(w().RichEdit2->Top(), 0);
    EXPECT_TRUE(w().Button14->Visible());
    EXPECT_EQ(w().Button12->Caption(), sj("止"));
    // No scroll on the word-processor screen.
    w().RichEdit2->addLine(kInk);
    // No tick is run here: the line must count as shown as soon as it is added.
    EXPECT_EQ(s().ShownLine, w().RichEdit2->lineCount());
    w().Button12Click();
    EXPECT_EQ(w().Button12->Caption(), sj("動"));
    EXPECT_TRUE(w().CorrectionMode);
    EXPECT_EQ(w().RichEdit1->color(), ui::clRed);
    w().Button12Click();
    EXPECT_EQ(w().Button12->Caption(), sj("止"));
    EXPECT_FALSE(w().CorrectionMode);
    // This click enters the correction mode again, so that Button13 has a mode to end.
    w().Button12Click();
    // "再": the smooth screen, no acceleration, all lines in place.
    s().Accelerating = true;
    // Together with the flag this imitates a scroll caught in acceleration; leaving the word
    // processor has to bring the step back to 2.
    w().Edit9->setText("4");
    w().Button13Click();
    EXPECT_EQ(s().ScreenMode, 0);
    EXPECT_FALSE(w().CorrectionMode);
    EXPECT_FALSE(s().Accelerating);
    EXPECT_EQ(w().Edit9->Text(), "2");
    EXPECT_EQ(w().Button12->Caption(), sj("ワ"));
    EXPECT_EQ(w().RichEdit1->color(), ui::clWhite);
    // The editor is not hidden but parked below the 768 pixels of the desktop.
    EXPECT_GT(w().RichEdit2->Top(), 768);
    EXPECT_FALSE(w().Button14->Visible());
    EXPECT_EQ(s().ShownLine, w().RichEdit2->lineCount());
}

TEST_F(Screen, AClickOnTheScreenCyclesTheCursorOnlyWhileTheSwitchIsOn)
{
    w().Image1Click();
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::Default);
    w().CheckBox68->setChecked(true);
    w().Image1Click();
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::HandPoint);
    // Clicks on either image advance the same cycle of default, hand, none and back to default.
    w().Image2Click();
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::None);
    w().Image1Click();
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::Default);
    // This click leaves the hand showing, so that unticking the switch has a cursor to reset.
    w().Image1Click();
    w().CheckBox68->setChecked(false);
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::Default);
    // Shift and the right button bring it back and untick the switch.
    w().CheckBox68->setChecked(true);
    w().Image1Click();
    ui::MouseShift shift;
    shift.shift = true;
    w().Image2MouseDown(ui::MouseButton::Right, shift, 5, 5);
    EXPECT_FALSE(w().CheckBox68->Checked());
    EXPECT_EQ(w().Panel6->Cursor(), ui::Cursor::Default);
}

} // namespace
} // namespace mirelo::testing
