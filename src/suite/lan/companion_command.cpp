#include "suite/lan/companion_command.h"

#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"

namespace mirelo::lan {

namespace {

// The line's own bytes made safe inside the command.
std::string commandText(const std::string& line)
{
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (text::isLeadByte(c) && i + 1 < line.size()) {
            // A double-byte character: its trail byte may be "[" or "]".
            out += line.substr(i, 2);
            ++i;
        } else if (c == '[') {
            out += "\x81\x6d"; // ［
        } else if (c == ']') {
            out += "\x81\x6e"; // ］
        } else if (c < 0x20 || c == 0x7f || text::isLeadByte(c)) {
            continue; // a control byte, or a lead byte cut off at the end
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

std::string companionCommand(const std::string& cp932Line, bool joining)
{
    const bool empty = cp932Line == emptyLineToken();
    const std::string text = empty ? std::string() : commandText(cp932Line);
    const bool lineBreak = empty || !joining;
    return "[Send(" + text + (lineBreak ? "\r\n" : "") + ")]";
}

} // namespace mirelo::lan
