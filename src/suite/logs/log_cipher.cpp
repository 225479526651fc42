#include "suite/logs/log_cipher.h"

#include "suite/logs/log_cipher_tables.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace mirelo::logs {

namespace {

// The characters of a text, as byte ranges. A lead byte at the very end is
// a character of one byte.
std::vector<std::string_view> charsOf(std::string_view text)
{
    // The views point into text, which must outlive them; RotateLeft relies on this to turn a
    // character index into a byte offset.
    std::vector<std::string_view> chars;
    chars.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = text::charLengthAt(text, pos);
        chars.push_back(text.substr(pos, len));
        pos += len;
    }
    return chars;
}

template <typename It>
Bytes joined(It first, It last, std::size_t reserve)
{
    Bytes out;
    out.reserve(reserve);
    for (; first != last; ++first)
        out.append(first->data(), first->size());
    return out;
}

void setCount(int* out, std::size_t n)
{
    if (out)
        *out = static_cast<int>(n);
}

long long positiveMod(long long v, long long m)
{
    // C++ gives a negative remainder for a negative v: -3 % 10 is -3, which becomes 7 here.
    const long long r = v % m;
    return r < 0 ? r + m : r;
}

// One shift of the substitution, f places back (sign -1) or forward (+1);
// without the key's bytes (the earlier forms) f = a + k + 1.
Bytes substitute(std::string_view text, long long a, std::string_view key, int sign, bool keyed,
                 int* lastCharCount)
{
    const LogCipherTables& t = logCipherTables();
    Bytes out(text);
    std::size_t k = 0;
    for (std::size_t j = 0; j < text.size(); ++k) {
        const std::size_t len = text::charLengthAt(text, j);
        // The key byte goes by byte position j, the running shift by character number k. A
        // replacement keeps its character's length, so deciphering meets the same j and k and
        // therefore the same f.
        const long long f = (keyed ? std::abs(KeyByte(key, j)) : 1) + a + static_cast<long long>(k);
        // Positions count from 1. In a table of 10, position 1 moved 3 back is -3, wrapped to 7,
        // so position 8; 3 forward from there is 10, wrapped to 0, so position 1 again.
        const auto move = [&](long long q, long long l) { return positiveMod(q - 1 + sign * f, l) + 1; };
        const auto b = static_cast<std::uint8_t>(text[j]);
        if (len == 1) {
            // Position 0 means that the byte is not in the table; it travels unchanged.
            if (const int q = t.singlePosition[b])
                out[j] = static_cast<char>(t.singleByte[static_cast<std::size_t>(move(q, t.l1()) - 1)]);
        } else {
            const auto trail = static_cast<std::uint8_t>(text[j + 1]);
            const int cls = t.leadClass[b];
            if (cls == kDoubleByteClass) {
                if (const int q = t.doubleBytePosition(b, trail)) {
                    const std::uint16_t m = t.doubleByte[static_cast<std::size_t>(move(q, t.l2()) - 1)];
                    out[j] = static_cast<char>(m >> 8);
                    out[j + 1] = static_cast<char>(m & 0xFF);
                }
            } else if (cls > 0) {
                // A lead byte of another class moves among the lead bytes alone, and its trail
                // byte stays.
                out[j] = static_cast<char>(t.leadBytes[static_cast<std::size_t>(move(cls, t.ll()) - 1)]);
            }
        }
        j += len;
    }
    setCount(lastCharCount, k);
    return out;
}

std::uint64_t byteSumOf(std::string_view line)
{
    std::uint64_t sum = 0;
    for (char c : line)
        sum += static_cast<std::uint8_t>(c);
    return sum;
}

Bytes encipherLine(std::string_view line, std::size_t i, int s, long long counter, std::string_view key,
                   int rounds)
{
    // An empty line stays empty in the file, though step() still advances the counter for it.
    if (line.empty())
        return {};
    int n = 0;
    Bytes x = ReverseChars(line, &n);
    const int kb = KeyByte(key, i);
    // The rotation is below n, except for a line of one character, where it is 1 and RotateRight
    // changes nothing.
    const int r = NonZeroModulo(n, static_cast<long long>(kb) + s);
    for (int round = 0; round < 1 + rounds; ++round)
        x = InterleaveCharHalves(RotateRight(x, r));
    return SubstituteEncrypt(x, counter + std::abs(kb), key);
}

Bytes decipherLine(std::string_view line, std::size_t p, int s, long long counter, std::string_view key,
                   int rounds, CipherLevel level)
{
    if (line.empty())
        return {};
    const int kb = KeyByte(key, p);
    int n = 0;
    const long long base = level == CipherLevel::Hosk3 ? counter + std::abs(kb) : counter;
    // The substitution is undone first: it keeps the character count, and r cannot be worked out
    // without n.
    Bytes x = SubstituteDecrypt(line, base, key, level, &n);
    const int r = NonZeroModulo(n, static_cast<long long>(kb) + s);
    for (int round = 0; round < 1 + rounds; ++round)
        x = RotateLeft(DeinterleaveCharHalves(x), r);
    return ReverseChars(x);
}

} // namespace

Bytes ReverseChars(std::string_view text, int* lastCharCount)
{
    const std::vector<std::string_view> chars = charsOf(text);
    setCount(lastCharCount, chars.size());
    return joined(chars.rbegin(), chars.rend(), text.size());
}

Bytes RotateRight(std::string_view text, int n)
{
    const std::vector<std::string_view> chars = charsOf(text);
    if (n <= 0 || static_cast<std::size_t>(n) >= chars.size())
        return Bytes(text);
    // Five characters turned right by 2 are the same five turned left by 3: abcde gives deabc.
    return RotateLeft(text, static_cast<int>(chars.size()) - n);
}

Bytes RotateLeft(std::string_view text, int n)
{
    const std::vector<std::string_view> chars = charsOf(text);
    if (n <= 0 || static_cast<std::size_t>(n) >= chars.size())
        return Bytes(text);
    const std::size_t cut = static_cast<std::size_t>(chars[static_cast<std::size_t>(n)].data() - text.data());
    return Bytes(text.substr(cut)) + Bytes(text.substr(0, cut));
}

Bytes InterleaveCharHalves(std::string_view text, int* lastCharCount)
{
    const std::vector<std::string_view> chars = charsOf(text);
    const std::size_t m = chars.size();
    const std::size_t h = m / 2;
    setCount(lastCharCount, m);
    Bytes out;
    out.reserve(text.size());
    // abcde becomes acbde: the halves ab and cd are dealt out in turn, and the odd character stays
    // last.
    for (std::size_t i = 0; i < h; ++i) {
        out += chars[i];
        out += chars[h + i];
    }
    if (m % 2 == 1)
        out += chars[m - 1];
    return out;
}

Bytes DeinterleaveCharHalves(std::string_view text, int* lastCharCount)
{
    const std::vector<std::string_view> chars = charsOf(text);
    const std::size_t m = chars.size();
    setCount(lastCharCount, m);
    Bytes first, second;
    first.reserve(text.size());
    for (std::size_t i = 0; i + 1 < m; i += 2) {
        first += chars[i];
        second += chars[i + 1];
    }
    // The odd character was left at the end, so it closes the second half: acbde gives ab, then cd
    // and e.
    if (m % 2 == 1)
        second += chars[m - 1];
    return first + second;
}

int NonZeroModulo(long long a, long long b)
{
    if (a == 0)
        return 0;
    // This is |b| modulo |a|, with 0 turned into 1: for a = 10, b = 23 gives 3 and b = 20 gives 1.
    long long v = b < 0 ? -b : b;
    const long long m = a < 0 ? -a : a;
    if (v >= m)
        v %= m;
    return v == 0 ? 1 : static_cast<int>(v);
}

Bytes SubstituteEncrypt(std::string_view text, long long a, std::string_view key, int* lastCharCount)
{
    return substitute(text, a, key, -1, true, lastCharCount);
}

Bytes SubstituteDecrypt(std::string_view text, long long a, std::string_view key, int* lastCharCount)
{
    return substitute(text, a, key, +1, true, lastCharCount);
}

Bytes SubstituteDecrypt(std::string_view text, long long a, std::string_view key, CipherLevel level,
                        int* lastCharCount)
{
    return substitute(text, a, key, +1, level == CipherLevel::Hosk3, lastCharCount);
}

int RoundCount(std::size_t keyBytes)
{
    // Signed, so that a key under 2 bytes goes negative and is clamped to 1 instead of wrapping to
    // a huge count. 8 bytes give 3 rounds, 12 or more give 5.
    const long long r = (static_cast<long long>(keyBytes) - 2) / 2;
    return static_cast<int>(std::clamp<long long>(r, 1, 5));
}

long long KeySum(std::string_view key)
{
    long long sum = 0;
    // The cast reads the bytes as signed whatever the compiler's char is: 0x82 counts as -126. A
    // different reading would move the start line.
    for (char c : key)
        sum += static_cast<std::int8_t>(c);
    return sum;
}

int KeyByte(std::string_view key, std::size_t n)
{
    return key.empty() ? 0 : static_cast<std::int8_t>(key[n % key.size()]);
}

int CheckIndexOf(std::uint64_t byteSum)
{
    if (byteSum >= static_cast<std::uint64_t>(kCheckModulus))
        byteSum %= static_cast<std::uint64_t>(kCheckModulus);
    // The index counts from 1 in the double-byte table, so a remainder of 0 shares index 1.
    return byteSum == 0 ? 1 : static_cast<int>(byteSum);
}

int CipherStartLine(std::size_t lineCount, std::string_view key)
{
    // The key abc sums to 294, so 100 lines start at 94 but 101 lines at 92: a file that gained or
    // lost a line gets another start line.
    return NonZeroModulo(static_cast<long long>(lineCount), KeySum(key));
}

Bytes EffectiveLogKey(std::string_view box, std::string_view fallback)
{
    return Bytes(box.empty() ? fallback : box);
}

Bytes CipherableLine(std::string_view line)
{
    // A break left inside a line would split it in the file, and half a character would join its
    // neighbour once the characters are reversed, so both are replaced before the cipher runs.
    if (line.find_first_of("\r\n") == std::string_view::npos && text::isValidCp932(line))
        return Bytes(line);
    Bytes out;
    out.reserve(line.size());
    for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t len = text::charLengthAt(line, pos);
        const std::string_view c = line.substr(pos, len);
        if (c != "\r" && c != "\n" && text::isValidCp932(c)) {
            out += c;
            pos += len;
        } else {
            // Only the first byte is taken out: its second may begin a
            // character of its own.
            out += '?';
            pos += 1;
        }
    }
    return out;
}

// ---- LogEncipherer

LogEncipherer::LogEncipherer(std::vector<Bytes> lines, Bytes key)
    : lines_(std::move(lines)), key_(std::move(key)), rounds_(RoundCount(key_.size())),
      s_(CipherStartLine(lines_.size(), key_))
{
    // Cleaning comes before the check pass, so the sum covers the text that deciphering gives
    // back. It changes no line count, so s_ still holds.
    for (Bytes& line : lines_)
        line = CipherableLine(line);
    if (lines_.empty())
        pass_ = Pass::Done;
    file_.reserve(lines_.size());
}

bool LogEncipherer::step()
{
    const std::size_t n = lines_.size();
    switch (pass_) {
    case Pass::Done:
        return false;
    case Pass::Check:
        byteSum_ += byteSumOf(lines_[progress_]);
        if (++progress_ == n) {
            checkIndex_ = CheckIndexOf(byteSum_);
            base_ = s_ + checkIndex_ + kCounterAddend;
            counter_ = base_;
            pass_ = Pass::Output;
            progress_ = 0;
            next_ = static_cast<std::size_t>(s_);
        }
        return true;
    case Pass::Output:
        break;
    }
    // File lines 0 to N - s - 1 are display lines s to N - 1; then, the
    // counter started afresh, display lines 0 to s - 1.
    if (next_ == n) {
        next_ = 0;
        counter_ = base_;
    }
    ++counter_;
    Bytes line = encipherLine(lines_[next_], next_, s_, counter_, key_, rounds_);
    if (next_ == 0) {
        const std::uint16_t q = logCipherTables().doubleByte[static_cast<std::size_t>(checkIndex_ - 1)];
        line.insert(0, 1, static_cast<char>(q & 0xFF));
        line.insert(0, 1, static_cast<char>(q >> 8));
    }
    file_.push_back(std::move(line));
    ++next_;
    if (++progress_ == n)
        pass_ = Pass::Done;
    return true;
}

std::vector<Bytes> EncipherLog(const std::vector<Bytes>& lines, std::string_view key)
{
    LogEncipherer e(lines, Bytes(key));
    while (e.step()) {
    }
    return e.fileLines();
}

// ---- LogDecipherer

namespace {

// Gives the check character's position in the double-byte table, or a code for why there is none:
// 1004 for a line under two bytes, 1003 when the first byte is no lead byte, 1002 for a lead byte
// of another class, 1001 for lead byte 0x87. The constructor refuses position 0 as well.
int checkCodeOf(std::string_view line)
{
    if (line.size() < 2)
        return 1004;
    const auto lead = static_cast<std::uint8_t>(line[0]);
    if (!text::isLeadByte(lead))
        return 1003;
    if (logCipherTables().leadClass[lead] != kDoubleByteClass)
        return 1002;
    if (lead == 0x87)
        return 1001;
    return logCipherTables().doubleBytePosition(lead, static_cast<std::uint8_t>(line[1]));
}

} // namespace

LogDecipherer::LogDecipherer(std::vector<Bytes> fileLines, Bytes key, CipherLevel level)
    : file_(std::move(fileLines)), key_(std::move(key)), level_(level), rounds_(RoundCount(key_.size())),
      s_(CipherStartLine(file_.size(), key_))
{
    const std::size_t n = file_.size();
    const std::size_t qLine = n - static_cast<std::size_t>(s_);
    result_.checkCode = checkCodeOf(n == 0 ? std::string_view{} : std::string_view(file_[qLine]));
    if (result_.checkCode >= kFirstFailureCode || result_.checkCode == 0) {
        result_.failure = DecipherFailure::CheckCharacter;
        pass_ = Pass::Done;
        return;
    }
    // The check character is no part of the enciphered text; left in, it would change the line's
    // character count and with it the rotation.
    file_[qLine].erase(0, 2);
    base_ = s_ + result_.checkCode + (level_ == CipherLevel::Hosk1 ? 0 : kCounterAddend);
    counter_ = base_;
    next_ = qLine;
    plain_.reserve(n);
}

bool LogDecipherer::step()
{
    const std::size_t n = file_.size();
    if (pass_ == Pass::Done)
        return false;
    if (pass_ == Pass::Check) {
        byteSum_ += byteSumOf(plain_[progress_]);
        if (++progress_ == n)
            finish();
        return true;
    }
    const std::size_t qLine = n - static_cast<std::size_t>(s_);
    // Plain lines 0 to s - 1 first (file lines N - s on), then, the counter
    // started afresh, plain lines s to N - 1 (file lines 0 on).
    if (!secondPass_ && next_ == n) {
        secondPass_ = true;
        next_ = 0;
        counter_ = base_;
    }
    ++counter_;
    const std::size_t plainLine = secondPass_ ? next_ + static_cast<std::size_t>(s_) : next_ - qLine;
    plain_.push_back(decipherLine(file_[next_], plainLine, s_, counter_, key_, rounds_, level_));
    ++next_;
    if (++progress_ == n) {
        pass_ = Pass::Check;
        progress_ = 0;
    }
    return true;
}

void LogDecipherer::finish()
{
    pass_ = Pass::Done;
    if (CheckIndexOf(byteSum_) != result_.checkCode) {
        result_.failure = DecipherFailure::CheckSum;
        // Text that fails the check is dropped, and result_.lines is not filled from it.
        plain_.clear();
        return;
    }
    result_.lines = std::move(plain_);
}

DecipheredLog DecipherLog(const std::vector<Bytes>& fileLines, std::string_view key, CipherLevel level)
{
    LogDecipherer d(fileLines, Bytes(key), level);
    while (d.step()) {
    }
    return d.result();
}

std::vector<Bytes> SplitFileLines(std::string_view file)
{
    std::vector<Bytes> lines;
    std::size_t start = 0;
    // A break at the very end opens no further line, and a last line without a break still counts.
    // The count matters because the start line is worked out from it.
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos)
            end = file.size();
        std::string_view line = file.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

Bytes JoinFileLines(const std::vector<Bytes>& lines)
{
    Bytes out;
    std::size_t size = 0;
    for (const Bytes& line : lines)
        size += line.size() + 2;
    out.reserve(size);
    for (const Bytes& line : lines) {
        out += line;
        // The last line is ended too, so empty lines at the end survive SplitFileLines and the
        // count stays the same.
        out += "\r\n";
    }
    return out;
}

} // namespace mirelo::logs
