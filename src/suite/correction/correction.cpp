#include "suite/correction/correction.h"

#include "suite/caption/ruby_insert.h"
#include "suite/lan/comm_cipher.h"

#include <array>
#include <vector>

namespace mirelo::correction {

using text::sj;

Bytes encodeCorrectionNotice(const CorrectionNotice& n)
{
    return n.oldText + "," + n.newText + "," + (n.telop ? "true" : "false") + "," + text::intToStr(n.position) +
           "," + text::intToStr(n.colour);
}

SendRefusal checkOutgoing(const CorrectionNotice& n, std::size_t wireBytes)
{
    if (n.oldText.find(',') != Bytes::npos || n.newText.find(',') != Bytes::npos)
        return SendRefusal::Comma;
    if (wireBytes >= kNoticeLimit)
        return SendRefusal::TooLong;
    return SendRefusal::None;
}

namespace {

// The first five fields; the rest of the text after the fifth comma is
// ignored, missing fields are empty.
std::array<Bytes, 5> noticeFields(std::string_view text)
{
    std::array<Bytes, 5> f;
    std::size_t at = 0;
    for (std::size_t i = 0; i < f.size() && at <= text.size(); ++i) {
        const std::size_t comma = text.find(',', at);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        f[i] = Bytes(text.substr(at, end - at));
        if (comma == std::string_view::npos)
            break;
        at = comma + 1;
    }
    return f;
}

std::optional<int> decimal(const Bytes& field)
{
    try {
        return text::strToInt(field);
    } catch (const text::ConvertError&) {
        return std::nullopt;
    }
}

} // namespace

ReceivedCorrection decodeCorrectionNotice(std::string_view text)
{
    const std::array<Bytes, 5> f = noticeFields(text);
    ReceivedCorrection r;
    const std::optional<int> position = decimal(f[3]);
    if (!position) {
        r.dropped = DropReason::BadPosition;
        return r;
    }
    const std::optional<int> colour = decimal(f[4]);
    if (!colour) {
        r.dropped = DropReason::BadColour;
        return r;
    }
    r.notice.oldText = lan::SanitizeReceivedText(f[0]);
    r.notice.newText = lan::SanitizeReceivedText(f[1]);
    r.notice.telop = f[2] == "true";
    r.notice.position = *position >= 0 && *position < kPositionCount ? *position : kLastOccurrence;
    r.notice.colour = *colour >= 0 && *colour < kColourCount ? *colour : 0;
    return r;
}

const char* dropReasonText(DropReason r)
{
    switch (r) {
    case DropReason::BadPosition: return "訂正の位置が整数ではありません";
    case DropReason::BadColour: return "訂正の色が整数ではありません";
    case DropReason::None: break;
    }
    return "";
}

Bytes replacementText(std::string_view newText, int colour)
{
    if (colour < 0 || colour >= kNoColour)
        return Bytes(newText);
    return "`" + text::intToStr(colour + 1) + Bytes(newText) + "`0";
}

namespace {

// Whether a text ends with a single-byte "`", which makes the next
// character a tag's digit.
bool endsWithTag(std::string_view t)
{
    return !t.empty() && t.back() == '`' && !text::isTrailByteAt(t, t.size() - 1);
}

// The first occurrence at a character start at or after pos (pos itself a
// character start), walking the characters; afterTag tells whether the
// character before pos is a "`" and, with the match, whether the match's.
std::size_t findFrom(std::string_view t, std::size_t pos, std::string_view old, bool& afterTag)
{
    for (std::size_t c = pos; c + old.size() <= t.size();) {
        if (t.compare(c, old.size(), old) == 0)
            return c;
        const std::size_t n = text::charLengthAt(t, c);
        afterTag = n == 1 && t[c] == '`';
        c += n;
    }
    return std::string::npos;
}

} // namespace

AppliedCorrection applyCorrection(std::string_view displayText, int displayRows, std::string_view oldText,
                                  std::string_view newText, int position, int colour)
{
    AppliedCorrection out;
    // The scan starts at the line break before the last rows (a CR, so a
    // character start), or at the text's beginning. A match at offset 0 or
    // 1 is a match like any other.
    out.start = caption::rubySearchStart(displayText, displayRows);
    out.tail = Bytes(displayText.substr(out.start));
    if (oldText.empty())
        return out;
    const Bytes r = replacementText(newText, colour);
    const bool oldEndsWithTag = endsWithTag(oldText), rEndsWithTag = endsWithTag(r);
    std::size_t s = 0;
    const std::size_t at0 = out.start;
    bool afterTag = at0 > 0 && displayText[at0 - 1] == '`' && !(at0 >= 2 && text::isLeadByte(displayText[at0 - 2]));
    // The latest occurrences, newest first.
    std::array<std::size_t, 5> latest;
    latest.fill(std::string::npos);
    Bytes& t = out.tail;
    for (;;) {
        const std::size_t p = findFrom(t, s, oldText, afterTag);
        if (p == std::string::npos)
            break;
        if (afterTag) {
            s = p + oldText.size();
            afterTag = oldEndsWithTag;
            continue;
        }
        if (position == kEveryOccurrence) {
            t.replace(p, oldText.size(), r);
            out.firstChange = std::min(out.firstChange, at0 + p);
            ++out.replaced;
            s = p + r.size();
            afterTag = rEndsWithTag;
            continue;
        }
        for (std::size_t i = latest.size() - 1; i > 0; --i)
            latest[i] = latest[i - 1];
        latest[0] = p;
        s = p + oldText.size();
        afterTag = oldEndsWithTag;
    }
    if (position >= 1 && position <= static_cast<int>(latest.size())) {
        const std::size_t at = latest[static_cast<std::size_t>(position - 1)];
        if (at != std::string::npos) {
            t.replace(at, oldText.size(), r);
            out.firstChange = at0 + at;
            out.replaced = 1;
        }
    }
    return out;
}

Bytes correctionTelopText(std::string_view oldText, std::string_view newText)
{
    return sj("訂正：「") + Bytes(oldText) + sj("」→「") + Bytes(newText) + sj("」");
}

} // namespace mirelo::correction
