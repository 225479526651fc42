// Slide pages from one display edition to others on the simulated LAN: what
// goes out and in which order, who may send them, the sizes taken, the
// switch from live captions, and the pre-roll a received page never
// touches.
#include "fixtures.h"
#include "../../fixtures/same_pixels.h"

#include "suite/slides/slide_file.h"
#include "suite/slides/slide_records.h"
#include "suite/slides/slide_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
using slides::SlidePage;

constexpr int kSlidePort = 6733;
// An empty record goes out as this one full-width space, and the receiver holds it as such.
const std::string kBlank = "\x81\x40"; // "　"
// In CP932 like the other texts; it needs text::toUtf8 before it can be part of a path.
const std::string kSwitchFile = sj("リアル・スライド切替.dp9");

// A page whose lines stand at coordinates of their own, so that what one
// line holds moves no other.
const std::string kPageLine = sj("-----送る頁：,,,,,,,,,0,0,0,0,,,,");
// The empty middle record is there on purpose: it must keep its place between the two lines and
// not vanish on the way.
const Lines kRecords = {sj("一行目,40,40,24,clRed,,,,,,"), "", sj("三行目,40,160,24,clBlue,,,,,,")};

// A (192.168.1.10) sends to B (192.168.1.20) in slot 1 and C
// (192.168.1.30) in slot 2; B and C know A in a slot, C's unchecked. X
// (192.168.1.99) is in no slot.
struct SlideTransfer : MembersByHand {
    // Not a gtest fixture, so a test builds it as a local object and can have a fresh LAN for each
    // case. C is constructed before the constructor's body, which hands it to startAll together
    // with A and B.
    Station c{lan, "C", {"192.168.1.30/24"}};
    SlideTransfer()
    {
        EXPECT_TRUE(startAll({&c}));
        setMembers(a, {{"192.168.1.20", true}, {"192.168.1.30", true}});
        setMembers(b, {{"192.168.1.10", true}});
        setMembers(c, {{"192.168.1.10", false}});
        settle();
    }
    static display::TForm3& slides(Station& s) { return s.program->slidePreRollWindow(); }
    // A's shown page: the page line and its records in the holders.
    void holdPage(const std::string& pageLine, const Lines& records)
    {
        slides(a).Edit7->setText(pageLine);
        slides(a).RichEdit1->setText(slides::slideFileText(records));
        // The holder must give back the same records, the empty one included, or later comparisons
        // would test the wrong page. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(slides(a).RichEdit1->lines(), records);
    }
    void sendShownPage()
    {
        slides(a).SendShownPage();
        lan.clock.runUntilIdle();
    }
    void fromX(const std::string& bytes, const std::string& to = "192.168.1.20")
    {
        // Goes straight to the port with the bytes as given, past the sender's own checks, so
        // sizes and contents the window would not send can be tried.
        x->sendTo(to, kSlidePort, bytes, nullptr);
        lan.clock.runUntilIdle();
    }
    const SlidePage& heldBy(Station& s) { return slides(s).slideReceiver().heldPage(); }
    // Counts the lines of the station's RichEdit3 that contain the text. The list is not cleared
    // between sends, so the count adds up over a test.
    static int logged(Station& s, const std::string& part)
    {
        int n = 0;
        for (const std::string& l : s.w().RichEdit3->lines())
            n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST(SlideTransferTest, PageReachesTheCheckedMembersInSlotOrderAndShowsThereAsHere)
{
    SlideTransfer t;
    t.holdPage(kPageLine, kRecords);
    t.sendShownPage();
    const std::vector<net::SentRecord> sent = sentTo(t.lan, kSlidePort);
    // The page line goes first, then the records, and "$set$" closes the page.
    const Lines order = {kPageLine, kRecords[0], kBlank, kRecords[2], "$set$"};
    ASSERT_EQ(sent.size(), 2 * order.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].toAddress, i % 2 == 0 ? "192.168.1.20" : "192.168.1.30") << i;
        EXPECT_EQ(sent[i].bytes, order[i / 2]) << i;
    }
    // C has A's slot unchecked and still takes the page: the check mark decides where a station
    // sends, not whom it hears. The closing "$set$" is not part of what is held.
    for (Station* s : {&t.b, &t.c})
        EXPECT_EQ(t.heldBy(*s), (SlidePage{kPageLine, {kRecords[0], kBlank, kRecords[2]}})) << s->host.name.value();

    // A draws its own page on its display as B drew the one it received.
    SlideTransfer::slides(t.a).SaveRealTimeSettingsForSlides();
    SlideTransfer::slides(t.a).DrawHeldPage(kPageLine, kRecords);
    EXPECT_TRUE(samePixels(*t.wa().Image2, *t.wb().Image2));
}

TEST(SlideTransferTest, FirstDatagramTakesTheScreenAtOnceAndTheNextCaptionLineGivesItBack)
{
    SlideTransfer t;
    auto& b = t.wb();
    const auto file = folderOf(t.b) / text::toUtf8(kSwitchFile);
    for (const bool flashPrevention : {true, false}) {
        SCOPED_TRACE(flashPrevention ? "display subset" : "all settings");
        b.CheckBox47->setChecked(flashPrevention);
        // Solid blocks put plenty of ink on the display, so the later check for an empty screen
        // has something to miss.
        t.wa().SendTextToMembers(sj("■■■■■■"));
        t.lan.clock.runUntilIdle();
        t.lan.clock.advance(b.Screen.scroll().ScrollTickMs * 5);
        // Without a running scroll the stop checked below would prove nothing.
        ASSERT_NE(b.Timer1->Interval(), 0) << "the line is scrolling in";
        ASSERT_TRUE(b.realTimeDisplay());

        // The page line alone: the page is not complete yet.
        EXPECT_EQ(SlideTransfer::slides(t.a).SendSlideLine(kPageLine), 0);
        t.lan.clock.runUntilIdle();
        EXPECT_FALSE(b.realTimeDisplay());
        EXPECT_EQ(b.Timer1->Interval(), 0);
        // Every third pixel in both directions is compared with the background on both images.
        // Solid blocks are far larger than that grid, so leftover text would show.
        const ui::Color bg = b.RichEdit2->color();
        for (ui::Image* image : {b.Image1, b.Image2}) {
            int ink = 0;
            const ui::Canvas& c = image->Picture().Canvas();
            for (int y = 0; y < b.Panel6->Height(); y += 3)
                for (int x = 0; x < b.Panel6->Width(); x += 3)
                    ink += c.Pixels(x, y) != bg ? 1 : 0;
            EXPECT_EQ(ink, 0) << image->Name();
        }
        // The rest of the page; the file holds the look of live captions.
        t.holdPage(kPageLine, kRecords);
        t.sendShownPage();
        // The file is read after the switch to the slide and before the next caption. The checkbox
        // decides how much is in it: the header and eleven keys, or all settings.
        const Lines saved = settings::splitFileLines(readBytes(file));
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved[0], settings::headerLine());
        if (flashPrevention)
            EXPECT_EQ(saved.size(), 12u) << "the header and the eleven keys of the look";
        else
            EXPECT_GT(saved.size(), 200u);

        // A caption line alone brings live mode back. It also gives the second round the live
        // display that its first checks ask for.
        t.wa().SendTextToMembers("back to live");
        t.lan.clock.runUntilIdle();
        EXPECT_TRUE(b.realTimeDisplay());
        EXPECT_NE(b.RichEdit2->Text().find("back to live"), std::string::npos);
    }
}

TEST(SlideTransferTest, OnlyTheSlotsThisPcAndLoopbackMaySendPages)
{
    SlideTransfer t;
    std::string error;
    // A socket on B's own host, so what it sends carries B's address or loopback as its source.
    const auto own = t.b.network->bindAny(&error);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> send;
        bool taken;
    };
    const Case cases[] = {
        {"a host in no slot", [&](const std::string& l) { t.fromX(l); }, false},
        {"an unchecked slot",
         [&](const std::string& l) {
             // A stays checked in the new table, because the loop's "live" line has to reach B
             // afterwards.
             setMembers(t.b, {{"192.168.1.10", true}, {"192.168.1.99", false}});
             t.fromX(l);
         },
         true},
        {"this PC's own address", [&](const std::string& l) { own->sendTo("192.168.1.20", kSlidePort, l, nullptr); },
         true},
        {"127.0.0.1", [&](const std::string& l) { own->sendTo("127.0.0.1", kSlidePort, l, nullptr); }, true},
    };
    for (const Case& k : cases) {
        // A page line of its own for each case, so a page left from the case before cannot pass
        // for this one.
        const std::string line = "-" + std::string(k.what);
        k.send(line);
        t.lan.clock.runUntilIdle();
        EXPECT_EQ(t.heldBy(t.b).pageLine == line, k.taken) << k.what;
        EXPECT_EQ(t.wb().realTimeDisplay(), !k.taken) << k.what;
        // A page that was taken leaves B on slides; the caption returns it to live, so that the
        // next case can see the switch again.
        t.wa().SendTextToMembers("live");
        t.lan.clock.runUntilIdle();
    }
}

TEST(SlideTransferTest, SizesTakenAndAPageLineReadWhole)
{
    SlideTransfer t;
    // X is in no slot at first, and its datagrams would be ignored whatever their size.
    setMembers(t.b, {{"192.168.1.99", true}});
    t.fromX("-first");
    // With the "-" this is 2048 bytes, one more than is taken, so the earlier page stays held.
    t.fromX("-" + std::string(2047, 'b'));
    EXPECT_EQ(t.heldBy(t.b).pageLine, "-first") << "2048 bytes are dropped";
    std::string zero = "-zero" + std::string(2042, 'z');
    // 5 + 2042 = 2047 bytes is a size that is taken. The zero byte at index 5 ends the page line
    // there, and the rest is not kept.
    zero[5] = '\0';
    ASSERT_EQ(zero.size(), 2047u);
    t.fromX(zero);
    EXPECT_EQ(t.heldBy(t.b).pageLine, "-zero");

    // The window fields stand after byte 2000 of a page line of 2047 bytes.
    const std::string tail = ",,,40,30,700,500,,,,,,,,,,";
    // The title is filled up so that the whole line has exactly the largest size taken, which
    // pushes the window fields to its very end. A reader with a shorter buffer would lose them.
    const std::string line = "-" + std::string(2047 - 1 - tail.size(), 'T') + tail;
    ASSERT_EQ(line.size(), 2047u);
    ASSERT_GT(line.find(",40,"), 2000u);
    t.fromX(line);
    EXPECT_EQ(t.heldBy(t.b).pageLine, line);
    const slides::PageLine read = slides::PageLine::read(t.heldBy(t.b).pageLine);
    EXPECT_EQ(read.WindowX, "40");
    EXPECT_EQ(read.WindowHeight, "500");
}

TEST(SlideTransferTest, ReceptionOffLeavesTheDisplayUntouched)
{
    SlideTransfer t;
    auto& b = t.wb();
    b.CheckBox33->setChecked(true);
    t.holdPage(kPageLine, kRecords);
    t.sendShownPage();
    EXPECT_TRUE(b.realTimeDisplay());
    // Nothing is held and no settings file is written: with reception off the switch to slides
    // does not even begin.
    EXPECT_FALSE(SlideTransfer::slides(t.b).slideReceiver().holding());
    EXPECT_FALSE(std::filesystem::exists(folderOf(t.b) / text::toUtf8(kSwitchFile)));
    // C takes it.
    EXPECT_EQ(t.heldBy(t.c).pageLine, kPageLine);
}

TEST(SlideTransferTest, LinesTooLongAreLeftOutAndToldOnceAtTheSender)
{
    struct Case {
        bool cipher;
        std::size_t bytes;
    };
    // Enciphered, a text takes four bytes for every three: 1126 give 1504.
    for (const Case k : {Case{false, 1501}, Case{true, 1126}}) {
        SCOPED_TRACE(k.cipher ? "cipher on" : "cipher off");
        // A new LAN for each case, so the logged counts start from zero.
        SlideTransfer t;
        // Sender and receiver have to agree on the cipher, or B could not read the page it is
        // checked for.
        for (Station* s : {&t.a, &t.b})
            s->w().CheckBox42->setChecked(k.cipher);
        t.a.dialogs.clear();
        const std::string tooLong(k.bytes, 'L');
        // Two long lines, one in the middle and one at the end: the lines around them must still
        // go, and a single message must give the count 2.
        t.holdPage(kPageLine, {kRecords[0], tooLong, kRecords[2], tooLong});
        t.sendShownPage();
        EXPECT_EQ(t.heldBy(t.b), (SlidePage{kPageLine, {kRecords[0], kRecords[2]}}));
        EXPECT_EQ(SlideTransfer::logged(t.a, slides::leftOutLinesText(2)), 1);
        EXPECT_EQ(t.a.dialogs.countContaining(slides::leftOutLinesText(2)), 1);

        // With the warning switch off only the explanation page says so.
        t.wa().CheckBox23->setChecked(false);
        t.a.dialogs.clear();
        t.sendShownPage();
        // The count is 2 because the line of the first send is still in the list; the second send
        // added one and opened no dialog.
        EXPECT_EQ(SlideTransfer::logged(t.a, slides::leftOutLinesText(2)), 2);
        EXPECT_EQ(t.a.dialogs.shown.size(), 0u);
    }
}

TEST(SlideTransferTest, ReceivedPageNeverReachesThePreRoll)
{
    SlideTransfer t;
    display::TForm3& f = SlideTransfer::slides(t.b);
    const Lines preRoll = {"-1", "a", "-2", "b", "-3", "c1", "c2", "-4", "d"};
    f.RichEdit2->setText(slides::slideFileText(preRoll));
    // Puts the pre-roll before its first page, so three steps forward show "-3", the page with two
    // lines.
    f.PageStart = f.PageEnd = 0;
    f.Label2->setCaption("0");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(f.ShowNextPage(), 0);
    ASSERT_EQ(f.Edit7->Text(), "-3");

    t.holdPage(kPageLine, kRecords);
    t.sendShownPage();
    ASSERT_EQ(t.heldBy(t.b).pageLine, kPageLine);
    // Writes the shown page's holders back into the pre-roll. Had the received page landed in
    // those holders, it would now replace "-3".
    f.StorePage();
    EXPECT_EQ(f.RichEdit2->lines(), preRoll);
    EXPECT_EQ(f.Edit7->Text(), "-3");
    EXPECT_EQ(f.RichEdit1->lines(), (Lines{"c1", "c2"}));
}

} // namespace
} // namespace mirelo::testing
