// The later build's slide pre-roll window: its ten show keys of the index,
// "消去" starting with a page that erases white, and the radio buttons that
// hand the focus back to editing on a mouse release.
#include "later_fixtures.h"

#include "display-edition/scoreboard/scoreboard_build.h"
#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "suite/slides/slide_file.h"

#include "../../platform/ui/key_events.h"

#include <QTest>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

Lines threePages()
{
    Lines l;
    for (int page = 1; page <= 3; ++page) {
        l.push_back(sj("-") + std::to_string(page) + sj("ページ,,,,,,,,,,,,,,,,"));
        for (int r = 0; r < 19; ++r)
            l.push_back("p" + std::to_string(page) + "r" + std::to_string(r) + ",,,,,,,,,,");
    }
    return l;
}

// The file answer is queued before the click, because Button3 asks for the file while it runs. It
// is a template so that stations of different builds can load the same pages.
template <class S>
void load(S& s, display::TForm3& f, const Lines& lines)
{
    s.writeFile("pre.sl1", slides::slideFileText(lines));
    s.dialogs.fileAnswers = {folderOf(s) / "pre.sl1"};
    f.Button3->Click();
}

struct LaterSlides : SettledLaterDisplay {
    display::TForm3& f() { return p().slidePreRollWindow(); }
    // Sends the key through the list's widget, so the whole way from the Qt event to the handler
    // is tested, not the handler alone.
    void key(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier) { keyClick(f().RichEdit3->widget(), qtKey, m); }
};

TEST_F(LaterSlides, EachOfTheTenKeysShowsLikeF1AndTheFirstEndsTheLiveCaptions)
{
    load(a, f(), threePages());
    // The first show writes this file. The loop then removes it, so that a later key writing it
    // again would be noticed.
    const std::filesystem::path switchFile = folderOf(a) / text::toUtf8(sj("リアル・スライド切替.dp9"));
    ASSERT_TRUE(w().realTimeDisplay());
    const struct {
        int qtKey;
        const char* name;
    } keys[] = {{Qt::Key_F1, "F1"},     {Qt::Key_Return, "Enter"},   {Qt::Key_Backspace, "BackSpace"},
                {Qt::Key_Delete, "Del"}, {Qt::Key_Shift, "Shift"},    {Qt::Key_Control, "Ctrl"},
                {Qt::Key_Home, "Home"},  {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
                {Qt::Key_End, "End"}};
    bool first = true;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        // The first round starts with a running interval of 30, so that the 0 expected afterwards
        // shows a real stop.
        w().Timer1->setInterval(first ? 30 : 0);
        f().RichEdit3->selectLine(1);
        key(k.qtKey);
        lan.clock.runUntilIdle();
        EXPECT_EQ(f().Label2->Caption(), "2");
        EXPECT_EQ(f().RichEdit3->lineAt(f().RichEdit3->SelStart()), 2);
        if (first) {
            EXPECT_FALSE(w().realTimeDisplay());
            EXPECT_EQ(w().Timer1->Interval(), 0) << "scrolling stopped";
            EXPECT_TRUE(std::filesystem::exists(switchFile));
            std::filesystem::remove(switchFile);
            first = false;
        } else {
            EXPECT_FALSE(std::filesystem::exists(switchFile)) << "only the page changes";
        }
    }
    // Alt+Enter shows too, and the key still reaches the list.
    f().RichEdit3->selectLine(0);
    // The handler takes the key by reference, so an unchanged value afterwards means that it was
    // not swallowed.
    int k = ui::kVkReturn;
    f().RichEdit3KeyDown(k, ui::ShiftState{false, false, true});
    EXPECT_EQ(k, ui::kVkReturn);
    EXPECT_EQ(f().Label2->Caption(), "1");
}

TEST_F(LaterSlides, DownFollowsWithTheBufferOnlyWhileLinked)
{
    load(a, f(), threePages());
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked);
        f().CheckBox5->setChecked(linked);
        f().RichEdit2->setTopLine(0);
        f().RichEdit3->selectLine(0);
        key(Qt::Key_Down);
        EXPECT_EQ(f().RichEdit3->lineAt(f().RichEdit3->SelStart()), 1);
        EXPECT_EQ(f().RichEdit2->TopLine(), linked ? 20 : 0);
    }
}

TEST_F(LaterSlides, ClearingStartsWithAPageThatErasesWhite)
{
    // Black is set here so that the clWhite expected in the page line below shows the colour being
    // replaced while the other fields stay.
    f().Edit22->setText(sj(",clBlack,,,,,,,,,,0,0,,,,"));
    f().CheckBox11->setChecked(true);
    w().RichEdit2->clear();
    f().Button20->Click();
    lan.clock.runUntilIdle();
    EXPECT_EQ(paragraphs(f().RichEdit2->Text())[0], sj("-----1ページ：,clWhite,,,,,,,,,,0,0,,,,"));
    EXPECT_EQ(paragraphs(f().RichEdit3->Text()), (Lines{"0,1," + sj("-----1ページ："), "2," + sj("●前ロール最後●")}));
    EXPECT_EQ(f().Label2->Caption(), "1");
    const QImage shown = w().Image1->Picture().image();
    // A pixel near the far corner is read, so a white patch at the upper left alone would not
    // pass.
    EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(Qt::white));
}

TEST_F(LaterSlides, AMouseReleaseOnARadioMovesTheFocusAndTheKeyboardNone)
{
    f().Show();
    // Focus and mouse clicks need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f().widget()));
    struct Case {
        ui::RadioButton* radio;
        ui::Control* target;
    } cases[] = {
        {f().RadioButton15, f().Button6}, {f().RadioButton62, f().Button6}, {f().RadioButton47, f().Button6},
        {f().RadioButton35, f().Edit5},   {f().RadioButton64, f().Edit5},   {f().RadioButton33, f().Edit5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio->Name());
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            // The focus is first taken elsewhere, or the target would still hold it from the round
            // before and the check would prove nothing.
            f().Edit1->SetFocus();
            QTest::mouseClick(c.radio->widget(), b, {}, QPoint(6, c.radio->widget()->height() / 2));
            // The focus may move only after the click's own events are done, so the test waits up
            // to two seconds for it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.target->Focused(); }, 2000));
        }
        c.radio->SetFocus();
        QTest::keyClick(c.radio->widget(), Qt::Key_Space);
        // Pending events run first, so that a focus move queued by the key would be caught by the
        // check.
        QApplication::processEvents();
        EXPECT_FALSE(c.target->Focused()) << "a keyboard choice moves no focus";
    }
}

// Tries three keys that show a page in the later build, then F1 on the same line. That F1 does
// show page 2 proves the line could be shown, so the unchanged label before it was down to the
// keys.
TEST(ScoreboardSlides, F1IsTheOnlyShowKey)
{
    Lan lan;
    Station s{lan, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(s.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    display::TForm3& f = s.program->slidePreRollWindow();
    load(s, f, threePages());
    const std::string before = f.Label2->Caption();
    for (int vk : {ui::kVkReturn, ui::kVkHome, ui::kVkShift}) {
        f.RichEdit3->selectLine(1);
        // A fresh copy for each call, since the handler may change the key it is given.
        int k = vk;
        f.RichEdit3KeyDown(k, ui::ShiftState{});
        EXPECT_EQ(f.Label2->Caption(), before) << vk;
    }
    f.RichEdit3->selectLine(1);
    int k = ui::kVkF1;
    f.RichEdit3KeyDown(k, ui::ShiftState{});
    EXPECT_EQ(f.Label2->Caption(), "2");
}

} // namespace
} // namespace mirelo::testing
