/*
 * Checks how a slide line is split into fields, how page lines and line records are read from
 * those fields, and how they are written back. Reading and writing have to mirror each other, so
 * that a line loaded and saved unchanged keeps its bytes. Writing also has to repair values that
 * would break the format, such as a comma inside a field or a text that looks like a page line.
 * Texts are CP932, so lengths are in bytes and a cut must not split a double-byte character.
 */
#include "suite/slides/slide_records.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mirelo::slides {
namespace {

using text::sj;

// "f1,f2,...,fn" with n fields.
std::string numberedFields(int n, const std::string& prefix = "f")
{
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? "," : "") + prefix + std::to_string(i);
    return out;
}

TEST(SlideFieldSplit, CommasBeyondTheNineteenthOpenNoFieldAndAreCounted)
{
    struct Case {
        const char* what;
        std::string line;
        int extraCommas;
        std::string field20;
    };
    // Each comma past the 19th starts the 20th field afresh, so it ends up with the text after the
    // last comma. With 26 fields there are 25 commas, 6 too many, and "f26" is what remains.
    const std::vector<Case> cases = {
        {"19 commas: 20 fields", numberedFields(20), 0, "f20"},
        // The text between the 19th and the 20th comma is lost.
        {"20 commas", numberedFields(21), 1, "f21"},
        {"25 commas", numberedFields(26), 6, "f26"},
        {"a trailing comma past the 19th empties the last field", numberedFields(20) + ",", 1, ""},
        {"a short line", "a,b", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SlideFields f = SlideFieldSplit(c.line);
        EXPECT_EQ(f.extraCommas, c.extraCommas);
        // Index 19 is the 20th and last field.
        EXPECT_EQ(f[19], c.field20);
        EXPECT_EQ(f[0], c.line.substr(0, c.line.find(',')));
    }
    const SlideFields shortLine = SlideFieldSplit("a,b");
    EXPECT_EQ(shortLine[1], "b");
    EXPECT_EQ(shortLine[2], "");
    const SlideFields twenty = SlideFieldSplit(numberedFields(21));
    // The fields before the last one are not touched by the extra commas.
    EXPECT_EQ(twenty[18], "f19");
}

TEST(SlideFieldSplit, EmptyLineAndLongFields)
{
    const SlideFields empty = SlideFieldSplit("");
    // Fields the line does not reach are empty strings, so they can be read without checking a
    // count.
    for (const std::string& f : empty.fields)
        EXPECT_EQ(f, "");
    EXPECT_EQ(empty.extraCommas, 0);

    // Cut to 255 bytes, never through a double-byte character: 254 bytes
    // and "表" (whose trail byte is 0x5C) keep 254.
    const std::string split = std::string(254, 'a') + sj("表");
    // The second field is 254 + 2 = 256 bytes. A cut at 255 would leave the lead byte of the last
    // character alone, so the whole character goes.
    const SlideFields f = SlideFieldSplit(std::string(300, 'x') + "," + split + ",z");
    EXPECT_EQ(f[0], std::string(255, 'x'));
    EXPECT_EQ(f[1], std::string(254, 'a'));
    EXPECT_EQ(f[2], "z");
    // A comma is never a trail byte: a field after a double-byte text
    // starts at the comma.
    const SlideFields kanji = SlideFieldSplit(sj("表,ソ,能"));
    EXPECT_EQ(kanji[0], sj("表"));
    EXPECT_EQ(kanji[1], sj("ソ"));
    EXPECT_EQ(kanji[2], sj("能"));
}

TEST(SlideRecords, PageLinesAreTheLinesThatBeginWithADash)
{
    struct Case {
        std::string text;
        bool page;
    };
    // Only the very first byte counts: a blank or a full-width asterisk before the dash makes the
    // line a record.
    for (const Case& c : std::vector<Case>{{"-", true},
                                           {"---A,,,", true},
                                           {"", false},
                                           {" -1", false},
                                           {sj("＊-5度"), false},
                                           {",,20,,,c,c,,,,", false}}) {
        EXPECT_EQ(IsPageLine(c.text), c.page) << text::toUtf8(c.text);
    }
}

TEST(SlideRecords, TitlesAndTextsAsTheirLinesCarryThem)
{
    // A dash is added only where the title has none, so "---A" keeps its three and an empty title
    // becomes "-".
    EXPECT_EQ(pageTitleField(sj("１ページ")), sj("-１ページ"));
    EXPECT_EQ(pageTitleField("---A"), "---A");
    EXPECT_EQ(pageTitleField(""), "-");
    // A text that starts with a dash would be read as a page line, so a full-width asterisk goes
    // in front. A dash further on is harmless and stays.
    EXPECT_EQ(lineText(sj("-5度")), sj("＊-5度"));
    EXPECT_EQ(lineText(sj("5度-")), sj("5度-"));
    EXPECT_EQ(withFullWidthCommas("a,b,"), sj("a，b，"));
    // A field never holds what would end it or the line.
    EXPECT_EQ(recordField("a,b\r\nc"), sj("a，b  c"));
    // Each comma becomes a full-width one of 2 bytes, 256 in all. The 255 byte limit then falls
    // inside the last character, which leaves 127 of them, or 254 bytes.
    EXPECT_EQ(recordField(std::string(128, ',')).size(), 254u);
}

TEST(SlideRecords, PositionsReadByTheirFirstByte)
{
    struct Case {
        const char* field;
        PositionForm form;
        const char* amount;
    };
    // The letter picks the form and the rest stays text, sign and decimals included. A minus sign
    // is part of an absolute number, whatever follows "c" is dropped, and "r" alone has an empty
    // amount.
    const std::vector<Case> cases = {
        {"", PositionForm::AsPrevious, ""}, {"c", PositionForm::Continue, ""},
        {"c12", PositionForm::Continue, ""}, {"-30", PositionForm::Absolute, "-30"},
        {"r1.5", PositionForm::Breaks, "1.5"}, {"o-20", PositionForm::Offset, "-20"},
        {"0", PositionForm::Absolute, "0"},   {"r", PositionForm::Breaks, ""},
    };
    for (const Case& c : cases) {
        const Position p = readPosition(c.field);
        EXPECT_EQ(p.form, c.form) << c.field;
        EXPECT_EQ(p.amount, c.amount) << c.field;
    }
}

// Every form each field takes, one line apiece.
std::vector<std::string> pageLineFixture()
{
    // Each line needs exactly 16 commas, since a page line is written with all 17 of its fields
    // and the round trip compares whole lines.
    return {
        sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,"),
        sj("-表紙,stay,同じ,0,0,640,480,動画.avi,play,10,20,240,320,00:01:02:003,,,"),
        "-a,clWhite,bg.bmp,-10,,800,,v.mpg,stop,,,0,0,,,,",
        "-b,clBlack,,,-5,,600,,pause,,,,,,,,",
        "-c,255,x.jpg,,,,,,prev,1,,,,12:00:00:000,,,",
        "---A,16777215,,,,,,,,,,,,,,,",
    };
}

std::vector<std::string> lineRecordFixture()
{
    // Here the count is 10 commas, for the 11 fields of a record.
    return {
        ",,20,,,c,c,,,,",
        sj("見出し,c,c,36,clRed,0,3,j,,,ＭＳ Ｐゴシック"),
        sj("＊-5度,r1.5,r2,18,clBlack,c,c,45,,,"),
        "pic.jpg,o30,o-20,,255,,,,640,480,",
        sj("ルビ,-30,100,,clYellow,16777215,1,-90,,,IPAGothic"),
        ",,,,clWhite,,,,,,",
        "x,0,0,0,clBlue,c,c,,,,",
        ",,,,,,,,,,",
    };
}

TEST(SlideRecords, EveryFieldFormReadsAndWritesBackByteForByte)
{
    // Colours by name or number, empty fields and repeated dashes must come back as they were
    // typed, not in some normal form.
    for (const std::string& line : pageLineFixture())
        EXPECT_EQ(PageLine::read(line).text(), line) << text::toUtf8(line);
    for (const std::string& line : lineRecordFixture())
        EXPECT_EQ(LineRecord::read(line).text(), line) << text::toUtf8(line);

    // The fields by their numbers: the video's height comes before its width.
    const PageLine p = PageLine::read(pageLineFixture()[1]);
    EXPECT_EQ(p.EraseColour, "stay");
    EXPECT_EQ(p.Background, sj("同じ"));
    EXPECT_EQ(p.WindowWidth, "640");
    EXPECT_EQ(p.VideoFile, sj("動画.avi"));
    EXPECT_EQ(p.VideoOperation, "play");
    EXPECT_EQ(p.VideoHeight, "240");
    EXPECT_EQ(p.VideoWidth, "320");
    EXPECT_EQ(p.PageTime, "00:01:02:003");
    const LineRecord r = LineRecord::read(lineRecordFixture()[4]);
    EXPECT_EQ(r.X, "-30");
    EXPECT_EQ(r.EdgeColour, "16777215");
    EXPECT_EQ(r.EdgeWidth, "1");
    EXPECT_EQ(r.Rotation, "-90");
    EXPECT_EQ(r.Font, "IPAGothic");
    // A picture has its width before its height, the other way round from the video fields above.
    const LineRecord picture = LineRecord::read(lineRecordFixture()[3]);
    EXPECT_EQ(picture.PictureWidth, "640");
    EXPECT_EQ(picture.PictureHeight, "480");
}

TEST(SlideRecords, TextFormsAlwaysReadBackAsTheirKind)
{
    // Values set from anywhere (a peer, a conversion) still make one line
    // of the right field count and kind.
    PageLine p;
    // The title lacks its dash and holds a comma; writing mends both, so it reads back as a
    // different but valid title.
    p.Title = sj("題,名");
    p.Background = "a\r\nb";
    const std::string pageText = p.text();
    EXPECT_TRUE(IsPageLine(pageText));
    // 16 commas mean that the one inside the title did not open an extra field and shift the ones
    // after it.
    EXPECT_EQ(std::count(pageText.begin(), pageText.end(), ','), 16);
    EXPECT_EQ(PageLine::read(pageText).Title, sj("-題，名"));
    // CR and LF each become a blank, because either of them would end the line in the file.
    EXPECT_EQ(PageLine::read(pageText).Background, "a  b");

    LineRecord r;
    // Unmended, this text would turn the record into a page line and split the page in two when it
    // is next read.
    r.Text = "-1";
    r.Font = std::string(300, 'F');
    const std::string lineText = r.text();
    EXPECT_FALSE(IsPageLine(lineText));
    EXPECT_EQ(std::count(lineText.begin(), lineText.end(), ','), 10);
    EXPECT_EQ(LineRecord::read(lineText).Text, sj("＊-1"));
    // The 300 bytes come back as 255, the longest a field can be.
    EXPECT_EQ(LineRecord::read(lineText).Font, std::string(255, 'F'));
    // A record with nothing set still writes all its commas.
    EXPECT_EQ(LineRecord{}.text(), ",,,,,,,,,,");
}

} // namespace
} // namespace mirelo::slides
