#include "suite/caption/tagged_frame_cache.h"
#include "suite/caption/tagged_rows.h"

#include "platform/text/cp932.h"
#include "render_support.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include <string>
#include <vector>

namespace mirelo::caption {
namespace {

using testing::inkBox;
using testing::inkIn;
using testing::pixelsOf;
using text::sj;

constexpr ui::Color kBackground = ui::clBlack;
constexpr ui::Color kPlain = ui::clWhite;
constexpr ui::Color kRed = 0x0000FF;    // entry 1
constexpr ui::Color kBlue = 0xFF0000;   // entry 2
constexpr ui::Color kYellow = 0x00FFFF; // entry 3
constexpr ui::Color kGreen = 0x00FF00;
constexpr int kWidth = 480, kHeight = 320;

TaggedRowSettings settings(bool outline = false)
{
    TaggedRowSettings s;
    s.style.font.Size = 36; // 48 pixels
    s.style.font.Color = kPlain;
    s.style.outline = Outline{outline, 2, 0x808080};
    s.cells = tagCellsFor(s.style.font, 2, s.ruby.size);
    return s;
}

TagRowState freshState(const TaggedRowSettings& s)
{
    TagRowState st;
    st.restart(s.plainState());
    return st;
}

// Rows 0..rows drawn on a fill, as one frame of the tick.
ui::Bitmap frame(const std::vector<std::string>& rows, const TaggedRowSettings& s, TagRowState& st,
                 int shownLine = 10, bool tagCarry = false, int subStep = 0)
{
    ui::Bitmap b(kWidth, kHeight);
    fillFrame(b, kBackground);
    const RowGeometry g{static_cast<int>(rows.size()) - 1, 60, 2, subStep, false};
    drawTaggedRows(b, g, rows, shownLine, tagCarry, s, st);
    return b;
}

ui::Bitmap frame(const std::vector<std::string>& rows, const TaggedRowSettings& s)
{
    TagRowState st = freshState(s);
    return frame(rows, s, st);
}

// Where ink stands, whatever its colour.
QImage inkMask(const ui::Bitmap& b)
{
    QImage m(b.Width(), b.Height(), QImage::Format_Mono);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            m.setPixel(x, y, b.Canvas().Pixels(x, y) != kBackground);
    return m;
}

int textWidth(const ui::FontSpec& f, const std::string& t)
{
    ui::Bitmap b(1, 1);
    b.Canvas().Font = f;
    return b.Canvas().TextWidth(t);
}

// Text drawn a character at a time from (x, y), each at the pen position
// the one before left: where the renderer puts the characters of a row.
void drawByCharacters(ui::Bitmap& b, int x, int y, const std::string& t, const ui::FontSpec& f)
{
    ui::Canvas& c = b.Canvas();
    c.Font = f;
    c.Brush.Style = ui::BrushStyle::Clear;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t len = text::charLengthAt(t, i);
        c.TextOut(x, y, t.substr(i, len));
        x = c.PenPos().x();
        i += len;
    }
}

// The bounding box of the pixels of exactly one colour.
ui::Rect boxOf(const ui::Bitmap& b, ui::Color c)
{
    ui::Rect box{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Canvas().Pixels(x, y) == c)
                box = ui::Rect{std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                               std::max(box.Bottom, y + 1)};
    return box;
}

TEST(TaggedRows, ColourTagsColourTheTextAfterThemAndTakeNoRoom)
{
    for (const bool outline : {false, true}) {
        const TaggedRowSettings s = settings(outline);
        const ui::Bitmap tagged = frame({"`1ab`0cd"}, s);
        EXPECT_TRUE(inkMask(tagged) == inkMask(frame({"abcd"}, s))) << "outline " << outline;
        const int split = 10 + textWidth(s.style.font, "ab");
        EXPECT_GT(pixelsOf(tagged, kRed, 0, 0, split, 60), 20) << outline;
        EXPECT_EQ(pixelsOf(tagged, kPlain, 0, 0, split, 60), 0) << outline;
        EXPECT_GT(pixelsOf(tagged, kPlain, split, 0, kWidth, 60), 20) << outline;
        EXPECT_EQ(pixelsOf(tagged, kRed, split, 0, kWidth, 60), 0) << outline;
    }
}

TEST(TaggedRows, ColourNumberTwoHundredFiftyFiveIsPureRedOnTheBitmap)
{
    const ui::Bitmap b = frame({sj("`1■")}, settings());
    const ui::Rect box = inkBox(b, 0, 0, kWidth, 60, kBackground);
    ASSERT_GT(box.Width(), 20);
    EXPECT_EQ(b.image().pixel(box.Left + box.Width() / 2, box.Top + box.Height() / 2), qRgb(255, 0, 0));
}

TEST(TaggedRows, OtherTagsDrawNothingAndABackquoteBeforeADoubleByteCharacterIsDropped)
{
    const TaggedRowSettings s = settings(true);
    // Tag bytes past the table, a tag split at the row's end, a picture tag
    // of an empty slot and ruby tags while ruby is off: all take no room.
    EXPECT_TRUE(frame({"a`zb`9c`ad`rx`sy"}, s).image() == frame({"abcdxy"}, s).image());
    EXPECT_TRUE(frame({sj("`字幕")}, s).image() == frame({sj("字幕")}, s).image());
    // "～" ends in the byte of a backquote; the next row starts no tag, so
    // its "1" is drawn.
    EXPECT_FALSE(endsWithTagMark(sj("～")));
    EXPECT_TRUE(endsWithTagMark(sj("字`")));
    EXPECT_FALSE(endsWithTagMark(""));
    EXPECT_GT(pixelsOf(frame({sj("～"), "1a"}, s), kPlain, 0, 60, 40, 120), 0);
}

TEST(TaggedRows, AColourFollowsItsTextFromRowToRowAndAfterItsLineHasScrolledOff)
{
    const TaggedRowSettings s = settings();
    TagRowState st = freshState(s);
    // Line 8 ends with a backquote: line 9 begins with tag 2; line 10 sets
    // colour 3 for the rest.
    const std::vector<std::string> lines = {"xx`", "2yy", "`3zz", "ww", "vv"};
    const auto rowsFrom = [&](int top) {
        std::vector<std::string> rows;
        for (int i = top; i < top + 3; ++i)
            rows.push_back(i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : "");
        return rows;
    };
    const auto colourOfRow = [](const ui::Bitmap& b, int row, ui::Color c) {
        return pixelsOf(b, c, 0, row * 60, kWidth, row * 60 + 60);
    };
    // Shown line n has line n - 2 on the top row (two rows and the entering one).
    ui::Bitmap b = frame(rowsFrom(0), s, st, 2, false);
    EXPECT_GT(colourOfRow(b, 1, kBlue), 20);
    EXPECT_EQ(colourOfRow(b, 1, kPlain), 0) << "the 2 of the split tag is not drawn";
    EXPECT_GT(colourOfRow(b, 2, kYellow), 20);
    // The first line has scrolled off: the top row begins with the carried tag.
    b = frame(rowsFrom(1), s, st, 3, endsWithTagMark(lines[0]));
    EXPECT_GT(colourOfRow(b, 0, kBlue), 20);
    EXPECT_EQ(colourOfRow(b, 0, kPlain), 0);
    // Line 2 set colour 3 while it was the top row; once it has gone, the
    // rows below still show it, frame after frame.
    b = frame(rowsFrom(2), s, st, 4, false);
    b = frame(rowsFrom(3), s, st, 5, false);
    EXPECT_GT(colourOfRow(b, 0, kYellow), 20);
    EXPECT_GT(colourOfRow(b, 1, kYellow), 20);
    EXPECT_EQ(colourOfRow(b, 0, kPlain) + colourOfRow(b, 1, kPlain), 0);
    b = frame(rowsFrom(3), s, st, 5, false, 7);
    EXPECT_GT(colourOfRow(b, 1, kYellow), 0) << "a second tick of the line starts from the same state";
}

TEST(TaggedRows, APictureFillsItsCellAtTheTagAndTheTextAfterItStartsThere)
{
    TaggedRowSettings s = settings();
    ui::Bitmap blank(1, 1);
    blank.Canvas().Font = s.style.font;
    const int blankWidth = blank.Canvas().TextWidth(sj("　"));
    EXPECT_EQ(s.cells.baseWidth, 2 * blankWidth);
    EXPECT_EQ(s.cells.baseHeight, blank.Canvas().TextHeight(sj("　")));
    EXPECT_EQ(blankWidth, 48) << "a full-width blank of a 48-pixel font";

    ui::Bitmap picture(7, 5);
    picture.Canvas().Brush.Color = kGreen;
    picture.Canvas().FillRect(ui::Rect{0, 0, 7, 5});
    s.pictures[2] = &picture;
    const ui::Bitmap b = frame({"xy`c"}, s);
    const int x = 10 + textWidth(s.style.font, "xy");
    EXPECT_EQ(pixelsOf(b, kGreen, 0, 0, kWidth, kHeight), s.cells.baseWidth * s.cells.baseHeight);
    EXPECT_EQ(pixelsOf(b, kGreen, x, 0, x + s.cells.baseWidth, s.cells.baseHeight),
              s.cells.baseWidth * s.cells.baseHeight);
    // The text after the tag is drawn over the picture from the same x.
    const ui::Bitmap over = frame({"`cＡ"}, s);
    const ui::Bitmap alone = frame({"Ａ"}, s);
    EXPECT_EQ(pixelsOf(over, kPlain, 0, 0, kWidth, kHeight), pixelsOf(alone, kPlain, 0, 0, kWidth, kHeight));
    EXPECT_TRUE(boxOf(over, kPlain) == boxOf(alone, kPlain));
}

TEST(TaggedRows, RubyIsDrawnSmallerRaisedAndIndentedOverTheBaseTextOfALoweredRow)
{
    TaggedRowSettings s = settings();
    const std::string text = sj("`rきょう`s今日");
    s.ruby.on = true; // 18 points, 5 right, 20 up; the row 20 lower
    ui::FontSpec reading = s.style.font;
    reading.Size = 18;
    ui::Bitmap expected(kWidth, kHeight);
    fillFrame(expected, kBackground);
    drawByCharacters(expected, 15, 0, sj("きょう"), reading);
    drawByCharacters(expected, 10, 20, sj("今日"), s.style.font);
    EXPECT_TRUE(frame({text}, s).image() == expected.image());

    // Without ruby the reading stands inline at the normal size, and the
    // row is not lowered.
    s.ruby.on = false;
    EXPECT_TRUE(frame({text}, s).image() == frame({sj("きょう今日")}, s).image());
    ui::Bitmap inline_(kWidth, kHeight);
    fillFrame(inline_, kBackground);
    drawByCharacters(inline_, 10, 0, sj("きょう今日"), s.style.font);
    EXPECT_TRUE(frame({text}, s).image() == inline_.image());
}

TEST(TaggedRows, APictureInsideRubyFillsTheScaledCellAtTheRaisedPosition)
{
    TaggedRowSettings s = settings();
    s.ruby.on = true;
    EXPECT_EQ(s.cells.rubyWidth, 18 * s.cells.baseWidth / 36);
    EXPECT_EQ(s.cells.rubyHeight, 18 * s.cells.baseHeight / 36);
    ui::Bitmap picture(3, 3);
    picture.Canvas().Brush.Color = kGreen;
    picture.Canvas().FillRect(ui::Rect{0, 0, 3, 3});
    s.pictures[0] = &picture;
    const ui::Bitmap b = frame({"`r`a`s"}, s);
    const ui::Rect expected{15, 0, 15 + s.cells.rubyWidth, s.cells.rubyHeight};
    EXPECT_TRUE(inkBox(b, 0, 0, kWidth, kHeight, kBackground) == expected);
}

TEST(TaggedRows, CharacterKaraokeColoursTheRowsAboveAndCountsIntoTheLastOne)
{
    TaggedRowSettings s = settings();
    s.karaoke = CharacterKaraoke{true, kGreen, 2, 1};
    const ui::Bitmap b = frame({"ab", "cd", "ef", "gh"}, s);
    const int split = 10 + textWidth(s.style.font, "c");
    const auto in = [&](ui::Color c, int row, int x0, int x1) { return pixelsOf(b, c, x0, row * 60, x1, row * 60 + 60); };
    EXPECT_GT(in(kGreen, 0, 0, kWidth), 20);
    EXPECT_EQ(in(kPlain, 0, 0, kWidth), 0) << "row 0 wholly";
    EXPECT_GT(in(kGreen, 1, 0, split), 10);
    EXPECT_EQ(in(kPlain, 1, 0, split), 0) << "the first character of row 1";
    EXPECT_EQ(in(kGreen, 1, split, kWidth), 0);
    EXPECT_GT(in(kPlain, 1, split, kWidth), 10);
    EXPECT_EQ(in(kGreen, 2, 0, kWidth) + in(kGreen, 3, 0, kWidth), 0) << "the karaoke line and below";

    // A karaoke line above the screen moves to the top row's line.
    int line = 3;
    EXPECT_EQ(karaokeRow(line, 10, 6), -1);
    EXPECT_EQ(line, 4);
    EXPECT_EQ(karaokeRow(line, 10, 6), 0);
    line = 7;
    EXPECT_EQ(karaokeRow(line, 10, 6), 3);
    EXPECT_EQ(line, 7);
}

// ---- the cache

std::string differing(const ui::Bitmap& a, const ui::Bitmap& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += a.Canvas().Pixels(x, y) != b.Canvas().Pixels(x, y);
    return " (" + std::to_string(n) + " pixels differ)";
}

TEST(TaggedFrameCache, EveryTickFrameEqualsTheFrameDrawnAfreshAndTheStateGoesOnAlike)
{
    TaggedRowSettings s = settings(true);
    s.ruby.on = true;
    ui::Bitmap picture(9, 9);
    picture.Canvas().Brush.Color = kGreen;
    picture.Canvas().FillRect(ui::Rect{0, 0, 9, 9});
    s.pictures[1] = &picture;
    // Colours set on one line and carried, ruby, a picture, a tag split
    // over two lines and a reading left open over a line end.
    const std::vector<std::string> lines = {
        sj("始めの`1行"), sj("`rよみ`s読み`b　　後"), sj("色は続く`"), sj("3黄色`rひら"), sj("き`s開き`0普通"),
        sj("普通の行"), "", sj("`2青`rあお`s青")};
    const int rowCount = 3;
    const auto rowsAt = [&](int shown) {
        std::vector<std::string> rows;
        for (int i = 0; i <= rowCount; ++i) {
            const int n = shown - rowCount + i;
            rows.push_back(n >= 0 && n < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n)] : "");
        }
        return rows;
    };
    const auto carryAt = [&](int shown) {
        const int n = shown - rowCount - 1;
        return n >= 0 && n < static_cast<int>(lines.size()) && endsWithTagMark(lines[static_cast<std::size_t>(n)]);
    };

    TagRowState freshSt = freshState(s), cachedSt = freshSt;
    TaggedFrameCache cache;
    ui::Bitmap cached(kWidth, kHeight);
    ui::Bitmap fresh(kWidth, kHeight);
    const int last = 60 / 4;
    std::size_t lineStarts = 0;
    for (int shown = 0; shown < static_cast<int>(lines.size()) + rowCount; ++shown) {
        ++lineStarts;
        for (const int subStep : {0, 1, last / 2, last}) {
            // Character karaoke counting on within the line.
            s.karaoke = CharacterKaraoke{true, kBlue, 2, subStep / 4};
            const RowGeometry g{rowCount, 60, 4, subStep, false};
            const std::vector<std::string> rows = rowsAt(shown);
            fillFrame(fresh, kBackground);
            drawTaggedRows(fresh, g, rows, shown, carryAt(shown), s, freshSt);
            cache.compose(cached, g, rows, shown, carryAt(shown), s, cachedSt, kBackground);
            const std::string what = "shown " + std::to_string(shown) + " sub-step " + std::to_string(subStep);
            ASSERT_TRUE(cached.image() == fresh.image()) << what << differing(cached, fresh);
            EXPECT_TRUE(cached.Canvas().Brush == fresh.Canvas().Brush) << what;
            EXPECT_TRUE(cached.Canvas().Pen == fresh.Canvas().Pen) << what;
            EXPECT_TRUE(cached.Canvas().Font == fresh.Canvas().Font) << what;
            EXPECT_TRUE(cachedSt.Current == freshSt.Current && cachedSt.TopRowEndState == freshSt.TopRowEndState &&
                        cachedSt.CarriedState == freshSt.CarriedState && cachedSt.CarryLine == freshSt.CarryLine &&
                        cachedSt.TagCarry == freshSt.TagCarry)
                << what;
        }
    }
    // One drawing per line and per karaoke count (sub-steps 0 and 1 share
    // count 0), mostly in part.
    EXPECT_EQ(cache.renders() + cache.updates(), lineStarts * 3);
    EXPECT_GT(cache.updates(), cache.renders() * 4);

    // A picture drawn into anew is another picture.
    const RowGeometry g{rowCount, 60, 4, 2, false};
    const int shown = 5;
    cache.compose(cached, g, rowsAt(shown), shown, carryAt(shown), s, cachedSt, kBackground);
    drawTaggedRows(fresh, g, rowsAt(shown), shown, carryAt(shown), s, freshSt);
    const std::size_t before = cache.renders();
    picture.Canvas().Brush.Color = kRed;
    picture.Canvas().FillRect(ui::Rect{0, 0, 9, 9});
    cache.compose(cached, g, rowsAt(shown), shown, carryAt(shown), s, cachedSt, kBackground);
    fillFrame(fresh, kBackground);
    drawTaggedRows(fresh, g, rowsAt(shown), shown, carryAt(shown), s, freshSt);
    EXPECT_TRUE(cached.image() == fresh.image()) << differing(cached, fresh);
    EXPECT_EQ(cache.renders(), before + 1);
    cache.clear();
    EXPECT_EQ(cache.heldBytes(), 0u);
}

TEST(TaggedFrameCache, AFrameTheStackCannotServeIsDrawnAfresh)
{
    const TaggedRowSettings s = settings(true);
    const std::vector<std::string> rows = {sj("`1赤"), sj("続き")};
    for (const int subStep : {-1, 40}) {
        const RowGeometry g{1, 60, 2, subStep, false};
        TagRowState a = freshState(s), b = a;
        ui::Bitmap fresh(kWidth, kHeight), cached(kWidth, kHeight);
        fillFrame(fresh, kBackground);
        drawTaggedRows(fresh, g, rows, 3, false, s, a);
        TaggedFrameCache cache;
        cache.compose(cached, g, rows, 3, false, s, b, kBackground);
        EXPECT_TRUE(cached.image() == fresh.image()) << subStep;
        EXPECT_EQ(cache.renders(), 0u);
    }
}

} // namespace
} // namespace mirelo::caption
