/*
 * Translates between interventions and their wire texts through one table searched in both
 * directions, so a new kind needs only its enum value and a row there.
 */
#include "suite/lan/partner_intervention.h"

namespace mirelo::lan {

namespace {

struct Token {
    PartnerIntervention kind;
    std::string_view text;
};
constexpr Token kTokens[] = {
    {PartnerIntervention::Undo, "$undo$"},
    {PartnerIntervention::Copy, "$copy$"},
    {PartnerIntervention::Erase, "$kese$"},
    {PartnerIntervention::Push, "$push$"},
};

} // namespace

std::optional<PartnerIntervention> classifyIntervention(std::string_view text)
{
    for (const Token& t : kTokens)
        if (text == t.text)
            return t.kind;
    return std::nullopt;
}

std::string interventionText(PartnerIntervention intervention)
{
    for (const Token& t : kTokens)
        if (t.kind == intervention)
            return std::string(t.text);
    // Reached only by a value without a table row.
    return {};
}

} // namespace mirelo::lan
