// The desktop cover every edition lays over a screen, and the size event of
// a panel that the slide markers keep their least width with.
#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop_cover.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace mirelo::ui {
namespace {

using text::sj;

class Cover : public ::testing::Test {
protected:
    sys::VirtualScheduler sched;
    ScriptedDialogs dialogs;
    Application app{sched, dialogs};
    Form main{app, "Main", sj("主")};
    Form cover{app, "Form9", sj("Form9")};
    Image* image = place<Image>(&cover, "Image1", 0, 0, 320, 240);
};

Color colourAt(const Bitmap& b, int x, int y)
{
    const QRgb p = b.image().pixel(x, y);
    return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
}

TEST_F(Cover, ItLiesBorderlessOverTheAreaInOneColourWithoutTakingTheFocus)
{
    constexpr Color kTeal = 0x808000;
    // The second of two screens side by side.
    placeDesktopCover(cover, *image, Rect{1024, 0, 1024 + 800, 600});
    paintCoverColour(*image, kTeal);
    EXPECT_TRUE(cover.BorderNone());
    EXPECT_EQ(cover.Left(), 1024);
    EXPECT_EQ(cover.Top(), 0);
    EXPECT_EQ(cover.Width(), 800);
    EXPECT_EQ(cover.Height(), 600);
    EXPECT_EQ(image->Left(), 0);
    EXPECT_EQ(image->Width(), 800);
    EXPECT_EQ(image->Height(), 600);
    EXPECT_TRUE(cover.widget()->testAttribute(Qt::WA_ShowWithoutActivating));
    const Bitmap& picture = image->Picture();
    ASSERT_EQ(picture.Width(), 800);
    ASSERT_EQ(picture.Height(), 600);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{799, 599}, std::pair{400, 300}})
        EXPECT_EQ(colourAt(picture, x, y), kTeal) << x << "," << y;
    // The canvas keeps the colour for a later fill of its own.
    EXPECT_EQ(image->Picture().Canvas().Brush.Color, kTeal);
}

TEST_F(Cover, FillOneColourStopsAtTheSizeItIsGiven)
{
    Bitmap b;
    b.setSize(100, 80);
    fillOneColour(b, clWhite, 100, 80);
    fillOneColour(b, clRed, 40, 30);
    EXPECT_EQ(colourAt(b, 39, 29), clRed);
    EXPECT_EQ(colourAt(b, 40, 30), clWhite);
    EXPECT_EQ(colourAt(b, 99, 79), clWhite);
}

TEST_F(Cover, APanelTellsOfEachChangeOfItsSizeOnce)
{
    Panel* p = place<Panel>(&main, "Panel22", 0, 0, 200, 3);
    int told = 0;
    p->OnResize = [&]() {
        ++told;
        // As the slide markers do: below 50 it becomes 50 (told once more).
        if (p->Width() < 50)
            p->setWidth(50);
    };
    p->setLeft(10);
    EXPECT_EQ(told, 0) << "a move is no resize";
    p->setWidth(200);
    EXPECT_EQ(told, 0);
    p->setWidth(30);
    EXPECT_EQ(p->Width(), 50);
    EXPECT_EQ(told, 2);
    p->setHeight(5);
    EXPECT_EQ(told, 3);
}

} // namespace
} // namespace mirelo::ui
