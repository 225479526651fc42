#pragma once
// The membership datagrams (search, answers, pairing, leave) as texts: one
// message a datagram, fields joined by "," with no quoting, never
// enciphered. Pure functions over CP932 bytes, shared by the senders and the
// receivers of the member table and pairing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

// A receiver keeps at most this many fields of a membership message, and at
// most this many bytes of each; the rest is dropped.
inline constexpr std::size_t kMembershipMaxFields = 10;
inline constexpr std::size_t kMembershipMaxFieldBytes = 99;

// The fields of a received membership text (the bytes up to the first zero
// byte, as the socket reads them).
class MembershipFields {
public:
    explicit MembershipFields(std::string_view text);
    // How many fields the message has (at most kMembershipMaxFields).
    std::size_t count() const { return fields_.size(); }
    bool has(std::size_t index) const { return index < fields_.size(); }
    // Field index counted from 0; empty when the message is shorter.
    const std::string& operator[](std::size_t index) const;

private:
    std::vector<std::string> fields_;
};

// A field cut to kMembershipMaxFieldBytes. The limit counts bytes, but a cut
// never leaves the lead byte of a double-byte character behind: a name cut
// mid-character would swallow the text shown after it.
std::string cutMembershipField(std::string_view field);

// A free text (the own name) as one field that every receiver keeps whole,
// whatever the start-up file or the name box holds:
// - "," would start a new field at the receiver, so it becomes the
//   full-width comma "，" (0x81 0x43, whose bytes are never ",");
// - control bytes are dropped: a zero byte would end the receiver's text
//   there, and line breaks have no place in a name (no CP932 trail byte is
//   a control byte, so dropping them never splits a character);
// - the result is cut to kMembershipMaxFieldBytes at a character boundary,
//   so that a message stays far below the receivers' 256-byte limit
//   instead of being dropped by every peer.
std::string membershipTextField(std::string_view text);

// A peer's text as it goes into a line of the explanation page: control
// bytes (line breaks above all) become "@", so one datagram is one log line
// and a peer cannot write lines of its own into the log.
std::string loggablePeerText(std::string_view text);

// Message kinds and directions as they travel.
inline constexpr std::string_view kSearchReq = "Req";
inline constexpr std::string_view kSearchAns = "Ans";
inline constexpr std::string_view kSearchFull = "Ful";
inline constexpr std::string_view kReqPartner = "Req-Partner";
inline constexpr std::string_view kCanPartner = "Can-Partner";
inline constexpr std::string_view kPairReq = "Req";
inline constexpr std::string_view kPairAns = "Ans";

// SearchRequest: own address, own name, "Req", group in decimal.
std::string buildSearchRequest(std::string_view ownAddress, std::string_view ownName, int group);
// SearchAnswer: own address, the asker's address as held here, own name, "Ans".
std::string buildSearchAnswer(std::string_view ownAddress, std::string_view askerAddress, std::string_view ownName);
// GroupFullAnswer: own address, the asker's address, own name, "Ful".
std::string buildGroupFullAnswer(std::string_view ownAddress, std::string_view askerAddress,
                                 std::string_view ownName);
// PartnerRequest / PartnerAccept / PartnerCancel: own address, the slot's
// address, own name, kind, direction.
std::string buildPairingMessage(std::string_view ownAddress, std::string_view slotAddress, std::string_view ownName,
                                std::string_view kind, std::string_view direction);
// LeaveNotice: own address, own name, "離脱".
std::string buildLeaveNotice(std::string_view ownAddress, std::string_view ownName);

} // namespace mirelo::lan
