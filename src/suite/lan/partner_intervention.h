#pragma once
// The partner's interventions of the older generation on the monitor port:
// a partner undoes, takes over, erases or commits this PC's input from
// afar, and this PC acknowledges what it carried out with "$osekai$",
// which flashes the partner's input area. Only the partner's texts act;
// the station drops them from anyone else before the form sees them.

#include <optional>
#include <string>
#include <string_view>

namespace mirelo::lan {

enum class PartnerIntervention {
    Undo,  // "$undo$": the last line back into the input part
    Copy,  // "$copy$": the partner's input inserted at the caret
    Erase, // "$kese$": the input part emptied
    Push,  // "$push$": the input part committed and emptied
};

// The acknowledgement.
inline constexpr std::string_view kInterventionDone = "$osekai$";

// The intervention a monitor text is, compared whole and byte for byte.
std::optional<PartnerIntervention> classifyIntervention(std::string_view text);
// The text an intervention travels as.
std::string interventionText(PartnerIntervention intervention);

} // namespace mirelo::lan
