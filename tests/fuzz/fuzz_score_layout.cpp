// A result layout file (".tt1") is a file a user may have edited or found
// anywhere: the input is read whole into the format window's boxes, as
// "読込" reads it. No crash and no hang; the boxes hold the file's lines (up
// to the 127th, or the first three when the window size is no number),
// and nothing read makes a field or the backdrop larger than the sheet's
// bounds.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/scoreboard/score_page.h"
#include "suite/slides/slide_file.h"
#include "platform/text/cp932.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_score_layout: %s\n", what);
    std::abort();
}

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_score_layout")
    {
        display.w().Button75->Click();
        display.dialogs.clear();
    }
};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    std::vector<std::string> lines = {text::sj("試合結果（４名ブロック）背景.jpg"), "640", "480", text::sj("ＭＳ Ｐゴシック"),
                                      "-2147483640"};
    for (int i = 5; i < 127; ++i)
        lines.push_back(std::to_string(i * 3));
    std::string whole = slides::slideFileText(lines);
    return {
        whole,
        text::sj("背景.bmp\r\nabc\r\n480\r\nx\r\n"),
        "a\r\n8193\r\n-5\r\n\r\n\r\n99999\r\n-99999\r\n0\r\n",
        whole + whole,
        "",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    World& world = mirelo::testing::fuzzWorld<World>();
    const std::filesystem::path file = testing::folderOf(world.display) / "fuzz.tt1";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    display::TFtabletennis2& format = world.display.program->scoreFormatWindow();
    display::TFtabletennis1& sheet = world.display.program->scoreSheetWindow();
    world.display.dialogs.fileAnswers = {file};
    format.Button63->Click();

    std::vector<std::string> lines = slides::slideFileLines(bytes);
    lines.resize(127);
    const std::vector<ui::Edit*> boxes = format.layoutBoxes();
    if (boxes.size() != 127)
        fail("not 127 boxes");
    // The background is sized before line 4 is read: a size that is no
    // number, or none the sheet takes, ends the reading there.
    const auto side = [](const ui::Edit* box) {
        if (!display::scoreboard::IsIntegerText(box->Text()))
            return false;
        const int v = text::strToInt(box->Text());
        return v >= 1 && v <= 8192;
    };
    const bool sized = side(boxes[1]) && side(boxes[2]);
    for (std::size_t i = 0; i < (sized ? 127U : 3U); ++i)
        if (boxes[i]->Text() != lines[i])
            fail("a box does not hold its line");
    for (const ui::Edit* f : sheet.ScoreFields)
        if (f->Width() > 8192 || f->Left() > 32767 || f->Left() < -32767 || f->Top() > 32767 ||
            f->Top() < -32767 || f->font().Size > 400 || f->font().Size < 1)
            fail("a field beyond the sheet's bounds");
    if (sheet.Image3->Width() > 8192 || sheet.Image3->Height() > 8192)
        fail("a backdrop beyond its bounds");
    world.forget();
    return 0;
}
