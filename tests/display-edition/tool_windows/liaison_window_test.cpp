// The liaison window: Enter sends the sender's name and the typed text to
// the checked members or, with "全員送信", to the own network's broadcast;
// receivers add it to their history as one line and flash both panes for
// two seconds; "保存" writes the history under a date-and-time name.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// Passes typed messages between the liaison windows of two paired stations and reads the history
// pane, RichEdit2, on both sides. The helper type() fills the input pane, hands Enter to the key
// handler and runs the clock until the message has arrived, so a test can check the result
// straight away. Further tests send raw bytes from a third host, follow the flash over time and
// save the history.
constexpr int kLiaisonPort = 6727;

struct Liaison : PairedDisplays {
    display::TForm6& la() { return aStation.program->liaisonWindow(); }
    display::TForm6& lb() { return bStation.program->liaisonWindow(); }
    void type(display::TForm6& l, const std::string& text)
    {
        l.RichEdit1->setText(text);
        // The handler gets the key by reference and clears it, which keeps Enter from also adding
        // a line break to the emptied input pane.
        char enter = '\r';
        l.RichEdit1KeyPress(enter);
        EXPECT_EQ(enter, 0) << "the Enter went no further";
        lan.clock.runUntilIdle();
    }
};

TEST_F(Liaison, TheNameHeadsTheTypedLinesJoinedAndNothingAtAllArrivesAsAnEmptyLine)
{
    a().Edit97->setText(sj("田中"));
    // The break inside the typed text is dropped, not turned into a space, so the message stays
    // one line of history.
    type(la(), "ab\r\ncd");
    EXPECT_EQ(lb().RichEdit2->Text(), sj("田中") + "abcd\r\n");
    EXPECT_EQ(la().RichEdit2->Text(), sj("田中") + "abcd\r\n") << "the own line";
    EXPECT_EQ(la().RichEdit1->Text(), "");

    type(la(), "");
    EXPECT_EQ(lb().RichEdit2->line(1), sj("田中"));
    a().Edit97->setText("");
    lan.lan.clearSent();
    // With neither name nor text there would be nothing to send, so a marker goes out in its place
    // and the receiver shows it as an empty line.
    type(la(), "");
    ASSERT_EQ(sentTo(lan, kLiaisonPort).size(), 1u);
    EXPECT_EQ(sentTo(lan, kLiaisonPort)[0].bytes, sj("$改行$"));
    EXPECT_EQ(lb().RichEdit2->Text(), sj("田中") + "abcd\r\n" + sj("田中") + "\r\n\r\n");
}

TEST_F(Liaison, TheGreenSplitterLiesBetweenTheHistoryAndTheInputPaneWhoseHeightItSets)
{
    display::TForm6& l = la();
    l.setHeight(300);
    EXPECT_EQ(l.Splitter1->Resized(), l.Panel1);
    // The three equations stack history, splitter and input pane without a gap down to the
    // window's foot, whatever height the splitter gives the lower pane.
    EXPECT_EQ(l.Splitter1->Top() + l.Splitter1->Height(), l.Panel1->Top());
    EXPECT_EQ(l.RichEdit2->Top() + l.RichEdit2->Height(), l.Splitter1->Top());
    EXPECT_EQ(l.Panel1->Top() + l.Panel1->Height(), l.Height());
}

TEST_F(Liaison, SendToAllBroadcastsAndKeepsNoOwnLine)
{
    la().CheckBox1->setChecked(true);
    lan.lan.clearSent();
    type(la(), "all");
    const auto sent = sentTo(lan, kLiaisonPort);
    ASSERT_EQ(sent.size(), 1u);
    // The last address of the 192.168.1 network. One datagram reaches all its stations, A
    // included, which is why A adds no line of its own.
    EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
    EXPECT_EQ(la().Edit71->Text(), "192.168.1.255");
    EXPECT_EQ(lb().RichEdit2->Text(), "all\r\n");
    EXPECT_EQ(la().RichEdit2->Text(), "all\r\n") << "its own broadcast as received, no line from the sender side";

    // A loopback own address sends nothing, and the text stays to be sent.
    // (The box never keeps such an address: forced past its handler.)
    auto saved = a().Edit35->OnChange;
    // The handler is put back before sending, so that only the setting of the address goes past
    // it.
    a().Edit35->OnChange = nullptr;
    a().Edit35->setText("127.0.0.1");
    a().Edit35->OnChange = saved;
    lan.lan.clearSent();
    type(la(), "again");
    EXPECT_TRUE(sentTo(lan, kLiaisonPort).empty());
    EXPECT_EQ(aStation.dialogs.count(sj("自分のＩＰアドレスが間違っています。")), 1);
    EXPECT_EQ(la().RichEdit1->Text(), "again");
}

TEST_F(Liaison, MessagesWithinTwoSecondsFlashOnceEndingTwoSecondsAfterTheFirst)
{
    display::TForm6& l = lb();
    EXPECT_EQ(l.RichEdit2->color(), l.ColorDialog2.Color) << "normal a second after start";
    type(la(), "one");
    EXPECT_EQ(l.RichEdit2->color(), l.ColorDialog1.Color);
    EXPECT_EQ(l.RichEdit1->color(), l.ColorDialog1.Color);
    // The second message comes 1.5 s into the flash. Had it started the two seconds afresh, the
    // panes would still be coloured at 2.1 s.
    lan.clock.advance(1500);
    type(la(), "two");
    lan.clock.advance(600);
    EXPECT_EQ(l.RichEdit2->color(), l.ColorDialog2.Color) << "2.1 s after the first";
    // An interval of 0 shows that the flash timer has stopped and will not fire again.
    EXPECT_EQ(l.Timer1->Interval(), 0);
}

TEST_F(Liaison, ACaptionLineCopiedToTheLiaisonWindowsShowsInTheirHistory)
{
    a().CheckBox18->setChecked(true);
    a().SendTextToMembers("caption");
    lan.clock.runUntilIdle();
    EXPECT_NE(lb().RichEdit2->Text().find("caption"), std::string::npos);
}

TEST_F(Liaison, ReceivedLineBreaksAndControlBytesNeverSplitTheHistory)
{
    RawHost x(lan, "192.168.1.99");
    // The length is given because the text holds a zero byte. Carriage return and line feed become
    // a space each, and what follows the zero is dropped: seven bytes arrive as "a  b".
    x.send(kLiaisonPort, std::string("a\r\nb\0zz", 7), "192.168.1.10");
    EXPECT_EQ(lb().RichEdit2->Text(), "a  b\r\n");
}

TEST_F(Liaison, SaveProposesADateTimeNameAndEmptiesTheHistoryOnlyOnceWritten)
{
    display::TForm6& l = lb();
    type(la(), "keep");
    // No path stands for a cancelled dialog. One answer is queued before each of the three saves.
    bStation.dialogs.saveAnswers.push_back(std::nullopt);
    l.Button1Click();
    ASSERT_EQ(bStation.dialogs.savesAsked.size(), 1u);
    const std::string proposed = bStation.dialogs.savesAsked[0].FileName;
    EXPECT_TRUE(proposed.ends_with(sj("連絡文.txt")));
    // Dates and times are often written with these two signs, but a file name can't hold them.
    EXPECT_EQ(proposed.find_first_of("/:"), std::string::npos);
    EXPECT_EQ(l.RichEdit2->Text(), "keep\r\n") << "cancelled: nothing changes";

    // The folder does not exist, so the write fails after a path was chosen; the history must
    // outlive this too.
    bStation.dialogs.saveAnswers.push_back(folderOf(bStation) / "no-such-folder" / "x.txt");
    l.Button1Click();
    EXPECT_EQ(l.RichEdit2->Text(), "keep\r\n") << "not written: kept";

    const auto path = folderOf(bStation) / "log.txt";
    bStation.dialogs.saveAnswers.push_back(path);
    l.Button1Click();
    // Opened as binary so that the line end is compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep\r\n");
    EXPECT_EQ(l.RichEdit2->Text(), "");
}

} // namespace
} // namespace mirelo::testing
