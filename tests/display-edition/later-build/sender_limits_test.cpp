// Every sender of both editions, given the longest text it can be given
// (a box's limit, or far beyond the ports for a box without one), with the
// cipher off and on: what leaves is taken whole by every receiver of its
// port, and what cannot leave is refused where the user sees it. Nothing
// goes out that all its receivers would drop.
#include "later_fixtures.h"

#include "../../input-edition/fixtures.h"

#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "suite/caption/commit_road.h"
#include "suite/lan/receive_limits.h"

#include <functional>
#include <optional>

namespace mirelo::testing {
namespace {

using lan::PortRole;

// The role whose port (first channel, or the dual-start copy) a datagram
// went to.
std::optional<PortRole> roleOfPort(int port)
{
    for (const lan::RoleBase& r : lan::kSuitePorts)
        if (r.base == port || lan::dualStartPort(r.role) == port)
            return r.role;
    return std::nullopt;
}

// Double-byte characters up to bytes, then single bytes to fill it.
std::string longest(std::size_t bytes)
{
    std::string t;
    while (t.size() + 2 <= bytes)
        t += sj("字");
    return t + std::string(bytes - t.size(), 'x');
}

struct Senders : ::testing::Test {
    Lan lan;
    Station d{lan, "D", {"192.168.1.20/24"}};
    LaterStation l{lan, "L", {"192.168.1.21/24"}};
    InputStation a{lan, "A", {"192.168.1.10/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(d.start(lan.clock));
        ASSERT_TRUE(l.start(lan.clock));
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        setMembers(d, {{"192.168.1.21", true}, {"192.168.1.10", true}});
        setMembers(l, {{"192.168.1.20", true}, {"192.168.1.10", true}});
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return a.w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.20", true}, {"192.168.1.21", true}});
        // Refusals that go through the warning switch are seen with it on.
        d.w().CheckBox23->setChecked(true);
        l.w().CheckBox23->setChecked(true);
        a.w().CheckBox19->setChecked(true);
        l.w().whileUnsettled([this] { l.w().CheckBox57->setChecked(true); });
        a.w().CheckBox66->setChecked(true);
        // The ruby switches, so that a pair is refused for nothing but its
        // length.
        d.w().CheckBox46->setChecked(true);
        a.w().CheckBox46->setChecked(true);
        for (auto* w : {&d.w(), &l.w()}) {
            w->RichEdit2->clear();
            w->RichEdit2->addLine(sj("これは入力部です"));
        }
        lan.clock.runUntilIdle();
    }
    void cipher(bool on)
    {
        d.w().CheckBox42->setChecked(on);
        l.w().CheckBox42->setChecked(on);
        a.w().CheckBox42->setChecked(on);
        lan.clock.runUntilIdle();
    }
    void clearDialogs()
    {
        d.dialogs.clear();
        l.dialogs.clear();
        a.dialogs.clear();
    }
};

TEST_F(Senders, TheLongestTextOfEverySenderLeavesWholeOrIsRefusedWhereTheUserSeesIt)
{
    struct Case {
        const char* name;
        const char* fromHost;
        int port; // the port its datagrams go to
        bool goesClear, goesEnciphered;
        std::function<void()> send;
        std::function<std::size_t()> shownCount;
    };
    const auto shownAt = [](auto& s) { return [&s] { return s.dialogs.shown.size(); }; };
    const Case cases[] = {
        // The display edition's input box has no limit of its own; what its
        // commit sends of a long text fits.
        {"display caption line", "D", 6711, true, true,
         [&] {
             d.w().RichEdit1->setText(longest(2000));
             d.w().CommitInputPart();
         },
         shownAt(d)},
        {"display telop", "D", 6731, true, false,
         [&] {
             d.program->telopWindow().Edit1->setText(longest(1000));
             d.program->telopWindow().Button5Click();
         },
         shownAt(d)},
        {"display liaison", "D", 6727, true, true,
         [&] {
             d.program->liaisonWindow().RichEdit1->setText(longest(254));
             char enter = '\r';
             d.program->liaisonWindow().RichEdit1KeyPress(enter);
         },
         shownAt(d)},
        {"display ruby pair", "D", 6736, false, false,
         [&] {
             d.program->rubySenderWindow().Edit1->setText(longest(1000));
             d.program->rubySenderWindow().Edit2->setText(longest(1000));
             d.program->rubySenderWindow().Button1Click();
         },
         shownAt(d)},
        {"later build correction", "L", 6739, false, false,
         [&] {
             l.program->correctionWindow().Edit1->setText(longest(1000));
             l.program->correctionWindow().Edit2->setText(longest(1000));
             l.program->correctionWindow().Button1->Click();
         },
         shownAt(l)},
        {"input caption line", "A", 6711, true, true,
         [&] {
             a.w().RichEdit1->setText(longest(caption::kMostCommitBytes));
             a.w().CommitInputPart();
         },
         shownAt(a)},
        {"input palette line", "A", 6730, true, true,
         [&] {
             a.w().CheckBox21->setChecked(true);
             a.w().RichEdit1->setText(longest(caption::kMostCommitBytes));
             a.w().CommitInputPart();
             a.w().CheckBox21->setChecked(false);
         },
         shownAt(a)},
        {"input telop", "A", 6731, true, false,
         [&] {
             a.program->telopWindow().Edit1->setText(longest(1000));
             a.program->telopWindow().SendTelop();
         },
         shownAt(a)},
        {"input liaison", "A", 6727, true, true,
         [&] {
             a.program->liaisonWindow().RichEdit1->setText(longest(254));
             a.program->liaisonWindow().SendLiaisonMessage(true);
         },
         shownAt(a)},
        {"input ruby pair", "A", 6736, false, false, [&] { a.program->subInputWindow().SendRuby(longest(1000), longest(1000)); },
         shownAt(a)},
        {"input correction", "A", 6739, false, false,
         [&] {
             a.program->correctionSenderWindow().Edit1->setText(longest(1000));
             a.program->correctionSenderWindow().Edit2->setText(longest(1000));
             a.program->correctionSenderWindow().Button1->Click();
         },
         shownAt(a)},
    };
    for (const bool on : {false, true}) {
        cipher(on);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (on ? ", cipher on" : ", cipher off"));
            lan.lan.clearSent();
            clearDialogs();
            c.send();
            lan.clock.runUntilIdle();
            bool went = false;
            for (const net::SentRecord& r : lan.lan.sent()) {
                if (r.fromHost != c.fromHost)
                    continue;
                const std::optional<PortRole> role = roleOfPort(r.toPort);
                ASSERT_TRUE(role) << r.toPort;
                EXPECT_LE(r.bytes.size(), lan::mostReceivedBytes(*role))
                    << r.bytes.size() << " bytes to " << r.toAddress << ":" << r.toPort;
                went |= r.toPort == c.port;
            }
            EXPECT_EQ(went, on ? c.goesEnciphered : c.goesClear);
            if (!went) {
                EXPECT_GT(c.shownCount(), 0u) << "refused where the user sees it";
            }
        }
    }
}

} // namespace
} // namespace mirelo::testing
