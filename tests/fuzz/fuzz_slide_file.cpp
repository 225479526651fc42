// A slide page file from anywhere (a file edited by hand, a peer's pages):
// the input is read as the file's bytes, and every page is drawn by the
// page drawing engine on a bounded display of its own, with a program
// folder that holds a bitmap, a JPEG, a picture too large and a video. No
// crash, no hang, no growth: the display keeps its size, the carried values
// and the video's rectangle stay inside their bounds, the window places
// asked for stay on the desktop, and a number that is no number stops only
// its page.
#include "fuzz_application.h"

#include "suite/slides/slide_engine.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_pages.h"
#include "platform/text/cp932.h"

#include "../fixtures/fake_slide_target.h"

#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::slides;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_slide_file: %s\n", what);
    std::abort();
}

// Lines drawn of one input: enough for every field form, few enough for a
// quick run (a line may draw a text of 255 bytes in a font of 1000 points).
constexpr std::size_t kLinesDrawn = 24;
constexpr int kDisplayWidth = 160;
constexpr int kDisplayHeight = 120;

struct World {
    World()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
        target.folder = folder.path().toStdString();
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.save(QString::fromStdString((target.folder / "a.bmp").string()), "BMP");
        img.save(QString::fromStdString((target.folder / "b.jpg").string()), "JPEG");
        std::ofstream(target.folder / "v.avi", std::ios::binary) << "RIFF....AVI LIST";
        // A bitmap whose header claims 16000 x 16000.
        std::string big = "BM";
        const auto put = [&big](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                big.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        put(118, 4), put(0, 4), put(54, 4), put(40, 4), put(16000, 4), put(16000, 4), put(1, 2), put(24, 2);
        for (int i = 0; i < 6; ++i)
            put(0, 4);
        big.append(64, '\x7f');
        std::ofstream(target.folder / "big.bmp", std::ios::binary) << big;
    }
    QTemporaryDir folder;
    testing::FakeSlideTarget target{kDisplayWidth, kDisplayHeight};
    SlideEngine engine{target};
};

void checkBounds(const World& w)
{
    const testing::FakeSlideTarget& t = w.target;
    if (t.display.Width() != kDisplayWidth || t.display.Height() != kDisplayHeight)
        fail("the display changed its size");
    if (t.background.Width() > 16 || t.background.Height() > 16 || t.linePreview.Width() > 16)
        fail("a picture held more than the folder's pictures");
    const LineCarry& c = w.engine.Carry;
    if (std::abs(c.CarryX) > kMostTextPlace || std::abs(c.CarryY) > kMostTextPlace)
        fail("a carried place beyond the bound");
    if (c.CarrySize < kLeastPageFontSize || c.CarrySize > kMostPageFontSize)
        fail("a carried size beyond the bound");
    if (c.CarryEdgeWidth < 0 || c.CarryEdgeWidth > kMostEdgeWidth)
        fail("a carried edge beyond the bound");
    const media::DisplayRect& r = w.engine.VideoRect;
    for (const int v : {r.left, r.top, r.width, r.height})
        if (v < 0 || v > 10 * kMostVideoValue)
            fail("a video rectangle beyond the bound");
    const auto within = [](const std::optional<int>& v, int least, int most) {
        return !v || (*v >= least && *v <= most);
    };
    for (const WindowPlace& p : t.places)
        if (!within(p.left, -1024, 1024) || !within(p.top, -768, 768) || !within(p.width, 0, 1024) ||
            !within(p.height, 0, 768))
            fail("a window place beyond the desktop");
    if (t.messages.size() > 100000 || t.boxes.size() > 100000 || t.places.size() > 100000)
        fail("the records grow without end");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        text::sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,\r\n,,20,,,c,c,,,,\r\n"),
        text::sj("-表紙,255,a.bmp,0,0,640,480,v.avi,play,10,20,240,320,00:01:02:003,,,\r\n"
                 "＊-5度,r1.5,r2,18,clBlack,c,c,45,,,\r\nb.jpg,o30,o-20,,255,,,,640,480,\r\n"
                 "縁,10,10,36,16777215,0,3,j,,,ＭＳ 明朝\r\n-2,stay,同じ,,,,,v.avi,pause,,,,,,,,\r\n"
                 "x,c,c,,,,,,,,\r\n-3,,big.bmp,,,,,,stop,,,,,,,,\r\nbig.bmp,1,1,,,,,,10,10,\r\n"),
        "-,,,2000000000,-2000000000,2000000000,2000000000,,,,,,,,,,\r\nx,r1e300,o-1e300,1000,,0,1000,"
        "2147483647,,,\r\nx,2147483647,-2147483648,-5,,,,,,,\r\nb.jpg,0,0,,,,,,2000000000,2000000000,\r\n",
        "-,clWhite,../a.bmp,,,,,/v.avi,prev,,,,,,,,\r\nb.jpg,1,1,,,,,,1,\r\nx,q,,,,,,,,,\r\n",
        "",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    World& w = testing::fuzzWorld<World>();

    VectorSlideLines buffer;
    buffer.lines = slideFileLines(bytes);
    PageSpan shown;
    std::size_t drawn = 0;
    int pages = 0;
    while (const std::optional<LoadedPage> page = nextPage(buffer, shown)) {
        if (++pages > buffer.lineCount())
            fail("the walk over the pages did not end");
        shown = page->span;
        std::vector<std::string> records = page->records;
        if (drawn >= kLinesDrawn)
            records.clear();
        else if (records.size() > kLinesDrawn - drawn)
            records.resize(kLinesDrawn - drawn);
        drawn += records.size();
        try {
            w.engine.ApplyPageLine(page->pageLine);
            w.engine.DrawPageLines(records);
        } catch (const text::ConvertError&) {
            // A number that is no number stops its page.
        } catch (const ui::FileError&) {
            // A picture that cannot be decoded likewise.
        }
        checkBounds(w);
    }
    // The engine keeps nothing of an input but what the next page carries.
    w.target.messages.clear();
    w.target.boxes.clear();
    w.target.places.clear();
    w.target.marks.clear();
    w.target.fake.calls.clear();
    return 0;
}
