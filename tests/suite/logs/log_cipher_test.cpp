#include "suite/logs/log_cipher.h"

#include "suite/logs/log_cipher_tables.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <random>

namespace mirelo::logs {
namespace {

using text::sj;

std::string fromHex(std::string_view hex)
{
    std::string out;
    // Two digits make one byte; a single digit left over at the end is ignored.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

std::string checkCharacter(int index)
{
    // Indexes count from 1, so index 1 is the first member.
    const std::uint16_t q = logCipherTables().doubleByte[static_cast<std::size_t>(index - 1)];
    return {static_cast<char>(q >> 8), static_cast<char>(q & 0xFF)};
}

TEST(LogCipherSteps, RoundCountByPassPhraseLength)
{
    // The cases follow bytes / 2 - 1, held between 1 and 5: 11 bytes give 5 - 1 = 4, while 20
    // bytes would give 9 and are cut to 5.
    const struct {
        std::size_t bytes;
        int rounds;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}, {11, 4}, {12, 5}, {20, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundCount(c.bytes), c.rounds) << c.bytes;
}

TEST(LogCipherSteps, NonZeroModulo)
{
    // The first argument is the divisor: the result is the size of b modulo a, with 1 in place of
    // 0. For {5, -7} that is 7 % 5 = 2, for {5, 10} the remainder 0 becomes 1. A divisor of 0
    // gives 0 instead of dividing.
    const struct {
        long long a, b;
        int r;
    } cases[] = {{0, 7, 0}, {5, 0, 1}, {5, 10, 1}, {5, -7, 2}, {5, 3, 3}, {5, -3, 3}, {1, 99, 1}, {7, -128, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(NonZeroModulo(c.a, c.b), c.r) << c.a << " " << c.b;
}

TEST(LogCipherSteps, StartLineIsNeverZeroAndAKeySumMultipleOfNGivesOne)
{
    // The keys include an empty one, one with a negative sum (two bytes of 0x80), and n times "A",
    // whose sum 65 * n is a multiple of n and so must give 1.
    for (std::size_t n = 1; n <= 40; ++n)
        for (const std::string& key : {std::string(""), std::string("a"), std::string("\x80\x80"), sj("文字"),
                                      std::string(n, 'A')}) {
            const int s = CipherStartLine(n, key);
            EXPECT_GE(s, 1);
            EXPECT_LE(static_cast<std::size_t>(s), std::max<std::size_t>(1, n - 1)) << n;
        }
    EXPECT_EQ(CipherStartLine(3, "\x03\x03\x03"), 3 % 3 == 0 ? 1 : 0); // key sum 9
    // An empty log is the one case with start 0.
    EXPECT_EQ(CipherStartLine(0, "abc"), 0);
}

TEST(LogCipherSteps, CharacterMovesKeepDoubleByteCharactersWhole)
{
    const std::string a = "A", b = sj("あ"), c = "c", d = sj("漢"), e = "e";
    int n = 0;
    // The count is of characters, not bytes: these 4 bytes are 3 characters. Reversing bytes
    // instead would tear the double-byte one apart.
    EXPECT_EQ(ReverseChars(a + b + c, &n), c + b + a);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(RotateRight(a + b, 1), b + a);
    EXPECT_EQ(RotateRight(a + b + c, 0), a + b + c);
    // Rotating by the number of characters is a full turn and changes nothing.
    EXPECT_EQ(RotateRight(a + b + c, 3), a + b + c);
    EXPECT_EQ(RotateLeft(a + b + c, 1), b + c + a);
    EXPECT_EQ(InterleaveCharHalves(b + a, &n), b + a);
    EXPECT_EQ(n, 2);
    // The five characters split into a b and c d e. Taking from each half in turn, the shorter
    // first half leading, gives a c b d, and the e left over goes last.
    EXPECT_EQ(InterleaveCharHalves(a + b + c + d + e), a + c + b + d + e);
    EXPECT_EQ(DeinterleaveCharHalves(a + c + b + d + e), a + b + c + d + e);
    // A lead byte with nothing after it is a character of its own.
    EXPECT_EQ(ReverseChars(a + "\x82", &n), "\x82" + a);
    EXPECT_EQ(n, 2);
}

TEST(LogCipherSteps, SubstitutionMovesWithinEachAlphabetAndLeavesTheRest)
{
    const LogCipherTables& t = logCipherTables();
    const std::string kanji = sj("漢");
    ASSERT_GT(t.leadClass[static_cast<std::uint8_t>(kanji[0])], 0);
    // 123456 is larger than any alphabet of two-byte codes can be, so the shift has to wrap round
    // and still land on a member.
    for (long long a : {0LL, 1LL, 157LL, 1000LL, 123456LL}) {
        const std::string out = SubstituteEncrypt(kanji + "A" + sj("あ") + "\x01" + sj("髙"), a, "key");
        // Substitution keeps the length: 2 + 1 + 2 + 1 + 2 bytes. That lets the checks below find
        // each character at a fixed offset.
        ASSERT_EQ(out.size(), 8u);
        EXPECT_EQ(out[1], kanji[1]) << "the trail byte stays";
        EXPECT_GT(t.leadClass[static_cast<std::uint8_t>(out[0])], 0);
        EXPECT_NE(t.singlePosition[static_cast<std::uint8_t>(out[2])], 0);
        EXPECT_NE(t.doubleBytePosition(static_cast<std::uint8_t>(out[3]), static_cast<std::uint8_t>(out[4])), 0);
        EXPECT_EQ(out.substr(5), "\x01" + sj("髙")) << "outside the alphabets";
        EXPECT_EQ(SubstituteDecrypt(out, a, "key"), kanji + "A" + sj("あ") + "\x01" + sj("髙"));
    }
}

TEST(LogCipherFile, OneLineCarriesTheCheckCharacterInFront)
{
    const std::vector<Bytes> file = EncipherLog({sj("あ")}, "pw");
    ASSERT_EQ(file.size(), 1u);
    // The check is built from the plain bytes of the text: 0x82 + 0xA0 is 290, which CheckIndexOf
    // turns into an index.
    const int index = CheckIndexOf(0x82 + 0xA0);
    EXPECT_EQ(file[0].substr(0, 2), checkCharacter(index));
    // A line of one character: r is 1, rotating leaves it, and only the
    // substitution changes it (counter Base + 1 = 1 + index + 3 + 1, plus
    // |key byte 0|).
    EXPECT_EQ(file[0].substr(2), SubstituteEncrypt(sj("あ"), 1 + index + kCounterAddend + 1 + 'p', "pw"));
}

TEST(LogCipherFile, EmptyLinesStayEmptyAtTheirPlacesAndAnEmptyLineZeroIsTheCheckCharacterAlone)
{
    const std::vector<Bytes> lines = {"", "abc", "", "de", ""};
    const std::string key = "\x02"; // key sum 2: s = 2
    const std::vector<Bytes> file = EncipherLog(lines, key);
    ASSERT_EQ(file.size(), 5u);
    // File order: display lines 2, 3, 4, then 0, 1.
    EXPECT_EQ(file[0], "");
    EXPECT_NE(file[1], "");
    EXPECT_EQ(file[2], "");
    EXPECT_EQ(file[3], checkCharacter(CheckIndexOf('a' + 'b' + 'c' + 'd' + 'e')));
    EXPECT_NE(file[4], "");
    // The empty line before "de" still counts for the line counter.
    const std::vector<Bytes> shifted = EncipherLog({"", "abc", "x", "de", ""}, key);
    EXPECT_NE(shifted[1], file[1]);
    EXPECT_EQ(DecipherLog(file, key).lines, lines);
}

// key, the lines and file are hex text; file holds the bytes of the whole file, line ends
// included.
struct Vector {
    const char* name;
    const char* key;
    std::vector<const char*> lines;
    const char* file;
};

const Vector kVectors[] = {
#include "log_cipher_vectors.inc"
};

// A mistake made alike in both directions would pass a round trip unseen. Comparing the enciphered
// bytes with answers from elsewhere catches it, and the same bytes are then read back.
TEST(LogCipherFile, KnownAnswersOfTheIndependentScript)
{
    for (const Vector& v : kVectors) {
        std::vector<Bytes> lines;
        for (const char* l : v.lines)
            lines.push_back(fromHex(l));
        const std::string key = fromHex(v.key);
        EXPECT_EQ(JoinFileLines(EncipherLog(lines, key)), fromHex(v.file)) << v.name;
        const DecipheredLog back = DecipherLog(SplitFileLines(fromHex(v.file)), key);
        EXPECT_TRUE(back.ok()) << v.name;
        EXPECT_EQ(back.lines, lines) << v.name;
    }
}

// Lines of characters from every class, empty lines among them.
std::vector<Bytes> randomLog(std::mt19937& rng)
{
    static const std::vector<std::string> pool = {
        "a", "Z", " ", "~", "\xB1", "\xDF", sj("あ"), sj("ア"), sj("，"), sj("①"), sj("漢"), sj("字"),
        sj("髙"), sj("纊"), sj("\u2500"), sj("Ω")};
    // 1 to 30 lines; about a quarter are made empty on purpose, the others have up to 59
    // characters.
    std::vector<Bytes> lines(1 + rng() % 30);
    for (Bytes& line : lines) {
        const int n = rng() % 4 == 0 ? 0 : static_cast<int>(rng() % 60);
        for (int i = 0; i < n; ++i)
            line += pool[rng() % pool.size()];
    }
    return lines;
}

TEST(LogCipherFile, RandomLogsComeBackForPassPhrasesOfZeroToTwentyBytes)
{
    // The fixed seed makes a failure repeat, and the length and trial number in the message lead
    // to it.
    std::mt19937 rng(12345);
    for (int len = 0; len <= 20; ++len)
        for (int trial = 0; trial < 10; ++trial) {
            // Key bytes run from 1 to 255 in any order, so lead bytes without a trail and bytes
            // that are no CP932 character occur in keys too.
            std::string key;
            for (int i = 0; i < len; ++i)
                key += static_cast<char>(1 + rng() % 255);
            const std::vector<Bytes> lines = randomLog(rng);
            const std::vector<Bytes> file = EncipherLog(lines, key);
            ASSERT_EQ(file.size(), lines.size());
            const std::string bytes = JoinFileLines(file);
            // Enciphered text must hold no CR or LF of its own, or the split would find more lines
            // than were joined.
            EXPECT_EQ(SplitFileLines(bytes).size(), lines.size());
            const DecipheredLog back = DecipherLog(SplitFileLines(bytes), key);
            ASSERT_TRUE(back.ok()) << len << " " << trial;
            EXPECT_EQ(back.lines, lines);
        }
}

TEST(LogCipherFile, AWrongPassPhraseOrAnyChangedByteFailsTheCheck)
{
    const std::vector<Bytes> lines = {sj("文先頭　"), "", sj("本日は晴天なり。ABC"), sj("ｶﾀｶﾅ①漢字"), "x"};
    const std::vector<Bytes> file = EncipherLog(lines, sj("記録"));
    // The last key swaps the two characters of the right one. Its length and key sum, and with
    // them the round count and start line, are the same, so the order of the key's bytes must
    // count as well.
    for (const std::string& wrong : {std::string(""), std::string("HOvask"), sj("記"), sj("記録 "), sj("録記")})
        EXPECT_FALSE(DecipherLog(file, wrong).ok()) << text::toUtf8(wrong);

    const std::string bytes = JoinFileLines(file);
    // Flips the lowest bit of one byte at a time. Line ends are passed over, since changing one
    // would alter how the file splits into lines and not the enciphered text.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n')
            continue;
        std::string changed = bytes;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        const DecipheredLog back = DecipherLog(SplitFileLines(changed), sj("記録"));
        EXPECT_FALSE(back.ok()) << "byte " << i;
        EXPECT_TRUE(back.lines.empty());
    }
}

TEST(LogCipherFile, ACheckCharacterThatIsNoneNamesWhy)
{
    // 1004 means fewer than two bytes, and 1003 a first byte that is no lead byte. With 1002 the
    // character is whole but not from the double-byte alphabet, and 1001 is for lead 0x87, a row
    // that no check character comes from.
    const struct {
        std::string line;
        int code;
    } cases[] = {{"", 1004}, {"A", 1004}, {"AB", 1003}, {sj("漢x"), 1002}, {"\x87\x40x", 1001}};
    for (const auto& c : cases) {
        const DecipheredLog back = DecipherLog({c.line}, "k");
        EXPECT_EQ(back.failure, DecipherFailure::CheckCharacter);
        EXPECT_EQ(back.checkCode, c.code);
    }
    EXPECT_EQ(DecipherLog({}, "k").checkCode, 1004) << "an empty file";
}

TEST(LogCipherFile, BytesThatAreNoCharacterBecomeAQuestionMarkAndTheFileStaysCp932)
{
    // The replacement goes byte by byte: 0x82 at the end of a line lacks its trail, and 0x81
    // before a space is replaced alone while the space stays. Such a log comes back with the
    // question marks, not with its first bytes.
    const std::vector<Bytes> lines = {"ab\x82", "\x80x\xA0y\xFD\xFE\xFF", "\x81\x20z", sj("正しい")};
    const std::vector<Bytes> file = EncipherLog(lines, "\x81\x82\xFF");
    for (const Bytes& l : file)
        EXPECT_TRUE(text::isValidCp932(l)) << text::toUtf8(l);
    const DecipheredLog back = DecipherLog(file, "\x81\x82\xFF");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.lines, (std::vector<Bytes>{"ab?", "?x?y???", "? z", sj("正しい")}));
}

TEST(LogCipherFile, EnciphererStepsALineAtATimeThroughThreePasses)
{
    LogEncipherer e({"a", "b", "c"}, "k");
    int checkSteps = 0, outputSteps = 0;
    // The pass is looked at before the step, which may end it. step() returns true while it had a
    // line to work on and false once done.
    while (!e.done()) {
        (e.pass() == LogEncipherer::Pass::Check ? checkSteps : outputSteps)++;
        EXPECT_TRUE(e.step());
    }
    EXPECT_EQ(checkSteps, 3);
    EXPECT_EQ(outputSteps, 3);
    EXPECT_FALSE(e.step());
    EXPECT_EQ(e.fileLines(), EncipherLog({"a", "b", "c"}, "k"));
    // With no lines there is nothing to step through, so a loop on done() ends at once.
    EXPECT_TRUE(LogEncipherer({}, "k").done());
}

TEST(LogFileLines, SplitAndJoin)
{
    EXPECT_TRUE(SplitFileLines("").empty());
    // A final \r\n ends the last line and does not open an empty one; text after the last line end
    // still counts as a line. A lone \n also splits.
    EXPECT_EQ(SplitFileLines("a\r\n"), (std::vector<Bytes>{"a"}));
    EXPECT_EQ(SplitFileLines("a\r\n\r\nb"), (std::vector<Bytes>{"a", "", "b"}));
    EXPECT_EQ(SplitFileLines("a\nb\r\n"), (std::vector<Bytes>{"a", "b"}));
    // Each line gets its own \r\n, the last included, so an empty last line isn't lost when the
    // file is split again.
    EXPECT_EQ(JoinFileLines({"a", ""}), "a\r\n\r\n");
    EXPECT_EQ(JoinFileLines({}), "");
}

} // namespace
} // namespace mirelo::logs
