// The settings lines the karaoke remotes send the partner's display, byte
// for byte: the partner's applier reads the keys and values.
#include "suite/settings/karaoke_batches.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;
using Lines = std::vector<std::string>;

TEST(KaraokeBatches, AreTheKeysOfTheKaraokeRemotesWithTheirComments)
{
    EXPECT_EQ(karaokeColourBatch(255), (Lines{sj("$set$184:255:「カラオケ」ウインドの変化色"), sj("$set$619:true:再描画")}));
    // A system colour goes as the negative number it is.
    EXPECT_EQ(karaokeColourBatch(-2147483643)[0], sj("$set$184:-2147483643:「カラオケ」ウインドの変化色"));
    EXPECT_EQ(karaokeOnBatch(), (Lines{sj("$set$174:on:「色変わり」表示する"), sj("$set$176:on:「色変わり」受信する")}));
    EXPECT_EQ(karaokeOffBatch(), (Lines{sj("$set$174:off:「色変わり」表示しない"), sj("$set$176:off:「色変わり」受信しない")}));
    EXPECT_EQ(charKaraokeColourBatch(65280),
              (Lines{sj("$set$450:65280:「文字カラオケ」ウインドの変化色"), sj("$set$619:true:再描画")}));
    EXPECT_EQ(charKaraokeOnBatch(), (Lines{sj("$set$441:true:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
                                           sj("$set$443:true:「文字カラオケ」ウインドの「受信する」のチェック")}));
    // The input edition's remote writes key 184 with the character window's comment.
    EXPECT_EQ(karaokeColourBatch(255, ColourComment::CharKaraoke),
              (Lines{sj("$set$184:255:「文字カラオケ」ウインドの変化色"), sj("$set$619:true:再描画")}));
    EXPECT_EQ(charKaraokeOffBatch(), (Lines{sj("$set$441:false:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
                                            sj("$set$443:false:「文字カラオケ」ウインドの「受信する」のチェック")}));
}

} // namespace
} // namespace mirelo::settings
