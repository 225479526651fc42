// The log viewer opens enciphered logs from anywhere: deciphering any file
// with any pass phrase at any of the three levels must neither crash nor
// hang, and any log (bytes of
// any kind) must come back from enciphering as the cipher takes it, in
// valid CP932.
#include "suite/logs/log_cipher.h"

#include "platform/text/cp932.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo::logs;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_log_cipher: %s\n", what);
    std::abort();
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string("\x04") + "\x95\xB6\x8E\x9A" + "\x81\x88z_.\x82\xea`(\r\n\r\n",
        std::string("\x00", 1) + "abc\r\n\r\ndef",
        std::string("\x03") + "\x81\x82\xFF" + "ab\x82\r\n\x80x\xA0y\xFD\xFE\xFF\r\n\x81 z",
        std::string("\x2A") + "k\r\n\x88\x9f" + "abc",
        std::string("\x14") + std::string(20, '\x80') + std::string(300, 'x') + "\r\n" + "\x87\x40\x87\x41",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t keyLength = std::min<std::size_t>(data[0] % 21, size - 1);
    const CipherLevel level = static_cast<CipherLevel>((data[0] / 21) % 3);
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1 + keyLength), size - 1 - keyLength);

    // Any file, read back.
    const std::vector<Bytes> fileLines = SplitFileLines(rest);
    const DecipheredLog read = DecipherLog(fileLines, key, level);
    if (read.ok() && read.lines.size() != fileLines.size())
        fail("a read gave another number of lines");
    if (!read.ok() && !read.lines.empty())
        fail("a read that failed its check gave lines");

    // Any log, enciphered and read back.
    std::vector<Bytes> lines = SplitFileLines(rest);
    const std::vector<Bytes> file = EncipherLog(lines, key);
    if (file.size() != lines.size())
        fail("the file has another number of lines");
    for (const Bytes& l : file)
        if (!mirelo::text::isValidCp932(l) || l.find_first_of("\r\n") != Bytes::npos)
            fail("a file line that is no CP932 text line");
    const DecipheredLog back = DecipherLog(SplitFileLines(JoinFileLines(file)), key);
    if (!lines.empty() && !back.ok())
        fail("an enciphered log did not read back");
    for (Bytes& l : lines)
        l = CipherableLine(l);
    if (!lines.empty() && back.lines != lines)
        fail("an enciphered log came back changed");
    return 0;
}
