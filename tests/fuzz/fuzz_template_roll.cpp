// The template pre-roll's roll file: each input is a file loaded into a
// roll, replacing or appended line by line, then F1 pressed a few times
// with the options of the first byte and the caret of the second. No crash,
// no hang; a replacing load holds the file's bytes exactly, an append
// adds what the file's lines make, a save writes the roll's bytes, and the
// roll never holds more than the load and the keys could give it.
#include "fuzz_application.h"
#include "fuzz_input_edition.h"

#include "input-edition/tool_windows/template_pre_roll_window.h"
#include "input-edition/tool_windows/template_roll.h"
#include "platform/sys/program_files.h"
#include "platform/values/virtual_key_codes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_template_roll";

[[noreturn]] void fail(const char* what) { fuzzFail(kTarget, what); }

struct World : FuzzedInputEdition {
    World() : FuzzedInputEdition(kTarget, {"192.168.1.10/24"})
    {
        input::Tvesk2e& w = mainWindow();
        w.CheckBox19->setChecked(false);
        w.CheckBox22->setChecked(false); // nothing to the LAN
    }
    std::filesystem::path file(const char* name) const { return std::filesystem::path(folder.path().toStdString()) / name; }
};

World& world() { return fuzzWorld<World>(); }

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00\x00", 2) + "a\r\nb\r\n<-c\r\n`@\r\n",
        std::string("\x01\x03", 2) + "x\r\n\r\ny",
        std::string("\x1e\x05", 2) + "\x82\xa0\x82\xa2\r\n\x82\xa4",
        std::string("\x0c\xff", 2) + std::string(1100, 'a') + "\r\n`@",
        std::string("\x10\x01", 2) + "\r\n\r\n\r\n",
        std::string("\x00\x00", 2) + "\r\r\n\n\x82",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& wd = world();
    if (size < 2)
        return 0;
    const unsigned char options = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    input::TForm11& f = wd.program->templatePreRollWindow();
    const int k = options & 1 ? 1 : 0;
    ui::RichEdit& roll = *f.rollBox(k);
    f.CheckBox17->setChecked(false);
    f.CheckBox14->setChecked(false);
    roll.setText("before");
    f.CheckBox1->setChecked((options & 2) != 0);
    {
        std::ofstream out(wd.file("roll.txt"), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    if (!f.LoadRollFile(k, wd.file("roll.txt")))
        fail("a file of the folder could not be loaded");
    if (!(options & 2) && roll.Text() != bytes)
        fail("a replacing load did not keep the file's bytes");
    // Lone CR or LF bytes break rows of their own in the box: the lines
    // are the file's CR LF lines only without them.
    const auto loneBreak = [&] {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const bool pair = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            if (pair)
                ++i;
            else if (bytes[i] == '\r' || bytes[i] == '\n')
                return true;
        }
        return false;
    };
    if ((options & 2) && !loneBreak()) {
        std::string expected = "before\r\n";
        for (const std::string& l : input::roll::fileLines(bytes))
            expected += l + "\r\n";
        if (roll.Text() != expected) {
            if (std::getenv("MIRELO_FUZZ_DEBUG")) {
                for (char c : bytes)
                    std::fprintf(stderr, "%02x ", static_cast<unsigned char>(c));
                std::fprintf(stderr, "\n");
                for (char c : roll.Text())
                    std::fprintf(stderr, "%02x ", static_cast<unsigned char>(c));
                std::fprintf(stderr, "\n");
            }
            fail("an append added more or less than the file's lines");
        }
    }
    const std::size_t loaded = roll.Text().size();

    f.CheckBox3->setChecked((options & 4) != 0);
    f.CheckBox2->setChecked((options & 8) != 0);
    f.CheckBox22->setChecked((options & 16) != 0);
    if (k == 0)
        f.CheckBox17->setChecked((options & 32) != 0);
    f.Edit1->setText(options & 64 ? "x" : "1");
    const int caret = static_cast<int>(data[1]) % (static_cast<int>(loaded) + 1);
    roll.setSelStart(caret);
    roll.setSelLength(0);
    for (int i = 0; i < 3; ++i) {
        try {
            int key = ui::kVkF1;
            roll.OnKeyDown(key, {});
        } catch (const text::ConvertError&) {
        }
    }
    wd.lan.clock.runUntilIdle();
    // At most the line breaks the step puts in (a new first line).
    if (roll.Text().size() > loaded + 6)
        fail("F1 grew the roll");
    if (roll.SelStart() < 0 || roll.SelStart() + roll.SelLength() > static_cast<int>(roll.Text().size()))
        fail("the selection left the text");
    if (!f.SaveRollFile(k, wd.file("saved.txt")))
        fail("the roll could not be saved");
    const sys::FileRead saved = sys::readWholeFile(wd.file("saved.txt"), input::roll::kRollFileReadLimit);
    if (!saved.ok() || saved.bytes != roll.Text())
        fail("the save is not the roll's bytes");
    wd.lan.lan.clearSent();
    wd.services.dialogs.clear();
    wd.mainWindow().RichEdit2->clear();
    return 0;
}
