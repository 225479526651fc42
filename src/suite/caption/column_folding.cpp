// Column folding of caption text and the line-break rule of the display
// lines.
#include "suite/caption/column_folding.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::caption {

using text::sj;

namespace {

struct ScanResult {
    std::size_t bytes = 0;
    int columns = 0;
};

// The one column scan behind the counters of both folds; they differ only
// in what a backquote before a double-byte character does.
ScanResult scanColumns(const std::string& t, int limit, bool stopEarly, TagRule rule)
{
    const std::size_t n = t.size();
    bool counting = true;
    int count = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = t[i];
        if (c == '`' && i + 1 < n && t[i + 1] == 'r') {
            counting = false;
            i += 2;
            continue;
        }
        if (c == '`' && i + 1 < n && t[i + 1] == 's') {
            counting = true;
            i += 2;
            continue;
        }
        if (!counting) {
            // Ruby text is passed character by character, so that a trail
            // byte that happens to be a backquote never ends the ruby.
            i += text::charLengthAt(t, i);
            continue;
        }
        if (text::isLeadByte(c)) {
            count += 2;
            i += 2;
        } else if (c == '`') {
            if (rule == TagRule::BackquoteSparesDoubleByte && i + 1 < n && text::isLeadByte(t[i + 1])) {
                i += 1; // the character after it is counted on its own
                continue;
            }
            i += 2; // a tag: the backquote and its byte count nothing
            continue;
        } else {
            count += 1;
            i += 1;
        }
        if (stopEarly && count >= limit)
            return {std::min(i, n), count};
    }
    return {n, count};
}

// The head that one fold step cuts off the rest: up to the break, but never
// ending in the lead byte of a character cut in two.
std::size_t headLength(const std::string& rest, int limit)
{
    std::size_t k = static_cast<std::size_t>(ColumnBreakPosition(rest, limit));
    if (k > 0 && text::isLeadByte(rest[k - 1]) && !text::isTrailByteAt(rest, k - 1))
        --k;
    return k;
}

// A plain list of lines, none of which breaks into rows.
class VectorLines final : public DisplayLines {
public:
    explicit VectorLines(std::vector<std::string>& v) : v_(v) {}
    int count() const override { return static_cast<int>(v_.size()); }
    std::string line(int i) const override { return v_[static_cast<std::size_t>(i)]; }
    void setLine(int i, const std::string& s) override { v_[static_cast<std::size_t>(i)] = s; }
    void deleteLine(int i) override { v_.erase(v_.begin() + i); }

private:
    std::vector<std::string>& v_;
};

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// Whether the line ends in the character p (a whole character, not the
// trail byte of one and the next byte).
bool endsWithChar(const std::string& s, const std::string& p)
{
    if (s.size() < p.size() || s.compare(s.size() - p.size(), p.size(), p) != 0)
        return false;
    return !text::isTrailByteAt(s, s.size() - p.size());
}

} // namespace

void applyKinsoku(DisplayLines& lines, int displayRows)
{
    // A move is two writes, and the first may break the lines into rows
    // anew (a full row passes the character on to the next row, a longer
    // line gains a row): the second therefore works on the rows as the
    // first left them and takes out the copy that stands next to the break.
    // Rows filled from the left always have one there, so no character is
    // lost or doubled; where the row has no room, the text stays as it was.
    const std::vector<std::string>& starts = kinsokuLineStart();
    const std::vector<std::string>& ends = kinsokuLineEnd();
    for (int k = std::max(1, lines.count() - displayRows); k < lines.count() - 1; ++k) {
        // Full-width starts first, then half-width ones: the table's order.
        for (const std::string& ch : starts) {
            if (k >= lines.count())
                break;
            if (!startsWith(lines.line(k), ch))
                continue;
            lines.setLine(k - 1, lines.line(k - 1) + ch);
            const std::string now = lines.line(k);
            if (startsWith(now, ch))
                lines.setLine(k, now.substr(ch.size()));
            if (lines.line(k).empty()) {
                lines.deleteLine(k);
                if (k < lines.count() && lines.line(k).empty())
                    lines.deleteLine(k);
            }
        }
        if (k >= lines.count() - 1)
            break;
        for (const std::string& ch : ends) {
            if (!endsWithChar(lines.line(k), ch))
                continue;
            // The copy goes in first: taking the character off first could
            // pull the next row's head up behind it.
            lines.setLine(k + 1, ch + lines.line(k + 1));
            const std::string now = lines.line(k);
            if (endsWithChar(now, ch))
                lines.setLine(k, now.substr(0, now.size() - ch.size()));
        }
    }
}

int ColumnBreakPosition(const std::string& text, int limit, TagRule rule)
{
    return static_cast<int>(scanColumns(text, limit, true, rule).bytes);
}

int CountColumnsUpTo(const std::string& text, int limit)
{
    return scanColumns(text, limit, true, TagRule::BackquoteTakesNextByte).columns;
}

int CountDisplayColumns(const std::string& text, TagRule rule) { return scanColumns(text, 0, false, rule).columns; }

std::vector<std::string> foldPieces(const std::string& lastLine, const std::string& text, int n, bool joinNonEmpty)
{
    // A count below 1 would never let the rest shrink below it.
    n = std::max(n, 1);
    std::vector<std::string> pieces;
    std::string rest = text;
    if (joinNonEmpty) {
        const std::string joined = lastLine + text;
        if (static_cast<std::size_t>(ColumnBreakPosition(joined, n)) >= joined.size()) {
            pieces.push_back(text);
            return pieces;
        }
        const int used = CountColumnsUpTo(lastLine, n);
        if (used < n) {
            const std::size_t k = headLength(rest, n - used);
            pieces.push_back(rest.substr(0, k));
            rest.erase(0, k);
        }
        pieces.emplace_back();
    }
    do {
        const std::size_t k = headLength(rest, n);
        pieces.push_back(rest.substr(0, k));
        rest.erase(0, k);
        if (k == 0 && !rest.empty()) {
            // Only a lone lead byte can stop the head at nothing; it goes
            // whole so the fold ends.
            pieces.back() = rest;
            rest.clear();
        }
        if (joinNonEmpty && CountDisplayColumns(rest) >= n)
            pieces.emplace_back();
    } while (CountDisplayColumns(rest) >= n);
    if (rest.empty())
        return pieces;
    if (joinNonEmpty)
        pieces.emplace_back();
    pieces.push_back(rest);
    return pieces;
}

const std::vector<std::string>& kinsokuLineStart()
{
    static const std::vector<std::string> chars = {sj("。"), sj("、"), sj("）"), sj("】"), sj("？"), sj("！"),
                                                   ".",      ",",      ")",      "?",      "!"};
    return chars;
}

const std::vector<std::string>& kinsokuLineEnd()
{
    static const std::vector<std::string> chars = {sj("（"), sj("【"), "("};
    return chars;
}

void applyKinsoku(std::vector<std::string>& lines, int displayRows)
{
    VectorLines l{lines};
    applyKinsoku(l, displayRows);
}

} // namespace mirelo::caption
