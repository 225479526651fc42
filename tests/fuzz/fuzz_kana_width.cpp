// The reading's kana and width mappings over any bytes: no crash, whole
// CP932 out, no more than the locale call's buffer of twice the text, and
// each mapping done once is done (a second run changes nothing).
#include "platform/text/cp932.h"
#include "platform/text/kana_width.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_kana_width: %s\n", what);
    std::abort();
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        text::sj("ｶﾞｷﾞﾊﾟﾋﾟｳﾞﾜﾞﾞﾟ"),
        text::sj("ヴヵヶヽヾアイウエオ"),
        text::sj("かんじ漢字ABC abc~\\"),
        std::string("\x81\x0A\x82\xA0\x85\x40\xFD\xFE\xFF\x80\xA0", 11),
        std::string("ab\0\xB6\xDE", 5),
        text::sj("｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰ"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::string head = in.substr(0, in.find('\0'));
    const std::string full = text::toFullWidth(in);
    const std::string hira = text::toHiragana(in);
    const std::string half = text::toHalfWidthKana(in);
    for (const std::string* out : {&full, &hira, &half}) {
        if (!text::isValidCp932(*out))
            fail("the mapping gave broken CP932");
        if (out->size() > 2 * head.size())
            fail("the mapping outgrew twice the text");
        if (out->find('\0') != std::string::npos)
            fail("the mapping went past the first zero");
    }
    if (text::toHiragana(hira) != hira)
        fail("hiragana mapped again changed");
    if (text::isValidCp932(head)) {
        if (text::toFullWidth(full) != full)
            fail("full width mapped again changed");
        if (hira.size() != head.size())
            fail("hiragana changed the length of whole CP932");
        if (half.size() > head.size())
            fail("half-width kana grew");
        if (text::toHalfWidthKana(half) != half)
            fail("half-width kana mapped again changed");
    }
    return 0;
}
