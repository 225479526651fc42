// The internet window's readers take whatever a file or the web server
// gives: the ".ip2" reader, the global address page, the list section and
// the list's entries. No crash; what they give stays within what they were
// given, every entry holds one comma, and a file read back writes the same
// lines again.
#include "input-edition/tool_windows/internet_texts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mirelo::input::internet;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_internet_texts: %s\n", what);
    std::abort();
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        "a,1.2.3.4\r\nb,5.6.7.8\r\n",
        "<BODY>abcd203.0.113.5vwxyz</BODY>",
        "<BODY>\r\n<P>1.2.3.4</P>\r\n</BODY>",
        "<HR><HR>a,1.1.1.1,b,2.2.2.2,<HR>",
        "<HR><HR>\x82\xa0,\x82,<HR>",
        std::string("\r\n\n\r\0,", 6),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::vector<Bytes> lines = readAddressFile(in);
    std::size_t total = 0;
    for (const Bytes& l : lines) {
        total += l.size();
        if (l.find('\r') != Bytes::npos || l.find('\n') != Bytes::npos)
            fail("a line holds a line break");
    }
    if (total > in.size())
        fail("the lines hold more than the file");
    if (readAddressFile(writeAddressFile(lines)) != lines)
        fail("a file read back does not write the same lines");
    if (const auto body = extractBodyText(in); body && body->size() > in.size())
        fail("the address is longer than the page");
    if (const auto section = extractListSection(in)) {
        if (section->size() > in.size())
            fail("the section is longer than the reply");
        for (const Bytes& e : onlineListEntries(*section)) {
            if (e.size() > 2 * kFieldMaxBytes + 1)
                fail("an entry outgrew its two fields");
            if (e.find(',') == Bytes::npos || e.find(',') != e.rfind(','))
                fail("an entry without exactly one comma");
        }
    }
    Entry entry;
    if (splitNameAddress(in, entry) == 0 && (entry.name.size() > kFieldMaxBytes || entry.address.size() > kFieldMaxBytes))
        fail("an entry part outgrew its slot");
    return 0;
}
