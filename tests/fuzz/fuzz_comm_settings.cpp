// The installation's "通信設定.ini" may hold anything a hand, another
// editor or a broken disk leaves: one display edition reads every input as
// that file of its program folder (bit 0 of the first byte leaves the file
// away, bit 1 pads it past the size the reader takes). No crash, no hang; a
// phrase taken is whole CP932 text without control bytes, fits the box and
// is the value of a line of its key; the explanation page says only which
// keys were refused, each once, or that the file is too big; and an emptied box gets the
// fallback phrase.
#include "fuzz_display.h"
#include "fuzz_application.h"

#include "platform/text/cp932.h"
#include "suite/install/comm_settings.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using text::sj;

namespace {

constexpr std::size_t kBoxBytes = 254;
constexpr std::size_t kReadLimit = 64 * 1024;

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_comm_settings")
    {
        file = display.w().Startup.programFolder() / "通信設定.ini";
        builtInDefault = display.w().DefaultPassPhrase;
        builtInFallback = display.w().FallbackPassPhrase;
    }
    std::filesystem::path file;
    std::string builtInDefault;
    std::string builtInFallback;
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

// Whether phrase is the value of a line of the file that begins with key
// and "=" (the value cut at the box's size).
bool isValueOfALine(std::string_view content, const std::string& key, const std::string& phrase)
{
    const std::string prefix = key + "=" + phrase;
    for (std::size_t at = content.find(prefix); at != std::string_view::npos; at = content.find(prefix, at + 1))
        if (at == 0 || content[at - 1] == '\n')
            return true;
    return false;
}

void checkPhrase(const World& w, std::string_view content, const char* key, const std::string& phrase,
                 const std::string& builtIn)
{
    if (phrase == builtIn)
        return;
    if (phrase.empty() || phrase.size() > kBoxBytes || !text::isValidCp932(phrase))
        w.fail("a phrase taken is empty, too long or not CP932");
    for (char c : phrase)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            w.fail("a phrase taken holds a control byte");
    if (!isValueOfALine(content, key, phrase))
        w.fail("a phrase taken is no line's value of its key");
}

// The key a refusal line of the reader names, or empty when the line is
// none: the longest known key wins ("LogFallbackPassPhrase" ends like
// "FallbackPassPhrase").
std::string keyToldBy(const std::string& line)
{
    std::vector<std::string> keys = {"DefaultPassPhrase", "FallbackPassPhrase", "LogPassPhrase",
                                     "LogFallbackPassPhrase", "InternetServer"};
    for (int k = 1; k <= install::kInternetCircleCount; ++k)
        keys.push_back("InternetCircle" + std::to_string(k));
    const std::string endings[] = {sj("の値に使えない文字があるため、組み込みの値を使います。"),
                                   sj("の値に使えない文字があるため、使いません。"),
                                   sj("はhttp://かhttps://で始まるアドレスではないため、使いません。")};
    std::string found;
    for (const std::string& key : keys)
        for (const std::string& ending : endings)
            if (key.size() > found.size() && line.ends_with(key + ending))
                found = key;
    return found;
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x00", 1) + "DefaultPassPhrase=" + sj("班の合言葉") + "\r\nFallbackPassPhrase=" + sj("予備") + "\r\n",
        std::string("\x00", 1) + "; comment\r\n# comment\r\n\r\nDefaultPassPhrase=a=b\nDefaultPassPhrase=\n",
        std::string("\x00", 1) + "DefaultPassPhrase=ab\x81\x20" "cd\r\nFallbackPassPhrase=\xE5\x90\x88\r\n",
        std::string("\x00", 1) + "FallbackPassPhrase=" + std::string(253, 'x') + sj("表") + "\r\n",
        std::string("\x00", 1) + "DefaultPassPhrase=tab\there\r\nDefaultPassPhrase=last\r\r\n",
        std::string("\x01", 1) + "DefaultPassPhrase=never read",
        std::string("\x02", 1) + "DefaultPassPhrase=too big",
        std::string("\x00", 1) + "\xEF\xBB\xBF" "DefaultPassPhrase=after a BOM\n DefaultPassPhrase=space\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    World& w = world();
    display::Tvesk2e& main = w.display.w();
    const unsigned char first = data[0];
    std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::error_code ec;
    std::filesystem::remove(w.file, ec);
    if ((first & 1) == 0) {
        if ((first & 2) != 0)
            content.append(kReadLimit + 1 - std::min(content.size(), kReadLimit), '#');
        std::ofstream out(w.file, std::ios::binary | std::ios::trunc);
        out << content;
    }

    main.RichEdit3->clear();
    ReadCommSettings(main);
    const bool tooBig = (first & 1) == 0 && content.size() > kReadLimit;
    if ((tooBig || (first & 1) != 0) &&
        (main.DefaultPassPhrase != w.builtInDefault || main.FallbackPassPhrase != w.builtInFallback))
        w.fail("a missing or too big file gave a phrase");
    checkPhrase(w, content, "DefaultPassPhrase", main.DefaultPassPhrase, w.builtInDefault);
    checkPhrase(w, content, "FallbackPassPhrase", main.FallbackPassPhrase, w.builtInFallback);

    // The size notice alone, or at the most one line for each key the
    // reader knows, naming the key and never its value.
    const std::vector<std::string> logged = main.RichEdit3->lines();
    if (tooBig && logged.size() != 1)
        w.fail("a too big file was told other than once");
    std::set<std::string> told;
    for (const std::string& line : logged) {
        const bool size = line.ends_with(sj("バイトを超えるため読み込まず、組み込みの値を使います。"));
        if (size != tooBig)
            w.fail("the size notice disagrees with the file's size");
        if (size)
            continue;
        const std::string key = keyToldBy(line);
        if (key.empty())
            w.fail("an explanation line of another kind");
        if (!told.insert(key).second)
            w.fail("a key told twice");
    }

    main.Edit1->setText("");
    if (main.Edit1->Text() != main.FallbackPassPhrase)
        w.fail("an emptied box did not get the fallback phrase");
    w.forget();
    return 0;
}
