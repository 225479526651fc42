// The check of an address on another network, its messages, and the form
// a sender sends to.
#include "suite/lan/ip_address.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace mirelo::lan {
namespace {

using text::sj;

TEST(GlobalAddress, TheTableOfChecks)
{
    const struct {
        const char* address;
        int refusingLocal, allowingLocal;
    } cases[] = {
        {"127.0.0.1", 1, 1},       {"0.1.2.3", 1, 1},         {"224.0.1.6", 4, 4},      {"255.1.1.1", 4, 4},
        {"10.1.2.3", 3, 0},        {"172.16.0.1", 3, 0},      {"172.31.255.255", 3, 0}, {"192.168.1.1", 3, 0},
        {"172.15.0.1", 0, 0},      {"172.32.0.1", 0, 0},      {"1.2.3", 1, 1},          {"1.2.3.4.5", 1, 1},
        {"1..3.4", 1, 1},          {"1.2.3.4.", 1, 1},        {" 1.2.3.4", 1, 1},       {"001.002.003.004", 0, 0},
        {"", 2, 2},                {"203.0.113.256", 1, 1},   {"192.169.0.1", 0, 0},    {"0000000001.2.3.4", 0, 0},
        {"223.255.255.255", 0, 0}, {"1.2.3.x", 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckGlobalIpAddress(c.address, true), c.refusingLocal) << c.address;
        EXPECT_EQ(CheckGlobalIpAddress(c.address, false), c.allowingLocal) << c.address;
    }
}

TEST(GlobalAddress, EachResultSaysItsLabelFirst)
{
    // The caller supplies the label, so one set of messages can serve differently named boxes.
    // Result 0 yields an empty text, not a message.
    const std::string label = sj("IPアドレス");
    EXPECT_EQ(globalAddressMessage(2, label), sj("IPアドレスが空白です。"));
    EXPECT_EQ(globalAddressMessage(1, label), sj("IPアドレスが正しくありません。"));
    EXPECT_EQ(globalAddressMessage(4, label),
              sj("IPアドレスに\nクラスＤのＩＰアドレス（２２４．０．１．６など）が\n入力されています。"));
    EXPECT_EQ(globalAddressMessage(3, label),
              sj("IPアドレスに\nローカルＩＰアドレス（１９２．１６８．１．１など）が\n入力されています。"));
    EXPECT_EQ(globalAddressMessage(0, label), "");
}

TEST(GlobalAddress, ASenderSendsToTheCanonicalForm)
{
    // Leading zeros are dropped and the group stays decimal: "010" becomes 10, not the octal 8
    // that some address parsers would read.
    EXPECT_EQ(canonicalAddress("001.002.003.004"), "1.2.3.4");
    EXPECT_EQ(canonicalAddress("0000000001.2.3.4"), "1.2.3.4");
    EXPECT_EQ(canonicalAddress("010.001.2.3"), "10.1.2.3");
    EXPECT_EQ(canonicalAddress("203.0.113.7"), "203.0.113.7");
}

} // namespace
} // namespace mirelo::lan
