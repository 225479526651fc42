/*
 * Turns slide defaults into numbered settings lines and back. The writer splits each of the four
 * template strings into fields and gives each written field its own number; the reader gathers
 * values by number in a map and, at a 1999 line, joins each number range back into a template.
 * Both directions rest on one mapping: 1000, 1100, 1200 or 1300 plus k holds field k + 1, so 1103
 * is field 4 of the first-line template. A change to it has to reach the write tables,
 * isReadNumber and the joined ranges together.
 */
#include "suite/slides/slide_defaults_file.h"

#include "platform/text/cp932.h"

#include <array>
#include <map>

namespace mirelo::slides {

namespace {

using text::sj;

// Built once, on first use. The reader compares a line's first field with this very text, so the
// lines handed to it must be in the encoding sj gives.
const std::string& settingTag()
{
    static const std::string tag = sj("$設定$");
    return tag;
}

// The comment of each written number.
struct Written {
    int number;
    const char* comment;
};

// The number less 1000 is the zero-based index into the split page line: 1001 takes
// SplitFields[1], the second field.
constexpr std::array<Written, 6> kPageNumbers{{
    {1001, "[全体ページ]色（null：同色消す/stay:消さない/clWhite/clBlack/整数：RGB数値）"},
    {1002, "[全体ページ]背景画ファイル名（null:何もしない/「同じ」/ファイル名）"},
    {1003, "[全体ページ]横位置(null：動かさない／整数：ｘ座標ドット数）"},
    {1004, "[全体ページ]縦位置(null：動かさない／整数：ｙ座標ドット数）"},
    {1005, "[全体ページ]横長さ(null：動かさない／整数：幅ドット数）"},
    {1006, "[全体ページ]縦長さ(null：動かさない／整数：高さドット数）"},
}};

// The written fields of a line default (2 to 8 and 11) with their comments.
constexpr std::array<int, 8> kLineFields{2, 3, 4, 5, 6, 7, 8, 11};
// Runs parallel to kLineFields, as kLineCommentTails does: the entry at index 7 describes field
// 11, not field 9. A field added to one array needs its place in all three.
constexpr std::array<const char*, 8> kFirstLineComments{
    "［1行目］横位置(null:同じ/r:改行数/o:offset/c:続けて/整数:ドット数） ",
    "［1行目］縦位置(null:同じ/r:改行数/o:offset/整数:ドット数）",
    "［1行目］フォントサイズ（ｎｕｌｌ：前行と同じ／整数：ポイント数）",
    "［1行目］フォント色(null:同じ/clRed/clYellow/clBlue/clWhite/clBlack/整数：RGB数値）",
    "［1行目］縁取り色(null:縁取り無し/c:同じ/整数：RGB数値、[6]を幅として処理)",
    "［1行目］縁取り幅（整数：幅ドット数）",
    "［1行目］行回転角度(null:横書き/j:縦書き／整数：角度の１０倍の数値。反時計回り）",
    "［1行目］フォント種類（null：同じ／フォント名：「@ＭＳ Ｐゴシック」など）",
};
constexpr std::array<const char*, 8> kLineCommentTails{"横位置 ", "縦位置", "フォントサイズ", "フォント色",
                                                      "縁取り色", "縁取り幅", "行回転角度", "フォント種類"};

constexpr const char* kSeparator = "－－－－－－－－－－－－－－－－－－－－－－－－－－－";
constexpr const char* kNumberingComment = "[規定値ページ]新頁のタイトルに頁数を自動付加のチェック";

constexpr std::array<const char*, 8> kHelpLines{
    "「$設定$」，「番号（半角）」，「設定値（半角）」，「コメント」です。",
    "［注意］区切りは、半角カンマ「，」です。",
    "［注意］読込時、設定行の判定は行頭の「＄（半角）」のみで行っています。",
    "［注意］このため、前ロールの本文の文頭に半角の「＄」は使えません。",
    "［注意］1000番はコメント行です。",
    "［注意］1999番でその行までに指定した設定を反映します。",
    "［注意］1999番は、１度のみ有効です。（何度も指定する事はできません。）",
    "［注意］1行はコメントも含め１２５文字以下にしてください。",
};

std::string cut(std::string_view value) { return std::string(value.substr(0, text::safeCut(value, kSettingValueBytes))); }

// The values a read keeps, by number: the four templates' fields and the
// three switches.
bool isReadNumber(int n)
{
    // These ranges must match the ones joined at a 1999 line; a number accepted here but not
    // joined would vanish with neither an extraKey call nor a report.
    return (n >= 1001 && n <= 1013) || (n >= 1101 && n <= 1110) || (n >= 1201 && n <= 1210) ||
           (n >= 1301 && n <= 1310) || (n >= 1401 && n <= 1403);
}

// A comma goes before every value, so field 1 stays empty and the first number lands in field 2. A
// number that was not read still gets its comma, which keeps later fields in place: 1101 to 1110
// with only 1103 = "24" gives ",,,24,,,,,,,".
std::string joinedFrom(const std::map<int, std::string>& values, int first, int last)
{
    std::string out;
    for (int n = first; n <= last; ++n) {
        out += ',';
        const auto it = values.find(n);
        if (it != values.end())
            out += it->second;
    }
    return out;
}

// The reference points into the map or at the shared empty string, so a caller copies it before
// the map changes.
const std::string& valueOf(const std::map<int, std::string>& values, int n)
{
    static const std::string none;
    const auto it = values.find(n);
    return it == values.end() ? none : it->second;
}

// A line split at its first three commas: what is after the third is the
// comment, never read.
std::array<std::string, 3> firstThreeFields(std::string_view line)
{
    std::array<std::string, 3> out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t comma = line.find(',', from);
        const std::string_view piece =
            comma == std::string_view::npos ? line.substr(from) : line.substr(from, comma - from);
        out[i] = cut(piece);
        // Fields not reached stay empty. Going on would add 1 to npos, wrap to 0 and read the line
        // again from its start.
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    return out;
}

} // namespace

// The value must hold no comma, since the reader ends it at the next one; the comment may, as
// nothing after the third comma is read. Only the value is cut to length.
std::string FormatSettingLine(int number, std::string_view value, std::string_view comment)
{
    return settingTag() + "," + text::intToStr(number) + "," + cut(value) + "," + std::string(comment);
}

PreRollSplit SplitPreRollLine(std::string_view line, PreRollKinds kinds)
{
    PreRollSplit out{SlideFieldSplit(line), {}};
    static const std::string ruby = sj("ルビ");
    static const std::string continued = sj("連結");
    const std::string& f2 = out.SplitFields[1];
    const std::string& f3 = out.SplitFields[2];
    // The ruby test comes first, so a line with "連結" in field 2 and "o5" in field 3 is a ruby line
    // even when continuations are told apart.
    if (f2 == ruby || (!f2.empty() && f2.front() == 'o') || (!f3.empty() && f3.front() == 'o'))
        out.SplitKind = ruby;
    else if (kinds == PreRollKinds::WithContinuation && f2 == continued)
        out.SplitKind = continued;
    return out;
}

std::vector<std::string> WriteFormatSettings(const SlideDefaultsFile& d, const FormatSettingsExtras& extras)
{
    std::vector<std::string> out;
    // 8 help lines, a separator, 6 page lines, 3 times a separator and 8 fields, a separator, 3
    // switches, a separator and the 1999 line make 48.
    out.reserve(48);
    for (const char* help : kHelpLines)
        out.push_back(FormatSettingLine(1000, {}, sj(help)));
    const std::string separator = FormatSettingLine(1000, {}, sj(kSeparator));
    out.push_back(separator);
    if (extras.choices) {
        out.insert(out.end(), extras.choices->begin(), extras.choices->end());
        out.push_back(separator);
    }

    const PreRollSplit page = SplitPreRollLine(d.templates.page);
    for (const Written& w : kPageNumbers)
        out.push_back(FormatSettingLine(w.number, page.SplitFields[static_cast<std::size_t>(w.number - 1000)],
                                        sj(w.comment)));

    const std::array<std::pair<int, const std::string*>, 3> lineDefaults{
        {{1100, &d.templates.firstLine}, {1200, &d.templates.addedLine}, {1300, &d.templates.rubyLine}}};
    for (const auto& [base, lineDefault] : lineDefaults) {
        out.push_back(separator);
        const PreRollSplit split = SplitPreRollLine(*lineDefault);
        for (std::size_t i = 0; i < kLineFields.size(); ++i) {
            // For base 1200 and field 11 the number is 1210, the value SplitFields[10] and the
            // comment the added-line prefix with the last tail.
            const int field = kLineFields[i];
            const std::string comment = base == 1100 ? sj(kFirstLineComments[i])
                                        : sj(base == 1200 ? "［追加行］" : "［ルビ行］") + sj(kLineCommentTails[i]);
            out.push_back(
                FormatSettingLine(base + field - 1, split.SplitFields[static_cast<std::size_t>(field - 1)], comment));
        }
    }

    out.push_back(separator);
    // The reader takes exactly "on" as true and any other text, or a missing line, as false.
    out.push_back(FormatSettingLine(1401, d.numberTitles ? "on" : "off", sj(kNumberingComment)));
    out.push_back(FormatSettingLine(1402, d.pageLineMark, sj("[規定値ページ]ページ行マーク文字列")));
    out.push_back(FormatSettingLine(1403, d.pageBreakMark, sj("[保存ページ]ページ区切り記号")));
    for (const std::vector<std::string>& section : extras.closingSections) {
        out.push_back(separator);
        out.insert(out.end(), section.begin(), section.end());
    }
    out.push_back(separator);
    // Has to stay last: a 1999 line applies only the values read before it.
    out.push_back(FormatSettingLine(1999, {}, sj("＜１９９９番は、設定を「規定値」ページに反映するコマンドです。＞")));
    return out;
}

FormatSettingsRead ReadFormatSettings(const std::vector<std::string>& lines, const FormatSettingsReading& r)
{
    FormatSettingsRead out;
    // Not emptied at a 1999 line, so a second one applies the earlier values with whatever changed
    // since. A number given twice keeps its later value.
    std::map<int, std::string> values;
    std::size_t reported = 0;
    const auto report = [&](const std::string& line) {
        if (reported < kUnusedLineReports && r.unused)
            r.unused(line);
        ++reported;
    };
    for (const std::string& line : lines) {
        if (r.pass)
            r.pass();
        const std::array<std::string, 3> f = firstThreeFields(line);
        if (f[0] != settingTag()) {
            report(sj("$設定$ではない：") + f[0] + "," + f[1] + "," + f[2]);
            continue;
        }
        int number = 0;
        try {
            number = text::strToInt(f[1]);
        } catch (const text::ConvertError&) {
            // Defaults applied at an earlier 1999 line stay in the result when the read stops
            // here.
            out.badNumber = f[1];
            return out;
        }
        if (number == 1000)
            continue;
        if (isReadNumber(number)) {
            values[number] = f[2];
            continue;
        }
        if (number != 1999) {
            if (r.extraKey) {
                try {
                    r.extraKey(number, f[2]);
                } catch (const text::ConvertError&) {
                    out.badNumber = f[2];
                    return out;
                }
            } else {
                report(sj("未定義の番号：") + f[0] + "," + f[1] + "," + f[2]);
            }
            continue;
        }
        SlideDefaultsFile d;
        // Starts from fresh defaults each time, so numbers not read give empty fields rather than
        // keeping what the caller had.
        d.templates.page = joinedFrom(values, 1001, 1013);
        d.templates.firstLine = joinedFrom(values, 1101, 1110);
        d.templates.addedLine = joinedFrom(values, 1201, 1210);
        d.templates.rubyLine = joinedFrom(values, 1301, 1310);
        d.numberTitles = valueOf(values, 1401) == "on";
        d.pageLineMark = valueOf(values, 1402);
        d.pageBreakMark = valueOf(values, 1403);
        if (r.applyAt1999)
            r.applyAt1999(d);
        // Moved only after the hook has run, since the move may leave d's strings empty.
        out.applied = std::move(d);
    }
    return out;
}

} // namespace mirelo::slides
