// The input edition's liaison window: Enter sends the sender name and the
// typed text to the checked members or, with "全員送信", to the own
// network's broadcast; a received message is one history line and flashes
// both panes for two seconds; the reminder posts its text every so many
// minutes on the monotonic clock; "保存" writes the history and only then
// clears it.
#include "fixtures.h"

#include "suite/lan/comm_cipher.h"
#include "platform/values/virtual_key_codes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <filesystem>
#include <string>

namespace mirelo::testing {
namespace {

constexpr int kLiaisonPort = 6727;
const std::string kA = "192.168.1.10", kB = "192.168.1.20";

// The slots are reached by index through a callback, so the helper fits any window type that has
// CheckBox6 and MemberSlots. Each pair in the list is a member's address and whether that member
// is checked.
template <class W>
void members(W& w, const std::vector<std::pair<std::string, bool>>& slots)
{
    w.CheckBox6->setChecked(true);
    setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                   slots);
}

// Input editions A and B, each the other's checked member.
struct Liaison : ::testing::Test {
    // Declared before the stations because both take it in their constructors: members are built
    // in this order and destroyed in reverse, so the network outlives its stations.
    Lan lan;
    InputStation a{lan, "A", {kA + "/24"}};
    InputStation b{lan, "B", {kB + "/24"}};
    // The stations start and get five virtual seconds to settle before their members are filled
    // in. The dialogs and the sent records are emptied last, so that a test counts only what it
    // caused itself.
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(b.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        members(a.w(), {{kB, true}});
        members(b.w(), {{kA, true}});
        a.dialogs.clear();
        b.dialogs.clear();
        lan.lan.clearSent();
    }
    input::TForm6& la() { return a.program->liaisonWindow(); }
    input::TForm6& lb() { return b.program->liaisonWindow(); }
    // The key goes in by reference and the handler sets it to 0 to consume it. Running the clock
    // until idle delivers the datagram too, so a caller can check both histories as soon as this
    // returns.
    void type(input::TForm6& l, const std::string& text)
    {
        l.RichEdit1->setText(text);
        char enter = '\r';
        l.RichEdit1KeyPress(enter);
        EXPECT_EQ(enter, 0) << "the Enter went no further";
        lan.clock.runUntilIdle();
    }
};

TEST_F(Liaison, EnterSendsTheNameAndTheLinesJoinedToTheCheckedMembersAndRecordsBothEnds)
{
    // Ticked on both main windows before anything is typed, because the record lines looked for in
    // each RichEdit3 further down are expected with it on.
    a.w().CheckBox32->setChecked(true);
    b.w().CheckBox32->setChecked(true);
    lan.clock.runUntilIdle();
    la().Edit1->setText(sj("田中"));
    type(la(), "ab\r\ncd");
    const auto sent = sentTo(lan, kLiaisonPort);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toAddress, kB);
    // The line break is taken out, not replaced: "ab\r\ncd" travels as "abcd". The name stands
    // directly in front, with no separator.
    EXPECT_EQ(sent[0].bytes, sj("田中") + "abcd");
    EXPECT_EQ(la().RichEdit2->Text(), sj("田中") + "abcd\r\n") << "the own line";
    EXPECT_EQ(lb().RichEdit2->Text(), sj("田中") + "abcd\r\n");
    EXPECT_EQ(la().RichEdit1->Text(), "");
    // The sender's record marks the line as its own, while the receiver's record names the address
    // it came from.
    EXPECT_NE(a.w().RichEdit3->Text().find(sj(",[自分],（連絡）田中abcd")), std::string::npos);
    EXPECT_NE(b.w().RichEdit3->Text().find(sj(",[192.168.1.10],（連絡）田中abcd")), std::string::npos);

    // With the time in front of the history lines, at both ends.
    la().CheckBox6->setChecked(true);
    lb().CheckBox6->setChecked(true);
    // Read before the send, yet it fits both stamps, because the test does not advance the virtual
    // clock in between. The numbers carry no leading zeros, so five seconds past is "5" and not
    // "05".
    const sys::TimeOfDay t = a.program->services().timeOfDay();
    const std::string stamp = "[" + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
                              std::to_string(t.second) + "] ";
    type(la(), "x");
    EXPECT_EQ(la().RichEdit2->line(1), stamp + sj("田中") + "x");
    EXPECT_EQ(lb().RichEdit2->line(1), stamp + sj("田中") + "x");
}

TEST_F(Liaison, AnEmptyNameAndTextTravelAsTheEmptyTokenEnciphersWithTheCipherAndArriveAsAnEmptyLine)
{
    // First in plain text, then enciphered. Both ends get the same pass phrase and the same cipher
    // switch, and the histories are emptied so that each pass must leave exactly one empty line.
    for (const bool cipher : {false, true}) {
        SCOPED_TRACE(cipher);
        for (InputStation* s : {&a, &b}) {
            s->w().LanStation.setPassPhrase("phrase");
            s->w().CheckBox42->setChecked(cipher);
            s->program->liaisonWindow().RichEdit2->clear();
        }
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        type(la(), "");
        const auto sent = sentTo(lan, kLiaisonPort);
        ASSERT_EQ(sent.size(), 1u);
        // The expected bytes come from enciphering the token a second time, so this holds only as
        // long as the same text and pass phrase give the same bytes.
        EXPECT_EQ(sent[0].bytes, cipher ? a.w().LanStation.encipher(sj("$改行$")) : sj("$改行$"));
        EXPECT_EQ(la().RichEdit2->Text(), "\r\n");
        EXPECT_EQ(lb().RichEdit2->Text(), "\r\n");
    }
}

TEST_F(Liaison, WithNoMemberCheckedTheMessageIsRecordedAndKeptButNotSent)
{
    // The slot keeps its address and loses only its check mark, so it is the missing check that
    // stops the sending.
    members(a.w(), {{kB, false}});
    a.w().CheckBox32->setChecked(true);
    lan.clock.runUntilIdle();
    type(la(), "alone");
    EXPECT_TRUE(sentTo(lan, kLiaisonPort).empty());
    EXPECT_EQ(la().RichEdit2->Text(), "alone\r\n");
    EXPECT_NE(a.w().RichEdit3->Text().find(sj(",[自分],（連絡）alone")), std::string::npos);
    // The input is emptied although nothing went out; only a message refused for its length stays
    // in the box.
    EXPECT_EQ(la().RichEdit1->Text(), "");
}

TEST_F(Liaison, SendToAllBroadcastsLeavesTheOwnHistoryAndIgnoresBroadcastSenders)
{
    la().CheckBox1->setChecked(true);
    type(la(), "all");
    const auto sent = sentTo(lan, kLiaisonPort);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
    EXPECT_EQ(la().Edit71->Text(), "192.168.1.255");
    EXPECT_EQ(lb().RichEdit2->Text(), "all\r\n");
    EXPECT_EQ(la().RichEdit2->Text(), "all\r\n") << "its own broadcast as received, nothing from the sending side";

    // In send-to-all mode a sender in the form of a broadcast address is
    // the own group's echo through another network.
    b.w().CheckBox73->setChecked(true);
    lan.clock.runUntilIdle();
    lb().RichEdit2->clear();
    // The handler is called directly because that lets the test choose the sender's address. Two
    // of the three lie outside the own network, so the form of the address must decide, not a
    // comparison with the own broadcast.
    for (const char* from : {"192.168.1.255", "10.255.255.255", "172.16.255.255"})
        lb().NMUDP1DataReceived("echo", from);
    EXPECT_EQ(lb().RichEdit2->Text(), "");
    // The counter-check: in the same mode an ordinary address still gets through.
    lb().NMUDP1DataReceived("real", "192.168.1.30");
    EXPECT_EQ(lb().RichEdit2->Text(), "real\r\n");
}

TEST_F(Liaison, MessagesWithinTwoSecondsFlashOnceEndingTwoSecondsAfterTheFirst)
{
    input::TForm6& l = lb();
    // ColorDialog2 holds the colour at rest and ColorDialog1 the flash colour.
    EXPECT_EQ(l.RichEdit2->color(), l.ColorDialog2.Color);
    type(la(), "one");
    EXPECT_EQ(l.RichEdit1->color(), l.ColorDialog1.Color);
    EXPECT_EQ(l.RichEdit2->color(), l.ColorDialog1.Color);
    // The second message comes at 1.5 s, and the checks follow at 1.9 s and 2.1 s. If it restarted
    // the two seconds, the flash would last until 3.5 s and the check at 2.1 s would fail.
    lan.clock.advance(1500);
    type(la(), "two");
    lan.clock.advance(400);
    EXPECT_EQ(l.RichEdit2->color(), l.ColorDialog1.Color) << "1.9 s after the first";
    lan.clock.advance(200);
    EXPECT_EQ(l.RichEdit2->color(), l.ColorDialog2.Color) << "2.1 s after the first";
    EXPECT_EQ(l.RichEdit1->color(), l.ColorDialog2.Color);
    EXPECT_EQ(l.Timer1->Interval(), 0);
}

TEST_F(Liaison, AReceivedTextIsOneLineAndTheDualStartCopyIsDropped)
{
    RawHost x(lan, "192.168.1.99");
    // The length of 7 is given because the text holds a zero byte, at which a plain literal would
    // end. CR and LF each become a space, which makes two, and the zero byte cuts off the "zz".
    x.send(kLiaisonPort, std::string("a\r\nb\0zz", 7), kA);
    EXPECT_EQ(la().RichEdit2->Text(), "a  b\r\n");
    la().RichEdit2->clear();
    a.w().CheckBox60->setChecked(true);
    la().NMUDP1DataReceived("mine", "127.0.0.1");
    EXPECT_EQ(la().RichEdit2->Text(), "");
}

// Every receiver drops a datagram of 1024 bytes or more: such a message is
// refused here, with a notice, and stays in the box.
TEST_F(Liaison, AMessageTooLongForTheReceiversIsRefusedAndKept)
{
    a.w().LanStation.setPassPhrase("phrase");
    struct Case {
        bool cipher;
        std::size_t nameBytes;
        bool refused;
    };
    // With the 254 typed bytes, 769 makes 1023 and goes out, while 770 makes 1024 and is refused.
    // Enciphering lengthens the message, so 854 plain bytes are already too many where 754 still
    // fit. In the last case name and text together exceed kMaxCipherPlainBytes by 254.
    for (const Case c : {Case{false, 769, false}, Case{false, 770, true}, Case{true, 500, false},
                         Case{true, 600, true}, Case{true, lan::kMaxCipherPlainBytes, true}}) {
        SCOPED_TRACE(::testing::Message() << c.cipher << " " << c.nameBytes);
        a.w().CheckBox42->setChecked(c.cipher);
        lan.clock.runUntilIdle();
        la().RichEdit2->clear();
        lan.lan.clearSent();
        a.dialogs.clear();
        la().Edit1->setText(std::string(c.nameBytes, 'n'));
        const std::string typed(254, 't');
        type(la(), typed);
        const auto sent = sentTo(lan, kLiaisonPort);
        if (c.refused) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(a.dialogs.count(sj("連絡文が長すぎます。送信できません。")), 1);
            EXPECT_EQ(la().RichEdit1->Text(), typed);
            EXPECT_EQ(la().RichEdit2->Text(), "");
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_LT(sent[0].bytes.size(), 1024u);
            EXPECT_EQ(la().RichEdit1->Text(), "");
        }
    }
}

TEST_F(Liaison, ACaptionLineCopiedToTheChannelsLiaisonWindowsShowsInTheirHistory)
{
    // The copy goes to the broadcast address even though B is a checked member, so it reaches
    // liaison windows whether or not they are listed.
    a.w().CheckBox18->setChecked(true);
    a.w().SendTextToMembers("caption");
    lan.clock.runUntilIdle();
    const auto sent = sentTo(lan, kLiaisonPort);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
    EXPECT_EQ(lb().RichEdit2->Text(), "caption\r\n");
    a.w().CheckBox18->setChecked(false);
    lan.lan.clearSent();
    a.w().SendTextToMembers("caption");
    lan.clock.runUntilIdle();
    EXPECT_TRUE(sentTo(lan, kLiaisonPort).empty());
}

TEST_F(Liaison, EscCutsTheInputToTheClipboard)
{
    la().RichEdit1->setText("draft");
    int esc = ui::kVkEscape;
    la().RichEdit1KeyDown(esc);
    EXPECT_EQ(la().RichEdit1->Text(), "");
    EXPECT_EQ(a.clipboard.text(), "draft");
}

// ---- the reminder

struct Reminder : Liaison {
    input::TForm6& l() { return la(); }
    void SetUp() override
    {
        Liaison::SetUp();
        l().CheckBox5->setChecked(false); // no time line: the texts alone
    }
    // The minutes must be in the box before the tick, since ticking starts the countdown.
    void start(const char* minutes)
    {
        l().Edit2->setText(minutes);
        l().CheckBox2->setChecked(true);
    }
    // Seconds after the start.
    void at(int seconds)
    {
        // The target counts from the start and not from the last call: after at(269), at(270)
        // advances 270000 - 269000 = 1000 ms. A test must therefore call this with rising seconds,
        // or the step would be negative.
        lan.clock.advance(seconds * 1000 - (lan.clock.nowMs() - started_));
        lan.clock.runUntilIdle();
    }
    std::string history() { return l().RichEdit2->Text(); }
    std::int64_t started_ = 0;
    void begin(const char* minutes)
    {
        started_ = lan.clock.nowMs();
        start(minutes);
    }
};

// Kept unconverted so that a test can join several of them and pass the whole history through sj
// once.
const std::string kWarned = "３０秒前です。\r\n";
const std::string kReminded = "交代です！\r\n";

TEST_F(Reminder, FiveMinutesWarnAtFourThirtyRemindAtFiveAndWarnAgainAtNineThirty)
{
    begin("5");
    EXPECT_TRUE(l().Button5->Visible());
    at(269);
    EXPECT_EQ(history(), "");
    // 300 - 269 leaves 31 seconds, one tick before the warning is due.
    EXPECT_EQ(l().Label3->Caption(), sj("残り時間：　0分　31秒"));
    at(270);
    EXPECT_EQ(history(), sj(kWarned));
    at(299);
    EXPECT_EQ(history(), sj(kWarned));
    at(300);
    EXPECT_EQ(history(), sj(kWarned + kReminded));
    at(569);
    EXPECT_EQ(history(), sj(kWarned + kReminded));
    // The next reminder is due at 600, so its warning comes at 570.
    at(570);
    EXPECT_EQ(history(), sj(kWarned + kReminded + kWarned));
    EXPECT_TRUE(sentTo(lan, kLiaisonPort).empty()) << "not on the LAN unless ticked";
    EXPECT_EQ(lb().RichEdit2->Text(), "");
    EXPECT_EQ(l().RichEdit1->Text(), "");

    l().CheckBox2->setChecked(false);
    EXPECT_EQ(l().Label3->Caption(), sj("定時連絡：＜停止中＞"));
    EXPECT_FALSE(l().Button5->Visible());
    // A reminder would have been due at 600; with the box unticked it does not come.
    at(600);
    EXPECT_EQ(history(), sj(kWarned + kReminded + kWarned));
}

TEST_F(Reminder, AMinutesChangeAfterTheWarningRestartsTheCountdownWithoutASecondWarning)
{
    begin("5");
    at(271);
    EXPECT_EQ(history(), sj(kWarned));
    // The change at 271 starts a fresh two minutes, so the reminder falls at 391. Its warning
    // would be due at 361 but is left out, as this round has already had one. The round after ends
    // at 511 and warns at 481.
    l().Edit2->setText("2");
    EXPECT_EQ(l().UpDown1->Position(), 2);
    at(390);
    EXPECT_EQ(history(), sj(kWarned)) << "no warning before the next reminder";
    at(391);
    EXPECT_EQ(history(), sj(kWarned + kReminded));
    at(480);
    EXPECT_EQ(history(), sj(kWarned + kReminded));
    at(481);
    EXPECT_EQ(history(), sj(kWarned + kReminded + kWarned));
}

TEST_F(Reminder, ZeroMinutesRemindAndWarnAtEveryTickAndShowNothingLeft)
{
    l().CheckBox4->setChecked(true);
    begin("0");
    at(3);
    // Three ticks, one a second, each give the reminder first and then the warning for the next
    // one, which makes six lines.
    EXPECT_EQ(history(), sj(kReminded + kWarned + kReminded + kWarned + kReminded + kWarned));
    EXPECT_EQ(l().Label3->Caption(), sj("残り時間：　0分　0秒"));
    EXPECT_EQ(sentTo(lan, kLiaisonPort).size(), 6u) << "with \"ＬＡＮに流す\", each to the member";
    EXPECT_EQ(lb().RichEdit2->lineCount(), 6);
}

TEST_F(Reminder, ABoxThatHoldsNoIntegerIsPutRight)
{
    // An empty box becomes 0, while text that is no number becomes 5.
    l().Edit2->setText("");
    EXPECT_EQ(l().Edit2->Text(), "0");
    l().Edit2->setText("x");
    EXPECT_EQ(l().Edit2->Text(), "5");
    EXPECT_EQ(l().UpDown1->Position(), 5);
}

TEST_F(Reminder, PauseAndResumeKeepWhatWasLeft)
{
    begin("5");
    at(60);
    l().Button5Click();
    EXPECT_EQ(l().Button5->Caption(), sj("再開"));
    // The list type is written out because the pointers are to different control classes, from
    // which the compiler could not deduce a common one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{l().Edit2, l().UpDown1, l().CheckBox2, l().Label1})
        EXPECT_FALSE(c->Visible()) << c->Name();
    const std::string shown = l().Label3->Caption();
    at(1000);
    EXPECT_EQ(history(), "");
    EXPECT_EQ(l().Label3->Caption(), shown);
    l().Button5Click();
    EXPECT_EQ(l().Button5->Caption(), sj("停止"));
    EXPECT_TRUE(l().Edit2->Visible());
    // The pause came at 60 with 240 seconds left, and the countdown goes on at 1000. The reminder
    // is therefore due at 1240 and its warning at 1210.
    at(1000 + 209);
    EXPECT_EQ(history(), "");
    at(1000 + 210);
    EXPECT_EQ(history(), sj(kWarned));
    at(1000 + 240);
    EXPECT_EQ(history(), sj(kWarned + kReminded));
}

TEST_F(Reminder, ClosingWhilePausedStopsItAndBringsTheHiddenControlsBack)
{
    l().Show();
    begin("5");
    at(10);
    l().Button5Click();
    l().Close();
    EXPECT_FALSE(l().CheckBox2->Checked());
    EXPECT_FALSE(l().Button5->Visible());
    EXPECT_EQ(l().Label3->Caption(), sj("定時連絡：＜停止中＞"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{l().Edit2, l().UpDown1, l().CheckBox2, l().Label1})
        EXPECT_TRUE(c->Visible()) << c->Name();
    // Well past 300, when the reminder would have come had closing only hidden the window.
    at(400);
    EXPECT_EQ(history(), "");
}

TEST_F(Reminder, TheReminderReplacesTheFirstLineOfTheInputAndTakesTheRestAlong)
{
    l().CheckBox5->setChecked(true);
    begin("1");
    // With one minute set, the warning comes at 30 s and takes the place of "typing". "more" is
    // kept and follows the time line in the same message.
    l().RichEdit1->setText("typing\r\nmore");
    at(30);
    const sys::TimeOfDay t = a.program->services().timeOfDay();
    // The opening bracket is full-width and the closing one plain ASCII; the comparison is byte
    // for byte, so the two must not be made alike.
    const std::string timeLine = sj("（") + std::to_string(t.hour) + sj("時") + std::to_string(t.minute) + sj("分") +
                                 std::to_string(t.second) + sj("秒") + ")";
    EXPECT_EQ(history(), sj("３０秒前です。") + timeLine + "more\r\n");
    EXPECT_EQ(l().RichEdit1->Text(), "");
    EXPECT_EQ(l().RichEdit1->color(), l().ColorDialog1.Color) << "it flashes";
}

// The program's clock in a zone two minutes behind UTC: the virtual day
// starts at 23:58 there.
TEST(LiaisonReminderAcrossMidnight, AStartAtTwentyThreeFiftyEightFiresAtThreePastMidnight)
{
    Lan lan;
    InputStation a(lan, "A", {kA + "/24"});
    // Put together by hand from the station's own fakes, because the offset must be set before the
    // program is built with these services.
    app::Services services{lan.clock, *a.network, a.host,      a.lock,   a.dialogs,
                           a.shell,   a.clipboard, a.screens, a.folderPath()};
    services.utcOffsetSeconds = -120;
    a.program = std::make_unique<input::InputEditionProgram>(services);
    ASSERT_TRUE(a.program->start());
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    input::TForm6& l = a.program->liaisonWindow();
    l.CheckBox5->setChecked(false);
    l.CheckBox6->setChecked(true);
    // The minutes box is left at its starting value of 5. The tick comes five seconds after the
    // start, at 23:58:05, so the warning is stamped 0:2:35 and the reminder 0:3:5.
    l.CheckBox2->setChecked(true);
    ASSERT_EQ(a.program->services().timeOfDay().hour, 23);
    lan.clock.advance(5 * 60 * 1000);
    lan.clock.runUntilIdle();
    EXPECT_EQ(l.RichEdit2->Text(), sj("[0:2:35] ３０秒前です。\r\n[0:3:5] 交代です！\r\n"));
}

// ---- save

TEST_F(Liaison, SaveWritesTheHistoryUnderADateTimeNameAndOnlyThenClearsIt)
{
    input::TForm6& l = lb();
    type(la(), "keep");
    const std::filesystem::path chosen = b.folderPath() / "saved.txt";
    // The scripted answer must be queued before the click, since the save dialog takes it during
    // the call.
    b.dialogs.saveAnswers.push_back(chosen);
    l.Button1Click();
    ASSERT_EQ(b.dialogs.savesAsked.size(), 1u);
    const ui::OpenFileRequest& asked = b.dialogs.savesAsked[0];
    EXPECT_TRUE(asked.FileName.ends_with(sj("連絡文.txt")));
    // The suggested name is made from date and time, whose usual separators "/" and ":" are not
    // allowed in a Windows file name.
    EXPECT_EQ(asked.FileName.find('/'), std::string::npos);
    EXPECT_EQ(asked.FileName.find(':'), std::string::npos);
    EXPECT_EQ(asked.DefaultExt, "txt");
    EXPECT_EQ(asked.Filter, sj("連絡文.txt(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(readBytes(chosen), "keep\r\n");
    EXPECT_EQ(l.RichEdit2->Text(), "");

    // Cancelled: nothing changes.
    type(la(), "again");
    b.dialogs.saveAnswers.push_back(std::nullopt);
    l.Button1Click();
    EXPECT_EQ(l.RichEdit2->Text(), "again\r\n");

    // A file that cannot be written (its folder is a file): told, and the
    // history stays.
    b.dialogs.clear();
    b.dialogs.saveAnswers.push_back(chosen / "inside.txt");
    l.Button1Click();
    EXPECT_EQ(l.RichEdit2->Text(), "again\r\n");
    ASSERT_FALSE(b.dialogs.shown.empty());
    EXPECT_EQ(b.dialogs.shown.back().kind, ui::ScriptedDialogs::Kind::Error);
}

TEST_F(Liaison, TheSplittersKeepEveryPaneAtLeastTwoPixelsHigh)
{
    input::TForm6& l = la();
    EXPECT_EQ(l.Width(), 255);
    EXPECT_EQ(l.Height(), 200);
    EXPECT_EQ(l.Panel3->Height(), 33) << "the first row only";
    EXPECT_EQ(l.Splitter1->Resized(), l.Panel3);
    EXPECT_EQ(l.Splitter2->Resized(), l.Panel1);
    // From here each pane or splitter must begin exactly where the one above it ends, so there is
    // neither gap nor overlap.
    EXPECT_EQ(l.Panel3->Top() + l.Panel3->Height(), l.Splitter1->Top());
    EXPECT_EQ(l.Splitter1->Top() + l.Splitter1->Height(), l.RichEdit2->Top());
    EXPECT_EQ(l.RichEdit2->Top() + l.RichEdit2->Height(), l.Splitter2->Top());
    EXPECT_EQ(l.Splitter2->Top() + l.Splitter2->Height(), l.Panel1->Top());

    // A panel as high as the whole window would leave the history no room; the splitter's handler
    // has to take height back from it until two pixels remain.
    l.Panel3->setHeight(l.Height());
    l.Splitter1Moved();
    EXPECT_EQ(l.RichEdit2->Height(), 2);
    // Put back to its first height, so that the second half tests the lower splitter alone.
    l.Panel3->setHeight(33);
    l.Panel1->setHeight(l.Height());
    l.Splitter2Moved();
    EXPECT_EQ(l.RichEdit2->Height(), 2);
}

// The settings scroll up and down only: their first row, the only one the
// window starts with, leaves no horizontal bar over itself.
TEST_F(Liaison, TheSettingsShowNoHorizontalScrollBarAtTheDesignSize)
{
    input::TForm6& l = la();
    l.Show();
    // Qt lays out a shown window through its event queue, so the sizes and the bar's state mean
    // something only after this.
    QApplication::processEvents();
    auto* box = l.widget()->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    // Checked apart from the bar, because a bar that is merely switched off could hide the fact
    // that the row is cut off.
    EXPECT_LE(box->widget()->width(), box->viewport()->width());
    l.Hide();
}

TEST_F(Liaison, FontAndColoursGoToBothBoxesAndTheFlashColourPreviews)
{
    input::TForm6& l = la();
    ui::FontSpec f = l.RichEdit1->font();
    f.Size = 20;
    a.dialogs.fontAnswers.push_back(f);
    l.Button2Click();
    EXPECT_EQ(l.RichEdit1->font().Size, 20);
    EXPECT_EQ(l.RichEdit2->font().Size, 20);
    a.dialogs.colorAnswers.push_back(0x00FF00);
    l.Button3Click();
    EXPECT_EQ(l.RichEdit1->color(), 0x00FF00);
    EXPECT_EQ(l.RichEdit2->color(), 0x00FF00);
    // This answer sets the flash colour, which shows at once as a preview. After the two seconds
    // of a flash the boxes return to the colour chosen just before.
    a.dialogs.colorAnswers.push_back(0x0000FF);
    l.Button4Click();
    EXPECT_EQ(l.RichEdit2->color(), 0x0000FF);
    lan.clock.advance(2000);
    EXPECT_EQ(l.RichEdit2->color(), 0x00FF00);
}

} // namespace
} // namespace mirelo::testing
