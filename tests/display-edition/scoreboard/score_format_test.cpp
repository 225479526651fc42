// The result format window: its boxes applied to the sheet, the layout
// file written and read, and the background picture by name.
#include "../fixtures.h"
#include "score_fixtures.h"

#include "display-edition/scoreboard/score_page.h"
#include "suite/slides/slide_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;
namespace sb = display::scoreboard;

// The tests drive one window through its boxes and buttons and look for the result on another, the
// sheet. Setting a box applies its value to the sheet at once; saving writes the boxes as lines in
// layoutBoxes order, and reading puts the lines back into the boxes, which apply them again. File,
// font and colour dialogs are scripted, so an answer has to be queued before the button that asks
// for it is clicked. Messages pile up in the dialogs object until a test clears them.
struct ScoreFormat : SettledDisplay {
    display::TFtabletennis1& sheet() { return a.program->scoreSheetWindow(); }
    display::TFtabletennis2& format() { return a.program->scoreFormatWindow(); }
    void SetUp() override
    {
        SettledDisplay::SetUp();
        w().Button75->Click();
        a.dialogs.clear();
    }
    std::filesystem::path file(const std::string& utf8Name) { return folderOf(a) / utf8Name; }
    Lines boxTexts()
    {
        Lines out;
        for (const ui::Edit* b : format().layoutBoxes())
            out.push_back(b->Text());
        return out;
    }
    // The lines returned are read from the exact name passed in. A caller that leaves out the
    // extension has to look for the ".tt1" file itself.
    Lines save(const std::string& name)
    {
        a.dialogs.saveAnswers = {file(name)};
        format().Button62->Click();
        return slides::readSlideFile(file(name)).lines;
    }
    void read(const std::string& bytes, const std::string& name = "read.tt1")
    {
        a.writeFile(sj(name), bytes);
        a.dialogs.fileAnswers = {file(name)};
        format().Button63->Click();
    }
    struct Geometry {
        int left, top, width, size;
        bool operator==(const Geometry&) const = default;
    };
    std::vector<Geometry> fields()
    {
        std::vector<Geometry> out;
        for (const ui::Edit* e : sheet().ScoreFields)
            out.push_back({e->Left(), e->Top(), e->Width(), e->font().Size});
        return out;
    }
    // Counts error messages only, so other kinds of dialog do not disturb a test's total.
    int errors() const
    {
        int n = 0;
        for (const auto& s : a.dialogs.shown)
            n += s.kind == ui::ScriptedDialogs::Kind::Error ? 1 : 0;
        return n;
    }
};

TEST_F(ScoreFormat, DefaultLayoutIsTheTyped127LinesAndReadsBackIntoEveryBox)
{
    const Lines saved = save("卓球設定.tt1");
    EXPECT_EQ(saved, typedDefaultLayout());
    EXPECT_EQ(slides::slideFileText(saved).size(), 597U);
    EXPECT_EQ(format().Label117->Caption(), sj("卓球設定.tt1"));
    ASSERT_EQ(a.dialogs.savesAsked.size(), 1U);
    EXPECT_EQ(a.dialogs.savesAsked[0].DefaultExt, "tt1");

    // Everything moved, then the file read back.
    const std::vector<Geometry> before = fields();
    // The boxes for the picture name and the font name are left out because they hold text, not
    // numbers; the font gets another name just below.
    for (ui::Edit* b : format().layoutBoxes())
        if (b != format().Edit92 && b != format().Edit87)
            b->setText("7");
    format().Edit87->setText(sj("ＭＳ ゴシック"));
    // Proves that the sheet really moved, since otherwise the comparison after reading would pass
    // without the file doing anything.
    ASSERT_EQ(sheet().ScoreFields[4]->Left(), 7);
    a.dialogs.fileAnswers = {file("卓球設定.tt1")};
    format().Button63->Click();
    EXPECT_EQ(boxTexts(), typedDefaultLayout());
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(sheet().ScoreFields[29]->font().Name, sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(sheet().Image3->Width(), 640);
    EXPECT_EQ(errors(), 0);

    // A name typed without extension is saved with ".tt1".
    save("mine");
    EXPECT_TRUE(std::filesystem::is_regular_file(file("mine.tt1")));
    EXPECT_EQ(format().Label117->Caption(), "mine.tt1");
}

// Each case builds a file and then checks the boxes and fields against copies taken just before it
// was read.
TEST_F(ScoreFormat, LayoutFilesOfOtherShapes)
{
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        std::function<void(ScoreFormat&, const Lines& boxesBefore, const std::vector<Geometry>& fieldsBefore)> check;
    };
    const std::vector<Case> cases = {
        {"three lines",
         [] { return sj("試合結果（４名ブロック）背景.jpg") + "\r\n800\r\n600\r\n"; },
         [](ScoreFormat& t, const Lines&, const std::vector<Geometry>& fieldsBefore) {
             EXPECT_EQ(t.sheet().Image3->Width(), 800);
             EXPECT_EQ(t.sheet().Image3->Height(), 600);
             const Lines boxes = t.boxTexts();
             // The file fills boxes 0 to 2 and the rest become empty. An empty number leaves its
             // field where it was.
             for (std::size_t i = 3; i < boxes.size(); ++i)
                 EXPECT_EQ(boxes[i], "") << i;
             EXPECT_EQ(t.fields(), fieldsBefore);
             EXPECT_EQ(t.errors(), 1) << "the empty font colour";
         }},
        {"letters in line 2",
         [] {
             Lines l = typedDefaultLayout();
             l[1] = "abc";
             // A marker behind the bad line: if reading went on past "abc", field 1 would move to
             // left 1. The check finds every box from index 3 on unchanged.
             l[5] = "1";
             return slides::slideFileText(l);
         },
         [](ScoreFormat& t, const Lines& boxesBefore, const std::vector<Geometry>& fieldsBefore) {
             EXPECT_EQ(t.format().Edit48->Text(), "abc");
             EXPECT_EQ(t.errors(), 2);
             const Lines boxes = t.boxTexts();
             EXPECT_EQ(Lines(boxes.begin() + 3, boxes.end()), Lines(boxesBefore.begin() + 3, boxesBefore.end()));
             EXPECT_EQ(t.fields(), fieldsBefore);
         }},
        {"200 lines, a lone CR and LF among them",
         [] {
             Lines l = typedDefaultLayout();
             l[5] = "111";
             std::string bytes = slides::slideFileText(l);
             // The seven bytes around 480 become five, with a lone CR ending the line before it
             // and a lone LF ending its own. The line count stays the same only if each counts as
             // a line end.
             bytes.replace(bytes.find("\r\n480\r\n"), 7, "\r480\n");
             // Adds 73 lines beyond the 127 that have boxes; they must be ignored without an
             // error.
             for (int i = 127; i < 200; ++i)
                 bytes += "9\r\n";
             return bytes;
         },
         [](ScoreFormat& t, const Lines&, const std::vector<Geometry>&) {
             Lines expected = typedDefaultLayout();
             expected[5] = "111";
             EXPECT_EQ(t.boxTexts(), expected);
             EXPECT_EQ(t.sheet().ScoreFields[0]->Left(), 111);
             EXPECT_EQ(t.errors(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the default layout, so nothing from the previous file is left in
        // the boxes.
        read(slides::slideFileText(typedDefaultLayout()), "default.tt1");
        a.dialogs.clear();
        const Lines boxesBefore = boxTexts();
        const std::vector<Geometry> fieldsBefore = fields();
        read(c.bytes());
        c.check(*this, boxesBefore, fieldsBefore);
    }
}

TEST_F(ScoreFormat, AnEmptiedBoxAppliesNothingAndSavesAnEmptyLineAndReadScoreFormatIsSteady)
{
    format().FieldBoxes[3].x->setText("");
    EXPECT_EQ(sheet().ScoreFields[3]->Left(), 56);
    const Lines saved = save("empty.tt1");
    // Index 14 is the place of this x box. The empty line is kept so that the lines after it still
    // meet their own boxes.
    EXPECT_EQ(saved[14], "");

    // Refilled before the counters are attached, so this change is not counted.
    format().FieldBoxes[3].x->setText("56");
    const std::vector<Geometry> before = fields();
    int changes = 0;
    for (ui::Edit* b : format().layoutBoxes()) {
        // The earlier handler is copied and called after counting, so the boxes go on applying
        // their values as usual.
        const auto old = b->OnChange;
        b->OnChange = [&changes, old] {
            ++changes;
            old();
        };
    }
    format().ReadScoreFormat();
    format().ReadScoreFormat();
    // Reading the sheet into boxes that already agree with it must fire no change.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(format().Edit88->Text(), "-2147483640");
}

// A refused value leaves the sheet as it was, but the typed text stays in the box to be corrected.
// Text such as "1e3" is no integer, while "0" as a size is one but out of range.
TEST_F(ScoreFormat, BadValuesAreReportedAndNotApplied)
{
    struct Case {
        ui::Edit* box;
        const char* text;
        std::function<int()> value;
        int kept;
        const char* message;
    };
    display::TFtabletennis1& s = sheet();
    const std::vector<Case> cases = {
        {format().FieldBoxes[0].width, "99999", [&] { return s.ScoreFields[0]->Width(); }, 73, "範囲外"},
        {format().FieldBoxes[0].x, "-", [&] { return s.ScoreFields[0]->Left(); }, 288, "は整数ではありません"},
        {format().FieldBoxes[1].size, "0", [&] { return s.ScoreFields[1]->font().Size; }, 9, "範囲外"},
        {format().FieldBoxes[2].y, "1e3", [&] { return s.ScoreFields[2]->Top(); }, 173, "は整数ではありません"},
        {format().Edit48, "100000", [&] { return s.Image3->Width(); }, 640, "範囲外"},
        {format().Edit49, "-1", [&] { return s.Image3->Height(); }, 480, "範囲外"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        a.dialogs.clear();
        c.box->setText(c.text);
        EXPECT_EQ(c.value(), c.kept);
        ASSERT_EQ(a.dialogs.shown.size(), 1U);
        EXPECT_NE(a.dialogs.shown[0].text.find(sj(c.message)), std::string::npos);
        EXPECT_EQ(c.box->Text(), c.text);
    }
}

TEST_F(ScoreFormat, BackgroundIsABareNameOfTheProgramFolderElseWhite)
{
    // The built-in backdrop is no white sheet.
    const ui::Canvas& c = sheet().Image3->Picture().Canvas();
    EXPECT_NE(c.Pixels(20, 120), ui::clWhite);
    for (const char* name : {"nothing.jpg", "../x.jpg", "sub/x.jpg", "link.jpg"}) {
        SCOPED_TRACE(name);
        // The link points to a real picture in the same folder, so the name is refused although
        // the file can be reached.
        if (std::string(name) == "link.jpg")
            std::filesystem::create_symlink(file("試合結果（４名ブロック）背景.jpg"), file("link.jpg"));
        // The good picture is set first in each round, so the white sheet can only come from the
        // name under test.
        format().Edit92->setText(sj("試合結果（４名ブロック）背景.jpg"));
        a.dialogs.clear();
        format().Edit92->setText(sj(name));
        EXPECT_EQ(a.dialogs.count(sj("背景画のファイルが見当たりません")), 1);
        const ui::Bitmap& p = sheet().Image3->Picture();
        EXPECT_EQ(p.Canvas().Pixels(20, 120), ui::clWhite);
        // The far corner is probed too, to show that the white covers the whole picture.
        EXPECT_EQ(p.Canvas().Pixels(p.Width() - 1, p.Height() - 1), ui::clWhite);
        EXPECT_EQ(format().Edit92->Text(), sj(name));
    }
    // The name goes unchanged into a page.
    sheet().Button1->Click();
    // Part 2 of a page line is the picture name. It holds the last name tried, although that one
    // was refused as a backdrop.
    EXPECT_EQ(sb::SplitScoreLine(sheet().Memo2->line(0))[2], "link.jpg");

    // Read back by name, the program's own file is the backdrop again.
    format().Edit92->setText(sj("試合結果（４名ブロック）背景.jpg"));
    EXPECT_NE(sheet().Image3->Picture().Canvas().Pixels(20, 120), ui::clWhite);
}

TEST_F(ScoreFormat, ChoosersFillTheBoxesAndTheColourReachesEveryField)
{
    ui::FontSpec f;
    f.Name = sj("ＭＳ 明朝");
    f.Size = 30;
    a.dialogs.fontAnswers = {f};
    format().Button59->Click();
    EXPECT_EQ(format().Edit87->Text(), sj("ＭＳ 明朝"));
    EXPECT_EQ(sheet().ScoreFields[29]->font().Name, sj("ＭＳ 明朝"));
    // Only the name is taken from the chosen font; its size of 30 is dropped and the field keeps
    // its own 9.
    EXPECT_EQ(sheet().ScoreFields[29]->font().Size, 9);

    a.dialogs.colorAnswers = {0x0000FF};
    format().Button60->Click();
    // The box shows the colour as a decimal number, so 0x0000FF becomes 255.
    EXPECT_EQ(format().Edit88->Text(), "255");
    for (const ui::Edit* e : sheet().ScoreFields)
        EXPECT_EQ(e->font().Color, 0x0000FF);
}

} // namespace
} // namespace mirelo::testing
