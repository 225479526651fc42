// The slide defaults file comes from disk, written by this window, by the
// slide editor or by hand. The input is a file's bytes: its lines go through
// the reader, and what it applies through the writer and the reader again.
// No crash and no hang, values within their slot, whole characters, the
// help page's reports bounded, and a block written from what was read
// reads back as the same written fields.
#include "suite/slides/slide_defaults_file.h"
#include "suite/slides/slide_file.h"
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
    std::fprintf(stderr, "fuzz_slide_defaults: %s\n", what);
    std::abort();
}

void checkTemplate(const std::string& t, std::size_t fields, bool wellFormed)
{
    const SlideFields f = SlideFieldSplit(t);
    std::size_t commas = 0;
    for (const char c : t)
        commas += c == ',';
    if (commas != fields - 1)
        fail("a template of another field count");
    for (const std::string& field : f.fields)
        if (field.size() > kSettingValueBytes || (wellFormed && !text::isValidCp932(field)))
            fail("a value past its slot or cut inside a character");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const SlideDefaultsFile fresh{
        {",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"}, false, "----", ""};
    return {
        slideFileText(WriteFormatSettings(fresh)),
        text::sj("$設定$,1999,,\r\n"),
        text::sj("$設定$,1411,3,エディタ\r\n$設定$,1103,24,a,b,c\r\n$設定$,1103\r\n$設定$,1999\r\n$設定$,x\r\n"),
        text::sj("$設定$,$10,1\r\n$設定$,-1999,,\r\nふつう\r\n\r\n$設定$,1401,on\r\n$設定$,1999"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = slideFileLines(bytes);
    std::size_t reports = 0;
    const FormatSettingsRead r = ReadFormatSettings(lines, [&](const std::string& line) {
        ++reports;
        if (line.size() > 3 * kSettingValueBytes + 64)
            fail("a report longer than its three fields");
    });
    if (reports > kUnusedLineReports)
        fail("more reports than the bound");

    // As the slide editor reads: its own keys converted where it needs an
    // integer, an apply at every 1999 line, a pass before every line.
    std::size_t passes = 0;
    std::size_t applies = 0;
    FormatSettingsReading editor;
    editor.pass = [&] { ++passes; };
    editor.extraKey = [](int number, const std::string& value) {
        if (value.size() > kSettingValueBytes)
            fail("an extra key's value past its slot");
        if ((number >= 1411 && number <= 1418) || (number >= 1901 && number <= 1905))
            (void)text::strToInt(value);
    };
    editor.applyAt1999 = [&](const SlideDefaultsFile&) { ++applies; };
    const FormatSettingsRead e = ReadFormatSettings(lines, editor);
    if (passes > lines.size() || (!e.badNumber && passes != lines.size()))
        fail("a pass count other than the lines read");
    std::size_t applyLines = 0;
    for (std::size_t i = 0; i < passes; ++i) {
        const std::string_view l = lines[i];
        const std::size_t a = l.find(',');
        const std::size_t b = a == std::string_view::npos ? a : l.find(',', a + 1);
        if (a != std::string_view::npos)
            applyLines += text::strToIntDef(l.substr(a + 1, b == std::string_view::npos ? b : b - a - 1), 0) == 1999;
    }
    if (applies > applyLines)
        fail("more applies than 1999 lines");
    if (!r.applied)
        return 0;
    const bool wellFormed = text::isValidCp932(bytes);
    const SlideDefaultsFile& d = *r.applied;
    checkTemplate(d.templates.page, 14, wellFormed);
    for (const std::string* t : {&d.templates.firstLine, &d.templates.addedLine, &d.templates.rubyLine})
        checkTemplate(*t, 11, wellFormed);
    for (const std::string* mark : {&d.pageLineMark, &d.pageBreakMark})
        if (mark->size() > kSettingValueBytes || mark->find(',') != std::string::npos)
            fail("a mark past its slot or holding a comma");

    // What the writer writes of them comes back from the reader.
    const std::vector<std::string> block = WriteFormatSettings(d);
    if (block.size() != 48)
        fail("a block of another line count");
    const FormatSettingsRead back = ReadFormatSettings(block, {});
    if (!back.applied || back.badNumber)
        fail("a written block that does not read back");
    if (back.applied->numberTitles != d.numberTitles || back.applied->pageLineMark != d.pageLineMark ||
        back.applied->pageBreakMark != d.pageBreakMark)
        fail("a switch or a mark that does not come back");
    const SlideFields first = SlideFieldSplit(d.templates.firstLine);
    const SlideFields firstBack = SlideFieldSplit(back.applied->templates.firstLine);
    for (const std::size_t field : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 10u})
        if (first[field] != firstBack[field])
            fail("a written field of the first-line default that does not come back");
    return 0;
}
