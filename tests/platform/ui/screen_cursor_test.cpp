// The program's screen cursor over Qt's override cursor: the hourglass
// stands once however often it is asked, the arrow takes it away, and
// Qt's stack keeps no override of ours behind.
#include "platform/ui/screen_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace mirelo::ui {
namespace {

TEST(ScreenCursor, TheHourglassStandsOnceAndTheArrowTakesItAway)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    setScreenCursor(Cursor::HourGlass);
    setScreenCursor(Cursor::HourGlass);
    EXPECT_EQ(screenCursor(), Cursor::HourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Another cursor takes the hourglass's place, not one above it.
    setScreenCursor(Cursor::None);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    setScreenCursor(Cursor::Default);
    EXPECT_EQ(screenCursor(), Cursor::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "an override of ours was left behind";
    setScreenCursor(Cursor::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace mirelo::ui
