#include "suite/lan/membership_messages.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <initializer_list>

namespace mirelo::lan {

namespace {
bool isControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }
} // namespace

MembershipFields::MembershipFields(std::string_view text)
{
    std::size_t start = 0;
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
    static const std::string empty;
    return index < fields_.size() ? fields_[index] : empty;
}

std::string cutMembershipField(std::string_view field)
{
    if (field.size() <= kMembershipMaxFieldBytes)
        return std::string(field);
    return std::string(field.substr(0, text::safeCut(field, kMembershipMaxFieldBytes)));
}

std::string membershipTextField(std::string_view text)
{
    static const std::string wideComma = text::sj("，");
    std::string out;
    out.reserve(std::min(text.size(), kMembershipMaxFieldBytes + 1));
    for (char c : text) {
        if (out.size() > kMembershipMaxFieldBytes)
            break; // enough to cut from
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
    return out;
}

namespace {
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

} // namespace mirelo::lan
