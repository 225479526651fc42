#pragma once
// The log cipher: a caption log (lines of CP932 text) to an enciphered file
// of as many lines, and back. Per line the characters are reversed, rotated
// and interleaved by the key, then moved within closed alphabets
// (log_cipher_tables.h) by a position-dependent shift; the lines are
// rotated by the key sum, and a check character in front of line 0 guards
// the whole file. A double-byte character always moves as one character,
// so the file is again CP932 text of lines.
//
// Both passes run one line a step (LogEncipherer, LogDecipherer), so that a
// window can let its message loop run between lines of a long log.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::logs {

using Bytes = std::string;

// ---- the steps of one line. The count out-parameters are the number of
// characters (a double-byte character counts once) of the text handled.
Bytes ReverseChars(std::string_view text, int* lastCharCount = nullptr);
// The last n characters in front of the rest; n <= 0 or n >= the count
// leaves the text as it is.
Bytes RotateRight(std::string_view text, int n);
// The first n characters behind the rest, with the same bounds.
Bytes RotateLeft(std::string_view text, int n);
// x0 xh x1 x(h+1) ... x(h-1) x(2h-1), then x(m-1) for an odd m (h = m / 2).
Bytes InterleaveCharHalves(std::string_view text, int* lastCharCount = nullptr);
Bytes DeinterleaveCharHalves(std::string_view text, int* lastCharCount = nullptr);
// 0 when a is 0; else |b|, reduced modulo a when it is a or more; 0 read as 1.
int NonZeroModulo(long long a, long long b);
// The forms of the cipher a read knows: Hosk3 is today's, which every save
// writes; Hosk1 and Hosk2 read the logs of earlier releases. Hosk1 and
// Hosk2 shift by base + k + 1 without the key, and a line's base is its
// counter alone; Hosk1's counter also starts without kCounterAddend.
enum class CipherLevel { Hosk1, Hosk2, Hosk3 };

// Every character in an alphabet moved f = |key[j mod P]| + a + k places
// back (k its index, j its byte offset); forward for the decrypt.
Bytes SubstituteEncrypt(std::string_view text, long long a, std::string_view key, int* lastCharCount = nullptr);
Bytes SubstituteDecrypt(std::string_view text, long long a, std::string_view key, int* lastCharCount = nullptr);
// The decrypt at a level: at Hosk1 and Hosk2, f = a + k + 1.
Bytes SubstituteDecrypt(std::string_view text, long long a, std::string_view key, CipherLevel level,
                        int* lastCharCount = nullptr);

// ---- what a save derives from the key and the log
// (P - 2) / 2 toward zero, kept within 1 to 5.
int RoundCount(std::size_t keyBytes);
// The key's bytes as signed 8-bit values, added.
long long KeySum(std::string_view key);
// Byte n of the key as a signed value (n mod P); 0 for an empty key.
int KeyByte(std::string_view key, std::size_t n);
// The plain byte sum reduced to a check index, 1 to kCheckModulus - 1.
int CheckIndexOf(std::uint64_t byteSum);
// The first display line of the file: NonZeroModulo(N, KeySum).
int CipherStartLine(std::size_t lineCount, std::string_view key);

// The pass phrase a save and a read use: the box's text, or the fallback
// when the box is empty.
Bytes EffectiveLogKey(std::string_view box, std::string_view fallback);

// A line as the cipher takes it: a byte that is no CP932 character (a lone
// lead byte, 0x80, 0xA0, 0xFD to 0xFF, a lead byte with a byte after it
// that is no trail, a pair that names no character) becomes "?". Moved
// about by the cipher such a byte would pair up with its new neighbour,
// and the file would no longer read back. So does a CR or LF, which would
// break the file's lines.
Bytes CipherableLine(std::string_view line);

// ---- the enciphered file, a line a step
class LogEncipherer {
public:
    // Takes the key and the lines once: what happens to the box and the
    // buffer after this does not reach the file. An empty key is taken as
    // it is; pass EffectiveLogKey's.
    LogEncipherer(std::vector<Bytes> lines, Bytes key);

    enum class Pass { Check, Output, Done };
    Pass pass() const { return pass_; }
    bool done() const { return pass_ == Pass::Done; }
    std::size_t lineCount() const { return lines_.size(); }
    // Lines of the current pass done: the check pass counts its own, the
    // output passes count on together.
    std::size_t progress() const { return progress_; }
    // One line of the current pass; false once all are done.
    bool step();
    // The file's lines in file order, once done (as far as written before).
    const std::vector<Bytes>& fileLines() const { return file_; }
    int startLine() const { return s_; }
    int checkIndex() const { return checkIndex_; }
    // The line counter of the last output step (the window shows progress
    // on its multiples of 10).
    long long counter() const { return counter_; }

private:
    std::vector<Bytes> lines_;
    Bytes key_;
    int rounds_;
    int s_;
    Pass pass_ = Pass::Check;
    std::size_t progress_ = 0;
    std::size_t next_ = 0; // display line of the next output step
    std::uint64_t byteSum_ = 0;
    int checkIndex_ = 0;
    long long base_ = 0;
    long long counter_ = 0;
    std::vector<Bytes> file_;
};

// The whole file at once.
std::vector<Bytes> EncipherLog(const std::vector<Bytes>& lines, std::string_view key);

// Why a file did not read back.
enum class DecipherFailure {
    None,
    CheckCharacter, // no valid check character where it belongs
    CheckSum,       // the deciphered lines do not give the check character
};

struct DecipheredLog {
    DecipherFailure failure = DecipherFailure::None;
    // kFirstFailureCode and up for a check character that is none (1001:
    // lead byte 0x87, 1002: lead byte not of the double-byte alphabet,
    // 1003: no lead byte, 1004: fewer than two bytes), else its position.
    int checkCode = 0;
    std::vector<Bytes> lines; // empty unless the check held
    bool ok() const { return failure == DecipherFailure::None; }
};

// The two passes a line a step, then the check sum a line a step.
class LogDecipherer {
public:
    LogDecipherer(std::vector<Bytes> fileLines, Bytes key, CipherLevel level = CipherLevel::Hosk3);
    enum class Pass { Output, Check, Done };
    Pass pass() const { return pass_; }
    bool done() const { return pass_ == Pass::Done; }
    std::size_t lineCount() const { return file_.size(); }
    // Lines of the current pass done: the output passes count on together,
    // the check counts its own.
    std::size_t progress() const { return progress_; }
    bool step();
    const DecipheredLog& result() const { return result_; }
    int startLine() const { return s_; }
    // The line counter of the last output step.
    long long counter() const { return counter_; }

private:
    void finish();
    std::vector<Bytes> file_;
    Bytes key_;
    CipherLevel level_;
    int rounds_;
    int s_;
    Pass pass_ = Pass::Output;
    std::uint64_t byteSum_ = 0;
    long long base_ = 0;
    long long counter_ = 0;
    bool secondPass_ = false;
    std::size_t next_ = 0;
    std::size_t progress_ = 0;
    std::vector<Bytes> plain_;
    DecipheredLog result_;
};

DecipheredLog DecipherLog(const std::vector<Bytes>& fileLines, std::string_view key,
                          CipherLevel level = CipherLevel::Hosk3);

// An empty file reads as no line; a final line break ends the last line and
// begins none; CR LF and a lone LF both end a line.
std::vector<Bytes> SplitFileLines(std::string_view file);
// The lines, each ended by CR LF.
Bytes JoinFileLines(const std::vector<Bytes>& lines);

} // namespace mirelo::logs
