// The correction window's flow over its controls, wired as every
// program's window wires it: the operator's clicks reach the flow, a
// correction is applied to the display and sent, and the radio buttons
// leave the Tab order once used.
#include "suite/correction/forms/correction_flow.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::correction {
namespace {

using text::sj;

// Stands in for the window around the flow: the display is a string in memory, warnings and sent
// notices pile up in lists, and the other members give fixed answers or do nothing. The lists are
// not cleared between clicks, so their sizes are totals for the test.
struct RecordingView final : CorrectionView {
    bool on = true;
    Bytes display;
    std::vector<Bytes> warnings, sent;
    bool correctionOn() const override { return on; }
    void warn(const Bytes& t) override { warnings.push_back(t); }
    bool sendToAll() const override { return false; }
    Bytes encipherIfOn(const Bytes& t) const override { return t; }
    Bytes ownAddress() const override { return "192.168.1.10"; }
    // This and broadcast fill the same list, so a test counts what went out whichever route the
    // flow takes.
    void sendToMembers(const Bytes& d) override { sent.push_back(d); }
    void broadcast(const Bytes& d) override { sent.push_back(d); }
    void copyToThisPc(const Bytes&) override {}
    void relayToThisPc(const Bytes&) override {}
    bool takesFrom(const std::string&) const override { return true; }
    bool fromThisPc(const std::string&) const override { return false; }
    // Runs the work at once, so it has finished when the call returns.
    void whileReceived(const std::function<void()>& put) override { put(); }
    bool interactive() const override { return true; }
    Bytes displayText() const override { return display; }
    int displayRows() const override { return 6; }
    // from is a byte offset into the display; everything before it stays and tail replaces all the
    // rest. An offset past the end makes substr throw.
    void rewriteDisplayTail(std::size_t from, const Bytes& tail) override { display = display.substr(0, from) + tail; }
    void resetLineHistory() override {}
    bool wordProcessorScreen() const override { return false; }
    void caretToEnd() override {}
    bool telopReceptionOff() const override { return true; }
    void showTelop(const Bytes&) override {}
    void stopTelopHereAndAtMembers() override { ++telopStops; }
    void logLine(const Bytes&) override {}
    int telopStops = 0;
};

struct WiredCorrectionWindow : ::testing::Test {
    // The order of these members matters: app refers to sched and dialogs, form to app, and flow
    // to c and view, so each must be built before, and destroyed after, what uses it.
    sys::VirtualScheduler sched;
    ui::ScriptedDialogs dialogs;
    ui::Application app{sched, dialogs};
    ui::Form form{app, "F_teisei", "correction"};
    RecordingView view;
    CorrectionControls c = createCorrectionControls(form, sj("hint"));
    CorrectionFlow flow{c, view};
    void SetUp() override
    {
        // The controls are tied to the flow before formCreate runs.
        flow.wireControls();
        flow.formCreate(form);
    }
};

TEST_F(WiredCorrectionWindow, SendButtonAppliesTheCorrectionHereAndSendsIt)
{
    // 雨 and 晴れ occur once each, so the chosen position makes no difference here; the missing final
    // line break leaves the second row open.
    view.display = sj("今日は晴れです\r\n明日は雨です");
    c.Edit1->setText(sj("雨"));
    c.Edit2->setText(sj("雪"));
    c.Button1->Click();
    EXPECT_TRUE(view.warnings.empty());
    // In the first colour, as the window starts.
    EXPECT_EQ(view.display, sj("今日は晴れです\r\n明日は`1雪`0です"));
    ASSERT_EQ(view.sent.size(), 1u);
    // Without colour once "無し" is clicked.
    c.ColourButtons[kNoColour]->Click();
    c.Edit1->setText(sj("晴れ"));
    c.Edit2->setText(sj("曇り"));
    c.Button1->Click();
    // The second correction reaches the upper row, since displayRows gives 6, and leaves the first
    // one's tags as they were.
    EXPECT_EQ(view.display, sj("今日は曇りです\r\n明日は`1雪`0です"));
    // Two in total: one notice for each click.
    EXPECT_EQ(view.sent.size(), 2u);
}

TEST_F(WiredCorrectionWindow, SendButtonWithAnEmptyTextWarnsAndSendsNothing)
{
    c.Edit1->setText("");
    c.Button1->Click();
    // Stops the test if there is no warning, because the next line reads element 0.
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_EQ(view.warnings[0], sj("元文か訂正文が空白です。"));
    EXPECT_TRUE(view.sent.empty());
}

TEST_F(WiredCorrectionWindow, StopButtonStopsTheTelopAndTheSwitchTellsWhereItIsSet)
{
    c.Button2->Click();
    EXPECT_EQ(view.telopStops, 1);
    c.CheckBox1->Click();
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_EQ(view.warnings[0], sj("テロップ表示の設定は、\n「お知らせ」ウィンドの「設定」ページで行います。"));
}

TEST_F(WiredCorrectionWindow, EveryRadioButtonLeavesTheTabOrderOnceClicked)
{
    // Checked straight after each click, so a failure names the button whose own click did not
    // clear the tab stop.
    for (ui::RadioButton* b : c.PositionButtons) {
        b->Click();
        EXPECT_FALSE(b->TabStop()) << b->Name();
    }
    for (ui::RadioButton* b : c.ColourButtons) {
        b->Click();
        EXPECT_FALSE(b->TabStop()) << b->Name();
    }
    // The loop's last click was on the "無し" button, so the wired click has also set the flow's
    // choice.
    EXPECT_EQ(flow.colourChoice(), kNoColour);
}

} // namespace
} // namespace mirelo::correction
