// The ruby insertion and the ruby port. Half of the inputs go to the pure
// insertion: a display text, the number of rows, a base and a reading cut
// out of the input, checked against what it must keep (nothing before the
// search start changes; no mark, no change; a mark takes no byte of the
// text outside the rubies away). The other half are datagrams
// from a member to one display edition's ruby port, with the cipher, the
// ruby switch and send-to-all switched by the first byte: no crash, no
// hang, and the display box keeps its lines' count.
#include "fuzz_pieces.h"
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/ruby_sender_window.h"
#include "suite/caption/ruby_insert.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;

namespace {

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_ruby")
    {
        testing::setMembers(display, {{kSenderAddress, false}});
        display.w().CheckBox46->setChecked(true);
        for (const char* line : {"入力部と入力部", "`rよみ`s入力部チs", "本文"})
            display.w().ShowReceivedText(text::sj(line));
        lan.clock.advance(60000);
    }
    display::TF_rubi& ruby() { return display.program->rubySenderWindow(); }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

// The character walk of the tagged rows: a lead byte takes the next byte
// only when that one can be a trail byte.
std::size_t charLen(std::string_view t, std::size_t c)
{
    if (!text::isLeadByte(t[c]) || c + 1 >= t.size())
        return 1;
    const auto b = static_cast<unsigned char>(t[c + 1]);
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC) ? 2 : 1;
}

bool tagAt(std::string_view t, std::size_t c, char kind) { return t[c] == '`' && c + 1 < t.size() && t[c + 1] == kind; }

// The text without its ruby markups ("`r", the reading, "`s"); nothing when
// its markups are not well formed (a "`r" left open at the end of its line,
// a second "`r" inside a reading, a "`s" that closes nothing).
std::optional<std::string> withoutRubies(std::string_view t)
{
    std::string out;
    bool inReading = false;
    for (std::size_t c = 0; c < t.size(); c += charLen(t, c)) {
        const bool lineEnd = t[c] == '\r' || t[c] == '\n';
        if (tagAt(t, c, 'r')) {
            if (inReading)
                return std::nullopt;
            inReading = true;
        } else if (tagAt(t, c, 's')) {
            if (!inReading)
                return std::nullopt;
            inReading = false;
            ++c; // the "s" with its "`"
            continue;
        } else if (lineEnd && inReading) {
            return std::nullopt;
        }
        if (!inReading)
            out.append(t.substr(c, charLen(t, c)));
    }
    if (inReading)
        return std::nullopt;
    return out;
}

// What a sender lets through: whole characters, no backquote, no line break.
bool plainPart(std::string_view p) { return p.find_first_of("`\r\n") == std::string_view::npos && text::isValidCp932(p); }

void fuzzInsertion(const uint8_t* data, size_t size, World& w)
{
    // rows -8 .. 247: none, fewer than the text has, more than it has.
    const int rows = size > 1 ? static_cast<int>(data[1]) - 8 : 6;
    const std::vector<std::string> p =
        testing::piecesOf(std::string_view(reinterpret_cast<const char*>(data) + 2, size > 2 ? size - 2 : 0), 4);
    const std::string& displayText = p[0];
    const caption::RubyInsertion r = caption::insertRuby(displayText, rows, p[1], p[2]);
    const std::size_t start = caption::rubySearchStart(displayText, rows);
    if (start > displayText.size())
        w.fail("the search starts beyond the text");
    if (r.marked == 0 && r.text != displayText)
        w.fail("the text changed without a mark");
    if (r.firstChange != std::string::npos && r.firstChange + 2 < start)
        w.fail("a change before the search start");
    // A mark (and the old reading it replaces) takes no byte of the text
    // away: outside the rubies the text stays as it was. Held to the
    // parts a sender lets through and to a display text as the display
    // holds one: whole characters (received lines are cleaned) and whole
    // markups.
    if (!plainPart(p[1]) || !plainPart(p[2]) || !text::isValidCp932(displayText))
        return;
    if (const std::optional<std::string> before = withoutRubies(displayText)) {
        const std::optional<std::string> after = withoutRubies(r.text);
        if (!after || *after != *before)
            w.fail("a ruby mark took bytes of the text away");
    }
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    using text::sj;
    const std::string ff(1, '\xFF');
    return {
        std::string("\x00\x0E", 2) + sj("上の入力部\r\n入力部と入力部\r\n") + ff + sj("入力部") + ff + sj("よみ"),
        std::string("\x00\x09", 2) + sj("`rにゅう`s入力部チs\r\n") + ff + sj("入力部") + ff + sj("いりょく"),
        std::string("\x00\x00", 2) + sj("`r入力部`s\r\n`red") + ff + "red" + ff + "x",
        std::string("\x01\x00", 2) + sj("入力部,にゅうりょくぶ"),
        std::string("\x03\x00", 2) + sj("入力部"),
        std::string("\x05\x00", 2) + sj(",よみ"),
        std::string("\x09\x00", 2) + sj("入力部,よ,み"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    if (size == 0)
        return 0;
    const unsigned char first = data[0];
    if ((first & 1) == 0) {
        fuzzInsertion(data, size, w);
        return 0;
    }
    display::Tvesk2e& main = w.display.w();
    w.clearNowAndThen();
    main.CheckBox42->setChecked((first & 2) != 0);
    main.CheckBox46->setChecked((first & 4) == 0);
    main.CheckBox73->setChecked((first & 8) != 0);
    const int lines = main.RichEdit2->lineCount();
    const std::string d(reinterpret_cast<const char*>(data) + 2, size > 2 ? size - 2 : 0);
    if (!d.empty())
        w.send(w.ruby().NMUDP1->LocalPort(), d);
    w.lan.clock.runUntilIdle();
    w.forget();
    if (main.RichEdit2->lineCount() != lines)
        w.fail("a ruby changed the number of display lines");
    return 0;
}
