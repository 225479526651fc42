#pragma once
// What the input part's keys make of texts, the same in every edition.

#include <string>
#include <string_view>

namespace mirelo::caption {

// The most of a display selection a correction line quotes (F7).
inline constexpr std::size_t kCorrectionQuoteBytes = 253;

// The quote of a correction line: at most the first kCorrectionQuoteBytes
// bytes of the selection, cut at a character boundary, with every CR and LF
// byte dropped.
std::string correctionQuote(std::string_view selection);

} // namespace mirelo::caption
