// The older generation's text exchange on the simulated LAN in virtual
// time: caption lines with the position marks, the receivers' switches and
// the forwarding, rewrites and undo. A = 192.168.1.10, B = .11, C = .12,
// members of each other; A and B are partners.
#include "fixtures.h"

#include "older-generation/tool_windows/check_palette_window.h"
#include "suite/logs/record_line.h"
#include "platform/ui/ime_mode.h"

namespace mirelo::testing {
namespace {

// The port picks the assertion as well as the socket: tests filter the LAN's record by these
// numbers, and role() turns five of them into the socket that sendFrom uses. A new port needs a
// case there before sendFrom can use it.
constexpr int kTextPort = 6711;
constexpr int kMonitorPort = 6712;
constexpr int kRewritePort = 6713;
constexpr int kMemberMonitorPort = 6721;
constexpr int kEditCommandPort = 6723;
constexpr int kLiaisonPort = 6727;

// All three lie in one /24, so the LAN's broadcast address in the expectations below is
// 192.168.1.255.
const std::string kA = "192.168.1.10", kB = "192.168.1.11", kC = "192.168.1.12";

// Reduces the LAN's record to address and bytes for one destination port, whoever the sender was.
// A datagram injected with sendFrom is therefore in the result too, which is why several tests
// count one more than the program under test sent, or filter by address first.
std::vector<std::pair<std::string, std::string>> sends(const Lan& lan, int port)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const net::SentRecord& r : sentTo(lan, port))
        out.push_back({r.toAddress, r.bytes});
    return out;
}

// Three whole programs share one simulated LAN and one virtual clock. The stations are declared
// after the LAN, so they are destroyed before it and never outlive the network they were built on.
struct Exchange : ::testing::Test {
    Lan lan;
    std::unique_ptr<OlderStation> a, b, c;

    // Brings the stations to a common state: started, members of each other, A and B partnered, C
    // without a partner, displays and records empty. The clearing comes last because start-up and
    // the wiring may leave lines, dialogs or datagrams behind, and tests index the record from its
    // first entry.
    void SetUp() override
    {
        a = std::make_unique<OlderStation>(lan, "A", std::vector<std::string>{kA + "/24"});
        b = std::make_unique<OlderStation>(lan, "B", std::vector<std::string>{kB + "/24"});
        c = std::make_unique<OlderStation>(lan, "C", std::vector<std::string>{kC + "/24"});
        for (OlderStation* s : {a.get(), b.get(), c.get()})
            ASSERT_TRUE(s->start(lan.clock));
        lan.clock.advance(2500);
        lan.clock.runUntilIdle();
        // The order of the addresses is the slot order. At A and at B, station C lands in index 1,
        // and tests rely on that for MemberSlots[1] and for Rows[1] of the eight-person monitor.
        members(*a, {kB, kC});
        members(*b, {kA, kC});
        members(*c, {kA, kB});
        partner(*a, 0, kB);
        partner(*b, 0, kA);
        for (OlderStation* s : {a.get(), b.get(), c.get()}) {
            s->w().RichEdit2->clear();
            s->w().Screen.resetLineHistory();
            s->dialogs.clear();
        }
        lan.lan.clearSent();
    }
    // Fills the slots from index 0 in the order given, each one switched on as a member, then
    // checks CheckBox6. A test that needs a slot with an address but no membership calls
    // setMemberSlots itself.
    static void members(OlderStation& s, const std::vector<std::string>& addresses)
    {
        std::vector<std::pair<std::string, bool>> slots;
        for (const std::string& address : addresses)
            slots.push_back({address, true});
        setMemberSlots([&s](int k) -> lan::MemberSlotView& { return s.slot(k); }, slots);
        s.w().CheckBox6->setChecked(true);
    }
    // The partner is set in two places that must agree: the slot marked in the member table and
    // the remote host of NMUDP2. The slot has to be the index at which members() put the same
    // address, so members() runs first.
    static void partner(OlderStation& s, int slot, const std::string& address)
    {
        s.w().MemberTable.makePartner(slot);
        s.w().NMUDP2->setRemoteHost(address);
    }
    // Delivers what is queued without waiting out longer timers: the 500 ms clear mark is still
    // showing after a settle. Tests of such delays advance the clock themselves.
    void settle() { lan.clock.runUntilIdle(); }
    static std::string buffer(OlderStation& s) { return s.w().RichEdit2->Text(); }
    // Gives an empty string both for an empty buffer and for an empty last line, so a test that
    // must tell these apart compares the whole buffer. The line break that ends the text does not
    // count as a further line: "L1\r\n" yields "L1".
    static std::string lastLine(OlderStation& s)
    {
        const int n = s.w().RichEdit2->lineCount();
        return n > 0 ? s.w().RichEdit2->line(n - 1) : std::string();
    }
    // Anything that is neither A's nor B's address falls through to C, so only the three constants
    // may be passed.
    OlderStation& at(const std::string& address) { return address == kA ? *a : address == kB ? *b : *c; }
    // A datagram from the program at the address, through its own socket.
    void sendFrom(const std::string& address, int port, const std::string& bytes, const std::string& to = kA)
    {
        // Going through the station's own socket gives the datagram its true source address, which
        // receivers compare with the partner and the members. Settling before the return lets the
        // caller assert at once.
        at(address).w().LanStation.sendToAddress(role(port), to, bytes);
        settle();
    }
    static lan::PortRole role(int port)
    {
        // Ports without a case, kLiaisonPort among them, fall to the edit command socket.
        switch (port) {
        case kTextPort: return lan::PortRole::Text;
        case kMonitorPort: return lan::PortRole::Monitor;
        case kRewritePort: return lan::PortRole::Rewrite;
        case kMemberMonitorPort: return lan::PortRole::MemberMonitor;
        default: return lan::PortRole::EditCommand;
        }
    }
};

// ---------------------------------------------------------------------------
// The road of one line

TEST_F(Exchange, ACommittedLineReachesEveryMemberAfterTheBlankForThePartner)
{
    // The blank on the monitor port has to be the first datagram in the record, ahead of the text.
    // It goes to the partner alone, while the line itself goes once to each member in slot order.
    a->w().SendInputLine(sj("あいう"));
    settle();
    const auto& sent = lan.lan.sent();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0].toPort, kMonitorPort);
    EXPECT_EQ(sent[0].toAddress, kB);
    EXPECT_EQ(sent[0].bytes, " ");
    const std::string line = "\x82\xa0\x82\xa2\x82\xa4";
    EXPECT_EQ(sends(lan, kTextPort), (std::vector<std::pair<std::string, std::string>>{{kB, line}, {kC, line}}));
    EXPECT_EQ(lastLine(*b), line);
    EXPECT_EQ(lastLine(*c), line);
    EXPECT_EQ(lastLine(*a), line);

    lan.lan.clearSent();
    // An empty input does not travel as zero bytes but as a six-byte token. Receivers show the
    // token as an empty line, yet their line history keeps the token itself.
    a->w().SendInputLine("");
    settle();
    ASSERT_EQ(sends(lan, kTextPort).size(), 2u);
    EXPECT_EQ(sends(lan, kTextPort)[0].second, "\x24\x89\xfc\x8d\x73\x24");
    // Shown as an empty line, kept in the history as it came.
    EXPECT_EQ(lastLine(*b), "");
    EXPECT_EQ(b->w().Screen.buffer().LineHistory[0], sj("$改行$"));
}

TEST_F(Exchange, SendToAllGoesToTheChannelOnceAndShowsHereOnlyThroughIt)
{
    // From here on a line goes out as one broadcast instead of one datagram per member.
    a->w().CheckBox73->setChecked(true);
    a->w().SendInputLine("L1");
    settle();
    EXPECT_EQ(sends(lan, kTextPort), (std::vector<std::pair<std::string, std::string>>{{"192.168.1.255", "L1"}}));
    EXPECT_EQ(a->w().Edit71->Text(), "192.168.1.255");
    // The broadcast comes back to A as well. If A also echoed its own input, the buffer would hold
    // "L1" twice.
    EXPECT_EQ(buffer(*a), "L1\r\n");
    EXPECT_EQ(lastLine(*b), "L1");

    // A bad own address: the message, nobody reached; the liaison copy
    // goes out beside it all the same only with a good address.
    lan.lan.clearSent();
    // As start-up leaves it when the system yields no address.
    std::function<void()> change = std::move(a->w().Edit35->OnChange);
    // The change handler is taken off for this one assignment, so the text changes without the
    // handler's work. It is put back before the address is corrected below, so that change does
    // run it.
    a->w().Edit35->setText(sj("読込み失敗"));
    a->w().Edit35->OnChange = change;
    a->w().SendInputLine("L2");
    settle();
    EXPECT_EQ(sends(lan, kTextPort), (std::vector<std::pair<std::string, std::string>>{}));
    EXPECT_EQ(a->dialogs.count(sj("自分のＩＰアドレスが間違っています。")), 1);

    // With a valid address again, the liaison copy goes to the broadcast address on its own port,
    // beside the line on the text port.
    a->w().Edit35->setText(kA);
    a->w().CheckBox18->setChecked(true);
    a->w().SendInputLine("L3");
    settle();
    EXPECT_EQ(sends(lan, kLiaisonPort), (std::vector<std::pair<std::string, std::string>>{{"192.168.1.255", "L3"}}));
}

// ---------------------------------------------------------------------------
// Position marks

struct MarkCase {
    // Printed when a case fails, since all cases run in one loop through the same assertion.
    const char* name;
    // mark sets CheckBox50 and join sets CheckBox8, in that order in the initialisers below.
    bool mark, join;
    std::vector<std::string> texts; // UTF-8, "$改行$" as it travels
    std::string before;             // the buffer before, CP932
    std::string after;              // the whole buffer after, CP932
};

TEST_F(Exchange, PositionMarksFollowEachReceivedText)
{
    const std::string crlf = "\r\n";
    // With the mark alone, a line of its own holding ■ closes the buffer. When joining, ◆ follows
    // the text on the same line, and the next text takes its place: "t1" then "t2" ends as
    // "t1t2◆". Only the empty-line token breaks a joined line, after which ■ stands alone until
    // the next text. In the case starting from "x", "y", the last line is no mark, so "y" must
    // survive.
    const std::vector<MarkCase> cases = {
        {"mark, three lines", true, false, {"t1", "t2", "t3"}, "", "t1\r\nt2\r\nt3\r\n" + sj("■") + crlf},
        {"mark, joining", true, true, {"t1", "t2"}, "", "t1t2" + sj("◆") + crlf},
        {"mark, joining, then an empty line", true, true, {"t1", "t2", "$改行$"}, "", "t1t2\r\n" + sj("■") + crlf},
        {"mark, joining, after the empty line", true, true, {"t1", "$改行$", "t2"}, "", "t1\r\nt2" + sj("◆") + crlf},
        {"the first text after the mark removes nothing", true, false, {"t2"}, "x\r\ny\r\n", "x\r\ny\r\nt2\r\n" + sj("■") + crlf},
        {"a buffer without its last line break", true, false, {"t2"}, "x", "x\r\nt2\r\n" + sj("■") + crlf},
        {"joining without the mark", false, true, {"t1", "$改行$", "t2"}, "", "t1\r\nt2\r\n"},
        {"neither", false, false, {"t1", "$改行$", "t2"}, "", "t1\r\n\r\nt2\r\n"},
    };
    for (const MarkCase& k : cases) {
        older::Tvesk2e& w = a->w();
        // The switches first: checking "空行のみ改行" on a short display
        // pads it with its notice line, which the buffer then replaces.
        w.CheckBox50->setChecked(k.mark);
        w.CheckBox8->setChecked(k.join);
        // One station serves all the cases, so each replaces the whole buffer and inherits no text
        // or mark from the case before.
        w.RichEdit2->setText(k.before);
        for (const std::string& t : k.texts)
            w.ShowReceivedText(sj(t));
        EXPECT_EQ(w.RichEdit2->Text(), k.after) << k.name;
    }
}

// ---------------------------------------------------------------------------
// The receivers' switches

TEST_F(Exchange, TheTextReceiverRecordsHoldsAndForwardsAsItsSwitchesSay)
{
    older::Tvesk2e& w = a->w();
    // Slots 2 and 5 forward; slot 2 is the sender, slot 5 no member.
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return a->slot(k); },
                   {{kB, true}, {kC, true}, {"192.168.1.13", true}, {"192.168.1.14", true}, {"192.168.1.15", false}});
    // Forwarding needs this general switch and also the forward box of each target slot.
    w.CheckBox19->setChecked(true);
    // The existing comment counts slots from one, the array from zero: index 1 is C and index 4 is
    // 192.168.1.15. The latter is switched off as a member and still receives forwards. No station
    // runs there, so only the LAN's record shows them.
    w.MemberSlots[1].forward->setChecked(true);
    w.MemberSlots[4].forward->setChecked(true);
    w.CheckBox32->setChecked(true);
    // Emptied after the record is switched on, so the page holds just what the receiver writes
    // from now on.
    w.RichEdit3->clear();
    lan.lan.clearSent();

    sendFrom(kB, kTextPort, "L1");
    // B's own datagram to A is on the same port, so whatever is addressed to A is dropped and the
    // forwards remain.
    std::vector<std::pair<std::string, std::string>> forwarded;
    for (const auto& s : sends(lan, kTextPort))
        if (s.first != kA)
            forwarded.push_back(s);
    EXPECT_EQ(forwarded, (std::vector<std::pair<std::string, std::string>>{{kC, "L1"}, {"192.168.1.15", "L1"}}));
    EXPECT_EQ(lastLine(*a), "L1");
    // Virtual time moves only when the clock is driven, so the time read after delivery is still
    // the one the record line was stamped with.
    const int now = a->w().services().timeOfDay().msSinceMidnight();
    EXPECT_NE(w.RichEdit3->Text().find(logs::recordLine(now, "[192.168.1.11]", "L1")), std::string::npos);

    // From C, the forward goes to slot 5 only: never back to its sender.
    lan.lan.clearSent();
    sendFrom(kC, kTextPort, "L2");
    forwarded.clear();
    for (const auto& s : sends(lan, kTextPort))
        if (s.first != kA)
            forwarded.push_back(s);
    EXPECT_EQ(forwarded, (std::vector<std::pair<std::string, std::string>>{{"192.168.1.15", "L2"}}));

    // Correction mode: held, not shown; still recorded and forwarded.
    w.CorrectionMode = true;
    lan.lan.clearSent();
    sendFrom(kB, kTextPort, "L3");
    // The display still ends with the line before, because "L3" went to the held lines of the
    // check palette instead.
    EXPECT_EQ(lastLine(*a), "L2");
    EXPECT_EQ(a->program->checkPaletteWindow().HeldLines->lines(), std::vector<std::string>{"L3"});
    EXPECT_NE(w.RichEdit3->Text().find("[192.168.1.11],L3"), std::string::npos);
    EXPECT_EQ(sends(lan, kTextPort).size(), 3u); // the raw host's and two forwards
    w.CorrectionMode = false;

    // Input off the LAN: nothing recorded, shown or forwarded.
    w.CheckBox22->setChecked(false);
    lan.lan.clearSent();
    const std::string page = w.RichEdit3->Text();
    sendFrom(kB, kTextPort, "L4");
    EXPECT_EQ(lastLine(*a), "L2");
    EXPECT_EQ(w.RichEdit3->Text(), page);
    // The single datagram is B's own, so A forwarded nothing.
    EXPECT_EQ(sends(lan, kTextPort).size(), 1u);
}

TEST_F(Exchange, ReceivedTextsGoToTheClipboardButNotTheEmptyLine)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox83->setChecked(true);
    sendFrom(kB, kTextPort, sj("あい"));
    EXPECT_EQ(a->clipboard.text(), sj("あい"));
    // The token for an empty line leaves the last real text on the clipboard. The "x" afterwards
    // shows that copying goes on and was not merely stopped by the token.
    sendFrom(kB, kTextPort, sj("$改行$"));
    EXPECT_EQ(a->clipboard.text(), sj("あい"));
    sendFrom(kB, kTextPort, "x");
    EXPECT_EQ(a->clipboard.text(), "x");
}

TEST_F(Exchange, SwitchingTheRecordOnAsksBeforeEmptyingThePage)
{
    older::Tvesk2e& w = a->w();
    w.RichEdit3->setText("old\r\n");
    // The answer is queued before the switch is checked, because the question is asked and
    // answered while setChecked runs.
    a->dialogs.answers.push_back(ui::MsgResult::No);
    w.CheckBox32->setChecked(true);
    EXPECT_EQ(a->dialogs.count(sj("説明ページを消去しますか？")), 1);
    EXPECT_EQ(w.RichEdit3->Text(), "old\r\n");
    // Switching off asks nothing: after two times on and one time off the question has been
    // counted twice.
    w.CheckBox32->setChecked(false);
    a->dialogs.answers.push_back(ui::MsgResult::Yes);
    w.CheckBox32->setChecked(true);
    EXPECT_EQ(w.RichEdit3->Text(), "");
    EXPECT_EQ(a->dialogs.count(sj("説明ページを消去しますか？")), 2);
}

// ---------------------------------------------------------------------------
// Rewrites

TEST_F(Exchange, ABlockShowsAtOnceUnderItsCorrectionMark)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox32->setChecked(true);
    w.RichEdit3->clear();
    sendFrom(kB, kTextPort, "L0");
    // Each line of a block is a datagram of its own, and "$null$" stands for an empty line within
    // it.
    for (const std::string& line : {std::string("R1"), std::string("$null$"), std::string("R3")})
        sendFrom(kB, kRewritePort, line);
    // Despite its wording this text serves as the end of a block: once it arrives, the collected
    // lines are shown. It is neither displayed nor recorded.
    sendFrom(kB, kRewritePort, sj("＜エラー＞行数違い！"));
    const std::vector<std::string> lines = w.RichEdit2->lines();
    ASSERT_GE(lines.size(), 4u);
    // The last four lines are the correction mark and the block of three. The empty line counts,
    // so the mark carries a 3.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"\x3c\x63\x72\x63\x74\x3a\x33\x3a\x3e\x33\x8d\x73\x8f\x43\x90\xb3", "R1", "", "R3"}));
    // At once: the scroll stands at the end.
    EXPECT_EQ(w.Screen.scroll().LineCount, w.RichEdit2->lineCount());
    EXPECT_EQ(w.Screen.scroll().ShownLine, w.RichEdit2->lineCount());
    const std::string page = w.RichEdit3->Text();
    // Counts the record entries by their mark. Three means that the empty line was recorded as
    // well and the end line was not.
    std::size_t n = 0;
    for (std::size_t at = page.find(sj("（送修正）")); at != std::string::npos; at = page.find(sj("（送修正）"), at + 1))
        ++n;
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(page.find(sj("＜エラー＞")), std::string::npos);

    // An undo after a rewrite reaches back to nothing.
    const std::string before = w.RichEdit2->Text();
    // Neither the rewritten lines nor the "L0" before them may come off.
    sendFrom(kB, kEditCommandPort, "undo");
    EXPECT_EQ(w.RichEdit2->Text(), before);
}

TEST_F(Exchange, InterleavedBlocksOfTwoSendersKeepTheirCounts)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox50->setChecked(true);
    const std::string end = sj("＜エラー＞行数違い！");
    // Lines are collected per sender: B sends two around C's one, and C ends first. A shared
    // collection would give C's block B's lines and the wrong count.
    sendFrom(kB, kRewritePort, "B1");
    sendFrom(kC, kRewritePort, "C1");
    sendFrom(kB, kRewritePort, "B2");
    sendFrom(kC, kRewritePort, end);
    sendFrom(kB, kRewritePort, end);
    // The mark line the first block left becomes the empty line above the
    // second.
    EXPECT_EQ(w.RichEdit2->Text(), lan::correctionMarkerLine(1) + "\r\nC1\r\n\r\n" + lan::correctionMarkerLine(2) +
                                       "\r\nB1\r\nB2\r\n" + sj("■") + "\r\n");
}

// ---------------------------------------------------------------------------
// Undo and the edit commands

TEST_F(Exchange, OnlyAnExactUndoTakesTheNewestTextOff)
{
    older::Tvesk2e& w = a->w();
    w.CheckBox19->setChecked(true);
    w.MemberSlots[1].forward->setChecked(true); // C
    sendFrom(kB, kTextPort, "L1");
    sendFrom(kB, kTextPort, "L2");
    lan.lan.clearSent();
    // The match is on the whole text, case and trailing space included. "del" and "cls" are known
    // commands, yet they leave this display alone.
    for (const std::string& ignored : {std::string("UNDO"), std::string("undo "), std::string("del"), std::string("cls")})
        sendFrom(kB, kEditCommandPort, ignored);
    EXPECT_EQ(buffer(*a), "L1\r\nL2\r\n");
    // "del" and "cls" are passed on; what is no command is not.
    std::vector<std::string> forwarded;
    // B's own datagrams go to A, so those addressed to C are A's forwards.
    for (const auto& s : sends(lan, kEditCommandPort))
        if (s.first == kC)
            forwarded.push_back(s.second);
    EXPECT_EQ(forwarded, (std::vector<std::string>{"del", "cls"}));

    // Takes off one text, the newest. "L1" is left on purpose, so that the undos below would be
    // visible if they took effect.
    sendFrom(kB, kEditCommandPort, "undo");
    EXPECT_EQ(buffer(*a), "L1\r\n");

    // Correction mode holds it in its place.
    w.CorrectionMode = true;
    sendFrom(kB, kEditCommandPort, "undo");
    EXPECT_EQ(buffer(*a), "L1\r\n");
    // The undo is queued among the held lines as a token, in order with any texts held there.
    EXPECT_EQ(a->program->checkPaletteWindow().HeldLines->lines(), std::vector<std::string>{"$undo$"});
    w.CorrectionMode = false;

    // Undo off: not even forwarded.
    w.CheckBox40->setChecked(false);
    lan.lan.clearSent();
    sendFrom(kB, kEditCommandPort, "undo");
    // Only B's datagram is in the record, although C's forward box is still checked.
    EXPECT_EQ(sends(lan, kEditCommandPort).size(), 1u);
    EXPECT_EQ(buffer(*a), "L1\r\n");
}

TEST_F(Exchange, SendToAllUndoGoesToTheChannel)
{
    // SendUndo goes to the broadcast address without CheckBox73 being touched here, unlike
    // SendInputLine, which addresses each member until that box is checked.
    a->w().SendUndo();
    settle();
    EXPECT_EQ(sends(lan, kEditCommandPort), (std::vector<std::pair<std::string, std::string>>{{"192.168.1.255", "undo"}}));
    EXPECT_EQ(a->w().Edit71->Text(), "192.168.1.255");
}

// ---------------------------------------------------------------------------
// Monitor texts

TEST_F(Exchange, AnEmptyInputTellsThePartnerAndTheMembersWhichKeyEmptiedIt)
{
    older::Tvesk2e& w = a->w();
    w.RichEdit1->clear();
    // The argument is the key code: 8 is Backspace, 13 Enter and 65 the letter A. With an empty
    // input, the key decides which token goes out.
    w.SendMonitorText(8);
    settle();
    EXPECT_EQ(sends(lan, kMonitorPort), (std::vector<std::pair<std::string, std::string>>{{kB, "$clear$"}}));
    // Members get the sender's address, a comma and the text, so that a receiver can find the row
    // to write. The partner's monitor text carries no address.
    const std::string erased = "192.168.1.10\x2c\x81\x9c\x8f\xc1\x8b\x8e\x81\x9c";
    EXPECT_EQ(sends(lan, kMemberMonitorPort),
              (std::vector<std::pair<std::string, std::string>>{{kB, erased}, {kC, erased}}));
    // The partner shows the clear mark for 500 ms.
    EXPECT_EQ(b->w().RichEdit27->Text(), sj("・"));
    // 499 ms is just before the end of the mark's time and 2 ms more is just past it, which pins
    // the 500 ms from both sides.
    lan.clock.advance(499);
    EXPECT_EQ(b->w().RichEdit27->Text(), sj("・"));
    lan.clock.advance(2);
    EXPECT_EQ(b->w().RichEdit27->Text(), "");

    lan.lan.clearSent();
    // Enter is reported as a line break, not as an erasure, and the partner and the members get
    // different tokens for it.
    w.SendMonitorText(13);
    settle();
    EXPECT_EQ(sends(lan, kMonitorPort), (std::vector<std::pair<std::string, std::string>>{{kB, "$null$"}}));
    EXPECT_EQ(sends(lan, kMemberMonitorPort)[0].second, "192.168.1.10," + sj("$改行$"));

    // A first line empty with text below counts as empty; the members are
    // fed without a partner too; C's row shows at B.
    lan.lan.clearSent();
    // Only the first line decides, so "abc" below it is not sent. Key 65 is not an erasing key, so
    // the members get the line break token. C has no partner, hence nothing on the monitor port.
    c->w().RichEdit1->setText("\r\nabc");
    c->w().SendMonitorText(65);
    settle();
    EXPECT_TRUE(sends(lan, kMonitorPort).empty());
    EXPECT_EQ(sends(lan, kMemberMonitorPort)[0].second, "192.168.1.12," + sj("$改行$"));

    lan.lan.clearSent();
    c->w().RichEdit1->setText(sj("あ"));
    c->w().SendMonitorText(65);
    settle();
    // C is at index 1 among B's slots, so its text shows in that row.
    EXPECT_EQ(b->program->eightPersonMonitorWindow().Rows[1].text->Text(), sj("あ"));
}

TEST_F(Exchange, AMonitorTextToTheMembersLeavesThePartnerTheTarget)
{
    // This text goes to every member over the monitor port, which otherwise carries the partner's
    // texts.
    a->w().SendMonitorToMembers("$set$x");
    settle();
    EXPECT_EQ(sends(lan, kMonitorPort),
              (std::vector<std::pair<std::string, std::string>>{{kB, "$set$x"}, {kC, "$set$x"}}));
    lan.lan.clearSent();
    // The next ordinary monitor text must reach B alone. If sending to the members left the last
    // address as the target, it would go to C.
    a->w().RichEdit1->setText("abc");
    a->w().SendMonitorText(65);
    settle();
    EXPECT_EQ(sends(lan, kMonitorPort), (std::vector<std::pair<std::string, std::string>>{{kB, "abc"}}));
    EXPECT_EQ(b->w().RichEdit27->Text(), "abc");
}

// ---------------------------------------------------------------------------
// The partner's interventions

TEST_F(Exchange, ErasingFromThePartnerEmptiesTheInputAndIsAcknowledged)
{
    older::Tvesk2e& w = a->w();
    w.RichEdit1->setText("abc");
    sendFrom(kB, kMonitorPort, "$kese$");
    const auto& sent = lan.lan.sent();
    std::vector<std::pair<int, std::string>> out;
    // Kept to what A sent, since B's command is in the record too. The ports stay in the list
    // because the order across them matters: the partner and the members learn of the empty input
    // first, and the acknowledgement "$osekai$" goes last.
    for (const net::SentRecord& r : sent)
        if (r.fromAddress == kA)
            out.push_back({r.toPort, r.toAddress + " " + r.bytes});
    const std::string erased = "192.168.1.10," + sj("●消去●");
    EXPECT_EQ(out, (std::vector<std::pair<int, std::string>>{{kMonitorPort, kB + " $clear$"},
                                                            {kMemberMonitorPort, kB + " " + erased},
                                                            {kMemberMonitorPort, kC + " " + erased},
                                                            {kMonitorPort, kB + " $osekai$"}}));
    EXPECT_EQ(w.RichEdit1->Text(), "");
    // Erasing also puts the input method into Hiragana, ready for the next entry.
    EXPECT_EQ(ui::imeMode(*w.RichEdit1), ui::ImeMode::Hiragana);
    EXPECT_EQ(w.Panel22->color(), ui::clRed);
    // B flashed on the acknowledgement too.
    EXPECT_EQ(b->w().Panel1->color(), ui::clRed);
    // The flash lasts 2000 ms: still red at 1999, back to the normal face colour at 2001.
    lan.clock.advance(1999);
    EXPECT_EQ(w.Panel23->color(), ui::clRed);
    lan.clock.advance(2);
    EXPECT_EQ(w.Panel23->color(), ui::clBtnFace);
    EXPECT_EQ(w.Panel1->color(), ui::clBtnFace);

    // On the corrector's PC the input stays; the same three go out.
    w.CheckBox70->setChecked(true);
    w.RichEdit1->setText("abc");
    lan.lan.clearSent();
    sendFrom(kB, kMonitorPort, "$kese$");
    EXPECT_EQ(w.RichEdit1->Text(), "abc");
    EXPECT_EQ(sends(lan, kMonitorPort).back().second, "$osekai$");
    EXPECT_EQ(sends(lan, kMonitorPort).size(), 3u); // B's, "abc", "$osekai$"
}

TEST_F(Exchange, PushCommitsAndCopyInsertsAtTheCaret)
{
    older::Tvesk2e& w = a->w();
    w.RichEdit1->setText("abc");
    // Acts as if the line had been entered at A: it reaches the members, the input is emptied and
    // the partner gets the acknowledgement.
    sendFrom(kB, kMonitorPort, "$push$");
    EXPECT_EQ(lastLine(*b), "abc");
    EXPECT_EQ(lastLine(*c), "abc");
    EXPECT_EQ(w.RichEdit1->Text(), "");
    EXPECT_EQ(sends(lan, kMonitorPort).back().second, "$osekai$");

    // The partner's input as last shown goes in at the caret; the
    // selection stays text.
    sendFrom(kB, kMonitorPort, "XY");
    w.RichEdit1->setText("1234");
    // "23" is selected, with the caret position at 1. Inserting there gives "1XY234", whereas
    // replacing the selection would give "1XY4".
    w.RichEdit1->setSelStart(1);
    w.RichEdit1->setSelLength(2);
    lan.lan.clearSent();
    sendFrom(kB, kMonitorPort, "$copy$");
    EXPECT_EQ(w.RichEdit1->Text(), "1XY234");
    // Unlike erasing and pushing, copying is not acknowledged.
    for (const auto& m : sends(lan, kMonitorPort))
        EXPECT_NE(m.second, "$osekai$");
}

TEST_F(Exchange, InterventionsFromAnyoneButThePartnerOrOnADisplayPcDoNothing)
{
    older::Tvesk2e& w = a->w();
    w.RichEdit1->setText("abc");
    // C is a member but not A's partner, so each token must be dropped entirely: no answer, no
    // change to the input, and not shown as monitor text either.
    for (const char* token : {"$kese$", "$push$", "$undo$", "$copy$", "$osekai$"}) {
        lan.lan.clearSent();
        sendFrom(kC, kMonitorPort, token);
        EXPECT_EQ(sends(lan, kMonitorPort).size(), 1u) << token; // C's own
        EXPECT_EQ(w.RichEdit1->Text(), "abc") << token;
        EXPECT_EQ(w.RichEdit27->Text(), sj("モニター部")) << token;
    }
    EXPECT_EQ(w.Panel1->color(), ui::clBtnFace);
    EXPECT_EQ(ui::imeModeRequests(*w.RichEdit1), 0);
    // Now the sender is the partner, but with InputterMode 0 the commands are ignored all the
    // same. The two datagrams counted are B's own.
    w.InputterMode = 0;
    lan.lan.clearSent();
    sendFrom(kB, kMonitorPort, "$kese$");
    sendFrom(kB, kMonitorPort, "$undo$");
    EXPECT_EQ(sends(lan, kMonitorPort).size(), 2u);
    EXPECT_EQ(w.RichEdit1->Text(), "abc");
    EXPECT_EQ(w.UndoLastInputCalls, 0);
    // Back in a mode that accepts interventions, the same undo gets through, so it was the mode
    // that held it back.
    w.InputterMode = 2;
    sendFrom(kB, kMonitorPort, "$undo$");
    EXPECT_EQ(w.UndoLastInputCalls, 1);
}

// ---------------------------------------------------------------------------
// Remote settings

TEST_F(Exchange, SettingsComeFromThePartnerAndTheScrollBoostFromAnyMember)
{
    older::Tvesk2e& w = a->w();
    // The header opens a batch. The memo keeps each line without its five-character "$set$"
    // prefix, which is what substr(5) takes off in the expectations.
    const std::string header = "$set$" + sj("999:＜番号付き表示設定ファイル２＞");
    const std::string refused = sj("表示設定受信拒否：");
    // Refusals are read from the record page. The count runs through the whole test, so each later
    // expectation includes the earlier ones.
    auto refusals = [&] {
        const std::string page = w.RichEdit3->Text();
        int n = 0;
        for (std::size_t at = page.find(refused); at != std::string::npos; at = page.find(refused, at + 1))
            ++n;
        return n;
    };
    sendFrom(kB, kMonitorPort, "$send$");
    EXPECT_EQ(w.StartSendAllSettingsCalls, 1);
    // Asking for the settings is the partner's right too: C's request starts nothing and leaves a
    // refusal line.
    sendFrom(kC, kMonitorPort, "$send$");
    EXPECT_EQ(w.StartSendAllSettingsCalls, 1);
    EXPECT_EQ(refusals(), 1);

    // A lost end, then a new header: only the new batch.
    for (const std::string& d : {header, std::string("$set$010:1:old"), header, std::string("$set$011:2:new"),
                                 std::string("$end$")})
        sendFrom(kB, kMonitorPort, d);
    EXPECT_EQ(w.SettingsMemo->lines(), (std::vector<std::string>{header.substr(5), "011:2:new"}));
    EXPECT_EQ(w.RichEdit27->Text(), sj("モニター部"));

    // C's scroll boost is taken; a batch with more is refused whole.
    for (const std::string& d : {header, std::string("$set$137:4:boost"), std::string("$end$")})
        sendFrom(kC, kMonitorPort, d);
    EXPECT_EQ(w.SettingsMemo->lines(), (std::vector<std::string>{header.substr(5), "137:4:boost"}));
    // The added setting 010 spoils the whole batch, the permitted 137 included. The memo keeps the
    // batch before it, and the refusal is counted once, not once per line.
    for (const std::string& d : {header, std::string("$set$137:4:boost"), std::string("$set$010:1:x"),
                                 std::string("$end$")})
        sendFrom(kC, kMonitorPort, d);
    EXPECT_EQ(w.SettingsMemo->lines(), (std::vector<std::string>{header.substr(5), "137:4:boost"}));
    EXPECT_EQ(refusals(), 2);
}

TEST_F(Exchange, AMembersRowIsWrittenOnlyByThatMember)
{
    older::TForm2& monitor = a->program->eightPersonMonitorWindow();
    // B names C's address in the text. The row is written only when the address in the text
    // matches the datagram's sender, so it stays empty until C itself sends the same bytes.
    sendFrom(kB, kMemberMonitorPort, "192.168.1.12," + sj("あ"));
    EXPECT_EQ(monitor.Rows[1].text->Text(), "");
    sendFrom(kC, kMemberMonitorPort, "192.168.1.12," + sj("あ"));
    EXPECT_EQ(monitor.Rows[1].text->Text(), sj("あ"));
}

} // namespace
} // namespace mirelo::testing
