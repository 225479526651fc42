/*
 * Builds the text of a liaison message, turns a received one into a single history line and works
 * out how much old history must go to make room. The placeholder for an empty message is written
 * by the sender's side and removed again by the receiver's.
 */
#include "suite/lan/liaison_message.h"

#include "suite/lan/ip_address.h"
#include "platform/text/cp932.h"

namespace mirelo::lan {

std::string liaisonEmptyText() { return text::sj(kLiaisonEmpty); }

std::string liaisonMessage(const std::string& senderName, const std::vector<std::string>& inputLines)
{
    std::string message = senderName;
    for (const std::string& line : inputLines)
        message += line;
    return message.empty() ? liaisonEmptyText() : message;
}

std::string liaisonHistoryLine(std::string_view received)
{
    std::string line(received.substr(0, received.find('\0')));
    if (line == liaisonEmptyText())
        return {};
    // No control byte is ever the second byte of a double-byte character.
    for (char& c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            c = ' ';
    }
    return line;
}

std::size_t liaisonHistoryCut(std::string_view history, std::size_t lineBytes)
{
    std::size_t cut = 0;
    // The 2 stands for the new line's CR LF. With 655350 bytes held and a line of 20, the sum is
    // 655372, so paragraphs go until at least 12 bytes are freed. If no line feed is left, the
    // whole rest goes.
    while (cut < history.size() && history.size() - cut + lineBytes + 2 > kLiaisonHistoryLimit) {
        const std::size_t lf = history.find('\n', cut);
        cut = lf == std::string_view::npos ? history.size() : lf + 1;
    }
    return cut;
}

bool liaisonSenderIgnored(bool sendToAll, std::string_view fromAddress)
{
    return sendToAll && IsUnicastAddress(fromAddress) == 0;
}

} // namespace mirelo::lan
