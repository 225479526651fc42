// The editor's timing panel in virtual time with scripted dialogs: the time
// texts, auto-run's scheduling, countdown and stops, the page-time buttons,
// time correction, manual time writing, the layouts and the SAMI export
// through the window. The caret page steps are driven by hand here: the
// shown page's range is set as the index would set it.
#include "slide-editor/program.h"
#include "slide-editor/slide_editor_window.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/time_texts.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using slide_editor::SlideEditorProgram;
using slide_editor::TF_slide_editer;
using text::sj;
using Lines = std::vector<std::string>;

// Milliseconds since midnight, without range checks: at(23, 59, 59) is 86399000. A whole day is
// 86400000, well within 32 bits.
constexpr std::int32_t at(int h, int m, int s, int ms = 0) { return ((h * 60 + m) * 60 + s) * 1000 + ms; }

// gtest builds a fresh object for each test, so no timer, dialog or text carries over from one
// test to the next. The tests mostly call the window's handlers directly and move time only
// through lan.clock. The program is declared last so that it is destroyed before the host, network
// and folder it was given.
struct PageTimes : ::testing::Test, FakeServices {
    Lan lan;
    FakeHost pc{lan, "E", {"192.168.1.30/24"}};
    QTemporaryDir folder;
    std::unique_ptr<SlideEditorProgram> program;

    void SetUp() override
    {
        screens.list = {app::ScreenGeometry{0, 0, 1024, 768, 96}};
        app::Services s{lan.clock, *pc.network, pc.host, lock, dialogs, shell, clipboard, screens, dir()};
        s.player = &player;
        // With no offset from UTC, the editor's time of day is the one timeOfDay() below works out
        // from the same virtual clock.
        s.utcOffsetSeconds = 0;
        program = std::make_unique<SlideEditorProgram>(s);
        ASSERT_TRUE(program->start());
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        // Drops what start-up may have shown, so that the message counts in the tests begin at
        // zero.
        dialogs.clear();
    }
    TF_slide_editer& e() const { return program->editorWindow(); }
    std::filesystem::path dir() const { return folder.path().toStdString(); }
    std::filesystem::path file(const char* name) const { return dir() / std::filesystem::u8path(name); }
    std::string read(const char* name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A caret pre-roll of pages at these times (empty: a bare "/"), one
    // text line a page, loaded through "（１）ｷｬﾚｯﾄ形式・読込".
    void load(const std::vector<std::string>& times)
    {
        // Each page takes exactly two lines, the separator at 2 * i and its text at 2 * i + 1.
        // show() and the line numbers checked in the tests rely on this layout.
        Lines lines;
        for (std::size_t i = 0; i < times.size(); ++i) {
            lines.push_back(times[i].empty() ? "/" : "/," + times[i]);
            lines.push_back("p" + std::to_string(i + 1));
        }
        loadLines(lines);
    }
    void loadLines(const Lines& lines)
    {
        {
            // The inner block closes the stream, and so flushes the file, before the editor is
            // told to open it.
            std::ofstream out(file("c.txt"), std::ios::binary);
            out << slides::slideFileText(lines);
        }
        dialogs.fileAnswers.push_back(file("c.txt"));
        e().Button63Click();
        lan.clock.runUntilIdle();
        dialogs.clear();
    }
    // Page k (from 1) of a load() pre-roll shown, as the index shows it.
    void show(int k)
    {
        e().ShownPageStart = 2 * (k - 1);
        e().ShownPageEnd = 2 * k;
        const std::string sep = e().RichEdit7->line(e().ShownPageStart);
        // Skips the "/," in front of the time. A bare "/" or a "/," without a time gives zero
        // instead, and the length check keeps substr() off a text that is too short.
        e().Edit31->setText(sep.size() > 2 ? sep.substr(2) : "00:00:00:000");
        e().Edit39->setText(e().Edit31->Text());
    }
    std::int32_t timeOfDay() const
    {
        return sys::Clock(lan.clock, 0).timeOfDay().msSinceMidnight();
    }
    int shown(const char* utf8) const { return dialogs.count(sj(utf8)); }
    // The tests judge a run by the label the user sees, not by the timers, which may be at zero
    // for other reasons.
    bool running() const { return e().Label192->Visible(); }
};

// Two kinds of bad text are told apart. Numbers out of range give -1 silently, even an hour of 120
// digits; a text of the wrong shape gives -1 with a message. Fields may be short: 1:2:3:4 is 3723
// seconds and 4 ms, so 3723004.
TEST_F(PageTimes, TimeTextsReadAsTheRunReadsThem)
{
    // Both timers start with an interval, so that the zero expected after a malformed text is a
    // visible change.
    e().Timer2->setInterval(500);
    e().Timer3->setInterval(1000);
    struct Case {
        std::string text;
        int ms;
        bool told;
    } cases[] = {
        {"23:59:59:999", 86399999, false}, {"24:00:00:000", -1, false}, {"00:60:00:000", -1, false},
        {"00:00:60:000", -1, false},       {"1:2:3:4", 3723004, false}, {"", -1, false},
        {std::string(120, '9') + ":00:00:000", -1, false},
        {"00:00:00", -1, true},            {"00::00:000", -1, true},    {"00:0a:00:000", -1, true},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        // This one only converts and must show nothing. ParseTimeText gives the same number but
        // adds the message and stops the timers.
        EXPECT_EQ(e().TimeTextToMs(c.text), c.ms) << c.text;
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(e().ParseTimeText(c.text), c.ms) << c.text;
        EXPECT_EQ(dialogs.count(slides::malformedTimeMessage(c.text)), c.told ? 1 : 0) << c.text;
        EXPECT_EQ(dialogs.shown.size(), c.told ? 1u : 0u) << c.text;
        if (c.told) {
            EXPECT_EQ(e().Timer2->Interval(), 0);
            EXPECT_EQ(e().Timer3->Interval(), 0);
        }
    }
}

// The gap from page 1 to page 2 is 5000 ms. The stretch box adds its value over 3600 to a factor
// of 1, so 3600 doubles the gap to 10000, and the delay in seconds is added: 1.5 gives 6500.
TEST_F(PageTimes, RelativeRunSchedulesTheNextPageWithStretchAndDelay)
{
    load({"00:01:00:000", "00:01:05:000", "00:01:06:000"});
    struct Case {
        const char* stretch;
        const char* delay;
        int interval;
    } cases[] = {{"0", "0", 5000}, {"3600", "0", 10000}, {"0", "1.5", 6500}};
    for (const Case& c : cases) {
        // Ends the run of the case before, so that each case is armed from idle.
        e().Button33Click();
        e().Edit42->setText(c.stretch);
        e().Edit41->setText(c.delay);
        show(1);
        e().Button32Click();
        EXPECT_TRUE(running());
        EXPECT_FALSE(e().Button32->Visible());
        EXPECT_EQ(e().Edit40->Text(), "00:01:05:000");
        EXPECT_EQ(e().Timer2->Interval(), c.interval) << c.stretch << " " << c.delay;
        EXPECT_EQ(e().Timer3->Interval(), 1000);
    }
    // The last case armed: the page is due 6500 ms after the start.
    lan.clock.advance(6499);
    EXPECT_TRUE(running());
    EXPECT_TRUE(dialogs.shown.empty());

    // "停止": no message, idle.
    e().Button33Click();
    EXPECT_FALSE(running());
    EXPECT_TRUE(e().Button32->Visible());
    EXPECT_EQ(e().Timer2->Interval(), 0);
    EXPECT_EQ(e().Timer3->Interval(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Follows one run through three pages. Timer2 waits for the next page while Timer3 counts the
// seconds down, and both are armed again at each page.
TEST_F(PageTimes, CountdownStopsAtZeroAndEachPageArmsTheStepOnce)
{
    load({"00:00:00:000", "00:00:07:500", "00:00:09:500"});
    show(1);
    e().Button32Click();
    // 7500 ms remain, counted down in whole seconds: 7 at the start, then one less for each tick
    // of Timer3.
    EXPECT_EQ(e().Edit38->Text(), "7");
    lan.clock.advance(3000);
    EXPECT_EQ(e().Edit38->Text(), "4");
    lan.clock.advance(4000);
    EXPECT_EQ(e().Edit38->Text(), "0");
    // At zero the countdown stops itself, though 500 ms are still left on Timer2.
    EXPECT_EQ(e().Timer3->Interval(), 0);
    // The page is due: the index moves on as its step shows the next page.
    show(2);
    lan.clock.advance(500);
    // show(2) had to come before the clock moved on. When Timer2 fires, the editor works out the
    // next wait from the shown page: 9500 less 7500 gives the 2000 below.
    EXPECT_TRUE(running());
    EXPECT_EQ(e().Edit39->Text(), "00:00:07:500");
    EXPECT_EQ(e().Edit40->Text(), "00:00:09:500");
    EXPECT_EQ(e().Timer2->Interval(), 2000);
    EXPECT_EQ(e().Timer3->Interval(), 1000);
    // At the last page the next step ends the run with its message.
    show(3);
    lan.clock.advance(2000);
    EXPECT_FALSE(running());
    EXPECT_TRUE(e().Button32->Visible());
    EXPECT_EQ(e().Timer2->Interval(), 0);
    EXPECT_EQ(shown("前ロールが終わった"), 1);
}

// Covers the reasons a run cannot be armed. In each case the start button must come back and both
// timers must be at zero, otherwise a later tick would act on a run that is over.
TEST_F(PageTimes, ARunStopsWhereItCannotGoOn)
{
    struct Case {
        const char* what;
        std::vector<std::string> times;
        // Empty where the run ends without a word, as it does for a next time out of range; the
        // loop then expects no dialog at all.
        std::string message; // CP932
    } cases[] = {
        {"start on the last page", {"00:00:01:000"}, sj("前ロールが終わった")},
        {"next earlier than shown", {"00:00:05:000", "00:00:02:000"}, sj("「今」と「次」の時間が逆転している。")},
        {"next without a time", {"00:00:05:000", ""}, sj("次のページに時間指定がない。")},
        {"malformed next time", {"00:00:05:000", "00:0a:00:000"}, slides::malformedTimeMessage("00:0a:00:000")},
        {"next out of range", {"00:00:05:000", "25:00:00:000"}, ""},
    };
    for (const Case& c : cases) {
        load(c.times);
        show(1);
        dialogs.clear();
        e().Button32Click();
        EXPECT_FALSE(running()) << c.what;
        EXPECT_TRUE(e().Button32->Visible()) << c.what;
        EXPECT_EQ(e().Timer2->Interval(), 0) << c.what;
        EXPECT_EQ(e().Timer3->Interval(), 0) << c.what;
        if (c.message.empty())
            EXPECT_TRUE(dialogs.shown.empty()) << c.what;
        else
            EXPECT_EQ(dialogs.count(c.message), 1) << c.what;
    }
    // Nothing at all without a caret pre-roll.
    e().CaretPreRollLoaded = false;
    dialogs.clear();
    e().Button32Click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(running());
}

// In clock mode page times are compared with the time of day instead of with the shown page's
// time. A next page pulled into the past by the delay is still stepped to, while one whose own
// time has passed stops the run.
TEST_F(PageTimes, ClockModeArmsTheShortestStepForAPageAlreadyDueAndStopsForOnePassed)
{
    const std::int32_t t0 = timeOfDay();
    load({"00:00:00:000", slides::FormatTimeText(t0 + 200), slides::FormatTimeText(t0 + 300)});
    // Set before clock mode is switched on, as entering a delay switches it off again.
    e().Edit41->setText("-1");
    e().CheckBox7->setChecked(true);
    // The stretch box and its label are hidden, as stretching has no meaning against the clock.
    EXPECT_FALSE(e().Edit42->Visible());
    EXPECT_FALSE(e().Label63->Visible());
    show(1);
    e().Button32Click();
    EXPECT_TRUE(running());
    // The next page lies no more than 200 ms ahead and the delay takes a whole second off, which
    // would leave a negative wait; 30 ms is armed in its place.
    EXPECT_EQ(e().Timer2->Interval(), 30);
    // The countdown shows the clock as "今".
    lan.clock.advance(1000 - 30);
    // Called directly instead of waiting for a tick, so the text can be compared with the clock at
    // this very moment.
    e().Timer3Timer();
    EXPECT_EQ(e().Edit39->Text(), slides::FormatTimeText(timeOfDay()));

    // A page whose clock time has passed.
    e().Button33Click();
    load({"00:00:00:000", slides::FormatTimeText(timeOfDay() - 5000)});
    show(1);
    dialogs.clear();
    e().Button32Click();
    EXPECT_FALSE(running());
    // Only the fixed start of the message is looked for, since the times after it depend on the
    // clock.
    EXPECT_EQ(dialogs.countContaining(sj("現在時刻より前の時刻が指定されています。今：")), 1);
}

// Entering a value in a box changes the run's own number at once. The tests read it through run()
// to see what was really taken over, apart from the text in the box.
TEST_F(PageTimes, DelayAndStretchBoxesKeepTheirBounds)
{
    e().Edit42->setText("-5000");
    // The box corrects itself to its lower bound, -3240, which gives 1 - 3240 / 3600 = 0.1. The
    // factor therefore stays above zero.
    EXPECT_EQ(e().Edit42->Text(), "-3240");
    EXPECT_FLOAT_EQ(e().run().RunStretch, 0.1f);
    e().TrackBar1->setPosition(915);
    EXPECT_EQ(e().Edit41->Text(), "1.5");
    // The box holds seconds and the run holds milliseconds, so 1.5 becomes 1500.
    EXPECT_EQ(e().run().RunDelayMs, 1500);
    e().CheckBox7->setChecked(true);
    e().Edit41->setText("2");
    EXPECT_FALSE(e().CheckBox7->Checked());

    // No number: the conversion error, shown by the application, and the
    // values stay.
    dialogs.clear();
    e().Edit41->setText("x");
    // Still the 2 seconds typed before, as the failed conversion did not reach the run.
    EXPECT_EQ(e().run().RunDelayMs, 2000);
    // The stretch box takes whole seconds only, so a fraction is refused here although the delay
    // box accepts one.
    e().Edit42->setText("1.5");
    EXPECT_FLOAT_EQ(e().run().RunStretch, 0.1f);
    EXPECT_EQ(std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                            [](const auto& d) { return d.kind == ui::ScriptedDialogs::Kind::Error; }),
              2);
    // A stretch beyond the arrows' end is held at a factor of 10.
    e().Edit42->setText("99999999");
    // 99999999 over 3600 would be a factor of more than 27000.
    EXPECT_FLOAT_EQ(e().run().RunStretch, 10.0f);
    e().Edit31->setText("00:00:01:000");
    e().Edit46->setText("abc");
    // Called from the test and not through an event, so the exception arrives here instead of
    // being shown by the application. It must be thrown before the page time is touched.
    EXPECT_THROW(e().Button48Click(), text::ConvertError);
    EXPECT_EQ(e().Edit31->Text(), "00:00:01:000");
}

// The first group of buttons moves the time by a fixed step and writes the separator in the same
// press. The advance and back buttons with a typed amount, and the memory buttons, change only the
// box; Enter then writes it.
TEST_F(PageTimes, PageTimeButtonsMoveTheTimeAndWriteTheSeparator)
{
    load({"00:00:00:000", "00:00:05:000"});
    show(1);
    struct Case {
        const char* from;
        // Pointers to member functions let a single loop press different buttons and make the same
        // checks after each.
        void (TF_slide_editer::*press)();
        const char* to;
    } cases[] = {
        {"23:59:30:000", &TF_slide_editer::Button40Click, "00:00:00:000"},
        {"23:59:00:000", &TF_slide_editer::Button40Click, "24:00:00:000"},
        {"00:00:00:500", &TF_slide_editer::Button43Click, "00:00:00:000"},
        {"01:00:00:000", &TF_slide_editer::Button47Click, "00:00:00:000"},
        {"00:00:01:000", &TF_slide_editer::Button44Click, "00:00:01:100"},
    };
    for (const Case& c : cases) {
        // Button40 adds a minute. 23:59:00:000 reaches exactly 24:00:00:000, which is kept, while
        // 23:59:30:000 goes past the day and is set to zero, not to 30 seconds. Going below zero
        // is held at zero, as the case with half a second shows.
        e().Edit31->setText(c.from);
        (e().*c.press)();
        EXPECT_EQ(e().Edit31->Text(), c.to) << c.from;
        EXPECT_TRUE(e().RadioButton62->Checked());
        EXPECT_EQ(e().RichEdit7->line(0), std::string("/,") + c.to);
        EXPECT_EQ(e().Edit39->Text(), c.to);
    }
    // "進める"/"戻す" in single precision, the separator left for later.
    e().Edit31->setText("00:00:01:000");
    e().Edit46->setText("0.7");
    e().Button48Click();
    // In single precision 0.7 is slightly less than 0.7, and cut to whole milliseconds it adds
    // 699. Changing the arithmetic to double would alter this result.
    EXPECT_EQ(e().Edit31->Text(), "00:00:01:699");
    e().Edit46->setText("1.00");
    e().Button49Click();
    EXPECT_EQ(e().Edit31->Text(), "00:00:00:699");
    // Still the time the last case of the loop wrote, as these two buttons left the line alone.
    EXPECT_EQ(e().RichEdit7->line(0), "/,00:00:01:100");
    // "Ｍ" and "ＭＲ": recalled, not written.
    e().Button50Click();
    EXPECT_EQ(e().Edit47->Text(), "00:00:00:699");
    // Another time is put in first, so that the one found after the recall must have come from the
    // memory box.
    e().Edit31->setText("00:00:09:000");
    e().Button51Click();
    EXPECT_EQ(e().Edit31->Text(), "00:00:00:699");
    EXPECT_EQ(e().RichEdit7->line(0), "/,00:00:01:100");
    // Enter writes it.
    int key = ui::kVkReturn;
    e().Edit31KeyDown(key, {});
    EXPECT_EQ(e().RichEdit7->line(0), "/,00:00:00:699");

    // A box that is no time stays as it is, after the format message.
    dialogs.clear();
    e().Edit31->setText("00:0x:00:000");
    e().Button42Click();
    EXPECT_EQ(e().Edit31->Text(), "00:0x:00:000");
    EXPECT_EQ(dialogs.count(slides::malformedTimeMessage("00:0x:00:000")), 1);
}

// The first press during a run is used up by stopping it: neither the box nor the separator moves,
// and a second press would be needed to change the time.
TEST_F(PageTimes, APageTimeButtonDuringARunOnlyStopsIt)
{
    load({"00:00:00:000", "00:00:05:000"});
    show(1);
    e().Button32Click();
    ASSERT_TRUE(running());
    e().Button40Click();
    EXPECT_FALSE(running());
    EXPECT_EQ(shown("自動流しを止めました。"), 1);
    EXPECT_EQ(e().Edit31->Text(), "00:00:00:000");
    EXPECT_EQ(e().RichEdit7->line(0), "/,00:00:00:000");
    // Returns false because nothing is left to stop. The stop itself had already happened inside
    // the button's handler.
    EXPECT_FALSE(e().StopRunning());
}

// A real click sends the mouse-down first and changes the checked button afterwards. The tests
// keep that order, because the separator is composed in the mouse-down handler, which still sees
// the old choice.
TEST_F(PageTimes, TheTimeChoiceRadiosComposeTheSeparatorFromTheChoiceAsItStood)
{
    load({"00:00:03:000", "00:00:05:000"});
    show(1);
    e().RadioButton60->setChecked(true);
    // "時間指定" pressed while "なし" is checked: no time yet.
    e().RadioButton62MouseDown();
    // Only now does the choice change, as it would after the mouse-down. The line was written
    // while "なし" still stood, hence a comma without a time.
    e().RadioButton62->setChecked(true);
    EXPECT_EQ(e().RichEdit7->line(0), "/,");
    // "なし" pressed: the box cleared, the separator without a time.
    e().Edit31->setText("00:00:04:000");
    // Here "時間指定" is the old choice, yet the box is cleared before the line is composed, so the
    // four seconds are not written.
    e().RadioButton60MouseDown();
    e().RadioButton60->setChecked(true);
    EXPECT_EQ(e().Edit31->Text(), "00:00:00:000");
    EXPECT_EQ(e().RichEdit7->line(0), "/,");
    // A choice made by the program rewrites no line.
    e().Edit31->setText("00:00:06:000");
    // With no mouse-down before it, changing the choice from code leaves the separator as it is,
    // although the box now holds another time.
    e().RadioButton62->setChecked(true);
    e().RadioButton60->setChecked(true);
    EXPECT_EQ(e().RichEdit7->line(0), "/,");
}

// The button gives the next page the time that the run has reached at the press, counted from the
// shown page. It needs a relative run in progress; in clock mode or at rest it only shows a
// message.
TEST_F(PageTimes, TimeCorrectionWritesTheMomentIntoTheNextPage)
{
    load({"00:10:00:000", "00:10:30:000", "00:11:00:000"});
    show(1);
    e().Button32Click();
    ASSERT_TRUE(running());
    // 12.3 seconds into the run, before the next page falls due at 30 seconds, so the shown page
    // is still page 1.
    lan.clock.advance(12300);
    e().Button39Click();
    EXPECT_EQ(e().RichEdit7->line(2), std::string("\x2f\x2c\x30\x30\x3a\x31\x30\x3a\x31\x32\x3a\x33\x30\x30"));
    // Correcting a time does not end the run, unlike the page-time buttons.
    EXPECT_TRUE(running());

    // In clock mode nothing changes but the message.
    show(2);
    e().CheckBox7->setChecked(true);
    dialogs.clear();
    e().Button39Click();
    EXPECT_EQ(shown("時刻指定の時は、この機能は使えません。"), 1);
    EXPECT_EQ(e().RichEdit7->line(4), "/,00:11:00:000");

    // Idle: told so.
    e().Button33Click();
    dialogs.clear();
    e().Button39Click();
    EXPECT_EQ(shown("自動流しが動いていません。"), 1);
}

// Button6 starts the writing mode and each press of Button7 puts a time into the separator of the
// page after the shown one. Auto-run's timer stays off, so the pages move only as the user steps.
TEST_F(PageTimes, ManualTimeWritingWritesTheElapsedTimeIntoEachNextPage)
{
    load({"00:00:10:000", "", "", ""});
    show(1);
    e().Button6Click();
    EXPECT_TRUE(e().Label191->Visible());
    EXPECT_FALSE(e().Button6->Visible());
    EXPECT_EQ(e().Timer2->Interval(), 0);
    // Waits between the presses. Starting from 10 seconds they give 12, then 14.5, then 17.25.
    const std::int32_t presses[] = {2000, 2500, 2750};
    const char* written[] = {"/,00:00:12:000", "/,00:00:14:500", "/,00:00:17:250"};
    for (int i = 0; i < 3; ++i) {
        lan.clock.advance(presses[i]);
        e().Button7Click();
        EXPECT_EQ(e().RichEdit7->line(2 * (i + 1)), written[i]) << i;
        // The page just written becomes the shown one, so the next press aims two lines further
        // down.
        show(i + 2);
    }
    // At the last page: nothing written, the mode stays on.
    dialogs.clear();
    // Taken as a copy before the press, so that the whole text can be compared, not just one
    // separator.
    const Lines before = e().RichEdit7->lines();
    e().Button7Click();
    EXPECT_EQ(shown("前ロールが終わった"), 1);
    EXPECT_EQ(e().RichEdit7->lines(), before);
    EXPECT_TRUE(e().Label191->Visible());

    // "開始" stops the writing instead of starting a run.
    dialogs.clear();
    e().Button32Click();
    EXPECT_FALSE(e().Label191->Visible());
    EXPECT_FALSE(running());
    EXPECT_EQ(shown("「時間書き込み」が動いていたので止めました。"), 1);
}

// The delay is taken off the time to be written: 1 second of page time plus 1 second elapsed less
// 5 seconds of delay would be -3 seconds, which is held at zero.
TEST_F(PageTimes, ARunTimePageTimeBelowZeroIsWrittenAsZero)
{
    load({"00:00:01:000", ""});
    e().Edit41->setText("5");
    show(1);
    e().Button6Click();
    lan.clock.advance(1000);
    e().Button7Click();
    EXPECT_EQ(e().RichEdit7->line(2), "/,00:00:00:000");
    // Returns true because the writing mode was on. The message is a different one from that of a
    // stopped run.
    EXPECT_TRUE(e().StopRunning());
    EXPECT_EQ(shown("時間書き込みを止めました。"), 1);
}

TEST_F(PageTimes, TimeWritingAcrossMidnightKeepsItsSpacing)
{
    load({"00:00:10:000", ""});
    const std::int32_t t = timeOfDay();
    // Moves the clock to the next 23:59:59. Adding a day before taking the remainder keeps the
    // step from going negative if that moment has already passed today.
    lan.clock.advance((at(23, 59, 59) - t + slides::kDayMs) % slides::kDayMs);
    show(1);
    e().Button6Click();
    lan.clock.advance(2000); // 00:00:01 of the next day
    e().Button7Click();
    // The clock went from 23:59:59 to 00:00:01, so a plain difference would be almost a day below
    // zero. Counted across midnight it is 2 seconds, added to the page's 10.
    EXPECT_EQ(e().RichEdit7->line(2), "/,00:00:12:000");
}

// Replaces the title in the index row at the caret by the first line of the edit box. The two
// numbers before the title, the other rows and the further lines of the box are left alone.
TEST_F(PageTimes, IndexRefreshTakesTheEditBoxsFirstLineAsTitle)
{
    load({"00:00:00:000"});
    e().RichEdit8->setText(slides::slideFileText({"1,1,old", "3,2,next"}));
    // Puts the caret into the first row, which picks the row to be changed.
    e().RichEdit8->setSelStart(0);
    e().RichEdit4->setText(slides::slideFileText({sj("^新[しん]しい題"), "more"}));
    e().CheckBox13->setChecked(true);
    e().Button11Click();
    // With the box checked the ruby marks are stripped: the caret sign and the bracketed reading
    // go, the base text stays.
    EXPECT_EQ(e().RichEdit8->line(0), sj("1,1,新しい題"));
    EXPECT_EQ(e().RichEdit8->line(1), "3,2,next");
    e().CheckBox13->setChecked(false);
    e().Button11Click();
    EXPECT_EQ(e().RichEdit8->line(0), sj("1,1,^新[しん]しい題"));

    e().CaretPreRollLoaded = false;
    dialogs.clear();
    e().Button11Click();
    EXPECT_EQ(shown("前ロールが読み込まれていません。"), 1);
}

// Runs 3000 pages to the end and counts the ticks, to catch a timer that fires twice for a page,
// is armed too short or goes on after the end.
TEST_F(PageTimes, ALongRunTicksOncePerPageAndNeverBelowTheShortestStep)
{
    constexpr int kPages = 3000;
    std::vector<std::string> times;
    // The added 0, 7 or 14 ms make the gaps uneven, 1007, 1007 and 986 ms in turn, so an interval
    // kept from the page before would not fit.
    for (int i = 0; i < kPages; ++i)
        times.push_back(slides::FormatTimeText(at(1, 0, 0) + i * 1000 + (i % 3) * 7));
    load(times);
    dialogs.clear();
    int ticks = 0;
    // A copy of the handler the window installed. The counter put in its place must call it, or
    // the run would not go on.
    const auto step = e().Timer2->OnTimer;
    e().Timer2->OnTimer = [&] {
        ++ticks;
        step();
    };
    show(1);
    e().Button32Click();
    for (int k = 2; k <= kPages && running(); ++k) {
        // Read before the clock moves, because the tick arms the timer again for the page after.
        const int interval = e().Timer2->Interval();
        ASSERT_GE(interval, 30) << k;
        ASSERT_LE(interval, 1100) << k;
        show(k); // the page the tick shows
        lan.clock.advance(interval);
        ASSERT_EQ(ticks, k - 1) << k;
    }
    // The last page's tick ends the run: one tick a page, no more.
    EXPECT_FALSE(running());
    // Page 1 is shown without a tick, so 3000 pages need 2999, and the ten seconds that follow add
    // none.
    EXPECT_EQ(ticks, kPages - 1);
    EXPECT_EQ(shown("前ロールが終わった"), 1);
    lan.clock.advance(10000);
    EXPECT_EQ(ticks, kPages - 1);
}

// Both presets must give the same result whatever sizes the frames had before, so each frame is
// set to something else first. The edges are then checked against each other, which fails if a
// frame is resized without moving its neighbours.
TEST_F(PageTimes, LayoutPresetsSizeTheFramesOfThePageAndTheTopFrameKeepsThreePixels)
{
    struct Case {
        void (TF_slide_editer::*layout)();
        int panel6, monitor;
    };
    // The two presets agree in window size, heights and the lower frames; only the width of Panel6
    // and that of the monitor frame differ.
    for (const Case& c : {Case{&TF_slide_editer::Button9Click, 881, 337}, Case{&TF_slide_editer::Button10Click, 525, 195}}) {
        // Sized otherwise first, as the splitters or a settings file leave them.
        e().GroupBox63->setHeight(40);
        e().Panel7->setHeight(200);
        e().GroupBox53->setWidth(100);
        e().GroupBox56->setWidth(500);
        (e().*c.layout)();
        EXPECT_EQ(e().Width(), 900);
        EXPECT_EQ(e().Height(), 700);
        EXPECT_EQ(e().GroupBox63->Height(), 83);
        EXPECT_EQ(e().Panel6->Width(), c.panel6);
        EXPECT_EQ(e().Panel7->Height(), 296);
        EXPECT_EQ(e().GroupBox46->Width(), c.monitor);
        EXPECT_EQ(e().GroupBox53->Width(), 224);
        EXPECT_EQ(e().GroupBox56->Width(), 376);
        // The frames stand beside and under each other with their
        // splitters between, the timing controls filling what Panel6 leaves.
        EXPECT_EQ(e().Panel6->Top(), e().GroupBox63->Height() + e().Splitter1->Height());
        EXPECT_EQ(e().Panel5->Left(), c.panel6 + e().Splitter2->Width());
        EXPECT_EQ(e().Panel5->Left() + e().Panel5->Width(), e().TabSheet3->Width());
        EXPECT_EQ(e().GroupBox53->Left(), c.monitor + e().Splitter3->Width());
        EXPECT_EQ(e().GroupBox56->Top(), 296 + e().Splitter5->Height());
        // The edit box follows its frame and leaves 8 pixels for the borders.
        EXPECT_EQ(e().RichEdit4->Width(), 376 - 8);
        // The monitor picture fills its frame.
        EXPECT_GT(e().Image1->Width(), c.monitor - 20);
        EXPECT_LE(e().Image1->Width(), c.monitor);
    }
    e().GroupBox63->setHeight(0);
    // Pushed down to nothing, the top frame is brought back to 3 pixels.
    e().Splitter1Moved();
    EXPECT_EQ(e().GroupBox63->Height(), 3);
    e().GroupBox63->setHeight(2);
    // Goes through the splitter's event this time, which shows that the handler is attached to it
    // as well as working when called directly.
    e().Splitter1->OnMoved();
    EXPECT_EQ(e().GroupBox63->Height(), 3);
}

// Exports two pages, the first without a time, and checks the file, the lines left out of it and
// the closing messages. Afterwards come the ways out without a file: the dialog cancelled, a run
// in progress and no pre-roll loaded.
TEST_F(PageTimes, SamiExportWritesTheFileAndTellsTheUntimedPages)
{
    loadLines({"/", sj("^今日[きょう]は、"), "<-comment", "/,00:01:00:000", sj("良い天気です。,3")});
    // A settings line typed into page 1, as the export stores the shown page first.
    e().RichEdit4->setText(slides::slideFileText({"$1001:x", sj("^今日[きょう]は、"), "<-comment"}));
    // Queued before the press, as the export asks for its file name while the handler runs.
    dialogs.saveAnswers.push_back(file("out.smi"));
    e().Button105Click();
    ASSERT_EQ(dialogs.savesAsked.size(), 1u);
    const std::string bytes = read("out.smi");
    // The exact size guards the fixed head and tail of the file, of which only a few lines are
    // compared by text.
    EXPECT_EQ(bytes.size(), 601u);
    const Lines lines = slides::slideFileLines(bytes);
    ASSERT_EQ(lines.size(), 33u);
    // The untimed page still gets a sync line, at 1000, and is counted in the message checked
    // below.
    EXPECT_EQ(lines[26], "<SYNC Start=1000><P Class=JPCC >");
    EXPECT_EQ(lines[27], sj("今日は、<br>"));
    EXPECT_EQ(lines[29], sj("良い天気です。<br>"));
    // The settings line and the comment do not go into the captions and are listed here for the
    // user instead. That the typed settings line is among them shows that the edit box was stored
    // before the export read the page.
    EXPECT_EQ(e().Memo1->lines(), (Lines{"$1001:x", "<-comment"}));
    EXPECT_EQ(dialogs.countContaining(sj("時間指定が無いか、または、指定が間違えているページが1ありました。")), 1);
    EXPECT_EQ(dialogs.countContaining(sj("Synchronized Accessible Media Interchange (SAMI)の略です")), 1);
    EXPECT_FALSE(e().GroupBox2->Visible());
    EXPECT_FALSE(e().EditorBusy);

    // Cancelled: nothing written; during a run: stopped, nothing asked.
    dialogs.clear();
    dialogs.savesAsked.clear();
    // Removes the first export, so that finding no file afterwards proves the cancelled one wrote
    // nothing.
    std::filesystem::remove(file("out.smi"));
    // No answer is queued this time, which the scripted save dialog treats as a cancel.
    e().Button105Click();
    EXPECT_EQ(dialogs.savesAsked.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file("out.smi")));
    dialogs.savesAsked.clear();
    e().ShownPageStart = 1;
    e().ShownPageEnd = 4;
    e().Edit31->setText("00:00:00:000");
    e().Button32Click();
    ASSERT_TRUE(running());
    dialogs.clear();
    e().Button105Click();
    // The run is stopped before any dialog opens, and the export has to be pressed again to go
    // ahead.
    EXPECT_FALSE(running());
    EXPECT_EQ(shown("自動流しを止めました。"), 1);
    EXPECT_TRUE(dialogs.savesAsked.empty());

    e().CaretPreRollLoaded = false;
    dialogs.clear();
    e().Button105Click();
    EXPECT_EQ(shown("前ロールが読み込まれていません。"), 1);
}

} // namespace
} // namespace mirelo::testing
