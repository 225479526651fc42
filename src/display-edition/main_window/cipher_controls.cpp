// The cipher switch, the pass phrase and the address tool button.
//
// The pass phrases are the installation's, not the program's: a group that
// wants its own sets them in "通信設定.ini" in the program folder, a text
// file in CP932 with one "key=value" a line:
//
//   DefaultPassPhrase=...   the pass phrase box's first text (and the value
//                           the restore-defaults button puts back)
//   FallbackPassPhrase=...  what the program writes into the box when it
//                           finds the box empty
//
// Blank lines and lines beginning with ";" or "#" are comments; the last
// line of a key wins; the value is everything after the first "=" up to the
// line end. A missing file, a missing key or an empty value leaves the
// built-in value. A value that is not CP932 text (a file saved in another
// encoding, say) or holds a control byte is refused: the built-in value is
// used and the explanation page says which key was refused. Taking such
// bytes would give a pass phrase that no other PC types in the same way.
// A value longer than the box holds (254 bytes) is cut there at a
// character boundary, the same way on every PC that reads the same file.
// The file is read once, at creation; the program never writes it. The
// phrases are never logged or shown: the box masks them.
#include "suite/lan/comm_cipher.h"
#include "display-edition/main_window/main_window.h"
#include "platform/text/cp932.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace mirelo::display {

using text::sj;

namespace {

const char* const kCommSettingsFile = "通信設定.ini";
const char* const kBuiltInDefaultPassPhrase = "回線向けの内緒の合言葉だ";
const char* const kBuiltInFallbackPassPhrase = "予備に使う符丁の文";
constexpr std::size_t kPassPhraseBoxBytes = 254;
// A settings file of a few lines; anything bigger is not ours.
constexpr std::uintmax_t kCommSettingsMaxBytes = 64 * 1024;

const char* const kCipherMark = "【暗号化通信中】";

// What the file says for one key: its value, if a usable one is there, and
// whether the line that wins was refused for its bytes.
struct SettingValue {
    std::optional<Bytes> value;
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
        found.value = Bytes(value.substr(0, text::safeCut(value, kPassPhraseBoxBytes)));
    }
    return found;
}

} // namespace

void Tvesk2e::ReadCommSettings()
{
    DefaultPassPhrase = sj(kBuiltInDefaultPassPhrase);
    FallbackPassPhrase = sj(kBuiltInFallbackPassPhrase);
    const std::filesystem::path file = services_.programFolder / text::toUtf8(sj(kCommSettingsFile));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kCommSettingsMaxBytes)
        return;
    std::ifstream in(file, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto [key, phrase] : {std::pair<const char*, Bytes*>{"DefaultPassPhrase", &DefaultPassPhrase},
                               std::pair<const char*, Bytes*>{"FallbackPassPhrase", &FallbackPassPhrase}}) {
        const SettingValue v = settingValue(content, key);
        if (v.value)
            *phrase = *v.value;
        // The key's name only: the refused bytes may be the phrase itself.
        if (v.refused)
            AppendExplanationLog(sj("通信設定："), Bytes(key) + sj("の値に使えない文字があるため、組み込みの値を使います。"));
    }
}

void Tvesk2e::UpdateCommKeyOffset()
{
    if (Edit1->Text().empty()) {
        // The box's change handler comes back here with the new text.
        Edit1->setText(FallbackPassPhrase);
        return;
    }
    CommKeyOffset = ComputeCommKeyOffset(Edit1->Text());
}

Bytes Tvesk2e::EncryptCommText(const Bytes& plain, std::size_t count) const
{
    return display::EncryptCommText(plain, count, Edit1->Text(), CommKeyOffset);
}

Bytes Tvesk2e::DecryptCommText(const Bytes& received, std::size_t count) const
{
    return display::DecryptCommText(received, count, Edit1->Text(), CommKeyOffset);
}

Bytes Tvesk2e::EncryptIfEnabled(const Bytes& text) const
{
    if (!CheckBox42->Checked())
        return text;
    return EncryptCommText(text, text.size());
}

void Tvesk2e::SendToPartnerMonitor(const Bytes& text)
{
    // Pairing sets the monitor socket's remote host; until the first pairing
    // there is no partner to send to.
    if (NMUDP2->RemoteHost().empty())
        return;
    NMUDP2->SendBuffer(EncryptIfEnabled(text));
}

void Tvesk2e::CheckBox42Click()
{
    const bool on = CheckBox42->Checked();
    for (WindowCaptions* c : {&MainCaption, &RemoteSettingsCaption}) {
        if (on) {
            c->current += sj(kCipherMark);
            c->base += sj(kCipherMark);
        } else {
            c->current = c->own;
            c->base = c->own;
        }
    }

    Bytes suffix;
    for (const MemberSlot& s : MemberTable) {
        if (s.partner->Visible()) {
            suffix = "<" + s.name->Text() + ">";
            break;
        }
    }
    showMainCaption(suffix);

    if (SettingsSettled && CheckBox23->Checked() && on)
        services_.dialogs.showMessage(sj(
            "「通信を暗号化する」のチェックを入れると入力や前ロールなどをパスワードで暗号化して送信します。\n"
            "暗号化中は、メインウィンドとサブ入力ウィンドのキャプション部に「【暗号化通信中】」と表示します。\n\n"
            "会場のＬＡＮを他の人と共用している時や、インターネットを通す時など、"
            "字幕のためだけに作ったＬＡＮでない時に使ってください。\n\n"
            "同じ入力班のＭｉｒｅｌｏは、全部同じパスワードにして、全部このチェックを入れてください。\n"
            "パスワードやチェックが違うと、受信した側には、暗号のままの英数字、空行、"
            "または意味のない文字が表示されます。\n\n"
            "この暗号化は簡単なものです。本当に秘密を守る必要がある時は、"
            "ＶＰＮルーターを使ってください。"));
}

void Tvesk2e::Button72Click()
{
    warn(sj("ipconfig.exeは、Windows2000,XPでＩＰアドレスを表示します。\nWindows95,98,Meは、「winipcfg｣のボタンを押してください。\n\nイーサーネットケーブルで使用する時はローカルエリア接続を見てください。\n無線ＬＡＮを使用するときは、ワイヤレスネットワーク接続を見てください。\n電話回線を使いダイアルアップでインターネットに接続している時は、\nPPPのＩＰアドレスを見てください。"));
    services_.shell.open("cmd.exe", "/k ipconfig.exe");
}

} // namespace mirelo::display
