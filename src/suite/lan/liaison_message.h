#pragma once
// The liaison message between the operators of a team: the sender's name
// and the typed text in one datagram, and the history line a receiver
// makes of it. Every edition's liaison window speaks it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

// What travels for an empty message (no name, no text); shown as an empty
// line.
inline constexpr std::string_view kLiaisonEmpty = "$改行$"; // UTF-8
std::string liaisonEmptyText();                             // CP932

// The sender's name followed by the input's lines joined without a
// separator, "$改行$" when all of it is empty. Not enciphered.
std::string liaisonMessage(const std::string& senderName, const std::vector<std::string>& inputLines);

// A received (deciphered) text as one history line: cut at its first zero
// byte, "$改行$" as the empty line, line breaks and other control bytes as
// blanks, so that no peer can put several lines, or a half one, into the
// history.
std::string liaisonHistoryLine(std::string_view received);

// In send-to-all mode a broadcast address as sender is the own group's
// echo through another network: ignored.
bool liaisonSenderIgnored(bool sendToAll, std::string_view fromAddress);

// The most bytes a history holds; older lines give way to newer ones.
inline constexpr std::size_t kLiaisonHistoryLimit = 655360;

// How many bytes at the front of a history (paragraphs joined by CR LF)
// give way so that a line of lineBytes fits within the limit: whole
// paragraphs, the oldest first; 0 when it fits as it is.
std::size_t liaisonHistoryCut(std::string_view history, std::size_t lineBytes);

// A datagram of this many bytes or more is dropped by every receiver.
inline constexpr std::size_t kLiaisonDropBytes = 1024;

} // namespace mirelo::lan
