/*
 * Builds, classifies and splits the texts that carry unfinished input between PCs. Both builders
 * ask firstLineEmpty first and look at the released key only when it says yes, so a key code
 * matters just for an empty first line. On the receiving side one function sorts partner texts by
 * kind, while two others split a member's message and choose what its row shows.
 */
#include "suite/lan/monitor_texts.h"

#include "suite/lan/text_line.h"
#include "platform/text/cp932.h"
#include "platform/values/virtual_key_codes.h"

namespace mirelo::lan {

const std::string& displayEraseMark()
{
    static const std::string mark = text::sj("・消去・");
    return mark;
}

const std::string& inputEditionEraseMark()
{
    static const std::string mark = text::sj("●消去●");
    return mark;
}

bool isEraseKey(int key) { return key == ui::kVkBack || key == ui::kVkEscape; }

// An input such as "\r\nabc" counts as empty although a later line holds text, so the builders
// send a token or mark and leave "abc" out.
bool firstLineEmpty(std::string_view input) { return input.empty() || input.starts_with("\r\n"); }

std::string buildMonitorText(std::string_view input, int releasedKey)
{
    if (!firstLineEmpty(input))
        return std::string(input);
    return std::string(isEraseKey(releasedKey) ? kMonitorClear : kMonitorNull);
}

std::string buildMemberMonitorText(std::string_view ownAddress, std::string_view input, int releasedKey,
                                   std::string_view eraseMark)
{
    std::string out(ownAddress);
    out += ',';
    if (!firstLineEmpty(input))
        out += input;
    else
        out += isEraseKey(releasedKey) ? eraseMark : std::string_view(emptyLineToken());
    return out;
}

MonitorTextKind classifyMonitorText(std::string_view text, MonitorSendToken send)
{
    if (text == kMonitorNull)
        return MonitorTextKind::Empty;
    if (text == kMonitorClear)
        return MonitorTextKind::Erased;
    // "$set$" opens each line of a batch; "$send$" and "$end$" are whole
    // texts, so a monitor text the partner types beginning with "$end$" is
    // still shown.
    if ((text == "$send$" && send == MonitorSendToken::SettingsRequest) || text.starts_with("$set$") ||
        text == "$end$")
        return MonitorTextKind::RemoteSettings;
    return MonitorTextKind::Text;
}

std::optional<MemberMonitorText> parseMemberMonitorText(std::string_view message)
{
    const std::size_t comma = message.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    // A comma at the very end gives an empty text, and one at the start an empty address; neither
    // is refused here.
    return MemberMonitorText{std::string(message.substr(0, comma)), std::string(message.substr(comma + 1))};
}

std::string memberMonitorRowText(std::string_view text, bool blankMarks)
{
    // Whole texts are compared, so a mark inside a longer text stays, as does the display
    // edition's mark.
    if (blankMarks && (text == inputEditionEraseMark() || text == emptyLineToken()))
        return " ";
    return std::string(text);
}

} // namespace mirelo::lan
