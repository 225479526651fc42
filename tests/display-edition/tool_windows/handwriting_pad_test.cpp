// The handwriting pad between partners: the pen steps A sends and B draws,
// the pen's width and colour as remote commands that never bounce back,
// the stage clear and the scroll hold.
#include "fixtures.h"

#include "suite/settings/setting_line.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

constexpr int kPenPort = 6737;
constexpr int kMonitorPort = 6712;

// A sends (its pad's "パートナーに送信する。"), B receives and shows the
// stage on its screen.
struct PadPartners : PairedDisplays {
    void SetUp() override
    {
        PairedDisplays::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before the stations are used.
        if (HasFatalFailure())
            return;
        padA().CheckBox3->setChecked(true);
        padB().CheckBox1->setChecked(true);
        padB().CheckBox4->setChecked(true);
        b().CheckBox22->setChecked(true);
        // Runs out whatever the check boxes set off, then empties the records: the tests compare
        // whole lists of sent datagrams and count dialogs from zero.
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        aStation.dialogs.clear();
        bStation.dialogs.clear();
    }
    display::TFpad_input& padA() { return aStation.program->handwritingPadWindow(); }
    display::TFpad_input& padB() { return bStation.program->handwritingPadWindow(); }
    static ui::MouseShift held(bool left)
    {
        ui::MouseShift s;
        s.left = left;
        return s;
    }
    void moveOnStage(display::TFpad_input& pad, int x, int y, bool down)
    {
        pad.Image1->OnMouseMove(held(down), x, y);
        lan.clock.runUntilIdle();
    }
    std::vector<std::string> strokesSent()
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kPenPort))
            out.push_back(r.bytes);
        return out;
    }
    // The settings lines A's monitor socket sent B, or B's sent A.
    std::vector<std::string> batchLinesFrom(const std::string& fromAddress)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kMonitorPort))
            if (r.fromAddress == fromAddress && r.bytes.rfind("$set$6", 0) == 0)
                out.push_back(r.bytes);
        return out;
    }
    static ui::Color stageAt(display::TFpad_input& pad, int x, int y) { return pad.Image1->Picture().Canvas().Pixels(x, y); }
    // Until a pen colour is chosen, strokes have the caption text's colour and the bare stage the
    // caption background, so these two give the expected pixels.
    ui::Color textColour(display::Tvesk2e& w) { return ui::colourToRgb(w.RichEdit2->font().Color); }
    ui::Color backColour(display::Tvesk2e& w) { return ui::colourToRgb(w.RichEdit2->color()); }
};

TEST_F(PadPartners, EveryPenStepGoesToThePartnerAsOneNumberClampedToTheStage)
{
    moveOnStage(padA(), 120, 45, true);
    moveOnStage(padA(), 120, 45, false);
    moveOnStage(padA(), 0, -5, false);
    moveOnStage(padA(), padA().Image1->Width() + 50, 10, false);
    const std::string right = std::to_string(padA().Image1->Width());
    // A step is x times 10000 plus y, negative while the button is up: 120,45 gives 1200045 or
    // -1200045. Values below 1 become 1, so 0,-5 goes out as -10001, and an x past the right edge
    // becomes the stage's width. With x at least 1 a step is never 0, which could carry no sign.
    EXPECT_EQ(strokesSent(), (std::vector<std::string>{"1200045", "-1200045", "-10001", "-" + right + "0010"}));
    for (const net::SentRecord& r : sentTo(lan, kPenPort))
        EXPECT_EQ(r.toAddress, "192.168.1.10");
}

TEST_F(PadPartners, TheCutSheetDrawsOnItselfAndOnTheStageAtItsArea)
{
    // The sheet's corner lies at 100,50 of the stage, so sheet point 2,2 goes out as 102,52 and
    // 10,10 as 110,60. The pixels read back, 6,6 and 106,56, are the middle of that same line in
    // each picture.
    a().Handwriting.placeCutSheet(ui::Rect{100, 50, 300, 150});
    ui::Image& sheet = *padA().Image2;
    sheet.OnMouseMove(held(false), 2, 2);
    sheet.OnMouseMove(held(true), 10, 10);
    lan.clock.runUntilIdle();
    EXPECT_EQ(strokesSent(), (std::vector<std::string>{"-1020052", "1100060"}));
    const ui::Color pen = ui::colourToRgb(padA().Image1->Picture().Canvas().Pen.Color);
    EXPECT_EQ(sheet.Picture().Canvas().Pixels(6, 6), pen);
    EXPECT_EQ(stageAt(padA(), 106, 56), pen);

    // Scrolled so far that the sheet's points map above the stage: the step
    // is neither drawn nor sent.
    lan.lan.clearSent();
    // With the area's top at -50, sheet rows 30 and 40 map to stage rows -20 and -10. Such a step
    // is dropped, not clamped to 1 as a move on the stage itself is.
    a().Handwriting.placeCutSheet(ui::Rect{100, -50, 300, 50});
    const ui::Color before = sheet.Picture().Canvas().Pixels(30, 30);
    sheet.OnMouseMove(held(true), 30, 30);
    sheet.OnMouseMove(held(true), 40, 40);
    lan.clock.runUntilIdle();
    EXPECT_TRUE(strokesSent().empty());
    EXPECT_EQ(sheet.Picture().Canvas().Pixels(34, 34), before);
}

TEST_F(PadPartners, ThePartnerDrawsTheSameLineAndOnlyFromThePartner)
{
    // The button-up step just places the pen and the button-down step draws from there, so 200,100
    // is the middle of the line, while 200,106 lies below it and 90,100 before its start.
    moveOnStage(padA(), 100, 100, false);
    moveOnStage(padA(), 300, 100, true);
    EXPECT_EQ(stageAt(padB(), 200, 100), textColour(b()));
    EXPECT_EQ(stageAt(padB(), 200, 98), textColour(b())) << "four pixels wide";
    EXPECT_EQ(stageAt(padB(), 200, 106), backColour(b()));
    EXPECT_EQ(stageAt(padB(), 90, 100), backColour(b()));

    // A received move and a received 0.
    RawHost x(lan, "192.168.1.99");
    // A button-up step to 30,20 draws nothing, so the pen position is what tells whether it was
    // taken.
    x.send(kPenPort, "-300020", "192.168.1.10");
    EXPECT_NE(padB().Image1->Picture().Canvas().PenPos(), QPoint(30, 20)) << "not from the partner";
    std::string error;
    // Sends from A's network but past A's pad, so that B also gets texts the pad would not
    // produce.
    auto fromA = [&](const std::string& text) {
        ASSERT_TRUE(aStation.network->bindAny(&error)->sendTo("192.168.1.10", kPenPort, text, &error));
        lan.clock.runUntilIdle();
    };
    fromA("-300020");
    EXPECT_EQ(padB().Image1->Picture().Canvas().PenPos(), QPoint(30, 20));
    const QImage stage = padB().Image1->Picture().image();
    fromA("0");
    fromA("12a");
    EXPECT_EQ(padB().Image1->Picture().image(), stage) << "nothing drawn";
    EXPECT_EQ(padB().Image1->Picture().Canvas().PenPos(), QPoint(30, 20));
    EXPECT_NE(b().RichEdit3->Text().find(sj("数値ではない：12a")), std::string::npos);

    // While B's input does not go to the LAN it takes no stroke.
    b().CheckBox22->setChecked(false);
    // A button-down step to 300,40: if taken, it would draw a line from 30,20 and change the
    // picture.
    fromA("3000040");
    EXPECT_EQ(padB().Image1->Picture().image(), stage);
}

TEST_F(PadPartners, APenColourReachesThePartnerOnceAndItsNextOwnChoiceIsItsOwn)
{
    padB().CheckBox3->setChecked(true); // B sends too, so a bounce would show
    padA().PenColourButtons[2]->setChecked(true); // "赤"
    lan.clock.runUntilIdle();
    // The colour goes out as the button's index plus one: index 2 as 3, and index 3 below as 4.
    EXPECT_EQ(batchLinesFrom("192.168.1.11"), (std::vector<std::string>{sj("$set$623:3:ペンの色の変更")}));
    EXPECT_TRUE(padB().PenColourButtons[2]->Checked());
    // The lowest byte of a colour is its red part, so this is red.
    EXPECT_EQ(padB().Image1->Picture().Canvas().Pen.Color, ui::Color{0x0000FF});
    EXPECT_TRUE(batchLinesFrom("192.168.1.10").empty()) << "not sent back";
    // The mark has to be gone once the partner's choice is applied, or B's next own choice would
    // be taken for an echo and not sent.
    EXPECT_FALSE(b().Handwriting.penFromPartner());

    padB().PenColourButtons[3]->setChecked(true); // "青" by hand at B
    lan.clock.runUntilIdle();
    EXPECT_EQ(batchLinesFrom("192.168.1.10"), (std::vector<std::string>{sj("$set$623:4:ペンの色の変更")}));
}

TEST_F(PadPartners, AWidthThePartnerHasAlreadyLeavesNoMarkThatSwallowsItsNextChoice)
{
    padB().CheckBox3->setChecked(true);
    ASSERT_EQ(padB().selectedPenWidth(), 4);
    // B already has width 4, so this setting changes no button; a mark cleared only by such a
    // change would stay set.
    aSendsBatch({"622:4:x"});
    EXPECT_FALSE(b().Handwriting.penFromPartner());
    padB().PenWidthButtons[3]->setChecked(true); // "８"
    lan.clock.runUntilIdle();
    // Unlike the colour, the width is sent as its own value and not as the button's position.
    EXPECT_EQ(batchLinesFrom("192.168.1.10"), (std::vector<std::string>{sj("$set$622:8:ペンの太さの変更")}));
    EXPECT_EQ(padB().Image1->Picture().Canvas().Pen.Width, 8);
}

TEST_F(PadPartners, TheStageClearClearsBothStagesAndTheFramelessScreenAtOnce)
{
    // Puts B's screen into the mode in which strokes also reach the picture under the captions, so
    // that there is something on it to clear.
    aSendsBatch({"612:true:x"});
    ASSERT_TRUE(b().Screen.scroll().Image2Mode);
    moveOnStage(padA(), 100, 100, false);
    moveOnStage(padA(), 300, 100, true);
    ASSERT_EQ(stageAt(padB(), 200, 100), textColour(b()));
    const ui::Canvas& screen = b().Image2->Picture().Canvas();
    ASSERT_EQ(screen.Pixels(200, 100), textColour(b())) << "the stage under the captions";

    padA().Button1Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(stageAt(padA(), 200, 100), backColour(a()));
    EXPECT_EQ(stageAt(padB(), 200, 100), backColour(b()));
    EXPECT_EQ(padA().Image2->Picture().Canvas().Pixels(5, 5), backColour(a())) << "the sender's sheet too";
    EXPECT_EQ(screen.Pixels(200, 100), backColour(b()));
}

TEST_F(PadPartners, AHeldScrollLetsTheLinesThatCameMeanwhileInAfterTheRelease)
{
    padA().Button3Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(b().Screen.scroll().ScrollHold);
    const int before = b().RichEdit2->lineCount();
    // The line arrives during the hold and is kept pending with the timer at 0. No further line
    // follows, so the release itself has to start the scroll.
    b().ShowReceivedText("abc");
    lan.clock.advance(2000);
    EXPECT_TRUE(b().Screen.scroll().HoldPending);
    EXPECT_EQ(b().Timer1->Interval(), 0) << "held";
    padA().Button4Click();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(b().Screen.scroll().ScrollHold);
    EXPECT_NE(b().Timer1->Interval(), 0) << "the new line scrolls in";
    EXPECT_GT(b().RichEdit2->lineCount(), before);
    EXPECT_TRUE(aStation.dialogs.shown.empty()) << "partner and sending: no notice";

    // Only the partner holds B's scroll.
    RawHost x(lan, "192.168.1.99");
    // The batch is complete, with header, setting and end, and the hold is off by now, so a batch
    // that was accepted would show as a hold.
    x.send(kMonitorPort, "$set$" + settings::headerLine(), "192.168.1.10");
    x.send(kMonitorPort, sj("$set$624:true:x"), "192.168.1.10");
    x.send(kMonitorPort, "$end$", "192.168.1.10");
    EXPECT_FALSE(b().Screen.scroll().ScrollHold);
}

TEST_F(SettledDisplay, SendingToAPartnerGoesBackOffWithoutOne)
{
    display::TFpad_input& pad = p().handwritingPadWindow();
    w().CheckBox23->setChecked(true);
    pad.CheckBox3->setChecked(true);
    EXPECT_FALSE(pad.CheckBox3->Checked());
    EXPECT_EQ(a.dialogs.countContaining(sj("「手書き文字」は、パートナーに送信します。\nパートナーが指名されていません。")), 1);
    pad.CheckBox1->setChecked(true);
    // The notice just counted contains the sentence counted next, so without this the count would
    // be 2.
    a.dialogs.clear();
    pad.Button3Click();
    EXPECT_EQ(a.dialogs.countContaining(sj("パートナーが指名されていません。")), 1);
    EXPECT_EQ(a.dialogs.countContaining(sj("パートナーに送信するのチェックが入っていません。")), 1);
    pad.Button4Click();
}

} // namespace
} // namespace mirelo::testing
