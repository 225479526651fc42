#pragma once
// The comm cipher: the optional password cipher of the texts instances send
// each other, and the cleaning of every received caption text. Everything
// here is a pure function over CP932 byte strings; the main window feeds it
// its pass phrase box and CommKeyOffset.
//
// Enciphering: interleave the two halves of the text, rotate the whole text
// right by one bit, XOR each byte with the key byte at (i + offset) mod m
// (a byte equal to its key byte stays, so the result never holds a zero
// byte), then Base64. Deciphering runs the steps backwards. A text whose
// bytes are all 0x02 or above always comes back unchanged; a 0x00 or 0x01
// byte may not (it can turn into a zero byte after the rotation).
//
// Limits. The cipher was laid out for fixed work areas of 2048 bytes and a
// key area of 256 bytes; we keep those limits so that every instance of a
// group produces and accepts the same texts, and decide what happens beyond:
// - EncryptCommText enciphers at most kMaxCipherPlainBytes (1533) bytes. A
//   longer text is cut to its first 1533 bytes at a character boundary (a
//   double-byte character is never split) and that part is enciphered, so the
//   receiver still gets a readable, if shortened, line instead of nothing.
//   No sender of this edition produces such a text (slide lines are refused
//   above 1500 bytes before they get here).
// - DecryptCommText refuses a received text longer than kMaxCipherTextBytes
//   (2047): nothing we encipher is that long, so it is malformed and gives
//   the empty text like any other malformed input.
// - The key is the pass phrase up to its first zero byte (the box cannot hold
//   one) and at most kMaxPassPhraseBytes (255) bytes; ComputeCommKeyOffset
//   sums the same bytes, so two instances with the same over-long phrase
//   still agree, and the sum cannot overflow.
// - An empty key (callers never pass one: the pass phrase box is refilled
//   with the fallback phrase when emptied) makes both EncryptCommText and
//   DecryptCommText return the empty text rather than divide by zero or send
//   the text without a key.
// - A negative keyOffset (CommKeyOffset never is) is taken modulo the key
//   length into 0..m-1.
// - A count larger than the text counts as the text's length.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mirelo::lan {

// Size of each work area, terminating zero byte included.
inline constexpr std::size_t kCipherWorkAreaBytes = 2048;
// Size of the key area, terminating zero byte included.
inline constexpr std::size_t kCipherKeyAreaBytes = 256;
// Longest plain text whose Base64 form (4 characters per started group of 3
// bytes) and terminator fit in a work area: 4 * 511 + 1 = 2045 <= 2048.
inline constexpr std::size_t kMaxCipherPlainBytes = 1533;
// Longest received text a work area holds with its terminator.
inline constexpr std::size_t kMaxCipherTextBytes = kCipherWorkAreaBytes - 1;
// Longest key the key area holds with its terminator.
inline constexpr std::size_t kMaxPassPhraseBytes = kCipherKeyAreaBytes - 1;

// Error results of Base64Decode.
inline constexpr int kBase64NoText = -1;
inline constexpr int kBase64BadLength = -2;
inline constexpr int kBase64BadChar = -3;

// A[2i] = P[i], A[2i+1] = P[h+i] with h = n/2; an odd last byte stays last.
std::string InterleaveHalves(std::string_view plain);
// The inverse of InterleaveHalves.
std::string DeinterleaveHalves(std::string_view interleaved);

// The whole text read as one bit string (byte 0 first, most significant bit
// first) rotated by one bit; each is the inverse of the other.
std::string RotateBitsRight(std::string_view bytes);
std::string RotateBitsLeft(std::string_view bytes);

// Standard Base64 with "=" fill. Stops at the first zero byte of its input.
std::string Base64Encode(std::string_view bytes);
// One group: 1 to 3 bytes give 4 characters ("=" filling a short group);
// bytes past the third are ignored, no bytes give the empty text.
std::string Base64EncodeGroup(std::string_view bytes);

struct Base64DecodeResult {
    // Length of bytes on success, else kBase64NoText, kBase64BadLength or
    // kBase64BadChar (and bytes is empty).
    int result = kBase64NoText;
    std::string bytes;
};
// Decodes a text whose length is a multiple of 4 and whose characters are
// all of the alphabet or "="; each group's bytes are kept up to the first
// zero byte among them, so the fill never yields zero bytes.
Base64DecodeResult Base64Decode(std::string_view text);
// Four characters to three bytes; characters past the fourth are ignored, a
// missing one or one outside the alphabet counts as value 0.
std::array<unsigned char, 3> Base64DecodeGroup(std::string_view group);
// "A"-"Z" 0-25, "a"-"z" 26-51, "0"-"9" 52-61, "+" 62, "/" 63, "=" 0;
// any other character -1.
int Base64CharValue(char c);

// The absolute value of the sum of the key's bytes taken as signed bytes
// (the key as described above: up to a zero byte, at most 255 bytes).
int ComputeCommKeyOffset(std::string_view passPhrase);

// Enciphers the first count bytes of plain to Base64 text; a count of 0 (or
// an empty key) gives the empty text.
std::string EncryptCommText(std::string_view plain, std::size_t count, std::string_view passPhrase,
                            int keyOffset);
// Deciphers the first count bytes of a received text; anything that is not
// Base64 of the right form, or longer than the work area, gives the empty
// text.
std::string DecryptCommText(std::string_view received, std::size_t count, std::string_view passPhrase,
                            int keyOffset);

// Cleans a received text so that it is valid CP932 of the same length:
// tab to blank; LF, CR, 0x20-0x7F and half-width kana (0xA1-0xDF) kept; a
// lead byte kept with its trail byte when the two make a character; every
// other byte, a lead byte without such a trail included (also the last byte
// of a text), becomes "@".
std::string SanitizeReceivedText(std::string_view text);

// What every edition shows of the comm cipher (UTF-8; the forms convert):
// the mark its captions carry while the switch is on, and the explanation
// shown when the switch is turned on.
inline constexpr const char* kCommCipherMark = "【暗号化通信中】";
extern const char* const kCommCipherExplanation;

} // namespace mirelo::lan
