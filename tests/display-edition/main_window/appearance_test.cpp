// How the caption windows sit on the display PC's screen: colour key and
// fade on the window that shows the captions and on the eight-person
// monitor, the window size typed in pixels, the front placement, the
// cursor cycle of clicks on the caption screen, the explanation page's save
// and the colour of the explanatory texts.
#include "fixtures.h"

#include "../../platform/ui/key_events.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <fstream>
#include <iterator>

namespace mirelo::testing {
namespace {

using Appearance = SettledDisplay;

// Borrowed pointers to windows that belong to the program, gathered so that a test can loop over
// them.
struct Windows {
    ui::Form* main;
    ui::Form* second;
    ui::Form* monitor;
};

Windows windowsOf(display::DisplayEditionProgram& p)
{
    return {&p.mainWindow(), &p.secondMonitorWindow(), &p.eightPersonMonitorWindow()};
}

TEST_F(Appearance, ColourKeyGoesOnTheCaptionWindowAndTheMonitorWithTheCaptionBackground)
{
    w().ColorDialog1.Color = 0x123456;
    // CheckBox38 decides which of the two caption windows is keyed, the main one when off and the
    // second when on. The monitor is keyed in both cases.
    struct Case {
        bool onSecondMonitor;
        bool mainKeyed, secondKeyed;
    } cases[] = {{false, true, false}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onSecondMonitor);
        // The window is chosen before the key is switched on. Each round ends with the key off, so
        // the next one also starts with no window keyed.
        w().CheckBox38->setChecked(c.onSecondMonitor);
        w().CheckBox10->setChecked(true);
        const Windows win = windowsOf(p());
        EXPECT_EQ(win.main->TransparentColor(), c.mainKeyed);
        EXPECT_EQ(win.second->TransparentColor(), c.secondKeyed);
        EXPECT_TRUE(win.monitor->TransparentColor());
        for (ui::Form* f : {win.main, win.second, win.monitor})
            if (f->TransparentColor()) {
                // The colour is compared only on keyed windows; what an unkeyed one holds is left
                // open.
                EXPECT_EQ(f->TransparentColorValue(), 0x123456);
            }
        // Off: off everywhere.
        w().CheckBox10->setChecked(false);
        for (ui::Form* f : {win.main, win.second, win.monitor})
            EXPECT_FALSE(f->TransparentColor());
    }
}

TEST_F(Appearance, TheFadeShowsTheBarsOpacityAtOnceAndTheBarFadesWhileItIsOn)
{
    const Windows win = windowsOf(p());
    // Moved with the fade off: only kept.
    w().TrackBar1->setPosition(100);
    EXPECT_EQ(w().Label23->Caption(), "100");
    EXPECT_FALSE(win.main->AlphaBlend());
    EXPECT_DOUBLE_EQ(w().widget()->windowOpacity(), 1.0);

    // Switching on must take up the 100 kept from the earlier move, without the bar being touched
    // again.
    w().CheckBox11->setChecked(true);
    for (ui::Form* f : {win.main, win.monitor}) {
        EXPECT_TRUE(f->AlphaBlend());
        EXPECT_EQ(f->AlphaBlendValue(), 100);
    }
    // The second window does not show the captions in this arrangement, so it stays out of the
    // fade.
    EXPECT_FALSE(win.second->AlphaBlend());
    // Qt takes opacity from 0 to 1, so 100 of 255 is about 0.392. The tolerance allows for
    // rounding on the way through the platform.
    EXPECT_NEAR(w().widget()->windowOpacity(), 100 / 255.0, 0.01);

    // With the fade on, a move of the bar reaches both windows at once, with no second click on
    // the switch.
    w().TrackBar1->setPosition(30);
    EXPECT_EQ(win.main->AlphaBlendValue(), 30);
    EXPECT_EQ(win.monitor->AlphaBlendValue(), 30);
    EXPECT_EQ(w().Label23->Caption(), "30");

    w().CheckBox11->setChecked(false);
    for (ui::Form* f : {win.main, win.second, win.monitor})
        EXPECT_FALSE(f->AlphaBlend());
    EXPECT_DOUBLE_EQ(w().widget()->windowOpacity(), 1.0);
}

TEST_F(Appearance, EnterInTheSizeBoxesResizesTheWindowAndANonNumberKeepsItsSize)
{
    w().Show();
    // The cases build on each other, so their order matters: 640 by 480 becomes 800 by 480, then
    // 800 by 520, and the last case must leave that size alone. Its text has two letters O in
    // place of zeros.
    struct Case {
        ui::Edit* box;
        const char* text;
        int width, height;
        bool error;
    } cases[] = {
        {w().Edit2, "800", 800, 480, false},
        {w().Edit4, "520", 800, 520, false},
        {w().Edit2, "8OO", 800, 520, true},
    };
    w().setBounds(0, 0, 640, 480);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied each round, so that the message count below belongs to this case only.
        a.dialogs.clear();
        // Taken before typing, to tell a change made by the text itself from one made by Enter.
        const int widthBefore = w().Width(), heightBefore = w().Height();
        c.box->setText(sj(c.text));
        // Typing alone changes nothing; Enter does.
        EXPECT_EQ(w().Width(), widthBefore);
        EXPECT_EQ(w().Height(), heightBefore);
        // The event carries "\r" as its text, as a real Enter does, so a handler that looks at the
        // typed character sees it as well as one that looks at the key code.
        keyClick(c.box->widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(w().Width(), c.width);
        EXPECT_EQ(w().Height(), c.height);
        EXPECT_EQ(a.dialogs.count("'" + std::string(c.text) + "'" + sj(" は整数ではありません")), c.error ? 1 : 0);
    }
}

TEST_F(Appearance, TheFrontSwitchPutsTheThreeCaptionWindowsOnTopWhereTheyStandHiddenOnesForLater)
{
    w().Show();
    // A place away from the origin, so that a switch which moved or resized the window would show
    // in the checks below.
    w().setBounds(30, 40, 640, 480);
    const ui::Form* telop = &p().telopWindow();
    const ui::Form* second = &p().secondMonitorWindow();
    ASSERT_FALSE(telop->Visible());
    ASSERT_FALSE(second->Visible());

    w().CheckBox19->setChecked(true);
    for (const ui::Form* f : {static_cast<const ui::Form*>(&w()), telop, second})
        EXPECT_TRUE(f->Topmost()) << f->Name();
    // Going on top must not bring up a window the user has hidden; it only sets how the window
    // will stand once shown.
    EXPECT_FALSE(telop->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(w().Left(), 30);
    EXPECT_EQ(w().Top(), 40);
    EXPECT_EQ(w().Width(), 640);

    // The telop shown later is on top already.
    p().telopWindow().Show();
    // Reads the flag of the Qt window itself, not the form's property, since it is the flag that
    // decides the stacking.
    EXPECT_TRUE(p().telopWindow().widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    w().CheckBox19->setChecked(false);
    for (const ui::Form* f : {static_cast<const ui::Form*>(&w()), telop, second})
        EXPECT_FALSE(f->Topmost()) << f->Name();
    // The other windows keep their own form style.
    EXPECT_TRUE(p().liaisonWindow().Topmost());
}

TEST_F(Appearance, ClicksOnTheCaptionScreenCycleTheCursorWhileTheOptionIsOn)
{
    using ui::Cursor;
    // Without the option the clicks change nothing.
    w().Image1->OnClick();
    EXPECT_EQ(w().Panel6->Cursor(), Cursor::Default);

    w().CheckBox68->setChecked(true);
    std::vector<Cursor> seen;
    for (int i = 0; i < 4; ++i) {
        // The cycle has three steps: hand, none, arrow. The fourth click is there to show that it
        // wraps round to the hand. The form and Panel6 must stay in step throughout.
        w().Image1->OnClick();
        seen.push_back(w().Panel6->Cursor());
        EXPECT_EQ(w().Cursor(), w().Panel6->Cursor());
    }
    EXPECT_EQ(seen, (std::vector<Cursor>{Cursor::HandPoint, Cursor::None, Cursor::Default, Cursor::HandPoint}));

    // The frameless screen's click steps its image along too.
    w().Image2->OnClick();
    // The loop left the cursor at the hand, so one click on the other image takes it to none.
    // Panel6 follows, which shows that both images advance one common cycle.
    EXPECT_EQ(w().Image2->Cursor(), Cursor::None);
    EXPECT_EQ(w().Panel6->Cursor(), Cursor::None);
}

TEST_F(Appearance, ShiftWithTheRightButtonBringsTheArrowBackAndTurnsTheOptionOff)
{
    using ui::Cursor;
    // The second round presses with the option already off, which shows that the press leaves it
    // off and does not toggle it.
    for (bool optionOn : {true, false}) {
        SCOPED_TRACE(optionOn);
        // The option has to be on for the click to step the cursor to the hand. Only then is it
        // set to what the round asks for.
        w().CheckBox68->setChecked(true);
        w().Image2->OnClick();
        w().CheckBox68->setChecked(optionOn);
        // The same press without Shift, or Shift with the left button, does nothing.
        ui::MouseShift right;
        right.right = true;
        w().Image1->OnMouseDown(ui::MouseButton::Right, right, 5, 5);
        ui::MouseShift shiftLeft;
        shiftLeft.shift = shiftLeft.left = true;
        w().Image1->OnMouseDown(ui::MouseButton::Left, shiftLeft, 5, 5);
        // Unchecking the option already brings the arrow back, so the hand can be expected only in
        // the round that leaves it on.
        if (optionOn) {
            EXPECT_EQ(w().Panel6->Cursor(), Cursor::HandPoint);
        }

        // Adds Shift to the press that did nothing above, so Shift is the one difference between
        // the two.
        ui::MouseShift shiftRight = right;
        shiftRight.shift = true;
        w().Image1->OnMouseDown(ui::MouseButton::Right, shiftRight, 5, 5);
        for (const ui::Control* c : {static_cast<const ui::Control*>(w().Panel6), static_cast<const ui::Control*>(&w()),
                                     static_cast<const ui::Control*>(w().Image2)})
            EXPECT_EQ(c->Cursor(), Cursor::Default) << c->Name();
        EXPECT_FALSE(w().CheckBox68->Checked());
    }
}

TEST_F(Appearance, UncheckingTheCursorOptionShowsTheArrowOnTheSecondMonitorWindowToo)
{
    display::TFsub_disp& sub = p().secondMonitorWindow();
    // The cursors are set directly, as the state to be undone; no clicks are needed to reach it.
    for (ui::Control* c : {static_cast<ui::Control*>(&sub), static_cast<ui::Control*>(sub.Panel2),
                           static_cast<ui::Control*>(sub.Image2)})
        c->setCursor(ui::Cursor::None);
    // Checked first, so that the next line is a real change from on to off.
    w().CheckBox68->setChecked(true);
    w().CheckBox68->setChecked(false);
    for (const ui::Control* c : {static_cast<const ui::Control*>(&sub), static_cast<const ui::Control*>(sub.Panel2),
                                 static_cast<const ui::Control*>(sub.Image2)})
        EXPECT_EQ(c->Cursor(), ui::Cursor::Default) << c->Name();
}

// Reads in binary mode, so that "\r\n" is compared as it was written on every platform. A file
// that cannot be opened gives an empty string.
std::string fileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(Appearance, TheExplanationPageIsSavedAsCp932TextWhereTheUserSays)
{
    w().RichEdit3->setText(sj("使い方\r\n") + sj("表示設定受信：x\r\n"));
    const std::filesystem::path file = std::filesystem::path(a.folder.path().toStdString()) / "page.txt";
    // One answer for one save: the first click uses it up, and the second click then finds none
    // and counts as a cancel.
    a.dialogs.saveAnswers.push_back(file);
    w().Button19->Click();
    // Stops the test here if no save was asked for, since the next line reads the first entry.
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1u);
    const ui::OpenFileRequest& asked = a.dialogs.savesAsked[0];
    EXPECT_EQ(asked.DefaultExt, "txt");
    EXPECT_EQ(asked.FileName, sj("説明ページ.txt"));
    EXPECT_EQ(asked.Filter, sj("テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(fileBytes(file), w().RichEdit3->Text());

    // A cancel writes nothing; a file that cannot be written is reported.
    w().RichEdit3->setText(sj("別の文\r\n"));
    w().Button19->Click();
    // Still the first text, although the box now holds another, so the cancelled save did not
    // touch the file.
    EXPECT_EQ(fileBytes(file), sj("使い方\r\n") + sj("表示設定受信：x\r\n"));
    // The folder does not exist, so opening the file for writing fails even though the user has
    // given a name.
    a.dialogs.saveAnswers.push_back(std::filesystem::path(a.folder.path().toStdString()) / "no-such-folder" / "x.txt");
    a.dialogs.clear();
    w().Button19->Click();
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

TEST_F(Appearance, TheExplanationColourGoesToTheExplanatoryLabelsOfThePagesAndToolWindows)
{
    // Remembered before anything is applied, to show at the end of each round that a label with a
    // value was left alone.
    const ui::Color tagColour = w().RowValues.tagColourTable()[0].label->font().Color;
    // Looks at direct children only. It gives null both when no child has the name and when the
    // child is not a label, so callers check before use.
    auto labelNamed = [](const ui::Control& root, const std::string& name) -> const ui::Label* {
        for (const auto& c : root.children())
            if (c->Name() == name)
                return dynamic_cast<const ui::Label*>(c.get());
        return nullptr;
    };
    const ui::Label* memoLabel = labelNamed(p().functionKeyMemoWindow(), "Label1");
    ASSERT_NE(memoLabel, nullptr);

    // Two ways to the same result: the colour dialog behind the button, and a settings memo
    // applied as a whole. Both must reach the same labels.
    struct Way {
        const char* name;
        std::function<void(ui::Color)> apply;
    } ways[] = {
        {"説明文色", [&](ui::Color c) {
             a.dialogs.colorAnswers.push_back(c);
             w().Button70->Click();
         }},
        {"key 144", [&](ui::Color c) {
             // The memo is rebuilt with the header line and the one setting, whose colour is
             // written as a decimal number. In the second round 0x0200FF gives "144:131327:" and
             // the name.
             w().SettingsMemo->clear();
             w().SettingsMemo->addLine(settings::headerLine());
             w().SettingsMemo->addLine("144:" + text::intToStr(c) + ":" + sj("説明文字色"));
             w().ApplySettingsFromMemo();
         }},
    };
    ui::Color colour = 0x0000FF;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets a colour of its own, 0x0100FF and then 0x0200FF. With one colour for both,
        // the second way would pass on what the first had left behind.
        colour += 0x010000;
        way.apply(colour);
        EXPECT_EQ(w().Label34->font().Color, colour);
        // The dialog's own colour must follow too, also when the colour came from the settings and
        // no dialog was opened.
        EXPECT_EQ(w().ColorDialog4.Color, colour);
        EXPECT_EQ(w().Label8->font().Color, colour);
        EXPECT_EQ(memoLabel->font().Color, colour);
        // Labels that show a value keep their own colour.
        EXPECT_EQ(w().RowValues.tagColourTable()[0].label->font().Color, tagColour);
    }
}

} // namespace
} // namespace mirelo::testing
