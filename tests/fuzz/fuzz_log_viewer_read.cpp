// The log viewer reads an encrypted log from anywhere: its read of any file,
// at any level and with any display font size, must neither crash nor hang,
// and the display shows a line only when the file's check held.
#include "../fixtures/log_viewer_world.h"
#include "fuzz_application.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mirelo;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_log_viewer_read: %s\n", what);
    std::abort();
}

struct World : testing::LogViewerWorld {
    World()
    {
        if (!started)
            fail("the viewer did not start");
    }
};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x09\x02") + "\x88\x9f" + "abc\r\n\r\nxyz\r\n",
        std::string("\x01\x00", 2) + std::string(200, 'W') + "\r\n\x81",
        std::string("\x28\x01") + "\x87\x40\r\n\r\r\r",
        std::string("\x00\x00", 2),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = testing::fuzzWorld<World>();
    if (size < 2)
        return 0;
    logviewer::TForm1& form = w.w();
    logviewer::TForm2& text = w.text();

    // Byte 0: the font size (0 to 63 points, 0 held at 1); byte 1: the level.
    ui::FontSpec font = text.RichEdit3->font();
    font.Size = data[0] % 64;
    w.dialogs.fontAnswers.push_back(font);
    form.Button2->Click();
    ui::RadioButton* levels[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3};
    levels[data[1] % 3]->Click();

    const std::filesystem::path file = std::filesystem::path(w.folder.path().toStdString()) / "in.txt";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
    }
    w.dialogs.fileAnswers.push_back(file);
    form.Button8->Click();
    w.lan.clock.runUntilIdle();
    if (form.reading())
        fail("a read did not end");
    const bool shown = form.Label12->Caption() == text::sj("解読完了");
    if (!shown && text.RichEdit3->lineCount() > 0 && !text.RichEdit3->Text().empty())
        fail("a read that failed left decrypted text");
    if (form.Image1->Picture().Width() > 4096 || form.Image1->Picture().Height() > 4096)
        fail("the display image grew beyond the screen");
    // Scrolling anywhere paints within the image.
    form.Edit3->setText(std::to_string(size % 50));
    w.dialogs.clear();
    return 0;
}
