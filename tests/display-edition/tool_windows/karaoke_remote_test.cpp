// The karaoke remote between partners: A sends the line karaoke's and the
// character karaoke's cues, B receives them and colours its screen; the
// check boxes' roles, the partner's display switched by settings lines,
// and the recorder's lines.
#include "fixtures.h"

#include "suite/caption/karaoke_wipe.h"
#include "suite/lan/text_line.h"
#include "platform/values/virtual_key_codes.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Drives two paired stations through their karaoke remotes and compares what A does with what B
// shows. The fixture fills both screens, lets them come to rest, makes A the sender and B the
// receiver, and empties the logs. A test then moves a slider or passes a key on A, runs the shared
// clock until idle so that the cues arrive, and reads B's sliders, karaoke line and pixels. Tests
// about refusals, the recorder's limit and the window itself do without a partner.
constexpr int kKaraokePort = 6728;
constexpr int kCharKaraokePort = 6716;

// The screen of a display filled with rows of text and at rest.
void fillScreen(Lan& lan, display::Tvesk2e& w)
{
    w.CheckBox67->setChecked(false);
    // The solid blocks give a wipe plenty of dark pixels to turn red; an empty screen would look
    // the same before and after.
    for (int i = 0; i < 10; ++i)
        w.ShowReceivedText(sj("■■■■■■■■■■■■"));
    // An interval of 0 means that the scroll has ended. Line numbers and pictures taken earlier
    // would still shift under the test.
    while (w.Timer1->Interval() != 0)
        lan.clock.advance(30);
}

int topLine(const display::Tvesk2e& w) { return w.Screen.scroll().ShownLine - w.Screen.scroll().DisplayRows; }

// Two stations in fixed roles: A's remote sends line karaoke, B's receives it. Tests that need
// character karaoke or other roles switch the boxes themselves.
struct KaraokePartners : PairedDisplays {
    void SetUp() override
    {
        PairedDisplays::SetUp();
        // A failed ASSERT in the base SetUp leaves that function only, so without this check the
        // lines below would go on with stations that may not have started.
        if (HasFatalFailure())
            return;
        fillScreen(lan, a());
        fillScreen(lan, b());
        // The roles come after both screens are at rest, and the logs are emptied after the roles,
        // so that cuesSent and the dialog counts start from nothing in each test.
        remoteA().CheckBox59->setChecked(true);
        remoteB().CheckBox60->setChecked(true);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        aStation.dialogs.clear();
        bStation.dialogs.clear();
    }
    display::TForm7& remoteA() { return aStation.program->karaokeRemoteWindow(); }
    display::TForm7& remoteB() { return bStation.program->karaokeRemoteWindow(); }
    // The texts sent to one port since the last clearSent. Going by port keeps line cues,
    // character cues and settings lines apart.
    std::vector<std::string> cuesSent(int port)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, port))
            out.push_back(r.bytes);
        return out;
    }
    // B's screen as it stands, and the same rows drawn without karaoke.
    void framesOfB(ui::Bitmap& plain, ui::Bitmap& coloured)
    {
        // The coloured picture must be taken first, because the redraw below replaces it. B is
        // left with showing switched off, so a test calls expectWipe as its last step.
        coloured = b().Image1->Picture();
        remoteB().CheckBox58->setChecked(false);
        b().RedrawScreen1();
        plain = b().Image1->Picture();
    }
    // Every pixel of B's screen: OR-coloured above the karaoke row and on
    // it up to wipeEnd, as it was elsewhere.
    void expectWipe(int row, int wipeEnd)
    {
        ui::Bitmap plain, coloured;
        framesOfB(plain, coloured);
        const int spacing = b().Screen.scroll().LineSpacing;
        int changed = 0;
        // Looks at every second pixel both ways, a quarter of the picture, which is enough to find
        // a misplaced edge at a quarter of the cost.
        for (int y = 0; y < plain.Height(); y += 2)
            for (int x = 0; x < plain.Width(); x += 2) {
                const ui::Color before = plain.Canvas().Pixels(x, y);
                // Finished rows are coloured across the display's width, not the picture's, which
                // is why x is held against b().Width().
                const bool above = y < row * spacing && x < b().Width();
                // With row 3 and a spacing of 40, the karaoke row covers y from 120 to 159, and
                // there the colour stops before wipeEnd.
                const bool onLine = y >= row * spacing && y < (row + 1) * spacing && x < wipeEnd;
                // OR with red turns black into red but leaves white as it is, so the background
                // needs no case of its own.
                const ui::Color expected = above || onLine ? (before | ui::clRed) : before;
                ASSERT_EQ(coloured.Canvas().Pixels(x, y), expected) << x << "," << y;
                changed += expected != before;
            }
        // Without this count a blank screen would pass, since there the expected colour equals the
        // old one at each pixel.
        EXPECT_GT(changed, 0);
    }
};

TEST_F(KaraokePartners, TheSliderAtFiftyReachesThePartnerWhichWipesHalfItsKaraokeRow)
{
    // Only B's line is placed: position 50 is no end of the slider, so neither side steps and A's
    // own line doesn't matter here.
    b().placeKaraokeLine(topLine(b()) + 3);
    remoteA().TrackBar1->setPosition(50);
    lan.clock.runUntilIdle();
    EXPECT_EQ(cuesSent(kKaraokePort), (std::vector<std::string>{"50"}));
    EXPECT_EQ(sentTo(lan, kKaraokePort).front().toAddress, "192.168.1.10");
    EXPECT_EQ(remoteB().TrackBar1->Position(), 50);
    // Black text turned red, the white background stayed white.
    EXPECT_EQ(ui::colourToRgb(b().RichEdit2->color()), ui::clWhite);
    // Line topLine + 3 is screen row 3, and 50 of 100 positions is half the display's width.
    expectWipe(3, b().Width() / 2);
}

TEST_F(KaraokePartners, TheSliderDrivenToItsEndAdvancesBothSidesOneRowWithABeep)
{
    a().placeKaraokeLine(topLine(a()) + 2);
    b().placeKaraokeLine(topLine(b()) + 2);
    // Reaching 100 finishes the row: A steps to the next line and puts its slider back to 1, and
    // that move is sent as well. Hence two cues for one move.
    remoteA().TrackBar1->setPosition(100);
    lan.clock.runUntilIdle();
    EXPECT_EQ(cuesSent(kKaraokePort), (std::vector<std::string>{"100", "1"}));
    EXPECT_EQ(a().karaokeLine(), topLine(a()) + 3);
    EXPECT_EQ(b().karaokeLine(), topLine(b()) + 3);
    EXPECT_EQ(remoteA().TrackBar1->Position(), 1);
    // B steps on the cue "100" by itself; the "1" that follows merely repeats the position B has
    // already taken, so the line advances once and not twice.
    EXPECT_EQ(remoteB().TrackBar1->Position(), 1);
    EXPECT_EQ(aStation.beeper.beeps, 1);
    EXPECT_EQ(bStation.beeper.beeps, 1);
    // The finished row is coloured whole, the new one at 1 %.
    expectWipe(3, b().Width() / 100);
}

TEST_F(KaraokePartners, ReceivedPositionsBeyondTheRangeEndOrGoBackALineAndOtherTextsChangeNothing)
{
    const int line = topLine(b()) + 3;
    b().placeKaraokeLine(line);
    // The texts below go straight through A's socket, past the slider, which would not produce
    // values such as 150. They still come from B's partner, so B listens to them.
    aStation.program->karaokeRemoteWindow().NMUDP1->setRemoteHost("192.168.1.10");
    // Called five times in this test. The count of five at the end shows that B, whose slider is
    // moved by these cues, did not send its new positions back.
    auto cue = [&](const std::string& text) {
        remoteA().NMUDP1->SendBuffer(text);
        lan.clock.runUntilIdle();
    };
    // Past the upper end counts as the end: one line on, slider at 1.
    cue("150");
    EXPECT_EQ(b().karaokeLine(), line + 1);
    EXPECT_EQ(remoteB().TrackBar1->Position(), 1);
    // Below 0 goes back a line, here from line + 1 to line, and the slider stands at 99, just
    // short of the end of the row it returned to.
    cue("-3");
    EXPECT_EQ(b().karaokeLine(), line);
    EXPECT_EQ(remoteB().TrackBar1->Position(), 99);
    // Neither a number nor a whole command: "$next" lacks its closing sign and must not pass for
    // "$next$".
    cue("abc");
    cue("$next");
    EXPECT_EQ(b().karaokeLine(), line);
    EXPECT_EQ(remoteB().TrackBar1->Position(), 99);
    cue("$next$");
    EXPECT_EQ(b().karaokeLine(), line + 1);
    EXPECT_EQ(remoteB().TrackBar1->Position(), 1);
    // Matches the two steps forward, from "150" and "$next$".
    EXPECT_EQ(bStation.beeper.beeps, 2);
    // A receiver sends nothing back.
    EXPECT_TRUE(sentTo(lan, kKaraokePort).size() == 5);
}

TEST_F(KaraokePartners, ACueIsIgnoredWhileTheWindowSendsAndFromAnyoneButThePartner)
{
    // Sending and receiving exclude each other, so checking B's send box takes its receive box
    // off, and A's cue 40 then leaves B's slider at 0.
    remoteB().CheckBox59->setChecked(true);
    ASSERT_FALSE(remoteB().CheckBox60->Checked());
    remoteA().TrackBar1->setPosition(40);
    lan.clock.runUntilIdle();
    EXPECT_EQ(remoteB().TrackBar1->Position(), 0);

    remoteB().CheckBox60->setChecked(true);
    const int line = b().karaokeLine();
    // A third host on the same network that is not B's partner. It tries a position and both step
    // commands on both karaoke ports while B is receiving again.
    RawHost x(lan, "192.168.1.99");
    for (const char* text : {"40", "$next$", "$befor$"}) {
        x.send(kKaraokePort, text);
        x.send(kCharKaraokePort, text);
    }
    EXPECT_EQ(remoteB().TrackBar1->Position(), 0);
    EXPECT_EQ(remoteB().TrackBar2->Position(), 0);
    EXPECT_EQ(b().karaokeLine(), line);
    // The partner's cue still acts.
    remoteA().TrackBar1->setPosition(41);
    lan.clock.runUntilIdle();
    EXPECT_EQ(remoteB().TrackBar1->Position(), 41);
}

TEST_F(KaraokePartners, ASliderMoveWhileTheScreenScrollsSendsWithoutPaintingAndALineStepPaints)
{
    // A shows karaoke as well as sending it; otherwise its picture would stay the same whatever
    // the slider did.
    remoteA().CheckBox58->setChecked(true);
    a().placeKaraokeLine(topLine(a()) + 3);
    a().ShowReceivedText(sj("新しい行"));
    // The clock is not run after the new line, so the scroll is still under way. This is the
    // condition the whole test rests on.
    ASSERT_NE(a().Timer1->Interval(), 0);
    const ui::Bitmap before = a().Image1->Picture();
    remoteA().TrackBar1->setPosition(60);
    EXPECT_TRUE(a().Image1->Picture().image() == before.image());
    // Checked without running the clock: the cue leaves at once and doesn't wait for the scroll to
    // end.
    EXPECT_EQ(cuesSent(kKaraokePort).back(), "60");
    // The step fills the rows above the new karaoke line at once.
    remoteA().ApplyNextKaraokeLine();
    EXPECT_FALSE(a().Image1->Picture().image() == before.image());
    // The step painted in the middle of the scroll but did not stop it.
    EXPECT_NE(a().Timer1->Interval(), 0);
}

TEST_F(KaraokePartners, TheKaraokeLineKeepsToItsBoundsAtTheBottomAndTopLines)
{
    display::TForm7& r = remoteA();
    const int shown = a().Screen.scroll().ShownLine;
    const int top = topLine(a());
    a().placeKaraokeLine(shown);
    // On the bottom line the end of the slider does not step further, unlike the Down key below,
    // which may go one line past it.
    r.TrackBar1->setPosition(100);
    EXPECT_EQ(a().karaokeLine(), shown);
    int key = ui::kVkDown;
    // The handler takes the key by reference and sets it to 0 once it has used it up, so the bar
    // itself doesn't act on it too.
    r.TrackBar1KeyDown(key, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(a().karaokeLine(), shown + 1);
    // The key is set again within the call because the last call left it at 0. From one line past
    // the bottom, Down returns to the bottom line instead of running on.
    r.TrackBar1KeyDown(key = ui::kVkDown, {});
    EXPECT_EQ(a().karaokeLine(), shown);

    a().placeKaraokeLine(top);
    ASSERT_EQ(r.TrackBar1->Position(), 1);
    // The mirror image at the top: the first Up goes to top - 1, the second comes back to top.
    r.TrackBar1KeyDown(key = ui::kVkUp, {});
    EXPECT_EQ(a().karaokeLine(), top - 1);
    r.TrackBar1KeyDown(key = ui::kVkUp, {});
    EXPECT_EQ(a().karaokeLine(), top);
    // The slider at 0 goes back a line and stands at 99.
    a().placeKaraokeLine(top + 2);
    r.TrackBar1->setPosition(0);
    EXPECT_EQ(a().karaokeLine(), top + 1);
    EXPECT_EQ(r.TrackBar1->Position(), 99);
    // Arrows step by the boxes, Shift by the second; Alt is the bar's own.
    r.TrackBar1->setPosition(50);
    // From 50 the plain arrow adds 4 and gives 54; with Shift the step is 10, so Left gives 44.
    // With Alt the key keeps its value and the slider stays.
    r.TrackBar1KeyDown(key = ui::kVkRight, {});
    EXPECT_EQ(r.TrackBar1->Position(), 54);
    r.TrackBar1KeyDown(key = ui::kVkLeft, ui::ShiftState{true, false, false});
    EXPECT_EQ(r.TrackBar1->Position(), 44);
    r.TrackBar1KeyDown(key = ui::kVkRight, ui::ShiftState{false, false, true});
    EXPECT_EQ(key, ui::kVkRight);
    EXPECT_EQ(r.TrackBar1->Position(), 44);
}

TEST_F(KaraokePartners, ReceivingTurnsShowingOnWithAWhiteScreenAndLineAndCharacterKaraokeExcludeEachOther)
{
    display::TForm7& r = remoteA();
    r.CheckBox59->setChecked(false);
    // White text on a coloured ground is the hard case: receiving makes the ground white, so the
    // text has to turn black or it would vanish.
    ui::FontSpec f = a().RichEdit2->font();
    f.Color = ui::clWhite;
    a().RichEdit2->setFont(f);
    a().RichEdit2->setColor(ui::Color{0x800000});
    r.CheckBox60->setChecked(true);
    EXPECT_TRUE(r.CheckBox58->Checked());
    EXPECT_FALSE(r.CheckBox59->Checked());
    EXPECT_EQ(ui::colourToRgb(a().RichEdit2->color()), ui::clWhite);
    EXPECT_EQ(ui::colourToRgb(a().RichEdit2->font().Color), ui::clBlack);
    EXPECT_FALSE(a().Button2->Visible());
    EXPECT_EQ(aStation.dialogs.countContaining(sj("同時に使うことはできません")), 1);

    aStation.dialogs.clear();
    // Switched off beforehand so that the check below proves that character karaoke turns it on by
    // itself.
    a().CheckBox32->setChecked(false);
    r.CheckBox2->setChecked(true);
    EXPECT_FALSE(r.CheckBox58->Checked());
    EXPECT_TRUE(a().CheckBox32->Checked());
    EXPECT_EQ(aStation.dialogs.count(sj("「カラオケ」と「文字カラ」は同時に使えません。\n「カラオケ」のチェックを外します。")), 1);
    // The same exclusion the other way round. Each direction has its own message, naming the box
    // that loses its check.
    r.CheckBox58->setChecked(true);
    EXPECT_FALSE(r.CheckBox2->Checked());
    EXPECT_EQ(aStation.dialogs.count(sj("「カラオケ」と「文字カラ」は同時に使えません。\n「文字カラオケ」のチェックを外します。")), 1);
    EXPECT_TRUE(r.CheckBox58->Checked());
}

// Before the start-up has finished the chains run without a word.
TEST(KaraokeRemoteAtStart, TheCheckBoxesSayNothingBeforeStartUpIsDone)
{
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(a.start(lan.clock));
    display::TForm7& r = a.program->karaokeRemoteWindow();
    // The station has started but its clock has not been run since. The boxes still exclude each
    // other, so CheckBox2 takes CheckBox58 off, yet the message the settled program gives for this
    // stays away.
    r.CheckBox58->setChecked(true);
    r.CheckBox2->setChecked(true);
    r.CheckBox59->setChecked(true);
    EXPECT_FALSE(r.CheckBox58->Checked());
    EXPECT_TRUE(r.CheckBox59->Checked()) << "the partner may still come";
    EXPECT_TRUE(a.dialogs.shown.empty());
}

TEST_F(SettledDisplay, WithoutAPartnerTheKaraokeRemoteRefusesToSendAndSendsNothing)
{
    display::TForm7& r = p().karaokeRemoteWindow();
    // The box does not stay checked: the refusal takes it off again and says why. The same holds
    // for character karaoke below.
    r.CheckBox59->setChecked(true);
    EXPECT_FALSE(r.CheckBox59->Checked());
    EXPECT_EQ(a.dialogs.countContaining(sj("色変わり表示は、パートナーに送信します。")), 1);
    r.CheckBox3->setChecked(true);
    EXPECT_FALSE(r.CheckBox3->Checked());
    EXPECT_EQ(a.dialogs.countContaining(sj("「カラオケリモコン」は、パートナーに送信します。")), 1);
    // Emptied so that the count of six stands for the six buttons alone, one message for each
    // click.
    a.dialogs.clear();
    for (ui::Button* b : {r.Button12, r.Button6, r.Button5, r.Button9, r.Button10, r.Button11})
        b->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.dialogs.count(sj("パートナーが指名されていません。")), 6);
    EXPECT_TRUE(sentTo(lan, 6712).empty());
    // "on" still makes this window the sender's side.
    r.Button6->Click();
    EXPECT_TRUE(r.CheckBox58->Checked());
}

TEST_F(KaraokePartners, ColourAndOnOffReachThePartnersKeysAndControls)
{
    display::TForm7& r = remoteA();
    // The dialog's answer must be queued before the click that opens it. Button3 only chooses the
    // colour; Button12 passes it on to the partner.
    aStation.dialogs.colorAnswers.push_back(ui::Color{0x00FF00});
    r.Button3->Click();
    r.Button12->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(remoteB().ColorDialog1.Color, 0x00FF00);
    // Off reaches further than B's showing: B also stops receiving and A stops sending. On, below,
    // restores all of these.
    r.Button5->Click();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(remoteB().CheckBox58->Checked());
    EXPECT_FALSE(remoteB().CheckBox60->Checked());
    EXPECT_FALSE(r.CheckBox59->Checked());
    r.Button6->Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(remoteB().CheckBox58->Checked());
    EXPECT_TRUE(remoteB().CheckBox60->Checked());
    EXPECT_TRUE(r.CheckBox58->Checked());
    EXPECT_TRUE(r.CheckBox59->Checked());

    aStation.dialogs.colorAnswers.push_back(ui::Color{0xFF0000});
    r.Button8->Click();
    r.Button9->Click();
    r.Button10->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(remoteB().ColorDialog2.Color, 0xFF0000);
    EXPECT_TRUE(remoteB().CheckBox2->Checked());
    EXPECT_TRUE(remoteB().CheckBox4->Checked());
    EXPECT_TRUE(b().CheckBox32->Checked());
    // The exclusion holds on both sides: switching character karaoke on at B takes B's line
    // karaoke off, just as at A.
    EXPECT_FALSE(remoteB().CheckBox58->Checked());
    EXPECT_TRUE(r.CheckBox2->Checked());
    EXPECT_TRUE(r.CheckBox3->Checked());
    EXPECT_FALSE(r.CheckBox58->Checked());
    r.Button11->Click();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(remoteB().CheckBox2->Checked());
    EXPECT_FALSE(remoteB().CheckBox4->Checked());
    EXPECT_FALSE(r.CheckBox3->Checked());
}

TEST_F(KaraokePartners, CharacterKaraokeColumnsAreEachSidesOwnMaximumsShareOfThePosition)
{
    display::TForm7& r = remoteA();
    r.CheckBox59->setChecked(false);
    r.CheckBox3->setChecked(true);
    remoteB().CheckBox4->setChecked(true);
    // B gets a maximum of its own, 40 against A's 20, so that a column count sent over instead of
    // a position would show.
    remoteB().Edit7->setText("40");
    r.TrackBar2->setPosition(50);
    EXPECT_EQ(r.Edit6->Text(), "10");
    // 33 of 100 positions at 20 columns is 6.6, cut to 6. B works out 13 from the same 33, since
    // 33 × 40 / 100 is 13.2.
    r.TrackBar2->setPosition(33);
    EXPECT_EQ(r.Edit6->Text(), "6");
    lan.clock.runUntilIdle();
    EXPECT_EQ(cuesSent(kCharKaraokePort), (std::vector<std::string>{"50", "33"}));
    EXPECT_EQ(remoteB().Edit6->Text(), "13");
    EXPECT_EQ(remoteB().CharacterCount, 13);

    // → with a column step of 1: 5 positions at a maximum of 20, 3 at 30,
    // none without a maximum.
    int key = ui::kVkRight;
    r.TrackBar2->setPosition(10);
    // One column is 100 divided by the maximum, cut to a whole number: 20 gives 5 and 10 becomes
    // 15; 30 gives 3 and 15 becomes 18. A maximum of 0 must not be divided by, so the slider
    // stays.
    r.TrackBar2KeyDown(key, {});
    EXPECT_EQ(r.TrackBar2->Position(), 15);
    r.Edit7->setText("30");
    r.TrackBar2KeyDown(key = ui::kVkRight, {});
    EXPECT_EQ(r.TrackBar2->Position(), 18);
    r.Edit7->setText("0");
    r.TrackBar2KeyDown(key = ui::kVkRight, {});
    EXPECT_EQ(r.TrackBar2->Position(), 18);
    // The end of the slider goes to the next line.
    const int line = a().karaokeLine();
    r.Edit7->setText("20");
    r.TrackBar2->setPosition(100);
    // The expected line comes from the shared rule, because A's karaoke line was not placed here
    // and may already stand at its limit.
    EXPECT_EQ(a().karaokeLine(), caption::karaokeLineAtSliderEnd(line, a().Screen.scroll().ShownLine));
    EXPECT_EQ(r.TrackBar2->Position(), 1);
    // Position 1 of 20 columns is 0.2, cut to 0: the new line starts with nothing coloured.
    EXPECT_EQ(r.Edit6->Text(), "0");
}

TEST_F(KaraokePartners, TheReceiversFirstColumnsOfTheKaraokeRowTakeTheCharacterColour)
{
    display::TForm7& r = remoteA();
    r.CheckBox59->setChecked(false);
    r.CheckBox3->setChecked(true);
    remoteB().CheckBox4->setChecked(true);
    b().placeKaraokeLine(topLine(b()) + 3);
    const int spacing = b().Screen.scroll().LineSpacing;
    // Counts the pure red pixels of one row and finds the rightmost. Blended edge pixels are left
    // out, so the results serve for comparison, not as exact widths.
    auto redInRow = [&](int row) {
        int n = 0, right = 0;
        const ui::Bitmap& shot = b().Image1->Picture();
        for (int y = row * spacing; y < (row + 1) * spacing; ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (ui::colourToRgb(shot.Canvas().Pixels(x, y)) == ui::clRed) {
                    ++n;
                    right = std::max(right, x);
                }
        return std::pair{n, right};
    };
    // The screen's renderer counts the karaoke line one past the row it
    // colours in part: row 2 here, rows 0 and 1 whole.
    r.TrackBar2->setPosition(15); // 3 of 20 columns
    lan.clock.runUntilIdle();
    const auto three = redInRow(2);
    r.TrackBar2->setPosition(30); // 6
    lan.clock.runUntilIdle();
    const auto six = redInRow(2);
    EXPECT_GT(three.first, 0);
    // More columns must give more red and also reach further right; the count alone would allow
    // the wrong part of the row to be coloured.
    EXPECT_GT(six.first, three.first);
    EXPECT_GT(six.second, three.second);
    EXPECT_EQ(redInRow(3).first, 0) << "the rows below stay as they are";
    EXPECT_GT(redInRow(0).first, six.first) << "the rows above are coloured whole";
}

TEST_F(KaraokePartners, TheRecorderTakesTheSentPositionsAndStepsWithTheirTimes)
{
    display::TForm7& r = remoteA();
    // Emptied so that the three lines counted below are all the recorder's own.
    r.RichEdit1->clear();
    r.CheckBox1->setChecked(true);
    r.TrackBar1->setPosition(30);
    int key = ui::kVkDown;
    // One key press gives two lines: the slider going back to 1, then the step itself.
    r.TrackBar1KeyDown(key, {});
    const std::vector<std::string> lines = r.RichEdit1->lines();
    ASSERT_EQ(lines.size(), 3u);
    // Can be read after the fact because the clock stands still in this test, so all three lines
    // bear the same time.
    const std::string time = lan::timeOfDayText(aStation.program->mainWindow().services().timeOfDay().msSinceMidnight());
    // The middle field stays empty for a slider position and names the side for a step.
    EXPECT_EQ(lines[0], time + ",,30");
    EXPECT_EQ(lines[1], time + ",,1");
    EXPECT_EQ(lines[2], time + sj(",[自分],$next$"));
    // Character karaoke and unsent moves are not recorded.
    r.CheckBox59->setChecked(false);
    r.TrackBar1->setPosition(40);
    r.TrackBar2->setPosition(40);
    EXPECT_EQ(r.RichEdit1->lines().size(), 3u);
}

TEST_F(SettledDisplay, RecordingOnAsksWhetherTheListGoesAndStopsOnceAtTheListsLimit)
{
    display::TForm7& r = p().karaokeRemoteWindow();
    const std::string note = r.RichEdit1->Text();
    // No keeps the text the list already holds, Yes empties it; either way the recording goes on.
    a.dialogs.answers.push_back(ui::MsgResult::No);
    r.CheckBox1->setChecked(true);
    EXPECT_EQ(a.dialogs.count(sj("記録を消去しますか？")), 1);
    EXPECT_EQ(r.RichEdit1->Text(), note);
    r.CheckBox1->setChecked(false);
    a.dialogs.answers.push_back(ui::MsgResult::Yes);
    r.CheckBox1->setChecked(true);
    EXPECT_EQ(r.RichEdit1->Text(), "");

    // Near the limit: the line that would pass it stops the recording with
    // one message, and the list keeps what it holds.
    r.RichEdit1->setText(std::string(static_cast<std::size_t>(r.RichEdit1->MaxLength()) - 40, 'x'));
    a.dialogs.clear();
    r.AppendRecordLine(sj("[自分]"), "short");
    const std::string full = r.RichEdit1->Text();
    r.AppendRecordLine(sj("[自分]"), std::string(60, 'y'));
    EXPECT_FALSE(r.CheckBox1->Checked());
    // A line goes in whole or not at all; no cut-off piece of it is left at the end.
    EXPECT_EQ(r.RichEdit1->Text(), full);
    EXPECT_EQ(a.dialogs.countContaining(sj("記録が一杯になりました")), 1);
    EXPECT_EQ(p().runningKaraokeRecorder(), nullptr);
}

TEST_F(SettledDisplay, TheKaraokeRemoteHasItsFourPagesAndStandsBelowTheDisplayPanel)
{
    display::TForm7& r = p().karaokeRemoteWindow();
    std::vector<std::string> tabs;
    for (ui::TabSheet* page : r.PageControl1->pages())
        tabs.push_back(page->Caption());
    EXPECT_EQ(tabs, (std::vector<std::string>{sj("カラオケ"), sj("ｶﾗｵｹ前ロール"), sj("文字ｶﾗｵｹ"), sj("説明")}));
    EXPECT_EQ(r.Width(), 530);
    // The place follows from the display's panel: straight below it and a quarter of its width in.
    // A panel 800 wide puts the remote 200 to the right of the display.
    EXPECT_EQ(r.Top(), w().Top() + w().Panel6->Height());
    EXPECT_EQ(r.Left(), w().Left() + w().Panel6->Width() / 4);
    EXPECT_EQ(r.TrackBar1->LineSize(), 2);
    EXPECT_EQ(r.TrackBar1->PageSize(), 10);
    // The help page is saved as its lines.
    const std::filesystem::path file = folderOf(a) / "help.txt";
    a.dialogs.saveAnswers.push_back(file);
    r.Button7->Click();
    EXPECT_EQ(a.dialogs.savesAsked.back().FileName, sj("説明ページ.txt"));
    std::ifstream in(file, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is longer than this; comparing its start with the first line shows that the text
    // was written from the beginning.
    EXPECT_EQ(saved.substr(0, r.Memo1->line(0).size()), r.Memo1->line(0));
}

} // namespace
} // namespace mirelo::testing
