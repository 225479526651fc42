// The remote-settings window between two paired displays: what each button
// sends and what it changes on the partner's display, the paced send of
// every setting, and how batches keep whole when buttons, lost datagrams or
// bad paces get in the way.
#include "fixtures.h"

#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace mirelo::testing {
namespace {

// toB picks A's traffic out of the LAN's record by this port and B's address, so datagrams on
// other ports do not enter the counts checked below.
constexpr int kMonitorPort = 6712;

// The argument must already be CP932, because the result is compared byte for byte with what went
// out. The prefix is five characters long, which the fade test relies on when it cuts it off with
// substr(5).
std::string set(const std::string& cp932Line) { return "$set$" + cp932Line; }

// B (192.168.1.10) settled alone, then A (192.168.1.11) started and paired
// with it. A's remote-settings window sends to B.
struct RemoteSettings : PairedDisplays {
    display::DisplayEditionProgram& bProgram() { return *bStation.program; }
    display::TForm14& form() { return aStation.program->remoteSettingsWindow(); }
    // Running the clock to idle lets the datagrams arrive and the partner act on them before the
    // caller checks anything. It does not run a paced send to its end: after Button29 the window
    // is still sending, so those tests advance the clock themselves.
    void click(ui::Button* button)
    {
        button->Click();
        lan.clock.runUntilIdle();
    }
    // The texts A's window sent to B's monitor port, in order.
    std::vector<std::string> toB()
    {
        // The LAN's record grows until clearSent is called, so a test that checks one press out of
        // several has to clear it just before that press.
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kMonitorPort))
            if (r.toAddress == "192.168.1.10")
                out.push_back(r.bytes);
        return out;
    }
    // Lets the paced send run to its end.
    void runSendAll()
    {
        // The cap of 400 steps of 50 ms, 20 seconds of simulated time, ends the loop even if the
        // send never finishes. A full batch of 246 lines and its end fits in it at one datagram a
        // step. The final run to idle delivers what is still on the way.
        for (int i = 0; i < 400 && form().sendingAll(); ++i)
            lan.clock.advance(50);
        lan.clock.runUntilIdle();
    }
    // Goes through a real file in the station's own folder, so what is compared is what a user's
    // save would hold. The check on the write is EXPECT, not ASSERT, because a gtest ASSERT can
    // only be used in a function that returns void.
    std::vector<std::string> savedLines(Station& s, display::Tvesk2e& w, const std::string& name)
    {
        const std::filesystem::path file = folderOf(s) / name;
        EXPECT_TRUE(writeSettingsFile(w, file, true));
        return settings::splitFileLines(readBytes(file));
    }
};

// The cases share one pair of displays and run in table order, so they lean on each other. The
// monitor font case expects the colours and size 40 chosen in the case before it, each "off"
// undoes an earlier "on", and automatic metrics go off before the rows and spacing cases and come
// back on after them. Moving or removing a case can break its neighbours.
TEST_F(RemoteSettings, EachButtonChangesThePartnersDisplay)
{
    auto& f = form();
    // The cases that send a background or picture cover file type no name on A, so the names that
    // go out are the ones the window already holds. These two files give B something under those
    // names.
    bStation.writeFile(sj("背景.bmp"), "not a picture, but there");
    bStation.writeFile(sj("画カバー.bmp"), "x");
    // arrange runs on A before the press, and onB is read once the LAN is idle again. The lambdas
    // hold references to the locals of this test, so the table must not outlive it.
    struct Case {
        const char* what;
        std::function<void()> arrange; // on A's window
        ui::Button* button;
        std::function<bool()> onB;
    };
    auto& monitor = bProgram().eightPersonMonitorWindow();
    auto& karaoke = bProgram().karaokeRemoteWindow();
    const Case cases[] = {
        {"scroll step and acceleration", [&] {
             f.Edit1->setText("4");
             f.Edit2->setText("7");
         }, f.Button1,
         [&] { return b().Edit9->Text() == "4" && b().Edit43->Text() == "7"; }},
        {"step at once", [&] { f.Edit1->setText("3"); }, f.Button2,
         [&] { return b().Screen.scroll().ScrollStep == 3 && b().Screen.scroll().BaseStep == 3; }},
        {"display font and background",
         [&] {
             // The answers are used up in order: Button3 takes 0x0000FF for the font and Button4
             // takes 0x102030 for the background. Swapping the two presses would swap the colours
             // that onB expects.
             aStation.dialogs.colorAnswers = {0x0000FF, 0x102030};
             f.Button3->Click();
             f.Button4->Click();
             f.Edit3->setText("40");
         },
         f.Button5,
         [&] {
             const ui::FontSpec font = b().RichEdit2->font();
             return font.Color == 0x0000FF && font.Size == 40 && b().RichEdit2->color() == 0x102030;
         }},
        {"monitor font and background", [&] {}, f.Button6,
         [&] {
             return monitor.Edit1->font().Color == 0x0000FF && monitor.Edit1->font().Size == 40 &&
                    monitor.Edit1->color() == 0x102030;
         }},
        {"edge on",
         [&] {
             aStation.dialogs.colorAnswers = {0x00FF00};
             f.Button7->Click();
             f.Edit4->setText("5");
         },
         f.Button8, [&] { return b().CheckBox9->Checked() && b().Edit21->Text() == "5" && b().EdgeColour == 0x00FF00; }},
        {"edge off", [&] {}, f.Button9, [&] { return !b().CheckBox9->Checked(); }},
        {"background on", [&] {}, f.Button10, [&] { return b().CheckBox15->Checked(); }},
        {"background off", [&] {}, f.Button11, [&] { return !b().CheckBox15->Checked(); }},
        {"background file", [&] {}, f.Button13, [&] { return b().Label152->Caption() == sj("背景.bmp"); }},
        {"picture cover on", [&] {}, f.Button14, [&] { return b().CheckBox31->Checked(); }},
        {"picture cover off", [&] {}, f.Button15, [&] { return !b().CheckBox31->Checked(); }},
        {"picture cover file", [&] {}, f.Button17, [&] { return b().Label6->Caption() == sj("画カバー.bmp"); }},
        {"colour cover on",
         [&] {
             aStation.dialogs.colorAnswers = {0x445566};
             f.Button18->Click();
         },
         f.Button19, [&] { return b().CheckBox30->Checked() && b().ColorDialog6.Color == 0x445566; }},
        {"colour cover off", [&] {}, f.Button20, [&] { return !b().CheckBox30->Checked(); }},
        {"cover in front", [&] {}, f.Button21,
         [&] { return bProgram().desktopCoverWindow().FormStyle() == ui::Form::Style::StayOnTop; }},
        {"display in front", [&] {}, f.Button22,
         [&] { return bProgram().desktopCoverWindow().FormStyle() == ui::Form::Style::Normal; }},
        {"web cover address", [&] { f.Edit22->setText("http://example.org/cover.html"); }, f.Button24,
         [&] { return b().Edit16->Text() == "http://example.org/cover.html" && b().CheckBox20->Checked(); }},
        {"web cover off", [&] {}, f.Button26, [&] { return !b().CheckBox20->Checked(); }},
        {"web cover on", [&] {}, f.Button25, [&] { return b().CheckBox20->Checked(); }},
        {"web cover locked", [&] {}, f.Button27, [&] { return b().CheckBox21->Checked(); }},
        {"web cover unlocked", [&] {}, f.Button28, [&] { return !b().CheckBox21->Checked(); }},
        {"monitor shown", [&] {}, f.Button31, [&] { return monitor.Visible(); }},
        {"monitor hidden", [&] {}, f.Button32, [&] { return !monitor.Visible(); }},
        {"monitor frameless", [&] {}, f.Button33, [&] { return monitor.CheckBox3->Checked(); }},
        {"monitor framed", [&] {}, f.Button34, [&] { return !monitor.CheckBox3->Checked(); }},
        {"monitor from the top", [&] {}, f.Button35, [&] { return monitor.CheckBox2->Checked(); }},
        {"monitor fixed", [&] {}, f.Button36, [&] { return !monitor.CheckBox2->Checked(); }},
        {"monitor hides marks", [&] {}, f.Button37, [&] { return monitor.CheckBox1->Checked(); }},
        {"monitor shows marks", [&] {}, f.Button38, [&] { return !monitor.CheckBox1->Checked(); }},
        {"monitor place",
         [&] {
             // The five boxes become height, width, top, left and the width of Panel1, in that
             // order. All five values differ, so two fields swapped on the way would show up in
             // the check.
             f.Edit15->setText("300");
             f.Edit16->setText("400");
             f.Edit17->setText("12");
             f.Edit18->setText("34");
             f.Edit19->setText("80");
         },
         f.Button39,
         [&] {
             return monitor.Height() == 300 && monitor.Width() == 400 && monitor.Top() == 12 &&
                    monitor.Left() == 34 && monitor.Panel1->Width() == 80;
         }},
        {"karaoke on", [&] {}, f.Button40, [&] { return karaoke.CheckBox58->Checked() && karaoke.CheckBox60->Checked(); }},
        {"karaoke off", [&] {}, f.Button41,
         [&] { return !karaoke.CheckBox58->Checked() && !karaoke.CheckBox60->Checked(); }},
        {"in front of slides", [&] {}, f.Button42, [&] { return b().CheckBox19->Checked(); }},
        {"not in front", [&] {}, f.Button43, [&] { return !b().CheckBox19->Checked(); }},
        {"empty lines only", [&] {}, f.Button44, [&] { return b().CheckBox8->Checked(); }},
        {"every line break", [&] {}, f.Button45, [&] { return !b().CheckBox8->Checked(); }},
        {"colour key on", [&] {}, f.Button46, [&] { return b().CheckBox10->Checked(); }},
        {"colour key off", [&] {}, f.Button47, [&] { return !b().CheckBox10->Checked(); }},
        {"fade on", [&] {}, f.Button48, [&] { return b().CheckBox11->Checked(); }},
        {"fade off", [&] {}, f.Button49, [&] { return !b().CheckBox11->Checked(); }},
        {"window place",
         [&] {
             // Height comes before width and top before left, as in the monitor's case. Again no
             // two values are equal, so a swap cannot pass unnoticed.
             f.Edit8->setText("500");
             f.Edit9->setText("700");
             f.Edit10->setText("20");
             f.Edit11->setText("30");
         },
         f.Button50,
         [&] { return b().Height() == 500 && b().Width() == 700 && b().Top() == 20 && b().Left() == 30; }},
        {"automatic metrics off", [&] {}, f.Button52, [&] { return !b().CheckBox67->Checked(); }},
        {"rows", [&] { f.Edit13->setText("8"); }, f.Button53, [&] { return b().Edit8->Text() == "8"; }},
        // The partner works its spacing out from its rows and answers with
        // it: the answer lands in this window's spacing box.
        {"spacing from the rows", [&] { f.Edit14->setText("1"); }, f.Button54,
         [&] { return f.Edit14->Text() == b().Edit12->Text() && f.Edit14->Text() != "1"; }},
        {"spacing", [&] { f.Edit14->setText("45"); }, f.Button55,
         [&] { return b().Edit12->Text() == "45" && f.Edit14->Text() == "45" && f.UpDown14->Position() == 45; }},
        {"automatic metrics on", [&] {}, f.Button51, [&] { return b().CheckBox67->Checked(); }},
        {"save on the partner", [&] { f.Edit21->setText("remote.dp9"); }, f.Button60,
         [&] { return std::filesystem::is_regular_file(folderOf(bStation) / "remote.dp9"); }},
        {"start-up file on the partner", [&] {}, f.Button61,
         [&] { return std::filesystem::is_regular_file(folderOf(bStation) / text::toUtf8(sj("自動読込表示設定.dp9"))); }},
    };
    // A failing button is reported by its name and the loop goes on, so one run shows all the
    // buttons that are broken. The dialogs are not cleared between cases, which is why the count
    // of the notice after the loop covers the whole table.
    for (const Case& c : cases) {
        c.arrange();
        click(c.button);
        EXPECT_TRUE(c.onB()) << c.what;
    }
    // The notice about tags follows "表示部送信" while warnings are on.
    EXPECT_EQ(aStation.dialogs.countContaining(sj("【注意！】")), 1);
    EXPECT_EQ(f.Label29->Caption(), sj("ファイル名送信"));
}

TEST_F(RemoteSettings, OneLineGoesOutAsExactlyThreeDatagramsAndTheWebAddressWithoutItsScheme)
{
    click(form().Button32);
    EXPECT_EQ(toB(), (std::vector<std::string>{set(settings::headerLine()),
                                               set(sj("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）")),
                                               "$end$"}));
    lan.lan.clearSent();
    form().Edit22->setText("http://example.org/a.html");
    click(form().Button24);
    const std::vector<std::string> sent = toB();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1], set("618:*example.org/a.html:" + sj("urlの背景画名、*はｈｔｔｐ：／／の代わり")));
    EXPECT_EQ(sent[2], set(sj("405:true:デスクトップをhtmlでカバーする")));
    // "受信" asks, and the partner only logs the request.
    lan.lan.clearSent();
    // The request stands alone, with no header line before it and no end after it, unlike the
    // batches that carry settings.
    click(form().Button30);
    EXPECT_EQ(toB(), std::vector<std::string>{"$send$"});
    EXPECT_EQ(form().Label6->Caption(), sj("受信中（２分程度かかる場合があります。）"));
    EXPECT_NE(b().RichEdit3->Text().find(sj("表示設定受信：$send$")), std::string::npos);
}

TEST_F(RemoteSettings, SendAllDeliversEveryLineInOrderThenTheEndAndThePartnerEndsTheSame)
{
    auto& p = *aStation.program;
    // Values are changed in several windows, so that equal files at the end show that the batch
    // carried them and not that both displays started alike. The two check boxes are flipped
    // instead of set, which makes them differ from their start whatever it was.
    a().Edit78->setText(sj("『"));
    a().Edit21->setText("4");
    a().CheckBox9->setChecked(!a().CheckBox9->Checked());
    a().CheckBox8->setChecked(!a().CheckBox8->Checked());
    a().Edit97->setText(sj("発信者"));
    // A phrase that no other text would contain, so finding it in the label or in the partner's
    // log can only mean that it leaked there.
    a().Edit1->setText("sesame-phrase");
    a().TrackBar1->setPosition(120);
    p.telopWindow().Edit1->setText(sj("お知らせです"));
    p.telopWindow().CheckBox12->setChecked(true);
    p.karaokeRemoteWindow().Edit2->setText("6");
    p.functionKeyMemoWindow().Edit45->setText(sj("拍手"));
    p.slidePreRollWindow().CheckBox5->setChecked(false);
    p.eightPersonMonitorWindow().CheckBox2->setChecked(true);
    // The memo is emptied first and then filled by the display's own save, and the copy taken from
    // it is the order in which the send has to deliver the lines.
    a().SettingsMemo->clear();
    a().SaveSettingsToMemo();
    const std::vector<std::string> memo = a().SettingsMemo->lines();
    ASSERT_EQ(memo.size(), 247u);

    click(form().Button29);
    EXPECT_EQ(form().Label6->Caption(), sj("送信中"));
    // The pace comes from the box Edit7, which this test leaves as the window set it.
    EXPECT_EQ(form().Timer2->Interval(), 50);
    // The label shows the line to go next, never the pass phrase.
    while (form().sendingAll()) {
        // One pace per turn, with the label read after each, so the search covers the caption at
        // every step of the send and not just at its end.
        lan.clock.advance(50);
        EXPECT_EQ(form().Label6->Caption().find("sesame-phrase"), std::string::npos);
    }
    lan.clock.runUntilIdle();
    EXPECT_EQ(form().Label6->Caption(), sj("送信終了（設定が反映されるには１分くらいかかる場合があります。）"));
    EXPECT_EQ(form().Timer2->Interval(), 0);

    // With the cipher off the pass phrase stays here: 246 lines, then the
    // end.
    std::vector<std::string> batch = memo;
    std::erase_if(batch, [](const std::string& line) { return line.starts_with("807:"); });
    // 247 lines less the one that starts with 807 leaves 246, so exactly one line was taken out.
    // With the end marker that makes 247 datagrams.
    ASSERT_EQ(batch.size(), 246u);
    const std::vector<std::string> sent = toB();
    ASSERT_EQ(sent.size(), batch.size() + 1);
    for (std::size_t i = 0; i < batch.size(); ++i)
        EXPECT_EQ(sent[i], set(batch[i])) << i;
    EXPECT_EQ(sent.back(), "$end$");
    EXPECT_EQ(b().RichEdit3->Text().find("sesame-phrase"), std::string::npos);
    EXPECT_NE(b().Edit1->Text(), "sesame-phrase");

    // The partner now holds every setting but the lines no batch carries:
    // the channel, the group, its own name and (cipher off) the pass phrase.
    const std::vector<std::string> mine = savedLines(aStation, a(), "a.dp9");
    // Both files come from the same save routine, so a setting stands at the same index in each
    // and the lines can be compared by position. The sizes are asserted first because the loop
    // indexes theirs by the length of mine.
    const std::vector<std::string> theirs = savedLines(bStation, b(), "b.dp9");
    ASSERT_EQ(mine.size(), theirs.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mine[i].starts_with("801:") || mine[i].starts_with("802:") || mine[i].starts_with("166:") ||
            mine[i].starts_with("807:"))
            continue;
        EXPECT_EQ(theirs[i], mine[i]) << i;
    }
}

TEST_F(RemoteSettings, AButtonPressedDuringTheSendAllWaitsForItsEnd)
{
    // The batch must carry the edge as on, because Button9 sends it as off. If the button's line
    // overtook the batch or got in among its lines, the batch would switch the edge back on and
    // the check at the end would fail.
    a().CheckBox9->setChecked(true);
    a().SettingsMemo->clear();
    a().SaveSettingsToMemo();
    // Copied before the send starts, since the presses and the save below change the memo while
    // the batch is still going out.
    std::vector<std::string> memo = a().SettingsMemo->lines();
    std::erase_if(memo, [](const std::string& line) { return line.starts_with("807:"); }); // cipher off
    click(form().Button29);
    // Twenty paces let about 20 of the 246 lines out, so the next press falls well inside the
    // batch. The second wait does the same for Button32.
    lan.clock.advance(50 * 20);
    // Both empty or refill the settings memo the send-all started from.
    click(form().Button9);
    writeSettingsFile(a(), folderOf(aStation) / "meanwhile.dp9", true);
    lan.clock.advance(50 * 20);
    click(form().Button32);
    runSendAll();

    const std::vector<std::string> sent = toB();
    // The batch, its end, and two button batches of three datagrams each: with 246 lines that is
    // 246 + 1 + 6 = 253.
    ASSERT_EQ(sent.size(), memo.size() + 1 + 6);
    for (std::size_t i = 0; i < memo.size(); ++i)
        ASSERT_EQ(sent[i], set(memo[i])) << i;
    EXPECT_EQ(sent[memo.size()], "$end$");
    // Starts one past the batch's end marker. The cast is there because iterator arithmetic takes
    // a signed distance while size() is unsigned.
    const std::vector<std::string> after(sent.begin() + static_cast<std::ptrdiff_t>(memo.size()) + 1, sent.end());
    EXPECT_EQ(after, (std::vector<std::string>{set(settings::headerLine()), set(sj("274:false:縁取り表示する")), "$end$",
                                               set(settings::headerLine()),
                                               set(sj("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）")),
                                               "$end$"}));
    // The whole set arrived and was applied, the buttons' lines after it.
    EXPECT_FALSE(b().CheckBox9->Checked());
    EXPECT_NE(b().RichEdit3->Text().find(sj("表示設定受信：$end$")), std::string::npos);
    EXPECT_EQ(b().RichEdit3->Text().find(sj("バージョンが違います")), std::string::npos);
}

TEST_F(RemoteSettings, EveryLineOfALongMemoIsSent)
{
    // One header and 299 made-up lines give 300, more than the 247 a real save produces, so a
    // limit tied to the size of the usual set would cut this batch short.
    std::vector<std::string> lines{settings::headerLine()};
    for (int i = 1; i < 300; ++i)
        lines.push_back(sj("900:") + std::to_string(i) + ":x");
    // Calling the paced send directly passes over Button29, which would send the display's real
    // settings at the pace in Edit7. The loop below steps by the same 10 ms, and its 400 turns
    // leave room for 301 datagrams.
    form().startPacedBatch(lines, 10);
    for (int i = 0; i < 400 && form().sendingAll(); ++i)
        lan.clock.advance(10);
    lan.clock.runUntilIdle();
    const std::vector<std::string> sent = toB();
    ASSERT_EQ(sent.size(), 301u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(sent[i], set(lines[i])) << i;
    EXPECT_EQ(sent.back(), "$end$");
}

TEST_F(RemoteSettings, APaceThatIsNotAPositiveIntegerIsRefusedBeforeAnythingChanges)
{
    // Zero, a negative number, a word and an empty box. The LAN's record is not cleared between
    // rounds, so a datagram let out by one pace would fail the later rounds too.
    for (const char* pace : {"0", "-50", "abc", ""}) {
        form().Edit7->setText(pace);
        aStation.dialogs.clear();
        // A send-all refills this memo from the settings, so finding the marker text afterwards
        // shows that the pace was refused before that step.
        a().SettingsMemo->setText("left alone\r\n");
        click(form().Button29);
        // Time passes after the press so that a timer started by mistake gets the chance to send.
        // Without it the empty record would prove little.
        lan.clock.advance(1000);
        EXPECT_TRUE(toB().empty()) << pace;
        EXPECT_FALSE(form().sendingAll()) << pace;
        EXPECT_EQ(form().Timer2->Interval(), 0) << pace;
        EXPECT_EQ(form().Label6->Caption(), sj("送信無し")) << pace;
        EXPECT_EQ(a().SettingsMemo->Text(), "left alone\r\n") << pace;
        EXPECT_EQ(aStation.dialogs.shown.size(), 1u) << pace;
    }
}

TEST_F(RemoteSettings, WithoutAPartnerSendAllAsksForOneAndSendsNothing)
{
    // The release may put datagrams of its own on the LAN, so it is run to idle and the record
    // cleared before the press under test.
    releasePartner(a());
    lan.clock.runUntilIdle();
    lan.lan.clearSent();
    click(form().Button29);
    lan.clock.advance(1000);
    EXPECT_TRUE(toB().empty());
    EXPECT_EQ(aStation.dialogs.count(sj("パートナーを指名してください。")), 1);
}

TEST_F(RemoteSettings, ASendAllWhoseEndWasLostIsNotAppliedInFrontOfTheNextBatch)
{
    // B's values are kept first, and A is then given the opposite edge and another width, so that
    // applying any of the lost batch would be visible on B.
    const std::string outline = b().Edit21->Text();
    const bool edged = b().CheckBox9->Checked();
    a().Edit21->setText("9");
    a().CheckBox9->setChecked(!edged);
    click(form().Button29);
    // Past the edging lines, then A falls off the LAN until the send is over.
    lan.clock.advance(50 * 200);
    // After 200 paces about 200 of the 246 lines have reached B. With the host down the rest and
    // the end marker go nowhere, which leaves B holding a batch that was not closed.
    lan.lan.setHostUp("A", false);
    runSendAll();
    lan.lan.setHostUp("A", true);
    ASSERT_EQ(b().Edit21->Text(), outline) << "nothing is applied before an end";

    // This batch brings an end marker of its own. Were the earlier lines still held, that marker
    // would apply them as well, and B's edge and its width would change.
    click(form().Button32);
    EXPECT_FALSE(bProgram().eightPersonMonitorWindow().Visible());
    EXPECT_EQ(b().Edit21->Text(), outline);
    EXPECT_EQ(b().CheckBox9->Checked(), edged);
    EXPECT_TRUE(b().LanStation.pendingBatch().empty());
}

TEST_F(RemoteSettings, TheFadeBarSendsItsValueAndTheFineModeStartsAtFull)
{
    auto& f = form();
    // Collects the value of each 402 line sent since the last call and then clears the record, so
    // each check sees just the step before it.
    auto sentFade = [&]() {
        std::vector<std::string> values;
        for (const std::string& t : toB())
            if (t.starts_with("$set$402:"))
                values.push_back(settings::LineFields(t.substr(5)).value());
        lan.lan.clearSent();
        return values;
    };
    // Position 9 goes out as 234, which is 9 × 26. Position 10 would give 260 by the same factor,
    // beyond the top of the range, and 255 is what goes out.
    f.TrackBar1->setPosition(9);
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentFade(), std::vector<std::string>{"234"});
    EXPECT_EQ(f.Label12->Caption(), "234");
    f.TrackBar1->setPosition(10);
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentFade(), std::vector<std::string>{"255"});
    EXPECT_EQ(b().TrackBar1->Position(), 255);

    // Switching to the fine mode sends once by itself. The bar then runs to 255 and its position
    // is the value sent, so 100 goes out as 100.
    f.CheckBox1->setChecked(true);
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentFade(), std::vector<std::string>{"255"});
    EXPECT_EQ(f.TrackBar1->Max(), 255);
    f.TrackBar1->setPosition(100);
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentFade(), std::vector<std::string>{"100"});
    EXPECT_EQ(b().TrackBar1->Position(), 100);
}

TEST_F(RemoteSettings, LiveSendMovesThePartnersWindowAsTheSpinnerStepsByItsIncrement)
{
    auto& f = form();
    // The step is 25 and the box starts from B's real height, so the expected heights can be
    // counted from there. Filling the boxes is run to idle and cleared from the record before the
    // first step.
    f.Edit12->setText("25");
    f.Edit8->setText(std::to_string(b().Height()));
    lan.clock.runUntilIdle();
    lan.lan.clearSent();
    const int height = b().Height();
    f.UpDown8->Click(ui::UpDown::Direction::Up);
    lan.clock.runUntilIdle();
    EXPECT_TRUE(toB().empty()) << "live send is off";

    // The step taken while live send was off still moved the box by 25. The next one takes it to
    // height + 50, and B jumps there at once, because the value in the box is sent and not the
    // difference.
    f.CheckBox2->setChecked(true);
    f.UpDown8->Click(ui::UpDown::Direction::Up);
    lan.clock.runUntilIdle();
    EXPECT_EQ(f.Edit8->Text(), std::to_string(height + 50));
    EXPECT_EQ(b().Height(), height + 50);
    // Nothing is cleared after live send is switched on, so the six datagrams cover the switch as
    // well as the step.
    EXPECT_EQ(toB().size(), 6u);
}

TEST_F(RemoteSettings, FilePickersOpenOnTheirFiltersAndTakeTheBareName)
{
    auto& f = form();
    struct Case {
        ui::Button* button;
        ui::Edit* box;
        const char* ext;
        const char* fileName;
        const char* filter;
    };
    const Case cases[] = {
        {f.Button12, f.Edit5, "bmp", "背景.jpg", "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*"},
        {f.Button16, f.Edit6, "bmp", "背景.jpg", "JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*jpg|全てのファイル(*.*)|*.*"},
        {f.Button23, f.Edit22, "html", "背景.html", "htmlファイル(*.htm,*.html)|*.html;*.htm|全てのファイル(*.*)|*.*"},
        {f.Button59, f.Edit21, "dp9", "送信で保存.dp9", "設定保存ファイル(*.dp9)|*.dp9|全てのファイル(*.*)|*.*"},
    };
    for (const Case& c : cases) {
        // The file lies in a foreign folder to show that the folder is dropped and only the name
        // reaches the box. There is a single answer, so the second press finds none left and
        // counts as a cancel.
        aStation.dialogs.fileAnswers = {std::filesystem::path("/elsewhere") / text::toUtf8(sj("選んだ.dat"))};
        click(c.button);
        // Guards the call to back() below, which is undefined on an empty vector.
        ASSERT_FALSE(aStation.dialogs.filesAsked.empty());
        const ui::OpenFileRequest& asked = aStation.dialogs.filesAsked.back();
        EXPECT_EQ(asked.DefaultExt, c.ext);
        EXPECT_EQ(asked.FileName, sj(c.fileName));
        EXPECT_EQ(asked.Filter, sj(c.filter));
        EXPECT_EQ(c.box->Text(), sj("選んだ.dat"));
        // A cancel leaves the box as it is.
        click(c.button);
        EXPECT_EQ(c.box->Text(), sj("選んだ.dat"));
    }
    // Choosing a file fills a box and sends nothing; the name goes out with a separate button.
    EXPECT_TRUE(toB().empty());
}

} // namespace
} // namespace mirelo::testing
