/*
 * Converts between the slide pre-roll and the text format, in which a mark line stands for a page
 * break and the other lines carry a text, its kind and its colour. SlideToTextFormat writes that
 * format and textFormatPreRoll puts the settings in front of it. On the way back,
 * routePreRollLines parts the settings from the body, and ConvertTextToSlide rebuilds page lines
 * and line records from the body and the default templates. ConvertInputRecord makes pages from
 * input records with the same templates.
 */
#include "suite/slides/slide_text_format.h"

#include "platform/text/cp932.h"
#include "suite/lan/text_line.h"

namespace mirelo::slides {

namespace {

using text::sj;

constexpr std::string_view kFullWidthSpace = "\x81\x40"; // "　"

// The callback is optional; calling an empty one would throw.
void passOver(const LinePass& pass)
{
    if (pass)
        pass();
}

// Fields from..to (counted from 1) of a split, joined with ",".
std::string joinedFields(const SlideFields& f, std::size_t from, std::size_t to)
{
    std::string out;
    // Fields the line lacks are joined as empty ones, so the number of commas depends only on from
    // and to, and later fields keep their places.
    for (std::size_t n = from; n <= to; ++n) {
        if (n > from)
            out += ',';
        out += f[n - 1];
    }
    return out;
}

// "-" and the title: the first text, numbered when the switch is on. The
// field is cut as any field of a line is.
std::string titleField(const SlideDefaultsFile& d, std::string_view text, int& counter)
{
    std::string title = "-";
    // The counter moves on only when titles are numbered, and the number takes its share of the
    // bytes the title may have.
    if (d.numberTitles)
        title += d.pageLineMark + text::intToStr(counter++) + sj("ページ:");
    title += text;
    title.resize(text::safeCut(title, kSlideFieldBytes));
    return title;
}

// The page template's fields 2 to 13, as every page line of a reading
// takes them.
std::string pageTemplateFields(const SlideDefaultsFile& d) { return joinedFields(SlideFieldSplit(d.templates.page), 2, 13); }

// Builds 14 fields: the title, the template's 2 to 13, and the time as the 14th, where PageLine
// reads its PageTime.
std::string pageLineFor(const SlideDefaultsFile& d, const std::string& templateFields, std::string_view text,
                        int& counter, std::string_view time)
{
    return titleField(d, text, counter) + "," + templateFields + "," + std::string(time);
}

// A text as a line record holds it, put after out: never empty (a blank
// would read as nothing), never a page line, and the guard of a text that
// begins with "-" does not carry the field past what a reader keeps.
void appendRecordText(std::string& out, std::string_view text)
{
    if (text.empty()) {
        out += kFullWidthSpace;
        return;
    }
    // out may already hold other fields, so the cut is measured from here and touches only the
    // text just added.
    const std::size_t start = out.size();
    if (IsPageLine(text))
        out += kPageMarkGuard;
    out += text;
    out.resize(start + text::safeCut(std::string_view(out).substr(start), kSlideFieldBytes));
}

std::string recordText(std::string_view text)
{
    std::string out;
    appendRecordText(out, text);
    return out;
}

} // namespace

// Page titles are not carried over: a page line becomes the mark and its time, and a record keeps
// only its text, kind and colour (field 5).
std::vector<std::string> SlideToTextFormat(const std::vector<std::string>& buffer, std::string_view pageBreakMark,
                                           const LinePass& pass)
{
    std::vector<std::string> out;
    out.reserve(buffer.size() + 1);
    const std::string mark(pageBreakMark);
    for (const std::string& line : buffer) {
        passOver(pass);
        const PreRollSplit s = SplitPreRollLine(line);
        if (IsPageLine(line)) {
            out.push_back(mark + "," + s.SplitFields[13]);
            continue;
        }
        std::string text = s.SplitFields[0];
        // A "$" at the front would send the line to the settings in routePreRollLines, so its
        // full-width form takes its place.
        if (!text.empty() && text.front() == '$')
            text = std::string(kFullWidthDollar) + text.substr(1);
        else if (text.empty() && mark.empty())
            text = kFullWidthSpace;
        out.push_back(text + "," + s.SplitKind + "," + s.SplitFields[4]);
    }
    // Closes the last page. Read back, this mark opens no page, because ConvertTextToSlide writes
    // a page line only once a text follows.
    out.push_back(mark);
    return out;
}

std::vector<std::string> textFormatPreRoll(const SlideDefaultsFile& defaults, const std::vector<std::string>& buffer,
                                           const sys::LocalDateTime& when, const LinePass& pass)
{
    return textFormatPreRoll(WriteFormatSettings(defaults), defaults.pageBreakMark, buffer, when, pass);
}

// The result runs in a fixed order: the settings block, the comment lines made by
// FormatSettingLine, then the converted body. pass is called for each settings line and each
// buffer line, but not for the comments.
std::vector<std::string> textFormatPreRoll(const std::vector<std::string>& settingsBlock,
                                           std::string_view pageBreakMark, const std::vector<std::string>& buffer,
                                           const sys::LocalDateTime& when, const LinePass& pass)
{
    std::vector<std::string> out;
    out.reserve(settingsBlock.size() + buffer.size() + 8);
    for (const std::string& line : settingsBlock) {
        passOver(pass);
        out.push_back(line);
    }
    for (const char* comment : {"－－－－－－－－－－－－－－－－－－－－－－－－－－－",
                                "＜ページ指定行＞「区切り記号」，「時間指定」（両方無い時は、「，」になる。）",
                                "＜行指定行＞「文」，「ルビ」，「行の色指定」",
                                "「行の色指定」が「何も無い（null）」の時は、規定値を適用する"})
        out.push_back(FormatSettingLine(1000, {}, sj(comment)));
    out.push_back(FormatSettingLine(1000, {},
                                    sys::shortDateText(when) + sj("の") + sys::longTimeText(when.time) +
                                        sj("にスライド前ロールから変換された。")));
    out.push_back(FormatSettingLine(1000, {}, sj("－－－－－ここから下が前ロール－－－－－－－－－－－－")));
    for (std::string& line : SlideToTextFormat(buffer, pageBreakMark, pass))
        out.push_back(std::move(line));
    return out;
}

// Both parts keep the order of their lines. An empty line belongs to the body, and the empty test
// has to come before front().
RoutedPreRoll routePreRollLines(const std::vector<std::string>& lines, const LinePass& pass)
{
    RoutedPreRoll out;
    for (const std::string& line : lines) {
        passOver(pass);
        (!line.empty() && line.front() == '$' ? out.settings : out.body).push_back(line);
    }
    return out;
}

SlideConversion ConvertTextToSlide(const std::vector<std::string>& body, const SlideDefaultsFile& d,
                                   bool defaultsOverLineColours)
{
    TextToSlideRules rules;
    rules.defaultsOverLineColours = defaultsOverLineColours;
    return ConvertTextToSlide(body, d, rules);
}

// Walks the body once. A mark line only records that a page is due, with its time and title; the
// next text line then writes the page line and its own record. A body that does not start with the
// mark is refused with no lines.
SlideConversion ConvertTextToSlide(const std::vector<std::string>& body, const SlideDefaultsFile& d,
                                   const TextToSlideRules& rules, const LinePass& pass)
{
    SlideConversion out;
    const std::string& mark = rules.pageBreakMark ? *rules.pageBreakMark : d.pageBreakMark;
    const PreRollKinds kinds = rules.continuation ? PreRollKinds::WithContinuation : PreRollKinds::RubyOnly;
    if (body.empty() || SplitPreRollLine(body.front()).SplitFields[0] != mark) {
        // The loop that sums the extra commas is not reached here, so those of the one line
        // examined are reported directly.
        out.extraCommas = body.empty() ? 0 : SplitPreRollLine(body.front()).SplitFields.extraCommas;
        return out;
    }
    static const std::string ruby = sj("ルビ");
    static const std::string continued = sj("連結");
    // Each template split once, into the parts a line record takes from
    // it: its place (fields 2 and 3), size, colour and the rest (6 to 14).
    struct LineTemplate {
        std::string place, size, colour, rest;
        bool byOffset = false;
    };
    const auto templateOf = [&](const std::string& line) {
        const SlideFields f = SlideFieldSplit(line);
        return LineTemplate{joinedFields(f, 2, 3), f[3], f[4], joinedFields(f, 6, 14),
                            SplitPreRollLine(line).SplitKind == ruby};
    };
    const std::string pageFields = pageTemplateFields(d);
    const LineTemplate first = templateOf(d.templates.firstLine);
    const LineTemplate added = templateOf(d.templates.addedLine);
    const LineTemplate rubyLine = templateOf(d.templates.rubyLine);
    // A continued piece goes on after the piece before it.
    LineTemplate continuedLine = added;
    continuedLine.byOffset = false;
    // The place is X and Y joined: true gives "c" for X and an empty Y, false an empty X and "c"
    // for Y. An empty one carries on the position before.
    if (rules.continuation)
        continuedLine.place = *rules.continuation ? "c," : ",c";

    std::vector<std::string> lines;
    lines.reserve(body.size());
    int counter = 1;
    bool pending = false;
    std::string pendingTime;
    std::string pendingTitle;
    for (const std::string& line : body) {
        passOver(pass);
        const PreRollSplit s = SplitPreRollLine(line, kinds);
        out.extraCommas += s.SplitFields.extraCommas;
        const std::string& text = s.SplitFields[0];
        // Two marks in a row make one page, with the time and title of the second. When the mark
        // is empty, a line with an empty first field is a page break.
        if (text == mark) {
            pending = true;
            pendingTime = s.SplitFields[1];
            pendingTitle = s.SplitFields[2];
            continue;
        }
        if (pending)
            lines.push_back(pageLineFor(d, pageFields,
                                        rules.title == TextToSlideRules::Title::FirstPiece ? text : pendingTitle,
                                        counter, pendingTime));
        // The first text after a mark takes the first-line template whatever its kind, so a ruby
        // or continued line there is placed as an ordinary first line.
        const LineTemplate& t = pending                      ? first
                                : s.SplitKind == ruby        ? rubyLine
                                : s.SplitKind == continued   ? continuedLine
                                                             : added;
        const std::string* size = &t.size;
        const std::string* colour = &t.colour;
        const std::string& value = s.SplitFields[2];
        if (rules.symbols) {
            // Signed on purpose for the test below: a byte from 0x80 up, such as the first of a
            // double-byte character, becomes negative and so counts as less than '0'.
            const auto lead = static_cast<signed char>(value.empty() ? '\0' : value.front());
            if (value.empty()) {
                // the template's colour
            } else if (lead < '0' || lead > 'z') {
                colour = &value;
            } else if (lead >= '1' && lead <= '8') {
                // Only the first byte chooses: "3" takes entry 2 of the symbols, and "12" takes
                // entry 0.
                const FormatSymbol& symbol = (*rules.symbols)[static_cast<std::size_t>(lead - '1')];
                colour = &symbol.colour;
                // A template of the ruby kind keeps its own size and takes just the symbol's
                // colour.
                if (!t.byOffset)
                    size = &symbol.size;
            }
        } else if (!value.empty() && !rules.defaultsOverLineColours) {
            colour = &value;
        }
        // Put together in field order: text, place (2 and 3), size (4), colour (5) and the rest (6
        // to 14). size and colour point into the template, the symbols or this line's split, so
        // they are copied here before the next line replaces the split.
        std::string record;
        record.reserve(text.size() + 3 + t.place.size() + size->size() + colour->size() + t.rest.size() + 4);
        appendRecordText(record, text);
        record += ',';
        record += t.place;
        record += ',';
        record += *size;
        record += ',';
        record += *colour;
        record += ',';
        record += t.rest;
        lines.push_back(std::move(record));
        // Cleared only after the template was chosen, since the page line and the first-line
        // template both depend on it.
        pending = false;
    }
    out.lines = std::move(lines);
    return out;
}

// Every record gives a page of two lines, a page line timed from its first field and one text line
// from its third. No mark is looked for, and the text serves as the title too.
SlideConversion ConvertInputRecord(const std::vector<std::string>& records, const SlideDefaultsFile& d,
                                   const LinePass& pass)
{
    SlideConversion out;
    std::vector<std::string> lines;
    lines.reserve(records.size() * 2);
    // Numbered titles start from 0 here, whereas ConvertTextToSlide starts from 1.
    int counter = 0;
    const std::string pageFields = pageTemplateFields(d);
    const SlideFields first = SlideFieldSplit(d.templates.firstLine);
    // All fields after the text come from the first-line template, joined once because they are
    // the same for each record.
    const std::string firstTail = joinedFields(first, 2, 14);
    for (const std::string& record : records) {
        passOver(pass);
        const PreRollSplit s = SplitPreRollLine(record);
        out.extraCommas += s.SplitFields.extraCommas;
        const std::string& text = s.SplitFields[2];
        lines.push_back(pageLineFor(d, pageFields, text, counter, lan::FormatTimeStamp(s.SplitFields[0])));
        lines.push_back(recordText(text) + "," + firstTail);
    }
    out.lines = std::move(lines);
    return out;
}

} // namespace mirelo::slides
