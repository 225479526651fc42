/*
 * Turns the bytes of a settings file into a CommSettings that can be used whatever state the file
 * is in. commSettingsFrom starts from the built-in phrases and replaces a field only when
 * settingValue finds a usable value for its key; refusals go into the log as pairs of heading and
 * text. Each lookup scans the whole content afresh, so the order of different keys in the file
 * does not matter. readCommSettings only puts the bounded disk read in front.
 */
#include "suite/lan/comm_settings.h"

#include "platform/text/cp932.h"

#include <optional>
#include <string_view>

namespace mirelo::lan {

using text::sj;

namespace {

const char* const kBuiltInDefaultPassPhrase = "回線向けの内緒の合言葉だ";
const char* const kBuiltInFallbackPassPhrase = "予備に使う符丁の文";
constexpr std::size_t kPassPhraseBoxBytes = 254;

// What the file says for one key: its value, if a usable one is there, and
// whether the line that wins was refused for its bytes.
struct SettingValue {
    std::optional<std::string> value;
    bool refused = false;
};

// Matches the key byte for byte from the start of the line to the first "=", without trimming:
// "Key =x" does not match "Key", and a value may itself hold "=".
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
        // The last line with the key wins, so what earlier ones left is dropped first: "K=a"
        // followed by "K=" ends with no value and no refusal, and the caller keeps its built-in
        // one.
        found = {};
        if (value.empty())
            continue;
        bool usable = text::isValidCp932(value);
        // CP932 trail bytes start at 0x40 and skip 0x7F, so this bytewise test cannot mistake half
        // of a double-byte character for a control byte.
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

CommSettings commSettingsFrom(const sys::FileRead& file)
{
    // Filled before any test, so that each early return hands back complete phrases and an empty
    // server.
    CommSettings out{sj(kBuiltInDefaultPassPhrase), sj(kBuiltInFallbackPassPhrase), {}, {}};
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
                               std::pair<const char*, std::string*>{"FallbackPassPhrase", &out.fallbackPassPhrase}}) {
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
    return out;
}

CommSettings readCommSettings(const std::filesystem::path& file)
{
    return commSettingsFrom(sys::readWholeFile(file, kCommSettingsMaxBytes));
}

const char* const kCommCipherExplanation =
    "「通信を暗号化する」のチェックを入れると入力や前ロールなどをパスワードで暗号化して送信します。\n"
    "暗号化中は、メインウィンドとサブ入力ウィンドのキャプション部に「【暗号化通信中】」と表示します。\n\n"
    "会場のＬＡＮを他の人と共用している時や、インターネットを通す時など、"
    "字幕のためだけに作ったＬＡＮでない時に使ってください。\n\n"
    "同じ入力班のＭｉｒｅｌｏは、全部同じパスワードにして、全部このチェックを入れてください。\n"
    "パスワードやチェックが違うと、受信した側には、暗号のままの英数字、空行、"
    "または意味のない文字が表示されます。\n\n"
    "この暗号化は簡単なものです。本当に秘密を守る必要がある時は、"
    "ＶＰＮルーターを使ってください。";

} // namespace mirelo::lan
