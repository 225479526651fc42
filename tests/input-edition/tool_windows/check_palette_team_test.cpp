// A checking team on one LAN: three inputters send their lines to the check
// palette of one checker, who pushes them to two display editions; the
// inputters watch the slots on their correction monitors. Two linked
// palettes share their slots through one main corrector.
#include "fixtures.h"

#include "../../display-edition/station.h"

#include <QTest>

#include <algorithm>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// The tests sort the sent datagrams by these ports: kText carries lines for display, kMonitor the
// slot updates for the correction monitors, and kLink the updates between linked palettes.
constexpr int kText = 6711, kMonitor = 6732, kLink = 6717;

// Enters the addresses as a station's members, in the order given and each switched on with true.
// Any station type will do whose w() has MemberSlots.
template <class S>
void membersOf(S& s, const std::vector<std::string>& addresses)
{
    std::vector<std::pair<std::string, bool>> slots;
    for (const std::string& a : addresses)
        slots.emplace_back(a, true);
    setMemberSlots([&s](int k) -> lan::MemberSlotView& { return s.w().MemberSlots[static_cast<std::size_t>(k)]; },
                   slots);
}

// The checker has the displays and the inputters as members, but an inputter has only the checker.
// A line can therefore get to a display only by way of the checker's palette.
struct Team : ::testing::Test {
    // Declared before the stations that are built on it, so it is destroyed after them.
    Lan lan;
    InputStation checker{lan, "C", {"192.168.1.10/24"}};
    InputStation i1{lan, "I1", {"192.168.1.11/24"}};
    InputStation i2{lan, "I2", {"192.168.1.12/24"}};
    InputStation i3{lan, "I3", {"192.168.1.13/24"}};
    Station d1{lan, "D1", {"192.168.1.20/24"}};
    Station d2{lan, "D2", {"192.168.1.21/24"}};
    std::vector<InputStation*> inputters{&i1, &i2, &i3};

    void SetUp() override
    {
        for (InputStation* s : {&checker, &i1, &i2, &i3})
            ASSERT_TRUE(s->start(lan.clock));
        ASSERT_TRUE(d1.start(lan.clock));
        ASSERT_TRUE(d2.start(lan.clock));
        // Time moves only when the test moves it. Start-up work is given its time and drained
        // here, before the members are entered.
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        lan.clock.advance(1000);
        lan.clock.runUntilIdle();
        membersOf(checker, {"192.168.1.20", "192.168.1.21", "192.168.1.11", "192.168.1.12", "192.168.1.13"});
        for (InputStation* i : inputters) {
            membersOf(*i, {"192.168.1.10"});
            // Palette sending: the inputter's lines go to the checker's palette and not straight
            // to a display.
            i->w().CheckBox21->setChecked(true);
            // An inputter's monitor takes slot updates only while it is shown; hidden, it would
            // keep its old texts.
            i->program->correctionMonitorWindow().Show();
        }
        // A hidden palette files no lines, so it must be open before the first inputter sends.
        checker.program->checkPaletteWindow().Show();
        lan.clock.runUntilIdle();
    }
    Lines shownAt(const Station& d) { return paragraphs(d.w().RichEdit2->Text()); }
    // Compares whole paragraphs, so a line that was run together with another does not count.
    static long count(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }
};

TEST_F(Team, InputtersLinesWaitInTheSlotsUntilTheCheckerPushesThem)
{
    const Lines lines = {sj("一番目の行"), sj("二番目の行"), sj("三番目の行")};
    for (std::size_t k = 0; k < inputters.size(); ++k) {
        inputters[k]->w().RichEdit1->setText(lines[k]);
        inputters[k]->w().CommitInputPart();
        // Each line is delivered before the next is sent, which fixes the order in which the slots
        // are taken.
        lan.clock.runUntilIdle();
    }
    input::TFkakunin& pal = checker.program->checkPaletteWindow();
    EXPECT_EQ(pal.slotTexts(), (input::palette::SlotTexts{lines[0], lines[1], lines[2], "", "", ""}));
    for (const Station* d : {&d1, &d2})
        for (const std::string& l : lines)
            EXPECT_EQ(count(shownAt(*d), l), 0) << "not before the check";
    // Each inputter's monitor follows the slots.
    EXPECT_EQ(i1.program->checkPaletteWindow().MonitorSlotTexts[2], lines[2]);

    lan.lan.clearSent();
    // Return is always pressed in slot 1: each push closes the gap, so the next line has moved up
    // there by the following round.
    for (int push = 0; push < 3; ++push) {
        QTest::keyClick(pal.slot(1).widget(), Qt::Key_Return);
        lan.clock.runUntilIdle();
    }
    for (const Station* d : {&d1, &d2}) {
        const Lines shown = shownAt(*d);
        std::vector<std::ptrdiff_t> at;
        for (const std::string& l : lines) {
            EXPECT_EQ(count(shown, l), 1) << "exactly once";
            // Keeps the paragraph number where the line was found; rising numbers then mean that
            // the display got the lines in the order they were pushed.
            at.push_back(std::find(shown.begin(), shown.end(), l) - shown.begin());
        }
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << "in push order";
    }
    // To each inputter the slot updates of the first push go before its
    // line.
    const std::vector<net::SentRecord> sent = lan.lan.sent();
    for (const char* to : {"192.168.1.11", "192.168.1.12", "192.168.1.13"}) {
        Lines seen;
        for (const net::SentRecord& r : sent)
            if (r.toAddress == to && (r.toPort == kMonitor || r.toPort == kText))
                seen.push_back((r.toPort == kText ? "text " : "monitor ") + r.bytes);
        // The comparison below takes the first six entries, so there must be at least that many.
        ASSERT_GE(seen.size(), 6U) << to;
        // The first push empties slot 1 and packing refills it from slot 2, then slot 2 from slot
        // 3, which leaves slot 3 empty. Only then does the line itself go out. The moved texts end
        // in a break in their slots, but an update leaves breaks out.
        EXPECT_EQ(Lines(seen.begin(), seen.begin() + 6),
                  (Lines{"monitor 1,", "monitor 1," + lines[1], "monitor 2,", "monitor 2," + lines[2], "monitor 3,",
                         "text " + lines[0]}))
            << to;
    }
    EXPECT_EQ(pal.slotTexts(), (input::palette::SlotTexts{}));
}

TEST_F(Team, LinkedPalettesShareTheirSlotsThroughOneMainCorrector)
{
    // A second checker, linked with the first, which is the main corrector.
    InputStation other{lan, "C2", {"192.168.1.14/24"}};
    ASSERT_TRUE(other.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    membersOf(checker, {"192.168.1.14", "192.168.1.11"});
    membersOf(other, {"192.168.1.10", "192.168.1.11"});
    // The inputter has both checkers as members, so its line goes to both palettes. If both filed
    // it, it would stand there twice.
    membersOf(i1, {"192.168.1.10", "192.168.1.14"});
    for (InputStation* c : {&checker, &other}) {
        // Link mode, which both palettes need. CheckBox31 below makes the first checker the main
        // corrector, the only one of the two that files received lines.
        c->w().CheckBox30->setChecked(true);
        c->program->checkPaletteWindow().Show();
    }
    checker.w().CheckBox31->setChecked(true);
    lan.clock.runUntilIdle();

    i1.w().RichEdit1->setText("line");
    i1.w().CommitInputPart();
    lan.clock.runUntilIdle();
    input::TFkakunin& main = checker.program->checkPaletteWindow();
    input::TFkakunin& second = other.program->checkPaletteWindow();
    EXPECT_EQ(main.slotTexts(), (input::palette::SlotTexts{"line", "", "", "", "", ""}));
    EXPECT_EQ(second.slotTexts(), main.slotTexts()) << "one slot through the link, not a second line";

    // Typing at the second palette mirrors at each key release, one link
    // datagram a change, none sent back.
    lan.lan.clearSent();
    // The caret goes behind the four letters, so the typed x makes "linex".
    second.slot(1).setSelStart(4);
    QTest::keyClick(second.slot(1).widget(), Qt::Key_X);
    lan.clock.runUntilIdle();
    EXPECT_EQ(main.slot(1).Text(), "linex");
    Lines fromSecond;
    // An echo would show here as a link datagram from the first checker. The second palette has
    // the inputter as a member too, so only what goes to the main checker is collected.
    for (const net::SentRecord& r : sentTo(lan, kLink)) {
        EXPECT_EQ(r.fromAddress, "192.168.1.14") << "the linked write is not echoed";
        if (r.toAddress == "192.168.1.10")
            fromSecond.push_back(r.bytes);
    }
    EXPECT_EQ(fromSecond, (Lines{"1,linex", "1,linex"})) << "the change, and the key's release";
    // The linked write still reached the inputter's monitor.
    bool monitored = false;
    // Looks for the update from the first checker's address: the typing happened at the second
    // palette, yet the main one passes the change on to the inputter as well.
    for (const net::SentRecord& r : sentTo(lan, kMonitor))
        monitored = monitored ||
                    (r.fromAddress == "192.168.1.10" && r.toAddress == "192.168.1.11" && r.bytes == "1,linex");
    EXPECT_TRUE(monitored);
}

TEST_F(Team, ALineTheSlotCannotHoldWholeIsCutSoThatItsUpdatesStillReachEveryone)
{
    // A linked second checker; the checker is the main corrector. A peer
    // of the team sends the longest line the palette port takes: in clear
    // 1023 bytes, enciphered a line of 765 (1020 on the wire).
    InputStation other{lan, "C2", {"192.168.1.14/24"}};
    ASSERT_TRUE(other.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    RawHost peer{lan, "192.168.1.99"};
    // Only the first checker has the peer as a member, so the second palette can get the line
    // through the link alone.
    membersOf(checker, {"192.168.1.14", "192.168.1.11", "192.168.1.99"});
    membersOf(other, {"192.168.1.10", "192.168.1.11"});
    membersOf(i1, {"192.168.1.10", "192.168.1.14"});
    for (InputStation* c : {&checker, &other}) {
        c->w().CheckBox30->setChecked(true);
        c->program->checkPaletteWindow().Show();
    }
    checker.w().CheckBox31->setChecked(true);
    input::TFkakunin& main = checker.program->checkPaletteWindow();
    input::TFkakunin& second = other.program->checkPaletteWindow();
    input::TFkakunin& atInputter = i1.program->checkPaletteWindow();
    lan.clock.runUntilIdle();

    for (const bool cipher : {false, true}) {
        SCOPED_TRACE(cipher ? "cipher on" : "cipher off");
        // The switch is set alike on all three stations, since an enciphered update can be read
        // only by a station that deciphers.
        for (InputStation* s : {&checker, &other, &i1})
            s->w().CheckBox42->setChecked(cipher);
        // Two bytes, then double-byte characters: 763 bytes would split one.
        const std::size_t longest = cipher ? 765 : 1023;
        std::string line = "ab";
        // After "ab" the characters take two bytes each, so the text stops at 1022 or 764 bytes; a
        // single x then brings it to the odd length wanted.
        while (line.size() + 2 <= longest)
            line += sj("字");
        line += std::string(longest - line.size(), 'x');
        ASSERT_EQ(line.size(), longest);
        // The peer is a bare host without a main window, so the checker's own enciphering prepares
        // its datagram.
        const std::string datagram = cipher ? checker.w().EncryptIfEnabled(line) : line;
        ASSERT_LT(datagram.size(), 1024u);
        lan.lan.clearSent();
        peer.send(6730, datagram);

        // "ab" and 380 characters make 2 + 760 = 762 bytes; one more character would end at 764,
        // past 763. That limit leaves room for the "1," of an update: 2 + 763 = 765, the longest
        // line that still fits when enciphered. It is the same with the cipher off.
        const std::string held = line.substr(0, 762);
        EXPECT_EQ(main.slot(1).Text(), held) << "cut before the character that would pass 763 bytes";
        EXPECT_EQ(second.slot(1).Text(), held) << "the linked palette has it";
        EXPECT_EQ(atInputter.MonitorSlotTexts[0], held) << "the correction monitor has it";
        // Each update has to stay under 1024 bytes on the wire, or the receiver would drop it and
        // the palettes would drift apart.
        for (const int port : {kMonitor, kLink})
            for (const net::SentRecord& r : sentTo(lan, port))
                EXPECT_LT(r.bytes.size(), 1024u) << port;

        // Emptied for the next round (Esc in link mode packs nothing).
        QTest::keyClick(main.slot(1).widget(), Qt::Key_Escape);
        lan.clock.runUntilIdle();
        // The next round expects its line in slot 1 of both palettes, so both must be empty again.
        // The second is emptied through the link.
        ASSERT_EQ(second.slot(1).Text(), "");
    }
}

} // namespace
} // namespace mirelo::testing
