#include "suite/lan/comm_cipher.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace mirelo::lan;
using mirelo::text::sj;

namespace {

std::string randomText(std::mt19937& rng, std::size_t n, unsigned lowest)
{
    std::uniform_int_distribution<unsigned> byte(lowest, 0xFF);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(byte(rng));
    return s;
}

std::string defaultPassPhrase() { return sj("回線向けの内緒の合言葉だ"); }

std::string encrypt(std::string_view plain, std::string_view key)
{
    return EncryptCommText(plain, plain.size(), key, ComputeCommKeyOffset(key));
}

std::string decrypt(std::string_view received, std::string_view key)
{
    return DecryptCommText(received, received.size(), key, ComputeCommKeyOffset(key));
}

} // namespace

TEST(CommCipherInterleave, MovesTheSecondHalfBetweenTheFirstAndDeinterleaveUndoesIt)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},           {"1", "1"},         {"12", "12"},         {"123", "123"},
        {"1234", "1324"},   {"12345", "13245"}, {"123456", "142536"}, {"1234567", "1425367"},
    };
    for (const auto& [plain, interleaved] : cases) {
        EXPECT_EQ(InterleaveHalves(plain), interleaved) << plain;
        EXPECT_EQ(DeinterleaveHalves(interleaved), plain) << plain;
    }
}

TEST(CommCipherRotate, RotatesTheWholeTextAsOneBitStringAndLeftUndoesRight)
{
    // 00000001 00000010 -> 00000000 10000001: the low bit of each byte moves
    // into the next byte, the last byte's into the first.
    EXPECT_EQ(RotateBitsRight(std::string("\x01\x02", 2)), std::string("\x00\x81", 2));
    EXPECT_EQ(RotateBitsRight("\x03"), "\x81");
    EXPECT_EQ(RotateBitsLeft(std::string("\x00\x81", 2)), std::string("\x01\x02", 2));
    EXPECT_EQ(RotateBitsRight(""), "");

    std::mt19937 rng(7);
    for (std::size_t n : {1u, 2u, 3u, 17u, 1533u}) {
        const std::string s = randomText(rng, n, 0);
        EXPECT_EQ(RotateBitsLeft(RotateBitsRight(s)), s) << n;
        EXPECT_EQ(RotateBitsRight(RotateBitsLeft(s)), s) << n;
    }
}

TEST(CommCipherKeyOffset, IsTheAbsoluteSumOfTheSignedBytes)
{
    EXPECT_EQ(ComputeCommKeyOffset("abc"), 294);
    EXPECT_EQ(ComputeCommKeyOffset("\x82\xA0"), 222);
    EXPECT_EQ(ComputeCommKeyOffset(defaultPassPhrase()), 1899);
    EXPECT_EQ(ComputeCommKeyOffset(""), 0);
    // Only what the key area holds counts: 255 bytes, up to a zero byte.
    EXPECT_EQ(ComputeCommKeyOffset(std::string(300, 'a')), 255 * 97);
    EXPECT_EQ(ComputeCommKeyOffset(std::string("ab\0c", 4)), 97 + 98);
}

TEST(CommCipherBase64, EncodesStandardBase64UpToTheFirstZeroByte)
{
    EXPECT_EQ(Base64Encode("f"), "Zg==");
    EXPECT_EQ(Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode("\xFF\xFE\xFD"), "//79");
    EXPECT_EQ(Base64Encode(std::string("fo\0ob", 5)), "Zm8=");
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64EncodeGroup("Ma"), "TWE=");
}

TEST(CommCipherBase64, DecodeGivesAnErrorCodeOrTheBytesWithoutZeros)
{
    struct Case {
        std::string text;
        int result;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"", kBase64NoText, ""},
        {"Zm9vYg", kBase64BadLength, ""},
        {"Zm9!", kBase64BadChar, ""},
        {"Zm9v" + sj("あ") + "==", kBase64BadChar, ""},
        {"Zm9vYmFy", 6, "foobar"},
        {"Zm8=", 2, "fo"},
        {"Zg==Zg==", 2, "ff"},     // fill inside the text is only dropped
        {"ZgBv", 1, "f"},          // a group is kept up to its first zero byte
        {"AAAA", 0, ""},
        {"+/+/", 3, "\xFB\xFF\xBF"},
    };
    for (const Case& c : cases) {
        const Base64DecodeResult r = Base64Decode(c.text);
        EXPECT_EQ(r.result, c.result) << c.text;
        EXPECT_EQ(r.bytes, c.bytes) << c.text;
    }
    EXPECT_EQ(Base64CharValue('A'), 0);
    EXPECT_EQ(Base64CharValue('z'), 51);
    EXPECT_EQ(Base64CharValue('9'), 61);
    EXPECT_EQ(Base64CharValue('='), 0);
    EXPECT_EQ(Base64CharValue('-'), -1);
}

// Expected texts worked out by a separate model of the cipher written from
// its description (not from this code).
TEST(CommCipher, MatchesKnownAnswers)
{
    struct Vector {
        std::string plain;
        std::string passPhrase;
        int keyOffset;
        std::string base64;
    };
    const std::vector<Vector> vectors = {
        {"Hello, captions!", "abc", 294, "xVLR2VRZV1bU1vRUcVvS8Q=="},
        {sj("字幕の表示テストです。"), defaultPassPhrase(), 1899, "u74xw2SuiVIhvGnDhm8pzfnMp8J/KA=="},
        {sj("ｶﾅ混じり ABC 123「改行」\r\n"), sj("予備に使う符丁の文"), 1344,
         "yYJgVdMvQRxVz1mNTxn24gW9Mloj97QwB1k="},
    };
    for (const Vector& v : vectors) {
        ASSERT_EQ(ComputeCommKeyOffset(v.passPhrase), v.keyOffset) << v.base64;
        EXPECT_EQ(EncryptCommText(v.plain, v.plain.size(), v.passPhrase, v.keyOffset), v.base64);
        EXPECT_EQ(DecryptCommText(v.base64, v.base64.size(), v.passPhrase, v.keyOffset), v.plain);
    }
}

TEST(CommCipher, OneByteTextGivesTwoCharactersAndFill)
{
    const std::string e = encrypt("A", "abc");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e.substr(2), "==");
    EXPECT_NE(e[1], '=');
    EXPECT_EQ(decrypt(e, "abc"), "A");
}

TEST(CommCipher, RoundTripsEveryTextOfBytesTwoOrAboveUpToTheLimit)
{
    std::mt19937 rng(20240611);
    const std::vector<std::string> keys = {defaultPassPhrase(), "abc", "x"};
    for (std::size_t n = 1; n <= kMaxCipherPlainBytes; ++n) {
        const std::string plain = randomText(rng, n, 0x02);
        const std::string& key = keys[n % keys.size()];
        const std::string e = encrypt(plain, key);
        ASSERT_EQ(e.size(), (n + 2) / 3 * 4) << n;
        ASSERT_EQ(decrypt(e, key), plain) << n;
    }
}

TEST(CommCipher, WrongPassPhraseOrNegativeOffset)
{
    const std::string plain = sj("本日は晴天なり");
    const std::string e = encrypt(plain, defaultPassPhrase());
    EXPECT_NE(decrypt(e, "abc"), plain);
    // A negative offset still picks key bytes, the same on both sides.
    const std::string n = EncryptCommText(plain, plain.size(), "abc", -5);
    EXPECT_EQ(DecryptCommText(n, n.size(), "abc", -5), plain);
    EXPECT_EQ(n, EncryptCommText(plain, plain.size(), "abc", 1)); // -5 mod 3 == 1
}

TEST(CommCipher, MalformedReceivedTextsDecipherToEmpty)
{
    const std::string key = defaultPassPhrase();
    const std::vector<std::string> cases = {
        "",
        "QUJDRE",                        // length 6
        "QUJD" + sj("字幕"),             // a full-width character
        sj("こんにちは、字幕です"),     // plain Japanese while the cipher is on
        "QUJD QUJD",
        std::string(kMaxCipherTextBytes + 1, 'Q'), // longer than the work area
    };
    for (const std::string& c : cases)
        EXPECT_EQ(decrypt(c, key), "") << c.size();
}

TEST(CommCipher, CountSelectsTheBytesAndZeroOrEmptyKeyGivesEmpty)
{
    const std::string key = "abc";
    const int o = ComputeCommKeyOffset(key);
    EXPECT_EQ(EncryptCommText("hello", 0, key, o), "");
    EXPECT_EQ(EncryptCommText("hello world", 5, key, o), encrypt("hello", key));
    EXPECT_EQ(EncryptCommText("hello", 99, key, o), encrypt("hello", key));
    const std::string e = encrypt("hello", key);
    EXPECT_EQ(DecryptCommText(e + "garbage", e.size(), key, o), "hello");

    // No key: refused rather than divided by zero or sent unkeyed.
    EXPECT_EQ(EncryptCommText("hello", 5, "", 0), "");
    EXPECT_EQ(EncryptCommText("hello", 5, std::string("\0a", 2), 0), "");
    EXPECT_EQ(DecryptCommText("aGVsbG8=", 8, "", 0), "");
}

TEST(CommCipher, LongerTextIsCutToTheLimitAtACharacterBoundary)
{
    const std::string key = defaultPassPhrase();
    const std::string ascii(2000, 'a');
    EXPECT_EQ(decrypt(encrypt(ascii, key), key), ascii.substr(0, kMaxCipherPlainBytes));

    // A double-byte character across byte 1533 is left out whole.
    const std::string kanji = std::string(kMaxCipherPlainBytes - 1, 'a') + sj("字") + "bbb";
    const std::string e = encrypt(kanji, key);
    EXPECT_LE(e.size(), kCipherWorkAreaBytes - 1);
    EXPECT_EQ(decrypt(e, key), kanji.substr(0, kMaxCipherPlainBytes - 1));
}

TEST(CommCipherSanitize, CleansControlAndStrayBytes)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\tb", "a b"},
        {"a\x07z", "a@z"},
        {"l1\nl2\r\n", "l1\nl2\r\n"},
        {std::string("a\0b", 3), "a@b"},
        {"\x01\x1F\x7F", "@@\x7F"},
        {"\xFD\xFE\xFF", "@@@"},
        {"\x80\xA0", "@@"},
        {"a\x80 \xA0", "a@ @"},
        {"\x81\x80\x9F\xA0\xE0\x80", "\x81\x80\x9F\xA0\xE0\x80"}, // second bytes of pairs
        {"\xE0\xA0", "\xE0\xA0"},
        {"\x81\x81\x80", "\x81\x81@"}, // the second 0x81 closes the pair
        {"\x81\x81\x81\x80", "\x81\x81\x81\x80"},
        {"\xA1\x80", "\xA1@"}, // half-width kana opens no pair
        {sj("字幕テスト、ｶﾅ"), sj("字幕テスト、ｶﾅ")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SanitizeReceivedText(in), out) << in;
}

TEST(CommCipherSanitize, LeadByteWithoutItsTrailBecomesAnAtSignAndTheNextByteStandsAlone)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\x41\x81\xFF", "\x41@@"},
        {"\x81\xFD", "@@"},
        {"\x81", "@"},                  // a lone lead byte at the end
        {"A\x81", "A@"},
        {"\x81\x81\x81", "\x81\x81@"},  // an odd run: the last one is alone
        {"\x81\r\n", "@\r\n"},          // a line end is no trail
        {"\x81\t", "@ "},
        {"\xE0\x20", "@ "},
        {"\x9F\x7F", "@\x7F"},          // 0x7F is never a trail
        {"\x85\x40", "@@"},             // a pair the code page has no character for
        {"\x85" "A", "@A"},
        {"\xA1\x81", "\xA1@"},          // a lone lead byte after half-width kana
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SanitizeReceivedText(in), out) << in;
}

TEST(CommCipherSanitize, EveryByteAndPairFollowedByALetterComesOutValidWithTheLetterKept)
{
    // Whatever a datagram ends with, what is joined after it keeps its
    // first byte, and the whole is CP932 of the same length.
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            std::string in(1, static_cast<char>(first));
            if (second >= 0)
                in += static_cast<char>(second);
            const std::string out = SanitizeReceivedText(in) + "B";
            ASSERT_EQ(out.size(), in.size() + 1);
            ASSERT_TRUE(mirelo::text::isValidCp932(out)) << first << " " << second;
            ASSERT_EQ(SanitizeReceivedText(out), out) << first << " " << second << ": cleaned twice differs";
        }
    }
}
