// The karaoke pre-roll's player between partners on virtual time: A plays
// its list, its line karaoke drives B; the delay and the stretch, clock
// mode, the countdown, the untouched list, and the list's file.
#include "fixtures.h"

#include "suite/lan/text_line.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

// Plays pre-roll lists in A's karaoke window and watches the cues reach B. A list line holds a
// time, a target and a text, separated by commas. Playing a line acts on it at once and sets
// Timer2 to the gap before the next line, while Timer3 counts the whole seconds of that gap down
// in Edit38; Edit39 and Edit40 show the current and the next time. The tests advance the virtual
// clock to the exact millisecond and compare sliders, timers, sent datagrams and dialogs.
constexpr int kKaraokePort = 6728;

struct PrerollPartners : PairedDisplays {
    void SetUp() override
    {
        PairedDisplays::SetUp();
        if (HasFatalFailure())
            return;
        // A's remote is set to drive and B's to follow; the traffic and dialogs this causes are
        // then dropped, so that the cue lists compared below begin with the playback.
        remoteA().CheckBox59->setChecked(true);
        remoteB().CheckBox60->setChecked(true);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        aStation.dialogs.clear();
    }
    display::TForm7& remoteA() { return aStation.program->karaokeRemoteWindow(); }
    display::TForm7& remoteB() { return bStation.program->karaokeRemoteWindow(); }
    std::vector<std::string> cuesSent()
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kKaraokePort))
            out.push_back(r.bytes);
        return out;
    }
    // Read from A's own services, so it is the same simulated time of day that clock mode compares
    // the list with.
    std::int32_t now() { return a().services().timeOfDay().msSinceMidnight(); }
    // The two-line list: one o'clock, the slider to 50; two seconds later,
    // the next line.
    void twoLineList() { remoteA().RichEdit1->setText(sj("1:0:0:0,,50\r\n1:0:2:0,[自分],$next$")); }
};

TEST_F(PrerollPartners, TheTwoLineListPlaysFiftyAtOnceAndTheNextLineTwoSecondsLaterAlsoOnTheWire)
{
    display::TForm7& r = remoteA();
    twoLineList();
    const std::string list = r.RichEdit1->Text();
    // The answer is queued before the box is checked, because checking it raises the question at
    // once. No leaves the two-line list in place, which the last check of this test relies on.
    aStation.dialogs.answers.push_back(ui::MsgResult::No);
    r.CheckBox1->setChecked(true);
    const int lineOfB = b().karaokeLine();
    r.Button32->Click();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(r.CheckBox1->Checked()) << "a playback never records itself";
    EXPECT_EQ(r.TrackBar1->Position(), 50);
    EXPECT_EQ(remoteB().TrackBar1->Position(), 50);
    EXPECT_EQ(cuesSent(), (std::vector<std::string>{"50"}));
    // The step is the difference between the two lines' times, 1:0:2:0 less 1:0:0:0, and does not
    // depend on the time of day.
    EXPECT_EQ(r.Timer2->Interval(), 2000);
    EXPECT_EQ(r.Edit38->Text(), "2");
    EXPECT_EQ(r.Edit39->Text(), "1:0:0:0");
    EXPECT_EQ(r.Edit40->Text(), "1:0:2:0");

    // One millisecond short of the step nothing more may have been sent; the next millisecond
    // brings the second line.
    lan.clock.advance(1999);
    EXPECT_EQ(cuesSent().size(), 1u);
    lan.clock.advance(1);
    lan.clock.runUntilIdle();
    // The step puts the slider back at 1, which goes out first, as a
    // step by hand does.
    EXPECT_EQ(cuesSent(), (std::vector<std::string>{"50", "1", "$next$"}));
    EXPECT_EQ(b().karaokeLine(), lineOfB + 1);
    EXPECT_EQ(aStation.dialogs.count(sj("前ロールが終わった")), 1);
    EXPECT_EQ(r.Timer2->Interval(), 0);
    EXPECT_EQ(r.Timer3->Interval(), 0);
    EXPECT_EQ(r.RichEdit1->Text(), list);
}

TEST_F(PrerollPartners, APressDuringThePlaybackPlaysTheNextLineAtOnceAndCountsFromIt)
{
    display::TForm7& r = remoteA();
    r.RichEdit1->setText("1:0:0:0,,10\r\n1:0:2:0,,20\r\n1:0:4:0,,30\r\n1:0:6:0,,40");
    r.Button32->Click();
    lan.clock.advance(500);
    // Pressed 500 ms into a 2000 ms gap: the second line plays now, and the third is due a full
    // 2000 ms from this press. A leftover old timer would fire within the 1999 ms below and move
    // the slider too early.
    r.Button32->Click();
    EXPECT_EQ(r.TrackBar1->Position(), 20);
    EXPECT_EQ(r.Edit39->Text(), "1:0:2:0");
    // The old step would have come 1500 ms from here.
    lan.clock.advance(1999);
    EXPECT_EQ(r.TrackBar1->Position(), 20);
    lan.clock.advance(1);
    EXPECT_EQ(r.TrackBar1->Position(), 30);
    EXPECT_EQ(cuesSent(), (std::vector<std::string>{"10", "20", "30"}));
}

TEST_F(PrerollPartners, TheStretchAndTheDelayMoveTheStepAndLeaveClockMode)
{
    struct Case {
        const char* stretch;
        const char* delay;
        int step;
        int slider;
    };
    // The stretch multiplies the gap by 1 plus its value over 3600, so 3600 doubles 2000 ms to
    // 4000. The delay is added in seconds, so 1.5 gives 3500. The delay's slider has its zero at
    // 900 and ten steps to the second, hence 915.
    for (const Case& c : {Case{"3600", "0", 4000, 900}, Case{"0", "1.5", 3500, 915}}) {
        display::TForm7& r = remoteA();
        r.Button1->Click();
        twoLineList();
        // Clock mode is switched on first so that the edits below can be seen to switch it off.
        r.CheckBox7->setChecked(true);
        r.Edit42->setText(c.stretch);
        r.Edit41->setText(c.delay);
        EXPECT_FALSE(r.CheckBox7->Checked());
        EXPECT_TRUE(r.Edit42->Visible());
        EXPECT_EQ(r.TrackBar3->Position(), c.slider) << c.delay;
        r.Button32->Click();
        EXPECT_EQ(r.Timer2->Interval(), c.step) << c.stretch << " " << c.delay;
        r.Button33->Click();
        EXPECT_EQ(r.Timer2->Interval(), 0);
        EXPECT_EQ(r.Edit38->Text(), "0");
    }
    // The slider writes the delay back as seconds.
    display::TForm7& r = remoteA();
    // 780 is 120 steps below the zero at 900, which is -12 seconds.
    r.TrackBar3->setPosition(780);
    EXPECT_EQ(r.Edit41->Text(), "-12");
    EXPECT_EQ(r.preroll().run().RunDelayMs, -12000);
    // The stretch keeps to its floor, and its arrows follow the box.
    r.Edit42->setText("-4000");
    // The floor of -3240 leaves a factor of 0.1; at -3600 the factor would be 0 and the gaps would
    // vanish.
    EXPECT_EQ(r.Edit42->Text(), "-3240");
    EXPECT_EQ(r.UpDown18->Position(), -3240);
    EXPECT_FLOAT_EQ(r.preroll().run().RunStretch, 0.1f);
    r.UpDown18->setPosition(360);
    r.UpDown18Click();
    EXPECT_EQ(r.Edit42->Text(), "360");
    EXPECT_FLOAT_EQ(r.preroll().run().RunStretch, 1.1f);
    // Clock mode hides the stretch.
    r.CheckBox7->setChecked(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{r.Edit42, r.UpDown18, r.Label42, r.Label43})
        EXPECT_FALSE(c->Visible());
}

TEST_F(PrerollPartners, ClockModeWithAPastLineStopsWithTheMessage)
{
    display::TForm7& r = remoteA();
    // The list's last field is milliseconds, so its times are 5 and 9 ms after midnight; both are
    // past only if the clock stands later than that.
    ASSERT_GT(now(), 10);
    r.RichEdit1->setText("0:0:0:5,,20\r\n0:0:0:9,,30");
    r.CheckBox7->setChecked(true);
    r.Button32->Click();
    // The first line still plays although its time is past; the playback stops after it, with both
    // timers at 0.
    EXPECT_EQ(r.TrackBar1->Position(), 20);
    EXPECT_EQ(r.Timer2->Interval(), 0);
    EXPECT_EQ(r.Timer3->Interval(), 0);
    const std::vector<std::string> expected = {
        sj("現在時刻より前の時刻が指定されています。今：") + lan::timeOfDayText(now()) + sj(" 指示：0:0:0:5"),
        sj("時間指定が間違っている。")};
    // A fatal check, because the loop below indexes the shown dialogs by the expected count.
    ASSERT_EQ(aStation.dialogs.shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(aStation.dialogs.shown[i].text, expected[i]);
}

TEST_F(PrerollPartners, TheCountdownRunsFromFiveToZeroAndTheStepFollows)
{
    display::TForm7& r = remoteA();
    // The first gap is 5500 ms, shown as 5 whole seconds. The count reaches 0 after 5000 ms, and
    // the line itself follows 500 ms later. The second gap is 3500 ms and so starts at 3.
    r.RichEdit1->setText("1:0:0:0,,10\r\n1:0:5:500,,20\r\n1:0:9:0,,30");
    r.Button32->Click();
    EXPECT_EQ(r.Edit38->Text(), "5");
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        lan.clock.advance(1000);
        shown.push_back(r.Edit38->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(r.Timer3->Interval(), 0);
    EXPECT_EQ(r.TrackBar1->Position(), 10);
    lan.clock.advance(500);
    EXPECT_EQ(r.TrackBar1->Position(), 20);
    EXPECT_EQ(r.Edit38->Text(), "3");
    // Two lines have played, so the zero-based index stands on the third, the next to come.
    EXPECT_EQ(r.preroll().PrerollIndex, 2);
}

TEST_F(PrerollPartners, TheUntouchedListPlaysItsNoteAsACaptionAndShowsTwoMessages)
{
    display::TForm7& r = remoteA();
    r.Button32->Click();
    lan.clock.runUntilIdle();
    const std::string note = sj("カラオケ前ロールは、ここに記録、読み込みされます。");
    // Index 0 is the newest caption. The note has neither time nor target, yet it is shown at both
    // partners and leaves A's input box empty.
    EXPECT_EQ(a().Screen.buffer().LineHistory[0], note);
    EXPECT_EQ(b().Screen.buffer().LineHistory[0], note);
    EXPECT_EQ(a().RichEdit1->Text(), "");
    ASSERT_EQ(aStation.dialogs.shown.size(), 2u);
    EXPECT_EQ(aStation.dialogs.shown[0].text, sj("★次のページに時間指定がない。"));
    EXPECT_EQ(aStation.dialogs.shown[1].text, sj("カラオケ前ロールでは無いように思います。"));
    EXPECT_EQ(r.Edit39->Text(), "00:00:00:000");
}

TEST_F(PrerollPartners, RecordedCaptionsPlayBackWholeCommasAndNotesIncluded)
{
    display::TForm7& r = remoteA();
    // Yes lets the recording begin without the window's initial note: the list holds just the two
    // recorded lines afterwards.
    aStation.dialogs.answers.push_back(ui::MsgResult::Yes);
    r.CheckBox1->setChecked(true);
    aStation.dialogs.clear();
    // Both kinds of comma are in the caption. Only the first two commas of a list line separate
    // fields, so the later ones have to come back as text.
    const std::string caption = sj("はい、そう,です,ね");
    b().RichEdit1->setText(caption);
    b().CommitInputPart();
    lan.clock.runUntilIdle();
    r.AppendRecordLine(sj("[自分]（Ｕｎｄｏ）"), sj("カラオケ前ロールではＵｎｄｏは不可！"));
    ASSERT_EQ(r.RichEdit1->lineCount(), 2);
    // The recorded time varies, so the comparison starts at the first comma: B's address as the
    // target, then the whole caption.
    ASSERT_EQ(r.RichEdit1->line(0).substr(r.RichEdit1->line(0).find(',')), sj(",[192.168.1.10],") + caption);

    r.Button32->Click();
    lan.clock.advance(1000);
    EXPECT_EQ(a().Screen.buffer().LineHistory[0], sj("カラオケ前ロールではＵｎｄｏは不可！"));
    EXPECT_EQ(a().Screen.buffer().LineHistory[1], caption);
    EXPECT_EQ(b().Screen.buffer().LineHistory[0], sj("カラオケ前ロールではＵｎｄｏは不可！"));
    // The recorder's list ends with a line break: its empty last line
    // has no time, and the playback stops there without a word.
    EXPECT_EQ(r.Timer2->Interval(), 0);
    EXPECT_EQ(r.Edit40->Text(), "00:00:00:000");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(aStation.dialogs.shown.empty()) << aStation.dialogs.shown.front().text;
    EXPECT_EQ(r.RichEdit1->lineCount(), 2) << "a playback records nothing";
}

TEST_F(SettledDisplay, TheKaraokePreRollListIsSavedAndLoadedBackByteForByte)
{
    display::TForm7& r = p().karaokeRemoteWindow();
    const std::string list = sj("1:0:0:0,,50\r\n1:0:2:0,[自分],$next$\r\n1:0:3:0,[192.168.1.10],表示、です\r\n");
    r.RichEdit1->setText(list);
    const std::filesystem::path file = folderOf(a) / "karaoke.txt";
    // The scripted dialog takes its answer from this queue, so the path has to be there before the
    // button is clicked.
    a.dialogs.saveAnswers.push_back(file);
    r.Button2->Click();
    EXPECT_EQ(a.dialogs.savesAsked.back().FileName, sj("カラオケ前ロール.txt"));
    EXPECT_EQ(readBytes(file), list);
    EXPECT_EQ(r.Label6->Caption(), "karaoke.txt");

    // Replaces the list, so that finding it again proves the load and not the text left from
    // before.
    r.RichEdit1->setText("x");
    a.dialogs.fileAnswers.push_back(file);
    r.Button4->Click();
    EXPECT_EQ(r.RichEdit1->Text(), list);
    EXPECT_TRUE(a.dialogs.shown.empty());

    // From 20000 bytes on the load names the size in whole K bytes.
    const std::filesystem::path big = folderOf(a) / "big.txt";
    {
        // Each line is 13 bytes, so 1923 lines make 24999 and a single 1 fills up to 25000.
        // Divided by 1024 that is 24 whole K, where dividing by 1000 would give 25.
        std::string bytes;
        while (bytes.size() + 13 <= 25000)
            bytes += "1:0:0:0,,50\r\n";
        bytes += std::string(25000 - bytes.size(), '1');
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the load reads it.
        std::ofstream(big, std::ios::binary) << bytes;
    }
    a.dialogs.fileAnswers.push_back(big);
    r.Button4->Click();
    EXPECT_EQ(r.RichEdit1->Text().size(), 25000u);
    EXPECT_EQ(a.dialogs.countContaining(sj("読み込んだ前ロールは24Ｋバイトです。")), 1);

    // A file larger than the list holds is refused whole.
    const std::filesystem::path huge = folderOf(a) / "huge.txt";
    std::ofstream(huge, std::ios::binary) << std::string(700000, '1');
    a.dialogs.fileAnswers.push_back(huge);
    // Drops the size notice of the load before, so that the one dialog counted below belongs to
    // the refusal.
    a.dialogs.clear();
    r.Button4->Click();
    // The refusal leaves the earlier list and its file name as they were; nothing is cut to fit.
    EXPECT_EQ(r.RichEdit1->Text().size(), 25000u);
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.Label6->Caption(), "big.txt");
}

} // namespace
} // namespace mirelo::testing
