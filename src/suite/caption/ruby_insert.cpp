#include "suite/caption/ruby_insert.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <vector>

namespace mirelo::caption {

namespace {

constexpr char kTag = '`';

bool isTrail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// A lead byte takes the next byte only when that one can be a trail byte,
// so every byte below 0x40 (CR, LF, digits, the comma) stands alone and
// the walk agrees with one from the start of the text wherever it begins
// after such a byte.
std::size_t charLen(std::string_view t, std::size_t c)
{
    return text::isLeadByte(t[c]) && c + 1 < t.size() && isTrail(static_cast<unsigned char>(t[c + 1])) ? 2 : 1;
}

// The nearest position at or before pos that surely starts a character.
std::size_t syncPoint(std::string_view t, std::size_t pos)
{
    while (pos > 0 && static_cast<unsigned char>(t[pos - 1]) >= 0x40)
        --pos;
    return pos;
}

std::size_t charStartAtOrAfter(std::string_view t, std::size_t pos)
{
    std::size_t c = syncPoint(t, pos);
    while (c < pos)
        c += charLen(t, c);
    return c;
}

// The start of the character that ends at m (m > 0, m a character start).
std::size_t charBefore(std::string_view t, std::size_t m)
{
    std::size_t c = syncPoint(t, m - 1);
    while (c + charLen(t, c) < m)
        c += charLen(t, c);
    return c;
}

// Whether the occurrence at m lies inside a reading: walking on from it, a
// "`s" comes before any "`r" or line end.
bool insideReading(std::string_view t, std::size_t m)
{
    for (std::size_t c = m; c + 1 < t.size(); c += charLen(t, c)) {
        if (t[c] == '\r')
            return false;
        if (t[c] == kTag) {
            if (t[c + 1] == 'r')
                return false;
            if (t[c + 1] == 's')
                return true;
        }
    }
    return false;
}

// The first occurrence of base at a character start at or after pos.
std::size_t findBase(std::string_view t, std::size_t pos, std::string_view base)
{
    for (std::size_t c = pos; c + base.size() <= t.size(); c += charLen(t, c))
        if (t.compare(c, base.size(), base) == 0)
            return c;
    return std::string::npos;
}

} // namespace

std::string rubyMarkup(std::string_view reading)
{
    std::string m;
    m.reserve(reading.size() + 4);
    m += "`r";
    m += reading;
    m += "`s";
    return m;
}

std::size_t rubySearchStart(std::string_view displayText, int displayRows)
{
    const long long rows = std::max(0, displayRows);
    const long long length = static_cast<long long>(displayText.size());
    // The text form ends with a line break after its last line.
    std::size_t end = displayText.size();
    if (end >= 2 && displayText.substr(end - 2) == "\r\n")
        end -= 2;
    long long lastRows = 0;
    for (long long counted = 0; counted < rows; ++counted) {
        const std::size_t br = end >= 2 ? displayText.rfind("\r\n", end - 2) : std::string::npos;
        if (br == std::string::npos) {
            lastRows += static_cast<long long>(end);
            break;
        }
        lastRows += static_cast<long long>(end - (br + 2));
        end = br;
    }
    const long long start = length - 2 * (rows + 1) - lastRows;
    return start > 0 ? static_cast<std::size_t>(start) : 0;
}

RubyInsertion insertRuby(std::string_view displayText, int displayRows, std::string_view base,
                         std::string_view reading)
{
    RubyInsertion r;
    r.text.assign(displayText);
    if (base.empty())
        return r;
    std::string& t = r.text;
    const std::size_t start = rubySearchStart(t, displayRows);
    const std::string markup = rubyMarkup(reading);
    std::size_t pos = charStartAtOrAfter(t, start);
    for (;;) {
        std::size_t m = findBase(t, pos, base);
        if (m == std::string::npos)
            break;
        if (insideReading(t, m) || (m > 0 && t[charBefore(t, m)] == kTag)) {
            pos = charStartAtOrAfter(t, m + base.size());
            continue;
        }
        t.insert(m, markup);
        ++r.marked;
        // The base carried a ruby already: its old markup goes, so that the
        // new reading replaces it.
        // It is looked for within the searched rows only: what lies before
        // them stays as it is.
        if (m >= start + 2 && t[charBefore(t, m)] == 's' && t[charBefore(t, m - 1)] == kTag) {
            std::vector<std::size_t> starts;
            for (std::size_t c = charStartAtOrAfter(t, start); c + 2 <= m; c += charLen(t, c))
                starts.push_back(c);
            for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
                // The old markup stands in the base's own line: a "`s"
                // without its "`r" there is no ruby of this base, and a cut
                // across a line break would take captions with it.
                if (t[*it] == '\r' || t[*it] == '\n')
                    break;
                if (t[*it] == kTag && t[*it + 1] == 'r') {
                    t.erase(*it, m - *it);
                    m = *it;
                    break;
                }
            }
        }
        pos = m + markup.size() + base.size();
    }
    // Nothing before the searched rows changes: the texts are compared
    // from there, so that a long buffer costs no more than a short one.
    const auto from = static_cast<std::ptrdiff_t>(std::min(start, t.size()));
    const auto [a, b] = std::mismatch(t.begin() + from, t.end(), displayText.begin() + from, displayText.end());
    if (a != t.end() || b != displayText.end())
        r.firstChange = static_cast<std::size_t>(a - t.begin());
    return r;
}

} // namespace mirelo::caption
