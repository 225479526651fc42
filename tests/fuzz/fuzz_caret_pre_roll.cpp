// A caret pre-roll comes from disk: written in the editor or in any text
// editor. The input is the file's bytes, its first byte choosing the
// rules (templates, symbols, direction, numbering, stripped titles): the
// line classes, the page titles, the first stage and both stages. No crash
// and no hang; titles stay within their bytes and never split a
// character; every slide line has its 14 fields of at most 255 bytes, and
// only page lines begin with "-".
#include "slide-editor/caret/caret_pre_roll.h"

#include "platform/text/cp932.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_records.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::slide_editor::caret;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_caret_pre_roll: %s\n", what);
    std::abort();
}

// The page template's erase colour tells its lines from the line records,
// whose x is never that text.
constexpr const char* kPageTemplate = ",clWhite,,0,0,640,480,,,";
constexpr const char* kLineTemplates[] = {",20,20,36,clBlack,,,,,,x", ",20,r1.5,36,,c,c,,,,", ",o0,o-20,18,,c,c,,,,",
                                          ",c,,,255,,,,,,", ",,o5,,,,,,,,", ""};

CaretConversionRules rulesFrom(unsigned char choice)
{
    CaretConversionRules r;
    r.templates = {kPageTemplate, kLineTemplates[choice % 6], kLineTemplates[(choice / 6) % 6],
                   kLineTemplates[(choice / 2) % 6]};
    const char* colours[] = {"255", "", "-1", "clRed"};
    for (std::size_t i = 0; i < r.symbols.size(); ++i)
        r.symbols[i] = {colours[(i + choice) % 4], i % 3 ? "36" : ""};
    r.horizontalContinuation = choice & 1;
    r.numberTitles = choice & 2;
    r.pageLineMark = choice & 4 ? "----" : std::string(300, '-');
    r.stripRubyFromTitles = choice & 8;
    return r;
}

void checkSlideLines(const std::vector<std::string>& lines)
{
    if (!lines.empty() && !slides::IsPageLine(lines.front()))
        fail("a slide pre-roll that does not open with a page");
    for (const std::string& l : lines) {
        std::size_t commas = 0;
        for (const char c : l)
            commas += c == ',';
        if (commas != 13)
            fail("a slide line of another field count");
        const slides::SlideFields f = slides::SlideFieldSplit(l);
        for (const std::string& field : f.fields)
            if (field.size() > slides::kSlideFieldBytes)
                fail("a field longer than a reader keeps");
        const bool page = f[1] == "clWhite";
        if (slides::IsPageLine(l) != page)
            fail("a line record that reads as a page line, or the other way");
    }
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string(1, '\0') + text::sj("/,00:00:01:000\r\n^今日[きょう]は、,3\r\n"),
        "\x05" + text::sj("前\r\n/\r\n今日^明日[あした]\r\n<-メモ,ルビ\r\n$設定$,1,2\r\n/x\r\n]\r\n"),
        "\x0a" + text::sj("/\r\n^コーヒー[こーひー]ゾタ,12\r\n\r\n/,,t\r\nabc[def,-1\r\na,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"),
        std::string("\x0f/\r\n\x82^\x81[\x83]\x83") + ",\x81\r\n/\r\n" + std::string(400, '^') + "\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const CaretConversionRules rules = rulesFrom(data[0]);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> lines = slides::slideFileLines(bytes);

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const CaretLineClass c = classifyCaretLine(lines[n]);
        if (c == CaretLineClass::PageSeparator && !opensIndexPage(lines[n]))
            fail("a separator the index would not open");
        if (!opensIndexPage(lines[n]))
            continue;
        const std::string title = caretPageTitle(lines, n);
        if (title.size() > kCaretTitleBytes || text::safeCut(title, kCaretTitleBytes) != title.size())
            fail("a title beyond its bytes or cut inside a character");
        if (StripRubyForTitle(title).size() > title.size())
            fail("a stripped title longer than the title");
    }

    const CaretTextConversion text = ConvertCaretToText(lines, rules.stripRubyFromTitles);
    for (const std::string& l : text.lines)
        if (slides::SlideFieldSplit(l).extraCommas != 0 && l.find(text::sj("ルビ")) == std::string::npos)
            fail("a cut piece of more than 20 fields");

    const CaretSlideConversion slide = convertCaretToSlide(lines, rules);
    if (slide.caretExtraCommas != text.extraCommas)
        fail("the two roads count other commas");
    if (slide.lines)
        checkSlideLines(*slide.lines);
    return 0;
}
