// A caret pre-roll comes from disk, written anywhere; its SAMI export and
// its page times come from its separator lines. The input's first byte
// splits it: the rest is the pre-roll's lines for the SAMI writer, and the
// same bytes drive the page-time arithmetic (time texts, sums, the run's
// steps and corrected times with random anchors). No crash, no hang; every
// caption line is free of markup but the writer's own "<br>", every start
// line is the writer's, and every interval and time stays in its bounds.
#include "slide-editor/caret/sami.h"

#include "suite/slides/auto_run.h"
#include "suite/slides/slide_file.h"
#include "suite/slides/time_texts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::slide_editor::caret;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_sami: %s\n", what);
    std::abort();
}

bool isStartLine(std::string_view l)
{
    constexpr std::string_view head = "<SYNC Start=";
    constexpr std::string_view tail = "><P Class=JPCC >";
    if (!l.starts_with(head) || !l.ends_with(tail) || l.size() == head.size() + tail.size())
        return false;
    for (const char c : l.substr(head.size(), l.size() - head.size() - tail.size()))
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A caption line: its text, with "<", ">" and "&" only in references.
void checkCaption(std::string_view l)
{
    if (!l.ends_with("<br>"))
        fail("a caption line without its break");
    const std::string_view text = l.substr(0, l.size() - 4);
    if (text.size() > kSamiFieldBytes * 5)
        fail("a caption longer than its field allows");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            if (i + 1 >= text.size())
                fail("a caption ending in half a character");
            ++i;
            continue;
        }
        if (c == '<' || c == '>')
            fail("markup in a caption");
        if (c == '&') {
            const std::string_view rest = text.substr(i);
            if (!rest.starts_with("&lt;") && !rest.starts_with("&gt;") && !rest.starts_with("&amp;"))
                fail("a bare ampersand in a caption");
        }
    }
}

void checkSami(const std::vector<std::string>& caret)
{
    const SamiExport e = samiLines(caret);
    const std::vector<std::string>& head = samiHeadLines();
    if (e.lines.size() < head.size() + 3 || e.lines.size() > head.size() + 3 + caret.size())
        fail("a file of the wrong length");
    for (std::size_t i = 0; i < head.size(); ++i)
        if (e.lines[i] != head[i])
            fail("the head changed");
    const std::size_t end = e.lines.size() - 3;
    if (e.lines[end] != "" || e.lines[end + 1] != "</Body>" || e.lines[end + 2] != "</SAMI>")
        fail("the end changed");
    for (std::size_t i = head.size(); i < end; ++i)
        if (!isStartLine(e.lines[i]))
            checkCaption(e.lines[i]);
    if (e.untimedPages < 0 || e.extraCommas < 0)
        fail("a negative count");
}

std::int32_t word(const std::uint8_t* d, std::size_t n, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | (at + i < n ? d[at + i] : 0);
    std::int32_t s;
    std::memcpy(&s, &v, sizeof s);
    return s;
}

void checkTimes(const std::uint8_t* data, std::size_t size, std::string_view text)
{
    const slides::TimeTextRead r = slides::ParseTimeText(text);
    if (r.isTime() && (r.ms < 0 || r.ms >= slides::kDayMs))
        fail("a time outside the day");
    const std::int64_t delta = static_cast<std::int64_t>(word(data, size, 1)) * 1000;
    for (const std::int32_t highest : {slides::kDayMs - 1, slides::kDayMs}) {
        const std::optional<std::string> moved = slides::addToTimeText(text, delta, highest);
        if (moved.has_value() != r.isTime())
            fail("a sum of no time");
        if (moved) {
            const slides::TimeTextRead back = slides::ParseTimeText(*moved);
            const bool dayEnd = highest == slides::kDayMs && *moved == "24:00:00:000";
            if (!dayEnd && (!back.isTime() || back.ms > highest))
                fail("a sum beyond its bound");
        }
    }
    slides::RunTiming timing;
    timing.clockMode = size > 5 && (data[5] & 1);
    timing.delayMs = slides::delayMsFromSeconds(word(data, size, 6) / 1000.0);
    timing.stretch = slides::stretchFromSecondsPerHour(word(data, size, 10));
    const slides::RunAnchors anchors{word(data, size, 14), word(data, size, 18)};
    const std::int32_t now = word(data, size, 22);
    const std::int32_t next = r.isTime() ? r.ms : word(data, size, 26);
    const slides::RunStep step = slides::nextRunStep(timing, anchors, next, now);
    if (step.kind == slides::RunStep::Kind::Interval &&
        (step.intervalMs < slides::kShortestStepMs || step.intervalMs > slides::kLongestStepMs))
        fail("an interval out of bounds");
    const std::int32_t corrected = slides::correctedItemTime(timing, anchors, now);
    if (corrected < 0 || corrected >= slides::kDayMs)
        fail("a corrected time outside the day");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = slides::slideFileLines(size > 0 ? bytes.substr(1) : bytes);
    checkSami(lines);
    // Each line also as a separator's time and as a time text alone.
    std::vector<std::string> separators;
    for (const std::string& l : lines) {
        separators.push_back("/," + l);
        checkTimes(data, size, l);
    }
    checkSami(separators);
    return 0;
}
