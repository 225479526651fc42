// A ten-minute session on one LAN, in virtual time: two partners type with
// their sub-input windows, a checker pushes palette lines, a pre-roll
// operator sends from roll 1 (a slide-style batch, a line, a telop), the
// inputters correct and write to the liaison windows, and the operator
// sends a slide page. Two display editions follow all of it: at the end
// both show the same caption text, every committed line once.
#include "fixtures.h"

#include "../../display-edition/station.h"
#include "../../fixtures/same_pixels.h"
#include "../../platform/ui/key_events.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <sys/resource.h>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kChecker = "192.168.1.10";
constexpr const char* kPartnerA = "192.168.1.11";
constexpr const char* kPartnerB = "192.168.1.12";
constexpr const char* kOperator = "192.168.1.13";
constexpr const char* kDisplayX = "192.168.1.20";
constexpr const char* kDisplayY = "192.168.1.21";

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Session : ::testing::Test {
    Lan lan;
    InputStation checker{lan, "C", {std::string(kChecker) + "/24"}};
    InputStation a{lan, "A", {std::string(kPartnerA) + "/24"}};
    InputStation b{lan, "B", {std::string(kPartnerB) + "/24"}};
    InputStation op{lan, "D", {std::string(kOperator) + "/24"}};
    Station x{lan, "X", {std::string(kDisplayX) + "/24"}};
    Station y{lan, "Y", {std::string(kDisplayY) + "/24"}};

    void SetUp() override
    {
        for (InputStation* s : {&checker, &a, &b, &op})
            ASSERT_TRUE(s->start(lan.clock));
        ASSERT_TRUE(x.start(lan.clock));
        ASSERT_TRUE(y.start(lan.clock));
        pass(6000);
        // Every input edition sends to both displays; the partners also to
        // each other and to the checker.
        // The checker takes palette lines from the partners' slots.
        inputMembers(checker, {{kDisplayX, true}, {kDisplayY, true}, {kPartnerA, false}, {kPartnerB, false}});
        inputMembers(a, {{kPartnerB, true}, {kDisplayX, true}, {kDisplayY, true}, {kChecker, true}});
        inputMembers(b, {{kPartnerA, true}, {kDisplayX, true}, {kDisplayY, true}, {kChecker, true}});
        inputMembers(op, {{kDisplayX, true}, {kDisplayY, true}});
        a.w().MemberTable.makePartner(0);
        b.w().MemberTable.makePartner(0);
        for (Station* d : {&x, &y})
            setMembers(*d, {{kChecker, true}, {kPartnerA, true}, {kPartnerB, true}, {kOperator, true}});
        for (InputStation* s : {&checker, &a, &b, &op}) {
            s->w().Startup.markUnsettled(); // no switch explains itself
            s->w().RichEdit2->clear();
        }
        checker.program->checkPaletteWindow().Show();
        // The partners clear the sub-input boxes' opening hint first.
        for (InputStation* s : {&a, &b})
            s->program->subInputWindow().RichEdit1->clear();
        pass(100);
        for (InputStation* s : {&checker, &a, &b, &op})
            s->dialogs.clear();
    }
    static void inputMembers(InputStation& s, const std::vector<std::pair<std::string, bool>>& slots)
    {
        input::Tvesk2e& w = s.w();
        w.CheckBox6->setChecked(true);
        setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                       slots);
    }
    void pass(int ms)
    {
        lan.clock.advance(ms);
        lan.clock.runUntilIdle();
    }
    // The partner types a line into the upper box of the sub-input window
    // and presses Enter.
    void typeInSubInput(InputStation& s, const std::string& line)
    {
        input::TForm14& sub = s.program->subInputWindow();
        sub.Show();
        QApplication::setActiveWindow(sub.widget());
        sub.RichEdit1->SetFocus();
        sub.RichEdit1->typeText(line);
        lan.clock.runUntilIdle();
        keyClick(sub.RichEdit1->widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        lan.clock.runUntilIdle();
    }
    // An inputter's line to the checker's palette, which the checker
    // pushes with Enter in its first slot.
    void throughThePalette(InputStation& s, const std::string& line)
    {
        s.w().CheckBox21->setChecked(true);
        s.w().RichEdit1->setText(line);
        s.w().CommitInputPart();
        s.w().CheckBox21->setChecked(false);
        lan.clock.runUntilIdle();
        QTest::keyClick(checker.program->checkPaletteWindow().slot(1).widget(), Qt::Key_Return);
        lan.clock.runUntilIdle();
    }
    // F1 on roll 1 of the operator's template pre-roll, the caret on its
    // first line.
    void fromRollOne(const std::string& rollText)
    {
        ui::RichEdit& roll = *op.program->templatePreRollWindow().RichEdit1;
        roll.setText(rollText);
        roll.setSelStart(0);
        int key = ui::kVkF1;
        roll.OnKeyDown(key, ui::ShiftState{});
        lan.clock.runUntilIdle();
    }
    static Lines shownAt(const Station& d) { return paragraphs(d.w().RichEdit2->Text()); }
};

TEST_F(Session, TenMinutesOfEveryRoleEndWithTheSameCaptionTextOnBothDisplays)
{
    const double cpuAtStart = cpuSeconds();
    Lines committed;
    const auto typed = [&](InputStation& s, const char* utf8) {
        committed.push_back(sj(utf8));
        typeInSubInput(s, sj(utf8));
        pass(40000);
    };

    // Minute 0: the operator's slide-style batch from roll 1 opens the
    // screens with the order of the day.
    input::TForm11& rolls = op.program->templatePreRollWindow();
    rolls.CheckBox17->setChecked(true);
    fromRollOne(sj("本日の式次第\r\n`@"));
    rolls.CheckBox17->setChecked(false);
    pass(10000);
    for (const Station* d : {&x, &y}) {
        const Lines shown = shownAt(*d);
        EXPECT_NE(std::find(shown.begin(), shown.end(), sj("本日の式次第")), shown.end()) << "no batch on a display";
    }

    // Minutes 0 to 2: the partners take turns.
    typed(a, "ただいまより定例会を始めます。");
    typed(b, "本日の議題は三つです。");
    typed(a, "一つ目は予算について。");
    typed(b, "二つ目は行事の日程について。");

    // A line checked on the palette before it goes out.
    committed.push_back(sj("三つ目はその他です。"));
    throughThePalette(a, committed.back());
    pass(20000);

    // Minute 3: the operator's prepared lines, then a telop.
    committed.push_back(sj("資料は受付にあります。"));
    fromRollOne(committed.back());
    pass(20000);
    op.program->telopWindow().Edit1->setText(sj("休憩は十五時からです"));
    op.program->telopWindow().SendTelop();
    pass(30000);

    // Minute 4: a correction from partner B of what A typed; both displays
    // are scoreboard builds and take no corrections, so their texts stay
    // alike.
    b.program->correctionSenderWindow().SendCorrection(sj("予算"), sj("本年度予算"));
    pass(20000);

    // Partner A asks for a change-over on the liaison windows.
    input::TForm6& liaison = a.program->liaisonWindow();
    liaison.Edit1->setText(sj("Ａ"));
    liaison.RichEdit1->setText(sj("次で交代します"));
    liaison.SendLiaisonMessage(true);
    pass(10000);
    const auto holds = [](const std::string& history, const char* utf8) {
        return history.find(sj(utf8)) != std::string::npos;
    };
    EXPECT_TRUE(holds(b.program->liaisonWindow().RichEdit2->Text(), "次で交代します")) << "B's liaison window";
    for (const Station* d : {&x, &y})
        EXPECT_TRUE(holds(d->program->liaisonWindow().RichEdit2->Text(), "次で交代します")) << "a display's liaison window";

    // The operator shows a slide page from roll A of the slide sender: both
    // displays leave the live captions for the same page, and the next
    // line brings them back.
    const Lines slideFile = {sj("-----１枚目,clWhite,,,,,,,,0,0,0,0,,,,"), sj("休憩のご案内,40,40,24,clRed,,,,,,")};
    std::string slideBytes;
    for (const std::string& l : slideFile)
        slideBytes += l + "\r\n";
    op.writeFile("p.sl1", slideBytes);
    input::TF_slide_mae& slides = op.program->slidePreRollSenderWindow();
    slides.Show();
    op.dialogs.fileAnswers = {op.folderPath() / "p.sl1"};
    slides.Button3->Click();
    lan.clock.runUntilIdle();
    slides.RichEdit3->selectLine(0);
    int f1 = ui::kVkF1;
    slides.RichEdit3KeyDown(f1, {});
    pass(30000);
    for (const Station* d : {&x, &y})
        EXPECT_FALSE(d->w().realTimeDisplay()) << "the page took no display";
    EXPECT_TRUE(samePixels(*x.w().Image2, *y.w().Image2)) << "the displays show the page differently";

    // Minutes 5 to 9: the partners go on, a palette line among them.
    typed(a, "予算案が示されました。");
    for (const Station* d : {&x, &y})
        EXPECT_TRUE(d->w().realTimeDisplay()) << "a display stayed on the page";
    typed(b, "質問はありませんか。");
    committed.push_back(sj("特にありません。"));
    throughThePalette(b, committed.back());
    pass(30000);
    typed(a, "では次の議題に移ります。");
    typed(b, "日程は来月に決めます。");
    typed(a, "以上で終わります。");
    pass(90000);

    EXPECT_GE(lan.clock.nowMs(), 10 * 60 * 1000 - 60000);
    const Lines atX = shownAt(x), atY = shownAt(y);
    EXPECT_EQ(atX, atY) << "the displays differ";
    for (const std::string& line : committed)
        EXPECT_EQ(std::count(atX.begin(), atX.end(), line), 1) << text::toUtf8(line);
    // In the order committed.
    std::vector<std::ptrdiff_t> at;
    for (const std::string& line : committed)
        at.push_back(std::find(atX.begin(), atX.end(), line) - atX.begin());
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    for (InputStation* s : {&checker, &a, &b, &op})
        EXPECT_TRUE(s->dialogs.shown.empty()) << s->dialogs.shown[0].text;
    RecordProperty("cpu_seconds", std::to_string(cpuSeconds() - cpuAtStart));
    std::printf("session CPU time: %.2f s\n", cpuSeconds() - cpuAtStart);
}

} // namespace
} // namespace mirelo::testing
