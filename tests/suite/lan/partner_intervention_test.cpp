/*
 * Checks two recognisers that accept only an exact form: classifyIntervention takes a token alone,
 * and isScrollBoostBatch takes a batch of precisely two lines, the header first. Anything near
 * these forms is refused.
 */
#include "suite/lan/partner_intervention.h"

#include "suite/settings/remote_batch.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace {

using namespace mirelo::lan;
using mirelo::text::sj;

TEST(PartnerInterventionTest, OnlyTheWholeTokensAreInterventions)
{
    // Each kind must survive the round trip through its own text.
    for (PartnerIntervention k :
         {PartnerIntervention::Undo, PartnerIntervention::Copy, PartnerIntervention::Erase, PartnerIntervention::Push})
        EXPECT_EQ(classifyIntervention(interventionText(k)), k);
    EXPECT_EQ(interventionText(PartnerIntervention::Erase), "$kese$");
    for (const char* other : {"$undo$ ", "$UNDO$", "undo", "$kese", "$osekai$", "", "$push$\r\n"})
        EXPECT_FALSE(classifyIntervention(other)) << other;
}

TEST(PartnerInterventionTest, AScrollBoostIsTheHeaderAndOneLineOfKey137)
{
    const std::string header = sj("999:＜番号付き表示設定ファイル２＞");
    EXPECT_TRUE(mirelo::settings::isScrollBoostBatch({header, "137:4:x"}));
    EXPECT_FALSE(mirelo::settings::isScrollBoostBatch({header, "137:4:x", "010:1:"}));
    // "1370" begins with 137 but is another key, so the key has to be compared up to its colon.
    EXPECT_FALSE(mirelo::settings::isScrollBoostBatch({header, "1370:4:x"}));
    EXPECT_FALSE(mirelo::settings::isScrollBoostBatch({"137:4:x", header}));
    EXPECT_FALSE(mirelo::settings::isScrollBoostBatch({header}));
}

} // namespace
