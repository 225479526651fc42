/*
 * Runs the dialog components against scripted answers, then opens one real Qt question box. In the
 * scripted half each Execute takes the next answer from a queue in ScriptedDialogs, which also
 * records the value the dialog opened on. The Qt half blocks inside messageBox, so the timers that
 * inspect and answer the box have to be set up before that call.
 */
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace mirelo::ui {
namespace {

TEST(DialogComponents, HoldTheirValueOpenOnItAndKeepItOnCancel)
{
    ScriptedDialogs d;
    ColorDialog colour;
    // The first call takes the colour, the second takes the nullopt as a cancel, and the third
    // finds the queue empty.
    d.colorAnswers = {0x112233, std::nullopt};
    EXPECT_TRUE(colour.Execute(d));
    EXPECT_FALSE(colour.Execute(d));
    EXPECT_FALSE(colour.Execute(d)); // nothing scripted: a cancel
    EXPECT_EQ(colour.Color, 0x112233);
    // Neither cancel touched Color, so the second and third calls both open on 0x112233.
    EXPECT_EQ(d.colorsAsked, (std::vector<Color>{clBlack, 0x112233, 0x112233}));

    FontDialog font;
    FontSpec chosen;
    chosen.Size = 30;
    chosen.Color = clRed;
    d.fontAnswers = {chosen};
    EXPECT_TRUE(font.Execute(d));
    EXPECT_FALSE(font.Execute(d));
    EXPECT_EQ(font.Font, chosen);
    EXPECT_EQ(d.fontsAsked.back(), chosen);

    OpenDialog open;
    open.FileName = "a.bmp";
    d.fileAnswers = {std::filesystem::path("/tmp/a.bmp")};
    EXPECT_TRUE(open.Execute(d));
    EXPECT_FALSE(open.Execute(d));
    EXPECT_EQ(open.Path, std::filesystem::path("/tmp/a.bmp"));
    EXPECT_EQ(d.filesAsked.back().FileName, "a.bmp");

    // The save dialog answers from its own queue.
    SaveDialog save;
    save.FileName = "b.dp9";
    d.saveAnswers = {std::filesystem::path("/tmp/b.dp9")};
    EXPECT_TRUE(save.Execute(d));
    EXPECT_FALSE(save.Execute(d));
    EXPECT_EQ(save.Path, std::filesystem::path("/tmp/b.dp9"));
    EXPECT_EQ(d.savesAsked.size(), 2u);
    EXPECT_EQ(d.savesAsked.back().FileName, "b.dp9");
    // Still the two calls of the open dialog; saves recorded here as well would make it four.
    EXPECT_EQ(d.filesAsked.size(), 2u);
}

// A question box stands above every window, another program's stay-on-top
// windows too, which this program cannot see: it always stays on top.
TEST(QtDialogs, AQuestionBoxStaysOnTopWithNoStayOnTopWindowOfItsOwn)
{
    const std::unique_ptr<Dialogs> dialogs = makeQtDialogs();
    bool onTop = false;
    bool seen = false;
    const auto openBox = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                return b;
        return static_cast<QMessageBox*>(nullptr);
    };
    // Fires once messageBox runs its event loop, when the box is already up.
    QTimer::singleShot(0, [&] {
        if (QMessageBox* box = openBox()) {
            seen = true;
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->button(QMessageBox::No)->click();
        }
    });
    // Whatever went wrong above, the box does not hold the test.
    QTimer::singleShot(20000, [&] {
        if (QMessageBox* b = openBox())
            b->done(QMessageBox::No);
    });
    EXPECT_EQ(dialogs->messageBox("run a second one?", {}, MsgButtons::YesNo, MsgIcon::Question), MsgResult::No);
    // Tells a box that was never found from one found without the flag, as onTop is false in both
    // cases.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(onTop);
}

} // namespace
} // namespace mirelo::ui
