#pragma once
// Text in this suite is CP932 (Shift-JIS) bytes held in std::string. Every
// length, position and limit counts those bytes; QString appears only at the
// widget boundary, through the conversions below.

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::text {

using Bytes = std::string;

// A byte that opens a double-byte character: 0x81-0x9F and 0xE0-0xFC.
constexpr bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
constexpr bool isLeadByte(char c) { return isLeadByte(static_cast<unsigned char>(c)); }

// Bytes taken by the character that starts at pos: 2 for a lead byte that has
// a byte after it, else 1.
std::size_t charLengthAt(std::string_view s, std::size_t pos);
// Bytes of the character at pos as a text box walks its lines' text: a
// CR LF counts as one character.
std::size_t boxCharLengthAt(std::string_view s, std::size_t pos);
// A position between the bytes of such a character moves back to its
// start. Walked from the last LF before pos: a position just after a LF
// always starts a character.
std::size_t boxCharStart(std::string_view s, std::size_t pos);
// True when pos is the second byte of a double-byte character, walking from
// the start of the text (the only reliable way in Shift-JIS).
bool isTrailByteAt(std::string_view s, std::size_t pos);
// The largest cut not above maxBytes that does not split a character.
std::size_t safeCut(std::string_view s, std::size_t maxBytes);
// Number of characters (not bytes).
std::size_t charCount(std::string_view s);

// CP932 bytes to a QString. Bytes that are not valid CP932 become U+FFFD.
QString toQString(std::string_view cp932);
// A QString to CP932 bytes. A character that CP932 cannot hold becomes "?".
Bytes fromQString(const QString& s);
// A UTF-8 text (source literals, file names) to CP932 and back.
Bytes sj(std::string_view utf8);
std::string toUtf8(std::string_view cp932);
// True when the bytes are well-formed CP932 (every lead byte has a valid
// trail byte and the pair maps to a character).
bool isValidCp932(std::string_view cp932);

// The conversion error of the application: "'%s' は整数ではありません".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const Bytes& offending);
    // The message in CP932, as the application shows it.
    const Bytes& message() const { return message_; }

private:
    Bytes message_;
};

// Decimal text to integer as the class library does: optional blanks are not
// allowed, an optional sign, decimal digits (or "$" / "0x" hexadecimal), and
// the value must fit in 32 bits; anything else raises ConvertError.
int strToInt(std::string_view s);
// Same, but gives fallback instead of raising.
int strToIntDef(std::string_view s, int fallback);
Bytes intToStr(long long v);

// Splits at every separator byte; an empty text gives one empty field.
std::vector<Bytes> splitFields(std::string_view s, char separator);

} // namespace mirelo::text
