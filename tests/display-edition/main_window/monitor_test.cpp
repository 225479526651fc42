// The live monitors of the unfinished input between two paired members:
// the partner's monitor part and the sender's row of the eight-person
// monitor, with the cipher and the receivers' drop limits.
#include "fixtures.h"
#include "../../platform/ui/key_events.h"

#include <gtest/gtest.h>

#include <memory>

namespace mirelo::testing {
namespace {

constexpr int kMonitorPort = 6712;
constexpr int kMemberMonitorPort = 6721;
using ui::kVkBack, ui::kVkEscape, ui::kVkShift;

// B (192.168.1.10) settled alone, then A (192.168.1.11) started: A finds B
// as its only member and pairs with it; each is the other's slot 1.
struct Pair : PairedDisplays {
    display::TForm2& bMonitor() { return bStation.program->eightPersonMonitorWindow(); }
    ui::Edit& bRowOfA() { return *bMonitor().textCells[0]; }

    // A's input part holds text and a key is released.
    void aTypes(const std::string& text, int key)
    {
        a().RichEdit1->setText(text);
        a().RichEdit1KeyUp(key);
        lan.clock.runUntilIdle();
    }
    // A raw datagram from A's socket of a port to B.
    void aSendsRaw(net::UdpSocket& socket, const std::string& bytes)
    {
        socket.setRemoteHost("192.168.1.10");
        socket.SendBuffer(bytes);
        lan.clock.runUntilIdle();
    }
};

TEST_F(Pair, ATypedCharacterReachesThePartnersMonitorAndTheMembersRow)
{
    aTypes(sj("あ"), 'A');
    const auto monitor = sentTo(lan, kMonitorPort);
    ASSERT_EQ(monitor.size(), 1u);
    EXPECT_EQ(monitor[0].toAddress, "192.168.1.10");
    EXPECT_EQ(monitor[0].bytes, sj("あ"));
    const auto member = sentTo(lan, kMemberMonitorPort);
    ASSERT_EQ(member.size(), 1u);
    EXPECT_EQ(member[0].toAddress, "192.168.1.10");
    EXPECT_EQ(member[0].bytes, "192.168.1.11," + sj("あ"));

    EXPECT_EQ(b().RichEdit27->Text(), sj("あ"));
    EXPECT_EQ(bRowOfA().Text(), sj("あ"));
    // The other way round works too.
    b().RichEdit1->setText("xy");
    b().RichEdit1KeyUp('Y');
    lan.clock.runUntilIdle();
    EXPECT_EQ(a().RichEdit27->Text(), "xy");
}

// Keys that type punctuation, symbols or kana, keys held with a modifier and
// keys that type nothing: each release through the input part's widget
// sends the partner the input as it now stands, without waiting for the
// next letter.
TEST_F(Pair, EveryKeyReleasedInTheInputPartFeedsThePartnersMonitorAtOnce)
{
    a().RichEdit1->clear();
    QWidget* box = a().RichEdit1->widget();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::string input; // A's input part after the key
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), "a"},
        {0x3001, Qt::NoModifier, QStringLiteral("、"), "a" + sj("、")},
        {0x3002, Qt::NoModifier, QStringLiteral("。"), "a" + sj("、。")},
        {Qt::Key_Period, Qt::NoModifier, QStringLiteral("."), "a" + sj("、。") + "."},
        {Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"), "a" + sj("、。") + ".!"},
        {0xFF71, Qt::NoModifier, QStringLiteral("ｱ"), "a" + sj("、。") + ".!" + sj("ｱ")},
        {Qt::Key_Hiragana_Katakana, Qt::NoModifier, QString(), "a" + sj("、。") + ".!" + sj("ｱ")},
        {Qt::Key_Left, Qt::ControlModifier, QString(), "a" + sj("、。") + ".!" + sj("ｱ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        lan.lan.clearSent();
        mirelo::testing::keyClick(box, c.key, c.modifiers, c.text);
        lan.clock.runUntilIdle();
        ASSERT_EQ(a().RichEdit1->Text(), c.input);
        const auto monitor = sentTo(lan, kMonitorPort);
        // The key's release, then the modifier's.
        ASSERT_EQ(monitor.size(), c.modifiers == Qt::NoModifier ? 1u : 2u);
        EXPECT_EQ(monitor[0].bytes, c.input);
        EXPECT_EQ(b().RichEdit27->Text(), c.input);
        EXPECT_EQ(bRowOfA().Text(), c.input);
    }
}

TEST_F(Pair, MultiLineInputGoesWholeAndTheEndSwitchesPutTheCaretLast)
{
    const std::string text = "first,line\r\nsecond";
    b().CheckBox55->setChecked(true);
    b().CheckBox56->setChecked(true);
    aTypes(text, 'D');
    EXPECT_EQ(b().RichEdit27->Text(), text);
    EXPECT_EQ(b().RichEdit27->SelStart(), static_cast<int>(text.size()));
    // The row keeps everything after the first comma.
    EXPECT_EQ(bRowOfA().Text(), text);
    EXPECT_EQ(bRowOfA().SelStart(), static_cast<int>(text.size()));
}

// An empty first line: what the partner's monitor part and the member's
// row show for the released key, with the row switch off and on.
TEST_F(Pair, AnEmptyFirstLineSendsTheTokenOfTheReleasedKey)
{
    struct Case {
        int key;
        bool rowSwitch;
        std::string wire; // to the partner
        std::string monitorPart;
        std::string row;
    };
    const Case cases[] = {
        {kVkBack, false, "$clear$", sj("・消去・"), sj("・消去・")},
        {kVkEscape, false, "$clear$", sj("・消去・"), sj("・消去・")},
        {kVkShift, false, "$null$", "", sj("$改行$")},
        // The display edition's erase text is not one the rows blank.
        {kVkBack, true, "$clear$", sj("・消去・"), sj("・消去・")},
        {kVkShift, true, "$null$", "", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SCOPED_TRACE(c.rowSwitch);
        bMonitor().CheckBox1->setChecked(c.rowSwitch);
        aTypes("old", 'O');
        lan.lan.clearSent();
        aTypes("", c.key);
        const auto monitor = sentTo(lan, kMonitorPort);
        ASSERT_EQ(monitor.size(), 1u);
        EXPECT_EQ(monitor[0].bytes, c.wire);
        EXPECT_EQ(b().RichEdit27->Text(), c.monitorPart);
        EXPECT_EQ(bRowOfA().Text(), c.row);
    }
    // A first line that is empty above a second one counts as empty.
    lan.lan.clearSent();
    aTypes("\r\nsecond", 'S');
    ASSERT_EQ(sentTo(lan, kMonitorPort).size(), 1u);
    EXPECT_EQ(sentTo(lan, kMonitorPort)[0].bytes, "$null$");
}

TEST_F(Pair, TheInputEditionsEraseTextIsBlankedOnlyWithTheRowSwitch)
{
    const std::string erase = "192.168.1.11," + sj("●消去●");
    aSendsRaw(*a().NMUDP7, erase);
    EXPECT_EQ(bRowOfA().Text(), sj("●消去●"));
    bMonitor().CheckBox1->setChecked(true);
    aSendsRaw(*a().NMUDP7, erase);
    EXPECT_EQ(bRowOfA().Text(), " ");
}

TEST_F(Pair, WithTheCipherOnBothEndsTheWireIsEncipheredAndTheTextArrives)
{
    for (display::Tvesk2e* w : {&a(), &b()})
        w->CheckBox42->setChecked(true);
    aTypes(sj("字幕"), 'A');
    const auto monitor = sentTo(lan, kMonitorPort);
    const auto member = sentTo(lan, kMemberMonitorPort);
    ASSERT_EQ(monitor.size(), 1u);
    ASSERT_EQ(member.size(), 1u);
    EXPECT_EQ(monitor[0].bytes.find(sj("字幕")), std::string::npos);
    EXPECT_EQ(member[0].bytes.find("192.168.1.11"), std::string::npos);
    EXPECT_EQ(b().RichEdit27->Text(), sj("字幕"));
    EXPECT_EQ(bRowOfA().Text(), sj("字幕"));

    // The tokens are enciphered as well.
    aTypes("", kVkBack);
    EXPECT_EQ(b().RichEdit27->Text(), sj("・消去・"));
    EXPECT_EQ(bRowOfA().Text(), sj("・消去・"));
}

TEST_F(Pair, DatagramsOfTheDropLimitAreIgnoredAndOneByteLessIsShown)
{
    aSendsRaw(*a().NMUDP2, std::string(1024, 'x'));
    EXPECT_TRUE(b().RichEdit27->Text().empty());
    aSendsRaw(*a().NMUDP2, std::string(1023, 'y'));
    EXPECT_EQ(b().RichEdit27->Text(), std::string(1023, 'y'));

    const std::string head = "192.168.1.11,";
    aSendsRaw(*a().NMUDP7, head + std::string(1024 - head.size(), 'x'));
    EXPECT_TRUE(bRowOfA().Text().empty());
    aSendsRaw(*a().NMUDP7, head + std::string(1023 - head.size(), 'y'));
    EXPECT_EQ(bRowOfA().Text(), std::string(1023 - head.size(), 'y'));
}

TEST_F(Pair, MemberTextsFromUnknownAddressesOrWithoutCommaAreDropped)
{
    aSendsRaw(*a().NMUDP7, "192.168.1.99,stranger");
    aSendsRaw(*a().NMUDP7, "192.168.1.11");
    aSendsRaw(*a().NMUDP7, "no comma at all");
    for (ui::Edit* cell : bMonitor().textCells)
        EXPECT_TRUE(cell->Text().empty());
    // The receiver reads the address from the text, not from the datagram.
    aSendsRaw(*a().NMUDP7, "192.168.1.11,a,b,c");
    EXPECT_EQ(bRowOfA().Text(), "a,b,c");
}

TEST_F(Pair, TheSettingsMessagesOfTheMonitorPortAreNotShown)
{
    aTypes("kept", 'K');
    for (const std::string m : {"$send$", "$set$,801,2", "$end$"})
        aSendsRaw(*a().NMUDP2, m);
    EXPECT_EQ(b().RichEdit27->Text(), "kept");
}

TEST_F(Pair, MemberMonitoringOffStopsSendingAndReceiving)
{
    a().CheckBox12->setChecked(false);
    aTypes("a", 'A');
    EXPECT_TRUE(sentTo(lan, kMemberMonitorPort).empty());
    EXPECT_EQ(sentTo(lan, kMonitorPort).size(), 1u);

    a().CheckBox12->setChecked(true);
    b().CheckBox12->setChecked(false);
    aTypes("b", 'B');
    EXPECT_EQ(sentTo(lan, kMemberMonitorPort).size(), 1u);
    EXPECT_TRUE(bRowOfA().Text().empty());

    // Without a partner only the members are fed.
    lan.lan.clearSent();
    a().MemberTable.HasPartner = false;
    aTypes("c", 'C');
    EXPECT_TRUE(sentTo(lan, kMonitorPort).empty());
    EXPECT_EQ(sentTo(lan, kMemberMonitorPort).size(), 1u);
}

} // namespace
} // namespace mirelo::testing
