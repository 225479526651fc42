#include "suite/lan/ruby_pair.h"

#include "platform/text/cp932.h"

namespace mirelo::lan {

std::string encodeRubyPair(std::string_view base, std::string_view reading)
{
    std::string t;
    t.reserve(base.size() + 1 + reading.size());
    t += base;
    t += ',';
    t += reading;
    return t;
}

RubyPair decodeRubyPair(std::string_view text)
{
    // A comma is never the second byte of a double-byte character.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {std::string(text), {}};
    const std::string_view rest = text.substr(comma + 1);
    return {std::string(text.substr(0, comma)), std::string(rest.substr(0, rest.find(',')))};
}

RubyPartFault rubyPartFault(std::string_view part)
{
    // The receivers split at every comma byte, whatever stands before it.
    if (part.find(',') != std::string_view::npos)
        return RubyPartFault::Comma;
    // Control bytes are never the second byte of a character.
    for (const char c : part)
        if (static_cast<unsigned char>(c) < 0x20)
            return RubyPartFault::LineBreak;
    // Half a character would take the byte after it, a tag or a line
    // break of the display, for its second byte.
    if (!text::isValidCp932(part))
        return RubyPartFault::LineBreak;
    for (std::size_t c = 0; c < part.size(); c += text::charLengthAt(part, c))
        if (part[c] == '`')
            return RubyPartFault::Backquote;
    return RubyPartFault::None;
}

} // namespace mirelo::lan
