// The picture cell of the tags: a typed width is held within what a screen
// can show, so the cell's arithmetic never leaves an int.
#include "suite/caption/tagged_rows.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <climits>

namespace mirelo::caption {
namespace {

TEST(TaggedCells, ATypedPictureWidthIsHeldAtTheWidestCell)
{
    ui::FontSpec font;
    font.Size = 36;
    const TagCells one = tagCellsFor(font, 1, 18);
    ASSERT_GT(one.baseWidth, 0);
    struct Case {
        int typed, blanks;
    } const cases[] = {{2, 2}, {kMaxPictureWidthBlanks, kMaxPictureWidthBlanks},
                       {kMaxPictureWidthBlanks + 1, kMaxPictureWidthBlanks},
                       {INT_MAX, kMaxPictureWidthBlanks}, {0, 0}, {-5, 0}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TagCells cells = tagCellsFor(font, c.typed, 18);
        EXPECT_EQ(cells.baseWidth, c.blanks * one.baseWidth);
        EXPECT_EQ(cells.rubyWidth, 18 * cells.baseWidth / 36);
        EXPECT_EQ(cells.baseHeight, one.baseHeight);
    }
}

} // namespace
} // namespace mirelo::caption
