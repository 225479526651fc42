#pragma once
// The check palette's six slots as texts: what a push takes of a slot, how
// the slots close up over an empty one, where a line from an inputter goes,
// and the slot updates that monitors and linked palettes exchange. Texts
// are CP932 with CR LF between a slot's lines; nothing here knows a window.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mirelo::input::palette {

inline constexpr int kSlotCount = 6;
// What a user may type into a slot (the box's limit). Text the program puts
// there is not cut to it: the correction template alone puts the prefix,
// 253 bytes of the display and the suffix there.
inline constexpr int kSlotTextLimit = 254;
// What a slot holds at most, whoever puts the text there (a received line,
// a linked update, a memo row, an undo): its update, the digit, the comma
// and the text, then stays under the 1024 bytes the palette ports take,
// enciphered too (Base64 makes four bytes of three).
inline constexpr std::size_t kMostSlotBytes = 763;
static_assert((2 + kMostSlotBytes + 2) / 3 * 4 < 1024 && (2 + kMostSlotBytes + 1 + 2) / 3 * 4 >= 1024);
// What slot 6 may grow to by received lines once slots 1 to 5 are full.
inline constexpr std::size_t kLastSlotFill = 253;

using SlotTexts = std::array<std::string, kSlotCount>; // slot 1 first

// A slot's text written whole.
struct SlotWrite {
    int slot = 0; // 1 to 6
    std::string text;
    bool operator==(const SlotWrite&) const = default;
};

// The slots down the page: 20 pixels high on a page of at most 140, else a
// sixth of the page less 10; each 2 pixels below the one before it.
struct SlotRows {
    int height = 20;
    int top(int index) const { return index * (height + 2); } // index 0 to 5
};
SlotRows slotRows(int pageHeight);

// The text cut to kMostSlotBytes at a character boundary (a double-byte
// character or a line break is never split).
std::string boundedSlotText(const std::string& text);

// The text a push commits: the slot's lines joined by line breaks, without
// the final line break that a text moved up by packing carries.
std::string pushedText(const std::string& slotText);

// The writes, in order, of one packing pass: for k = 1 to 5, an empty slot
// k takes slot k+1's text, each of its lines followed by a line break, and
// slot k+1 is emptied. One pass closes one gap; of two adjacent empty slots
// above filled ones, one remains.
std::vector<SlotWrite> packingWrites(const SlotTexts& slots);

// Where a received line goes: the first empty slot of 1 to 5, else appended
// to slot 6's last line while slot 6 stays within kLastSlotFill bytes;
// nothing when it does not fit.
std::optional<SlotWrite> filingOf(const SlotTexts& slots, const std::string& line);

// ---- the slot updates: a digit 1 to 6, a comma and the slot's lines joined
// with no separator.
inline constexpr int kBackspaceKey = 8;
inline constexpr int kLetterAKey = 65;
// The update for the correction monitors after a key (kLetterAKey for a
// change): a slot whose first line is empty reports "●消去●" when Backspace
// emptied it, and nothing otherwise.
std::string monitorUpdate(int slot, const std::string& slotText, int key);
// The update for linked palettes.
std::string linkUpdate(int slot, const std::string& slotText);

struct SlotUpdate {
    int slot = 0;
    std::string text; // everything after the first comma
};
// A received update: nothing for an empty text, a text without a comma or a
// first character that is not a digit 1 to 6 (only that character counts).
std::optional<SlotUpdate> parseSlotUpdate(const std::string& datagram);

} // namespace mirelo::input::palette
