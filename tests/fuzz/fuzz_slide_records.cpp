// Slide records come from files edited by hand, from conversions and from
// peers. The input is a pre-roll's bytes: every line goes through the split
// and both record readers, and the pages are walked and stored back. No
// crash and no hang, and the readers keep their promises: fields within
// their limits and whole characters, the extra commas counted, text forms
// of the right kind that read back as written, and pages that store back
// into the buffer unchanged.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/slide_pre_roll_window.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_pages.h"
#include "suite/slides/slide_records.h"
#include "platform/text/cp932.h"

#include <algorithm>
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
    std::fprintf(stderr, "fuzz_slide_records: %s\n", what);
    std::abort();
}

void checkSplit(std::string_view line)
{
    const SlideFields f = SlideFieldSplit(line);
    const long commas = std::count(line.begin(), line.end(), ',');
    if (f.extraCommas != std::max(0L, commas - 19))
        fail("the extra commas miscounted");
    const bool wellFormed = text::isValidCp932(line);
    for (const std::string& field : f.fields) {
        if (field.size() > kSlideFieldBytes || field.find(',') != std::string::npos)
            fail("a field past its limit or holding a comma");
        if (wellFormed && !text::isValidCp932(field))
            fail("a cut split a character");
        const Position p = readPosition(field);
        if (p.amount.size() > field.size() || !std::string_view(field).ends_with(p.amount))
            fail("a position's amount is not the end of its field");
    }
}

// A line of exactly this many fields that a reader keeps whole.
bool plainLine(std::string_view line, long commas)
{
    if (line.find_first_of("\r\n") != std::string_view::npos)
        return false;
    if (std::count(line.begin(), line.end(), ',') != commas)
        return false;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = line.find(',', from);
        const std::size_t length = comma == std::string_view::npos ? std::string_view::npos : comma - from;
        const std::string_view field = line.substr(from, length);
        if (field.size() > kSlideFieldBytes)
            return false;
        if (comma == std::string_view::npos)
            return true;
        from = comma + 1;
    }
}

template <typename Record>
void checkRecord(std::string_view line, long commas, bool pageKind)
{
    const std::string written = Record::read(line).text();
    if (std::count(written.begin(), written.end(), ',') != commas || written.find_first_of("\r\n") != std::string::npos)
        fail("a text form of another field count, or broken over lines");
    if (IsPageLine(written) != pageKind)
        fail("a text form of the other kind");
    if (Record::read(written).text() != written)
        fail("a text form did not read back as written");
    if (plainLine(line, commas) && IsPageLine(line) == pageKind && Record::read(line).text() != line)
        fail("a plain line did not write back byte for byte");
}

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_slide_records") {}
};

// The lines of an input the window's controls read: enough to reach every
// field form, few enough for a quick run.
constexpr std::size_t kWindowLines = 16;

// A line read into the controls and composed again, twice: the second
// round gives what the first gave, of the right kind and field count.
void checkControls(display::TForm3& f, const std::string& line)
{
    f.Edit7->setText(line);
    f.ParsePageLine();
    f.ComposePageLine();
    const std::string page = f.Edit7->Text();
    if (!IsPageLine(page) || std::count(page.begin(), page.end(), ',') != 16)
        fail("a composed page line of another kind or field count");
    f.ParsePageLine();
    f.ComposePageLine();
    if (f.Edit7->Text() != page)
        fail("a page line read into the controls composed as another");

    const auto lineRound = [&f](const std::string& record) {
        f.RichEdit1->setText(slideFileText({record}));
        f.Edit1->setText("1");
        try {
            f.ParseLineRecord();
        } catch (const text::ConvertError&) {
            // An edge colour that is no number stops the reading there.
        }
        f.ComposeLineRecord();
        if (f.RichEdit1->lineCount() != 1)
            fail("composing a line record changed the holder's line count");
        return f.RichEdit1->line(0);
    };
    const std::string record = lineRound(line);
    if (IsPageLine(record) || std::count(record.begin(), record.end(), ',') != 10)
        fail("a composed line record of another kind or field count");
    if (lineRound(record) != record)
        fail("a line record read into the controls composed as another");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        text::sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,\r\n,,20,,,c,c,,,,\r\n"),
        text::sj("-表紙,stay,同じ,0,0,640,480,動画.avi,play,10,20,240,320,00:01:02:003,,,\r\n"
                 "＊-5度,r1.5,r2,18,clBlack,c,c,45,,,\r\npic.jpg,o30,o-20,,255,,,,640,480,\r\n"
                 "-2,,,,,,,,,,,,,,,,\r\n\r\n"),
        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z\r\n-x\n-y\rz",
        "-" + std::string(300, 'a') + "," + std::string(200, '\x95') + "\r\n",
        "x\r\ny\r\n-\r\n",
        "",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string> lines = slideFileLines(bytes);
    for (const std::string& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos)
            fail("a file line holds a line end");
    if (slideFileLines(slideFileText(lines)) != lines)
        fail("the file's lines did not read back");

    for (const std::string& line : lines) {
        checkSplit(line);
        checkRecord<PageLine>(line, 16, true);
        checkRecord<LineRecord>(line, 10, false);
    }
    // The line as it came, CR and LF included (a datagram is one).
    checkSplit(bytes);

    World& world = mirelo::testing::fuzzWorld<World>();
    display::TForm3& window = world.display.program->slidePreRollWindow();
    for (std::size_t i = 0; i < lines.size() && i < kWindowLines; ++i)
        checkControls(window, lines[i]);
    world.forget();

    // Walk the pages forward, storing each back as it was loaded: the
    // buffer stays as it is and the walk ends.
    VectorSlideLines buffer;
    buffer.lines = lines;
    PageSpan shown;
    int steps = 0;
    while (const std::optional<LoadedPage> page = nextPage(buffer, shown)) {
        if (page->span.start != shown.end || page->span.end <= page->span.start ||
            page->span.end > buffer.lineCount())
            fail("a next page outside the buffer or not after the shown one");
        shown = storePage(buffer, page->span, page->pageLine, page->records);
        if (shown != page->span || buffer.lines != lines)
            fail("a page stored back unchanged changed the buffer");
        if (++steps > static_cast<int>(lines.size()))
            fail("the walk forward did not end");
    }
    while (const std::optional<LoadedPage> page = previousPage(buffer, shown)) {
        if (page->span.end != shown.start || page->span.start >= page->span.end)
            fail("a previous page not before the shown one");
        shown = page->span;
        if (--steps < -1)
            fail("the walk back went further than the walk forward");
    }
    return 0;
}
