#include "suite/caption/input_keys.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace mirelo::caption {

std::string correctionQuote(std::string_view selection)
{
    std::string quote(selection.substr(0, text::safeCut(selection, kCorrectionQuoteBytes)));
    std::erase_if(quote, [](char c) { return c == '\r' || c == '\n'; });
    return quote;
}

} // namespace mirelo::caption
