// The page drawing engine over a target of its own: erases, backgrounds,
// pictures and texts checked pixel by pixel against the same drawing made
// by hand on the canvas, the carried values, the bounds of what pages give,
// and the page video on a scripted player.
#include "suite/slides/slide_engine.h"

#include "suite/caption/outline.h"
#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

#include "../../../fixtures/fake_slide_target.h"

#include "../../../fixtures/bitmap_headers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using text::sj;
namespace fs = std::filesystem;
using mirelo::testing::bitmapClaiming;

constexpr int kWidth = testing::FakeSlideTarget::kWidth;
constexpr int kHeight = testing::FakeSlideTarget::kHeight;
// Colours keep red in the lowest byte and blue in the highest: 0x0000FF is red, 0xFF0000 is blue.
constexpr ui::Color kGreen = 0x00FF00;
constexpr ui::Color kWhite = 0xFFFFFF;

// Builds a page line from the fields a test names, leaving the others as PageLine sets them.
// Fields are numbered from 1 and looked up at number - 1 in a table of member pointers, so 0 or a
// number past the table must not be passed. Values are written here in UTF-8 and turned into CP932
// on the way.
std::string pageLine(std::map<int, std::string> fields)
{
    PageLine p;
    p.Title = "-p";
    for (const auto& [number, value] : fields)
        p.*kPageLineFields[static_cast<std::size_t>(number - 1)].value = sj(value);
    return p.text();
}


struct SlideEngineTest : ::testing::Test {
    // The order of these members matters at the end of a test: the engine goes first, then the
    // target it refers to, and the folder with its files last.
    QTemporaryDir tmp;
    testing::FakeSlideTarget t;
    std::unique_ptr<SlideEngine> engine;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The folder is set before the engine is built on the target, and the display is painted
        // white so that a test starts from a known picture.
        t.folder = tmp.path().toStdString();
        engine = std::make_unique<SlideEngine>(t);
        fill(t.display, kWhite);
    }
    // Leaves the canvas's brush solid and in this colour. Code that draws text by hand afterwards
    // has to set the brush to Clear again.
    static void fill(ui::Bitmap& b, ui::Color c)
    {
        b.Canvas().Brush.Color = c;
        b.Canvas().Brush.Style = ui::BrushStyle::Solid;
        b.Canvas().FillRect({0, 0, b.Width(), b.Height()});
    }
    // A picture file of one colour in the program folder (a CP932 name).
    fs::path picture(const std::string& cp932Name, Qt::GlobalColor colour, const char* format,
                     const std::string& sub = {})
    {
        fs::path folder = t.folder;
        if (!sub.empty()) {
            folder /= sub;
            fs::create_directories(folder);
        }
        const fs::path file = sys::programFile(folder, cp932Name);
        // A small image of one colour is enough: stretched to whatever size, it has the same
        // colour at the corners and in the middle.
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(colour);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot stand
        // in a function that returns a path.
        EXPECT_TRUE(img.save(QString::fromStdString(file.string()), format));
        return file;
    }
    ui::Color at(int x, int y) const { return t.display.Canvas().Pixels(x, y); }
    // The page line goes first, since its erase and background would cover lines drawn before it.
    void draw(const std::string& page, const std::vector<std::string>& records)
    {
        engine->ApplyPageLine(page);
        engine->DrawPageLines(records);
    }
    // The canvas as the engine leaves it, to draw the expected page by hand.
    ui::Bitmap blank() const
    {
        ui::Bitmap b(kWidth, kHeight);
        fill(b, kWhite);
        return b;
    }
};

// Compares the three channels one by one and allows a difference of 24 in each, because JPEG does
// not give back the exact colour that was saved. 0x0000F0 passes for 0x0000FF, being 15 off in
// red; 0x0000E0 does not, being 31 off.
bool near(ui::Color a, ui::Color b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// The page line.

TEST_F(SlideEngineTest, ErasesWithTheColourGivenAndKeepsItForAnEmptyOne)
{
    // The steps share one engine and one display, so their order is part of the test: the empty
    // field in the second step means red because the first step erased with 255.
    const struct {
        const char* erase;
        ui::Color after;
        ui::Color displayColour;
    } steps[] = {
        {"255", 0x0000FF, 0x0000FF},  // red, and the display box red
        {"", 0x0000FF, 0x0000FF},     // the next empty erase: red too
        {"clWhite", kWhite, kWhite},  //
        {"stay", kWhite, kWhite},     // nothing
        {"clBlack", 0x000000, 0x000000},
        {"stay", 0x000000, 0x000000},
        {"16776960", 0xFFFF00, 0xFFFF00},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.erase);
        // A green dot is set before each step. An erase removes it, while "stay" must leave it,
        // which tells no erase from an erase in the same colour.
        t.display.Canvas().setPixels(7, 7, kGreen);
        engine->ApplyPageLine(pageLine({{2, s.erase}}));
        EXPECT_EQ(at(3, 3), s.after);
        EXPECT_EQ(at(kWidth - 1, kHeight - 1), s.after);
        EXPECT_EQ(at(7, 7), std::string(s.erase) == "stay" ? kGreen : s.after);
        EXPECT_EQ(t.colour, s.displayColour);
    }
}

TEST_F(SlideEngineTest, BackgroundsOfTheProgramFolderAreStretchedOverTheDisplay)
{
    picture("bg.bmp", Qt::blue, "BMP");
    picture("bg.jpg", Qt::red, "JPEG");
    picture("BG2.JPG", Qt::yellow, "JPEG");
    picture("x.jpeg", Qt::red, "JPEG");
    picture("a.jpg", Qt::red, "JPEG", "sub");
    picture(sj("表示.jpg"), Qt::blue, "JPEG");
    // The link leads to a good JPEG inside the same folder, so its refusal below comes from its
    // being a link and not from its content.
    fs::create_symlink(t.folder / "bg.jpg", t.folder / "link.jpg");
    const struct {
        std::string name;
        std::optional<ui::Color> drawn;
        bool named; // the background's label takes the name
    } cases[] = {
        {"bg.bmp", 0xFF0000, true},
        {"bg.jpg", 0x0000FF, true},
        {"BG2.JPG", 0x00FFFF, true},
        {"x.jpeg", std::nullopt, true}, // a file of the folder, of neither kind
        {"missing.jpg", std::nullopt, false},
        {"sub/a.jpg", std::nullopt, false},
        {"sub\\a.jpg", std::nullopt, false},
        {"..", std::nullopt, false},
        {"link.jpg", std::nullopt, false},
        {sj("表示.jpg"), 0xFF0000, true}, // 0x5C as a trail byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A preset name shows whether the label was written at all. x.jpeg takes the label
        // although nothing is drawn; a missing, linked or foldered name leaves "kept".
        t.backgroundName = "kept";
        // The white erase on the same page removes the background of the case before, which could
        // otherwise pass for this one. The name is turned to UTF-8 because pageLine converts it
        // back to CP932.
        engine->ApplyPageLine(pageLine({{2, "clWhite"}, {3, text::toUtf8(c.name)}}));
        if (c.drawn) {
            EXPECT_TRUE(near(at(0, 0), *c.drawn)) << std::hex << at(0, 0);
            EXPECT_TRUE(near(at(kWidth - 1, kHeight - 1), *c.drawn));
            EXPECT_TRUE(near(t.background.Canvas().Pixels(2, 2), *c.drawn));
        } else {
            EXPECT_EQ(at(0, 0), kWhite);
            EXPECT_EQ(at(kWidth / 2, kHeight / 2), kWhite);
        }
        EXPECT_EQ(t.backgroundName, c.named ? c.name : "kept");
    }
    // "同じ": the holder again.
    engine->ApplyPageLine(pageLine({{2, "clWhite"}, {3, "同じ"}}));
    // The last background drawn by the loop was the blue one, and it must come back after a white
    // erase without its file being named.
    EXPECT_TRUE(near(at(kWidth / 2, kHeight / 2), 0xFF0000));
}

TEST_F(SlideEngineTest, APictureBeyondTheBoundsDrawsNothingAndIsExplainedOnce)
{
    std::ofstream(t.folder / "big.bmp", std::ios::binary) << bitmapClaiming(16000, 16000);
    const ui::Bitmap before = t.background;
    t.backgroundName = "kept";
    // The same file is asked for twice, as the page's background and as a picture line. That is
    // why two explanations are expected below, one for each request.
    draw(pageLine({{2, "clWhite"}, {3, "big.bmp"}}), {"big.bmp,10,10,,0,,,,100,100,"});
    EXPECT_EQ(t.display.image(), blank().image());
    EXPECT_EQ(t.background.image(), before.image());
    EXPECT_EQ(t.backgroundName, "kept");
    EXPECT_EQ(t.explained, (std::vector<std::string>{"big.bmp", "big.bmp"}));
}

TEST_F(SlideEngineTest, WindowPlacesAndSizesAreHeldToTheDesktop)
{
    // Fields 4 to 7 are left, top, width and height. With a desktop of 1024 by 768, a width of
    // 2000000000 becomes 1024, a left of -2000000000 becomes -1024, a top of 99999 becomes 768 and
    // a width of -5 becomes 0. A field left out stays an empty optional and is not turned into 0.
    const struct {
        std::map<int, std::string> fields;
        std::optional<int> left, top, width, height;
    } cases[] = {
        {{{4, "40"}, {5, "30"}, {6, "700"}, {7, "500"}}, 40, 30, 700, 500},
        {{{6, "2000000000"}, {7, "2000000000"}}, {}, {}, 1024, 768},
        {{{4, "-2000000000"}, {5, "99999"}}, -1024, 768, {}, {}},
        {{{6, "-5"}}, {}, {}, 0, {}},
    };
    for (const auto& c : cases) {
        t.places.clear();
        engine->ApplyPageLine(pageLine(c.fields));
        ASSERT_EQ(t.places.size(), 1u);
        EXPECT_EQ(t.places[0].left, c.left);
        EXPECT_EQ(t.places[0].top, c.top);
        EXPECT_EQ(t.places[0].width, c.width);
        EXPECT_EQ(t.places[0].height, c.height);
    }
    // With none of the four fields given, the target is not called at all, which differs from a
    // call with four empty values.
    t.places.clear();
    engine->ApplyPageLine(pageLine({}));
    EXPECT_TRUE(t.places.empty());
}

TEST_F(SlideEngineTest, TooManyCommasShowTheMessageOncePerExtraCommaWhileWarningsAreOn)
{
    const std::string line = "x" + std::string(25, ',');
    // Both the page line and the record carry surplus commas, and the seven messages are counted
    // over the two together.
    draw(pageLine({{2, "stay"}}) + std::string(4, ','), {line});
    EXPECT_EQ(t.messages, std::vector<std::string>(7, tooManyCommasText()));
    t.messages.clear();
    t.warnings = false;
    draw(pageLine({{2, "stay"}}) + std::string(4, ','), {line});
    EXPECT_TRUE(t.messages.empty());
}

TEST_F(SlideEngineTest, ANumberFieldThatIsNoNumberStopsThePageWhereItIsUsed)
{
    const std::string page = pageLine({{2, "clWhite"}});
    // The page itself is in order and applies, so the exception that follows comes from the
    // records.
    engine->ApplyPageLine(page);
    EXPECT_THROW(engine->DrawPageLines({"a,10,10,20,0,,,,,,", "b,x1,10,,,,,,,,", "c,10,50,,,,,,,,"}),
                 text::ConvertError);
    EXPECT_EQ(engine->Carry.CarryX, 10); // the first line's, the second stopped before it carried
    // A relative count is parsed as a number too: the r is accepted and 1.2.3 behind it is not.
    EXPECT_THROW(engine->DrawPageLines({"a,r1.2.3,,,,,,,,,"}), text::ConvertError);
    EXPECT_THROW(engine->ApplyPageLine(pageLine({{2, "red"}})), text::ConvertError);
}

// ---------------------------------------------------------------------------
// The lines: each case draws its lines, all but the last in white on white,
// and the last one in black must stand where the case says, as TextOut puts
// it there by hand.

struct Expected {
    int x, y, size;
    // In tenths of a degree, counter-clockwise: 450 is 45 degrees, -900 a quarter turn clockwise.
    int escapement = 0;
};

// The face is the one carried by a line that names none, so text drawn by hand matches what the
// engine draws for an empty face field.
ui::FontSpec fontOf(int size)
{
    ui::FontSpec f;
    f.Name = sj("ＭＳ Ｐゴシック");
    f.Size = size;
    f.Color = ui::clBlack;
    return f;
}

// Measures on a scratch bitmap with the same font, so the expected places follow the font found on
// the machine and no pixel counts are written into the cases.
int heightOf(const std::string& s, int size)
{
    ui::Bitmap b(10, 10);
    b.Canvas().Font = fontOf(size);
    return b.Canvas().TextHeight(s);
}

int widthOf(const std::string& s, int size)
{
    ui::Bitmap b(10, 10);
    b.Canvas().Font = fontOf(size);
    return b.Canvas().TextWidth(s);
}

TEST_F(SlideEngineTest, LinesStandWhereTheirFieldsAndTheCarriedValuesPutThem)
{
    const std::string block = sj("■");
    const std::string w = "16777215"; // white on the white screen
    // A point size turns into pixels by 96/72: 36 pt are 48 px, so r1 in the x field goes from 200
    // to 152. With 24 pt carried, r2 on a first line is 2 x 32 = 64 px, from 200 to 136. In the y
    // field r goes down by the height of the text before, and stays put on a first line. After an
    // offset line, c still runs on from the line before that one, at 100 plus its width.
    const struct {
        const char* what;
        LineCarry carry;
        std::vector<std::string> lines;
        Expected last;
    } cases[] = {
        {"r1 on the first line stays at CarryY", {0, 50}, {block + ",100,r1,36,0,,,,,,"}, {100, 50, 36}},
        {"r1 on the second goes down by the first text's height",
         {},
         {block + ",100,60,36," + w + ",,,,,,", block + ",,r1,,0,,,,,,"},
         {100, 60 + heightOf(block, 36), 36}},
        {"r1.5 goes down by one and a half",
         {},
         {block + ",100,60,24," + w + ",,,,,,", block + ",,r1.5,,0,,,,,,"},
         {100, 60 + heightOf(block, 24) * 3 / 2, 24}},
        {"o30 moves 30 px from the carried x", {}, {block + ",100,60,36," + w + ",,,,,,", block + ",o30,,,0,,,,,,"},
         {130, 60, 36}},
        {"the line after an offset line stands as if there was none",
         {},
         {block + ",100,60,36," + w + ",,,,,,", block + block + block + ",o30,o-7,,,,,,,,", block + ",c,,,0,,,,,,"},
         {100 + widthOf(block, 36), 60, 36}},
        {"X r1 after 36 pt moves 48 px left", {}, {block + ",200,60,36," + w + ",,,,,,", block + ",r1,,,0,,,,,,"},
         {152, 60, 36}},
        {"r1 on a page's first line takes the font's pitch", {200, 60, 24}, {block + ",r2,,,0,,,,,,"},
         {200 - 64, 60, 24}},
        {"c below the previous text runs by its width",
         {},
         {block + ",100,60,36," + w + ",,,,,,", block + ",,c,,0,,,,,,"},
         {100, 60 + widthOf(block, 36), 36}},
        {"empty fields take the carried values", {120, 70, 18, 0}, {block + ",,,,,,,,,,"}, {120, 70, 18}},
        {"j turns the text to -90 degrees", {}, {block + ",100,60,36,0,,,j,,,"}, {100, 60, 36, -900}},
        {"45 turns it counter-clockwise", {}, {block + ",100,60,36,0,,,45,,,"}, {100, 60, 36, 450}},
        {"a font size beyond 1000 is held there", {}, {"x,10,10,5000,0,,,,,,"}, {10, 10, 1000}},
        {"r with a huge count stays on the canvas's side", {}, {"x,r1e300,10,10,0,,,,,,"}, {-kMostTextPlace, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the carried values left by the case before, so the cases do not depend on their
        // order.
        engine->Carry = c.carry;
        fill(t.display, kWhite);
        // The canvas's font is set to the carried size as well, because a relative step on a first
        // line has no earlier text to measure and takes the font that is there.
        t.display.Canvas().Font = fontOf(c.carry.CarrySize);
        engine->DrawPageLines(c.lines);

        ui::Bitmap expected = blank();
        ui::Canvas& e = expected.Canvas();
        e.Font = fontOf(c.last.size);
        e.Font.Escapement = c.last.escapement;
        // With a Clear brush TextOut paints the glyphs alone; a solid one would fill the box
        // behind them and the images would differ.
        e.Brush.Style = ui::BrushStyle::Clear;
        // The text of a record is what stands before its first comma.
        const std::string last = c.lines.back().substr(0, c.lines.back().find(','));
        e.TextOut(c.last.x, c.last.y, last);
        EXPECT_EQ(t.display.image(), expected.image());
        // The turn is for the one text only.
        EXPECT_EQ(t.display.Canvas().Font.Escapement, 0);
    }
}

TEST_F(SlideEngineTest, OffsetLinesChangeNoCarriedValue)
{
    engine->DrawPageLines({"a,100,60,24,255,0,2,,,,"});
    const LineCarry before = engine->Carry;
    // Both lines give a size and colours of their own, and still nothing of them is carried. The
    // second is offset in y alone, which is enough: its plain x of 50 is not carried either.
    engine->DrawPageLines({"b,o30,o5,40,65280,16711680,3,,,,x", "c,50,o5,40,65280,,,,,,"});
    EXPECT_EQ(engine->Carry, before);
}

TEST_F(SlideEngineTest, TheCarriedValuesGoOnAcrossPages)
{
    engine->DrawPageLines({"a,100,60,24,255,0,2,,,,"});
    const LineCarry carried = engine->Carry;
    EXPECT_EQ(carried, (LineCarry{100, 60, 24, 255, sj("ＭＳ Ｐゴシック"), 0, 2}));
    // A page of its own: the empty fields stand for the first page's.
    fill(t.display, kWhite);
    engine->ApplyPageLine(pageLine({{2, "stay"}}));
    // The place, size and colour are left empty, and c in the two edge fields asks for the carried
    // edge, so the line must come out with colour 0 and width 2 around ink 255.
    engine->DrawPageLines({sj("■") + ",,,,,c,c,,,,"});
    ui::Bitmap expected = blank();
    ui::Canvas& e = expected.Canvas();
    e.Font = fontOf(24);
    e.Brush.Style = ui::BrushStyle::Clear;
    // The edge colour is set for the shifted copies and the ink colour after them: the text has to
    // go on last or the copies would cover it.
    e.Font.Color = 0;
    for (const auto& s : caption::kOutlineShifts)
        e.TextOut(100 + 2 * s[0], 60 + 2 * s[1], sj("■"));
    e.Font.Color = 255;
    e.TextOut(100, 60, sj("■"));
    EXPECT_EQ(t.display.image(), expected.image());
    EXPECT_EQ(engine->Carry, carried);
}

TEST_F(SlideEngineTest, AnEdgeIsEightCopiesInItsColourBeforeTheText)
{
    const std::string text = sj("縁");
    // After the size come the ink, the edge colour, the edge width and the turn. A turn of 30 in
    // the line is 300 in the font's tenths of a degree.
    const struct {
        const char* what;
        std::string line;
        int width;
        ui::Color edge, ink;
        int escapement;
    } cases[] = {
        {"edge 3 in black", text + ",100,60,36,255,0,3,,,,", 3, 0, 255, 0},
        {"edge 2 in blue, turned", text + ",100,60,36,65535,16711680,2,30,,,", 2, 16711680, 65535, 300},
        {"edge 0 draws none", text + ",100,60,36,255,0,0,,,,", 0, 0, 255, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fill(t.display, kWhite);
        engine->DrawPageLines({c.line});
        ui::Bitmap expected = blank();
        ui::Canvas& e = expected.Canvas();
        e.Font = fontOf(36);
        e.Font.Escapement = c.escapement;
        e.Brush.Style = ui::BrushStyle::Clear;
        // The shifts are unit steps, multiplied by the edge width to give the distance from the
        // text. At width 0 no copies are drawn by hand, so the engine must draw none either.
        if (c.width > 0) {
            e.Font.Color = c.edge;
            for (const auto& s : caption::kOutlineShifts)
                e.TextOut(100 + c.width * s[0], 60 + c.width * s[1], text);
        }
        e.Font.Color = c.ink;
        e.TextOut(100, 60, text);
        EXPECT_EQ(t.display.image(), expected.image());
        // The width is carried even when it is 0; otherwise a later line asking for the carried
        // edge would get that of an earlier line.
        EXPECT_EQ(engine->Carry.CarryEdgeWidth, c.width);
    }
    EXPECT_EQ(engine->DrawSlideTextEdge(0, 0, "", text, 0, 0), 1);
}

TEST_F(SlideEngineTest, APictureLineFillsItsRectangle)
{
    picture("pic.bmp", Qt::blue, "BMP");
    picture("pic.jpg", Qt::red, "JPEG");
    // The last two numbers are width and height: 80 by 30 at 50,40 ends at 130,70, with the right
    // and bottom edges left out. 2000000000 still fits an int and fills the display to its
    // borders, while 3000000000 is above 2147483647 and cannot be converted.
    const struct {
        std::string line;
        ui::Rect r; // where the picture must stand
        std::optional<ui::Color> colour;
    } cases[] = {
        {"pic.bmp,50,40,,,,,,80,30,", {50, 40, 130, 70}, 0xFF0000},
        {"pic.jpg,-2000,20000,,,,,,3000000000,30,", {-1000, 10000, 9000, 10030}, std::nullopt},
        {"pic.jpg,10,20,,,,,,2000000000,2000000000,", {10, 20, kWidth, kHeight}, 0x0000FF},
        {"nothere.bmp,50,40,,,,,,80,30,", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        fill(t.display, kWhite);
        if (c.line.find("3000000000") != std::string::npos) {
            // No int: the page stops there, with nothing drawn.
            EXPECT_THROW(engine->DrawPageLines({c.line}), text::ConvertError);
            continue;
        }
        engine->DrawPageLines({c.line});
        // A picture that is not there leaves the page as it was, without an exception, unlike the
        // number above.
        if (!c.colour) {
            EXPECT_EQ(t.display.image(), blank().image());
            continue;
        }
        EXPECT_TRUE(near(at(c.r.Left, c.r.Top), *c.colour));
        // Takes the last pixel inside the rectangle: one back from the excluded edge, or from the
        // display's border where the picture runs beyond it.
        EXPECT_TRUE(near(at(std::min(c.r.Right, kWidth) - 1, std::min(c.r.Bottom, kHeight) - 1), *c.colour));
        EXPECT_EQ(at(c.r.Left - 1, c.r.Top), c.r.Left > 0 ? kWhite : ui::Color(-1));
        if (c.r.Right < kWidth) {
            EXPECT_EQ(at(c.r.Right, c.r.Top), kWhite);
        }
        EXPECT_FALSE(t.linePreview.Empty());
    }
}

// ---------------------------------------------------------------------------
// The page video on the scripted player.

struct SlideVideo : SlideEngineTest {
    void SetUp() override
    {
        // The base set-up comes first because it creates the folder the video file is written to.
        // The bytes are no real video; a test decides through the scripted player's refusedNames
        // whether the file is accepted.
        SlideEngineTest::SetUp();
        std::ofstream(t.folder / "v.avi", std::ios::binary) << "RIFF....AVI LIST";
    }
    // Returns the player's calls from a position on. Take the size of the log before the action
    // and pass it here; it must not exceed the log's present size.
    std::vector<std::string> callsSince(std::size_t from) const
    {
        return {t.fake.calls.begin() + static_cast<long>(from), t.fake.calls.end()};
    }
};

TEST_F(SlideVideo, StopParksTheVideoOffTheScreenAndALaterPlayLeavesItThere)
{
    // Fields 10 and 11 are left and top, but 12 is the height and 13 the width, so 240 and 320
    // arrive at the player as 320,240. The place is set before the play, so the video does not
    // start somewhere else.
    engine->ApplyPageLine(pageLine({{8, "v.avi"}, {9, "play"}, {10, "100"}, {11, "100"}, {12, "240"}, {13, "320"}}));
    EXPECT_EQ(callsSince(0), (std::vector<std::string>{"close", "open " + (t.folder / "v.avi").string(),
                                                        "rect 100,100,320,240", "play"}));
    EXPECT_EQ(t.fake.state(), media::PlayState::Playing);
    EXPECT_EQ(t.videoLoaded, true);
    EXPECT_EQ(t.videoName, "v.avi");

    std::size_t from = t.fake.calls.size();
    engine->ApplyPageLine(pageLine({{9, "stop"}}));
    // The parking place is 20 px beyond the 1024 by 768 desktop in both directions. The size is
    // kept, so a later page can bring the video back by giving a place alone.
    EXPECT_EQ(callsSince(from), (std::vector<std::string>{"stop", "rect 1044,788,320,240"}));
    EXPECT_EQ(engine->VideoRect, (media::DisplayRect{1044, 788, 320, 240}));

    from = t.fake.calls.size();
    engine->ApplyPageLine(pageLine({{8, "v.avi"}, {9, "play"}}));
    EXPECT_EQ(callsSince(from), (std::vector<std::string>{"play"})); // the same file: not opened again
    EXPECT_EQ(t.fake.displayRect().left, 1044);

    from = t.fake.calls.size();
    // Left and top are given without a size, and the 320 by 240 of the first page still holds.
    // This is what brings the parked video back.
    engine->ApplyPageLine(pageLine({{9, "play"}, {10, "10"}, {11, "20"}}));
    EXPECT_EQ(callsSince(from), (std::vector<std::string>{"rect 10,20,320,240", "play"}));
    EXPECT_EQ(t.marks, (std::vector<VideoMark>{VideoMark::Play, VideoMark::Stop, VideoMark::Play, VideoMark::Play}));
}

TEST_F(SlideVideo, APausePageOpensItsVideoButNeitherErasesNorDraws)
{
    fill(t.display, kWhite);
    // The page asks for an erase, a background, a window width and a text, all of which a pause
    // page must leave undone. Its video is opened and placed all the same, but not played; the
    // parts of the place that are not given stay 0.
    draw(pageLine({{2, "255"}, {3, "同じ"}, {6, "300"}, {8, "v.avi"}, {9, "pause"}, {10, "5"}}),
         {"text,10,10,36,0,,,,,,"});
    EXPECT_TRUE(t.pause);
    EXPECT_TRUE(engine->pausePage());
    EXPECT_EQ(t.display.image(), blank().image());
    EXPECT_TRUE(t.places.empty());
    EXPECT_TRUE(engine->VideoOpen);
    EXPECT_EQ(engine->OpenedVideoFile, "v.avi");
    EXPECT_EQ(callsSince(0), (std::vector<std::string>{"close", "open " + (t.folder / "v.avi").string(),
                                                        "rect 5,0,0,0"}));
    // Playing, a pause page pauses; paused, it resumes; the file is not
    // opened again.
    t.fake.play();
    // The log position is taken after the direct play above, so that call is not counted among
    // those of the two pause pages.
    std::size_t from = t.fake.calls.size();
    engine->ApplyPageLine(pageLine({{8, "v.avi"}, {9, "pause"}}));
    engine->ApplyPageLine(pageLine({{8, "v.avi"}, {9, "pause"}}));
    EXPECT_EQ(callsSince(from), (std::vector<std::string>{"pause", "resume"}));
    // The next page is no pause page.
    engine->ApplyPageLine(pageLine({{2, "255"}}));
    EXPECT_FALSE(t.pause);
    EXPECT_EQ(at(1, 1), 0x0000FF);
}

TEST_F(SlideVideo, TheMissingVideoNoticeShowsOnlyOnTheEditingTabWithWarningsOn)
{
    const struct {
        bool editing, warnings;
        std::size_t notices;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    // The four combinations cover both switches: the notice needs the two together. In all four
    // the video counts as not open, and no box is shown, since the box is for a file that exists
    // but is refused.
    for (const auto& c : cases) {
        t.messages.clear();
        t.editingTab = c.editing;
        t.warnings = c.warnings;
        engine->ApplyPageLine(pageLine({{8, "gone.avi"}, {9, "play"}}));
        EXPECT_EQ(t.messages.size(), c.notices);
        EXPECT_FALSE(engine->VideoOpen);
        EXPECT_TRUE(engine->OpenedVideoFile.empty());
        EXPECT_TRUE(t.boxes.empty());
    }
    // A name with a folder part is missing too; the player is never asked.
    for (const char* name : {"../v.avi", "sub/v.avi", "C:v.avi"})
        engine->ApplyPageLine(pageLine({{8, name}, {9, "play"}}));
    // Checked once at the end, for the loop above as well: a missing name is turned down before
    // the player hears of it.
    EXPECT_TRUE(t.fake.calls.empty());
}

TEST_F(SlideVideo, AFileThatIsNoVideoGetsTheBoxAndCountsAsAbsent)
{
    // The file exists, so the missing-video path is not taken and the refusal comes from the
    // player.
    t.fake.refusedNames = {"v.avi"};
    engine->ApplyPageLine(pageLine({{8, "v.avi"}, {9, "play"}}));
    EXPECT_EQ(t.boxes, std::vector<std::string>{notAVideoText()});
    EXPECT_EQ(t.videoLoaded, false);
    EXPECT_FALSE(engine->VideoOpen);
    EXPECT_TRUE(engine->OpenedVideoFile.empty());
    // The page said play, yet after the refused opening no play may reach the player.
    EXPECT_EQ(std::count(t.fake.calls.begin(), t.fake.calls.end(), "play"), 0);
}

TEST_F(SlideVideo, APlayerThatShowsNoVideoCountsEveryVideoAsMissing)
{
    media::NoMediaPlayer none;
    t.shown = &none;
    // The notice is shown on the editing tab, so without this the message checked below would not
    // appear. v.avi is in the folder; it counts as missing because of the player.
    t.editingTab = true;
    engine->ApplyPageLine(pageLine({{8, "v.avi"}, {9, "play"}}));
    EXPECT_TRUE(t.boxes.empty());
    EXPECT_EQ(t.messages, std::vector<std::string>{missingVideoText()});
    EXPECT_FALSE(engine->VideoOpen);
}

TEST_F(SlideVideo, PlayOnTheEditingTabDrawsThePlaceholderInsteadOfPlaying)
{
    for (const bool editing : {true, false}) {
        SCOPED_TRACE(editing);
        t.editingTab = editing;
        t.framesOnly = !editing; // "枠のみ表示" does the same off the tab
        fill(t.display, kGreen);
        // A new engine for each round, so the second opens the file afresh and owes nothing to the
        // video state of the first.
        engine = std::make_unique<SlideEngine>(t);
        const std::size_t from = t.fake.calls.size();
        engine->ApplyPageLine(
            pageLine({{2, "stay"}, {8, "v.avi"}, {9, "play"}, {10, "40"}, {11, "30"}, {12, "120"}, {13, "300"}}));
        const std::vector<std::string> calls = callsSince(from);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "play"), 0);

        // The rectangle runs from 40,30 over 300 by 120 pixels, so 339,149 is its last pixel and
        // 340 lies outside. Green outside and white inside tell the placeholder from the page
        // around it.
        EXPECT_EQ(at(40, 30), ui::clRed);          // the border
        EXPECT_EQ(at(339, 149), ui::clRed);
        EXPECT_EQ(at(39, 30), kGreen);             // outside
        EXPECT_EQ(at(340, 35), kGreen);
        EXPECT_EQ(at(45, 35), kWhite);             // inside
        // The path in black, in the middle.
        const std::string path = sj((t.folder / "v.avi").string());
        ui::Bitmap probe(10, 10);
        // Measures with the font the engine left on the display, which is the one the path was
        // drawn in. Drawing anything in another font before this line would spoil the expected
        // place.
        probe.Canvas().Font = t.display.Canvas().Font;
        const int x = 40 + (300 - probe.Canvas().TextWidth(path)) / 2;
        const int y = 30 + (120 - probe.Canvas().TextHeight(path)) / 2;
        // Black pixels may not begin left of or above the centred text's corner. The count below
        // guards against a placeholder without a path, which would pass that check with no black
        // pixel at all.
        int black = 0;
        for (int i = 40; i < 340; ++i)
            for (int j = 30; j < 150; ++j)
                if (at(i, j) == ui::clBlack) {
                    ++black;
                    EXPECT_GE(i, x);
                    EXPECT_GE(j, y);
                }
        EXPECT_GT(black, 20);
        EXPECT_EQ(t.display.Canvas().Font.Size, 16);
    }
}

TEST_F(SlideVideo, ThePlaceholderPutsTheVideoSurfaceAwayAndAPlayLaterBringsItBack)
{
    t.editingTab = true;
    // The surface is hidden, not moved: the player keeps 40,30 and 300 by 120, which a later page
    // without a place relies on.
    engine->ApplyPageLine(pageLine({{8, "v.avi"}, {9, "play"}, {10, "40"}, {11, "30"}, {12, "120"}, {13, "300"}}));
    EXPECT_FALSE(t.fake.surfaceShown) << "the surface stays over the placeholder";
    EXPECT_EQ(t.fake.displayRect(), (media::DisplayRect{40, 30, 300, 120})) << "the page's place is kept";
    // Another placeholder keeps it away; a page that plays brings it back
    // where it was.
    engine->ApplyPageLine(pageLine({{9, "play"}}));
    EXPECT_FALSE(t.fake.surfaceShown);
    t.editingTab = false;
    const std::size_t from = t.fake.calls.size();
    engine->ApplyPageLine(pageLine({{9, "play"}}));
    // The surface is shown before the play, and no rect call comes with it, because the place was
    // kept all the time.
    EXPECT_EQ(callsSince(from), (std::vector<std::string>{"surface shown", "play"}));
    EXPECT_EQ(t.fake.displayRect(), (media::DisplayRect{40, 30, 300, 120}));
}

TEST_F(SlideVideo, VideoPlacesAreHeldToTheVideoSheetsRanges)
{
    // Each value is held between 0 and 10000: left -5 becomes 0, top 2000000000 becomes 10000,
    // height -2000000000 becomes 0 and width 10001 becomes 10000. As the rectangle is written
    // width before height, the last two appear as 10000,0.
    engine->ApplyPageLine(
        pageLine({{8, "v.avi"}, {10, "-5"}, {11, "2000000000"}, {12, "-2000000000"}, {13, "10001"}}));
    EXPECT_EQ(engine->VideoRect, (media::DisplayRect{0, 10000, 10000, 0}));
    // The player must get the held values too, not just the engine's own copy.
    EXPECT_EQ(t.fake.calls.back(), "rect 0,10000,10000,0");
}

} // namespace
} // namespace mirelo::slides
