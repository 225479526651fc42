#pragma once
// The texts of the internet window, as pure functions over CP932 bytes:
// its address list file, the entries of the list, the scan and member-list
// messages, the form of the online list and the three replies it reads
// from the web server. Everything that comes from outside goes through
// here first.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::input::internet {

using Bytes = std::string;

// A received field, a name or an address part is held in a 100-byte slot.
inline constexpr std::size_t kFieldMaxBytes = 99;
// A datagram of the probe or echo port from this size on is not read.
inline constexpr int kDatagramDropAt = 1024;
// A message of more fields than this is not split further.
inline constexpr std::size_t kMaxFields = 9;
// The found list keeps its newest lines: any host can add to it.
inline constexpr std::size_t kFoundListMaxLines = 1000;
// An address list file is a few hundred lines; a bigger file is not ours.
inline constexpr std::size_t kAddressFileMaxBytes = 1024 * 1024;

// The first kFieldMaxBytes bytes of a field, never splitting a character.
Bytes cutField(std::string_view field);
// A received text split at every comma, each field cut; the count is the
// text's own (callers compare it with kMaxFields).
std::vector<Bytes> receivedFields(std::string_view text);

// An address list entry: a name, one comma, an address.
struct Entry {
    Bytes name, address;
};
// 0 split into out (each part cut to kFieldMaxBytes); 1 more than one
// comma; 2 no comma. out is left as it was unless the result is 0.
int splitNameAddress(std::string_view entry, Entry& out);

// ".ip2": one entry a line, CR LF after each; lines are kept as they are.
std::vector<Bytes> readAddressFile(std::string_view bytes);
Bytes writeAddressFile(const std::vector<Bytes>& lines);

// Probe-port scan request and answer; echo-port member-list request and
// answer.
Bytes scanRequest(int channel, int group, std::string_view name, std::string_view address);
Bytes scanAnswer(int channel, int group, std::string_view name, std::string_view globalAddress);
Bytes memberListRequest(std::string_view name, std::string_view address);
Bytes memberListAnswer(std::string_view name, std::string_view address);

// The paths on the web server, behind its base address.
inline constexpr const char* kGlobalAddressPath = "/tirvo/remote_address.shtml";
inline constexpr const char* kOnlineListPath = "/cgi-bin/all_circle_mirelo04.cgi";
// The base address and a path as one URL ("http://host/" + "/x" gives
// "http://host/x").
Bytes serverUrl(std::string_view base, std::string_view path);

// The online list's form, keys in their fixed order, each value
// percent-encoded from its CP932 bytes.
Bytes onlineListForm(std::string_view name, std::string_view passPhrase, std::string_view circle,
                     std::string_view onOff);

// The global address page: the text from ten characters after the start
// of the first "<BODY>" to five before the start of the first "</BODY>"
// after it; none ("error") without the markers or with fewer than 15
// characters between their starts. A character is a CP932 character, a
// line break (CR LF) one character.
std::optional<Bytes> extractBodyText(std::string_view page);
// The online list reply: the text between the first "<HR><HR>" and the
// next "<HR>"; none ("error") without them.
std::optional<Bytes> extractListSection(std::string_view reply);
// The list section's entries: each pair of fields ended by a comma as
// "name,address"; a pair without its closing comma is dropped.
std::vector<Bytes> onlineListEntries(std::string_view section);

} // namespace mirelo::input::internet
