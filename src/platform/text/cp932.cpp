/*
 * Converts between CP932 and UTF-8 through iconv, steps through CP932 text by whole characters,
 * and parses and splits text. The conversions share two long-lived descriptors, one per direction,
 * and QString goes through UTF-8 both ways. The walking functions start from a known character
 * boundary and add up character lengths, because a trail byte can have the same value as a lead
 * byte or an ASCII letter.
 */
#include "platform/text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace mirelo::text {

namespace {

// One iconv descriptor per direction, opened on first use. The program is
// single-threaded; iconv state is reset before every conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts in; on a sequence the target cannot hold (or an invalid input
    // sequence) writes replacement and skips skipBytes(in) input bytes.
    template <typename Skip>
    std::string run(std::string_view in, std::string_view replacement, Skip skipBytes)
    {
        std::string out;
        if (!ok())
            return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Four times the input is a working size, not a limit: on E2BIG the loop has already
        // appended the output so far and goes round again with the whole buffer free.
        std::vector<char> buf(in.size() * 4 + 16);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buf.data();
            size_t dstLeft = buf.size();
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf.data(), static_cast<size_t>(dst - buf.data()));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG)
                    continue;
                // EILSEQ or EINVAL: replace one input character and go on.
                size_t skip = std::min(srcLeft, skipBytes(std::string_view(src, srcLeft)));
                // At least one byte is dropped on each conversion error, so the loop ends.
                if (skip == 0)
                    skip = 1;
                src += skip;
                srcLeft -= skip;
                out.append(replacement);
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

// The length is judged from the first byte alone: 0xE3 gives 3, a stray continuation byte (0x80 to
// 0xBF) gives 1. It is cut to the bytes left, and s must not be empty.
size_t utf8SeqLen(std::string_view s)
{
    const unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (c >= 0x80 && c < 0xC0)
        n = 1;
    return std::min(n, s.size());
}

size_t cp932SeqLen(std::string_view s)
{
    return (s.size() >= 2 && isLeadByte(s[0])) ? 2 : 1;
}

Converter& toUtf8Conv()
{
    static Converter c("UTF-8", "CP932");
    return c;
}
Converter& fromUtf8Conv()
{
    static Converter c("CP932", "UTF-8");
    return c;
}

} // namespace

// Gives 0 at or past the end, so a loop that adds this to its position must test the position
// first.
std::size_t charLengthAt(std::string_view s, std::size_t pos)
{
    if (pos >= s.size())
        return 0;
    return (isLeadByte(s[pos]) && pos + 1 < s.size()) ? 2 : 1;
}

std::size_t boxCharLengthAt(std::string_view s, std::size_t pos)
{
    if (pos + 1 < s.size() && s[pos] == '\r' && s[pos + 1] == '\n')
        return 2;
    return charLengthAt(s, pos);
}

std::size_t boxCharStart(std::string_view s, std::size_t pos)
{
    pos = std::min(pos, s.size());
    // rfind includes the position it is given, hence pos - 1; at 0 that would wrap round and
    // search the whole text.
    const std::size_t lf = pos == 0 ? std::string_view::npos : s.rfind('\n', pos - 1);
    std::size_t i = lf == std::string_view::npos ? 0 : lf + 1;
    while (i < pos) {
        const std::size_t n = boxCharLengthAt(s, i);
        // With the text a, CR, LF, b and pos 2, the walk reaches 1, finds a step of two bytes to 3
        // and returns 1.
        if (i + n > pos)
            return i;
        i += n;
    }
    return pos;
}

// The walk lands on pos when a character starts there and jumps over it when pos is a second byte.
// A pos past the end gives false.
bool isTrailByteAt(std::string_view s, std::size_t pos)
{
    std::size_t i = 0;
    while (i < pos && i < s.size())
        i += charLengthAt(s, i);
    return i > pos;
}

std::size_t safeCut(std::string_view s, std::size_t maxBytes)
{
    if (maxBytes >= s.size())
        return s.size();
    std::size_t i = 0;
    while (i < maxBytes) {
        std::size_t n = charLengthAt(s, i);
        if (i + n > maxBytes)
            break;
        i += n;
    }
    return i;
}

std::size_t charCount(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += charLengthAt(s, i))
        ++n;
    return n;
}

std::string toUtf8(std::string_view cp932)
{
    return toUtf8Conv().run(cp932, "\xEF\xBF\xBD", cp932SeqLen);
}

Bytes sj(std::string_view utf8)
{
    return fromUtf8Conv().run(utf8, "?", utf8SeqLen);
}

QString toQString(std::string_view cp932)
{
    const std::string u = toUtf8(cp932);
    return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

Bytes fromQString(const QString& s)
{
    const QByteArray u = s.toUtf8();
    return sj(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

bool isValidCp932(std::string_view cp932)
{
    bool ok = true;
    // The converted text is thrown away. The skip callback is called just for a sequence that
    // failed, so it serves as the error signal.
    toUtf8Conv().run(cp932, "", [&](std::string_view rest) {
        ok = false;
        return cp932SeqLen(rest);
    });
    return ok;
}

ConvertError::ConvertError(const Bytes& offending)
    : std::runtime_error("not an integer"), message_("'" + offending + "'" + sj(" は整数ではありません"))
{
}

namespace {
// Writes out only on success. The sign comes before the prefix, so "-$10" is -16, and a sign or
// prefix with no digit after it fails.
bool parseInt(std::string_view s, int& out)
{
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * base + d;
        // Stopping here keeps v far below the long long limit however many digits follow; the
        // range tests for each base come after the sign is applied.
        if (v > 0x100000000LL)
            return false;
    }
    if (neg)
        v = -v;
    if (base == 10 && (v < INT_MIN || v > INT_MAX))
        return false;
    // Hexadecimal covers the full 32-bit pattern, so "$FFFFFFFF" gives -1.
    if (base == 16 && v > 0xFFFFFFFFLL)
        return false;
    out = static_cast<int>(static_cast<unsigned int>(v));
    if (base == 10)
        out = static_cast<int>(v);
    return true;
}
} // namespace

int strToInt(std::string_view s)
{
    int v = 0;
    if (!parseInt(s, v))
        throw ConvertError(Bytes(s));
    return v;
}

int strToIntDef(std::string_view s, int fallback)
{
    int v = 0;
    return parseInt(s, v) ? v : fallback;
}

Bytes intToStr(long long v) { return std::to_string(v); }

std::vector<Bytes> splitFields(std::string_view s, char separator)
{
    std::vector<Bytes> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = s.find(separator, start);
        // What follows the last separator is a field too: "a," split at the comma gives "a" and an
        // empty field.
        if (p == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, p - start));
        start = p + 1;
    }
}

} // namespace mirelo::text
