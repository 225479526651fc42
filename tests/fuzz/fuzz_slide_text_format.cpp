// A text-format pre-roll comes from disk: written by this window or by the
// slide editor, or any plain manuscript. The input is the file's bytes: the
// load's routing, its settings block and the conversion, then the save of
// what was converted and the load of that again. No crash and no hang;
// every line a converted page holds is a page line or a line record of its
// fields; the page count survives a save and a load. The slide editor's
// reading of the same body keeps the same shape.
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_text_format.h"
#include "platform/text/cp932.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::slides;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_slide_text_format: %s\n", what);
    std::abort();
}

int pagesOf(const std::vector<std::string>& lines)
{
    int pages = 0;
    for (const std::string& l : lines)
        pages += IsPageLine(l);
    return pages;
}

void checkConverted(const std::vector<std::string>& lines, std::size_t bodyLines)
{
    if (lines.size() > 2 * bodyLines)
        fail("more lines than the body could make");
    if (!lines.empty() && !IsPageLine(lines.front()))
        fail("a converted pre-roll that does not open with a page");
    for (const std::string& l : lines) {
        std::size_t commas = 0;
        for (const char c : l)
            commas += c == ',';
        if (commas != 13)
            fail("a converted line of another field count");
        if (SlideFieldSplit(l)[0].empty())
            fail("a converted line without its first field");
    }
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        text::sj(",10:00:00:000\r\nこんにちは\r\nルビ行,ルビ\r\n\r\n二頁目,,255\r\n"),
        text::sj("$設定$,1403,／\r\n$設定$,1999\r\n／\r\nあ\r\n\r\nい\r\n／,12:00:00:000\r\n-う,o0\r\n"),
        text::sj("$設定$,1401,on\r\n$設定$,1402,**\r\n$設定$,1999\r\n\r\n一\r\n\r\n\r\n二\r\n$設定$,x\r\n"),
        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v\r\n\r\n,\r\n$\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RoutedPreRoll routed = routePreRollLines(slideFileLines(bytes));
    SlideDefaultsFile d{{",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"},
                        false, "----", ""};
    const FormatSettingsRead settings = ReadFormatSettings(routed.settings, {});
    if (settings.applied)
        d = *settings.applied;
    for (const bool over : {true, false}) {
        const SlideConversion c = ConvertTextToSlide(routed.body, d, over);
        if (!c.lines)
            continue;
        checkConverted(*c.lines, routed.body.size());
        // Saved as a text-format pre-roll and loaded again with the same
        // defaults: the same pages.
        const std::vector<std::string> saved = textFormatPreRoll(d, *c.lines, {2026, 1, 2, {3, 4, 5, 6}});
        const RoutedPreRoll again = routePreRollLines(saved);
        if (again.body.size() != c.lines->size() + 1)
            fail("a saved body line read back as a settings line");
        const FormatSettingsRead savedSettings = ReadFormatSettings(again.settings, {});
        if (!savedSettings.applied || savedSettings.badNumber)
            fail("a saved block that does not read back");
        const SlideConversion back = ConvertTextToSlide(again.body, *savedSettings.applied, over);
        // Forms no file can carry: a mark that begins with "$" reads as a
        // settings line, and a text that is the mark itself as a page break.
        if (c.lines->empty() || (!d.pageBreakMark.empty() && d.pageBreakMark.front() == '$'))
            continue;
        bool textIsMark = false;
        for (const std::string& l : *c.lines)
            textIsMark = textIsMark || (!IsPageLine(l) && SlideFieldSplit(l)[0] == d.pageBreakMark);
        if (textIsMark)
            continue;
        if (!back.lines || pagesOf(*back.lines) != pagesOf(*c.lines) || back.lines->size() != c.lines->size())
            fail("a saved pre-roll that loads as other pages");
    }
    // The slide editor's reading of the same body ("変換読込"): titles from
    // the separator lines, continued pieces and its symbol table.
    for (const bool across : {true, false}) {
        TextToSlideRules editor;
        editor.title = TextToSlideRules::Title::SeparatorField;
        editor.continuation = across;
        FormatSymbols symbols;
        for (std::size_t i = 0; i < symbols.size(); ++i)
            symbols[i] = {i % 2 ? "255" : "-1", i % 3 ? "36" : ""};
        editor.symbols = symbols;
        const SlideConversion c = ConvertTextToSlide(routed.body, d, editor);
        if (c.lines)
            checkConverted(*c.lines, routed.body.size());
    }
    return 0;
}
