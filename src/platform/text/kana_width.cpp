/*
 * Maps kana and character width on CP932 bytes by table lookup. The tables are written as source
 * literals, turned into CP932 by sj the first time a mapping is used, and then shared by all later
 * calls. Each public function hands walk a small lambda: walk finds the character boundaries and
 * replaces broken bytes, while the lambda appends the mapped character and returns how many bytes
 * it consumed.
 */
#include "platform/text/kana_width.h"

#include "platform/text/cp932.h"

#include <array>
#include <cstddef>
#include <unordered_map>

namespace mirelo::text {

namespace {

// Half-width katakana 0xA1 to 0xDF in order: the full-width character, and
// the voiced and semi-voiced kana it makes with "ﾞ" and "ﾟ" where CP932
// has one.
struct HalfKanaRow {
    const char* full;
    const char* voiced;
    const char* semiVoiced;
};
// The row for a byte is its value minus 0xA1, so the order matters: ｶ is 0xB6 and sits at index
// 21. A nullptr means that the kana and that mark make no single character.
constexpr std::array<HalfKanaRow, 63> kHalfKana{{
    {"。", nullptr, nullptr}, {"「", nullptr, nullptr}, {"」", nullptr, nullptr}, {"、", nullptr, nullptr},
    {"・", nullptr, nullptr}, {"ヲ", nullptr, nullptr}, {"ァ", nullptr, nullptr}, {"ィ", nullptr, nullptr},
    {"ゥ", nullptr, nullptr}, {"ェ", nullptr, nullptr}, {"ォ", nullptr, nullptr}, {"ャ", nullptr, nullptr},
    {"ュ", nullptr, nullptr}, {"ョ", nullptr, nullptr}, {"ッ", nullptr, nullptr}, {"ー", nullptr, nullptr},
    {"ア", nullptr, nullptr}, {"イ", nullptr, nullptr}, {"ウ", "ヴ", nullptr},    {"エ", nullptr, nullptr},
    {"オ", nullptr, nullptr}, {"カ", "ガ", nullptr},    {"キ", "ギ", nullptr},    {"ク", "グ", nullptr},
    {"ケ", "ゲ", nullptr},    {"コ", "ゴ", nullptr},    {"サ", "ザ", nullptr},    {"シ", "ジ", nullptr},
    {"ス", "ズ", nullptr},    {"セ", "ゼ", nullptr},    {"ソ", "ゾ", nullptr},    {"タ", "ダ", nullptr},
    {"チ", "ヂ", nullptr},    {"ツ", "ヅ", nullptr},    {"テ", "デ", nullptr},    {"ト", "ド", nullptr},
    {"ナ", nullptr, nullptr}, {"ニ", nullptr, nullptr}, {"ヌ", nullptr, nullptr}, {"ネ", nullptr, nullptr},
    {"ノ", nullptr, nullptr}, {"ハ", "バ", "パ"},       {"ヒ", "ビ", "ピ"},       {"フ", "ブ", "プ"},
    {"ヘ", "ベ", "ペ"},       {"ホ", "ボ", "ポ"},       {"マ", nullptr, nullptr}, {"ミ", nullptr, nullptr},
    {"ム", nullptr, nullptr}, {"メ", nullptr, nullptr}, {"モ", nullptr, nullptr}, {"ヤ", nullptr, nullptr},
    {"ユ", nullptr, nullptr}, {"ヨ", nullptr, nullptr}, {"ラ", nullptr, nullptr}, {"リ", nullptr, nullptr},
    {"ル", nullptr, nullptr}, {"レ", nullptr, nullptr}, {"ロ", nullptr, nullptr}, {"ワ", nullptr, nullptr},
    {"ン", nullptr, nullptr}, {"゛", nullptr, nullptr}, {"゜", nullptr, nullptr},
}};
constexpr unsigned char kFirstHalfKana = 0xA1;
constexpr unsigned char kVoicedMark = 0xDE;     // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF; // ﾟ

// ASCII 0x20 to 0x7E in order, at full width.
constexpr const char* kFullAscii =
    "　！＂＃＄％＆＇（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［＼］＾＿"
    "｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～";

// The katakana that have a hiragana in CP932, and that hiragana, in order.
constexpr const char* kKatakana =
    "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
    "ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヽヾ";
// Pairs with kKatakana by position, so an entry added to one string must go at the same place in
// the other, and each must take two bytes in CP932.
constexpr const char* kHiragana =
    "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとど"
    "なにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをんゝゞ";

struct HalfKanaBytes {
    Bytes full, voiced, semiVoiced;
};

// The tables in CP932, made once.
struct Tables {
    std::array<HalfKanaBytes, 63> halfKana;
    std::array<Bytes, 95> fullAscii;
    std::unordered_map<Bytes, Bytes> hiraganaOf;
    // A value is one half-width byte, or two when a mark follows the kana, or a full-width
    // katakana where a hiragana has no half-width form.
    std::unordered_map<Bytes, Bytes> halfOf; // full-width kana, both kinds

    // The order of the steps is fixed: halfKana feeds halfOf, and the hiragana entries at the end
    // look up the katakana ones.
    Tables()
    {
        for (std::size_t i = 0; i < kHalfKana.size(); ++i) {
            const HalfKanaRow& r = kHalfKana[i];
            halfKana[i] = {sj(r.full), r.voiced ? sj(r.voiced) : Bytes(), r.semiVoiced ? sj(r.semiVoiced) : Bytes()};
        }
        const Bytes ascii = sj(kFullAscii);
        // Each character takes two bytes, so entry i starts at byte 2 * i; "A" (0x41) is entry 33,
        // at byte 66.
        for (std::size_t i = 0; i < fullAscii.size(); ++i)
            fullAscii[i] = ascii.substr(2 * i, 2);
        const Bytes kata = sj(kKatakana);
        const Bytes hira = sj(kHiragana);
        for (std::size_t i = 0; i + 1 < kata.size() && i + 1 < hira.size(); i += 2)
            hiraganaOf.emplace(kata.substr(i, 2), hira.substr(i, 2));
        // Only the kana: the half-width punctuation keeps its full width.
        constexpr unsigned char kFirstKana = 0xA6; // ｦ
        for (std::size_t i = kFirstKana - kFirstHalfKana; i < halfKana.size(); ++i) {
            const Bytes half(1, static_cast<char>(kFirstHalfKana + i));
            halfOf.emplace(halfKana[i].full, half);
            if (!halfKana[i].voiced.empty())
                halfOf.emplace(halfKana[i].voiced, half + static_cast<char>(kVoicedMark));
            if (!halfKana[i].semiVoiced.empty())
                halfOf.emplace(halfKana[i].semiVoiced, half + static_cast<char>(kSemiVoicedMark));
        }
        // が finds ガ and takes its two bytes ｶﾞ; ゎ leads to ヮ, which is not in halfOf, and so gets
        // ヮ itself.
        for (const auto& [k, h] : hiraganaOf)
            if (const auto it = halfOf.find(k); it != halfOf.end())
                halfOf.emplace(h, it->second);
            else
                halfOf.emplace(h, k); // no half width: its katakana
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// Walks the text up to its first zero byte, one CP932 character at a time;
// each character goes through map (given the text and the position, it
// appends and tells how many bytes it took), a broken one becomes "?".
template <typename Map>
Bytes walk(std::string_view s, Map map)
{
    s = s.substr(0, std::min(s.find('\0'), s.size()));
    Bytes out;
    // No mapping gives more than two bytes for each byte it takes, so this holds the whole result.
    out.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = charLengthAt(s, i);
        // A lead byte at the very end has length 1 and fails this test too. For 0x83 0x20 the
        // result is "?" and then the space, which a step of two would lose.
        if (!isValidCp932(s.substr(i, len))) {
            out += '?';
            ++i; // a bad trail byte may start the next character
            continue;
        }
        i += map(s, i, len, out);
    }
    return out;
}

bool isHalfKana(unsigned char c) { return c >= kFirstHalfKana && c <= kSemiVoicedMark; }

} // namespace

Bytes toHiragana(std::string_view cp932)
{
    const Tables& t = tables();
    return walk(cp932, [&](std::string_view s, std::size_t i, std::size_t len, Bytes& out) {
        const Bytes c(s.substr(i, len));
        const auto it = len == 2 ? t.hiraganaOf.find(c) : t.hiraganaOf.end();
        out += it != t.hiraganaOf.end() ? it->second : c;
        return len;
    });
}

Bytes toFullWidth(std::string_view cp932)
{
    const Tables& t = tables();
    // The return type is spelled out because the branches return both int and std::size_t, which
    // deduction would refuse.
    return walk(cp932, [&](std::string_view s, std::size_t i, std::size_t len, Bytes& out) -> std::size_t {
        const auto c = static_cast<unsigned char>(s[i]);
        if (len == 1 && c >= 0x20 && c <= 0x7E) {
            out += t.fullAscii[c - 0x20];
            return 1;
        }
        if (len == 1 && isHalfKana(c)) {
            const HalfKanaBytes& k = t.halfKana[c - kFirstHalfKana];
            if (i + 1 < s.size()) {
                // The byte after a one-byte character starts a character of its own, so 0xDE or
                // 0xDF here is a mark and not a trail byte.
                const auto mark = static_cast<unsigned char>(s[i + 1]);
                if (mark == kVoicedMark && !k.voiced.empty()) {
                    out += k.voiced;
                    return 2;
                }
                if (mark == kSemiVoicedMark && !k.semiVoiced.empty()) {
                    out += k.semiVoiced;
                    return 2;
                }
            }
            // A mark that did not combine is left for the next step, where its own row gives ゛ or
            // ゜.
            out += k.full;
            return 1;
        }
        out += s.substr(i, len);
        return len;
    });
}

Bytes toHalfWidthKana(std::string_view cp932)
{
    const Tables& t = tables();
    return walk(cp932, [&](std::string_view s, std::size_t i, std::size_t len, Bytes& out) {
        const Bytes c(s.substr(i, len));
        // Kanji, full-width letters and punctuation such as 。 are not in halfOf and pass
        // unchanged. One-byte characters, kana already at half width among them, skip the lookup.
        const auto it = len == 2 ? t.halfOf.find(c) : t.halfOf.end();
        out += it != t.halfOf.end() ? it->second : c;
        return len;
    });
}

} // namespace mirelo::text
