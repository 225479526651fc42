// The input edition's fold takes received texts as they come: any bytes, any
// column count, any switches. It must end, show every byte of a shown text
// once and in order (CR LF pairs aside), cut only between characters, and
// keep its output in proportion to its input.
//
// Input: a column count byte (signed), a switch byte (bit 0 the line-break
// rule, bit 1 join mode), a length byte and that many bytes of the display's
// last line, then texts, each a two-byte length and its bytes.
#include "suite/caption/input_fold.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::caption;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_input_fold: %s\n", what);
    std::abort();
}

struct Reader {
    const uint8_t* p;
    std::size_t left;
    uint8_t byte() { return left ? (--left, *p++) : 0; }
    std::string bytes(std::size_t n)
    {
        n = std::min(n, left);
        std::string s(reinterpret_cast<const char*>(p), n);
        p += n;
        left -= n;
        return s;
    }
};

// The pieces between CR LF pairs, as the fold cuts them.
std::vector<std::string> piecesOf(const std::string& t)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at = t.find("\r\n"); at != std::string::npos; at = t.find("\r\n", start)) {
        out.push_back(t.substr(start, at - start));
        start = at + 2;
    }
    out.push_back(t.substr(start));
    return out;
}

void checkText(ListFoldDisplay& d, const std::string& t, const InputFoldSwitches& sw)
{
    std::size_t bytesBefore = 0;
    for (const std::string& l : d.lines)
        bytesBefore += l.size();
    const std::size_t first = d.appends.size();
    appendTextToDisplay(d, t, sw);
    const std::vector<std::string> appends(d.appends.begin() + static_cast<long>(first), d.appends.end());

    if (t.size() >= kInputFoldDropBytes) {
        if (!appends.empty())
            fail("a long text was shown");
        return;
    }
    if (appends.size() > 4 * t.size() + 8)
        fail("more lines than the text has bytes");

    // Every byte once, in order; every cut between two characters of its piece.
    const std::vector<std::string> pieces = piecesOf(t);
    std::string expected;
    std::vector<bool> boundary; // per byte of expected: a character starts there
    for (const std::string& piece : pieces) {
        std::vector<bool> starts(piece.size(), false);
        for (std::size_t i = 0; i < piece.size(); i += text::charLengthAt(piece, i))
            starts[i] = true;
        expected += piece;
        boundary.insert(boundary.end(), starts.begin(), starts.end());
    }
    std::string shown;
    for (const std::string& a : appends) {
        shown += a;
        if (shown.size() > expected.size())
            fail("more bytes shown than given");
        if (shown.size() < expected.size() && !boundary[shown.size()])
            fail("a cut inside a character");
    }
    if (shown != expected)
        fail("shown bytes differ from the text");

    std::size_t bytesAfter = 0;
    for (const std::string& l : d.lines)
        bytesAfter += l.size();
    if (bytesAfter != bytesBefore + shown.size())
        fail("the display does not hold what was appended");

    // Outside join mode a line is at most N columns, one more for a
    // double-byte character crossing the limit, plus what the rule hangs on
    // it or puts before it.
    if (!sw.joinNonEmpty) {
        const int n = std::max(sw.columns, 1);
        for (const std::string& a : appends)
            if (CountDisplayColumns(a, TagRule::BackquoteSparesDoubleByte) > n + 1 + 26)
                fail("a line wider than the fold allows");
    }
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const auto sj = [](const char* s) { return text::sj(s); };
    const auto text = [](const std::string& t) {
        return std::string{static_cast<char>(t.size() >> 8), static_cast<char>(t.size() & 0xFF)} + t;
    };
    return {
        std::string("\x14\x00\x00", 3) + text(sj("あいうえおかきくけこさしすせそたちつてとなにぬねの")),
        std::string("\x04\x03\x04", 3) + sj("あい") + text(sj("、かき")) + text(sj("うえお（")) + text(sj("か")),
        std::string("\x04\x01\x00", 3) + text(sj("あい。う")) + text(sj("あ（いう")) + text("ab(cd"),
        std::string("\x02\x03\x02", 3) + sj("あ") + text(sj("（（（あ（い【[{(")),
        std::string("\x00\x03\x00", 3) + text(sj("漢字`rかんじ`s`1ab`あ")) + text("a\r\nb\rc\n\r\n"),
        std::string("\xFD\x02\x01\x81", 4) + text(std::string("\x81", 1)) + text(sj("aメib")),
        std::string("\x14\x03\x00", 3) + text(std::string(2048, 'a')) + text(std::string(2047, 'a')),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader r{data, size};
    InputFoldSwitches sw;
    sw.columns = static_cast<int8_t>(r.byte()) % 41;
    const uint8_t flags = r.byte();
    sw.lineBreakRule = flags & 1;
    sw.joinNonEmpty = flags & 2;
    const std::string last = r.bytes(r.byte());
    ListFoldDisplay d(sw.joinNonEmpty, {last});
    for (int k = 0; k < 8 && r.left > 0; ++k) {
        const std::size_t hi = r.byte();
        const std::size_t len = ((hi << 8) | r.byte()) % 2200;
        checkText(d, r.bytes(len), sw);
    }
    return 0;
}
