// Colour values with the system colours among them: which numbers name a
// system colour in which written form, and what each is drawn in.
#include "platform/canvas/canvas.h"
#include "platform/canvas/qt_values.h"
#include "platform/values/system_colours.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include <climits>

namespace mirelo::ui {
namespace {

// Packs red into the lowest byte, then green, then blue, the reverse of QRgb's order, so the
// result compares directly with a Color. Red 255, green 128, blue 0 gives 0x0080FF; alpha is
// dropped.
Color rgbOf(const QColor& q) { return q.red() | (q.green() << 8) | (q.blue() << 16); }

TEST(SystemColours, BothWrittenFormsNameTheIndexAndOtherNumbersNone)
{
    // Each form adds the index to its own base: -16777216 is 0xFF000000, so -16777201 is
    // 0xFF00000F, index 15, and INT_MIN is 0x80000000. The rows probe the edges: 30 is accepted,
    // 31 is refused in both forms, and so is -16777217, one below the first base.
    const struct {
        Color value;
        std::optional<int> index;
        SystemColourForm form;
    } cases[] = {
        {-16777216, 0, SystemColourForm::ClassLibrary},
        {-16777201, 15, SystemColourForm::ClassLibrary},
        {-16777211, 5, SystemColourForm::ClassLibrary},
        {-16777208, 8, SystemColourForm::ClassLibrary},
        {-16777186, 30, SystemColourForm::ClassLibrary},
        {INT_MIN, 0, SystemColourForm::Windows},
        {INT_MIN + 15, 15, SystemColourForm::Windows},
        {INT_MIN + 30, 30, SystemColourForm::Windows},
        {-16777185, std::nullopt, {}}, // index 31
        {-16777217, std::nullopt, {}},
        {INT_MIN + 31, std::nullopt, {}},
        {-1, std::nullopt, {}},
        {0, std::nullopt, {}},
        {0xFFFFFF, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const std::optional<SystemColourRef> ref = systemColourOf(c.value);
        // An assertion that ends the test, because a mismatch would let the lines below
        // dereference an empty c.index.
        ASSERT_EQ(ref.has_value(), c.index.has_value()) << c.value;
        if (!ref)
            continue;
        EXPECT_EQ(static_cast<int>(ref->index), *c.index) << c.value;
        EXPECT_EQ(ref->form, c.form) << c.value;
        EXPECT_EQ(systemColour(ref->index, ref->form), c.value) << "written back in the form it came in";
    }
    // Every index of the table is there once, in its place.
    for (int i = 0; i < kSystemColourCount; ++i)
        EXPECT_EQ(static_cast<int>(kSystemColours[static_cast<std::size_t>(i)].index), i);
    // Names give the ClassLibrary form, the same numbers as indexes 15, 5 and 8 in the rows above.
    EXPECT_EQ(systemColourNamed("clBtnFace"), -16777201);
    EXPECT_EQ(systemColourNamed("clWindow"), -16777211);
    EXPECT_EQ(systemColourNamed("clWindowText"), -16777208);
    EXPECT_EQ(systemColourNamed("clNoSuchColour"), std::nullopt);
}

TEST(SystemColours, ASystemColourIsDrawnInThePlatformsPaletteInEitherForm)
{
    // Expected values come from the running palette, so they hold under whatever theme is set. The
    // fixed ones are written blue first: 0xEAD1B9 is red B9, green D1, blue EA.
    const QPalette palette = QGuiApplication::palette();
    const struct {
        SystemColourIndex index;
        Color rgb;
    } cases[] = {
        {SystemColourIndex::BtnFace, rgbOf(palette.color(QPalette::Button))},
        {SystemColourIndex::Window, rgbOf(palette.color(QPalette::Base))},
        {SystemColourIndex::WindowText, rgbOf(palette.color(QPalette::Text))},
        {SystemColourIndex::Highlight, rgbOf(palette.color(QPalette::Highlight))},
        {SystemColourIndex::InfoBk, rgbOf(palette.color(QPalette::ToolTipBase))},
        // No palette role means the same: the table's fixed value.
        {SystemColourIndex::GradientActiveCaption, 0xEAD1B9},
        {SystemColourIndex::Background, 0x000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colourToRgb(systemColour(c.index)), c.rgb) << static_cast<int>(c.index);
        EXPECT_EQ(colourToRgb(systemColour(c.index, SystemColourForm::Windows)), c.rgb) << static_cast<int>(c.index);
    }
    // A plain colour passes through unchanged.
    EXPECT_EQ(colourToRgb(0x123456), 0x123456);

    // Filled and drawn: the pixels are the colour's red, green and blue.
    Bitmap b(8, 8);
    // The brush is given the system value itself, not its RGB, so the pixels show whether drawing
    // resolves it.
    b.Canvas().Brush.Color = clWindowText;
    b.Canvas().FillRect({0, 0, 4, 8});
    b.Canvas().Brush.Color = systemColour(SystemColourIndex::Window, SystemColourForm::Windows);
    b.Canvas().FillRect({4, 0, 8, 8});
    // Each sample lies well inside its own half, away from the shared edge at x = 4.
    EXPECT_EQ(b.Canvas().Pixels(1, 1), colourToRgb(clWindowText));
    EXPECT_EQ(b.Canvas().Pixels(6, 6), colourToRgb(clWindow));
}

} // namespace
} // namespace mirelo::ui
