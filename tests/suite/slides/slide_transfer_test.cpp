// Slide pages between stations on the simulated LAN, with views of plain
// fields: the framing, the sender to the checked members, and the receiver
// with its sender rule, its own page holder and what it asks of its view.
#include "suite/slides/slide_transfer.h"

#include "platform/text/cp932.h"

#include "../../fixtures/fake_station_view.h"
#include "../../fixtures/simulated_lan.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using lan::PortRole;
using slides::SlidePage;
using text::sj;
using Lines = std::vector<std::string>;

const std::string kBlank = "\x81\x40"; // "　"

struct SenderSide final : slides::SlideSenderView {
    bool warnings = true;
    Lines messages, log, copies;
    void copyToThisPc(const std::string& datagram) override { copies.push_back(datagram); }
    bool warningsOn() const override { return warnings; }
    void showMessage(const std::string& m) override { messages.push_back(m); }
    void logLine(const std::string& tag, const std::string& text) override { log.push_back(tag + text); }
};

struct ReceiverSide final : slides::SlideReceiverView {
    bool off = false;
    int screenTaken = 0;
    SlidePage shown{"-shown", {"s1", "s2"}};
    std::vector<SlidePage> drawn;
    std::function<void(const SlidePage&)> whileDrawing;
    bool receptionOff() const override { return off; }
    void takeScreenForSlides() override { ++screenTaken; }
    SlidePage shownPage() const override { return shown; }
    void drawPage(const SlidePage& page) override
    {
        const SlidePage before = page;
        if (whileDrawing)
            whileDrawing(page);
        EXPECT_EQ(page, before) << "the page changed while it was drawn";
        drawn.push_back(page);
    }
};

// A station with a slide socket, its sender and its receiver.
struct Node {
    FakeHost host;
    FakeView view;
    lan::Station station;
    SenderSide senderSide;
    ReceiverSide receiverSide;
    slides::SlidePageSender sender{station, senderSide};
    slides::SlidePageReceiver receiver{station, receiverSide};
    Node(Lan& lan, const std::string& name, const std::string& address)
        : host(lan, name, {address + "/24"}), station(*host.network, host.host, lan::kDisplayPortPlan, view, view)
    {
        view.own = address;
        station.open(PortRole::Slide, [this](const std::string& t, const std::string& f) { receiver.receive(t, f); });
        station.setPassPhrase(sj("スライドの合言葉"));
    }
    void members(const std::vector<std::pair<std::string, bool>>& slots)
    {
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return view.memberSlot(k); }, slots);
    }
};

struct SlideTransfer : ::testing::Test {
    Lan lan;
    Node a{lan, "A", "192.168.1.10"};
    Node b{lan, "B", "192.168.1.11"};
    Node c{lan, "C", "192.168.1.12"};
    SlideTransfer()
    {
        b.members({{"192.168.1.10", true}});
        c.members({{"192.168.1.10", false}}); // known, not checked
    }
    void run() { lan.clock.runUntilIdle(); }
    int port() const { return lan::portFor(PortRole::Slide, 0); }
};

TEST(SlidePageFraming, PageLineRecordsWithEmptyOnesAsABlankThenTheEndMark)
{
    struct Case {
        SlidePage page;
        Lines datagrams;
    };
    const Case cases[] = {
        {{"-p", {}}, {"-p", "$set$"}},
        {{"-p", {"a", "", "c"}}, {"-p", "a", kBlank, "c", "$set$"}},
        {{"-p", {""}}, {"-p", kBlank, "$set$"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.page.datagrams(), k.datagrams);
}

TEST_F(SlideTransfer, PageGoesToTheCheckedMembersInSlotOrderAndIsDrawnWhole)
{
    // C in slot 1, a stranger's address unchecked in slot 2, B in slot 3.
    a.members({{"192.168.1.12", true}, {"192.168.1.50", false}, {"192.168.1.11", true}});
    const SlidePage page{"-page", {"one", "", "three"}};
    EXPECT_EQ(a.sender.sendPage(page), 0);
    run();
    const std::vector<net::SentRecord> sent = sentTo(lan, port());
    ASSERT_EQ(sent.size(), 10u);
    const Lines order = {"-page", "one", kBlank, "three", "$set$"};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].toAddress, i % 2 == 0 ? "192.168.1.12" : "192.168.1.11") << i;
        EXPECT_EQ(sent[i].bytes, order[i / 2]) << i;
    }
    for (Node* n : {&b, &c}) {
        ASSERT_EQ(n->receiverSide.drawn.size(), 1u);
        EXPECT_EQ(n->receiverSide.drawn[0], (SlidePage{"-page", {"one", kBlank, "three"}}));
        EXPECT_EQ(n->receiverSide.screenTaken, 5) << "asked before every datagram taken";
    }
    EXPECT_TRUE(a.senderSide.log.empty());

    // Nobody checked: nothing goes, and nothing is too long. An empty text
    // is no datagram.
    a.members({{"192.168.1.12", false}});
    lan.lan.clearSent();
    EXPECT_EQ(a.sender.sendLine("-x"), 0);
    a.members({{"192.168.1.12", true}});
    EXPECT_EQ(a.sender.sendLine(""), 0);
    run();
    EXPECT_TRUE(sentTo(lan, port()).empty());
}

TEST_F(SlideTransfer, LineTooLongOnceEncipheredIsLeftOutAndToldOncePerPage)
{
    a.members({{"192.168.1.11", true}});
    struct Case {
        bool cipher;
        std::size_t bytes;
        int result;
    };
    // Base64 takes four bytes for every three.
    const Case cases[] = {{false, 1500, 0}, {false, 1501, 1}, {true, 1125, 0}, {true, 1126, 1}};
    for (const Case& k : cases) {
        a.view.cipher = b.view.cipher = k.cipher;
        lan.lan.clearSent();
        EXPECT_EQ(a.sender.sendLine(std::string(k.bytes, 'x')), k.result) << k.bytes;
        run();
        EXPECT_EQ(sentTo(lan, port()).size(), k.result == 0 ? 1u : 0u) << k.bytes;
    }
    EXPECT_TRUE(a.senderSide.log.empty()) << "a single line is not told";

    // Two lines of a page too long: the others are drawn, and the page is
    // told once, with a message while the warning switch is on.
    b.receiverSide.drawn.clear();
    for (const bool warnings : {true, false}) {
        a.senderSide.warnings = warnings;
        a.senderSide.log.clear();
        a.senderSide.messages.clear();
        a.view.cipher = b.view.cipher = true;
        const SlidePage page{"-long", {"a", std::string(1126, 'y'), "c", std::string(2000, 'z')}};
        EXPECT_EQ(a.sender.sendPage(page), 2);
        run();
        EXPECT_EQ(b.receiverSide.drawn.back(), (SlidePage{"-long", {"a", "c"}}));
        EXPECT_EQ(a.senderSide.log, (Lines{slides::leftOutLinesTag() + slides::leftOutLinesText(2)}));
        EXPECT_EQ(a.senderSide.messages.size(), warnings ? 1u : 0u);
    }
}

TEST_F(SlideTransfer, ASenderWithItsOwnBoundCopiesWhatWentToTheMembers)
{
    // The input edition's sender: 1000 bytes as they go out, each datagram
    // handed to the view after the members have it.
    slides::SlidePageSender sender{a.station, a.senderSide, slides::kMaxSentSlideDatagramBytes};
    a.members({{"192.168.1.11", true}});
    EXPECT_EQ(sender.sendLine(std::string(1000, 'x')), 0);
    EXPECT_EQ(sender.sendLine(std::string(1001, 'x')), 1);
    EXPECT_EQ(a.senderSide.copies, Lines{std::string(1000, 'x')});
    a.senderSide.copies.clear();
    EXPECT_EQ(sender.sendPage({"-p", {"", std::string(1001, 'y')}}), 1);
    EXPECT_EQ(a.senderSide.copies, (Lines{"-p", kBlank, "$set$"}));
    EXPECT_EQ(a.senderSide.log.back(), slides::leftOutLinesTag() + slides::leftOutLinesText(1, 1000));
    EXPECT_NE(a.senderSide.log.back().find("1000"), std::string::npos);
}

TEST_F(SlideTransfer, OnlySendersTheWindowRuleTakesReachTheReceiver)
{
    struct Case {
        const char* what;
        std::function<void()> send;
        bool taken;
    };
    RawHost x(lan, "192.168.1.99");
    const std::string to = "192.168.1.11";
    std::unique_ptr<net::PortBinding> self;
    std::string error;
    self = b.host.network->bindAny(&error);
    const Case cases[] = {
        {"a host in no slot", [&] { x.send(port(), "-x", to); }, false},
        {"a checked slot", [&] { a.sender.sendLine("-x"); }, true},
        {"this PC's own address", [&] { self->sendTo(to, port(), "-x", nullptr); }, true},
        {"127.0.0.1", [&] { self->sendTo("127.0.0.1", port(), "-x", nullptr); }, true},
    };
    a.members({{to, true}});
    for (const Case& k : cases) {
        b.receiverSide.screenTaken = 0;
        k.send();
        run();
        EXPECT_EQ(b.receiverSide.screenTaken, k.taken ? 1 : 0) << k.what;
        EXPECT_EQ(b.receiver.holding(), k.taken) << k.what;
    }
    // An unchecked slot's address is taken too.
    b.members({{"192.168.1.99", false}});
    x.send(port(), "-from x", to);
    EXPECT_EQ(b.receiver.heldPage().pageLine, "-from x");
}

TEST_F(SlideTransfer, ReceiverCollectsInItsOwnHolderAndDrawsAtTheEndMark)
{
    a.members({{"192.168.1.11", true}});
    ReceiverSide& v = b.receiverSide;
    const auto send = [&](const std::string& t) {
        a.sender.sendLine(t);
        run();
    };
    // "$set$" before any page draws the shown page, and records without a
    // page line append to it.
    send("$set$");
    ASSERT_EQ(v.drawn.size(), 1u);
    EXPECT_EQ(v.drawn[0], v.shown);
    send("added");
    send("$set$");
    EXPECT_EQ(v.drawn.back(), (SlidePage{"-shown", {"s1", "s2", "added"}}));
    EXPECT_EQ(v.shown, (SlidePage{"-shown", {"s1", "s2"}})) << "the shown page is left alone";

    // A page line begins a page; "$set$" goes on drawing it, and so does
    // anything that begins with "$set$".
    send("-new");
    send(std::string("line\r\nwith breaks\r"));
    b.receiver.receive("", "192.168.1.10"); // what a text that does not decipher gives
    send("$set$xyz");
    const SlidePage page{"-new", {"line  with breaks ", ""}};
    EXPECT_EQ(v.drawn.back(), page);
    send("$set$");
    EXPECT_EQ(v.drawn.size(), 4u);
    EXPECT_EQ(v.drawn.back(), page);
    send("more");
    send("$set$");
    EXPECT_EQ(v.drawn.back().records.back(), "more");

    // Reception off: nothing asked, nothing held, nothing drawn.
    v.off = true;
    const int taken = v.screenTaken;
    send("-ignored");
    send("$set$");
    EXPECT_EQ(v.screenTaken, taken);
    EXPECT_EQ(v.drawn.size(), 5u);
    EXPECT_EQ(b.receiver.heldPage().pageLine, "-new");
}

TEST_F(SlideTransfer, CipherOnAtBothEndsGivesTheSamePageAndAZeroByteEndsTheText)
{
    a.members({{"192.168.1.11", true}});
    a.view.cipher = b.view.cipher = true;
    const SlidePage page{sj("-暗号のページ,,,,,,,,,0,0,0,0,,,,"), {sj("表示文,c,c,,,,,,,,"), "", "x"}};
    a.sender.sendPage(page);
    run();
    ASSERT_EQ(b.receiverSide.drawn.size(), 1u);
    EXPECT_EQ(b.receiverSide.drawn[0], (SlidePage{page.pageLine, {page.records[0], kBlank, "x"}}));

    a.view.cipher = b.view.cipher = false;
    RawHost x(lan, "192.168.1.98");
    b.members({{"192.168.1.98", true}});
    x.send(port(), std::string("-zero\0rest", 10), "192.168.1.11");
    EXPECT_EQ(b.receiver.heldPage().pageLine, "-zero");
}

TEST_F(SlideTransfer, HolderStaysBoundedAndADatagramWhileDrawingLeavesThePageDrawn)
{
    a.members({{"192.168.1.11", true}});
    a.sender.sendLine("-big");
    for (int i = 0; i < 500; ++i)
        a.sender.sendLine(std::string(1500, 'r'));
    run();
    EXPECT_LE(b.receiver.heldBytes(), slides::kMaxHeldPageBytes);
    EXPECT_EQ(b.receiver.heldPage().records.size(), (slides::kMaxHeldPageBytes - 6) / 1502);

    // The view serves a datagram in the middle of drawing, as a box would.
    RawHost x(lan, "192.168.1.97");
    b.members({{"192.168.1.97", true}});
    x.send(port(), "-short", "192.168.1.11");
    b.receiverSide.whileDrawing = [&](const SlidePage&) {
        b.receiver.receive("-other page", "192.168.1.97");
        b.receiver.receive("late record", "192.168.1.97");
    };
    x.send(port(), "$set$", "192.168.1.11");
    ASSERT_FALSE(b.receiverSide.drawn.empty());
    EXPECT_EQ(b.receiverSide.drawn.back(), (SlidePage{"-short", {}}));
    EXPECT_EQ(b.receiver.heldPage(), (SlidePage{"-other page", {"late record"}}));
}

} // namespace
} // namespace mirelo::testing
