/*
 * Turns the result sheet's title, field texts and format into the 31 lines of a slide page and
 * reads them back. defaultScoreLayout fills the format from the table of field places, and
 * scoreTemplatePage composes the blank page from it. ComposeScorePage writes the page line first
 * and field k on line k + 1, and readScorePage relies on the same positions, so a change to the
 * order has to be made in both. The format's values stay texts all the way and are not checked
 * here.
 */
#include "display-edition/scoreboard/score_page.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cstddef>

namespace mirelo::display::scoreboard {

using text::sj;

// Field 0 is the heading, then come four rows of seven, and field 29 lies below the table. Column
// c of row r, both from 0, is field 1 + 7 * r + c: the rank in the last row is 1 + 21 + 6 = 28.
// The width stands before the size in each entry.
const std::array<ScoreFieldPlace, kScoreFieldCount> kScoreFieldDefaults{{
    {288, 40, 73, 9},   // the block's number in the heading
    {56, 152, 200, 9},  // row 1: the line above the name
    {24, 173, 240, 14}, // the name
    {56, 200, 200, 9},  // the line below it
    {288, 176, 89, 9},  // bib number
    {400, 176, 65, 9},  // disability class
    {480, 176, 49, 9},  // age class
    {560, 168, 49, 14}, // rank
    {56, 225, 200, 9},  // row 2
    {24, 246, 240, 14},
    {56, 274, 200, 9},
    {288, 256, 89, 9},
    {400, 256, 65, 9},
    {480, 256, 49, 9},
    {560, 248, 49, 14},
    {56, 300, 200, 9}, // row 3
    {24, 322, 240, 14},
    {56, 352, 200, 9},
    {288, 328, 89, 9},
    {400, 328, 65, 9},
    {480, 328, 49, 9},
    {560, 320, 49, 14},
    {56, 378, 200, 9}, // row 4
    {24, 400, 240, 14},
    {56, 430, 200, 9},
    {288, 408, 89, 9},
    {400, 408, 65, 9},
    {480, 408, 49, 9},
    {560, 400, 49, 14},
    {552, 456, 65, 9}, // below the table
}};

namespace {

// "１" to "３０": the template's texts.
std::string fullWidthNumber(int n)
{
    static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string out;
    // Works for 0 to 99: 30 gives "３" and "０", while 7 skips this step and gets no leading zero.
    if (n >= 10)
        out += sj(digits[n / 10]);
    out += sj(digits[n % 10]);
    return out;
}

// Lets a page that is cut short be read like a whole one: a line beyond the end splits as an empty
// text.
const std::string& lineAt(const std::vector<std::string>& lines, std::size_t i)
{
    static const std::string empty;
    return i < lines.size() ? lines[i] : empty;
}

} // namespace

ScoreLayout defaultScoreLayout()
{
    ScoreLayout l;
    l.background = sj("試合結果（４名ブロック）背景.jpg");
    l.windowX = "0";
    l.windowY = "0";
    l.windowWidth = "640";
    l.windowHeight = "480";
    l.font = sj("ＭＳ Ｐゴシック");
    // The signed decimal form of 0x80000008, the same number createFields gives the fields' fonts.
    l.colour = "-2147483640";
    for (std::size_t k = 0; k < kScoreFieldCount; ++k) {
        l.x[k] = std::to_string(kScoreFieldDefaults[k].x);
        l.y[k] = std::to_string(kScoreFieldDefaults[k].y);
        l.size[k] = std::to_string(kScoreFieldDefaults[k].size);
    }
    return l;
}

std::vector<std::string> ComposeScorePage(const ScorePage& page)
{
    std::vector<std::string> lines;
    lines.reserve(kScoreLinesPerPage);
    slides::PageLine head;
    head.Title = "-" + page.title;
    head.Background = page.layout.background;
    head.WindowX = page.layout.windowX;
    head.WindowY = page.layout.windowY;
    head.WindowWidth = page.layout.windowWidth;
    head.WindowHeight = page.layout.windowHeight;
    lines.push_back(head.text());
    for (std::size_t k = 0; k < kScoreFieldCount; ++k) {
        slides::LineRecord r;
        r.Text = page.texts[k];
        r.X = page.layout.x[k];
        r.Y = page.layout.y[k];
        r.Size = page.layout.size[k];
        // Colour and font are common to the sheet but repeated in all 30 records; readScorePage
        // takes them back from the first.
        r.Colour = page.layout.colour;
        r.Font = page.layout.font;
        lines.push_back(r.text());
    }
    return lines;
}

slides::SlideFields SplitScoreLine(std::string_view line) { return slides::SlideFieldSplit(line); }

ScorePageRead readScorePage(const std::vector<std::string>& lines)
{
    ScorePageRead out;
    const slides::SlideFields head = SplitScoreLine(lineAt(lines, 0));
    out.extraCommas += head.extraCommas;
    // The title without its first character, the "-" of the page line.
    out.page.title = head[0].substr(std::min(head[0].size(), text::charLengthAt(head[0], 0)));
    out.page.layout.background = head[2];
    out.page.layout.windowX = head[3];
    out.page.layout.windowY = head[4];
    out.page.layout.windowWidth = head[5];
    out.page.layout.windowHeight = head[6];
    for (std::size_t k = 0; k < kScoreFieldCount; ++k) {
        const slides::SlideFields f = SplitScoreLine(lineAt(lines, k + 1));
        out.extraCommas += f.extraCommas;
        out.page.texts[k] = f[0];
        out.page.layout.x[k] = f[1];
        out.page.layout.y[k] = f[2];
        out.page.layout.size[k] = f[3];
        if (k == 0) {
            out.page.layout.colour = f[4];
            out.page.layout.font = f[10];
        }
    }
    return out;
}

const std::vector<std::string>& scoreTemplatePage()
{
    // Composed once, on the first call, by the same code as a stored page, so the blank page has
    // the same line layout.
    static const std::vector<std::string> page = [] {
        ScorePage p;
        p.title = sj("ページタイトル");
        p.layout = defaultScoreLayout();
        for (int k = 0; k < kScoreFieldCount; ++k)
            p.texts[static_cast<std::size_t>(k)] = fullWidthNumber(k + 1);
        return ComposeScorePage(p);
    }();
    return page;
}

// strToInt reports bad text by throwing ConvertError; this turns that into a plain answer for text
// still being typed.
bool IsIntegerText(std::string_view text)
{
    try {
        text::strToInt(text);
        return true;
    } catch (const text::ConvertError&) {
        return false;
    }
}

} // namespace mirelo::display::scoreboard
