/*
 * Works out, as plain text, what the six palette slots should hold and what their datagrams say.
 * packingWrites and filingOf change nothing themselves: they return SlotWrite values, numbered
 * from 1, which the caller applies in order. linesOf underlies packing and both outgoing updates,
 * so its handling of the final line break shapes all of them.
 */
#include "input-edition/tool_windows/check_palette_slots.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <string_view>

namespace mirelo::input::palette {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool endsWithCrLf(std::string_view t) { return t.size() >= 2 && t.substr(t.size() - 2) == kCrLf; }

// The lines as the slot box holds them: a final line break opens no line.
std::vector<std::string> linesOf(std::string_view t)
{
    std::vector<std::string> out;
    // An empty text has no lines, while a lone CR LF has one empty line; "a\r\n\r\n" gives "a" and
    // an empty line.
    if (t.empty())
        return out;
    if (endsWithCrLf(t))
        t.remove_suffix(2);
    for (std::size_t at = 0;;) {
        const std::size_t crlf = t.find(kCrLf, at);
        out.emplace_back(t.substr(at, crlf == std::string_view::npos ? std::string_view::npos : crlf - at));
        if (crlf == std::string_view::npos)
            return out;
        at = crlf + 2;
    }
}

std::string joined(std::string_view t)
{
    std::string out;
    for (const std::string& line : linesOf(t))
        out += line;
    return out;
}

std::string header(int slot) { return std::string(1, static_cast<char>('0' + slot)) + ","; }

} // namespace

// A page of 140 gives rows of 20, one of 141 gives (141 - 10) / 6 = 21.
SlotRows slotRows(int pageHeight) { return {pageHeight <= 140 ? 20 : (pageHeight - 10) / kSlotCount}; }

std::string boundedSlotText(const std::string& text)
{
    if (text.size() <= kMostSlotBytes)
        return text;
    return text.substr(0, text::boxCharStart(text, kMostSlotBytes));
}

std::string pushedText(const std::string& slotText)
{
    return endsWithCrLf(slotText) ? slotText.substr(0, slotText.size() - 2) : slotText;
}

std::vector<SlotWrite> packingWrites(const SlotTexts& slots)
{
    // The pass works on a copy because each move opens the next gap. With A, empty, C, D, slot 3's
    // C goes to slot 2, then D to slot 3. A text already moved gains no second break, since
    // linesOf drops the final one.
    SlotTexts s = slots;
    std::vector<SlotWrite> writes;
    for (int k = 0; k + 1 < kSlotCount; ++k) {
        const auto here = static_cast<std::size_t>(k);
        if (!s[here].empty())
            continue;
        std::string moved;
        for (const std::string& line : linesOf(s[here + 1]))
            moved += line + std::string(kCrLf);
        s[here] = moved;
        s[here + 1].clear();
        writes.push_back({k + 1, moved});
        writes.push_back({k + 2, {}});
    }
    return writes;
}

std::optional<SlotWrite> filingOf(const SlotTexts& slots, const std::string& line)
{
    for (int k = 0; k + 1 < kSlotCount; ++k)
        if (slots[static_cast<std::size_t>(k)].empty())
            return SlotWrite{k + 1, line};
    const std::string& last = slots.back();
    // With 250 bytes in slot 6, a line of 3 still fits and one of 4 does not.
    if (last.size() + line.size() > kLastSlotFill)
        return std::nullopt;
    // At the end of the last line, before a final line break.
    std::string text = last;
    // "ab\r\n" and the line "c" become "abc\r\n".
    text.insert(endsWithCrLf(text) ? text.size() - 2 : text.size(), line);
    return SlotWrite{kSlotCount, text};
}

std::string monitorUpdate(int slot, const std::string& slotText, int key)
{
    const std::vector<std::string> lines = linesOf(slotText);
    if (lines.empty() || lines.front().empty())
        return header(slot) + (key == kBackspaceKey ? text::sj("●消去●") : std::string());
    return header(slot) + joined(slotText);
}

std::string linkUpdate(int slot, const std::string& slotText) { return header(slot) + joined(slotText); }

std::optional<SlotUpdate> parseSlotUpdate(const std::string& datagram)
{
    // An empty datagram has no comma and leaves here, so front() below has a character to read.
    const std::size_t comma = datagram.find(',');
    if (comma == std::string::npos || comma == 0)
        return std::nullopt;
    const char digit = datagram.front();
    if (digit < '1' || digit > '0' + kSlotCount)
        return std::nullopt;
    return SlotUpdate{digit - '0', datagram.substr(comma + 1)};
}

} // namespace mirelo::input::palette
