// The check palette on its own PC: the keys of a slot, driven as key events
// on the window, against the display buffer and the datagrams; the three
// receivers with their sender rule; the correction monitor it feeds.
#include "fixtures.h"

#include "suite/caption/caption_screen.h"

#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// kEdit carries commands for the display, such as "undo", "del" and "cls", and kPalette the lines
// to be filed in a slot. The others carry display lines, link updates and monitor updates.
constexpr int kText = 6711, kEdit = 6723, kLink = 6717, kPalette = 6730, kMonitor = 6732;
const char* const kMember = "192.168.1.21";

// One station with two bare hosts on its LAN. Only member is entered in the member slots; stranger
// sends the same kinds of datagram and must be ignored.
struct Palette : SettledInput {
    RawHost member{lan, kMember};
    RawHost stranger{lan, "192.168.1.99"};

    void SetUp() override
    {
        SettledInput::SetUp();
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}});
        pal().Show();
        lan.clock.runUntilIdle();
        // Showing the window may send something, so the record starts empty for each test.
        lan.lan.clearSent();
    }
    input::TFkakunin& pal() { return p().checkPaletteWindow(); }
    ui::RichEdit& slot(int n) { return pal().slot(n); }
    // Fills the slots from the first one down; slots past the end of the list keep what they had.
    // The updates this causes are delivered and then forgotten, so a test sees only what its key
    // sends.
    void fill(const std::vector<std::string>& texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k)
            slot(static_cast<int>(k) + 1).setText(texts[k]);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
    }
    std::vector<std::string> slots()
    {
        std::vector<std::string> out;
        for (int n = 1; n <= 6; ++n)
            out.push_back(slot(n).Text());
        return out;
    }
    // A click is a press and a release, and the release sends a slot update of its own. That is
    // why many tests expect one more monitor datagram than there were changes.
    void key(int n, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(slot(n).widget(), k, mods);
        lan.clock.runUntilIdle();
    }
    // What this PC sent to the port.
    std::vector<std::string> bytesTo(int port)
    {
        std::vector<std::string> out;
        // The member and the stranger send to the same ports, so records are kept only if they
        // come from this PC's address.
        for (const net::SentRecord& r : sentTo(lan, port))
            if (r.fromAddress == "192.168.1.10")
                out.push_back(r.bytes);
        return out;
    }
};

TEST_F(Palette, EnterPushesTheSlotAfterItsUpdatesAndGivesTheInputPartBack)
{
    w().RichEdit1->setText(sj("打ちかけ"));
    fill({"a\r\nb", "c"});
    // The caret stands in the first of two lines; Enter must still send the whole slot and not
    // break or cut it there.
    slot(1).setSelStart(1);
    key(1, Qt::Key_Return);
    EXPECT_EQ(bytesTo(kText), (std::vector<std::string>{"a\r\nb"})) << "both lines, no trailing break";
    EXPECT_EQ(slots(), (std::vector<std::string>{"c\r\n", "", "", "", "", ""}));
    EXPECT_EQ(w().RichEdit1->Text(), sj("打ちかけ"));
    const std::vector<std::string> shown = paragraphs(w().RichEdit2->Text());
    ASSERT_GE(shown.size(), 2U);
    // The slot updates of the push all left before the line; the key's
    // release reports the slot as the push left it.
    std::vector<std::pair<int, std::string>> order;
    for (const net::SentRecord& r : lan.lan.sent())
        if (r.toPort == kMonitor || r.toPort == kText)
            order.emplace_back(r.toPort, r.bytes);
    // Slot 1 is emptied, takes "c" from slot 2, and slot 2 is emptied; then the line goes out. The
    // last "1,c" comes from the release of the key.
    EXPECT_EQ(order, (std::vector<std::pair<int, std::string>>{
                         {kMonitor, "1,"}, {kMonitor, "1,c"}, {kMonitor, "2,"}, {kText, "a\r\nb"}, {kMonitor, "1,c"}}));

    // The packed text goes without the break packing left.
    lan.lan.clearSent();
    // Slot 1 now holds "c" with the break that packing added, and the line sent must be the bare
    // "c".
    key(1, Qt::Key_Return);
    EXPECT_EQ(bytesTo(kText), (std::vector<std::string>{"c"}));
}

TEST_F(Palette, AnOverlongPushStaysInItsSlotAndTheInputPartKeepsItsText)
{
    w().CheckBox19->setChecked(true); // the warnings
    // One byte more than 256 full-width characters, which take 512. The line is refused as a
    // whole: nothing is sent, the slot is not packed and "next" does not move up.
    const std::string longLine(513, 'x');
    w().RichEdit1->setText("held");
    fill({longLine, "next"});
    key(1, Qt::Key_Return);
    EXPECT_TRUE(bytesTo(kText).empty());
    EXPECT_EQ(slots(), (std::vector<std::string>{longLine, "next", "", "", "", ""}));
    EXPECT_EQ(w().RichEdit1->Text(), "held");
    EXPECT_EQ(a.dialogs.count(sj("全角256字以上の文字を送ろうとした。")), 1);
}

TEST_F(Palette, EscEmptiesTheSlotAndClosesTheGapUnlessLinked)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "alone");
        w().CheckBox30->setChecked(linked);
        // All six slots are written anew, so the second round does not depend on how the first one
        // left them.
        fill({"1", "2", "3", "4", "5", "6"});
        key(2, Qt::Key_Escape);
        if (linked) {
            EXPECT_EQ(slots(), (std::vector<std::string>{"1", "", "3", "4", "5", "6"}));
            EXPECT_EQ(bytesTo(kMonitor), (std::vector<std::string>{"2,", "2,"})) << "the change and the release";
        } else {
            // Alone, the four texts below the gap move up by one and each gains a break; slot 1
            // lies above the gap and keeps its text as it was.
            EXPECT_EQ(slots(), (std::vector<std::string>{"1", "3\r\n", "4\r\n", "5\r\n", "6\r\n", ""}));
        }
    }
}

TEST_F(Palette, BackspaceThatEmptiesASlotMarksTheEraseAtTheRelease)
{
    fill({"a"});
    slot(1).setSelStart(1);
    key(1, Qt::Key_Backspace);
    // The change itself reports the slot as plainly empty. Only the release knows that the key was
    // Backspace, so the erase mark comes second.
    EXPECT_EQ(bytesTo(kMonitor), (std::vector<std::string>{"1,", sj("1,●消去●")}));
    // Palette sending on: no monitor update, the link still goes.
    w().CheckBox21->setChecked(true);
    w().CheckBox21->setVisible(true);
    pal().Show();
    w().CheckBox30->setChecked(true);
    lan.lan.clearSent();
    // Set by the program and not typed, so there is no key release and just one link datagram is
    // expected.
    slot(3).setText("z");
    lan.clock.runUntilIdle();
    EXPECT_TRUE(bytesTo(kMonitor).empty());
    EXPECT_EQ(bytesTo(kLink), (std::vector<std::string>{"3,z"}));
}

TEST_F(Palette, F7QuotesAtMost253BytesOfTheDisplaySelectionWithoutItsBreaks)
{
    w().CheckBox52->setChecked(true);
    // 150 full-width characters with a line break after the 100th: 302
    // bytes. The cut keeps 253 bytes on a character boundary.
    const std::string kanji = sj("字");
    std::string selection;
    // Puts the break behind the character with index 99, which makes 150 times 2 bytes and 2 for
    // the break, 302 in all.
    for (int i = 0; i < 150; ++i)
        selection += kanji + (i == 99 ? "\r\n" : "");
    w().RichEdit2->setText(selection + "\r\n");
    w().RichEdit2->setSelStart(0);
    // The length is given in bytes, breaks included, and not in characters.
    w().RichEdit2->setSelLength(static_cast<int>(selection.size()));
    // The old text lets the test see that the quotation replaces what the slot held.
    fill({"", "", "old"});
    key(3, Qt::Key_F7);
    // 100 characters, the break and 25 more make 252 bytes: the 26th
    // would end past 253. The break's bytes go after the cut.
    std::string quoted;
    // Only 125 characters are expected, because the cut comes before the break is taken out. The
    // other way round, 126 characters with 252 bytes would fit.
    for (int i = 0; i < 125; ++i)
        quoted += kanji;
    // The texts of Edit94 and Edit95 enclose the quotation and come on top of the 253 bytes.
    EXPECT_EQ(slot(3).Text(), w().Edit94->Text() + quoted + w().Edit95->Text());
    EXPECT_EQ(slot(3).Text().find('\r'), std::string::npos);
}

TEST_F(Palette, F8BracketsTheSlotAroundTheSpeakerName)
{
    w().CheckBox43->setChecked(true);
    struct Case {
        const char* what;
        std::string speaker, text;
        Qt::KeyboardModifiers mods;
        std::string wrapped;
    };
    // The opening bracket goes behind the speaker's name only when the slot begins with that name;
    // anywhere else the name is ordinary text and the whole slot is enclosed. Over two lines the
    // marks go at the very start and the very end, not around each line.
    const std::vector<Case> cases = {
        {"the name at the front", sj("田中"), sj("田中はい"), Qt::NoModifier, sj("田中「はい」")},
        {"the name elsewhere", sj("田中"), sj("はい田中"), Qt::NoModifier, sj("「はい田中」")},
        {"no name", "", sj("はい"), Qt::NoModifier, sj("「はい」")},
        {"Shift: the song marks", "", sj("らら"), Qt::ShiftModifier, sj("♪らら♪")},
        {"two lines: the close at the end", "", "a\r\nb", Qt::NoModifier, sj("「a\r\nb」")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w().Edit31->setText(c.speaker);
        // Slot 1 is overwritten for every case, so the brackets of one case do not reach the next.
        fill({c.text});
        key(1, Qt::Key_F8, c.mods);
        EXPECT_EQ(slot(1).Text(), c.wrapped);
    }
}

TEST_F(Palette, F11AndShiftF11EditTheScreenAndTheMembersAndLeaveTheSlot)
{
    w().CheckBox47->setChecked(true);
    // Puts a line on the display, so that F11 has something to take away.
    w().SendInputLine("abc");
    lan.clock.runUntilIdle();
    fill({"keep"});
    const std::size_t shown = w().RichEdit2->Text().size();
    key(1, Qt::Key_F11);
    EXPECT_LT(w().RichEdit2->Text().size(), shown);
    key(1, Qt::Key_F11, Qt::ShiftModifier);
    // Each key tells the members too: F11 sends "del" and Shift+F11 sends "cls", in the order
    // pressed.
    EXPECT_EQ(bytesTo(kEdit), (std::vector<std::string>{"del", "cls"}));
    EXPECT_EQ(slot(1).Text(), "keep");
}

TEST_F(Palette, F12SendsAnEmptyLineAndKeepsTheInputPart)
{
    w().RichEdit1->setText("typing");
    fill({"slot"});
    key(1, Qt::Key_F12);
    // The empty line travels as this marker, which a receiving palette does not file in a slot.
    EXPECT_EQ(bytesTo(kText), (std::vector<std::string>{sj("$改行$")}));
    EXPECT_EQ(w().RichEdit1->Text(), "typing");
    EXPECT_EQ(slot(1).Text(), "slot");
}

TEST_F(Palette, F9TakesTheNewestOwnLineIntoTheSlot)
{
    // Two lines are sent, so the test can tell the newest from the one before it.
    w().SendInputLine("first");
    w().SendInputLine("newest");
    lan.clock.runUntilIdle();
    lan.lan.clearSent();
    const std::string before = w().RichEdit2->Text();
    key(2, Qt::Key_F9);
    EXPECT_EQ(slot(2).Text(), "newest");
    // The line moves rather than being copied: it leaves the display while the earlier one stays.
    EXPECT_EQ(w().RichEdit2->Text().find("newest"), std::string::npos);
    EXPECT_NE(w().RichEdit2->Text().find("first"), std::string::npos);
    EXPECT_LT(w().RichEdit2->Text().size(), before.size());
    EXPECT_EQ(bytesTo(kEdit), (std::vector<std::string>{"undo"}));
    // Entry 0 is the newest line. With "newest" taken back, "first" has moved to the front and
    // would be next.
    EXPECT_EQ(w().Screen.buffer().LineHistory[0], "first");

    // Send-to-all: "undo" to the channel, the own display as it was.
    w().CheckBox73->setChecked(true);
    w().SendInputLine("again");
    lan.clock.runUntilIdle();
    lan.lan.clearSent();
    // Also clears slot 2, which still holds "newest" from the first half, and gives slot 3 a text
    // for the line to join.
    fill({"", "", "x"});
    // Sets the newest entry by hand, so the key has a known line to take.
    w().Screen.buffer().LineHistory[0] = "again";
    const std::string shown = w().RichEdit2->Text();
    // Checked before the broadcast comes back to this PC as well.
    QTest::keyClick(slot(3).widget(), Qt::Key_F9, Qt::ShiftModifier);
    // The line is added behind the text already in the slot, so "x" becomes "xagain".
    EXPECT_EQ(slot(3).Text(), "xagain");
    EXPECT_EQ(w().RichEdit2->Text(), shown);
    const std::vector<net::SentRecord> undo = sentTo(lan, kEdit);
    ASSERT_EQ(undo.size(), 1U);
    EXPECT_EQ(undo[0].toAddress, "192.168.1.255");
    EXPECT_EQ(undo[0].bytes, "undo");
}

TEST_F(Palette, ThePaletteTakesLinesFromItsTeamOnly)
{
    std::unique_ptr<net::PortBinding> here = a.network->bindAny(nullptr);
    const auto fromThisPc = [&](const std::string& bytes) {
        here->sendTo("127.0.0.1", kPalette, bytes, nullptr);
        lan.clock.runUntilIdle();
    };
    member.send(kPalette, "one");
    stranger.send(kPalette, "stranger");
    member.send(kPalette, sj("$改行$"));
    fromThisPc("local");
    // Of the four datagrams two are filed: the stranger is no member, and the empty-line marker
    // takes no slot.
    EXPECT_EQ(slots(), (std::vector<std::string>{"one", "local", "", "", "", ""}));
    // While a display edition here takes the copies, 127.0.0.1 is not a peer.
    w().CheckBox60->setChecked(true);
    // With CheckBox60 ticked the same local sender is refused, so slot 3 stays free.
    fromThisPc("copy");
    EXPECT_EQ(slot(3).Text(), "");
    w().CheckBox60->setChecked(false);

    // Linked, only the main corrector files lines; a hidden palette none.
    w().CheckBox30->setChecked(true);
    // Link mode is on but this PC is not the main corrector, so even a member's line is left
    // alone.
    member.send(kPalette, "not main");
    EXPECT_EQ(slot(3).Text(), "");
    w().CheckBox31->setChecked(true);
    lan.lan.clearSent();
    member.send(kPalette, "main");
    EXPECT_EQ(slot(3).Text(), "main");
    // The main corrector files the line and passes it on as a slot update, so linked palettes need
    // not file it themselves.
    EXPECT_EQ(bytesTo(kLink), (std::vector<std::string>{"3,main"}));
    pal().Hide();
    member.send(kPalette, "hidden");
    EXPECT_EQ(slot(4).Text(), "");

    // The port's read limit: 1023 bytes are read, 1024 dropped. The slot
    // keeps what its update can carry in one datagram, enciphered too.
    pal().Show();
    member.send(kPalette, std::string(1024, 'y'));
    EXPECT_EQ(slot(4).Text(), "");
    member.send(kPalette, std::string(1023, 'z'));
    // Of the 1023 bytes 763 stay. With "4," in front the update has 765 bytes, which still fits
    // one datagram when enciphered.
    EXPECT_EQ(slot(4).Text(), std::string(763, 'z'));
}

TEST_F(Palette, ALinkedUpdateOverwritesItsSlotReachesTheMonitorsAndIsNotEchoed)
{
    fill({"", "mine"});
    member.send(kLink, "2,theirs");
    EXPECT_EQ(slot(2).Text(), "mine") << "link mode off";
    w().CheckBox30->setChecked(true);
    lan.lan.clearSent();
    member.send(kLink, "2,theirs");
    // Two datagrams that must change nothing: one comes from a host that is no member, the other
    // names slot 7 of six.
    stranger.send(kLink, "1,forged");
    member.send(kLink, "7,bad");
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "theirs", "", "", "", ""}));
    EXPECT_TRUE(bytesTo(kLink).empty());
    // The slot is emptied before it takes the new text, so the monitors see two updates, although
    // the link sent one.
    EXPECT_EQ(bytesTo(kMonitor), (std::vector<std::string>{"2,", "2,theirs"}));
    // The flag must not stay set, whether the last datagram was applied or, as here, dropped.
    EXPECT_FALSE(pal().ApplyingLinkedUpdate);
}

TEST_F(Palette, TheCorrectionMonitorShowsTheStoredTextsOnlyWhileItIsShown)
{
    input::TFshusei_moni& monitor = p().correctionMonitorWindow();
    // The monitor window is still hidden, so the update is not even stored and slot 4 keeps its
    // opening text "4".
    member.send(kMonitor, "4,dropped");
    EXPECT_EQ(pal().MonitorSlotTexts[3], "4");
    monitor.Show();
    member.send(kMonitor, "4,new");
    EXPECT_EQ(paragraphs(monitor.RichEdit1->Text()),
              (std::vector<std::string>{sj("1訂正係りが修正している様子がモニターできます。"), "2", "3", "new", "5", "6"}));
    member.send(kMonitor, "3,a,b");
    stranger.send(kMonitor, "5,forged");
    member.send(kMonitor, "0,x");
    // Only the first comma separates the slot number, so the text keeps its own.
    EXPECT_EQ(paragraphs(monitor.RichEdit1->Text())[2], "a,b");
    EXPECT_EQ(paragraphs(monitor.RichEdit1->Text())[4], "5");
    // Six long texts: what fits in the box's capacity.
    for (int n = 1; n <= 6; ++n)
        member.send(kMonitor, std::to_string(n) + "," + std::string(300, 'm'));
    // Six texts of 300 bytes make 1800 and cannot all fit; the first must still be shown in full.
    EXPECT_LE(monitor.RichEdit1->Text().size(), 1536U);
    EXPECT_EQ(paragraphs(monitor.RichEdit1->Text())[0], std::string(300, 'm'));
    monitor.Hide();
    member.send(kMonitor, "1,late");
    // An update that arrives after the window is hidden does not replace the stored text.
    EXPECT_EQ(pal().MonitorSlotTexts[0], std::string(300, 'm'));
}

TEST_F(Palette, TheFontAndColourGoToEverySlotAndACancelChangesNothing)
{
    const ui::FontSpec font = slot(2).font();
    const ui::Color colour = slot(2).color();
    // No answer is queued for either dialog, so both buttons must leave the slots as they are.
    pal().Button1Click(); // an empty queue cancels
    pal().Button2Click();
    EXPECT_EQ(slot(2).font(), font);
    EXPECT_EQ(slot(2).color(), colour);
    ui::FontSpec chosen = font;
    chosen.Size = 20;
    a.dialogs.fontAnswers.push_back(chosen);
    pal().Button1Click();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(slot(n).font().Size, 20) << n;
    a.dialogs.colorAnswers.push_back(255);
    pal().Button2Click();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(slot(n).color(), 255) << n;
    // The monitor's buttons open the same dialogs, on the last choice.
    a.dialogs.colorAnswers.push_back(65280);
    p().correctionMonitorWindow().Button2Click();
    // The dialog opened on 255, the colour chosen just before at the palette, so both windows
    // share the last choice. The new colour then reaches the monitor's box.
    EXPECT_EQ(a.dialogs.colorsAsked.back(), 255);
    EXPECT_EQ(p().correctionMonitorWindow().RichEdit1->color(), 65280);
}

// "保存" writes the help page through the main window's save dialog, which
// another use left on its own file: the palette readies it afresh.
TEST_F(Palette, SaveWritesTheHelpPageIntoTheChosenFileAndACancelWritesNothing)
{
    const std::string page = sj("使い方\r\nＥｎｔｅｒ：表示に流す");
    pal().RichEdit7->setText(page);
    // Leaves the dialog set up for another kind of file. Each field checked below would still show
    // these values if the palette did not set it again.
    w().SaveDialog1.prepare("dp9", "表示設定.dp9", "設定(*.dp9)|*.dp9", a.folderPath() / "elsewhere");
    const std::filesystem::path file = a.folderPath() / "help.txt";
    {
        std::ofstream old(file, std::ios::binary);
        // Longer than the page, so a save that did not cut the file to its new length would leave
        // a tail of the old text.
        old << "an older and longer file in the place of the new one";
    }
    pal().Button3Click(); // an empty queue cancels
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1u);
    const ui::OpenFileRequest& asked = a.dialogs.savesAsked.back();
    EXPECT_EQ(asked.DefaultExt, "txt");
    EXPECT_EQ(asked.FileName, sj("説明ページ保存.txt"));
    EXPECT_EQ(asked.Filter, sj("テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(asked.InitialDir, w().Startup.programFolder());
    // The cancel must not touch the file, not even empty it.
    EXPECT_EQ(readBytes(file), "an older and longer file in the place of the new one");

    a.dialogs.saveAnswers.push_back(file);
    pal().Button3Click();
    // The page has no final break of its own; saving adds one.
    EXPECT_EQ(readBytes(file), page + "\r\n");

    // A folder that is not there: the error is told, nothing is written.
    const std::filesystem::path nowhere = a.folderPath() / "missing" / "help.txt";
    a.dialogs.saveAnswers.push_back(nowhere);
    // Forgets the notices shown so far, so the count below is of the failed save alone.
    a.dialogs.clear();
    pal().Button3Click();
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(Palette, ClosingThePaletteUnlinksItAndShowsPaletteSending)
{
    // All three switches start opposite to what closing must leave, so each check shows a real
    // change.
    w().CheckBox30->setChecked(true);
    w().CheckBox31->setChecked(true);
    w().CheckBox21->setVisible(false);
    pal().Close();
    EXPECT_FALSE(pal().Visible());
    EXPECT_TRUE(w().CheckBox21->Visible());
    EXPECT_FALSE(w().CheckBox30->Checked());
    EXPECT_FALSE(w().CheckBox31->Checked());
}

} // namespace
} // namespace mirelo::testing
