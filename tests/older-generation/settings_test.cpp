// The older generation's settings: the writer's lines over the started
// program's windows.
#include "fixtures.h"

#include "older-generation/settings/older_keys.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

struct Running {
    Lan lan;
    OlderStation a;
    explicit Running(const older::OlderBuild& build = older::kCorinBuild)
        : a(lan, "A", {"192.168.1.10/24"}, false, build)
    {
        EXPECT_TRUE(a.start(lan.clock));
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
    }
    older::Tvesk2e& w() const { return a.w(); }
    std::vector<std::string> written() const
    {
        w().SettingsMemo->clear();
        w().SaveSettingsToMemo();
        return w().SettingsMemo->lines();
    }
};


std::string keyOf(const std::string& line) { return line.substr(0, line.find(':')); }

std::string threeDigits(int k)
{
    std::string s = std::to_string(k);
    return std::string(3 - s.size(), '0') + s;
}

// The writer's order, as the settings file's description lists it.
std::vector<std::string> writtenOrder()
{
    std::vector<std::string> out = {"999", "121"};
    auto run = [&](int from, int to) {
        for (int k = from; k <= to; ++k)
            out.push_back(threeDigits(k));
    };
    run(0, 4);
    run(6, 6);
    run(5, 5);
    run(7, 10);
    run(12, 12);
    run(11, 11);
    run(13, 120);
    run(122, 136);
    run(138, 165);
    run(167, 192);
    run(194, 197);
    run(193, 193);
    run(198, 277);
    run(500, 523);
    return out;
}

TEST(OlderSettingsWriterTest, LinesInTheFilesOrder)
{
    for (const older::OlderBuild* build : {&older::kCorinBuild, &older::kDessaBuild}) {
        SCOPED_TRACE(build == &older::kCorinBuild ? "corin" : "dessa");
        Running r(*build);
        const std::vector<std::string> lines = r.written();
        ASSERT_EQ(lines.size(), 301u);
        std::vector<std::string> keys;
        for (const std::string& l : lines)
            keys.push_back(keyOf(l));
        EXPECT_EQ(keys, writtenOrder());
        EXPECT_EQ(lines[0], sj("999:＜番号付き表示設定ファイル２＞"));
        EXPECT_EQ(lines[1], sj("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）"));
        const std::vector<std::string> expected = {
            sj("030:未使用"),
            sj("039::発言者名"),
            sj("035:on:スクロール：加速の有無"),
            sj("010:16777215:表示部の背景色"),
            sj("108:!fsbold:表示部のフォントスタイル：ｂｏｌｄ"),
            sj("161:Ｆキーメモ非表示:表示有無"),
            sj("260:false:お知らせＷの非表示"),
            sj("271:読み込み無し:デスクトップをカバーする画のファイル名"),
        };
        for (const std::string& e : expected)
            EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << text::toUtf8(e);
    }
}

// The lines that hold a set value, each as the settings file has it.
TEST(OlderSettingsWriterTest, ValuesAsTheControlsHoldThem)
{
    Running r;
    older::Tvesk2e& w = r.w();
    w.RichEdit1->setColor(ui::systemColour(ui::SystemColourIndex::Window, ui::SystemColourForm::Windows));
    ui::RichEdit::CompositionColours c = w.RichEdit1->compositionColours();
    c[1].text = 16711680;
    w.RichEdit1->setCompositionColours(c);
    w.Edit30->setText("Other");
    r.a.program->eightPersonMonitorWindow().setVisible(true);
    const std::vector<std::string> lines = r.written();
    auto line = [&](const std::string& key) {
        for (const std::string& l : lines)
            if (keyOf(l) == key)
                return l;
        return std::string();
    };
    EXPECT_EQ(line("023"), sj("023:-2147483643:入力部の背景色"));
    EXPECT_EQ(line("036"), sj("036:16711680:変換中文字色"));
    EXPECT_EQ(lines[1], sj("121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）"));
    EXPECT_EQ(line("137"), "") << "read only";
    EXPECT_EQ(line("166"), "") << "appended by the saving operations";
}

// A call appends a whole set; the callers clear the memo first.
TEST(OlderSettingsWriterTest, TwoCallsTwoSets)
{
    Running r;
    older::Tvesk2e& w = r.w();
    w.SettingsMemo->clear();
    w.SaveSettingsToMemo();
    const std::vector<std::string> once = w.SettingsMemo->lines();
    w.SaveSettingsToMemo();
    const std::vector<std::string> twice = w.SettingsMemo->lines();
    ASSERT_EQ(twice.size(), 602u);
    EXPECT_EQ(std::vector<std::string>(twice.begin() + 301, twice.end()), once);
}

} // namespace
} // namespace mirelo::testing
