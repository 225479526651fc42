/*
 * Builds the membership datagrams as comma-joined text and reads received ones back into typed
 * messages. On the way out, the own name is made fit for a single field before the parts are
 * joined. On the way in, the text is split into bounded fields, and each parser picks its values
 * by position, so the field order in a builder and in its parser must change together. Nothing is
 * kept between calls apart from a few constant strings.
 */
#include "suite/lan/membership_messages.h"

#include "suite/lan/comm_cipher.h"
#include "suite/lan/ip_address.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <initializer_list>

namespace mirelo::lan {

namespace {
// Where char is signed, a CP932 lead byte such as 0x82 is negative and would pass as below 0x20
// without the cast.
bool isControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }
} // namespace

// Yields at least one field: an empty text gives one empty field, "a,,b" gives three and "a,"
// gives two, the last one empty.
MembershipFields::MembershipFields(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::size_t start = 0;
    // Stops after the tenth field; whatever follows the tenth comma is left unread, not appended
    // to the last field.
    while (fields_.size() < kMembershipMaxFields) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        fields_.push_back(cutMembershipField(text.substr(start, end - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

const std::string& MembershipFields::operator[](std::size_t index) const
{
    // Static, so the reference returned for a missing field stays valid. This is what lets the
    // parsers index a short message without asking its length.
    static const std::string empty;
    return index < fields_.size() ? fields_[index] : empty;
}

bool membershipFieldsOverflow(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::size_t fields = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        // Both limits are inclusive: a 99-byte field and a tenth field pass, a 100-byte field or
        // an eleventh one overflows. The length is measured on the raw text, before any cut.
        if (end - start > kMembershipMaxFieldBytes || ++fields > kMembershipMaxFields)
            return true;
        if (comma == std::string_view::npos)
            return false;
        start = comma + 1;
    }
}

std::string cutMembershipField(std::string_view field)
{
    if (field.size() <= kMembershipMaxFieldBytes)
        return std::string(field);
    // If the 99th byte is the lead of a double-byte character, 98 bytes are kept.
    return std::string(field.substr(0, text::safeCut(field, kMembershipMaxFieldBytes)));
}

std::string membershipTextField(std::string_view text)
{
    static const std::string wideComma = text::sj("，");
    std::string out;
    out.reserve(std::min(text.size(), kMembershipMaxFieldBytes + 1));
    for (char c : text) {
        // Goes one byte past the limit on purpose, so the final cut can see whether byte 99 begins
        // a character. Sixty commas stop at 100 bytes, fifty wide commas, and are cut to 98,
        // forty-nine whole ones.
        if (out.size() > kMembershipMaxFieldBytes)
            break; // enough to cut from
        // Looking at single bytes is enough: a CP932 trail byte is 0x40 or higher, so it is never
        // a comma.
        if (c == ',')
            out += wideComma;
        else if (!isControlByte(c))
            out += c;
    }
    return cutMembershipField(out);
}

std::string loggablePeerText(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (isControlByte(c))
            c = '@';
    // And no broken character that would take the log's next byte.
    return SanitizeReceivedText(out);
}

namespace {
// Escapes nothing, so a comma inside a part would shift every later field at the receiver. Names
// are prepared by the builders; addresses, kinds and directions go in as given.
std::string join(std::initializer_list<std::string_view> fields)
{
    std::string out;
    bool first = true;
    for (std::string_view f : fields) {
        if (!first)
            out += ',';
        out += f;
        first = false;
    }
    return out;
}
} // namespace

std::string buildSearchRequest(std::string_view ownAddress, std::string_view ownName, int group)
{
    const std::string name = membershipTextField(ownName);
    const std::string g = text::intToStr(group);
    return join({ownAddress, name, kSearchReq, g});
}

// The target address in second place moves the kind to index 3 and the group to index 4, where
// parseAnswerPortMessage looks for them.
std::string directSearchRequest(std::string_view ownAddress, std::string_view targetAddress, std::string_view ownName,
                                int group)
{
    const std::string name = membershipTextField(ownName);
    const std::string g = text::intToStr(group);
    return join({ownAddress, targetAddress, name, kSearchReq, g});
}

// Carries no group field, so groupFieldMatches accepts it at the asker whatever group is set
// there.
std::string buildSearchAnswer(std::string_view ownAddress, std::string_view askerAddress, std::string_view ownName)
{
    const std::string name = membershipTextField(ownName);
    return join({ownAddress, askerAddress, name, kSearchAns});
}

std::string buildGroupFullAnswer(std::string_view ownAddress, std::string_view askerAddress,
                                 std::string_view ownName)
{
    const std::string name = membershipTextField(ownName);
    return join({ownAddress, askerAddress, name, kSearchFull});
}

// An accept is kReqPartner with direction kPairAns. The receiver then reads asksAnswer as false
// and sends no accept back, which ends the exchange.
std::string buildPairingMessage(std::string_view ownAddress, std::string_view slotAddress, std::string_view ownName,
                                std::string_view kind, std::string_view direction)
{
    const std::string name = membershipTextField(ownName);
    return join({ownAddress, slotAddress, name, kind, direction});
}

std::string buildLeaveNotice(std::string_view ownAddress, std::string_view ownName)
{
    static const std::string leave = text::sj("離脱");
    const std::string name = membershipTextField(ownName);
    return join({ownAddress, name, leave});
}

// ---- receiving

namespace {
// Keeps absent and empty apart: after "Req" with no further comma the group is absent and matches
// every group, while "Req," gives an empty group that matches none.
std::optional<std::string> optionalField(const MembershipFields& f, std::size_t index)
{
    return f.has(index) ? std::optional<std::string>(f[index]) : std::nullopt;
}

MembershipDrop dropFor(MembershipDropReason reason, const MembershipFields& f, std::size_t index)
{
    return {reason, f[0], f[index]};
}
} // namespace

bool groupFieldMatches(const std::optional<std::string>& groupField, int inputGroup)
{
    return !groupField || *groupField == text::intToStr(inputGroup);
}

MembershipParse<SearchRequest> parseSearchRequest(std::string_view text)
{
    const MembershipFields f(text);
    if (CheckIpAddress(f[0]) != 0)
        return dropFor(MembershipDropReason::BadSender, f, 0);
    return SearchRequest{f[0], f[1], f[2] == kSearchReq, optionalField(f, 3), f[2]};
}

MembershipParse<AnswerPortMessage> parseAnswerPortMessage(std::string_view text)
{
    const MembershipFields f(text);
    AnswerPortMessage m{AnswerKind::Answer, f[0], f[1], f[2], optionalField(f, 4)};
    // Must stay ahead of the address checks, which would otherwise drop a full answer with a bad
    // address.
    if (f[3] == kSearchFull) {
        m.kind = AnswerKind::GroupFull;
        return m;
    }
    if (CheckIpAddress(m.sender) != 0)
        return dropFor(MembershipDropReason::BadSender, f, 0);
    if (CheckIpAddress(m.addressForUs) != 0)
        return dropFor(MembershipDropReason::BadAddressForUs, f, 1);
    if (f[3] == kSearchReq)
        m.kind = AnswerKind::DirectRequest;
    return m;
}

MembershipParse<PartnerMessage> parsePartnerMessage(std::string_view text)
{
    const MembershipFields f(text);
    // Starts as a request and is corrected below. A message without a fifth field reads as asking
    // no answer.
    PartnerMessage m{PartnerKind::Request, f[0], f[1], f[2], f[4] == kPairReq};
    if (f[3] == kCanPartner)
        m.kind = PartnerKind::Cancel;
    else if (f[3] != kReqPartner)
        return dropFor(MembershipDropReason::UnknownKind, f, 3);
    return m;
}

std::string_view partnerKindText(PartnerKind kind)
{
    return kind == PartnerKind::Cancel ? kCanPartner : kReqPartner;
}

// An empty text gives an empty sender, so the caller has to judge the sender before using it.
LeaveNotice parseLeaveNotice(std::string_view text)
{
    const MembershipFields f(text);
    return {f[0], f[1]};
}

} // namespace mirelo::lan
