// The input edition's column fold and the line-break rule inside it.
#include "suite/caption/input_fold.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::caption {

using text::sj;

namespace {

constexpr TagRule kTags = TagRule::BackquoteSparesDoubleByte;

int columnsOf(const std::string& s) { return CountDisplayColumns(s, kTags); }

// A cut of the text at most k bytes long that keeps every character whole.
std::size_t wholeCut(const std::string& s, long long k)
{
    if (k <= 0)
        return 0;
    return text::safeCut(s, static_cast<std::size_t>(k));
}

// The head one fold step takes: up to the character that reaches n columns,
// never a character cut in two, and never nothing, so the rest shrinks.
std::size_t headLength(const std::string& rest, int n)
{
    const std::size_t k = wholeCut(rest, ColumnBreakPosition(rest, n, kTags));
    return k > 0 ? k : text::charLengthAt(rest, 0);
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// Whether the text ends in the whole character p, not in the trail byte of
// one character and the byte after it.
bool endsWithChar(std::string_view s, const std::string& p)
{
    if (s.size() < p.size() || s.compare(s.size() - p.size(), p.size(), p) != 0)
        return false;
    return !text::isTrailByteAt(s, s.size() - p.size());
}

bool holdsText(const FoldBuffer& b)
{
    return std::any_of(b.lines.begin(), b.lines.end(), [](const std::string& l) { return !l.empty(); });
}

// One line-start set on line i; a line emptied by a move goes, and the
// tests left work on the line that takes its place.
void moveLineStarts(FoldBuffer& b, std::size_t i, const std::vector<std::string>& set, bool toCarry)
{
    for (const std::string& x : set) {
        if (i >= b.lines.size())
            return;
        std::string& line = b.lines[i];
        if (!startsWith(line, x))
            continue;
        if (i > 0)
            b.lines[i - 1] += x;
        else if (toCarry)
            b.KinsokuCarry += x; // several of them stay in order
        else
            continue;
        line.erase(0, x.size());
        if (line.empty())
            b.lines.erase(b.lines.begin() + static_cast<long>(i));
    }
}

// One line-end set on line i: the character goes before the next line, or
// onto a new line after the last. A line that is nothing but the character
// keeps it: moving it on would only leave the same line again, for ever
// when N is 2 or less.
template <typename EndsWith>
void moveLineEnds(FoldBuffer& b, std::size_t i, const std::vector<std::string>& set, int n, EndsWith endsWith)
{
    const std::size_t keep = i == 0 ? b.copyLength : 0;
    for (const std::string& z : set) {
        std::string& line = b.lines[i];
        if (line.size() <= z.size() || line.size() - z.size() < keep)
            continue;
        if (columnsOf(line) < n || !endsWith(line, keep, z))
            continue;
        line.erase(line.size() - z.size());
        if (i + 1 < b.lines.size())
            b.lines[i + 1].insert(0, z);
        else
            b.lines.push_back(z);
    }
}

} // namespace

const std::vector<std::string>& foldLineStartFullWidth()
{
    static const std::vector<std::string> chars = {sj("。"), sj("、"), sj("）"), sj("】"), sj("？"), sj("！")};
    return chars;
}

const std::vector<std::string>& foldLineStartHalfWidth()
{
    static const std::vector<std::string> chars = {".", ",", ")", "?", "!", "]", "}"};
    return chars;
}

const std::vector<std::string>& foldLineEndFullWidth()
{
    static const std::vector<std::string> chars = {sj("（"), sj("【")};
    return chars;
}

const std::vector<std::string>& foldLineEndHalfWidth()
{
    static const std::vector<std::string> chars = {"(", "[", "{"};
    return chars;
}

void applyFoldKinsoku(FoldBuffer& b, int lastLineColumns, const InputFoldSwitches& sw)
{
    const int n = std::max(sw.columns, 1);
    // The first folded line gives its line-start characters to the display's
    // last line only in join mode and only when that line is already full;
    // otherwise they stay where the piece put them.
    const bool toCarry = sw.joinNonEmpty && lastLineColumns >= n;
    // The half-width test looks only at the last two bytes: a byte that
    // could open a double-byte character there may be holding the bracket
    // byte as its second byte.
    const auto halfWidthEnd = [](const std::string& line, std::size_t, const std::string& w) {
        return line.back() == w[0] && !(line.size() >= 2 && text::isLeadByte(line[line.size() - 2]));
    };
    // Characters are judged on the fold's own bytes, after the copy of the
    // display's last line, which need not end on a character.
    const auto fullWidthEnd = [](const std::string& line, std::size_t keep, const std::string& z) {
        return endsWithChar(std::string_view(line).substr(keep), z);
    };
    for (std::size_t i = 0; i < b.lines.size(); ++i) {
        moveLineStarts(b, i, foldLineStartFullWidth(), toCarry);
        moveLineStarts(b, i, foldLineStartHalfWidth(), toCarry);
        if (i >= b.lines.size())
            break;
        // Outside join mode the last line ends where the piece ends, and the
        // next text starts a line of its own anyway.
        if (!sw.joinNonEmpty && i + 1 == b.lines.size())
            continue;
        moveLineEnds(b, i, foldLineEndFullWidth(), n, fullWidthEnd);
        moveLineEnds(b, i, foldLineEndHalfWidth(), n, halfWidthEnd);
    }
}

void foldLineToColumns(FoldDisplay& display, const std::string& piece, const InputFoldSwitches& sw)
{
    const int n = std::max(sw.columns, 1);
    if (piece.empty()) {
        display.appendDisplayLine({});
        return;
    }
    FoldBuffer b;
    const std::string last = display.lastLine();
    const int lastColumns = columnsOf(last);
    std::string rest = piece;
    if (sw.joinNonEmpty) {
        if (lastColumns < n) {
            const std::string joined = last + rest;
            if (columnsOf(joined) <= n) {
                display.appendDisplayLine(rest);
                return;
            }
            // The head of the piece that still fits on the last line. With
            // the rule on, the line is folded whole so the rule sees the
            // display line's full width; the copy goes again below.
            const long long room = static_cast<long long>(ColumnBreakPosition(joined, n, kTags)) -
                                   static_cast<long long>(last.size());
            const std::size_t k = wholeCut(rest, room);
            if (sw.lineBreakRule) {
                b.lines.push_back(last + rest.substr(0, k));
                b.copyLength = last.size();
            } else {
                b.lines.push_back(rest.substr(0, k));
            }
            rest.erase(0, k);
        } else if (!sw.lineBreakRule) {
            display.appendDisplayLine({}); // the full last line ends
        }
    }
    if (!rest.empty()) {
        do {
            const std::size_t k = headLength(rest, n);
            b.lines.push_back(rest.substr(0, k));
            rest.erase(0, k);
        } while (columnsOf(rest) >= n);
        if (!rest.empty())
            b.lines.push_back(rest);
    }
    if (sw.lineBreakRule) {
        applyFoldKinsoku(b, lastColumns, sw);
        if (sw.joinNonEmpty) {
            if (!b.KinsokuCarry.empty()) {
                display.appendDisplayLine(b.KinsokuCarry); // hangs at the end of the full line
                b.KinsokuCarry.clear();
                if (holdsText(b))
                    display.appendDisplayLine({});
            } else if (lastColumns < n) {
                if (!b.lines.empty())
                    b.lines[0].erase(0, std::min(b.copyLength, b.lines[0].size()));
            } else {
                display.appendDisplayLine({});
            }
        }
    }
    for (std::size_t i = 0; i < b.lines.size(); ++i) {
        const std::string& line = b.lines[i];
        // In join mode an empty line is itself a line break: a first line
        // whose whole head moved on to the next line gives only its break,
        // not a blank display line besides.
        if (!(sw.joinNonEmpty && line.empty()))
            display.appendDisplayLine(line);
        // The last line stays open, so the next text can join it.
        if (sw.joinNonEmpty && i + 1 < b.lines.size())
            display.appendDisplayLine({});
    }
}

void appendTextToDisplay(FoldDisplay& display, const std::string& text, const InputFoldSwitches& sw)
{
    if (text.size() >= kInputFoldDropBytes)
        return;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        foldLineToColumns(display, text.substr(start, at - start), sw);
        if (sw.joinNonEmpty)
            display.appendDisplayLine({});
        start = at + 2;
    }
    foldLineToColumns(display, text.substr(start), sw);
}

void appendTextToDisplay(FoldDisplay& display, const std::string& text, std::string_view columnsBox,
                         bool lineBreakRule, bool joinNonEmpty)
{
    if (text.size() >= kInputFoldDropBytes)
        return;
    appendTextToDisplay(display, text, InputFoldSwitches{text::strToInt(columnsBox), lineBreakRule, joinNonEmpty});
}

FoldSwitchesRead foldSwitchesFromBox(ColumnsBoxState& state, std::string_view columnsBox, bool lineBreakRule,
                                     bool joinNonEmpty)
{
    FoldSwitchesRead r{{state.lastGood, lineBreakRule, joinNonEmpty}, false, {}};
    try {
        r.switches.columns = text::strToInt(columnsBox);
        state.lastGood = r.switches.columns;
        state.reported = false;
    } catch (const text::ConvertError& e) {
        r.badColumnsBox = true;
        if (!state.reported)
            r.badBoxReport = e.message();
        state.reported = true;
    }
    return r;
}

void ListFoldDisplay::appendDisplayLine(const std::string& line)
{
    appends.push_back(line);
    if (!join_ || line.empty() || lines.empty())
        lines.push_back(line);
    else
        lines.back() += line;
}

} // namespace mirelo::caption
