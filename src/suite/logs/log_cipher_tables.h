#pragma once
// The alphabets of the log cipher. The caption log's enciphered files are
// read back by the log viewer with these very tables: a change of a member,
// of their order or of a constant makes every file written before unreadable.

#include <array>
#include <cstdint>
#include <span>

namespace mirelo::logs {

// The check character is the double-byte alphabet's member at the plain
// byte sum reduced by this; below the alphabet's length, and below the
// first member of lead byte 0x87 (a reader takes a check character of that
// row for a damaged file).
inline constexpr int kCheckModulus = 509;
// Added to the line counter's base: Base = s + CheckIndex + 3.
inline constexpr int kCounterAddend = 3;
// A reader's codes for a check character that names no position; every
// position of the double-byte alphabet stays below them.
inline constexpr int kFirstFailureCode = 1001;

// What a lead byte's characters are to the substitution.
inline constexpr std::int16_t kNotEnciphered = 0;
inline constexpr std::int16_t kDoubleByteClass = -1; // looked up whole
// (a positive class is the lead byte's position in the lead-byte alphabet:
// only the lead byte moves)

struct LogCipherTables {
    std::span<const std::uint8_t> singleByte;  // positions 1 to L1
    std::span<const std::uint16_t> doubleByte; // lead byte high, trail low; 1 to L2
    std::span<const std::uint8_t> leadBytes;   // 1 to LL
    std::array<std::uint16_t, 256> singlePosition{}; // 0: not moved
    std::array<std::int16_t, 256> leadClass{};       // per lead byte, see above
    // The double-byte positions by lead byte's row and trail byte; each lead
    // byte of the double-byte class has a row of its own (0x87 too).
    static constexpr int kRows = 5;
    std::array<std::uint8_t, kRows> rowLead{};
    std::array<std::array<std::uint16_t, 256>, kRows> doublePosition{};

    int l1() const { return static_cast<int>(singleByte.size()); }
    int l2() const { return static_cast<int>(doubleByte.size()); }
    int ll() const { return static_cast<int>(leadBytes.size()); }
    // 0 when (lead, trail) is not a member.
    int doubleBytePosition(std::uint8_t lead, std::uint8_t trail) const;
};

const LogCipherTables& logCipherTables();

} // namespace mirelo::logs
