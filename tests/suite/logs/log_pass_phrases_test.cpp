// The log cipher's phrases are installation settings, read with the comm
// phrases from "通信設定.ini", so that the log viewer finds the same ones.
#include "suite/install/comm_settings.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace mirelo::install {
namespace {

using text::sj;

// A read that succeeded with these bytes, so no file on disk is needed. The outcome is set along
// with the bytes, because a FileRead left as constructed stands below for a file that gave
// nothing.
sys::FileRead fileOf(const std::string& bytes)
{
    sys::FileRead f;
    f.outcome = sys::FileRead::Outcome::Read;
    f.bytes = bytes;
    return f;
}

TEST(LogPassPhrases, BuiltInUntilTheFileSaysOtherwise)
{
    const CommSettings none = commSettingsFrom(sys::FileRead{});
    EXPECT_EQ(none.logPassPhrase, sj("字幕"));
    EXPECT_EQ(none.logFallbackPassPhrase, "HOvask");

    // Three keys are taken in one pass, and the log stays empty because no value was refused.
    const CommSettings set = commSettingsFrom(
        fileOf(sj("LogPassPhrase=記録係\r\nLogFallbackPassPhrase=Qwerty\r\nDefaultPassPhrase=x\r\n")));
    EXPECT_EQ(set.logPassPhrase, sj("記録係"));
    EXPECT_EQ(set.logFallbackPassPhrase, "Qwerty");
    EXPECT_EQ(set.defaultPassPhrase, "x");
    EXPECT_TRUE(set.log.empty());
}

TEST(LogPassPhrases, ARefusedValueIsNamedByItsKeyAndNeverShown)
{
    // Both lines leave the built-in value, yet one entry is logged: the control character gets the
    // first value refused, while the empty second one just counts as not given.
    const CommSettings c = commSettingsFrom(fileOf("LogFallbackPassPhrase=se\x01cret\r\nLogPassPhrase=\r\n"));
    EXPECT_EQ(c.logFallbackPassPhrase, "HOvask");
    EXPECT_EQ(c.logPassPhrase, sj("字幕")) << "an empty value leaves the built-in one";
    ASSERT_EQ(c.log.size(), 1u);
    EXPECT_NE(c.log[0].second.find("LogFallbackPassPhrase"), std::string::npos);
    EXPECT_EQ(c.log[0].second.find("cret"), std::string::npos);
}

TEST(LogPassPhrases, AProgramsOwnBuiltInBoxPhraseGivesWayToTheFile)
{
    // The program's own phrase replaces the common 字幕 but not HOvask, and a value in the file goes
    // before it.
    const CommBuiltIns viewer{sj("内輪だけの合図語")};
    EXPECT_EQ(commSettingsFrom(sys::FileRead{}, viewer).logPassPhrase, sj("内輪だけの合図語"));
    EXPECT_EQ(commSettingsFrom(sys::FileRead{}, viewer).logFallbackPassPhrase, "HOvask");
    EXPECT_EQ(commSettingsFrom(fileOf(sj("LogPassPhrase=記録係\r\n")), viewer).logPassPhrase, sj("記録係"));
}

} // namespace
} // namespace mirelo::install
