// A result page comes from a page file edited by hand: its 31 lines are
// read into the sheet and the format boxes, and the page is composed again.
// No crash and no hang; the composed page keeps its shape (a page line of
// 17 fields, 30 records of 11 that never open a page), composing what was
// read back gives the same lines, and nothing the page says makes a field
// or the backdrop larger than the sheet's bounds.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/scoreboard/score_page.h"
#include "suite/slides/slide_file.h"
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
namespace sb = mirelo::display::scoreboard;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_score_page: %s\n", what);
    std::abort();
}

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_score_page")
    {
        display.w().Button75->Click();
        display.dialogs.clear();
    }
};

void checkShape(const std::vector<std::string>& page)
{
    if (page.size() != static_cast<std::size_t>(sb::kScoreLinesPerPage))
        fail("a composed page of another length");
    if (!slides::IsPageLine(page[0]) || std::count(page[0].begin(), page[0].end(), ',') != 16)
        fail("a page line of another kind or field count");
    for (std::size_t k = 1; k < page.size(); ++k)
        if (slides::IsPageLine(page[k]) || std::count(page[k].begin(), page[k].end(), ',') != 10 ||
            page[k].find_first_of("\r\n") != std::string::npos)
            fail("a record of another kind or field count");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    std::string blank = slides::slideFileText(sb::scoreTemplatePage());
    std::string odd = blank;
    odd.replace(odd.find("288"), 3, "-99999");
    odd.replace(odd.find("640"), 3, "abc");
    return {
        blank,
        odd,
        text::sj("-\r\n-,,../x.jpg,0,0,9000,100000,,,,\r\nx,1,2,0,clRed,,,,,,\r\n"),
        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z\r\n",
        "",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = slides::slideFileLines(bytes);
    lines.resize(std::min<std::size_t>(lines.size(), sb::kScoreLinesPerPage));

    const sb::ScorePageRead read = sb::readScorePage(lines);
    const std::vector<std::string> composed = sb::ComposeScorePage(read.page);
    checkShape(composed);
    if (sb::ComposeScorePage(sb::readScorePage(composed).page) != composed)
        fail("a composed page read back composed as another");

    World& world = mirelo::testing::fuzzWorld<World>();
    display::TFtabletennis1& sheet = world.display.program->scoreSheetWindow();
    sheet.Memo1->setText(slides::slideFileText(lines));
    sheet.LoadScorePage();
    sheet.ComposeScorePage();
    checkShape(sheet.Memo1->lines());
    for (const ui::Edit* f : sheet.ScoreFields)
        if (f->Width() > 8192 || f->Left() > 32767 || f->Left() < -32767 || f->font().Size > 400 ||
            f->font().Size < 1)
            fail("a field beyond the sheet's bounds");
    if (sheet.Image3->Width() > 8192 || sheet.Image3->Height() > 8192)
        fail("a backdrop beyond its bounds");
    world.display.dialogs.clear();
    world.forget();
    return 0;
}
