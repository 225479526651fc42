// The settings reader takes whatever a settings file holds: a file edited
// by hand, written by another edition, or damaged. The input is the file's
// bytes. No crash and no hang, and the reader keeps its promises: lines hold
// no line end, fields stay within their limits and whole characters, the
// header decides, the reading stops only at a key that is not an integer,
// and what the writer writes reads back as written.
#include "suite/settings/key_reactions.h"
#include "suite/settings/setting_line.h"
#include "suite/settings/settings_applier.h"
#include "suite/settings/settings_file.h"
#include "display-edition/settings/display_keys.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::settings;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_settings_file: %s\n", what);
    std::abort();
}

// What a reader makes of a value that was written: up to its first colon,
// cut to the field limit without splitting a character.
std::string readBack(std::string_view written)
{
    written = written.substr(0, written.find(':'));
    return std::string(written.substr(0, text::safeCut(written, kMaxFieldBytes)));
}

// The applier's walk over the lines with the display edition's keys,
// recording what it hands over.
struct Walk final : ApplierView {
    std::span<const std::string> memo;
    std::vector<int> applied; // the keys handed over, in order
    bool header = true, stopped = false;
    std::size_t lineCount() const override { return memo.size(); }
    std::string line(std::size_t index) const override { return memo[index]; }
    void takeLines(std::span<const std::string>) override { fail("a batch where none waited"); }
    void wrongHeader() override { header = false; }
    ApplyStep command(int, const std::string&) override { return ApplyStep::NotACommand; }
    ApplyStep apply(const KeySpec& k, const std::string&) override
    {
        applied.push_back(k.key);
        return ApplyStep::Next;
    }
    void stoppedAt(std::exception_ptr) override { stopped = true; }
    void batchDropped() override { fail("a batch dropped where none came"); }
    ScreenArea screenArea() const override { return {0, 0, 1024, 768}; }
    void valueCut(const KeySpec&, const std::string&, const std::string&) override {}
};

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    const std::string h = headerLine() + "\r\n";
    return {
        h + text::sj("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）\r\n004:6:行数\r\n"),
        h + text::sj("030:未使用\r\n035:on:スクロール：加速の有無\r\n166:名前:ホスト\r\n"),
        h + "404:*example.org/a.html:c\r\n807:" + std::string(150, 'p') + ":c\r\n",
        h + "004\r\nx:1:2\r\n",
        h + "0:1:2:3:4:5:6:7:8:9:10:11:12\n5:6\r7",
        h + std::string("004:1\0:2\r\n", 10),
        h + "807:" + std::string(98, 'a') + text::sj("表") + ":c",
        " " + h + "004:6:c\r\n",
        h + h + "900:true:x\r\n\r\n",
        "\r\n\r\n\r\r\n\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string> lines = splitFileLines(bytes);
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos)
            fail("a line holds a line end");
    }
    if (splitFileLines(joinFileLines(lines)) != lines)
        fail("the written lines did not read back");

    const SettingsReading r = readSettings(bytes);
    if ((r.status == SettingsReading::Status::WrongHeader) == hasHeader(lines))
        fail("the header check disagrees with line 0");
    if (r.status == SettingsReading::Status::Read && r.entries.size() + 1 != lines.size())
        fail("a reading without a stop left out lines");
    if (r.status == SettingsReading::Status::MalformedLine) {
        if (r.badLine != r.entries.size() + 1 || r.badLine >= lines.size())
            fail("a stop elsewhere than after the entries");
        if (LineFields(lines[r.badLine]).keyIfValid())
            fail("a stop at a line with an integer key");
    }
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        const SettingEntry& e = r.entries[i];
        if (e.line != i + 1)
            fail("entries out of line order");
        if (e.value.size() > kMaxFieldBytes || e.value.find(':') != std::string::npos)
            fail("a value past its limit or holding a colon");
        const std::string_view line = lines[e.line];
        if (text::isValidCp932(line.substr(0, line.find('\0'))) && !text::isValidCp932(e.value))
            fail("a cut split a character");
    }
    if (const std::optional<std::string> name = lastValueOf(lines, "166"); name && name->size() > kMaxFieldBytes)
        fail("the own name past the field limit");

    // The applier stops where the reader stops, and hands over only keys of
    // the table.
    Walk walk;
    walk.memo = lines;
    SettingsApplier applier(mirelo::display::displayKeys(), walk, mirelo::display::kHighestAppliedKey);
    applier.applyMemo();
    if (walk.header != hasHeader(lines))
        fail("the applier's header check disagrees with the reader's");
    // The channel and the group set no control: their rows hand the value
    // to the window's reactions instead of to the form.
    std::vector<int> expected;
    for (const SettingEntry& e : r.entries)
        if (e.key >= 0 && e.key <= mirelo::display::kHighestAppliedKey)
            if (const KeySpec* k = mirelo::display::displayKeys().find(e.key);
                k && !k->reactions.has(Reaction::ChannelChosen) && !k->reactions.has(Reaction::GroupChosen))
                expected.push_back(e.key);
    // Rows that take a number (as written, or for their spinner and step)
    // convert the value in the applier: a value that is no number stops the
    // walk at its line, as the form's own conversion does, so a walk that
    // stopped has handed over the reader's keys up to there.
    const bool stoppedAtANumber = walk.stopped && walk.applied.size() <= expected.size() &&
                                  std::equal(walk.applied.begin(), walk.applied.end(), expected.begin());
    if (walk.stopped != (r.status == SettingsReading::Status::MalformedLine) && !stoppedAtANumber)
        fail("the applier stopped where the reader did not");
    if (walk.applied != expected && !stoppedAtANumber)
        fail("the applier handed over other keys than the reader's entries with a setting");

    // Every line as fields, and then as a value the writer writes.
    for (const std::string& line : lines) {
        const LineFields f(line);
        if (f.count() == 0 || f.count() > kMaxFields)
            fail("a field count out of its limits");
        for (std::size_t i = 0; i < f.count(); ++i) {
            if (f[i].size() > kMaxFieldBytes)
                fail("a field past its limit");
        }
        const std::string written = formatLine(504, line, "c");
        if (written.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            fail("a written line holds a line end or zero byte");
        const LineFields back(written);
        if (back.key() != 504 || back.value() != readBack(lineSafeText(line)))
            fail("a written value did not read back up to its colon");
        if (!line.starts_with('*') && webAddressFromValue(webAddressValue(line)) != line)
            fail("a web address changed on its way through the * form");
    }
    return 0;
}
