// The window modes of a display: the input and monitor layout and how many
// type at the PC, the frameless screen with its keys in the hidden key box,
// the background pictures with the mouse on the frameless screen, and the
// second-monitor window.
#include "station.h"
#include "../../platform/ui/key_events.h"

#include "display-edition/program.h"
#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/second_monitor_window.h"
#include "suite/settings/settings_file.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace mirelo::testing {
namespace {

// Drives a whole display station on a simulated network and virtual clock, then checks what its
// windows hold, down to counted pixels. Tests act through clicks, edit texts, keys, mouse handlers
// or settings lines, and read the result from the controls, the scroll state and the pictures.
// Display starts the station and drops its start-up dialogs; Frameless builds on it and goes on to
// display-only use, where the key box receives the function keys. File choices are queued before
// the click that asks for them. Scrolling runs on virtual time, so a test lets it settle before it
// counts pixels.
constexpr ui::Color kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;
const std::string kInk = sj("■■■■■");

// The station is built from lan, so lan has to be declared first; destruction then runs the other
// way round and the station goes while its network and clock still exist.
struct Display {
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    Display()
    {
        // A fatal ASSERT cannot be used in a constructor, so a failed start is recorded here and
        // the test body still runs.
        EXPECT_TRUE(a.start(lan.clock));
        // Five virtual seconds let the start-up work run before the dialogs are cleared, so later
        // counts begin at zero.
        lan.clock.advance(5000);
        a.dialogs.clear();
        QApplication::processEvents();
    }
    display::Tvesk2e& w() { return a.w(); }
    display::TFsub_disp& second() { return a.program->secondMonitorWindow(); }
    display::TFpad_input& pad() { return a.program->handwritingPadWindow(); }
    // Timer1 with a non-zero interval means a scroll is running. The clock moves one tick at a
    // time until the interval is zero. The bound of 10000 ticks ends the loop if the scroll does
    // not stop; nothing is reported then, and the checks that follow have to notice it.
    void settle()
    {
        for (int n = 0; w().Timer1->Interval() != 0 && n < 10000; ++n)
            lan.clock.advance(w().Screen.scroll().ScrollTickMs);
    }
    // Sends the key to the control's own widget, whether or not it has the focus, then lets Qt
    // deliver what the key posted. Enter needs its text "\r" passed along by the caller.
    void key(ui::Control& c, int qtKey, const QString& text = {})
    {
        keyClick(c.widget(), qtKey, Qt::NoModifier, text);
        QApplication::processEvents();
    }
    // A picture file of one colour in the program folder; its path.
    std::filesystem::path picture(const std::string& utf8Name, ui::Color colour, const char* format)
    {
        const std::filesystem::path file = std::filesystem::path(a.folder.path().toStdString()) / utf8Name;
        QImage img(40, 30, QImage::Format_RGB32);
        // ui::Color keeps red in the low byte and blue in the third, so kBlue, 0xFF0000, becomes
        // QColor(0, 0, 255).
        img.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        // The format is given apart from the name, so the extension does not decide how the file
        // is encoded.
        EXPECT_TRUE(img.save(QString::fromStdString(file.string()), format));
        return file;
    }
    void writeText(const std::string& utf8Name, const std::string& bytes)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before the program opens it. Binary mode keeps the bytes as given.
        std::ofstream(std::filesystem::path(a.folder.path().toStdString()) / utf8Name, std::ios::binary) << bytes;
    }
    // The settings memo holding the header and these lines, applied.
    void apply(const std::vector<std::string>& lines)
    {
        // The header goes in first and as it is; the lines after it are written as UTF-8 literals
        // in the tests and go through sj.
        std::vector<std::string> all{settings::headerLine()};
        for (const std::string& l : lines)
            all.push_back(sj(l));
        w().SettingsMemo->setText(settings::joinFileLines(all));
        w().ApplySettingsFromMemo();
        QApplication::processEvents();
    }
    std::filesystem::path pathOf(const std::string& utf8Name) const
    {
        return std::filesystem::path(a.folder.path().toStdString()) / utf8Name;
    }
};

// Counts exact matches in a rectangle whose right and bottom edges are left out: 0, 0, 73, 53
// covers 73 × 53 = 3869 pixels. The coordinates are not clipped to the bitmap, so callers have to
// choose a region that makes sense for it.
int pixelsIn(const ui::Bitmap& b, ui::Color colour, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += b.Canvas().Pixels(x, y) == colour;
    return n;
}

// The same count for a grabbed or scaled image. Here the right and bottom edges are clipped to the
// image, but x0 and y0 are not.
int pixelsIn(const QImage& img, ui::Color colour, int x0, int y0, int x1, int y1)
{
    // QRgb has red in the third byte, the reverse of ui::Color, so the bytes are swapped before
    // comparing. The masks below leave the alpha byte out of the comparison.
    const QRgb c = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    int n = 0;
    for (int y = y0; y < std::min(y1, img.height()); ++y)
        for (int x = x0; x < std::min(x1, img.width()); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
    return n;
}

// ---------------------------------------------------------------------------
// Input and monitor part layout

TEST(InputLayout, TwelvePointInputFontGivesTheRowAndPanelHeightsForEachInputterCount)
{
    Display d;
    auto& w = d.w();
    ui::FontSpec f = w.RichEdit1->font();
    // The pixel heights below belong to a 12-point input font, so the size is set here and not
    // left to the default.
    f.Size = 12;
    w.RichEdit1->setFont(f);
    w.CheckBox23->setChecked(false);

    w.Button17->Click();
    EXPECT_EQ(w.inputterCount(), 2);
    EXPECT_EQ(w.RichEdit1->Height(), 25);
    // The lower box starts 3 pixels below the end of the upper one: 3 + 25 = 28. The panel ends
    // with the lower box: 28 + 25 = 53.
    EXPECT_EQ(w.RichEdit1->Top(), 28);
    EXPECT_EQ(w.RichEdit1->Left(), 0);
    EXPECT_EQ(w.RichEdit27->Height(), 25);
    EXPECT_TRUE(w.RichEdit27->Visible());
    EXPECT_EQ(w.Panel1->Height(), 53);
    for (ui::Button* b : {w.Button13, w.Button12, w.Button14})
        EXPECT_EQ(b->Height(), 28) << b->Name();
    // The display panel takes the rest of the page, the box parked below.
    EXPECT_EQ(w.Panel6->Height() + w.Panel1->Height(), display::pageClientHeight(w));
    EXPECT_EQ(w.RichEdit2->Top(), screenHeight(w) + 20);
    EXPECT_EQ(w.Screen.scroll().ScreenMode, 0);

    // Zero rows for the upper box take its 25 pixels away, which leaves the lower box at 28 - 25 =
    // 3. The edit takes effect without Enter.
    w.Edit6->setText("0");
    EXPECT_EQ(w.RichEdit27->Height(), 0);
    EXPECT_EQ(w.RichEdit1->Top(), 3);
    w.Edit6->setText("1");

    w.Button15->Click();
    EXPECT_EQ(w.inputterCount(), 1);
    EXPECT_FALSE(w.RichEdit27->Visible());
    // With a single inputter the upper box no longer counts: 3 + 25 = 28.
    EXPECT_EQ(w.Panel1->Height(), 28);
    EXPECT_EQ(w.RichEdit1->Top(), 3);
    EXPECT_EQ(w.RichEdit1->Left(), 50);
    // The box gives up 50 pixels on its left and takes the rest of the display panel's width.
    EXPECT_EQ(w.RichEdit1->Width(), w.Panel6->Width() - 50);

    // Display only: no bottom panel, the key box takes the keys and the
    // cursor hides over the screen.
    w.CheckBox23->setChecked(true);
    w.Button16->Click();
    EXPECT_EQ(w.inputterCount(), 0);
    EXPECT_FALSE(w.Panel1->Visible());
    EXPECT_TRUE(w.Edit77->Visible());
    EXPECT_TRUE(w.Edit77->Focused());
    EXPECT_EQ(w.Panel6->Height(), display::pageClientHeight(w));
    // Panel, form and image each have a cursor of their own, so the hiding is checked on all
    // three.
    EXPECT_EQ(w.Panel6->Cursor(), ui::Cursor::None);
    EXPECT_EQ(w.Cursor(), ui::Cursor::None);
    EXPECT_EQ(w.Image2->Cursor(), ui::Cursor::None);
    EXPECT_EQ(d.a.dialogs.countContaining(sj("表示専用（「０人」）にしたのでスムーズ画面上ではマウスカーソルが消える")), 1);

    // Back to two: the cursor is the arrow again, and the colour key and
    // fade the buttons switch off meanwhile come back.
    w.CheckBox10->setChecked(true);
    w.Button17->Click();
    EXPECT_EQ(w.Panel6->Cursor(), ui::Cursor::Default);
    EXPECT_EQ(w.Cursor(), ui::Cursor::Default);
    EXPECT_TRUE(w.Panel1->Visible());
    EXPECT_FALSE(w.Edit77->Visible());
    EXPECT_TRUE(w.CheckBox10->Checked());
    // CheckBox11 was not ticked before the switch. It must stay off, which tells restoring the old
    // state from simply ticking both boxes.
    EXPECT_FALSE(w.CheckBox11->Checked());
}

TEST(InputLayout, AnEmptiedRowEditGetsOneRowBackAndANonNumberChangesNothing)
{
    Display d;
    auto& w = d.w();
    // Starts from two rows so that falling back to one shows as a lower panel, not just as a
    // changed text.
    w.Edit96->setText("2");
    const int twoRows = w.Panel1->Height();
    for (ui::Edit* e : {w.Edit6, w.Edit96}) {
        SCOPED_TRACE(e->Name());
        // Emptying the box triggers its handler at once, which puts "1" back; the up-down control
        // and the panel height must follow that value.
        e->setText("");
        EXPECT_EQ(e->Text(), "1");
    }
    EXPECT_LT(w.Panel1->Height(), twoRows);
    EXPECT_EQ(w.UpDown2->Position(), 1);

    const int height = w.Panel1->Height();
    // Typed into a box holding "1", the letter leaves a text that is no number. One message is
    // expected and the layout keeps the last good value.
    w.Edit96->typeText("x");
    EXPECT_EQ(d.a.dialogs.countContaining(sj("は整数ではありません")), 1);
    EXPECT_EQ(w.Panel1->Height(), height);
}

// ---------------------------------------------------------------------------
// Frameless display

struct Frameless : Display {
    // The base constructor has already started the station. The warning switch goes off before the
    // click, so that going display-only brings no notice, and whatever else was shown is cleared.
    Frameless()
    {
        w().CheckBox23->setChecked(false);
        w().Button16->Click();
        d().clear();
    }
    ui::ScriptedDialogs& d() { return a.dialogs; }
    // Keys go to Edit77 directly. That is the control which holds the focus in display-only use,
    // with the pages shown or hidden.
    void press(int qtKey) { key(*w().Edit77, qtKey); }
};

TEST(FramelessTest, F1TwiceGoesFramelessAndBackWithTheAutoAdjustSwitchAsItWas)
{
    for (const bool autoAdjust : {true, false}) {
        SCOPED_TRACE(autoAdjust ? "auto-adjust on" : "auto-adjust off");
        // A fresh station for each pass, so the saved switch of the first pass cannot leak into
        // the second.
        Frameless f;
        auto& w = f.w();
        w.CheckBox67->setChecked(autoAdjust);
        w.CheckBox10->setChecked(true);
        ASSERT_TRUE(w.Edit77->Focused());

        f.press(Qt::Key_F1);
        EXPECT_FALSE(w.PageControl1->Visible());
        EXPECT_FALSE(w.Image1->Visible());
        EXPECT_TRUE(w.Image2->Visible());
        EXPECT_TRUE(w.BorderNone());
        EXPECT_TRUE(w.Screen.scroll().Image2Mode);
        EXPECT_FALSE(w.CheckBox67->Checked()) << "off while frameless";
        // The switch's value moves into savedAutoAdjust while frameless. With it on, the box reads
        // on, off, on over the two presses and the saved value false, true, false; with it off,
        // both stay false throughout.
        EXPECT_EQ(w.savedAutoAdjust(), autoAdjust);
        EXPECT_TRUE(w.CheckBox10->Checked()) << "the colour key comes back after the switch";
        EXPECT_TRUE(w.Edit77->Focused()) << "the key box keeps the keys without the pages";

        f.press(Qt::Key_F1);
        EXPECT_TRUE(w.PageControl1->Visible());
        EXPECT_TRUE(w.Image1->Visible());
        EXPECT_FALSE(w.Image2->Visible());
        EXPECT_FALSE(w.BorderNone());
        EXPECT_FALSE(w.Screen.scroll().Image2Mode);
        EXPECT_EQ(w.CheckBox67->Checked(), autoAdjust);
        EXPECT_FALSE(w.savedAutoAdjust());
        EXPECT_TRUE(f.d().shown.empty()) << "the warning switch is off";
    }
}

TEST(FramelessTest, TheNoticesNameTheKeysAndTheWordProcessorScreenRefuses)
{
    Frameless f;
    auto& w = f.w();
    // The constructor turned the warnings off; this test is about their texts, so they go on again
    // before the key.
    w.CheckBox23->setChecked(true);
    f.press(Qt::Key_F1);
    EXPECT_EQ(f.d().countContaining(sj("タグを消します。表示させる（戻る）には、Ｆ１キーを押します。\n「Ｓｈｉｆｔ」＋右クリック")), 1);
    EXPECT_EQ(f.d().countContaining(sj("タグを表示させる（戻る）には、Ｆ１キーを押します。\n「Ｓｈｉｆｔ」＋右クリック")), 1);
    // The two texts above are expected once each, while this advice has to appear in two dialogs.
    EXPECT_EQ(f.d().countContaining(sj("Ａｒｖｏシリーズの「設定送信」ウィンドで行ってください。")), 2);
    f.press(Qt::Key_F1);
    f.d().clear();

    // On the word-processor screen only the refusal.
    w.Screen.scroll().ScreenMode = 1;
    // ScreenMode was set by hand to 1, the word-processor screen; 0 is the smooth one. The switch
    // must be refused before anything is hidden.
    f.press(Qt::Key_F1);
    EXPECT_TRUE(w.PageControl1->Visible());
    EXPECT_FALSE(w.BorderNone());
    EXPECT_EQ(f.d().count(sj("ワープロ画面の時は、「枠なし」にできません。")), 1);
    // ScreenMode is still 1, so this call meets the same refusal, and its answer is expected to be
    // true all the same.
    EXPECT_TRUE(w.ToggleFrameless());

    // F2 brings the smooth screen back, the step at its base.
    w.Edit9->setText("5");
    // Edit9 and BaseStep are set to different numbers, so the 3 expected after F2 can come only
    // from BaseStep.
    w.Screen.scroll().BaseStep = 3;
    f.press(Qt::Key_F2);
    EXPECT_EQ(w.Screen.scroll().ScreenMode, 0);
    EXPECT_EQ(w.Edit9->Text(), "3");
}

TEST(FramelessTest, F3FitsRowsSpacingAndStepsToTheWindow)
{
    Frameless f;
    auto& w = f.w();
    ui::FontSpec font = w.RichEdit2->font();
    font.Size = 30;
    w.RichEdit2->setFont(font);
    w.Edit9->setText("2");
    w.setHeight(600);
    QApplication::processEvents();
    // The row count below holds for a window of exactly 600 pixels, so the test stops here if the
    // window did not take that height.
    ASSERT_EQ(w.Height(), 600);

    // Auto-adjust is not set in this test, so it relies on CheckBox67 being on by default; with it
    // off F3 changes nothing.
    f.press(Qt::Key_F3);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 10);
    EXPECT_EQ(w.Screen.scroll().LineSpacing, 54);
    // Edit9 makes a step 2 pixels, and a line has to be a whole number of steps: 54 / 2 = 27.
    EXPECT_EQ(w.Screen.scroll().StepsPerLine, 27);
    EXPECT_EQ(w.Edit8->Text(), "10");
    EXPECT_EQ(w.Edit12->Text(), "54");
    EXPECT_EQ(w.Edit10->Text(), "27");

    // On the bare screen the row entering from below shows too. The switch
    // is off there, but it was on before.
    f.press(Qt::Key_F1);
    // Makes sure the box really reads off here, so the F3 that follows can work only by the value
    // saved on going frameless.
    ASSERT_FALSE(w.CheckBox67->Checked());
    f.press(Qt::Key_F3);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 11);
    EXPECT_EQ(w.Screen.scroll().LineSpacing, 54);
    EXPECT_EQ(w.Edit8->Text(), "11");
}

TEST(FramelessTest, F3WithAutoAdjustOffSaysSoAndChangesNothing)
{
    Frameless f;
    auto& w = f.w();
    w.CheckBox67->setChecked(false);
    w.CheckBox23->setChecked(true);
    // Four rows at 70 pixels are set by hand, so that a fit done by mistake would show in both
    // numbers.
    w.Edit8->setText("4");
    w.Edit12->setText("70");
    f.d().clear();
    f.press(Qt::Key_F3);
    EXPECT_EQ(f.d().count(sj("「表示１」ページの「行間を自動調整する」のチェックが入ってません。  ")), 1);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 4);
    EXPECT_EQ(w.Screen.scroll().LineSpacing, 70);
    // Framed with the switch off: going frameless keeps it off.
    f.press(Qt::Key_F1);
    // Drops the notices of F1 and the message of the first F3; otherwise the count below would be
    // 2 and not 1.
    f.d().clear();
    f.press(Qt::Key_F3);
    EXPECT_EQ(f.d().count(sj("「表示１」ページの「行間を自動調整する」のチェックが入ってません。  ")), 1);
    EXPECT_EQ(w.Screen.scroll().DisplayRows, 4);
}

TEST(FramelessTest, SettingsChooseDisplayOnlyAndThePartnersCommandsToggleTheFrame)
{
    Display d;
    auto& w = d.w();
    w.CheckBox23->setChecked(false);
    // A settings line is number, value and label, parted by colons. Number 011 sets how many type,
    // and 0 must lead to the same state as Button16.
    d.apply({"011:0:入力・モニター部のせっと・何人入力？"});
    EXPECT_EQ(w.inputterCount(), 0);
    EXPECT_FALSE(w.Panel1->Visible());
    EXPECT_TRUE(w.Edit77->Focused());
    EXPECT_EQ(w.Panel6->Height(), display::pageClientHeight(w)) << "the display panel takes the bottom panel's room";

    d.apply({"612:true:枠なし"});
    EXPECT_TRUE(w.BorderNone());
    EXPECT_TRUE(w.Edit77->Focused());
    // The count is the frameless screen's while it runs.
    d.apply({"011:2:入力・モニター部のせっと・何人入力？"});
    EXPECT_EQ(w.inputterCount(), 0);
    d.apply({"612:true:枠なし"});
    EXPECT_FALSE(w.BorderNone());
    EXPECT_TRUE(w.PageControl1->Visible());
    d.apply({"011:1:入力・モニター部のせっと・何人入力？"});
    EXPECT_TRUE(w.Panel1->Visible());
    EXPECT_FALSE(w.RichEdit27->Visible());

    // The second-monitor window's place and size, with their boxes.
    d.apply({"457:300:高さ", "458:400:幅", "459:20:縦", "460:1024:横"});
    // The four values differ, so a swapped pair would show: 457 is the height and goes to Edit46,
    // 458 the width to Edit45, 459 the top to Edit48 and 460 the left to Edit47.
    auto& s = d.second();
    EXPECT_EQ(s.Height(), 300);
    EXPECT_EQ(s.Width(), 400);
    EXPECT_EQ(s.Top(), 20);
    EXPECT_EQ(s.Left(), 1024);
    EXPECT_EQ(w.Edit45->Text(), "400");
    EXPECT_EQ(w.Edit46->Text(), "300");
    EXPECT_EQ(w.Edit47->Text(), "1024");
    EXPECT_EQ(w.Edit48->Text(), "20");
}

TEST(FramelessTest, ThePageOfTheCaptionScreenGivesTheFocusToWhoTypes)
{
    Frameless f;
    auto& w = f.w();
    w.PageControl1->clickTab(w.TabDisplay1);
    // Takes the focus away from the key box first, so finding it there again proves that the tab
    // click moved it.
    w.Edit8->SetFocus();
    w.PageControl1->clickTab(w.TabSheet1);
    EXPECT_TRUE(w.Edit77->Focused());
    w.Button15->Click();
    w.PageControl1->clickTab(w.TabDisplay1);
    w.PageControl1->clickTab(w.TabSheet1);
    EXPECT_TRUE(w.RichEdit1->Focused());
}

// ---------------------------------------------------------------------------
// Background pictures and the mouse on the frameless screen

TEST(BackgroundTest, APictureLoadedShowsAtOnceAndRightClicksTakeTurns)
{
    Display d;
    auto& w = d.w();
    // The answer has to be queued before the click, because the file dialog is answered while the
    // click is being handled.
    d.a.dialogs.fileAnswers.push_back(d.picture("one.bmp", kRed, "BMP"));
    w.Button41->Click();
    EXPECT_EQ(w.Label152->Caption(), "one.bmp");
    EXPECT_TRUE(w.CheckBox15->Checked());
    EXPECT_EQ(w.Image5->Picture().Canvas().Pixels(5, 5), kRed);
    // Image5 holds picture 1 as loaded and Image3 the picture in use now; at this point they are
    // the same.
    EXPECT_EQ(w.Image3->Picture().Canvas().Pixels(5, 5), kRed);
    ASSERT_EQ(d.a.dialogs.filesAsked.size(), 1u);
    EXPECT_EQ(d.a.dialogs.filesAsked[0].FileName, sj("背景.jpg"));
    EXPECT_EQ(d.a.dialogs.filesAsked[0].DefaultExt, "bmp");
    EXPECT_EQ(d.a.dialogs.filesAsked[0].Filter, sj("JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*"));

    // Picture 2 from another folder and as JPEG: current at once, though
    // the right click has not moved.
    QTemporaryDir elsewhere;
    const std::filesystem::path two = std::filesystem::path(elsewhere.path().toStdString()) / "two.JPG";
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(QString::fromStdString(two.string()), "JPEG", 100));
    d.a.dialogs.fileAnswers.push_back(two);
    w.Button94->Click();
    EXPECT_EQ(w.Label182->Caption(), "two.JPG");
    // The number still says 1 although picture 2 is in use. The first right click therefore moves
    // it to 2 and leaves the picture blue, and the second goes back to 1 and red.
    EXPECT_EQ(w.Backgrounds.shownBackground(), 1);
    // JPEG is lossy, so the blue is recognised within margins; the BMP pictures are compared
    // exactly.
    const auto blueish = [](ui::Color c) { return (c & 0xFF) < 30 && ((c >> 16) & 0xFF) > 220; };
    EXPECT_TRUE(blueish(w.Image3->Picture().Canvas().Pixels(5, 5)));

    w.Image2MouseDown(ui::MouseButton::Right, ui::MouseShift{{}, false, true, false}, 50, 50);
    EXPECT_EQ(w.Backgrounds.shownBackground(), 2);
    EXPECT_TRUE(blueish(w.Image3->Picture().Canvas().Pixels(5, 5)));
    w.Image2MouseDown(ui::MouseButton::Right, ui::MouseShift{{}, false, true, false}, 50, 50);
    EXPECT_EQ(w.Backgrounds.shownBackground(), 1);
    EXPECT_EQ(w.Image3->Picture().Canvas().Pixels(5, 5), kRed);

    // Shift with the right button brings the cursor back and switches no
    // picture.
    w.Button16->Click();
    w.CheckBox68->setChecked(true);
    ui::MouseShift shiftRight{{true, false, false}, false, true, false};
    w.Image2MouseDown(ui::MouseButton::Right, shiftRight, 50, 50);
    EXPECT_EQ(w.Backgrounds.shownBackground(), 1);
    EXPECT_FALSE(w.CheckBox68->Checked());
    for (ui::Control* c : {static_cast<ui::Control*>(w.Panel6), static_cast<ui::Control*>(&w),
                           static_cast<ui::Control*>(w.Image2)})
        EXPECT_EQ(c->Cursor(), ui::Cursor::Default) << c->Name();

    // The arrow: white with red, picture 1, the switch on.
    w.CheckBox15->setChecked(false);
    w.Button93->Click();
    EXPECT_EQ(w.Label152->Caption(), sj("内蔵矢印"));
    EXPECT_TRUE(w.CheckBox15->Checked());
    // The area has 73 × 53 = 3869 pixels. The lower bounds of 300 red and 1500 white check that
    // both colours are well present without fixing the arrow's exact outline.
    EXPECT_GT(pixelsIn(w.Image3->Picture(), kRed, 0, 0, 73, 53), 300);
    EXPECT_GT(pixelsIn(w.Image3->Picture(), ui::clWhite, 0, 0, 73, 53), 1500);
    EXPECT_EQ(w.Image3->Picture().Canvas().Pixels(60, 26), kRed) << "the shaft on the right";
    EXPECT_EQ(w.Image3->Picture().Canvas().Pixels(9, 4), ui::clWhite) << "the head's tip on the left";
}

TEST(BackgroundTest, AMissingOrBrokenFileIsReportedAndAnotherExtensionLoadsNothing)
{
    Display d;
    auto& w = d.w();
    // A good green picture comes first, so each case below can show that the earlier picture is
    // still there.
    d.a.dialogs.fileAnswers.push_back(d.picture("good.bmp", kGreen, "BMP"));
    w.Button41->Click();
    w.CheckBox15->setChecked(false);
    d.a.dialogs.clear();

    struct Case {
        std::string name;
        bool reported;
    };
    // The two text files have an extension the program loads but no picture inside. real.jpeg is
    // the opposite: a valid picture whose extension is not one that gets loaded.
    d.writeText("text.bmp", "not a picture");
    d.writeText("text.jpg", "not a picture either");
    d.picture("real.jpeg", kRed, "JPEG");
    const Case cases[] = {{"missing.bmp", true}, {"text.bmp", true}, {"text.jpg", true}, {"real.jpeg", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.a.dialogs.clear();
        d.a.dialogs.fileAnswers.push_back(d.pathOf(c.name));
        w.Button41->Click();
        EXPECT_EQ(w.Label152->Caption(), c.name) << "the name shows whatever the file holds";
        EXPECT_EQ(w.Image5->Picture().Canvas().Pixels(5, 5), kGreen);
        EXPECT_EQ(w.Image3->Picture().Canvas().Pixels(5, 5), kGreen);
        // Fatal, because the lines below index the first dialog.
        ASSERT_EQ(d.a.dialogs.shown.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(d.a.dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Error);
            EXPECT_NE(d.a.dialogs.shown[0].text.find(c.name), std::string::npos);
        }
        // A picture of another kind still turns the background on; a
        // failed load ends before that.
        EXPECT_EQ(w.CheckBox15->Checked(), !c.reported);
        // Off again, so the next case cannot pass on what this one left.
        w.CheckBox15->setChecked(false);
    }
    // Picture 2 of another kind leaves the switch alone.
    d.a.dialogs.fileAnswers.push_back(d.pathOf("real.jpeg"));
    w.Button94->Click();
    EXPECT_EQ(w.Label182->Caption(), "real.jpeg");
    EXPECT_FALSE(w.CheckBox15->Checked());
    // Cancelled: nothing.
    w.Button94->Click();
    // No answer was queued for the second click, which stands for a cancelled dialog; the label
    // keeps the last name.
    EXPECT_EQ(w.Label182->Caption(), "real.jpeg");
}

TEST(BackgroundTest, TheFramelessScreenShowsThePictureUnderTheTextAndTheFramedOneDoesNot)
{
    Frameless f;
    auto& w = f.w();
    w.CheckBox67->setChecked(false);
    f.a.dialogs.fileAnswers.push_back(f.picture("back.bmp", kBlue, "BMP"));
    w.Button41->Click();
    w.ShowReceivedText(kInk);
    f.settle();
    // The top of the bottom row: with six rows of 60 pixels it would be 5 × 60 = 300.
    const int bottom = (w.Screen.scroll().DisplayRows - 1) * w.Screen.scroll().LineSpacing;
    const ui::Color ink = ui::colourToRgb(w.RichEdit2->font().Color); // as drawn
    EXPECT_EQ(pixelsIn(w.Image1->Picture(), kBlue, 0, 0, 600, 400), 0) << "framed: no picture";

    f.press(Qt::Key_F1);
    w.ShowReceivedText(kInk);
    f.settle();
    // A reference, not a copy, so the last check of this test reads the pixels the redraws left.
    const ui::Bitmap& screen = w.Image2->Picture();
    // The region has 600 × 400 = 240000 pixels; more than 100000 blue ones cannot come from an
    // unstretched 40 × 30 picture, which has 1200.
    EXPECT_GT(pixelsIn(screen, kBlue, 0, 0, 600, 400), 100000) << "the picture stretched over the screen";
    EXPECT_GT(pixelsIn(screen, ink, 0, bottom, 600, bottom + w.Screen.scroll().LineSpacing), 1000) << "the text over it";
    EXPECT_EQ(pixelsIn(screen, w.RichEdit2->color(), 0, 0, 600, 400), 0) << "no text cell covers the picture";
    // Off, the screen is plain at its next drawing.
    w.CheckBox15->setChecked(false);
    // Unticking the box is not expected to repaint, so both screens are drawn before the pixels
    // are counted.
    w.RedrawScreen1();
    w.RedrawScreen2();
    EXPECT_EQ(pixelsIn(screen, kBlue, 0, 0, 600, 400), 0);
}

TEST(BackgroundTest, ALeftDragWithTheSwitchCreepsTheWindowTwoPixelsAMove)
{
    Frameless f;
    auto& w = f.w();
    const ui::MouseShift left{{}, true, false, false};
    w.setLeft(300);
    w.setTop(200);
    w.Image2MouseMove(left, 50, 50);
    EXPECT_EQ(w.Left(), 300) << "not without the switch";
    w.CheckBox17->setChecked(true);
    w.Image2MouseMove(ui::MouseShift{}, 50, 50);
    EXPECT_EQ(w.Left(), 300) << "not without the button";
    // The values 15 and 12 lie in a middle band where neither axis moves, so repeating the move
    // adds nothing up.
    for (int i = 0; i < 5; ++i)
        w.Image2MouseMove(left, 15, 12);
    EXPECT_EQ(w.Left(), 300);
    EXPECT_EQ(w.Top(), 200);
    // Here 100 lies beyond the band and 5 before it, whatever the distance: left is 300 + 3 × 2 =
    // 306 and top 200 - 3 × 2 = 194.
    for (int i = 0; i < 3; ++i)
        w.Image2MouseMove(left, 100, 5);
    EXPECT_EQ(w.Left(), 306);
    EXPECT_EQ(w.Top(), 194);
}

TEST(BackgroundTest, AFixedCutSheetIsPlacedOnTheScreenWithThePointerKeptOnIt)
{
    Frameless f;
    auto& w = f.w();
    auto& pad = f.pad();
    f.press(Qt::Key_F1);
    pad.CheckBox4->setChecked(true);
    pad.CheckBox2->setChecked(true);
    // The pad's stage gets the size of the frameless screen, and the sheet, 100 × 80, starts at
    // the stage's corner, so positions on the screen and on the stage agree.
    pad.Image1->setBounds(0, 100, w.Image2->Width(), w.Image2->Height());
    pad.Image1->Picture().setSize(w.Image2->Width(), w.Image2->Height());
    pad.Image2->setBounds(0, 100, 100, 80);
    pad.Image2->Picture().setSize(100, 80);
    pad.PenColourButtons[1]->setChecked(true); // "背景"
    w.setLeft(40);
    w.setTop(30);
    const int width = w.Image2->Width();
    // The sheet later moves to columns 0 to 100. Its old edge at width - 100 has to lie outside
    // them, or the check that the old band is gone would meet the new one.
    ASSERT_GT(width, 200);

    // A right click starts nothing, and its release ends nothing.
    w.Image2MouseDown(ui::MouseButton::Right, ui::MouseShift{{}, false, true, false}, width - 10, 50);
    EXPECT_FALSE(w.Screen.scroll().ScrollHold);
    w.Image2MouseUp(ui::MouseButton::Right, ui::MouseShift{}, width - 10, 50);
    EXPECT_FALSE(w.Handwriting.rightClickMark());

    const ui::MouseShift left{{}, true, false, false};
    w.Image2MouseDown(ui::MouseButton::Left, left, width - 10, 50);
    EXPECT_TRUE(w.Screen.scroll().ScrollHold) << "the scroll waits for the placement";
    // A sheet starting at width - 10 would reach 90 pixels past the right edge, so it is pushed
    // back to width - 100. Downwards 50 + 80 = 130 fits and stays.
    EXPECT_EQ(w.Handwriting.handwritingRect(), (ui::Rect{width - 100, 50, width, 130}));
    ASSERT_EQ(f.a.screens.pointerMoves.size(), 1u);
    // The pointer is moved in desktop coordinates: the window's corner at 40, 30 plus the sheet's
    // corner on the screen.
    EXPECT_EQ(f.a.screens.pointerMoves[0], (app::ScreenPoint{40 + width - 100, 30 + 50}));
    EXPECT_EQ(pad.Image1->Picture().Canvas().Pen.Width, 4);
    // The pen was set to the background colour, in which a band could not be seen, so the font
    // colour is used while dragging.
    EXPECT_EQ(pad.Image1->Picture().Canvas().Pen.Color, w.RichEdit2->font().Color) << "a band that shows";
    // The band is drawn on the stage, and the stage is what the screen
    // shows under the text.
    const ui::Color stageBackground = pad.Image1->Picture().Canvas().Pixels(5, 5);
    // This point lies on the sheet's left edge, between its top at 50 and its bottom at 130.
    EXPECT_NE(pad.Image1->Picture().Canvas().Pixels(width - 100, 90), stageBackground);

    // Dragged past the top-left: the sheet stays at the corner, the pointer
    // with it.
    f.a.screens.pointerMoves.clear();
    w.Image2MouseMove(left, -20, -5);
    EXPECT_EQ(w.Handwriting.handwritingRect().Left, 0);
    EXPECT_EQ(w.Handwriting.handwritingRect().Top, 0);
    // The axes are corrected one after the other, each from the point as dragged: first x goes to
    // the edge with y still at 30 - 5, then y with x still at 40 - 20.
    EXPECT_EQ(f.a.screens.pointerMoves,
              (std::vector<app::ScreenPoint>{{40, 30 - 5}, {40 - 20, 30}}));
    // The old band is gone from where it was.
    EXPECT_EQ(pad.Image1->Picture().Canvas().Pixels(width - 100, 90), stageBackground);

    // The release takes the screen under the sheet and lets the scroll go.
    w.ShowReceivedText(kInk);
    EXPECT_TRUE(w.Screen.scroll().HoldPending);
    w.Image2MouseUp(ui::MouseButton::Left, ui::MouseShift{}, 10, 20);
    // The release position counts, not the last move: 10 + 100 = 110 and 20 + 80 = 100.
    EXPECT_EQ(w.Handwriting.handwritingRect(), (ui::Rect{10, 20, 110, 100}));
    EXPECT_FALSE(w.Screen.scroll().ScrollHold);
    EXPECT_FALSE(w.Screen.scroll().HoldPending);
    EXPECT_NE(w.Timer1->Interval(), 0) << "the lines held meanwhile come in";
    // The pen borrowed for the band has to be given back as it was, or the next stroke on the pad
    // would be drawn with the band's width, mode and colour.
    EXPECT_EQ(pad.Image1->Picture().Canvas().Pen.Width, w.Handwriting.savedPadPenWidth());
    EXPECT_EQ(pad.Image1->Picture().Canvas().Pen.Mode, ui::PenMode::Copy);
    EXPECT_EQ(pad.Image1->Picture().Canvas().Pen.Color, w.RichEdit2->color());
}

// ---------------------------------------------------------------------------
// Second-monitor window

TEST(SecondMonitorTest, RefusedInDisplayOnlyUseWithTheWindowOpenAndEmpty)
{
    Display d;
    auto& w = d.w();
    w.Button16->Click();
    d.a.dialogs.clear();
    // A deep copy, so drawing into the window later could not change the picture it is compared
    // with.
    const QImage before = d.second().Image2->Picture().image().copy();
    w.ShowReceivedText(kInk);
    w.Button68->Click();
    EXPECT_TRUE(d.second().Visible());
    EXPECT_FALSE(w.CheckBox38->Checked());
    EXPECT_EQ(w.inputterCount(), 0) << "nothing was switched off either";
    EXPECT_FALSE(w.Screen.scroll().Image2Mode);
    EXPECT_TRUE(w.Button16->Visible());
    EXPECT_EQ(d.a.dialogs.countContaining(sj("表示専用（「０人」）では「２ｎｄモニター用表示」は使えません。")), 1);
    // The line has to finish scrolling first; compared earlier, the window might look untouched
    // just because nothing had been drawn yet.
    d.settle();
    EXPECT_TRUE(d.second().Image2->Picture().image() == before) << "nothing drawn into the window";
}

TEST(SecondMonitorTest, SwitchingOffLeavesTheWindowOpenWithTwoInputtersAndNoTransparency)
{
    Display d;
    auto& w = d.w();
    w.CheckBox23->setChecked(false);
    w.Button15->Click();
    w.Button68->Click();
    ASSERT_TRUE(w.CheckBox38->Checked());
    EXPECT_TRUE(w.Screen.scroll().Image2Mode);
    EXPECT_EQ(w.Screen.scroll().ScreenMode, 1) << "this window keeps the text to correct";
    EXPECT_TRUE(w.Button14->Visible());
    EXPECT_FALSE(w.Button16->Visible());
    EXPECT_FALSE(w.Label27->Visible());
    // The drawing meant for the frameless screen now goes to the other window's image.
    EXPECT_EQ(&w.image2Target(), d.second().Image2);

    w.CheckBox10->setChecked(true);
    w.CheckBox11->setChecked(true);
    w.CheckBox38->setChecked(false);
    // The count is set to two and not restored. The transparency boxes are likewise cleared here,
    // whereas Button17 brings a ticked CheckBox10 back.
    EXPECT_EQ(w.inputterCount(), 2) << "two, though there was one";
    EXPECT_FALSE(w.CheckBox10->Checked());
    EXPECT_FALSE(w.CheckBox11->Checked());
    EXPECT_FALSE(w.Screen.scroll().Image2Mode);
    EXPECT_EQ(w.Screen.scroll().ScreenMode, 0);
    EXPECT_FALSE(w.Button14->Visible());
    EXPECT_TRUE(w.Button16->Visible());
    EXPECT_TRUE(d.second().Visible());

    // Closing the window switches the mode off.
    w.CheckBox38->setChecked(true);
    d.second().Close();
    EXPECT_FALSE(w.CheckBox38->Checked());
    EXPECT_FALSE(w.Screen.scroll().Image2Mode);
    EXPECT_FALSE(d.second().Visible());
}

TEST(SecondMonitorTest, AWindowSmallerThanTheScreenShowsItsTopLeftUnscaledAndAllOfItScaled)
{
    Display d;
    auto& w = d.w();
    w.CheckBox23->setChecked(false);
    w.CheckBox67->setChecked(false);
    w.Button68->Click();
    auto& s = d.second();
    w.Edit45->setText("320");
    // Size boxes are applied on Enter and one at a time, so each needs its own key press.
    d.key(*w.Edit45, Qt::Key_Return, QStringLiteral("\r"));
    w.Edit46->setText("240");
    d.key(*w.Edit46, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    ASSERT_EQ(s.Width(), 320);
    ASSERT_EQ(s.Height(), 240);
    // Rows on the first and the last line of the screen.
    w.Edit8->setText("6");
    w.Edit12->setText("60");
    // Six rows of 60 pixels, all filled: the first spans 0 to 60 and the last 300 to 360, beyond
    // the window's 240.
    for (int i = 0; i < 6; ++i)
        w.ShowReceivedText(kInk);
    d.settle();
    const ui::Color ink = ui::colourToRgb(w.RichEdit2->font().Color); // as drawn
    const int mainW = w.Image2->Width(), mainH = w.Image2->Height();

    // Unscaled: the image is as large as the main screen; the window shows
    // its top-left, pixel for pixel what the main rows would be.
    EXPECT_EQ(s.Image2->Width(), mainW);
    EXPECT_EQ(s.Image2->Height(), mainH);
    // Converted so that both images have the same format and the comparison is one of pixels.
    const QImage view = s.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(view.size(), QSize(320, 240));
    EXPECT_TRUE(view == s.Image2->Picture().image().copy(0, 0, 320, 240));
    EXPECT_GT(pixelsIn(view, ink, 0, 0, 320, 60), 1000) << "the top row shows";
    EXPECT_GT(pixelsIn(s.Image2->Picture(), ink, 0, 300, 600, 360), 1000) << "the bottom row lies beyond";

    // Scaled: the whole composed screen in the window.
    w.CheckBox40->setChecked(true);
    EXPECT_TRUE(w.CheckBox15->Checked());
    EXPECT_EQ(w.Label152->Caption(), sj("消去")) << "a plain background";
    EXPECT_EQ(s.Image2->Width(), 320);
    const QImage scaled = s.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // scaled() ignores the aspect ratio and does not smooth by default. The window must scale in
    // the same way for the images to be equal.
    const QImage expected = w.Image1->Picture().image().copy(0, 0, mainW, mainH).scaled(320, 240);
    EXPECT_TRUE(scaled == expected);
    // The bottom row's top edge, scaled by the window's height over the screen's. For a screen 480
    // high it would be 300 × 240 / 480 = 150, and the row 30 high.
    const int bottom = 300 * 240 / mainH;
    EXPECT_GT(pixelsIn(scaled, ink, 0, bottom, 320, bottom + 60 * 240 / mainH), 300) << "the bottom row shows";

    // Off again: the main screen's size, the background display off.
    w.CheckBox40->setChecked(false);
    EXPECT_FALSE(w.CheckBox15->Checked());
    EXPECT_EQ(s.Image2->Width(), mainW);
}

TEST(SecondMonitorTest, SizeAndPlaceTakeEffectOnEnterOneBoxAtATimeAndBadNumbersMoveNothing)
{
    Display d;
    auto& w = d.w();
    auto& s = d.second();
    w.CheckBox23->setChecked(false);
    w.Button68->Click();
    QApplication::processEvents();
    EXPECT_EQ(s.Width(), 640);
    EXPECT_EQ(s.Height(), 480);
    EXPECT_EQ(s.Left(), 100);
    EXPECT_EQ(s.Top(), 100);

    w.Edit47->setText("1024");
    w.Edit48->setText("50");
    EXPECT_EQ(s.Left(), 100) << "typing alone moves nothing";
    d.key(*w.Edit47, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(s.Left(), 1024);
    EXPECT_EQ(s.Top(), 100) << "only that box";
    d.key(*w.Edit48, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(s.Top(), 50);

    struct Bad {
        ui::Edit* box;
        const char* text;
        const char* said;
    };
    // 99999999999 does not fit a 32-bit integer, so it is refused as a number. 100000, -1 and
    // 2000000000 do fit and are refused by the range checks for size and place.
    const Bad bad[] = {
        {w.Edit45, "wide", "は整数ではありません"},        {w.Edit46, "99999999999", "は整数ではありません"},
        {w.Edit45, "100000", "」はウィンドの大きさにできません。"}, {w.Edit46, "-1", "」はウィンドの大きさにできません。"},
        {w.Edit47, "2000000000", "」はウィンドの位置にできません。"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        d.a.dialogs.clear();
        b.box->setText(b.text);
        d.key(*b.box, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(d.a.dialogs.countContaining(sj(b.said)), 1);
        // Size and place are compared in full after each case, so a bad value in one box cannot
        // shift another unnoticed.
        EXPECT_EQ(s.Width(), 640);
        EXPECT_EQ(s.Height(), 480);
        EXPECT_EQ(s.Left(), 1024);
        EXPECT_EQ(s.Top(), 50);
    }

    // A resize writes the size back; a move writes nothing until "位置表示".
    s.setWidth(500);
    QApplication::processEvents();
    // The loop last put 100000 and -1 into these two boxes; the resize overwrites both, though
    // only the width changed.
    EXPECT_EQ(w.Edit45->Text(), "500");
    EXPECT_EQ(w.Edit46->Text(), "480");
    w.Edit47->setText("1");
    s.setLeft(700);
    QApplication::processEvents();
    EXPECT_EQ(w.Edit47->Text(), "1");
    w.Button71->Click();
    EXPECT_EQ(w.Edit47->Text(), "700");
    EXPECT_EQ(w.Edit48->Text(), "50");

    // Frameless and in front, and back.
    w.CheckBox39->setChecked(true);
    EXPECT_TRUE(s.BorderNone());
    EXPECT_EQ(s.FormStyle(), ui::Form::Style::StayOnTop);
    w.CheckBox39->setChecked(false);
    EXPECT_FALSE(s.BorderNone());
    EXPECT_EQ(s.FormStyle(), ui::Form::Style::Normal);
}

TEST(SecondMonitorTest, TheMouseOnItsScreenCyclesTheCursorSwitchesPicturesAndCreeps)
{
    Display d;
    auto& w = d.w();
    auto& s = d.second();
    w.CheckBox23->setChecked(false);
    w.Button68->Click();

    s.Image2Click();
    EXPECT_EQ(s.Panel2->Cursor(), ui::Cursor::Default) << "not without the option";
    w.CheckBox68->setChecked(true);
    // Each click goes one step on, and the third is back at the start. The form, panel and image
    // must agree after each.
    const ui::Cursor cycle[] = {ui::Cursor::HandPoint, ui::Cursor::None, ui::Cursor::Default};
    for (const ui::Cursor c : cycle) {
        s.Image2Click();
        EXPECT_EQ(s.Panel2->Cursor(), c);
        EXPECT_EQ(s.Cursor(), c);
        EXPECT_EQ(s.Image2->Cursor(), c);
    }
    // One more click leaves the default cursor, so the Shift click that follows has something to
    // reset.
    s.Image2Click();
    s.Image2MouseDown(ui::MouseButton::Right, ui::MouseShift{{true, false, false}, false, true, false}, 5, 5);
    EXPECT_EQ(s.Image2->Cursor(), ui::Cursor::Default);
    EXPECT_FALSE(w.CheckBox68->Checked());
    EXPECT_EQ(w.Backgrounds.shownBackground(), 1);

    // Without Shift the other picture, even while the background is off.
    s.Image2MouseDown(ui::MouseButton::Right, ui::MouseShift{{}, false, true, false}, 5, 5);
    EXPECT_EQ(w.Backgrounds.shownBackground(), 2);

    const ui::MouseShift left{{}, true, false, false};
    const int x0 = s.Left(), y0 = s.Top();
    s.Image2MouseMove(left, 50, 50);
    EXPECT_EQ(s.Left(), x0) << "not without the switch";
    w.CheckBox17->setChecked(true);
    // 12 and 18 are both within the band where the window stays put.
    s.Image2MouseMove(left, 12, 18);
    EXPECT_EQ(s.Left(), x0);
    s.Image2MouseMove(left, 50, 50);
    s.Image2MouseMove(left, 50, 50);
    // Two moves of 2 pixels on each axis, measured from the place noted above.
    EXPECT_EQ(s.Left(), x0 + 4);
    EXPECT_EQ(s.Top(), y0 + 4);
    // The main window's frameless screen does not creep it.
    const int mainLeft = w.Left();
    w.Image2MouseMove(left, 50, 50);
    EXPECT_EQ(w.Left(), mainLeft) << "the main window stays while the screen runs on the second monitor";
}

} // namespace
} // namespace mirelo::testing
