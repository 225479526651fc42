/*
 * Turns caret lines into slide lines in two stages. ConvertCaretToText splits the texts at their
 * ruby marks and writes "piece,kind,symbol" lines, and convertCaretToSlide hands these to
 * ConvertTextToSlide with the settings built by caretDefaults and caretSlideRules. A separator's
 * title comes from the lines that follow it, so the first stage needs the whole list and not a
 * line at a time. The same title and page-opening functions also work on a live buffer, for the
 * page index.
 */
#include "slide-editor/caret/caret_pre_roll.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_records.h"

#include <algorithm>

namespace mirelo::slide_editor::caret {

using text::sj;

namespace {

// The conversions default to an empty pass, so it is tested before the call.
void passOver(const slides::LinePass& pass)
{
    if (pass)
        pass();
}

const std::string& rubyKind()
{
    static const std::string ruby = sj("ルビ");
    return ruby;
}

const std::string& continuedKind()
{
    static const std::string continued = sj("連結");
    return continued;
}

// The second field of a line, or nothing when the line has one field.
std::string_view secondField(std::string_view line)
{
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(comma + 1);
    // Without a second comma the search gives npos, and the field runs to the end of the line.
    return rest.substr(0, rest.find(','));
}

// Cuts a text into its pieces by the three-flag walk: marked (a mark has
// been met), base pending (the text began with "^", so the next "[" ends a
// base of its own) and open (a character has come since the last mark:
// two marks in a row drop the second).
void appendPieces(std::string_view text, const std::string& symbol, std::vector<std::string>& out)
{
    // With symbol S, "^AB[ab]CD" gives "AB,,S", "ab,ルビ,S" and "CD,連結,S": the leading "^" makes AB
    // a base that starts a new line. "AB^CD[cd]" gives "AB,,S", "CD,連結,S" and "cd,ルビ,S" and then
    // the closing piece, as its "^" stands further in and cuts at once.
    bool marked = false;
    bool basePending = false;
    bool open = true;
    std::string piece;
    const auto emit = [&](const std::string& kind) {
        std::string line;
        line.reserve(piece.size() + kind.size() + symbol.size() + 2);
        line += piece;
        line += ',';
        line += kind;
        line += ',';
        line += symbol;
        out.push_back(std::move(line));
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = text::charLengthAt(text, i);
        const char c = text[i];
        // Only a one-byte character can be a mark, since the second byte of a double-byte
        // character may have the same value as a bracket or "^".
        const bool mark = length == 1 && (c == '^' || c == '[' || c == ']');
        if (!mark) {
            piece.append(text.substr(i, length));
            open = true;
            i += length;
            continue;
        }
        // i is already past the mark here, so i == 1 below means that the mark was the first byte
        // of the text.
        i += 1;
        // In "AB[]" the "]" follows a mark directly and is dropped, so no empty ruby piece comes
        // out.
        if (!open)
            continue;
        if (c == '^' && i == 1)
            basePending = true;
        else if (c == '^')
            emit(marked ? continuedKind() : std::string());
        else if (c == '[') {
            emit(basePending ? std::string() : continuedKind());
            basePending = false;
        } else
            emit(rubyKind());
        marked = true;
        open = false;
        piece.clear();
    }
    // The last piece is written even when it is empty. An empty text thus still gives one line,
    // and a text that ends in "]" closes with an empty continued piece.
    emit(marked ? continuedKind() : std::string());
}

// What the first stage reads of a caret line: its first two fields, cut as
// every reader cuts a field, and the commas beyond the 19th.
struct CaretFields {
    std::string_view text;
    std::string_view symbol;
    int extraCommas = 0;
};

std::string_view cutField(std::string_view field) { return field.substr(0, text::safeCut(field, slides::kSlideFieldBytes)); }

CaretFields caretFieldsOf(std::string_view line)
{
    CaretFields f;
    const std::size_t first = line.find(',');
    f.text = cutField(line.substr(0, first));
    if (first == std::string_view::npos)
        return f;
    const std::size_t second = line.find(',', first + 1);
    f.symbol = cutField(line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                : second - first - 1));
    // The first comma is already counted, and the loop adds the second and those after it. A line
    // with 21 commas gives 2 extra.
    int commas = 1;
    for (std::size_t at = second; at != std::string_view::npos; at = line.find(',', at + 1))
        ++commas;
    f.extraCommas = std::max(0, commas - static_cast<int>(slides::kSlideFieldCount - 1));
    return f;
}

} // namespace

CaretLineClass classifyCaretLine(std::string_view line)
{
    if (!line.empty() && line.front() == '$')
        return CaretLineClass::Settings;
    // Tested before the page separator, so "/,ルビ" is the ruby of the line above and opens no page
    // in this classification.
    if (secondField(line) == rubyKind())
        return CaretLineClass::OldRuby;
    if (opensIndexPage(line))
        return CaretLineClass::PageSeparator;
    if (line.substr(0, 2) == "<-")
        return CaretLineClass::Comment;
    return CaretLineClass::Text;
}

bool opensIndexPage(std::string_view line) { return !line.empty() && line.front() == '/'; }

bool isConversionSeparator(std::string_view line) { return line.substr(0, line.find(',')) == kCaretSeparator; }

namespace {

template <class LineAt>
std::string pageTitle(std::size_t count, LineAt lineAt, std::size_t separator)
{
    // One byte past the limit tells whether its last character is whole;
    // a page of any length costs no more than that.
    constexpr std::size_t kEnough = kCaretTitleBytes + 1;
    std::string title;
    for (std::size_t n = separator + 1; n < count && title.size() < kEnough; ++n) {
        // The buffer overload's lambda returns by value. Binding the result to a const reference
        // keeps it alive while the view below points into it.
        const auto& held = lineAt(n);
        const std::string_view line = held;
        if (opensIndexPage(line))
            break;
        const std::string_view text = line.substr(0, line.find(','));
        // This may stop in the middle of a double-byte character; the cut after the loop goes back
        // to a whole one.
        title.append(text.substr(0, kEnough - title.size()));
    }
    title.resize(text::safeCut(title, kCaretTitleBytes));
    return title;
}

} // namespace

std::string caretPageTitle(const std::vector<std::string>& lines, std::size_t separator)
{
    return pageTitle(lines.size(), [&](std::size_t n) -> const std::string& { return lines[n]; }, separator);
}

std::string caretPageTitle(const slides::SlideLines& lines, int separator)
{
    // A negative index would turn into a huge unsigned one in the cast below.
    if (separator < 0)
        return {};
    return pageTitle(static_cast<std::size_t>(lines.lineCount()),
                     [&](std::size_t n) { return lines.line(static_cast<int>(n)); },
                     static_cast<std::size_t>(separator));
}

// "^漢字[かんじ]A" becomes "漢字A". A "[" that is not closed drops everything after it, a "]" outside
// brackets is kept, and a comma ends the text even inside brackets.
std::string StripRubyForTitle(std::string_view text)
{
    std::string out;
    bool inRuby = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = text::charLengthAt(text, i);
        const char c = text[i];
        if (length == 1 && c == ',')
            break;
        if (inRuby) {
            if (length == 1 && c == ']')
                inRuby = false;
        } else if (length == 1 && c == '[') {
            inRuby = true;
        } else if (length != 1 || c != '^') {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

// The page-break mark is a parameter of its own and rules.separatorSymbol is not read here, so a
// caller can convert with a different separator from the one set for the text form.
slides::SlideDefaultsFile caretDefaults(const CaretConversionRules& rules, std::string_view pageBreakMark)
{
    slides::SlideDefaultsFile d;
    d.templates = rules.templates;
    d.numberTitles = rules.numberTitles;
    d.pageLineMark = rules.pageLineMark;
    d.pageBreakMark = std::string(pageBreakMark);
    return d;
}

slides::TextToSlideRules caretSlideRules(const CaretConversionRules& rules)
{
    slides::TextToSlideRules r;
    // Matches the first stage, which puts the page title into the third field of the separator
    // line.
    r.title = slides::TextToSlideRules::Title::SeparatorField;
    r.continuation = rules.horizontalContinuation;
    r.symbols = rules.symbols;
    return r;
}

CaretTextConversion ConvertCaretToText(const std::vector<std::string>& caretLines, bool stripRubyFromTitles,
                                       const slides::LinePass& pass)
{
    CaretTextConversion out;
    // Most texts give a piece or two.
    out.lines.reserve(caretLines.size() * 2);
    for (std::size_t n = 0; n < caretLines.size(); ++n) {
        passOver(pass);
        const std::string& line = caretLines[n];
        const CaretFields f = caretFieldsOf(line);
        // Counted before any line is skipped, so commas in settings and comment lines add to the
        // total too.
        out.extraCommas += f.extraCommas;
        // This test comes first: a line with the ruby kind in its second field is copied whole,
        // whatever its first field is.
        if (f.symbol == rubyKind()) {
            out.lines.push_back(line);
            continue;
        }
        if (f.text == kCaretSeparator) {
            // The title is cut to its byte limit before the ruby is stripped, so a stripped title
            // can be shorter than the limit even on a long page.
            std::string title = caretPageTitle(caretLines, n);
            if (stripRubyFromTitles)
                title = StripRubyForTitle(title);
            std::string separator(kCaretSeparator);
            // A line "/,00:10" before the text "ABC" becomes "/,00:10,ABC". The title holds no
            // comma, as each of its lines was cut before its first one, so it stays one field.
            separator += ',';
            separator += f.symbol;
            separator += ',';
            separator += title;
            out.lines.push_back(std::move(separator));
            continue;
        }
        if ((!f.text.empty() && f.text.front() == '$') || f.text.starts_with("<-"))
            continue;
        const std::string symbol(f.symbol);
        appendPieces(f.text, symbol, out.lines);
    }
    return out;
}

CaretSlideConversion convertCaretToSlide(const std::vector<std::string>& caretLines,
                                         const CaretConversionRules& rules, const slides::LinePass& pass)
{
    CaretSlideConversion out;
    const CaretTextConversion text = ConvertCaretToText(caretLines, rules.stripRubyFromTitles, pass);
    out.caretExtraCommas = text.extraCommas;
    // The break mark given is kCaretSeparator, the same one the first stage has just written. The
    // two must agree, or the second stage would not find the pages.
    slides::SlideConversion slides =
        slides::ConvertTextToSlide(text.lines, caretDefaults(rules, kCaretSeparator), caretSlideRules(rules), pass);
    out.textExtraCommas = slides.extraCommas;
    out.lines = std::move(slides.lines);
    return out;
}

} // namespace mirelo::slide_editor::caret
