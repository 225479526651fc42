#pragma once
// The kana and width mappings of a reading, on CP932 bytes: katakana to
// hiragana, half width to full width, and kana to half-width katakana. All
// are tables of characters; what a table does not name passes unchanged.

#include <string>
#include <string_view>

namespace mirelo::text {

// Full-width katakana to hiragana. Katakana that CP932 has no hiragana for
// (ヴ, ヵ, ヶ) and half-width katakana stay as they are.
std::string toHiragana(std::string_view cp932);
// ASCII and half-width katakana to full width; a half-width kana followed
// by "ﾞ" or "ﾟ" becomes the one voiced or semi-voiced kana where CP932 has
// it (ｶﾞ: ガ, ﾊﾟ: パ, ｳﾞ: ヴ), else the two marks stand apart (ﾜﾞ: ワ゛).
std::string toFullWidth(std::string_view cp932);
// Hiragana and full-width katakana to half-width katakana, a voiced or
// semi-voiced kana as its kana and "ﾞ" or "ﾟ", the form the input method
// gives a reading in. Kana with no half-width form (ヮ, ヰ, ヱ, ヵ, ヶ, ゎ,
// ゐ, ゑ) stay full width, as katakana.
std::string toHalfWidthKana(std::string_view cp932);

// The mappings end at the text's first zero byte, as the mapped text of the
// locale call does, and a byte or pair that is no CP932 character becomes
// "?": what they give is always whole CP932.

} // namespace mirelo::text
