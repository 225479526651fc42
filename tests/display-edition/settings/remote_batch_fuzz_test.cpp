// A batch line that holds a line break (a partner's typed monitor text
// that begins with "$set$" may) goes into the memo as two lines, and the
// explanation page shows it as two lines too: the second must not show the
// pass phrase it carries.
#include "fixtures.h"

#include "suite/settings/remote_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

TEST_F(PairedDisplays, ABatchLineWhoseLineBreakStartsAPassPhraseLineNeverShowsThePhrase)
{
    const std::string phrase = "hidden-sesame";
    for (const std::string lineBreak : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(lineBreak == "\r" ? "CR" : lineBreak == "\n" ? "LF" : "CR LF");
        b().RichEdit3->clear();
        a().SendToPartnerMonitor(settings::batchHeaderLine());
        a().SendToPartnerMonitor("$set$004:7:x" + lineBreak + "807:" + phrase + ":c");
        a().SendToPartnerMonitor("$end$");
        lan.clock.runUntilIdle();
        // The batch line is logged, without the phrase.
        EXPECT_NE(b().RichEdit3->Text().find("$set$004:7:x"), std::string::npos);
        EXPECT_EQ(b().RichEdit3->Text().find(phrase), std::string::npos) << b().RichEdit3->Text();
    }
}

} // namespace
} // namespace mirelo::testing
