/*
 * Converts a settings text between file bytes, lines and key entries. Loading runs readWholeFile's
 * bytes through splitFileLines, and saving runs joinFileLines into one atomic write; neither
 * checks the header, which is left to readSettingsLines. Lines that hold no CR or LF come back
 * unchanged from a join and a split.
 */
#include "suite/settings/settings_file.h"

#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

namespace mirelo::settings {

std::vector<std::string> splitFileLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Searching byte by byte works in CP932, because the second byte of a character is 0x40 or
        // above and so cannot be a CR or LF.
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        // CR LF is one line end, but LF CR is two: "A\n\rB" gives "A", an empty line and "B".
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

std::string joinFileLines(std::span<const std::string> lines)
{
    // Sized first so that the text is built in one allocation: "ab" and "c" need 4 + 3 = 7 bytes.
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + kLineEnd.size();
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += kLineEnd;
    }
    return bytes;
}

bool hasHeader(std::span<const std::string> lines) { return !lines.empty() && isHeaderLine(lines.front()); }

const std::string& wrongVersionText()
{
    static const std::string text = text::sj("表示設定ファイルのバージョンが違います");
    return text;
}

SettingsReading readSettingsLines(std::span<const std::string> lines)
{
    SettingsReading reading;
    if (!hasHeader(lines)) {
        reading.status = SettingsReading::Status::WrongHeader;
        reading.error = wrongVersionText();
        return reading;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const LineFields fields(lines[i]);
        try {
            // key() throws before anything is added, so a malformed line leaves no half-made
            // entry. The value is kept as text, with no check that it fits its key.
            reading.entries.push_back({i, fields.key(), fields.value()});
        } catch (const text::ConvertError& e) {
            reading.status = SettingsReading::Status::MalformedLine;
            reading.badLine = i;
            reading.error = e.message();
            return reading;
        }
    }
    reading.status = SettingsReading::Status::Read;
    return reading;
}

SettingsReading readSettings(std::string_view fileBytes)
{
    const std::vector<std::string> lines = splitFileLines(fileBytes);
    return readSettingsLines(lines);
}

std::optional<std::string> lastValueOf(std::span<const std::string> lines, std::string_view keyField)
{
    // i stands one above the index looked at, so the unsigned count cannot wrap and an empty list
    // ends at once. Three lines are searched at index 2, then 1.
    for (std::size_t i = lines.size(); i > 1; --i) {
        const LineFields fields(lines[i - 1]);
        if (fields.keyField() == keyField)
            return fields.value();
    }
    return std::nullopt;
}

const std::string& settingsFileTag()
{
    static const std::string tag = text::sj("設定ファイル：");
    return tag;
}

std::string overLimitText(const std::filesystem::path& file, std::size_t limit)
{
    // The message names the file without its folders; the default limit reads as 1048576.
    return text::sj(file.filename().string()) + text::sj("は") + text::intToStr(static_cast<long long>(limit)) +
           text::sj("バイトを超えるため読み込みませんでした。");
}

std::string refusedFileText(const std::filesystem::path& file)
{
    return text::sj(file.filename().string()) + text::sj("は普通のファイルでない（リンクなど）か読めないため読み込みませんでした。");
}

SettingsFileRead loadSettingsFile(const std::filesystem::path& path, std::size_t limit, sys::FollowLinks links)
{
    sys::FileRead file = sys::readWholeFile(path, limit, links);
    SettingsFileRead read;
    read.outcome = file.outcome;
    read.error = std::move(file.error);
    // An empty file and a failed read both leave lines empty; the outcome tells them apart.
    if (file.ok())
        read.lines = splitFileLines(file.bytes);
    return read;
}

bool saveSettingsFile(const std::filesystem::path& path, std::span<const std::string> lines, std::string* error)
{
    // No header is added here, so lines must already begin with it.
    return sys::writePrivateFileAtomically(path, joinFileLines(lines), error);
}

} // namespace mirelo::settings
