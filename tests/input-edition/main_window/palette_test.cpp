// Palette sending, send-to-all and the window switches of "補助Ｗ": where a
// committed input goes, what the switches tick and hide, and which senders
// the text port refuses while the whole channel is addressed.
#include "fixtures.h"

#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kText = 6711, kEdit = 6723, kPalette = 6730;

struct Members : SettledInput {
    void SetUp() override
    {
        SettledInput::SetUp();
        // Slots 1, 3, 4 and 6 are members; 2 and 5 hold an address only.
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.21", true},
                        {"192.168.1.22", false},
                        {"192.168.1.23", true},
                        {"192.168.1.24", true},
                        {"192.168.1.25", false},
                        {"192.168.1.26", true}});
        lan.lan.clearSent();
    }
    void cipherOn()
    {
        w().CheckBox42->setChecked(true);
        w().LanStation.setPassPhrase("phrase");
        a.dialogs.clear();
    }
    std::vector<std::string> addressesOf(const std::vector<net::SentRecord>& sent)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sent)
            out.push_back(r.toAddress);
        return out;
    }
};

TEST_F(Members, PaletteLinesGoToTheTickedMembersInSlotOrderThroughThePaletteSocket)
{
    const std::vector<std::string> ticked = {"192.168.1.21", "192.168.1.23", "192.168.1.24", "192.168.1.26"};
    const std::string line = sj("確認してから流す行");
    for (const bool cipher : {false, true}) {
        SCOPED_TRACE(cipher ? "cipher on" : "cipher off");
        if (cipher)
            cipherOn();
        lan.lan.clearSent();
        w().SendTextToPalette(line);
        const std::vector<net::SentRecord> sent = lan.lan.sent();
        EXPECT_EQ(addressesOf(sent), ticked) << "nothing else, and nothing to 127.0.0.1";
        const std::string expected = cipher ? w().LanStation.encipher(line) : line;
        for (const net::SentRecord& r : sent) {
            EXPECT_EQ(r.toPort, kPalette);
            EXPECT_EQ(r.fromPort, kPalette) << "the check palette window's socket";
            EXPECT_EQ(r.bytes, expected);
        }
        if (cipher) {
            EXPECT_NE(expected, line);
            EXPECT_EQ(w().LanStation.decipher(sent.front().bytes), line);
        }
    }
    EXPECT_EQ(w().LanStation.socket(lan::PortRole::Palette), p().checkPaletteWindow().NMUDP1);
}

TEST_F(Members, PaletteSendingWithNoMemberSendsNothing)
{
    for (input::MemberSlot& s : w().MemberSlots)
        s.setMember(false);
    w().SendTextToPalette("x");
    EXPECT_TRUE(lan.lan.sent().empty());
}

// A commit in palette mode leaves only as palette lines; locally it enters
// the line history and nothing else.
TEST_F(Members, PaletteModeCommitOnlyEntersTheLineHistoryHere)
{
    cipherOn();
    w().CheckBox21->setChecked(true);
    const std::string buffer = w().RichEdit2->Text();
    lan.lan.clearSent();
    const std::string line = sj("パレットへ");
    EXPECT_FALSE(w().SendInputLine(line));
    EXPECT_EQ(addressesOf(sentTo(lan, kPalette)),
              (std::vector<std::string>{"192.168.1.21", "192.168.1.23", "192.168.1.24", "192.168.1.26"}));
    for (const net::SentRecord& r : sentTo(lan, kPalette))
        EXPECT_EQ(r.bytes, w().LanStation.encipher(line));
    EXPECT_TRUE(sentTo(lan, kText).empty());
    EXPECT_EQ(w().RichEdit2->Text(), buffer);
    EXPECT_EQ(w().Screen.buffer().LineHistory[0], line);
}

// A send-to-all commit is broadcast; the commit itself shows it here only
// with the local echo ticked (the broadcast that comes back to this PC is
// delivered later, as to every other).
TEST_F(Members, SendToAllCommitShowsItselfOnlyWithTheLocalEcho)
{
    w().CheckBox73->setChecked(true);
    for (const bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo" : "no echo");
        w().CheckBox33->setChecked(echo);
        a.dialogs.clear();
        lan.lan.clearSent();
        const std::string buffer = w().RichEdit2->Text();
        const std::string line = echo ? "echoed" : "not here";
        w().SendInputLine(line);
        const std::vector<net::SentRecord> sent = sentTo(lan, kText);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
        EXPECT_EQ(w().RichEdit2->Text().find(line) != std::string::npos, echo);
        if (!echo) {
            EXPECT_EQ(w().RichEdit2->Text(), buffer);
        }
    }
}

// Ticking palette sending hides the palette and its button, unticks
// send-to-all, ticks the undo target and unticks and hides the two link
// switches, in that order; unticking shows them again with their ticks as
// they are.
TEST_F(SettledInput, PaletteSendingSwitchTicksAndHidesInOrder)
{
    input::Tvesk2e& m = w();
    input::TFkakunin& palette = p().checkPaletteWindow();
    palette.Show();
    m.CheckBox73->setChecked(true);
    m.CheckBox11->setChecked(false);
    m.CheckBox30->setChecked(true);
    m.CheckBox31->setChecked(true);
    a.dialogs.clear();

    std::vector<std::string> seen;
    const auto watch = [&](ui::CheckBox* box, const std::string& name) {
        box->OnClick = [&, box, name, was = box->OnClick]() {
            seen.push_back(name + (box->Checked() ? "+" : "-") + (palette.Visible() ? " palette" : "") +
                           (m.Button23->Visible() ? " button" : ""));
            if (was)
                was();
        };
    };
    watch(m.CheckBox73, "73");
    watch(m.CheckBox11, "11");
    watch(m.CheckBox30, "30");
    watch(m.CheckBox31, "31");
    m.CheckBox21->setChecked(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"73-", "11+", "30-", "31-"}));
    EXPECT_FALSE(m.CheckBox30->Visible());
    EXPECT_FALSE(m.CheckBox31->Visible());

    seen.clear();
    m.CheckBox21->setChecked(false);
    EXPECT_TRUE(seen.empty()) << "no tick changes";
    EXPECT_TRUE(m.CheckBox30->Visible());
    EXPECT_TRUE(m.CheckBox31->Visible());
    EXPECT_TRUE(m.Button23->Visible());
    EXPECT_FALSE(palette.Visible());
    EXPECT_FALSE(m.CheckBox73->Checked());
}

// In send-to-all mode a committed line goes once, to the classful broadcast
// of the own address, and no longer to each member.
TEST_F(Members, SendToAllCommitGoesToTheClassfulBroadcast)
{
    w().CheckBox73->setChecked(true);
    EXPECT_TRUE(lan.lan.sent().empty()) << "the tick itself sends nothing";
    w().LanStation.sendCaptionLine("all of you", 0);
    const std::vector<net::SentRecord> sent = sentTo(lan, kText);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toAddress, "192.168.1.255");
    EXPECT_EQ(sent[0].bytes, "all of you");

    w().CheckBox73->setChecked(false);
    lan.lan.clearSent();
    w().LanStation.sendCaptionLine("each of you", 0);
    EXPECT_EQ(addressesOf(sentTo(lan, kText)),
              (std::vector<std::string>{"192.168.1.21", "192.168.1.23", "192.168.1.24", "192.168.1.26"}));
}

// A sender whose address reads as a broadcast address is refused by the
// text and edit-command ports while send-to-all is ticked, and only then.
TEST_F(SettledInput, SendToAllDropsBroadcastSenders)
{
    struct Case {
        const char* name;
        bool sendToAll;
        const char* sender; // host address, "/16" so that .255 is a host
        bool shown;
    };
    const std::vector<Case> cases = {
        {"broadcast sender, send-to-all", true, "192.168.2.255/16", false},
        {"broadcast sender, members only", false, "192.168.2.255/16", true},
        {"ordinary sender, send-to-all", true, "192.168.1.99/24", true},
    };
    std::string error;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto peer = lan.lan.addHost("P" + std::to_string(i), {c.sender}).bindAny(&error);
        ASSERT_TRUE(peer) << error;
        w().CheckBox73->setChecked(c.sendToAll);
        const std::string marker = "from " + std::string(c.sender);
        w().ShowReceivedText("keep");
        const std::string before = w().RichEdit2->Text();
        peer->sendTo("192.168.1.10", kText, marker, &error);
        lan.clock.runUntilIdle();
        const std::string after = w().RichEdit2->Text();
        EXPECT_EQ(after.find(marker) != std::string::npos, c.shown);
        peer->sendTo("192.168.1.10", kEdit, "undo", &error);
        lan.clock.runUntilIdle();
        EXPECT_EQ(w().RichEdit2->Text() != after, c.shown) << "the undo";
        if (!c.shown) {
            EXPECT_EQ(w().RichEdit2->Text(), before);
        }
    }
}

TEST_F(SettledInput, AuxPageWindowSwitches)
{
    input::Tvesk2e& m = w();
    input::TForm11& preRoll = p().templatePreRollWindow();
    input::TForm2& monitor = p().eightPersonMonitorWindow();
    using Style = ui::Form::Style;
    // Stay-on-top from the start, as the ticked defaults say.
    EXPECT_TRUE(m.CheckBox10->Checked());
    EXPECT_TRUE(m.CheckBox14->Checked());
    EXPECT_EQ(preRoll.FormStyle(), Style::StayOnTop);
    EXPECT_EQ(monitor.FormStyle(), Style::StayOnTop);

    struct Case {
        ui::CheckBox* tick;
        ui::Form* window;
        ui::Form* other;
    };
    for (const Case& c : {Case{m.CheckBox10, &preRoll, &monitor}, Case{m.CheckBox14, &monitor, &preRoll}}) {
        SCOPED_TRACE(c.tick->Name());
        c.tick->setChecked(false);
        EXPECT_EQ(c.window->FormStyle(), Style::Normal);
        EXPECT_EQ(c.other->FormStyle(), Style::StayOnTop);
        c.tick->setChecked(true);
        EXPECT_EQ(c.window->FormStyle(), Style::StayOnTop);
    }

    m.PageControl1->setActivePage(m.TabAux);
    preRoll.Hide();
    m.Button37->Click();
    EXPECT_TRUE(preRoll.Visible());
    EXPECT_EQ(m.PageControl1->ActivePage(), m.TabSheet1);
}

} // namespace
} // namespace mirelo::testing
