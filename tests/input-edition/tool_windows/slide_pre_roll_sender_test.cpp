// The slide pre-roll sender: its index lists as a file gives them, the keys
// of a list, the datagrams of a page (typed here from what must go out, not
// made by the code under test), the clear-display pages and the relay to
// the display edition on this PC.
#include "fixtures.h"

#include "../../display-edition/station.h"
#include "../../fixtures/same_pixels.h"

#include "suite/lan/comm_cipher.h"
#include "platform/values/virtual_key_codes.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// kMember and kSecond stand ticked in the slots SetUp fills; kStranger is in no slot, so a
// datagram from it tests what the relay refuses.
const char* const kMember = "192.168.1.99";
const char* const kSecond = "192.168.1.98";
const char* const kStranger = "192.168.1.50";
const char* const kThisPc = "127.0.0.1";

// The last line gets its CR LF too, and an empty string becomes a blank line in the file. The page
// tests count buffer lines on that.
std::string crlf(const Lines& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// Tests start with the window shown, two slots ticked, a third filled but unticked, and the record
// of sent datagrams and dialogs empty. The raw hosts are built on the base's lan, which exists
// before them because base classes are constructed first.
struct SlideSender : SettledInput {
    RawHost member{lan, kMember};
    RawHost stranger{lan, kStranger};
    std::unique_ptr<net::PortBinding> local; // a sender on this PC

    void SetUp() override
    {
        SettledInput::SetUp();
        w().CheckBox6->setChecked(true);
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMember, true}, {kSecond, true}, {"192.168.1.97", false}});
        std::string error;
        // Bound on the input edition's own network, so what it sends comes from this PC and not
        // from another host on the LAN.
        local = a.network->bindAny(&error);
        ASSERT_TRUE(local);
        s().Show();
        // What showing the window sets off runs to its end before the records are cleared;
        // otherwise it could turn up among a test's own datagrams.
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    input::TF_slide_mae& s() { return p().slidePreRollSenderWindow(); }

    // A file of the program folder loaded into a roll (0, 1, 2) by its button.
    void load(int roll, const std::string& name, const Lines& lines, bool append = false)
    {
        a.writeFile(name, crlf(lines));
        // The answer to the file dialog is queued before the click, because the button's handler
        // takes it while the click runs. Assigning the list also drops answers left over from an
        // earlier load.
        a.dialogs.fileAnswers = {a.folderPath() / name};
        s().CheckBox2->setChecked(append);
        (roll == 0 ? s().Button3 : roll == 1 ? s().Button1 : s().Button2)->Click();
        lan.clock.runUntilIdle();
    }
    // What went out on the slide ports, as "address:port bytes".
    Lines sent()
    {
        Lines out;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.toPort == 6733 || r.toPort == 7933)
                out.push_back(r.toAddress + ":" + std::to_string(r.toPort) + " " + r.bytes);
        return out;
    }
    // What went to one address on the slide ports, the bytes alone.
    Lines sentTo(const std::string& address)
    {
        Lines out;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.toAddress == address && (r.toPort == 6733 || r.toPort == 7933))
                out.push_back(r.bytes);
        return out;
    }
    // Calls the list's own key handler and returns the key as the handler left it: 0 means
    // consumed, the same code means the list still gets it. A list other than RichEdit3 and
    // RichEdit4 is taken for RichEdit7.
    int key(ui::RichEdit& list, int vk, ui::ShiftState shift = {})
    {
        int k = vk;
        if (&list == s().RichEdit3)
            s().RichEdit3KeyDown(k, shift);
        else if (&list == s().RichEdit4)
            s().RichEdit4KeyDown(k, shift);
        else
            s().RichEdit7KeyDown(k, shift);
        // Pending work is run here so that a caller can read the sent datagrams straight after the
        // key.
        lan.clock.runUntilIdle();
        return k;
    }
    int selectedLine(ui::RichEdit& list) { return list.lineAt(list.SelStart()); }
    std::string encipher(const std::string& t)
    {
        // The pass phrase is read from the station at the call, so the expected text follows
        // whatever phrase the program holds.
        const std::string& k = w().LanStation.passPhrase();
        return lan::EncryptCommText(t, t.size(), k, lan::ComputeCommKeyOffset(k));
    }
};

// A roll of three pages, the first line before any page.
Lines threePages()
{
    return {sj("前書き"), sj("-１枚目,,,,,,,,,0,0,0,0,,,,"), "a,10,10,,,,,,,,", "",
            sj("-２枚目,,,,,,,,,0,0,0,0,,,,"), "b,10,10,,,,,,,,", sj("-３枚目"), "c1", "c2"};
}

TEST_F(SlideSender, TheIndexListsAPageALineWithItsBufferLineNumberAndTitle)
{
    // The end line is the count of lines in the roll followed by this mark, as in "3" and the mark
    // for a file of three lines.
    const std::string end = sj(",●前ロール最後●");
    // The dash and 253 letters make 254 bytes and the last character takes two. A cut at 255 would
    // split that character, so it goes whole and the title keeps 254 bytes.
    const std::string longTitle = "-" + std::string(253, 'x') + sj("あ"); // 256 bytes
    struct Case {
        const char* name;
        Lines file;
        bool twice;
        Lines index;
    };
    const Case cases[] = {
        {"no page line", {"a", "b", "c"}, false, {"3" + end}},
        {"a page line without a comma is its own title", {sj("-題だけ"), "r"}, false, {sj("0,1,-題だけ"), "2" + end}},
        {"leading lines are not indexed", threePages(), false,
         {sj("1,1,-１枚目"), sj("4,2,-２枚目"), sj("6,3,-３枚目"), "9" + end}},
        {"appended twice: pages 1 to 2n", {"-p,1", "r", "-q"}, true,
         {"0,1,-p", "2,2,-q", "3,3,-p", "5,4,-q", "6" + end}},
        {"a title is cut at 255 bytes between characters", {longTitle + ",stay", "r"}, false,
         {"0,1,-" + std::string(253, 'x'), "2" + end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded without append, so the roll of the case before is replaced and the numbering
        // starts again from 0.
        load(0, "roll.sl1", c.file);
        if (c.twice)
            load(0, "roll.sl1", c.file, true);
        EXPECT_EQ(s().RichEdit3->lines(), c.index);
        EXPECT_EQ(s().Label2->Caption(), "0");
        EXPECT_EQ(selectedLine(*s().RichEdit3), 0) << "the first line selected";
    }
}

TEST_F(SlideSender, LoadingRollBWhileAllThreeAreShownShowsBAlone)
{
    s().RadioButton5->setChecked(true);
    EXPECT_TRUE(s().Panel10->Visible() && s().Panel12->Visible() && s().Panel18->Visible());
    // Integer division, as the window's width need not be a multiple of three.
    EXPECT_EQ(s().Panel10->Width(), s().Width() / 3);
    load(1, "b.sl1", threePages());
    EXPECT_TRUE(s().RadioButton2->Checked());
    EXPECT_FALSE(s().Panel10->Visible());
    EXPECT_TRUE(s().Panel12->Visible());
    EXPECT_FALSE(s().Panel18->Visible());
    EXPECT_EQ(s().Label4->Caption(), "B");
    // ColorDialog1 holds the colour of the current roll's list and ColorDialog2 that of the
    // others, so the colours show which roll is current.
    EXPECT_EQ(s().RichEdit4->color(), s().ColorDialog1.Color);
    EXPECT_EQ(s().RichEdit3->color(), s().ColorDialog2.Color);
    // "ＡＢ": A at the left on half the width, B beside it.
    s().RadioButton4->setChecked(true);
    EXPECT_TRUE(s().Panel10->Visible() && s().Panel12->Visible());
    EXPECT_FALSE(s().Panel18->Visible());
    EXPECT_EQ(s().Panel10->Width(), s().Width() / 2);
    EXPECT_GT(s().Panel12->Left(), s().Panel10->Left());
    EXPECT_EQ(s().Label4->Caption(), "A") << "ＡＢ makes A the current roll";
}

TEST_F(SlideSender, APageGoesAsItsLinesToEachCheckedMemberAndThenToThisPc)
{
    // This switch adds the copy to this PC on port 7933; the members are sent to on 6733.
    w().CheckBox60->setChecked(true);
    load(0, "roll.sl1", threePages());
    lan.lan.clearSent();
    EXPECT_EQ(key(*s().RichEdit3, ui::kVkF1), 0);
    const std::string page = sj("-１枚目,,,,,,,,,0,0,0,0,,,,");
    // The page line goes out whole, commas included, unlike its title in the index. The blank
    // record goes as one full-width space, and "$set$" closes the page.
    const Lines datagrams = {page, "a,10,10,,,,,,,,", sj("　"), "$set$"};
    Lines want;
    // The outer loop runs over datagrams and the inner over addresses, giving 4 x 3 = 12 entries.
    // A sender that finished one member before starting the next would fail on the order.
    for (const std::string& d : datagrams)
        for (const char* to : {"192.168.1.99:6733 ", "192.168.1.98:6733 ", "127.0.0.1:7933 "})
            want.push_back(to + d);
    EXPECT_EQ(sent(), want) << "datagram by datagram: slot 1, slot 2, then the copy";
    EXPECT_EQ(s().Label2->Caption(), "1");
    EXPECT_EQ(selectedLine(*s().RichEdit3), 1) << "the next page stands selected";

    // Page 3 after page 2; then the end line sends page 3 again.
    key(*s().RichEdit3, ui::kVkReturn);
    lan.lan.clearSent();
    key(*s().RichEdit3, ui::kVkReturn);
    EXPECT_EQ(sentTo(kMember), (Lines{sj("-３枚目"), "c1", "c2", "$set$"}));
    EXPECT_EQ(selectedLine(*s().RichEdit3), 3) << "on the end line";
    // With the end line selected there is no further page to move to, so a send key repeats the
    // last page however often it is pressed.
    for (int again = 0; again < 2; ++again) {
        lan.lan.clearSent();
        key(*s().RichEdit3, ui::kVkEnd);
        EXPECT_EQ(sentTo(kMember), (Lines{sj("-３枚目"), "c1", "c2", "$set$"}));
    }

    // A cleared index sends the page loaded last again.
    s().Button6->Click();
    EXPECT_TRUE(s().RichEdit3->Text().empty());
    lan.lan.clearSent();
    key(*s().RichEdit3, ui::kVkReturn);
    EXPECT_EQ(sentTo(kMember), (Lines{sj("-３枚目"), "c1", "c2", "$set$"}));
}

TEST_F(SlideSender, TwoPageLinesInARowAndAFileWithoutPagesSendThePageLineAndTheEndMarkOnly)
{
    // Page 1 is closed at once by the next page line, so it has no records: "-one" is followed
    // directly by the end mark, and "r" belongs to page 2.
    load(0, "roll.sl1", {"-one", "-two", "r"});
    key(*s().RichEdit3, ui::kVkF1);
    EXPECT_EQ(sentTo(kMember), (Lines{"-one", "$set$"}));

    // Loading empties the records held, not the page line.
    load(0, "roll.sl1", {"-p", "r1", "r2"});
    key(*s().RichEdit3, ui::kVkF1);
    load(0, "none.sl1", {"no", "pages"});
    lan.lan.clearSent();
    key(*s().RichEdit3, ui::kVkF1);
    EXPECT_EQ(sentTo(kMember), (Lines{"-p", "$set$"}));
}

// Roll B has no file and roll C's file has no page line. With no page line held from an earlier
// page there is nothing to repeat, not even an end mark.
TEST_F(SlideSender, ASendKeyBeforeAnyPageWasLoadedSendsNothing)
{
    key(*s().RichEdit4, ui::kVkF1);
    load(2, "none.sl1", {"no pages"});
    key(*s().RichEdit7, ui::kVkReturn);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SlideSender, ALineOver1000BytesIsLeftOutAndToldAndTheRestOfThePageGoes)
{
    // The two lengths stand on either side of the bound: 1000 bytes still go, 1001 do not. The
    // record after the long one shows that the page is not broken off there.
    const std::string fits(1000, 'f');
    const std::string over(1001, 'o');
    load(0, "roll.sl1", {"-p", fits, over, "r"});
    key(*s().RichEdit3, ui::kVkF1);
    EXPECT_EQ(sentTo(kMember), (Lines{"-p", fits, "r", "$set$"}));
    EXPECT_EQ(a.dialogs.countContaining(sj("1000バイトを超える行を送信しませんでした（1行）")), 1);
    EXPECT_NE(w().RichEdit3->Text().find(sj("1000バイトを超える行")), std::string::npos) << "on the explanation page";

    // With the cipher on the bound counts what goes out: 750 bytes become
    // 1000 of Base64, 751 more.
    w().CheckBox19->setChecked(false);
    w().CheckBox42->setChecked(true);
    const std::string plainFits(750, 'f');
    const std::string plainOver(751, 'o');
    // Base64 turns 3 bytes into 4 characters: 750 / 3 = 250 groups, so 1000 characters, and byte
    // 751 begins another group. These are asserted first because the expectations below mean
    // nothing if the lengths are off.
    ASSERT_EQ(encipher(plainFits).size(), 1000u);
    ASSERT_GT(encipher(plainOver).size(), 1000u);
    load(0, "roll.sl1", {"-p", plainFits, plainOver});
    lan.lan.clearSent();
    a.dialogs.clear();
    key(*s().RichEdit3, ui::kVkF1);
    EXPECT_EQ(sentTo(kMember), (Lines{encipher("-p"), encipher(plainFits), encipher("$set$")}));
    EXPECT_TRUE(a.dialogs.shown.empty()) << "no message while the warning switch is off";
}

TEST_F(SlideSender, TheSendKeysSendAndTheArrowsMoveTheSelection)
{
    Lines pages;
    // Twelve pages of two lines: the ten send keys use pages 1 to 10, Alt+Enter takes page 11, and
    // one is left, so no key in the test runs into the end line.
    for (int i = 1; i <= 12; ++i) {
        pages.push_back("-p" + std::to_string(i));
        pages.push_back("r" + std::to_string(i));
    }
    load(0, "roll.sl1", pages);
    const int sendKeys[] = {ui::kVkF1,      ui::kVkReturn, ui::kVkBack,  ui::kVkDelete, ui::kVkShift,
                            ui::kVkControl, ui::kVkHome,   ui::kVkPrior, ui::kVkNext,   ui::kVkEnd};
    int page = 1;
    for (const int k : sendKeys) {
        SCOPED_TRACE("key " + std::to_string(k));
        lan.lan.clearSent();
        EXPECT_EQ(key(*s().RichEdit3, k), 0) << "consumed";
        // A send moves the selection one page on, so the page expected rises with the keys: F1
        // sends page 1, Enter page 2, and End, the tenth, page 10.
        EXPECT_EQ(sentTo(kMember), (Lines{"-p" + std::to_string(page), "r" + std::to_string(page), "$set$"}));
        ++page;
    }
    lan.lan.clearSent();
    EXPECT_EQ(key(*s().RichEdit3, 'A'), 0) << "any other key is consumed and does nothing";
    EXPECT_TRUE(sent().empty());

    // Alt+Enter sends and the list still has the key.
    EXPECT_EQ(key(*s().RichEdit3, ui::kVkReturn, {false, false, true}), ui::kVkReturn);
    // Page 11 is also proof that the letter key before it left the selection where it was.
    EXPECT_EQ(sentTo(kMember).front(), "-p11");

    // The arrows only move.
    lan.lan.clearSent();
    s().RichEdit3->selectLine(2);
    EXPECT_EQ(key(*s().RichEdit3, ui::kVkDown), 0);
    EXPECT_EQ(selectedLine(*s().RichEdit3), 3);
    EXPECT_EQ(key(*s().RichEdit3, ui::kVkUp), 0);
    EXPECT_EQ(key(*s().RichEdit3, ui::kVkUp), 0);
    EXPECT_EQ(selectedLine(*s().RichEdit3), 1);
    EXPECT_EQ(key(*s().RichEdit3, ui::kVkUp), 0);
    EXPECT_EQ(selectedLine(*s().RichEdit3), 0);
    EXPECT_EQ(key(*s().RichEdit3, ui::kVkUp), ui::kVkUp) << "on line 0 the list has the key";
    EXPECT_EQ(selectedLine(*s().RichEdit3), 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SlideSender, TheClearDisplayPagesAreThreeDatagramsToEachCheckedMember)
{
    const std::string byPicture = sj("-----同じ背景画で消去：,,同じ,,,,,,,0,0,0,0,,,,");
    const std::string byColour = sj("-----同じ背景色で消去：,,,,,,,,,0,0,0,0,,,,");
    // The sizes and raw bytes check the literals typed here before they serve as expectations. The
    // picture page is four bytes longer because its third field holds two double-byte characters
    // that the colour page leaves empty.
    ASSERT_EQ(byPicture.size(), 47u);
    ASSERT_EQ(byColour.size(), 43u);
    ASSERT_EQ(byPicture.substr(0, 30), std::string("\x2d\x2d\x2d\x2d\x2d\x93\xaf\x82\xb6\x94\x77\x8c\x69\x89\xe6"
                                                   "\x82\xc5\x8f\xc1\x8b\x8e\x81\x46\x2c\x2c\x93\xaf\x82\xb6\x2c"));
    load(0, "roll.sl1", threePages());
    // A page is sent first so that the label and the selection have left their starting values; a
    // clear page that reset them would then show.
    key(*s().RichEdit3, ui::kVkF1);
    const std::string label = s().Label2->Caption();
    lan.lan.clearSent();
    s().Button10->Click();
    lan.clock.runUntilIdle();
    for (const char* to : {kMember, kSecond})
        EXPECT_EQ(sentTo(to), (Lines{byPicture, std::string(10, ','), "$set$"})) << to;
    lan.lan.clearSent();
    s().Button11->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(sentTo(kMember), (Lines{byColour, std::string(10, ','), "$set$"}));
    EXPECT_TRUE(sentTo("192.168.1.97").empty()) << "an unchecked slot gets nothing";
    EXPECT_EQ(s().Label2->Caption(), label) << "the rolls are left alone";
    EXPECT_EQ(selectedLine(*s().RichEdit3), 1);
}

TEST_F(SlideSender, TheRelayPassesAMembersDatagramsBelow2048BytesOnToThisPc)
{
    w().CheckBox60->setChecked(true);
    // Collects what reached this PC's slide port since the last clear; it clears nothing itself,
    // so several sends can be checked together.
    const auto relayed = [this] {
        Lines out;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.toAddress == kThisPc && r.toPort == 7933)
                out.push_back(r.bytes);
        return out;
    };
    // The dash and 2046 letters make 2047 bytes, the longest that is relayed; one more letter
    // reaches the limit.
    const std::string longest = "-" + std::string(2046, 'L');
    member.send(6733, longest);
    EXPECT_EQ(relayed(), Lines{longest}) << "2047 bytes relayed whole";
    lan.lan.clearSent();
    member.send(6733, longest + "x");
    EXPECT_TRUE(relayed().empty()) << "2048 bytes arrive nowhere";

    // Not from a stranger, not from this PC, nothing empty.
    stranger.send(6733, "-stranger");
    std::string error;
    local->sendTo(kThisPc, 6733, "-here", &error);
    lan.clock.runUntilIdle();
    // The length is given because a plain C string would end at the leading zero byte. Five bytes
    // do arrive, but text that begins with a zero byte counts as empty.
    member.send(6733, std::string("\0tail", 5));
    // One check covers the three sends above, since nothing had been relayed since the last clear.
    EXPECT_TRUE(relayed().empty());

    // With the cipher on the relay goes out enciphered, as the copies do.
    w().CheckBox42->setChecked(true);
    member.send(6733, encipher("$set$"));
    EXPECT_EQ(relayed(), Lines{encipher("$set$")});

    // With the switch off nothing is relayed at all.
    w().CheckBox42->setChecked(false);
    w().CheckBox60->setChecked(false);
    lan.lan.clearSent();
    member.send(6733, "-p");
    local->sendTo(kThisPc, 6733, "-here", &error);
    lan.clock.runUntilIdle();
    // Looks at the port whatever the address, so a relay sent to another host would fail here too.
    for (const net::SentRecord& r : lan.lan.sent())
        EXPECT_NE(r.toPort, 7933);
}

TEST_F(SlideSender, TheCurrentRollFollowsTheFocusAndTheColoursFollowIt)
{
    s().RadioButton5->setChecked(true);
    // The list's entry, as a click or Tab gives it.
    s().RichEdit7Enter();
    EXPECT_EQ(s().Label4->Caption(), "C");
    EXPECT_EQ(s().RichEdit7->color(), s().ColorDialog1.Color);
    EXPECT_EQ(s().RichEdit3->color(), s().ColorDialog2.Color);
    // A colour chosen shows on the current list once it has the focus back.
    a.dialogs.colorAnswers = {0x00FFFF};
    s().Button9->Click();
    EXPECT_EQ(s().RichEdit7->color(), 0x00FFFFu);
    // Blue digits, then red again.
    s().CheckBox8->setChecked(true);
    // Colour values carry blue in the high byte and red in the low one, so 0xFF0000 is blue.
    EXPECT_EQ(s().Label2->font().Color, 0xFF0000u);
    s().CheckBox8->setChecked(false);
    EXPECT_EQ(s().Label2->font().Color, ui::clRed);
    // The font goes on all three lists.
    ui::FontSpec f;
    f.Name = "Sans";
    f.Size = 14;
    a.dialogs.fontAnswers = {f};
    s().Button4->Click();
    for (ui::RichEdit* list : {s().RichEdit3, s().RichEdit4, s().RichEdit7})
        EXPECT_EQ(list->font().Size, 14);
}

// The input edition A sends page 2 of a file to display edition D; display
// edition E shows page 2 of the same file in its own slide window. D's
// screen holds what E's holds, pixel for pixel.
TEST(SlideSenderBesideADisplay, AReceivedPageShowsAsTheDisplaysOwnSlideWindowShowsIt)
{
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};
    Station e{lan, "E", {"192.168.1.30/24"}};
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_TRUE(d.start(lan.clock));
    ASSERT_TRUE(e.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    input::Tvesk2e& w = a.w();
    w.CheckBox6->setChecked(true);
    // A ticks D as its target and D lists A as a member. E is in neither list, so its picture
    // comes from its own window and not from A.
    setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                   {{"192.168.1.20", true}});
    setMembers(d, {{"192.168.1.10", true}});
    const Lines file = {sj("-----１枚目,clWhite,,,,,,,,0,0,0,0,,,,"), sj("最初の頁,40,40,24,clRed,,,,,,"),
                        sj("-----２枚目,clWhite,,,,,,,,0,0,0,0,,,,"), sj("二枚目の一行目,40,40,28,clBlue,,,,,,"), "",
                        sj("三行目,60,160,20,clBlack,clYellow,2,,,,")};
    // Both stations get the same bytes, so a difference on the screens can't come from the file.
    // Page 2 includes a blank line, which must take its place in both drawings.
    const std::string bytes = crlf(file);
    a.writeFile("p.sl1", bytes);
    e.writeFile("p.sl1", bytes);

    // E: its own slide window, page 2 from the index, drawn on its screen.
    display::TForm3& es = e.program->slidePreRollWindow();
    es.CheckBox11->setChecked(true);
    es.CheckBox1->setChecked(false);
    e.dialogs.fileAnswers = {folderOf(e) / "p.sl1"};
    es.Button3->Click();
    lan.clock.runUntilIdle();
    es.RichEdit3->selectLine(1);
    es.SaveRealTimeSettingsForSlides();
    es.ShowAndSendIndexPage();
    lan.clock.runUntilIdle();

    // A: roll A, page 2 selected, F1.
    input::TF_slide_mae& s = a.program->slidePreRollSenderWindow();
    s.Show();
    a.dialogs.fileAnswers = {a.folderPath() / "p.sl1"};
    s.Button3->Click();
    lan.clock.runUntilIdle();
    s.RichEdit3->selectLine(1);
    // The handler writes the key back through its parameter, so it needs a variable and not the
    // constant itself.
    int key = ui::kVkF1;
    s.RichEdit3KeyDown(key, {});
    lan.clock.runUntilIdle();

    // Checked before the pixels, so that a page which didn't arrive can be told from one that was
    // drawn differently.
    EXPECT_FALSE(d.w().realTimeDisplay()) << "the page took D's screen";
    EXPECT_TRUE(samePixels(*d.w().Image2, *e.w().Image2));
}

} // namespace
} // namespace mirelo::testing
