// Deciphering and cleaning take whatever arrives on the LAN: no crash, no
// output beyond the work area, and enciphering a cleaned-up text must always
// decipher back to it.
#include "suite/lan/comm_cipher.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo::lan;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_comm_cipher: %s\n", what);
    std::abort();
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        "xVLR2VRZV1bU1vRUcVvS8Q==",
        "u74xw2SuiVIhvGnDhm8pzfnMp8J/KA==",
        "yYJgVdMvQRxVz1mNTxn24gW9Mloj97QwB1k=",
        "QUJDRE",
        "\x81\x81\x80\t\x07\xFD\xA0",
        std::string(2048, 'A'),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    // The first byte picks a pass phrase length from what follows, so keys
    // vary too (including ones longer than the key area and empty ones).
    const std::size_t keyLen = size == 0 ? 0 : std::min<std::size_t>(data[0], size - 1);
    const std::string_view key = size == 0 ? std::string_view() : in.substr(1, keyLen);
    const std::string_view text = size == 0 ? in : in.substr(1 + keyLen);
    const int offset = ComputeCommKeyOffset(key);

    const std::string plain = DecryptCommText(in, size, key, offset);
    if (plain.size() > kMaxCipherTextBytes)
        fail("deciphered text larger than the work area");
    (void)DecryptCommText(text, text.size(), key, offset);

    const std::string clean = SanitizeReceivedText(in);
    if (clean.size() != size)
        fail("cleaning changed the length");
    // Whatever follows a cleaned text keeps its first byte.
    if (!mirelo::text::isValidCp932(clean + "B") || SanitizeReceivedText(clean + "B") != clean + "B")
        fail("cleaning left a broken character");

    // Round trip over bytes of 0x02 and above, as every cleaned text has.
    std::string wide(text.substr(0, kMaxCipherPlainBytes));
    for (char& c : wide)
        if (static_cast<unsigned char>(c) < 2)
            c = static_cast<char>(static_cast<unsigned char>(c) + 2);
    const std::string e = EncryptCommText(wide, wide.size(), key, offset);
    if (e.size() > kCipherWorkAreaBytes - 1)
        fail("enciphered text larger than the work area");
    const std::string back = DecryptCommText(e, e.size(), key, offset);
    const bool noKey = key.empty() || key[0] == '\0';
    if (!noKey && back != wide)
        fail("round trip mismatch");
    if (noKey && !e.empty())
        fail("enciphered without a key");
    return 0;
}
