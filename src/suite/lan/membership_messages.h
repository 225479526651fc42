#pragma once
// The membership datagrams (search, answers, pairing, leave) as texts: one
// message a datagram, fields joined by "," with no quoting, never
// enciphered. Pure functions over CP932 bytes, shared by the senders and the
// receivers of the member table and pairing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mirelo::lan {

// A receiver keeps at most this many fields of a membership message, and at
// most this many bytes of each; the rest is dropped.
inline constexpr std::size_t kMembershipMaxFields = 10;
inline constexpr std::size_t kMembershipMaxFieldBytes = 99;

// The fields of a received membership text. The text ends at its first zero
// byte, as the socket's zero-filled receive area reads it.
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

// Whether a received membership text has more fields, or a longer field,
// than MembershipFields keeps (the text ends at its first zero byte).
bool membershipFieldsOverflow(std::string_view text);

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
// and a peer cannot write lines of its own into the log; a broken
// double-byte character becomes "@" too.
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
// The older generation's DirectSearchRequest, on the answer port: own
// address, the address asked, own name, "Req", the group. The answer
// port's parse reads it as AnswerKind::DirectRequest.
std::string directSearchRequest(std::string_view ownAddress, std::string_view targetAddress, std::string_view ownName,
                                int group);

// ---- receiving
//
// A parser reads one received text into its fields (as MembershipFields
// does) and names them, or says why the message is dropped before any rule
// that needs the receiver's state is asked. A short message reads its
// missing fields as empty and stays a message; only the checks named below
// drop one. Which peer may do what (the own address, the group, the
// switches, whether the named sender is the real one, the member table) is
// the receiver's to judge.

enum class MembershipDropReason {
    BadSender,       // the sender's address fails CheckIpAddress
    BadAddressForUs, // the address the sender reached this PC at fails it
    UnknownKind,     // a pairing message that neither asks nor cancels
};

struct MembershipDrop {
    MembershipDropReason reason;
    // The sender the message names (its first field), as received: a
    // receiver still tells a forged one, whatever else is wrong.
    std::string sender;
    // The field at fault, as received (what the explanation page shows).
    std::string field;
};

template <typename Message>
class MembershipParse {
public:
    MembershipParse(Message message) : v_(std::move(message)) {}
    MembershipParse(MembershipDrop drop) : v_(std::move(drop)) {}
    explicit operator bool() const { return std::holds_alternative<Message>(v_); }
    const Message& operator*() const { return std::get<Message>(v_); }
    const Message* operator->() const { return &std::get<Message>(v_); }
    const MembershipDrop& drop() const { return std::get<MembershipDrop>(v_); }
    const std::string& namedSender() const { return *this ? (**this).sender : drop().sender; }

private:
    std::variant<Message, MembershipDrop> v_;
};

// The group field of a search: an absent one matches every group; a
// present one must be the group in decimal, compared as text (so "01" and
// an empty field match none).
bool groupFieldMatches(const std::optional<std::string>& groupField, int inputGroup);

// On the search port. Dropped for a bad sender address.
struct SearchRequest {
    std::string sender;
    std::string name;
    bool request = false; // kind "Req": a sender held already is answered again
    std::optional<std::string> group;
    std::string kind; // the third field as received
};
MembershipParse<SearchRequest> parseSearchRequest(std::string_view text);

// On the answer port: "Ful" is a GroupFullAnswer, taken as it stands (it
// changes nothing here but a warning and a log line); "Req" is the older
// generation's DirectSearchRequest; any other kind reads as a SearchAnswer.
// An answer or a request is dropped for a bad sender address, then for a
// bad address-for-us.
enum class AnswerKind { Answer, GroupFull, DirectRequest };
struct AnswerPortMessage {
    AnswerKind kind = AnswerKind::Answer;
    std::string sender;
    std::string addressForUs;
    std::string name;
    std::optional<std::string> group;
};
MembershipParse<AnswerPortMessage> parseAnswerPortMessage(std::string_view text);

// On the pairing port: PartnerRequest and PartnerAccept ask, PartnerCancel
// cancels; any other kind is dropped. The sender is not checked as an
// address: only one that stands in a checked slot pairs at all, and a slot
// filled in by hand may hold one the check refuses (a loopback address).
enum class PartnerKind { Request, Cancel };
struct PartnerMessage {
    PartnerKind kind = PartnerKind::Request;
    std::string sender;
    std::string addressForUs; // the slot's address at the sender; nobody reads it
    std::string name;
    bool asksAnswer = false; // direction "Req": a request wants a PartnerAccept back
};
MembershipParse<PartnerMessage> parsePartnerMessage(std::string_view text);
// The kind as it travels ("Req-Partner", "Can-Partner").
std::string_view partnerKindText(PartnerKind kind);

// On the leave port. Never dropped: only the sender counts, whatever the
// rest says, and it only ever empties a checked slot that holds it.
struct LeaveNotice {
    std::string sender;
    std::string name;
};
LeaveNotice parseLeaveNotice(std::string_view text);

} // namespace mirelo::lan
