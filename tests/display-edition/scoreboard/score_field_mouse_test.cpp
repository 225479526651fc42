// Placing the result fields by mouse on the offscreen sheet: presses with
// the keys widen and enlarge through the boxes, a drag steps the field
// toward the pointer, and the release writes the boxes.
#include "../fixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace mirelo::testing {
namespace {

// The fixture works on field 2 and the four boxes that mirror it, with CheckBox1 as the switch
// that lets the mouse act at all. Data runs both ways: a keyed left press steps the numbers in the
// boxes and the field follows them, while a drag moves the field first and the release copies its
// place back. Tests that put odd text into a box turn the switch off, set the text and turn it on
// again before they send the press.
struct FieldMouse : SettledDisplay {
    display::TFtabletennis1& sheet() { return a.program->scoreSheetWindow(); }
    display::TFtabletennis2& format() { return a.program->scoreFormatWindow(); }
    // Field 2 (Edit51): 200 pixels wide, 9 points.
    ui::Edit& field() { return *sheet().ScoreFields[1]; }
    const display::ScoreFieldBoxes& boxes() { return format().FieldBoxes[1]; }
    QWidget* widget() { return field().widget(); }
    void SetUp() override
    {
        SettledDisplay::SetUp();
        w().Button75->Click();
        format().CheckBox1->setChecked(true);
        a.dialogs.clear();
    }
    void click(Qt::KeyboardModifiers keys) { QTest::mouseClick(widget(), Qt::LeftButton, keys, QPoint(10, 5)); }
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
              Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // The held buttons are the state after the event, so a press carries the left button and
        // its release carries none. The event is delivered before sendEvent returns, and an
        // expectation can follow at once.
        QMouseEvent e(type, QPointF(at), QPointF(widget()->mapToGlobal(at)), button, held, keys);
        QApplication::sendEvent(widget(), &e);
    }
    void moveTo(QPoint at) { send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at); }
    // The size comes before the width here, so "56,152,9,200" reads as left 56, top 152, 9 points
    // and 200 pixels wide.
    std::string texts()
    {
        return boxes().x->Text() + "," + boxes().y->Text() + "," + boxes().size->Text() + "," + boxes().width->Text();
    }
};

TEST_F(FieldMouse, WithTheSwitchOffNothingMoves)
{
    format().CheckBox1->setChecked(false);
    click(Qt::ControlModifier);
    click(Qt::AltModifier);
    // With the switch on, this drag to the right and down would step the field to 57,153.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 5});
    moveTo({40, 25});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {40, 25});
    EXPECT_EQ(field().Left(), 56);
    EXPECT_EQ(field().Top(), 152);
    EXPECT_EQ(field().Width(), 200);
    EXPECT_EQ(texts(), "56,152,9,200");
}

// Ctrl steps the width by 5 and Alt the size by 1, and Shift turns the step downward. A step down
// is taken only if the result stays above 0: width 6 goes to 1, but 5 stays 5. With both keys each
// value steps on its own.
TEST_F(FieldMouse, KeyedPressesStepWidthAndSizeWithinTheirFloors)
{
    struct Case {
        const char* name;
        const char* width;
        const char* size;
        Qt::KeyboardModifiers keys;
        const char* widthAfter;
        const char* sizeAfter;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Case cases[] = {
        {"Ctrl", "200", "9", Qt::ControlModifier, "205", "9"},
        {"Shift+Ctrl", "205", "9", shift | Qt::ControlModifier, "200", "9"},
        {"Shift+Ctrl from 6", "6", "9", shift | Qt::ControlModifier, "1", "9"},
        {"Shift+Ctrl at 5", "5", "9", shift | Qt::ControlModifier, "5", "9"},
        {"Shift+Ctrl at -3", "-3", "9", shift | Qt::ControlModifier, "-3", "9"},
        {"Alt", "200", "9", Qt::AltModifier, "200", "10"},
        {"Shift+Alt from 2", "200", "2", shift | Qt::AltModifier, "200", "1"},
        {"Shift+Alt at 1", "200", "1", shift | Qt::AltModifier, "200", "1"},
        {"Ctrl+Alt", "200", "9", Qt::ControlModifier | Qt::AltModifier, "205", "10"},
        {"Shift+Ctrl+Alt at the floors", "5", "1", shift | Qt::ControlModifier | Qt::AltModifier, "5", "1"},
        {"Shift alone", "200", "9", shift, "200", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        format().CheckBox1->setChecked(false); // the widths below 0 are set by hand only
        boxes().width->setText(c.width);
        boxes().size->setText(c.size);
        format().CheckBox1->setChecked(true);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 5}, c.keys);
        EXPECT_EQ(boxes().width->Text(), c.widthAfter);
        EXPECT_EQ(boxes().size->Text(), c.sizeAfter);
        // A negative number stays in the box only, as no field can be that wide, so the field's
        // width is compared from 0 up.
        if (std::stoi(c.widthAfter) >= 0) {
            EXPECT_EQ(field().Width(), std::stoi(c.widthAfter));
        }
        EXPECT_EQ(field().font().Size, std::stoi(c.sizeAfter));
        // The release writes the field back; nothing changes with it.
        const int width = field().Width();
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {10, 5}, c.keys);
        EXPECT_EQ(field().Width(), width);
    }
}

TEST_F(FieldMouse, CtrlClickWidensAndShiftCtrlClickNarrowsBackThroughQTest)
{
    click(Qt::ControlModifier);
    EXPECT_EQ(boxes().width->Text(), "205");
    EXPECT_EQ(field().Width(), 205);
    click(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(boxes().width->Text(), "200");
    EXPECT_EQ(field().Width(), 200);
}

// Qt delivers the second press of a double click as its own event type, so that event has to step
// the width just as a press does: 200, 205, then 210.
TEST_F(FieldMouse, CtrlDoubleClickWidensByTen)
{
    const QPoint at{10, 5};
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at, Qt::ControlModifier);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at, Qt::ControlModifier);
    EXPECT_EQ(field().Width(), 210);
    EXPECT_EQ(boxes().width->Text(), "210");
}

TEST_F(FieldMouse, DragStepsOnePixelPerMoveAndTheBoxesFollowAtTheRelease)
{
    // The press stores its position as the anchor. Each move then shifts the field one pixel per
    // axis toward the pointer's side of it, however far away the pointer is.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 5});
    EXPECT_EQ(sheet().DragAnchorX, 10);
    EXPECT_EQ(sheet().DragAnchorY, 5);
    moveTo({40, 5}); // 30 pixels right
    // X 40 lies right of anchor 10, so Left goes from 56 to 57; y 5 equals the anchor and Top
    // stays.
    EXPECT_EQ(field().Left(), 57);
    EXPECT_EQ(field().Top(), 152);
    moveTo({0, 0}); // up and left
    EXPECT_EQ(field().Left(), 56);
    EXPECT_EQ(field().Top(), 151);
    moveTo({20, 9});
    EXPECT_EQ(field().Left(), 57);
    EXPECT_EQ(field().Top(), 152);
    moveTo({30, 30});
    EXPECT_EQ(texts(), "56,152,9,200") << "the boxes wait for the release";
    // A move without the left button held is no drag.
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {90, 90});
    // The 58 comes from the move to 30,30; the move to 90,90 added nothing.
    EXPECT_EQ(field().Left(), 58);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {30, 30});
    EXPECT_EQ(texts(), "58,153,9,200");
    EXPECT_EQ(field().Left(), 58);
}

TEST_F(FieldMouse, ARightClickAloneSetsNoAnchorButItsReleaseWritesTheBoxes)
{
    format().CheckBox1->setChecked(false);
    // The box is emptied so that a 56 found in it later can only have been written by the release.
    boxes().x->setText("");
    format().CheckBox1->setChecked(true);
    // Sent to the box itself: no context menu opens.
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {33, 7}, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {33, 7}, Qt::ControlModifier);
    // The right press at x 33 stored no anchor, and Ctrl with it did not widen the field.
    EXPECT_EQ(sheet().DragAnchorX, 0);
    EXPECT_EQ(field().Width(), 200);
    EXPECT_EQ(texts(), "56,152,9,200");
}

TEST_F(FieldMouse, CtrlClickOnAWidthThatIsNoNumberShowsTheErrorAndChangesNothing)
{
    format().CheckBox1->setChecked(false);
    boxes().width->setText("abc");
    // Setting "abc" may itself raise a message; clearing here leaves the press as the only source
    // of the one counted below.
    a.dialogs.clear();
    format().CheckBox1->setChecked(true);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {12, 4}, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(a.dialogs.shown.size(), 1U);
    EXPECT_EQ(a.dialogs.shown[0].text, sj("'abc' は整数ではありません"));
    EXPECT_EQ(boxes().width->Text(), "abc");
    EXPECT_EQ(boxes().size->Text(), "9") << "the size is not tried";
    EXPECT_EQ(field().Width(), 200);
    // The anchor is stored even though the width step failed.
    EXPECT_EQ(sheet().DragAnchorX, 12);
}

} // namespace
} // namespace mirelo::testing
