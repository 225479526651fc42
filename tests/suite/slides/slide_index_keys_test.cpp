// The keys that show and send the selected page of a slide index list.
#include "suite/slides/slide_index.h"

#include "platform/values/virtual_key_codes.h"

#include <gtest/gtest.h>

namespace mirelo::slides {
namespace {

TEST(SlideIndexKeys, TheTenSendKeysAndNoOthers)
{
    for (int key : {ui::kVkReturn, ui::kVkBack, ui::kVkDelete, ui::kVkShift, ui::kVkControl, ui::kVkHome, ui::kVkPrior,
                    ui::kVkNext, ui::kVkEnd}) {
        EXPECT_TRUE(isIndexSendKey(key)) << key;
        EXPECT_TRUE(isIndexSendKeyBesidesF1(key)) << key;
    }
    EXPECT_TRUE(isIndexSendKey(ui::kVkF1));
    EXPECT_FALSE(isIndexSendKeyBesidesF1(ui::kVkF1));
    // The keys that move through the list, and typing, send nothing.
    for (int key : {ui::kVkUp, ui::kVkDown, ui::kVkF2, ui::kVkEscape, ui::kVkTab, static_cast<int>('A'), 0}) {
        EXPECT_FALSE(isIndexSendKey(key)) << key;
        EXPECT_FALSE(isIndexSendKeyBesidesF1(key)) << key;
    }
}

} // namespace
} // namespace mirelo::slides
