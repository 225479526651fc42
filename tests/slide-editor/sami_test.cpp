// The SAMI caption file of a caret pre-roll, without a window: the head and
// a small pre-roll byte for byte, the page times, the lines that give
// nothing, the text's markup characters and the field bounds.
#include "slide-editor/caret/sami.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

using namespace slide_editor::caret;
using text::sj;
using Lines = std::vector<std::string>;

// Test texts are typed in UTF-8, while the export reads and writes CP932 bytes; this turns them
// over line by line.
Lines cp932(std::initializer_list<const char*> utf8)
{
    Lines out;
    for (const char* l : utf8)
        out.push_back(sj(l));
    return out;
}

// The body between "<Body>" and the end lines.
Lines body(const SamiExport& e)
{
    const std::size_t head = samiHeadLines().size();
    // The end is three lines: an empty one and the closing Body and SAMI tags. Anything shorter
    // than head and end gives an empty body instead of iterators that cross.
    if (e.lines.size() < head + 3)
        return {};
    return {e.lines.begin() + static_cast<std::ptrdiff_t>(head), e.lines.end() - 3};
}

TEST(SamiExport, FourLinePreRollIsTheFileByteForByte)
{
    // The file's lines as a player reads them, typed here on their own.
    const Lines want = cp932({
        "<SAMI>",
        "<Head>",
        "   <STYLE TYPE=\"text/css\">",
        "   <!--",
        "      P {",
        "        margin-left: 0pt;",
        "        margin-right: 0pt;",
        "        margin-top: 0pt;",
        "        margin-bottom: 0pt;",
        "        text-align: left;",
        "        font-size: 18pt;",
        "        font-family: ＭＳ Ｐゴシック; ",
        "        font-weight: normal;",
        "        color: white;",
        "        background-color: black;",
        "       }",
        "",
        "      .JPCC {",
        "        Name: Japanese;",
        "        lang: ja-JP;",
        "       }",
        "   -->",
        "   </Style>",
        "</Head>",
        "",
        "<Body>",
        "<SYNC Start=1000><P Class=JPCC >",
        "今日は、<br>",
        "<SYNC Start=60000><P Class=JPCC >",
        "良い天気です。<br>",
        "",
        "</Body>",
        "</SAMI>",
    });
    // The bare separator has no time, so its page starts at 1000 and counts as untimed;
    // 00:01:00:000 gives 60000. The ^ and the bracketed ruby are dropped, and so is the field
    // after the comma in the last line.
    const SamiExport e = samiLines(cp932({"/", "^今日[きょう]は、", "/,00:01:00:000", "良い天気です。,3"}));
    EXPECT_EQ(e.lines, want);
    EXPECT_EQ(e.untimedPages, 1);
    EXPECT_EQ(e.extraCommas, 0);
    const std::string bytes = slides::slideFileText(e.lines);
    // 26 head lines, two pages of two lines each, and three end lines.
    EXPECT_EQ(e.lines.size(), 33u);
    // Lines end in two bytes: the seven after the head hold 109 bytes of text and 14 of line ends,
    // and 478 + 123 = 601.
    EXPECT_EQ(bytes.size(), 601u);
    EXPECT_EQ(slides::slideFileText(samiHeadLines()).size(), 478u);
    // Raw bytes here, because sj made both the input and the wanted lines, and a fault in it would
    // cancel out.
    EXPECT_EQ(e.lines[27], std::string("\x8d\xa1\x93\xfa\x82\xcd\x81\x41\x3c\x62\x72\x3e"));
    const std::string sha =
        QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    EXPECT_EQ(sha.substr(0, 8), "007a5354");
    EXPECT_EQ(sha.substr(sha.size() - 4), "cbb4");
}

// A page without a usable time starts 1000 after the page before it, so 60000 is followed by 61000
// and 62000; with none before, it starts at 1000. Text above the first separator goes into the
// body without a time and is not counted as untimed.
TEST(SamiExport, PageTimesAndTheLinesThatGiveNothing)
{
    struct Case {
        const char* what;
        Lines caret;
        Lines body;
        int untimed;
    } cases[] = {
        {"two untimed pages after 60000", cp932({"/,00:01:00:000", "a", "/", "b", "/,xx", "c"}),
         cp932({"<SYNC Start=60000><P Class=JPCC >", "a<br>", "<SYNC Start=61000><P Class=JPCC >", "b<br>",
                "<SYNC Start=62000><P Class=JPCC >", "c<br>"}),
         2},
        {"midnight is a time", cp932({"/,00:00:00:000", "a"}), cp932({"<SYNC Start=0><P Class=JPCC >", "a<br>"}), 0},
        {"out of range counts as untimed", cp932({"/,24:00:00:000"}), cp932({"<SYNC Start=1000><P Class=JPCC >"}),
         1},
        {"an old ruby line", cp932({"よい　　　てんき,ルビ", "良い天気"}), cp932({"良い天気<br>"}), 0},
        {"text above the first separator", cp932({"前", "/,00:00:02:000", "後"}),
         cp932({"前<br>", "<SYNC Start=2000><P Class=JPCC >", "後<br>"}), 0},
        {"\"/x\" is a text line", cp932({"/x", "/,"}), cp932({"/x<br>", "<SYNC Start=1000><P Class=JPCC >"}), 1},
        {"an empty line", cp932({""}), cp932({"<br>"}), 0},
        {"ruby of any kind dropped", cp932({"^漢字[カンジ]と^字[じ]と[漢]"}), cp932({"漢字と字と<br>"}), 0},
        {"markup characters", cp932({"a<b>&c"}), cp932({"a&lt;b&gt;&amp;c<br>"}), 0},
        {"a typed break", cp932({"x<br>y"}), cp932({"x&lt;br&gt;y<br>"}), 0},
        {"an open bracket ends with its line", cp932({"abc[def", "ghi"}), cp932({"abc<br>", "ghi<br>"}), 0},
        {"a lone lead byte at the end", {std::string("ab\x82")}, cp932({"ab<br>"}), 0},
    };
    for (const Case& c : cases) {
        const SamiExport e = samiLines(c.caret);
        EXPECT_EQ(body(e), c.body) << c.what;
        EXPECT_EQ(e.untimedPages, c.untimed) << c.what;
        EXPECT_EQ(e.lines.back(), "</SAMI>") << c.what;
    }
}

TEST(SamiExport, FieldsAreBoundedAndExtraCommasCounted)
{
    // 19 commas are 20 fields; each comma beyond counts once.
    const SamiExport e = samiLines({"a" + std::string(19, ','), "b" + std::string(10000, ',')});
    // The first line's 19 commas add nothing; the second line gives 10000 - 19 = 9981. The text
    // before them is still exported.
    EXPECT_EQ(e.extraCommas, 10000 - 19);
    EXPECT_EQ(body(e), (Lines{"a<br>", "b<br>"}));

    // A field keeps 255 bytes, never half a character.
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += sj("あ");
    // One byte for x and 127 two-byte characters make exactly 255, so the cut falls between
    // characters.
    const SamiExport w = samiLines({"x" + wide});
    ASSERT_EQ(body(w).size(), 1u);
    EXPECT_EQ(body(w)[0], "x" + wide.substr(0, 254) + "<br>");
    // Cut to 255 bytes, the field is nothing but zeros with no colon left, so it is no time and
    // the page counts as untimed.
    const SamiExport t = samiLines({"/," + std::string(300, '0') + ":00:00:000"});
    EXPECT_EQ(t.untimedPages, 1);
}

TEST(SamiExport, EveryLineLetsEventsRunFirst)
{
    int passes = 0;
    // The callback is optional and runs once per caret line: three lines, three calls. The
    // exported lines are of no interest here.
    samiLines(cp932({"/", "a", "b"}), [&passes] { ++passes; });
    EXPECT_EQ(passes, 3);
}

} // namespace
} // namespace mirelo::testing
