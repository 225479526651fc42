// Input records come from files the input edition (or any program) wrote,
// and time texts from pages and boxes typed freely. The input is a record
// file's bytes: the import makes a page of each line, and every line's
// first field and the whole input go through ParseTimeText. No crash and no
// hang, a page and a line for each record with a page time of the stamp's
// form, and a time that reads back as the same count when written.
#include "suite/slides/slide_file.h"
#include "suite/slides/slide_text_format.h"
#include "suite/slides/time_texts.h"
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
    std::fprintf(stderr, "fuzz_slide_records_import: %s\n", what);
    std::abort();
}

void checkTime(std::string_view t)
{
    const TimeTextRead r = ParseTimeText(t);
    if (r.isTime()) {
        if (r.ms < 0 || r.ms >= kDayMs)
            fail("a time outside the day");
        const TimeTextRead back = ParseTimeText(FormatTimeText(r.ms));
        if (!back.isTime() || back.ms != r.ms)
            fail("a time written that reads back as another");
    } else if (r.ms != 0) {
        fail("a failure that carries a time");
    }
    if (r.kind == TimeTextRead::Kind::Empty && !t.empty())
        fail("a text read as empty");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        text::sj("12:10:01:000,[自分],今日は良い天気です。\r\n9:5:3:7,,x\r\n,,時間なし\r\n\r\n"),
        "23:59:59:999,a,b\r\n24:00:00:000,a,b\r\n12:60:00:000\r\n12:00:00:1000,,\r\n1:2:3\r\n::::\r\n",
        "99999999999999999999:0:0:0,x,y,z\r\n0:0:0:00000000000000000001\r\n -1:0:0:0\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkTime(bytes);
    const std::vector<std::string> records = slideFileLines(bytes);
    SlideDefaultsFile d{{",,,,,,,,,,,0,0,,,,", ",,20,,,c,c,,,,", ",,r1,,,c,c,,,,", ",o0,o-20,18,,c,c,,,,"},
                        true, "----", ""};
    const SlideConversion c = ConvertInputRecord(records, d);
    if (!c.lines || c.lines->size() != 2 * records.size())
        fail("not a page and a line for each record");
    for (std::size_t i = 0; i < records.size(); ++i) {
        checkTime(SlideFieldSplit(records[i])[0]);
        const std::string& page = (*c.lines)[2 * i];
        const std::string& line = (*c.lines)[2 * i + 1];
        if (!IsPageLine(page) || IsPageLine(line))
            fail("a record's page or line of the wrong kind");
        const std::string time = PageLine::read(page).PageTime;
        const TimeTextRead::Kind kind = ParseTimeText(time).kind;
        if (time.size() < 12 || (kind != TimeTextRead::Kind::Time && kind != TimeTextRead::Kind::OutOfRange))
            fail("a page time not of the stamp's form");
        if (LineRecord::read(line).Text.empty())
            fail("a record line without text");
    }
    return 0;
}
