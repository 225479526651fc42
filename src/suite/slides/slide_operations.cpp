/*
 * Works on the text of a pre-roll: it derives the editor's default lines from a page, supplies the
 * built-in default sets, and inserts, deletes, copies and measures runs of buffer lines. Defaults
 * are stored as lines without their first field but with the comma after it, so that a title or
 * text put in front completes them. Spans run from start up to but not including end, and are held
 * to the buffer's present line count before lines are touched. Sizes count two bytes for the break
 * of each line.
 */
#include "suite/slides/slide_operations.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::slides {

namespace {

// Field numbers of a line record, from 0.
constexpr std::size_t kX = 1;
constexpr std::size_t kY = 2;
// A record with anything in this field counts as a picture line, and defaultsFromPage takes no
// added-line or ruby default from it.
constexpr std::size_t kPictureWidth = 8;

bool startsWith(const std::string& field, char c) { return !field.empty() && field.front() == c; }

// Only the first byte decides, so "c" and "r1.5" both pass, while an empty field or a plain number
// does not.
bool continuesOrBreaks(const std::string& field) { return startsWith(field, 'c') || startsWith(field, 'r'); }

bool notAbsolute(const std::string& field)
{
    return readPosition(field).form != PositionForm::Absolute;
}

} // namespace

// Cuts at the first comma and keeps it: "-Title,,20" becomes ",,20". The rest is copied unparsed,
// surplus fields included; a line without a comma gives an empty string.
std::string withoutFirstField(std::string_view line)
{
    const std::size_t comma = line.find(kFieldSeparator);
    if (comma == std::string_view::npos)
        return {};
    return std::string(line.substr(comma));
}

std::string firstField(std::string_view line) { return SlideFieldSplit(line)[0]; }

// The blank fills the first field: ",20,20,36" becomes " ,20,20,36".
std::string firstLineFromDefault(std::string_view firstLineDefault) { return " " + std::string(firstLineDefault); }

DefaultsFromPage defaultsFromPage(std::string_view pageLine, const std::vector<std::string>& records,
                                  const SlideDefaults& kept, RubyDefaultRule rubyRule)
{
    DefaultsFromPage out;
    // Starting from the kept set means that a default for which the page has no fitting line stays
    // as it was.
    out.defaults = kept;
    const SlideFields page = SlideFieldSplit(pageLine);
    out.extraCommas += page.extraCommas;
    out.title = page[0];
    out.defaults.page = withoutFirstField(pageLine);
    // The first record becomes the first-line default whatever its form; the search below
    // therefore begins at the second.
    if (!records.empty()) {
        out.extraCommas += SlideFieldSplit(records[0]).extraCommas;
        out.defaults.firstLine = withoutFirstField(records[0]);
    }
    bool addedFound = false;
    bool rubyFound = false;
    // The first match of each kind wins, but the loop runs on to the end because extraCommas has
    // to cover every record.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const SlideFields f = SlideFieldSplit(records[i]);
        out.extraCommas += f.extraCommas;
        const std::string& x = f[kX];
        const std::string& y = f[kY];
        if (!f[kPictureWidth].empty())
            continue;
        // One offset coordinate is enough to rule a record out as an added line, so ",c,o-20" can
        // only become the ruby default.
        const bool offset = startsWith(x, 'o') || startsWith(y, 'o');
        if (!addedFound && !offset && (continuesOrBreaks(x) || continuesOrBreaks(y))) {
            out.defaults.addedLine = withoutFirstField(records[i]);
            addedFound = true;
        }
        // Without OffsetCounts the other coordinate must begin with "c" or "r": ",c,o-20"
        // qualifies, ",o0,o-20" does not. With it, one coordinate that readPosition does not class
        // as absolute will do.
        const bool rubyPlace = rubyRule == RubyDefaultRule::OffsetCounts
                                   ? notAbsolute(x) || notAbsolute(y)
                                   : continuesOrBreaks(x) || continuesOrBreaks(y);
        if (!rubyFound && offset && rubyPlace) {
            out.defaults.rubyLine = withoutFirstField(records[i]);
            rubyFound = true;
        }
    }
    return out;
}

const SlidePreset& slidePreset(SlidePresetKind kind, SlidePresetOwner owner)
{
    using text::sj;
    // The order of the sets must follow SlidePresetKind, whose value is the index used below. Each
    // holds the page, first, added and ruby line in that order, then a message that spells out the
    // values for the user, so the two have to change together. Lines with a Japanese font name are
    // converted by sj; the messages are stored unconverted.
    static const std::array<SlidePreset, 3> presets{{
        {{",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"},
         "規定値を初期値（横書きのルビなし）にしました。\n\n１）「ページ規定値」は「同じで消す」「背景画なし」「時間指定なし」、"
         "「位置と大きさ」は「動かさない」です。\n２）「１行目規定値」は、行頭の横位置は「前行と同じ」縦位置は２０、他は前行と同じです。\n"
         "３）「追加行規定値」は、「改行幅」は１、他は前行と同じです。\n４）「ルビ行（オフセット）」は、横０、縦－２０、１８ポの固定、"
         "他は前行と同じです。\n\n＜注意＞\nフォント色や位置などか「前行と同じ」になっているので、１ページを変更すれば２ページ以降に反映されます。"
         "\n\n＜★特に注意★＞\n「前と同じ」とは、「前のページ」ではなくて、「前に表示したページ」という意味です。 \n"
         "直前に「縦書き」などを表示して、「横位置」を画面右端に設定していると、それを引き継ぎます。"},
        {{",clWhite,,0,0,640,480,,,", sj(",20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック"), ",,r1.5,,,c,c,,,,",
          ",o0,o-20,18,,c,c,,,,"},
         "規定値を「横書きのルビ付」の初期値にしました。\n\n１）「ページ規定値」は「白で消す」「背景画なし」「時間指定なし」、"
         "ウィンド位置は（０，０）、横縦は６４０×４８０です。\n２）「１行目規定値」は、行頭位置は（２０，２０）、黒文字、３６ポ、"
         "「ＭＳ Ｐゴシック」の固定で、他は前行と同じです。\n３）「追加行規定値」は、「改行幅」は１．５、他は前行と同じです。\n"
         "４）「ルビ行（オフセット）」は、横０、縦－２０、１８ポの固定、他は前行と同じです。\n\n＜注意＞\n"
         "フォント色や位置が「１行目規定値」で決め撃ちになっているので、１ページを変更しても\n２ページ以降に反映されません。"
         "反映させたい時は、「１行目規定値」を「前と同じ」にしてください。"},
        {{",clWhite,,0,0,640,480,,,,,,,,,,", sj(",600,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック"), ",r1.5,,,,c,c,j,,,",
          ",o20,o0,18,,c,c,j,,,"},
         "規定値を「縦書きのルビ付」の初期値にしました。\n\n１）「ページ規定値」は「白で消す」「背景画なし」「時間指定なし」、"
         "ウィンド位置は（０，０）、横縦は６４０×４８０です。\n２）「１行目規定値」は、行頭位置は（６００，２０）、黒文字、３６ポ、"
         "「@ＭＳ Ｐゴシック」の固定で、他は前行と同じです。\n３）「追加行規定値」は、「改行幅」は１．５、他は前行と同じです。\n"
         "４）「ルビ行（オフセット）」は、横２０、縦０、１８ポの固定、他は前行と同じです。\n\n＜注意＞\n"
         "フォント色や位置が「１行目規定値」で決め撃ちになっているので、１ページを変更しても\n２ページ以降に反映されません。"
         "反映させたい時は、「１行目規定値」を「前と同じ」にしてください。"},
    }};
    // The slide editor's plain set differs only in its page line, which has zeros in two more
    // fields; the other lines and the message are copied from the first set.
    if (owner == SlidePresetOwner::SlideEditor && kind == SlidePresetKind::Plain) {
        static const SlidePreset editorPlain{
            {",,,,,,,,,0,0,0,0,,,,", presets[0].defaults.firstLine, presets[0].defaults.addedLine,
             presets[0].defaults.rubyLine},
            presets[0].message};
        return editorPlain;
    }
    return presets[static_cast<std::size_t>(kind)];
}

// Returns where the shown page stands afterwards: a span of {4, 7} becomes {6, 9}, with the new
// page line at 4 and its first record at 5.
PageSpan insertPageBefore(SlideLines& buffer, PageSpan shown, const std::string& pageLine,
                          const std::string& firstLine)
{
    const int at = std::clamp(shown.start, 0, buffer.lineCount());
    buffer.insertLines(at, {pageLine, firstLine});
    return {shown.start + 2, shown.end + 2};
}

void deletePageLines(SlideLines& buffer, PageSpan shown)
{
    const int count = buffer.lineCount();
    const int start = std::clamp(shown.start, 0, count);
    // Held to start or above, so the length is never negative. A span of {8, 12} in a buffer of 10
    // lines deletes two.
    const int end = std::clamp(shown.end, start, count);
    buffer.deleteLines(start, end - start);
}

int firstPageLine(const SlideLines& buffer)
{
    const int count = buffer.lineCount();
    for (int i = 0; i < count; ++i)
        if (IsPageLine(buffer.line(i)))
            return i;
    // Without a page line the result is the line count, so the lines from 0 up to the result are
    // in either case those before the first page.
    return count;
}

std::size_t linesBytes(const std::vector<std::string>& lines)
{
    std::size_t bytes = 0;
    for (const std::string& l : lines)
        bytes += l.size() + 2;
    return bytes;
}

// The same measure as linesBytes, taken from a buffer: "abc" counts 5.
std::size_t slideTextBytes(const SlideLines& lines)
{
    std::size_t bytes = 0;
    const int count = lines.lineCount();
    for (int i = 0; i < count; ++i)
        bytes += lines.line(i).size() + 2;
    return bytes;
}

bool fitsSlideLimit(const SlideLines& buffer, std::size_t addedBytes)
{
    // addedBytes must include the line breaks, as linesBytes counts them. A text of exactly the
    // limit still fits. Each call walks the whole buffer.
    return slideTextBytes(buffer) + addedBytes <= kSlideBufferLimit;
}

// Returns copies, so later edits of the buffer do not reach them. A span wholly past the end gives
// an empty list.
std::vector<std::string> pageLines(const SlideLines& buffer, PageSpan shown)
{
    const int count = buffer.lineCount();
    const int start = std::clamp(shown.start, 0, count);
    const int end = std::clamp(shown.end, start, count);
    std::vector<std::string> out;
    for (int i = start; i < end; ++i)
        out.push_back(buffer.line(i));
    return out;
}

std::vector<std::string> allLines(const SlideLines& buffer) { return pageLines(buffer, {0, buffer.lineCount()}); }

int pageLineCount(const std::vector<std::string>& lines)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return IsPageLine(l); }));
}

} // namespace mirelo::slides
