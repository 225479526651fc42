#pragma once
// Text search over CP932 bytes as an edit control searches its text: an
// occurrence starts on a character boundary and lies wholly inside the
// range searched.
//
// Without match case, ASCII letters and the full-width Latin letters
// (Ａ to Ｚ, ａ to ｚ) match either case; a half-width letter never
// matches a full-width one, and nothing else is folded (kana, Greek and
// Cyrillic letters stay as they are).
//
// Word characters are the ASCII letters and digits, "_", and the
// full-width Latin letters and digits. A whole-word occurrence has no word
// character on both sides of either of its edges: "ab" is a whole word in
// "x ab." and in "あab", not in "xab" or "ab_"; an occurrence that begins
// or ends with any other character (a kana, a kanji, a blank) is always
// whole at that edge.

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelo::text {

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

inline constexpr std::size_t kNotFound = std::string_view::npos;

// The first occurrence of what that starts at from or after (the next
// character boundary when from stands inside a character) and ends at or
// before to. The characters around it are read from text for the
// whole-word rule, beyond the range too. An empty what is never found.
std::size_t findInRange(std::string_view text, std::string_view what, std::size_t from, std::size_t to,
                        SearchOptions options);

// The last occurrence wholly inside [0, to): what searching forward from 0
// again and again, each time one position after the last one found,
// finally finds.
std::size_t findLastBefore(std::string_view text, std::string_view what, std::size_t to, SearchOptions options);

// Replace all, as repeated finds from 0 do it: each occurrence is replaced
// and the search goes on one position after its start, so an occurrence
// that the inserted text forms with the text after it is found too. An
// occurrence that lies wholly inside the text just inserted would be found
// again and again: the search then goes on after the inserted text.
// The new text is text[0, first) + middle + text[end, ...).
struct ReplaceAllResult {
    int count = 0;
    std::size_t first = 0; // where the first occurrence started
    std::size_t end = 0;   // the end of what was taken out of the old text
    std::string middle;    // what stands in its place; the caret after it
};
ReplaceAllResult replaceAll(std::string_view text, std::string_view what, std::string_view with,
                            SearchOptions options);

} // namespace mirelo::text
