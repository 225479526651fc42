#pragma once
// One line of a settings text: a key, a value and a comment joined by ":"
// ("004:6:マニュアル調整の表示行数"), CP932 bytes without quoting. The same
// lines make the settings files, the settings memo and the remote-settings
// batches of every edition, so the syntax lives here once; which keys exist
// and what they do belong to each edition's key table.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::settings {

// The separator is the single byte ':'. It is never the second byte of a
// double-byte character, so lines are split byte by byte.
inline constexpr char kSeparator = ':';

// A reader keeps at most this many fields of a line, and at most this many
// bytes of each (a field slot of 100 bytes with its terminating zero).
inline constexpr std::size_t kMaxFields = 10;
inline constexpr std::size_t kMaxFieldBytes = 99;

// The header line that opens every memo, file and batch (line 0), in CP932.
const std::string& headerLine();
// True when line is the header, byte for byte (a trailing blank or CR is a
// different line, and so another version).
bool isHeaderLine(std::string_view line);

// --- Reading ---------------------------------------------------------------

// The fields of one line as a reader keeps them: the line up to its first
// zero byte cut at every ':', at most kMaxFields fields, each cut to
// kMaxFieldBytes without splitting a character (a double-byte character
// that the cut would split is dropped whole). A field the line does not
// have is empty.
class LineFields {
public:
    explicit LineFields(std::string_view line);

    std::size_t count() const { return fields_.size(); }
    // Field index counted from 0 (the key is field 0); empty when the line
    // is shorter.
    const std::string& operator[](std::size_t index) const;

    const std::string& keyField() const { return (*this)[0]; }
    const std::string& value() const { return (*this)[1]; }
    const std::string& comment() const { return (*this)[2]; }

    // The key as the applier reads it: the key field as an integer, by the
    // application's own conversion ("4" and "004" are the same key). Raises
    // text::ConvertError for a key that is not an integer, an empty line
    // included.
    int key() const;
    // The same without raising: nothing for a key that is not an integer.
    std::optional<int> keyIfValid() const;

private:
    std::vector<std::string> fields_;
};

// The value of an integer or colour key: raises text::ConvertError when it
// is not an integer.
int integerValue(std::string_view value);
// The value of a colour written unsigned: a decimal number up to 4294967295
// for the same 32 bits (a signed one is taken too, as the other writers may
// have put it down). Raises text::ConvertError for anything else.
int unsignedColourValue(std::string_view value);
// A colour's 32 bits written unsigned ("2147483656" for -2147483640).
std::string unsignedColourText(int colour);

// --- Writing ---------------------------------------------------------------

// The key as written: three digits with leading zeros ("004", "121").
std::string keyText(int key);

// A value or comment as it can stand in a line: a line break or zero byte
// in it would end the line there and make the rest a line of its own (a
// text box holding "x\r\n807:..." would write a second setting), so each of
// these bytes becomes a blank. A ':' stays: the text is written whole and
// read back up to its first colon.
std::string lineSafeText(std::string_view text);

// "KKK:value:comment", the line of a number, colour or text setting.
std::string formatLine(int key, std::string_view value, std::string_view comment);
// "KKK:value", a line of two fields ("030:未使用", commands such as
// "616:true").
std::string formatBareLine(int key, std::string_view value);

// --- Value forms -------------------------------------------------------------

// The two words of a switch. Reading compares the "on" word byte for byte
// and case-sensitively; every other value, the "off" word included, means
// off.
struct SwitchWords {
    std::string_view on;
    std::string_view off;

    std::string_view word(bool state) const { return state ? on : off; }
    bool isOn(std::string_view value) const { return value == on; }
};

inline constexpr SwitchWords kTrueFalse{"true", "false"};
inline constexpr SwitchWords kOnOff{"on", "off"};
inline constexpr SwitchWords kBoldStyle{"fsbold", "!fsbold"};
inline constexpr SwitchWords kItalicStyle{"fsItalic", "!fsItalic"};
inline constexpr SwitchWords kUnderlineStyle{"fsUnderline", "!fsUnderline"};

// The whole line of a switch, chosen by its state: "035:on:comment".
std::string formatSwitchLine(int key, bool on, const SwitchWords& words, std::string_view comment);
// A switch whose comment changes with its state too
// ("192:on:マウスカーソル非表示" / "192:off:マウスカーソル非表示なし").
std::string formatSwitchLine(int key, bool on, const SwitchWords& words, std::string_view onComment,
                             std::string_view offComment);

// Web addresses: the colon of "http://" would end the value, so an address
// that begins with exactly "http://" (lower case) is written as "*" and the
// rest of it; any other value is written unchanged.
inline constexpr std::string_view kHttpScheme = "http://";
bool isHttpAddress(std::string_view address);
std::string webAddressValue(std::string_view address);
// The address a value stands for: a value whose first byte is "*" becomes
// "http://" and the value from its second byte; any other value is taken
// unchanged.
std::string webAddressFromValue(std::string_view value);

} // namespace mirelo::settings
