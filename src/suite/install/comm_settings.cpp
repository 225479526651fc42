#include "suite/install/comm_settings.h"

#include "platform/text/cp932.h"

#include <optional>
#include <string_view>

namespace mirelo::install {

using text::sj;

namespace {

const char* const kBuiltInDefaultPassPhrase = "回線向けの内緒の合言葉だ";
const char* const kBuiltInFallbackPassPhrase = "予備に使う符丁の文";
// The log cipher's six letters for an empty box (the box's first text is
// the program's, CommBuiltIns).
const char* const kBuiltInLogFallbackPassPhrase = "HOvask";
constexpr std::size_t kPassPhraseBoxBytes = 254;

// What the file says for one key: its value, if a usable one is there, and
// whether the line that wins was refused for its bytes.
struct SettingValue {
    std::optional<std::string> value;
    bool refused = false;
};

SettingValue settingValue(const std::string& content, std::string_view key)
{
    SettingValue found;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || line.substr(0, eq) != key)
            continue;
        const std::string_view value = line.substr(eq + 1);
        found = {};
        if (value.empty())
            continue;
        bool usable = text::isValidCp932(value);
        for (char c : value)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                usable = false;
        if (!usable) {
            found.refused = true;
            continue;
        }
        found.value = std::string(value.substr(0, text::safeCut(value, kPassPhraseBoxBytes)));
    }
    return found;
}

} // namespace

CommSettings commSettingsFrom(const sys::FileRead& file, const CommBuiltIns& builtIns)
{
    CommSettings out{sj(kBuiltInDefaultPassPhrase), sj(kBuiltInFallbackPassPhrase), builtIns.logPassPhrase,
                     sj(kBuiltInLogFallbackPassPhrase), {}, {},
                     std::vector<std::string>(kInternetCircleCount)};
    if (file.outcome == sys::FileRead::Outcome::TooLarge) {
        out.log.emplace_back(sj("通信設定："), sj(kCommSettingsFile) + sj("は") +
                                                  text::intToStr(static_cast<long long>(kCommSettingsMaxBytes)) +
                                                  sj("バイトを超えるため読み込まず、組み込みの値を使います。"));
        return out;
    }
    // A missing or unreadable file leaves the built-in values.
    if (!file.ok())
        return out;
    for (auto [key, phrase] : {std::pair<const char*, std::string*>{"DefaultPassPhrase", &out.defaultPassPhrase},
                               std::pair<const char*, std::string*>{"FallbackPassPhrase", &out.fallbackPassPhrase},
                               std::pair<const char*, std::string*>{"LogPassPhrase", &out.logPassPhrase},
                               std::pair<const char*, std::string*>{"LogFallbackPassPhrase",
                                                                    &out.logFallbackPassPhrase}}) {
        const SettingValue v = settingValue(file.bytes, key);
        if (v.value)
            *phrase = *v.value;
        // The key's name only: the refused bytes may be the phrase itself.
        if (v.refused)
            out.log.emplace_back(sj("通信設定："),
                                 std::string(key) + sj("の値に使えない文字があるため、組み込みの値を使います。"));
    }
    // The server is named only by the installation, and only as a web
    // address: anything else would send the pass phrase who knows where.
    const SettingValue server = settingValue(file.bytes, "InternetServer");
    if (server.value) {
        std::string lower = *server.value;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        const bool web = (lower.starts_with("http://") && lower.size() > 7) ||
                         (lower.starts_with("https://") && lower.size() > 8);
        if (web && server.value->find_first_of(" ?#") == std::string::npos)
            out.internetServer = *server.value;
        else
            out.log.emplace_back(sj("通信設定："), sj("InternetServerはhttp://かhttps://で始まるアドレスではないため、使いません。"));
    } else if (server.refused) {
        out.log.emplace_back(sj("通信設定："), sj("InternetServerの値に使えない文字があるため、使いません。"));
    }
    // A group is posted as one form value, escaped there; its name need only
    // be text that every PC reads alike.
    for (int k = 1; k <= kInternetCircleCount; ++k) {
        const std::string key = "InternetCircle" + std::to_string(k);
        const SettingValue circle = settingValue(file.bytes, key);
        if (circle.value)
            out.internetCircles[static_cast<std::size_t>(k - 1)] = *circle.value;
        else if (circle.refused)
            out.log.emplace_back(sj("通信設定："), key + sj("の値に使えない文字があるため、使いません。"));
    }
    return out;
}

CommSettings readCommSettings(const std::filesystem::path& file, const CommBuiltIns& builtIns)
{
    return commSettingsFrom(sys::readWholeFile(file, kCommSettingsMaxBytes), builtIns);
}

} // namespace mirelo::install
