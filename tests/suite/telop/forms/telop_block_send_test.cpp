// A telop block as every telop window sends it: checked whole after the
// cipher, then sent line by line with its closing "$end$", or refused with
// the message before its first line leaves.
#include "suite/telop/forms/telop_flow.h"

#include "platform/text/cp932.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::telop {
namespace {

using text::sj;

struct BlockSend {
    ui::ScriptedDialogs dialogs;
    std::vector<Bytes> sent;
    // The cipher as a stand-in that lengthens every line by its own growth.
    std::size_t growth = 0;
    bool send(const std::vector<Bytes>& lines)
    {
        return sendTelopBlock(
            lines, [this](const Bytes& line) { return line + Bytes(growth, '#'); },
            [this](const Bytes& datagram) { sent.push_back(datagram); }, dialogs);
    }
};

TEST(TelopBlockSend, EveryLineGoesInOrderAsEnciphered)
{
    BlockSend b;
    b.growth = 2;
    EXPECT_TRUE(b.send({"504:abc", "900:true:x"}));
    EXPECT_EQ(b.sent, (std::vector<Bytes>{"504:abc##", "900:true:x##", "$end$##"}));
    EXPECT_TRUE(b.dialogs.shown.empty());
}

TEST(TelopBlockSend, ALineTooLongOnceEncipheredStopsTheWholeBlockWithTheMessage)
{
    struct Case {
        std::size_t lineBytes, growth;
        bool goes;
    };
    // The limit is what a receiver reads: a datagram of that many bytes is
    // dropped, so it is refused here, also when only the cipher makes it so.
    for (const Case c : {Case{kTelopDatagramLimit - 1, 0, true}, Case{kTelopDatagramLimit, 0, false},
                         Case{kTelopDatagramLimit - 10, 10, false}, Case{kTelopDatagramLimit - 11, 10, true}}) {
        BlockSend b;
        b.growth = c.growth;
        const bool went = b.send({"000:first", Bytes(c.lineBytes, 'a')});
        EXPECT_EQ(went, c.goes) << c.lineBytes << " + " << c.growth;
        if (c.goes) {
            EXPECT_EQ(b.sent.size(), 3u);
            EXPECT_TRUE(b.dialogs.shown.empty());
        } else {
            EXPECT_TRUE(b.sent.empty()) << "no line of a refused block leaves";
            ASSERT_EQ(b.dialogs.shown.size(), 1u);
            EXPECT_EQ(b.dialogs.shown[0].text, sj("お知らせの文字列が長すぎるため送信できません。"));
        }
    }
}

} // namespace
} // namespace mirelo::telop
