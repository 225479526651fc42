// The comm cipher between the input edition and its peers (another input
// edition, a display edition), both ways: what each switch and pass phrase
// gives on the other screen, what passes whatever they say, the captions,
// the key offset and the installation's phrases.
#include "fixtures.h"

#include "../../display-edition/station.h"

#include "suite/lan/comm_cipher.h"
#include "suite/install/comm_settings.h"

#include <QLineEdit>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// The paragraphs of a display buffer (its rows break at the box's width).
// One end of the exchange, whichever program it is.
struct End {
    // The fixture owns its ends through pointers to this base, so deleting them needs a virtual
    // destructor.
    virtual ~End() = default;
    virtual void setCipher(bool on, const std::string& phrase) = 0;
    virtual void sendLine(const std::string& line) = 0;
    virtual void sendEdit(const std::string& cmd) = 0;
    virtual void sendLeave() = 0;
    virtual Lines shown() = 0;
    virtual void clearShown() = 0;
    // Puts a line straight into the box without sending anything, to give an edit command
    // something to work on.
    virtual void putShown(const std::string& line) = 0;
    virtual bool holdsMember(const std::string& address) = 0;
    virtual bool hasPartner() = 0;
    virtual std::string caption() = 0;
    virtual std::string ownName() = 0;
};

struct InputEnd final : End {
    // A reference only: the window belongs to its station, which has to outlive this object.
    input::Tvesk2e& w;
    explicit InputEnd(input::Tvesk2e& window) : w(window) {}
    void setCipher(bool on, const std::string& phrase) override
    {
        // The phrase goes in before the switch, so the cipher is never turned on here with the
        // previous phrase still in the box. An empty phrase would not stay empty: the box replaces
        // it with the fallback.
        w.Edit1->setText(phrase);
        w.CheckBox42->setChecked(on);
    }
    void sendLine(const std::string& line) override { w.SendTextToMembers(line); }
    void sendEdit(const std::string& cmd) override { w.SendEditCommand(cmd); }
    void sendLeave() override { w.SendLeaveToMembers(); }
    Lines shown() override { return paragraphs(w.RichEdit2->Text()); }
    void clearShown() override { w.RichEdit2->clear(); }
    void putShown(const std::string& line) override { w.RichEdit2->addLine(line); }
    // Slots count from 0, so 0 is a valid hit and only a negative result means that the address is
    // not held.
    bool holdsMember(const std::string& address) override { return w.MemberTable.checkedSlotOf(address) >= 0; }
    // Asks for the flag and the table's own partner entry together, so a flag left on without a
    // partner does not count.
    bool hasPartner() override { return w.MemberTable.HasPartner && w.MemberTable.partnerSet(); }
    std::string caption() override { return w.Caption(); }
    std::string ownName() override { return w.Edit30->Text(); }
};

// The display edition's window is a separate class that offers the same member names, so the
// bodies match those of the input end while sharing no type. The tests see both through End alone.
struct DisplayEnd final : End {
    display::Tvesk2e& w;
    explicit DisplayEnd(display::Tvesk2e& window) : w(window) {}
    void setCipher(bool on, const std::string& phrase) override
    {
        w.Edit1->setText(phrase);
        w.CheckBox42->setChecked(on);
    }
    void sendLine(const std::string& line) override { w.SendTextToMembers(line); }
    void sendEdit(const std::string& cmd) override { w.SendEditCommand(cmd); }
    void sendLeave() override { w.SendLeaveToMembers(); }
    Lines shown() override { return paragraphs(w.RichEdit2->Text()); }
    void clearShown() override { w.RichEdit2->clear(); }
    void putShown(const std::string& line) override { w.RichEdit2->addLine(line); }
    bool holdsMember(const std::string& address) override { return w.MemberTable.checkedSlotOf(address) >= 0; }
    bool hasPartner() override { return w.MemberTable.HasPartner && w.MemberTable.partnerSet(); }
    std::string caption() override { return w.Caption(); }
    std::string ownName() override { return w.Edit30->Text(); }
};

enum class PeerKind { Input, Display };
// Seen from input edition A: FromInput makes A the sender, ToInput makes it the receiver, even
// when the peer is an input edition too.
enum class Direction { FromInput, ToInput };

struct PairParam {
    PeerKind peer;
    Direction direction;
};

// Gives names such as InputPeerFromInput and DisplayPeerToInput. GoogleTest wants each name unique
// and made of letters, digits and underscores, so a new enum value needs its own text here.
std::string paramName(const ::testing::TestParamInfo<PairParam>& info)
{
    return std::string(info.param.peer == PeerKind::Input ? "InputPeer" : "DisplayPeer") +
           (info.param.direction == Direction::FromInput ? "FromInput" : "ToInput");
}

const char* const kA = "192.168.1.10";
const char* const kPeer = "192.168.1.20";

// Input edition A and a peer (input edition B or display edition D) that
// found each other and paired by themselves: nothing is set by hand.
struct CipherPair : ::testing::TestWithParam<PairParam> {
    Lan lan;
    // The members are destroyed in reverse order: the ends first, then the peers and A, and the
    // LAN last. The ends refer to the windows and the stations to the LAN, so this order of
    // declaration must stay.
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    // Only one of the two peers is made, by the row's peer kind; the other pointer stays null and
    // is tested before use.
    std::unique_ptr<InputStation> b;
    std::unique_ptr<Station> d;
    std::unique_ptr<End> atA, atPeer;

    // A starts alone and settles before the peer joins, then the simulated clock carries both past
    // their timers. The pairing is asserted fatally at the end, so a test body does not run on a
    // pair that never formed.
    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.runUntilIdle();
        if (GetParam().peer == PeerKind::Input) {
            b = std::make_unique<InputStation>(lan, "B", std::vector<std::string>{"192.168.1.20/24"});
            ASSERT_TRUE(b->start(lan.clock));
        } else {
            d = std::make_unique<Station>(lan, "D", std::vector<std::string>{"192.168.1.20/24"});
            ASSERT_TRUE(d->start(lan.clock));
        }
        lan.clock.runUntilIdle();
        // Past both start-up timers and their partner requests.
        for (int ms : {5000, 1000}) {
            lan.clock.advance(ms);
            lan.clock.runUntilIdle();
        }
        atA = std::make_unique<InputEnd>(a.w());
        if (b)
            atPeer = std::make_unique<InputEnd>(b->w());
        else
            atPeer = std::make_unique<DisplayEnd>(d->w());
        ASSERT_TRUE(atA->holdsMember(kPeer));
        ASSERT_TRUE(atPeer->holdsMember(kA));
        ASSERT_TRUE(atA->hasPartner());
        ASSERT_TRUE(atPeer->hasPartner());
        // Dialogs from start-up and pairing are dropped, so a test sees only those it causes
        // itself.
        a.dialogs.clear();
        if (b)
            b->dialogs.clear();
        if (d)
            d->dialogs.clear();
    }
    // The tests speak only of sender and receiver, and these two map them to the real ends, so one
    // body covers both directions.
    End& sender() { return GetParam().direction == Direction::FromInput ? *atA : *atPeer; }
    End& receiver() { return GetParam().direction == Direction::FromInput ? *atPeer : *atA; }
};

TEST_P(CipherPair, WhatArrivesFollowsBothSwitchesAndPhrases)
{
    const std::string line = sj("暗号の行abc");
    const std::string one = sj("あいうえお"), other = sj("かきくけこ");
    // Same is the plain line, Empty an empty paragraph, and Base64 the enciphered text exactly as
    // it was sent. Garbled is neither the plain line nor that text, which shows that the receiver
    // did decipher, but with the wrong phrase.
    enum class Shows { Same, Garbled, Empty, Base64 };
    struct Case {
        const char* name;
        bool senderOn;
        std::string senderPhrase;
        bool receiverOn;
        std::string receiverPhrase;
        Shows shows;
    };
    // The receiver cannot tell from a message whether it was enciphered; its own switch decides. A
    // plain line put through deciphering comes out empty, and an enciphered one with the switch
    // off is shown as it came.
    const Case cases[] = {
        {"both on, same phrase", true, one, true, one, Shows::Same},
        {"both on, different phrases", true, one, true, other, Shows::Garbled},
        {"on at the receiver only", false, one, true, one, Shows::Empty},
        {"on at the sender only", true, one, false, one, Shows::Base64},
        {"both off, different phrases", false, one, false, other, Shows::Same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sender().setCipher(c.senderOn, c.senderPhrase);
        receiver().setCipher(c.receiverOn, c.receiverPhrase);
        receiver().clearShown();
        lan.clock.runUntilIdle();
        sender().sendLine(line);
        lan.clock.runUntilIdle();
        const Lines shown = receiver().shown();
        // Even the Empty case yields one paragraph. The check is fatal because shown[0] is read
        // right after it.
        ASSERT_EQ(shown.size(), 1u);
        switch (c.shows) {
        case Shows::Same: EXPECT_EQ(shown[0], line); break;
        case Shows::Garbled:
            EXPECT_NE(shown[0], line);
            EXPECT_NE(shown[0], lan::EncryptCommText(line, line.size(), one, lan::ComputeCommKeyOffset(one)));
            break;
        case Shows::Empty: EXPECT_EQ(shown[0], ""); break;
        case Shows::Base64:
            // The expected text comes from the program's own cipher function, keyed with "one",
            // the sender's phrase in each row. A row with another sender phrase would have to use
            // that phrase here.
            EXPECT_EQ(shown[0], lan::EncryptCommText(line, line.size(), one, lan::ComputeCommKeyOffset(one)));
            break;
        }
    }
}

// The two ends hold different phrases on purpose, so a command that went through the cipher at
// either end would not arrive intact.
TEST_P(CipherPair, EditCommandsAndLeaveNoticesPassWhateverTheSwitches)
{
    const std::string phrase = sj("あいうえお");
    for (const auto& [senderOn, receiverOn] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        SCOPED_TRACE(std::string("sender ") + (senderOn ? "on" : "off") + ", receiver " + (receiverOn ? "on" : "off"));
        sender().setCipher(senderOn, phrase);
        receiver().setCipher(receiverOn, sj("かきくけこ"));
        receiver().clearShown();
        // Fresh text in each round, so "del" always turns "abc" into "ab", whatever the round
        // before left behind.
        receiver().putShown("abc");
        lan.clock.runUntilIdle();
        ASSERT_EQ(receiver().shown(), Lines{"abc"});
        sender().sendEdit("del");
        lan.clock.runUntilIdle();
        EXPECT_EQ(receiver().shown(), Lines{"ab"});
    }

    // The leave notice empties the sender's slot at the receiver.
    sender().setCipher(true, phrase);
    receiver().setCipher(false, phrase);
    const std::string senderAddress = GetParam().direction == Direction::FromInput ? kA : kPeer;
    // Makes sure the slot is filled beforehand; otherwise the check after the notice would pass
    // without proving anything.
    ASSERT_TRUE(receiver().holdsMember(senderAddress));
    sender().sendLeave();
    lan.clock.runUntilIdle();
    EXPECT_FALSE(receiver().holdsMember(senderAddress));
}

// The sender's end of each row: across the rows, both ends with both
// peers.
TEST_P(CipherPair, TheCaptionCarriesTheMarkAndThePartnersNameWhileTheCipherIsOn)
{
    const std::string mark = sj(lan::kCommCipherMark);
    const std::string before = sender().caption();
    // The caption is converted to UTF-8 only for the failure message; the comparisons work on the
    // bytes as they are.
    ASSERT_EQ(before.find(mark), std::string::npos) << text::toUtf8(before);
    // The partner's name already stands in the caption while the cipher is off, so finding the
    // name alone would say nothing about the switch.
    ASSERT_NE(before.find("  <" + receiver().ownName() + ">"), std::string::npos) << text::toUtf8(before);

    sender().setCipher(true, sj("あいうえお"));
    lan.clock.runUntilIdle();
    const std::string on = sender().caption();
    const std::size_t at = on.find(mark);
    ASSERT_NE(at, std::string::npos) << text::toUtf8(on);
    // The search starts at the mark, so the name has to come after it; an occurrence in front
    // would not count.
    EXPECT_NE(on.find("<" + receiver().ownName() + ">", at), std::string::npos) << text::toUtf8(on);

    sender().setCipher(false, sj("あいうえお"));
    lan.clock.runUntilIdle();
    EXPECT_EQ(sender().caption().find(mark), std::string::npos) << text::toUtf8(sender().caption());
}

// All four combinations of peer and direction, so each test of the fixture runs four times.
INSTANTIATE_TEST_SUITE_P(BothPeersBothWays, CipherPair,
                         ::testing::Values(PairParam{PeerKind::Input, Direction::FromInput},
                                           PairParam{PeerKind::Input, Direction::ToInput},
                                           PairParam{PeerKind::Display, Direction::FromInput},
                                           PairParam{PeerKind::Display, Direction::ToInput}),
                         paramName);

// ---------------------------------------------------------------------------
// The switch, the captions and the box, at one input edition.

struct CipherSwitch : SettledInput {
    std::string subCaption() { return p().subInputWindow().Caption(); }
};

TEST_F(CipherSwitch, CaptionsCarryTheMarkAndThePartnerAndLoseThemWhenTurnedOff)
{
    const std::string main = w().Caption();
    const std::string sub = subCaption();
    // Spelled out here and not taken from the constant, so a change to the constant's text makes
    // this test fail.
    const std::string mark = sj("【暗号化通信中】");

    w().CheckBox42->setChecked(true);
    EXPECT_EQ(w().Caption(), main + mark);
    EXPECT_EQ(subCaption(), sub + mark);

    // Turned off and on again while slot 3 is the partner.
    w().CheckBox42->setChecked(false);
    EXPECT_EQ(w().Caption(), main);
    setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.21", true}, {"192.168.1.22", true}, {"192.168.1.23", true}});
    w().MemberSlots[2].setNameText("Bob");
    // Index 2 is the third slot, the one just named Bob.
    w().MemberTable.makePartner(2);
    w().CheckBox42->setChecked(true);
    EXPECT_EQ(w().Caption(), main + mark + "<Bob>");
    EXPECT_EQ(subCaption(), sub + mark + "<Bob>");

    // After a channel change the number stands in front; turning the cipher
    // off takes it away until the next change.
    w().ComboBox2->chooseItem(1);
    lan.clock.runUntilIdle();
    // The change also dropped the partner, so the mark stays but "<Bob>" is gone.
    EXPECT_EQ(w().Caption(), "2 : " + main + mark);
    w().CheckBox42->setChecked(false);
    EXPECT_EQ(w().Caption(), main);
    EXPECT_EQ(subCaption(), sub);
}

// The count of dialogs stays at 1 through the last two steps, so turning the cipher off, and
// turning it on again without warnings, must both be silent.
TEST_F(CipherSwitch, TheExplanationComesWhenTurnedOnWithWarningsOnly)
{
    w().CheckBox42->setChecked(true);
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].text, sj(lan::kCommCipherExplanation));
    w().CheckBox42->setChecked(false);
    EXPECT_EQ(a.dialogs.shown.size(), 1u) << "nothing when turned off";
    w().CheckBox19->setChecked(false);
    w().CheckBox42->setChecked(true);
    EXPECT_EQ(a.dialogs.shown.size(), 1u) << "nothing with the warnings off";
}

TEST_F(CipherSwitch, TheKeyOffsetFollowsThePhraseAndAnEmptyBoxTakesTheFallback)
{
    // Bytes 0x80 and above count as negative: "あ" is 0x82 0xA0.
    struct Case {
        std::string phrase;
        int offset;
    };
    // The bytes are added as signed values and the sum loses its sign. "ab" gives 97 + 98 = 195;
    // "あ" gives -126 - 96 = -222, so 222; "a" before it gives 97 - 222 = -125, so 125.
    for (const Case& c : {Case{"ab", 195}, Case{sj("あ"), 126 + 96}, Case{"a" + sj("あ"), 222 - 97}}) {
        w().Edit1->setText(c.phrase);
        EXPECT_EQ(w().LanStation.keyOffset(), c.offset) << text::toUtf8(c.phrase);
        EXPECT_EQ(w().LanStation.passPhrase(), c.phrase);
    }

    // The fallback is written into the box itself, so the box, the station's phrase and the key
    // offset must agree afterwards.
    w().Edit1->setText("");
    EXPECT_EQ(w().Edit1->Text(), w().FallbackPassPhrase);
    EXPECT_FALSE(w().FallbackPassPhrase.empty());
    EXPECT_EQ(w().LanStation.passPhrase(), w().FallbackPassPhrase);
    EXPECT_EQ(w().LanStation.keyOffset(), lan::ComputeCommKeyOffset(w().FallbackPassPhrase));
}

TEST_F(CipherSwitch, ThePhraseIsMaskedAndNeverLoggedOrShown)
{
    // The cast is not checked at run time, so it relies on Edit1 wrapping a QLineEdit.
    EXPECT_EQ(static_cast<QLineEdit*>(w().Edit1->widget())->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w().Edit1->Text(), w().DefaultPassPhrase) << "the box starts with the installation's phrase";

    const std::string phrase = sj("ひみつの言葉");
    w().Edit1->setText(phrase);
    w().CheckBox42->setChecked(true);
    // Emptying the box brings the fallback phrase into use while the cipher is on, and the channel
    // change then rewrites the captions. Each of the phrases has thus been in force before the
    // texts are searched.
    w().Edit1->setText("");
    w().ComboBox2->chooseItem(2);
    w().CheckBox42->setChecked(false);
    lan.clock.runUntilIdle();
    for (const std::string& secret : {phrase, w().FallbackPassPhrase, w().DefaultPassPhrase}) {
        EXPECT_EQ(w().RichEdit3->Text().find(secret), std::string::npos);
        EXPECT_EQ(w().Caption().find(secret), std::string::npos);
        EXPECT_EQ(p().subInputWindow().Caption().find(secret), std::string::npos);
        EXPECT_EQ(a.dialogs.countContaining(secret), 0);
    }
}

// ---------------------------------------------------------------------------
// The installation's phrases, the same file at both editions.

TEST(CommSettingsFile, SetsTheDefaultPhraseOfBothEditionsAlikeAndARefusedValueIsNamedNotShown)
{
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    const std::string phrase = sj("会場の合言葉です");
    // In Shift-JIS, 0x7F cannot follow a lead byte such as 0x82, so this value is not valid text.
    // The readable tail is there to be searched for on the page later.
    const std::string refused = "\x82\x7F\xFF" + sj("壊れ");
    const std::string file = "DefaultPassPhrase=" + phrase + "\r\nFallbackPassPhrase=" + refused + "\r\n";
    // Both files are in place before either program starts, and the phrases are then read back
    // without any further loading.
    a.writeFile(sj(install::kCommSettingsFile), file);
    d.writeFile(sj(install::kCommSettingsFile), file);
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_TRUE(d.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();

    EXPECT_EQ(a.w().Edit1->Text(), phrase);
    EXPECT_EQ(d.w().Edit1->Text(), phrase);
    EXPECT_EQ(a.w().LanStation.keyOffset(), d.w().LanStation.keyOffset());
    EXPECT_EQ(a.w().FallbackPassPhrase, d.w().FallbackPassPhrase) << "the built-in fallback at both";
    // Equal fallbacks alone would also hold if both editions had accepted the bad value, so this
    // rules that out.
    EXPECT_NE(a.w().FallbackPassPhrase, refused);
    const std::string page = a.w().RichEdit3->Text();
    EXPECT_NE(page.find("FallbackPassPhrase"), std::string::npos) << "the refused key is named";
    EXPECT_EQ(page.find(sj("壊れ")), std::string::npos) << "its value is not";
    // The accepted phrase must stay off the page as well, not only the refused one.
    EXPECT_EQ(page.find(phrase), std::string::npos);

    // Both keyed alike: an enciphered line crosses.
    setMembers(d, {{"192.168.1.10", true}});
    a.w().CheckBox6->setChecked(true);
    setMemberSlots([&](int k) -> lan::MemberSlotView& { return a.w().MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.20", true}});
    a.w().CheckBox42->setChecked(true);
    d.w().CheckBox42->setChecked(true);
    // Clears the box first, so the one paragraph expected below can only be the line that was
    // sent.
    d.w().RichEdit2->clear();
    lan.clock.runUntilIdle();
    a.w().SendTextToMembers("keyed");
    lan.clock.runUntilIdle();
    EXPECT_EQ(paragraphs(d.w().RichEdit2->Text()), Lines{"keyed"});
}

} // namespace
} // namespace mirelo::testing
