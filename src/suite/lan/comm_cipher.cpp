#include "suite/lan/comm_cipher.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace mirelo::lan {

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// True when the two bytes make one character of CP932: a lead byte and a
// trail byte that the code page has a character for. Asked for every
// character of every received text, so the code page is asked once for
// each pair, the first time.
bool isCp932Pair(unsigned char lead, unsigned char trail)
{
    static const std::vector<bool> pairs = [] {
        std::vector<bool> t(256 * 256, false);
        for (int l = 0x81; l <= 0xFC; ++l) {
            if (!text::isLeadByte(static_cast<unsigned char>(l)))
                continue;
            for (int r = 0x40; r <= 0xFC; ++r) {
                const char pair[2] = {static_cast<char>(l), static_cast<char>(r)};
                t[static_cast<std::size_t>(l * 256 + r)] = r != 0x7F && text::isValidCp932(std::string_view(pair, 2));
            }
        }
        return t;
    }();
    return pairs[static_cast<std::size_t>(lead) * 256 + trail];
}

// The key as the key area holds it: up to the first zero byte, at most
// kMaxPassPhraseBytes bytes.
std::string_view keyOf(std::string_view passPhrase)
{
    const std::size_t zero = passPhrase.find('\0');
    if (zero != std::string_view::npos)
        passPhrase = passPhrase.substr(0, zero);
    return passPhrase.substr(0, std::min(passPhrase.size(), kMaxPassPhraseBytes));
}

// XOR with the key, except where a byte equals its key byte: such a byte
// stays, so no output byte is ever zero. Its own inverse for non-zero bytes.
void mixWithKey(std::string& buf, std::string_view key, int keyOffset)
{
    const std::size_t m = key.size();
    // Mathematical modulo, so that a negative offset still picks a key byte.
    const long long rem = static_cast<long long>(keyOffset) % static_cast<long long>(m);
    const std::size_t start = static_cast<std::size_t>(rem < 0 ? rem + static_cast<long long>(m) : rem);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const char k = key[(start + i) % m];
        if (buf[i] != k)
            buf[i] = static_cast<char>(buf[i] ^ k);
    }
}

} // namespace

std::string InterleaveHalves(std::string_view plain)
{
    const std::size_t n = plain.size();
    const std::size_t h = n / 2;
    std::string out(n, '\0');
    for (std::size_t i = 0; i < h; ++i) {
        out[2 * i] = plain[i];
        out[2 * i + 1] = plain[h + i];
    }
    if (n % 2 == 1)
        out[n - 1] = plain[n - 1];
    return out;
}

std::string DeinterleaveHalves(std::string_view interleaved)
{
    const std::size_t n = interleaved.size();
    const std::size_t h = n / 2;
    std::string out(n, '\0');
    for (std::size_t i = 0; i < h; ++i) {
        out[i] = interleaved[2 * i];
        out[h + i] = interleaved[2 * i + 1];
    }
    if (n % 2 == 1)
        out[n - 1] = interleaved[n - 1];
    return out;
}

std::string RotateBitsRight(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned prev = byteAt(bytes, i == 0 ? n - 1 : i - 1);
        out[i] = static_cast<char>((byteAt(bytes, i) >> 1) | ((prev & 1u) << 7));
    }
    return out;
}

std::string RotateBitsLeft(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned next = byteAt(bytes, i + 1 == n ? 0 : i + 1);
        out[i] = static_cast<char>(((byteAt(bytes, i) << 1) & 0xFFu) | (next >> 7));
    }
    return out;
}

std::string Base64EncodeGroup(std::string_view bytes)
{
    const std::size_t n = std::min<std::size_t>(bytes.size(), 3);
    if (n == 0)
        return {};
    const unsigned b0 = byteAt(bytes, 0);
    const unsigned b1 = n > 1 ? byteAt(bytes, 1) : 0;
    const unsigned b2 = n > 2 ? byteAt(bytes, 2) : 0;
    std::string out(4, '=');
    out[0] = kBase64Alphabet[b0 >> 2];
    out[1] = kBase64Alphabet[((b0 & 0x03u) << 4) | (b1 >> 4)];
    if (n > 1)
        out[2] = kBase64Alphabet[((b1 & 0x0Fu) << 2) | (b2 >> 6)];
    if (n > 2)
        out[3] = kBase64Alphabet[b2 & 0x3Fu];
    return out;
}

std::string Base64Encode(std::string_view bytes)
{
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string_view::npos)
        bytes = bytes.substr(0, zero);
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        out += Base64EncodeGroup(bytes.substr(i, 3));
    return out;
}

int Base64CharValue(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == '=')
        return 0;
    return -1;
}

std::array<unsigned char, 3> Base64DecodeGroup(std::string_view group)
{
    unsigned v[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < 4 && i < group.size(); ++i) {
        const int value = Base64CharValue(group[i]);
        v[i] = value < 0 ? 0u : static_cast<unsigned>(value);
    }
    return {static_cast<unsigned char>((v[0] << 2) | (v[1] >> 4)),
            static_cast<unsigned char>(((v[1] & 0x0Fu) << 4) | (v[2] >> 2)),
            static_cast<unsigned char>(((v[2] & 0x03u) << 6) | v[3])};
}

Base64DecodeResult Base64Decode(std::string_view text)
{
    Base64DecodeResult r;
    if (text.empty()) {
        r.result = kBase64NoText;
        return r;
    }
    if (text.size() % 4 != 0) {
        r.result = kBase64BadLength;
        return r;
    }
    for (char c : text) {
        if (Base64CharValue(c) < 0) {
            r.result = kBase64BadChar;
            return r;
        }
    }
    r.bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        for (unsigned char b : Base64DecodeGroup(text.substr(i, 4))) {
            if (b == 0)
                break;
            r.bytes.push_back(static_cast<char>(b));
        }
    }
    r.result = static_cast<int>(r.bytes.size());
    return r;
}

int ComputeCommKeyOffset(std::string_view passPhrase)
{
    // At most 255 bytes of -128..127: the sum stays far inside an int.
    int sum = 0;
    for (char c : keyOf(passPhrase))
        sum += static_cast<signed char>(c);
    return std::abs(sum);
}

std::string EncryptCommText(std::string_view plain, std::size_t count, std::string_view passPhrase,
                            int keyOffset)
{
    const std::string_view key = keyOf(passPhrase);
    if (key.empty())
        return {};
    plain = plain.substr(0, std::min(count, plain.size()));
    plain = plain.substr(0, text::safeCut(plain, kMaxCipherPlainBytes));
    if (plain.empty())
        return {};
    std::string buf = RotateBitsRight(InterleaveHalves(plain));
    mixWithKey(buf, key, keyOffset);
    return Base64Encode(buf);
}

std::string DecryptCommText(std::string_view received, std::size_t count, std::string_view passPhrase,
                            int keyOffset)
{
    const std::string_view key = keyOf(passPhrase);
    if (key.empty())
        return {};
    received = received.substr(0, std::min(count, received.size()));
    if (received.size() > kMaxCipherTextBytes)
        return {};
    Base64DecodeResult decoded = Base64Decode(received);
    if (decoded.result <= 0)
        return {};
    mixWithKey(decoded.bytes, key, keyOffset);
    return DeinterleaveHalves(RotateBitsLeft(decoded.bytes));
}

std::string SanitizeReceivedText(std::string_view text)
{
    std::string out(text.size(), '@');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = byteAt(text, i);
        if (text::isLeadByte(c)) {
            // A lead byte stands only with a trail byte that makes a
            // character with it. Otherwise it becomes "@" and the byte
            // after it is taken on its own: a lead byte kept at the end of
            // a text would take the first byte of whatever is joined to it
            // (the next line, a relay, a log file) as its trail.
            if (i + 1 < text.size() && isCp932Pair(c, byteAt(text, i + 1))) {
                out[i] = text[i];
                out[i + 1] = text[i + 1];
                ++i;
            }
            continue;
        }
        if (c == 0x09)
            out[i] = ' ';
        else if (c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0x7F) || (c >= 0xA1 && c <= 0xDF))
            out[i] = text[i];
    }
    return out;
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
