#pragma once
// The live monitor texts of the unfinished input, sent after every key
// release: the partner's monitor part (monitor port) and the inputter's row
// in every member's eight-person monitor (member monitor port). Pure
// functions over CP932 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace mirelo::lan {

// Tokens for an input whose first line is empty: the partner's monitor is
// told "$clear$" after Backspace or Esc (it shows the erase mark) and
// "$null$" after any other key (it is emptied).
inline constexpr std::string_view kMonitorNull = "$null$";
inline constexpr std::string_view kMonitorClear = "$clear$";

// The erase text the display edition sends to the member rows and shows in
// the monitor part: "・消去・".
const std::string& displayEraseMark();
// The input edition's erase text, which a row may show as a blank:
// "●消去●".
const std::string& inputEditionEraseMark();

// Backspace and Esc erase; every other key code does not.
bool isEraseKey(int key);

// Whether the first line of an input text (lines joined by CR LF) is empty:
// the first paragraph tells, as a wrapped one is never empty.
bool firstLineEmpty(std::string_view input);

// MonitorText: the whole input while its first line holds text, else the
// token of the released key.
std::string buildMonitorText(std::string_view input, int releasedKey);

// MemberMonitorText: the own address, ",", and the whole input while its
// first line holds text, else the edition's erase mark after an erase key
// and the empty-line token otherwise.
std::string buildMemberMonitorText(std::string_view ownAddress, std::string_view input, int releasedKey,
                                   std::string_view eraseMark);

// What a text received on the monitor port is, tested in this order.
enum class MonitorTextKind {
    Empty,          // "$null$": the monitor part is emptied
    Erased,         // "$clear$": it shows the erase mark
    RemoteSettings, // "$end$" exactly, a text beginning "$set$", and
                    // "$send$" exactly where it asks for the settings
    Text,           // shown as it is
};

// What a bare "$send$" is to an edition: the display edition takes it as a
// request for its settings; the input edition has no such request and
// shows it in the partner's monitor like any text.
enum class MonitorSendToken { SettingsRequest, Shown };

MonitorTextKind classifyMonitorText(std::string_view text, MonitorSendToken send);

// A received MemberMonitorText split at its first ",": the address before
// it, the text after it (which may hold further commas). Nothing for a text
// without ",".
struct MemberMonitorText {
    std::string address;
    std::string text;
};
std::optional<MemberMonitorText> parseMemberMonitorText(std::string_view message);

// The text a row shows: with its switch on, the input edition's erase mark
// and the empty-line token show as a single blank.
std::string memberMonitorRowText(std::string_view text, bool blankMarks);

} // namespace mirelo::lan
