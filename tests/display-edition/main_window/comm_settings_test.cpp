// The installation's pass phrases in "通信設定.ini": bytes that are not
// CP932 text are refused, the built-in phrase stays, and the explanation
// page says so without showing what was refused.
#include "station.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

const std::string kBuiltInDefault = sj("回線向けの内緒の合言葉だ");
const std::string kBuiltInFallback = sj("予備に使う符丁の文");

TEST(CommSettingsTest, PassPhraseThatIsNotCp932IsRefusedAndTheRefusalLogged)
{
    // 0x81 0x20 opens a double-byte character with no valid second byte;
    // the UTF-8 of a Japanese word is what an editor saving in UTF-8 leaves.
    const std::string notCp932 = "ab\x81\x20" "cd";
    const std::string utf8 = "\xE5\x90\x88\xE8\xA8\x80\xE8\x91\x89\xE3\x81\xA0";
    struct Case {
        const char* what;
        std::string file;
        std::string expectedDefault;
        std::string expectedFallback;
        std::vector<std::string> refusedKeys;
    };
    const std::vector<Case> cases = {
        {"broken double-byte character", "DefaultPassPhrase=" + notCp932 + "\r\n", kBuiltInDefault, kBuiltInFallback,
         {"DefaultPassPhrase"}},
        {"file saved as UTF-8", "FallbackPassPhrase=" + utf8 + "\r\n", kBuiltInDefault, kBuiltInFallback,
         {"FallbackPassPhrase"}},
        {"a later good line wins", "DefaultPassPhrase=" + notCp932 + "\r\nDefaultPassPhrase=" + sj("班の合言葉") + "\r\n",
         sj("班の合言葉"), kBuiltInFallback, {}},
        {"CP932 text is taken", "DefaultPassPhrase=" + sj("班の合言葉") + "\r\nFallbackPassPhrase=" + sj("予備") + "\r\n",
         sj("班の合言葉"), sj("予備"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lan lan;
        Station a(lan, "A", {"192.168.1.10/24"});
        a.writeFile(sj("通信設定.ini"), c.file);
        ASSERT_TRUE(a.start(lan.clock));
        lan.clock.advance(5000);
        auto& w = a.w();
        EXPECT_EQ(w.Edit1->Text(), c.expectedDefault);
        EXPECT_EQ(w.FallbackPassPhrase, c.expectedFallback);
        w.Edit1->setText("");
        EXPECT_EQ(w.Edit1->Text(), c.expectedFallback);

        std::vector<std::string> logged;
        for (const std::string& l : w.RichEdit3->lines())
            if (l.find(sj("通信設定：")) != std::string::npos)
                logged.push_back(l);
        ASSERT_EQ(logged.size(), c.refusedKeys.size());
        for (std::size_t i = 0; i < logged.size(); ++i)
            EXPECT_NE(logged[i].find(c.refusedKeys[i]), std::string::npos) << text::toUtf8(logged[i]);
        // Neither the refused bytes nor a phrase in use show anywhere.
        for (const std::string& secret : {notCp932, utf8, w.Edit1->Text(), w.DefaultPassPhrase}) {
            EXPECT_EQ(w.RichEdit3->Text().find(secret), std::string::npos);
            for (const auto& s : a.dialogs.shown)
                EXPECT_EQ(s.text.find(secret), std::string::npos);
        }
    }
}

} // namespace
} // namespace mirelo::testing
