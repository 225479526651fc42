// Every sender of both editions, given the longest text it can be given
// (a box's limit, or far beyond the ports for a box without one), with the
// cipher off and on: what leaves is taken whole by every receiver of its
// port, and what cannot leave is refused where the user sees it. Nothing
// goes out that all its receivers would drop.
#include "later_fixtures.h"

#include "../../input-edition/fixtures.h"

#include "display-edition/tool_windows/handwriting_pad_window.h"
#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "display-edition/tool_windows/liaison_window.h"
#include "display-edition/tool_windows/remote_settings_window.h"
#include "display-edition/tool_windows/ruby_sender_window.h"
#include "display-edition/tool_windows/telop_window.h"
#include "input-edition/tool_windows/internet_window.h"
#include "input-edition/tool_windows/karaoke_remote_window.h"
#include "input-edition/tool_windows/slide_pre_roll_sender_window.h"
#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "suite/caption/commit_road.h"
#include "suite/lan/pen_stroke.h"
#include "suite/lan/receive_limits.h"

#include <functional>
#include <optional>
#include <span>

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
        l.w().Startup.whileUnsettled([this] { l.w().CheckBox57->setChecked(true); });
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

    struct Case {
        const char* name;
        const char* fromHost;
        int port; // the port its datagrams go to
        bool goesClear, goesEnciphered;
        std::function<void()> send;
        std::function<std::size_t()> shownCount;
    };
    // Each case with the cipher off, then on: every datagram its sender
    // sent is taken whole by the receivers of the port it went to, and a
    // case that sent nothing to its port told the user.
    void expectEachLeavesWholeOrIsRefused(std::span<const Case> cases)
    {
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
};

TEST_F(Senders, TheLongestTextOfEverySenderLeavesWholeOrIsRefusedWhereTheUserSeesIt)
{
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
    expectEachLeavesWholeOrIsRefused(cases);
}

// The senders that reach the partner or a tool port on their own sockets:
// the karaoke cues, the pen, the template pre-roll monitors, the internet
// window's scan, exchange and delay probe, and the remote settings window's
// paced send of every setting.
TEST_F(Senders, TheToolPortSendersCheckTheSameRuleBeforeTheirDatagramLeaves)
{
    // D's partner is L, A's is D; A's internet mode, on or off, starts its
    // membership anew, which is then set again.
    d.w().MemberTable.makePartner(0);
    d.w().NMUDP2->setRemoteHost("192.168.1.21");
    const auto aMembers = [this] {
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return a.w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{"192.168.1.20", true}, {"192.168.1.21", true}});
        a.w().MemberTable.makePartner(0);
        a.w().NMUDP2->setRemoteHost("192.168.1.20");
    };
    aMembers();
    lan.clock.runUntilIdle();
    const std::string refusal = lan::tooLongToSendMessage();
    const auto refusedAt = [&refusal](auto& s) {
        return [&s, &refusal] { return static_cast<std::size_t>(s.dialogs.count(refusal)); };
    };
    input::TFip_list& internet = a.program->internetWindow();
    const auto internetOn = [&internet, &aMembers](const std::string& name, input::Tvesk2e& w) {
        internet.Edit1->setText("203.0.113.7");
        internet.CheckBox6->setChecked(true);
        w.Edit30->setText(name);
        aMembers();
    };
    const auto internetOff = [&internet, &aMembers](input::Tvesk2e& w) {
        internet.CheckBox6->setChecked(false);
        w.Edit30->setText("A");
        aMembers();
    };
    const auto sendAll = [this](const std::string& webCover) {
        d.w().Edit16->setText(webCover);
        d.program->remoteSettingsWindow().Edit7->setText("1");
        d.program->remoteSettingsWindow().StartSendAllSettings();
        lan.clock.advance(3000);
        d.w().Edit16->setText({});
    };
    const Case cases[] = {
        {"display line karaoke cue", "D", 6728, true, true,
         [&] {
             d.program->karaokeRemoteWindow().CheckBox59->setChecked(true);
             d.program->karaokeRemoteWindow().TrackBar1->setPosition(57);
             d.program->karaokeRemoteWindow().TrackBar1Change();
         },
         refusedAt(d)},
        {"display character karaoke cue", "D", 6716, true, true,
         [&] {
             d.program->karaokeRemoteWindow().CheckBox3->setChecked(true);
             d.program->karaokeRemoteWindow().TrackBar2->setPosition(99);
             d.program->karaokeRemoteWindow().TrackBar2Change();
         },
         refusedAt(d)},
        {"input karaoke cue", "A", 6728, true, true,
         [&] {
             a.program->karaokeRemoteWindow().CheckBox1->setChecked(true);
             a.program->karaokeRemoteWindow().TrackBar1->setPosition(99);
             a.program->karaokeRemoteWindow().TrackBar1Change();
         },
         refusedAt(a)},
        // The largest stroke there is: both coordinates at their most.
        {"display pen stroke", "D", 6737, true, true,
         [&] {
             d.program->handwritingPadWindow().CheckBox3->setChecked(true);
             d.program->handwritingPadWindow().SendStroke(
                 lan::encodePenStroke({lan::kPenCoordinateMax, lan::kPenCoordinateMax, false}));
         },
         refusedAt(d)},
        // A roll line far beyond the ports goes as the warning line.
        {"input template pre-roll monitor", "A", 6734, true, true,
         [&] {
             input::TForm11& rolls = a.program->templatePreRollWindow();
             rolls.CheckBox9->setChecked(true);
             rolls.rollBox(0)->clear();
             for (const std::string& line : {sj("前"), longest(2000), longest(1000), longest(700), sj("後")})
                 rolls.rollBox(0)->addLine(line);
             rolls.FeedPreRollMonitor(0);
         },
         refusedAt(a)},
        {"input internet scan", "A", 6714, true, true,
         [&] {
             internetOn("A", a.w());
             internet.Edit11->setText("203.0.113.9");
             internet.RadioButton1->setChecked(true);
             internet.Button10Click();
             internetOff(a.w());
         },
         refusedAt(a)},
        {"input internet scan with the longest own name", "A", 6714, false, false,
         [&] {
             internetOn(longest(1100), a.w());
             internet.Edit11->setText("203.0.113.9");
             internet.RadioButton1->setChecked(true);
             internet.Button10Click();
             internetOff(a.w());
         },
         refusedAt(a)},
        {"input internet exchange", "A", 6715, true, true,
         [&] {
             internetOn("A", a.w());
             internet.Button7Click();
             internetOff(a.w());
         },
         refusedAt(a)},
        {"input internet exchange with the longest own name", "A", 6715, false, false,
         [&] {
             internetOn(longest(1100), a.w());
             internet.Button7Click();
             internetOff(a.w());
         },
         refusedAt(a)},
        {"input delay probe", "A", 6714, true, true,
         [&] {
             internet.DelayTargets[0]->setChecked(true);
             internet.CheckBox14->setChecked(true);
             lan.clock.advance(lan::kDelayProbeIntervalMs + 500);
             internet.CheckBox14->setChecked(false);
         },
         refusedAt(a)},
        // A record beyond the slide port is left out and told; the rest of
        // the page goes.
        {"input slide page", "A", 6733, true, true,
         [&] {
             a.writeFile("roll.sl1", "-p\r\n" + longest(2500) + "\r\n" + longest(1000) + "\r\nr\r\n");
             a.dialogs.fileAnswers = {a.folderPath() / "roll.sl1"};
             input::TF_slide_mae& slides = a.program->slidePreRollSenderWindow();
             slides.Button3->Click();
             lan.clock.runUntilIdle();
             slides.SendSlideA();
         },
         [&] { return static_cast<std::size_t>(a.dialogs.shown.size()); }},
        {"display send of every setting", "D", 6712, true, true, [&] { sendAll({}); }, refusedAt(d)},
        // One setting too long for the partner's monitor port: the batch
        // goes out not at all.
        {"display send of every setting with the longest web cover", "D", 6712, false, false,
         [&] { sendAll(longest(1500)); }, refusedAt(d)},
    };
    expectEachLeavesWholeOrIsRefused(cases);
}

} // namespace
} // namespace mirelo::testing
