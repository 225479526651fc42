// Commits of one input edition on the LAN: input edition A, display
// edition B (A's partner) and input edition C in one group, the members set
// by hand. What A commits and takes back lands on B and C; the edit
// commands act across editions; the eight-person monitor rows take A's
// texts only from A.
#include "fixtures.h"

#include "../../display-edition/station.h"

#include "input-edition/tool_windows/eight_person_monitor_window.h"
#include "suite/lan/monitor_texts.h"
#include "platform/values/virtual_key_codes.h"

namespace mirelo::testing {
namespace {

constexpr int kText = 6711, kMemberMonitor = 6721;
const std::string kA = "192.168.1.10", kB = "192.168.1.20", kC = "192.168.1.30";

std::string lastParagraph(std::string t)
{
    if (t.ends_with("\r\n"))
        t.resize(t.size() - 2);
    const std::size_t at = t.rfind("\r\n");
    return at == std::string::npos ? t : t.substr(at + 2);
}

// The ink of a screen: the topmost row with ink (-1 when blank) and a sum
// that moves with every pixel of ink that moves.
struct Ink {
    int top = -1;
    long long weight = 0;
    bool operator==(const Ink&) const = default;
};
Ink inkOf(const ui::Image& image, ui::Color background)
{
    Ink ink;
    const ui::Bitmap& b = image.Picture();
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < std::min(400, b.Width()); x += 2)
            if (b.Canvas().Pixels(x, y) != background) {
                if (ink.top < 0)
                    ink.top = y;
                ink.weight += y;
            }
    return ink;
}

template <class W>
void members(W& w, const std::vector<std::pair<std::string, bool>>& slots)
{
    w.CheckBox6->setChecked(true);
    setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                   slots);
}

struct Trio : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {kA + "/24"}};
    Station b{lan, "B", {kB + "/24"}};
    InputStation c{lan, "C", {kC + "/24"}};

    void SetUp() override
    {
        ASSERT_TRUE(a.start(lan.clock));
        ASSERT_TRUE(b.start(lan.clock));
        ASSERT_TRUE(c.start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        members(a.w(), {{kB, true}, {kC, true}});
        a.w().MemberTable.makePartner(0);
        members(b.w(), {{kA, true}, {kC, true}});
        b.w().MemberTable.makePartner(0);
        members(c.w(), {{kA, true}, {kB, true}});
        for (ui::CheckBox* on : {a.w().CheckBox22, c.w().CheckBox22, a.w().CheckBox12, c.w().CheckBox12})
            on->setChecked(true);
        b.w().CheckBox22->setChecked(true);
        b.w().CheckBox12->setChecked(true);
        a.w().RichEdit1->clear();
        // Screens at rest on their blank start lines, so that a line's ink
        // is its own.
        for (caption::CaptionScreen* s : {&a.w().Screen, &b.w().Screen, &c.w().Screen})
            s->redrawMain();
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        for (auto* d : {&a.dialogs, &b.dialogs, &c.dialogs})
            d->clear();
    }
    void commitAtA(const std::string& text)
    {
        a.w().RichEdit1->setText(text);
        a.w().CommitInputPart();
        lan.clock.runUntilIdle();
    }
    std::string atA() const { return lastParagraph(a.w().RichEdit2->Text()); }
    std::string atB() const { return lastParagraph(b.w().RichEdit2->Text()); }
    std::string atC() const { return lastParagraph(c.w().RichEdit2->Text()); }
    ui::Edit& bRowOfA() { return *b.program->eightPersonMonitorWindow().textCells[0]; }
    ui::RichEdit& cRowOfA() { return *c.program->eightPersonMonitorWindow().Rows[0].text; }
};

TEST_F(Trio, ALineCommittedAtALandsByteForByteAtBAndCAndScrollsInWithoutTheMarks)
{
    a.w().CheckBox50->setChecked(true);
    const std::string line = sj("字幕の一行") + "abc";
    a.w().RichEdit1->setText(line);
    a.w().CommitInputPart();
    for (const net::SentRecord& r : sentTo(lan, kText))
        EXPECT_EQ(r.bytes, line) << "to " << r.toAddress << ": the marks are the own display's";
    EXPECT_EQ(sentTo(lan, kText).size(), 2u);

    // The line moves onto both screens frame by frame and comes to rest
    // with its ink.
    struct Screen {
        ui::Image* image;
        ui::Color background;
        std::vector<Ink> frames;
    } screens[] = {{b.w().Image1, b.w().RichEdit2->color(), {}}, {c.w().Image1, c.w().RichEdit2->color(), {}}};
    for (Screen& s : screens)
        s.frames.push_back(inkOf(*s.image, s.background));
    for (const Screen& s : screens)
        ASSERT_EQ(s.frames[0].top, -1) << "blank before the line";
    for (int ms = 0; ms < 3000; ms += 5) {
        lan.clock.advance(5);
        for (Screen& s : screens)
            if (const Ink now = inkOf(*s.image, s.background); !(now == s.frames.back()))
                s.frames.push_back(now);
    }
    lan.clock.runUntilIdle();
    EXPECT_EQ(atB(), line);
    EXPECT_EQ(atC(), line);
    for (const Screen& s : screens) {
        const Ink rest = inkOf(*s.image, s.background);
        EXPECT_GE(rest.top, 0) << "the line at rest";
        EXPECT_GE(s.frames.size(), 4u) << "the line came in over several frames";
        EXPECT_EQ(s.frames.back(), rest);
    }
    EXPECT_EQ(b.w().RichEdit2->Text().find(sj("■")), std::string::npos);
    EXPECT_EQ(c.w().RichEdit2->Text().find(sj("■")), std::string::npos);

    // Joined with its "◆" at A, the texts still go bare.
    a.w().CheckBox8->setChecked(true);
    lan.lan.clearSent();
    commitAtA("x");
    for (const net::SentRecord& r : sentTo(lan, kText))
        EXPECT_EQ(r.bytes, "x");
    EXPECT_TRUE(atA().ends_with("abcx" + sj("◆"))) << "joined to A's own last line";
}

TEST_F(Trio, F9AtATakesItsLineOffEveryDisplayAndTheEditCommandsActEverywhere)
{
    a.w().CheckBox50->setChecked(true);
    commitAtA("one");
    commitAtA("two");
    EXPECT_EQ(atB(), "two");
    EXPECT_EQ(atC(), "two");
    a.w().UndoLastInput(false);
    lan.clock.runUntilIdle();
    EXPECT_EQ(atA(), sj("■"));
    EXPECT_EQ(lastParagraph(a.w().RichEdit2->Text().substr(0, a.w().RichEdit2->Text().size() - 4)), "one");
    EXPECT_EQ(atB(), "one");
    EXPECT_EQ(atC(), "one");
    EXPECT_EQ(a.w().RichEdit1->Text(), "two");

    a.w().SendEditCommand("del");
    lan.clock.runUntilIdle();
    EXPECT_EQ(atB(), "on");
    EXPECT_EQ(atC(), "on");

    const int bRows = b.w().Screen.scroll().DisplayRows, cRows = c.w().Screen.scroll().DisplayRows;
    a.w().SendEditCommand("cls");
    lan.clock.runUntilIdle();
    EXPECT_EQ(b.w().Screen.scroll().ShownLine, b.w().RichEdit2->lineCount() + bRows);
    EXPECT_EQ(c.w().Screen.scroll().ShownLine, c.w().RichEdit2->lineCount() + cRows);

    // "undo" from the display edition takes A's newest line.
    commitAtA("three");
    EXPECT_EQ(atA(), sj("■"));
    b.w().SendEditCommand("undo");
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.w().RichEdit2->Text().find("three"), std::string::npos);
    EXPECT_EQ(atC(), "on");
}

TEST_F(Trio, TheMemberRowsShowAsTextsAndEraseMarkAndTakeThemOnlyFromA)
{
    auto sendRow = [this](const std::string& input, int key) {
        a.w().LanStation.sendToMembers(lan::PortRole::MemberMonitor,
                                       lan::buildMemberMonitorText(kA, input, key, lan::inputEditionEraseMark()));
        lan.clock.runUntilIdle();
    };
    sendRow(sj("入力中"), 'A');
    EXPECT_EQ(bRowOfA().Text(), sj("入力中"));
    EXPECT_EQ(cRowOfA().Text(), sj("入力中"));
    sendRow("", ui::kVkBack);
    EXPECT_EQ(bRowOfA().Text(), sj("●消去●"));
    EXPECT_EQ(cRowOfA().Text(), sj("●消去●"));
    b.program->eightPersonMonitorWindow().CheckBox1->setChecked(true);
    sendRow("", ui::kVkBack);
    EXPECT_EQ(bRowOfA().Text(), " ");

    // A fourth host naming A's address writes no row anywhere.
    RawHost forger{lan, "192.168.1.40"};
    for (const std::string& to : {kB, kC})
        forger.send(kMemberMonitor, kA + ",forged", to);
    EXPECT_EQ(bRowOfA().Text(), " ");
    EXPECT_EQ(cRowOfA().Text(), sj("●消去●"));
}

} // namespace
} // namespace mirelo::testing
