// What a window asks of the window system beyond showing itself: staying on
// top without moving, fading as a whole, letting a key colour through,
// the cursor over a control and the shortcuts of a hidden menu. The web
// browser control has its own tests (tests/platform/web).
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include <string>
#include <vector>

namespace mirelo::ui {
namespace {

using text::sj;

// Declaration order matters here: app is built on sched and dialogs, and form on app, so the form
// is destroyed first. SetUp gives the form a known 300 by 200 size, which the pixel positions in
// the key colour test rely on.
class Window : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form form{app, "Form1", sj("テスト")};
    void SetUp() override { form.setBounds(10, 20, 300, 200); }
};

TEST_F(Window, TopmostComesAndGoesWithoutHidingTheWindowOrMovingIt)
{
    form.Show();
    QApplication::processEvents();
    // Read only after the pending events have run, so that the comparison below starts from the
    // geometry of the shown window.
    const QRect before = form.widget()->geometry();
    int hides = 0;
    // Changing window flags through QWidget::setWindowFlags hides the widget, and a following show
    // would leave it visible again. Counting Hide events catches such a flicker, which the
    // isVisible check at the end would miss.
    struct HideCounter : QObject {
        int* n;
        explicit HideCounter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            *n += e->type() == QEvent::Hide;
            // Returning false passes the event on, so the window behaves as it would without the
            // filter.
            return false;
        }
    } counter(&hides);
    form.widget()->installEventFilter(&counter);

    form.setTopmost(true);
    EXPECT_TRUE(form.Topmost());
    EXPECT_TRUE(form.widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // An assertion, because the next line dereferences the handle. The flag is checked on the
    // QWindow as well as on the widget, since the QWindow is what talks to the window system.
    ASSERT_NE(form.widget()->windowHandle(), nullptr);
    EXPECT_TRUE(form.widget()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    form.setTopmost(false);
    EXPECT_FALSE(form.Topmost());
    EXPECT_FALSE(form.widget()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(form.widget()->isVisible());
    EXPECT_EQ(form.widget()->geometry(), before);
    // The filter comes off before the deliberate Hide below, which is not part of the count.
    form.widget()->removeEventFilter(&counter);

    // A hidden window keeps the state for its next showing; the form style
    // is a topmost state too.
    form.Hide();
    form.setTopmost(true);
    form.Show();
    EXPECT_TRUE(form.widget()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Normal clears the state that setTopmost(true) left, so the style and the Topmost property
    // act on one state and the last call wins.
    form.setFormStyle(Form::Style::Normal);
    EXPECT_FALSE(form.Topmost());
    form.setFormStyle(Form::Style::StayOnTop);
    EXPECT_TRUE(form.Topmost());
}

TEST_F(Window, AlphaBlendShowsTheStoredOpacityOnlyWhileOn)
{
    form.Show();
    // The value is only stored while blending is off, so the window stays fully opaque until
    // setAlphaBlend(true) applies it as 100 / 255, about 0.39.
    form.setAlphaBlendValue(100);
    EXPECT_DOUBLE_EQ(form.widget()->windowOpacity(), 1.0);
    form.setAlphaBlend(true);
    EXPECT_NEAR(form.widget()->windowOpacity(), 100 / 255.0, 0.01);
    form.setAlphaBlendValue(0);
    EXPECT_NEAR(form.widget()->windowOpacity(), 0.0, 0.01);
    // Out of range values are held at the end: 300 reads back as 255.
    form.setAlphaBlendValue(300);
    EXPECT_EQ(form.AlphaBlendValue(), 255);
    form.setAlphaBlend(false);
    EXPECT_DOUBLE_EQ(form.widget()->windowOpacity(), 1.0);
}

// The window's pixels as they go to the window system, alpha included.
QImage handedToTheWindow(const Form& form)
{
    // Starting from full transparency means that a pixel nobody paints, or one that is keyed out,
    // reads back with alpha 0.
    QImage out(form.widget()->size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // DrawWindowBackground is needed for the form's own area to be painted; without it, places no
    // child covers would stay transparent and look keyed out.
    form.widget()->render(&out, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return out;
}

TEST_F(Window, TheKeyColourOfItsImagesGoesThroughAndNothingElse)
{
    auto* image = Control::create<Image>(&form, "Image1");
    image->setBounds(0, 0, 200, 100);
    Bitmap& b = image->Picture();
    b.setSize(200, 100);
    b.Canvas().Brush.Color = clWhite;
    b.Canvas().FillRect(Rect{0, 0, 200, 100});
    b.Canvas().Brush.Color = clBlack;
    // The probes below follow from this picture: (10, 10) is white, (70, 40) lies in the black
    // rectangle, and (250, 150) is beyond the 200 by 100 image, on the form itself.
    b.Canvas().FillRect(Rect{50, 20, 100, 60});
    form.Show();
    QApplication::processEvents();

    auto alphaAt = [](const QImage& i, int x, int y) { return qAlpha(i.pixel(x, y)); };
    const QImage plain = handedToTheWindow(form);
    // The same pixel is opaque before keying, so the 0 found later comes from the key colour.
    EXPECT_EQ(alphaAt(plain, 10, 10), 255);

    form.setTransparentColorValue(clWhite);
    form.setTransparentColor(true);
    QApplication::processEvents();
    EXPECT_TRUE(form.widget()->isVisible());
    const QImage keyed = handedToTheWindow(form);
    EXPECT_EQ(alphaAt(keyed, 10, 10), 0) << "the key colour";
    EXPECT_EQ(alphaAt(keyed, 70, 40), 255) << "another colour of the image";
    // Alpha alone would not show that the colour survived; red 0 fits the black that was drawn.
    EXPECT_EQ(qRed(keyed.pixel(70, 40)), 0);
    EXPECT_EQ(alphaAt(keyed, 250, 150), 255) << "the window's own background";

    // Another key colour, then none.
    form.setTransparentColorValue(clBlack);
    // The render paints at once, so the new key colour must already count here without processing
    // events.
    const QImage other = handedToTheWindow(form);
    EXPECT_EQ(alphaAt(other, 10, 10), 255);
    EXPECT_EQ(alphaAt(other, 70, 40), 0);
    form.setTransparentColor(false);
    EXPECT_EQ(alphaAt(handedToTheWindow(form), 70, 40), 255);
}

TEST_F(Window, EachControlShowsItsOwnCursor)
{
    auto* panel = Control::create<Panel>(&form, "Panel1");
    EXPECT_EQ(panel->Cursor(), Cursor::Default);
    panel->setCursor(Cursor::None);
    EXPECT_EQ(panel->widget()->cursor().shape(), Qt::BlankCursor);
    panel->setCursor(Cursor::HandPoint);
    EXPECT_EQ(panel->widget()->cursor().shape(), Qt::PointingHandCursor);
    // Setting the panel's cursor leaves its parent's property alone.
    EXPECT_EQ(form.Cursor(), Cursor::Default);
    panel->setCursor(Cursor::Default);
    EXPECT_EQ(panel->widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Window, HiddenMenuShortcutsWorkFromAnyControlEvenKeysATextBoxWouldTake)
{
    auto* memo = Control::create<Memo>(&form, "Memo1");
    memo->setBounds(0, 0, 200, 100);
    memo->setText("abc");
    int r = 0, k = 0;
    // The shortcut is given as a bare letter, yet it fires with Ctrl, as the key clicks below
    // show. An item made this way starts out invisible.
    auto* itemR = Control::create<MenuItem>(&form, "hkeyrenraku1", Bytes("hkey_renraku"), 'R');
    itemR->OnClick = [&r]() { ++r; };
    auto* itemK = Control::create<MenuItem>(&form, "hkeykaraoki1", Bytes("hkey_karaoki"), 'K');
    itemK->OnClick = [&k]() { ++k; };
    EXPECT_FALSE(itemR->Visible());
    EXPECT_EQ(itemR->ShortCut(), 'R');

    form.Show();
    form.widget()->activateWindow();
    // Qt runs window shortcuts only in the active window, so going on without activation would
    // make the counts below meaningless.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    memo->SetFocus();
    QApplication::processEvents();
    auto* box = static_cast<QPlainTextEdit*>(memo->widget());
    // With the cursor before "abc", a Ctrl+K that reached the text box would visibly delete the
    // text, and the plain letter typed last lands in front, giving "rabc".
    box->moveCursor(QTextCursor::Start);

    QTest::keyClick(box, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(r, 1);
    // Ctrl+K would delete to the end of the line in a text box.
    QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(memo->Text(), "abc");
    // Without Ctrl it is a letter like any other.
    QTest::keyClick(box, Qt::Key_R, Qt::NoModifier, 'r');
    EXPECT_EQ(r, 1);
    EXPECT_EQ(memo->Text(), "rabc");
}

TEST_F(Window, AMemoTellsOfAnyMousePressInIt)
{
    auto* memo = Control::create<Memo>(&form, "Memo1");
    memo->setBounds(0, 0, 200, 100);
    int presses = 0;
    std::vector<MouseButton> buttons;
    memo->OnMouseDown = [&presses]() { ++presses; };
    memo->OnMouseButtonDown = [&buttons](MouseButton b) { buttons.push_back(b); };
    form.Show();
    QApplication::processEvents();
    // A QPlainTextEdit gets its mouse input through its viewport, so the clicks go there rather
    // than to the outer widget.
    QWidget* area = static_cast<QPlainTextEdit*>(memo->widget())->viewport();
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    // Each click is a press and a release, so a count of 2 shows that releases are not counted.
    // Both handlers run for the same press; only the second is told the button.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(buttons, (std::vector<MouseButton>{MouseButton::Left, MouseButton::Right})) << "and with which button";
}

TEST_F(Window, AShowHandlerRunsWhenAHiddenFormComesUpAndNotWhenItIsRaised)
{
    int shown = 0;
    form.OnShow = [&shown]() { ++shown; };
    form.Show();
    // The form is already visible, so this call leaves the count at 1; only the Hide and Show
    // below bring it to 2.
    form.Show();
    EXPECT_EQ(shown, 1);
    form.Hide();
    form.Show();
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace mirelo::ui
