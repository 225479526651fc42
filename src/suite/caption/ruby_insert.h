#pragma once
// A reading put over a word already on the caption screen: every usable
// occurrence of the base text in the newest rows of the display text (the
// display buffer's lines joined by CR LF) gets the ruby tag "`r" + reading
// + "`s" in front of it, which the tagged rows draw above the base
// (tagged_rows.h). The search stays within the rows a screen can show, so
// that a word in lines long gone by is left as it was.
//
// Tags are found character by character: in CP932 the second byte of a
// double-byte character may be 0x60 (チ is 83 60), and such a byte opens no
// tag.

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelo::caption {

// The ruby tag around a reading.
std::string rubyMarkup(std::string_view reading);

// Where the search for the base starts: two bytes before the first of the
// last displayRows lines, that is the line break in front of them. A display
// with fewer lines counts the missing ones as empty, and the search then
// starts at the beginning of the text.
std::size_t rubySearchStart(std::string_view displayText, int displayRows);

struct RubyInsertion {
    std::string text;
    // Offset of the first byte that differs from the text given; npos when
    // nothing changed.
    std::size_t firstChange = std::string::npos;
    // Occurrences that got the markup.
    int marked = 0;
};

// The display text with the markup in front of every usable occurrence of
// base at or after the search start: one inside a reading (between "`r"
// and "`s" of the same row) or right after a "`" is passed over, and one
// that already carries a ruby has its old markup replaced, so a pair
// applied twice leaves one markup. An empty base changes nothing.
RubyInsertion insertRuby(std::string_view displayText, int displayRows, std::string_view base,
                         std::string_view reading);

} // namespace mirelo::caption
