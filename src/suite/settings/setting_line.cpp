/*
 * Cuts settings lines into fields, converts field text to numbers, and builds lines from keys,
 * values and comments. A reader constructs LineFields first, which does all the cutting, and then
 * hands the value text to a converter; bad numbers surface as text::ConvertError. The line writers
 * all pass through keyText and lineSafeText, so a value cannot break its line. The only state kept
 * between calls is two constant strings.
 */
#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

#include <cstdint>
#include <cstdio>

namespace mirelo::settings {

const std::string& headerLine()
{
    static const std::string header = text::sj("999:＜番号付き表示設定ファイル２＞");
    return header;
}

bool isHeaderLine(std::string_view line) { return line == headerLine(); }

LineFields::LineFields(std::string_view line)
{
    // The reader's fields are zero-terminated slots: nothing after a zero
    // byte reaches them.
    line = line.substr(0, line.find('\0'));
    std::size_t start = 0;
    // Even an empty line yields one empty field. Text after the tenth field is dropped, not joined
    // to it.
    while (fields_.size() < kMaxFields) {
        const std::size_t colon = line.find(kSeparator, start);
        const std::size_t end = colon == std::string_view::npos ? line.size() : colon;
        const std::string_view field = line.substr(start, end - start);
        fields_.emplace_back(field.substr(0, text::safeCut(field, kMaxFieldBytes)));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
}

const std::string& LineFields::operator[](std::size_t index) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::string empty;
    return index < fields_.size() ? fields_[index] : empty;
}

int LineFields::key() const { return text::strToInt(keyField()); }

std::optional<int> LineFields::keyIfValid() const
{
    // Only a failed conversion becomes nothing; other exceptions pass through.
    try {
        return key();
    } catch (const text::ConvertError&) {
        return std::nullopt;
    }
}

int integerValue(std::string_view value) { return text::strToInt(value); }

int unsignedColourValue(std::string_view value)
{
    constexpr int kNotRead = 0x7FFFFFFF;
    // The fallback is itself a legal colour, so its exact text tells a real 2147483647 from a
    // failed conversion.
    if (const int v = text::strToIntDef(value, kNotRead); v != kNotRead || value == "2147483647")
        return v;
    // Above the signed range: only plain digits up to 32 bits.
    if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string_view::npos)
        throw text::ConvertError(std::string(value));
    // At most ten digits get here, so stoull cannot overflow before the 32-bit check.
    const unsigned long long v = std::stoull(std::string(value));
    if (v > 0xFFFFFFFFULL)
        throw text::ConvertError(std::string(value));
    // Keeps the bits, not the number: "4294967295" gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(v));
}

std::string unsignedColourText(int colour) { return std::to_string(static_cast<std::uint32_t>(colour)); }

std::string keyText(int key)
{
    // Padding would count the minus sign, turning -5 into "-05".
    if (key < 0)
        return text::intToStr(key);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", key);
    return buf;
}

std::string lineSafeText(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // Replaced one for one, so the length stays and "\r\n" becomes two blanks.
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return out;
}

std::string formatLine(int key, std::string_view value, std::string_view comment)
{
    return keyText(key) + kSeparator + lineSafeText(value) + kSeparator + lineSafeText(comment);
}

std::string formatBareLine(int key, std::string_view value) { return keyText(key) + kSeparator + lineSafeText(value); }

std::string formatSwitchLine(int key, bool on, const SwitchWords& words, std::string_view comment)
{
    return formatLine(key, words.word(on), comment);
}

std::string formatSwitchLine(int key, bool on, const SwitchWords& words, std::string_view onComment,
                             std::string_view offComment)
{
    return formatLine(key, words.word(on), on ? onComment : offComment);
}

bool isHttpAddress(std::string_view address) { return address.starts_with(kHttpScheme); }

std::string webAddressValue(std::string_view address)
{
    if (isHttpAddress(address))
        return "*" + std::string(address.substr(kHttpScheme.size()));
    return std::string(address);
}

std::string webAddressFromValue(std::string_view value)
{
    if (value.starts_with('*'))
        return std::string(kHttpScheme) + std::string(value.substr(1));
    return std::string(value);
}

} // namespace mirelo::settings
