// How far a key's number may go: the sizes and places of windows and
// controls follow the desktop, the counts their row's own bound, and a
// value beyond is cut to the bound, however it is written.
#include "suite/settings/key_rows.h"
#include "suite/settings/setting_line.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirelo::settings {
namespace {

using text::sj;

constexpr KeyRow kRows[] = {
    KeyRow{0, "TMain", "", Property::Height, ValueForm::Integer, "高さ"},
    KeyRow{1, "TMain", "", Property::Width, ValueForm::Integer, "幅"},
    KeyRow{2, "TMain", "", Property::Top, ValueForm::Integer, "縦"},
    KeyRow{3, "TMain", "", Property::Left, ValueForm::Integer, "横"},
    KeyRow{12, "TMain", "Panel1", Property::Height, ValueForm::Integer, "パネル"},
    KeyRow{4, "TMain", "Edit8", Property::Text, ValueForm::Integer, "行数"}.counting(255),
    KeyRow{172, "TMain", "Edit6", Property::Text, ValueForm::Text, "行数"}.counting(255),
    KeyRow{525, "TTelop", "Edit5", Property::Text, ValueForm::Text, "高さ"}.within(Bound::Height),
    KeyRow{9, "TMain", "RichEdit2", Property::FontSize, ValueForm::Integer, "サイズ"},
    KeyRow{39, "TMain", "Edit31", Property::Text, ValueForm::Text, "名前"},
};

// Two monitors side by side, the second one left of the primary.
constexpr ScreenArea kDesktop{-1280, 0, 2304, 1024};

TEST(KeyBounds, AValueBeyondItsKeysBoundIsCutToItAndOnlyThen)
{
    const KeyTable table = keyTableOf(kRows);
    const struct {
        int key;
        const char* value;
        std::optional<std::string> cut;
    } cases[] = {
        // sizes: 0 up to the desktop's extent
        {0, "480", std::nullopt},   {0, "0", std::nullopt},   {0, "1024", std::nullopt},
        {0, "1025", "1024"},        {0, "100000", "1024"},    {0, "-1", "0"},
        {1, "2304", std::nullopt},  {1, "2305", "2304"},      {1, "99999999", "2304"},
        {12, "30000", "1024"},
        // places: one desktop's extent either side of its left or top edge
        {3, "-1", std::nullopt},    {3, "-3584", std::nullopt}, {3, "-3585", "-3584"},
        {3, "1024", std::nullopt},  {3, "1025", "1024"},    {3, "32767", "1024"},
        {2, "-1024", std::nullopt}, {2, "-1025", "-1024"},  {2, "2048", "1024"},
        // counts: their own bound, also in a box that holds text
        {4, "255", std::nullopt},   {4, "256", "255"},      {4, "-1", "0"},
        {4, "007", std::nullopt},   {172, "100000", "255"}, {525, "100000", "1024"},
        // a number that is none keeps its conversion error for its key
        {4, "abc", std::nullopt},   {172, "", std::nullopt}, {0, "99999999999", std::nullopt},
        // keys without a bound
        {9, "100000", std::nullopt}, {39, "100000", std::nullopt},
    };
    for (const auto& c : cases) {
        const KeySpec* k = table.find(c.key);
        ASSERT_NE(k, nullptr) << c.key;
        EXPECT_EQ(cutToBound(*k, c.value, kDesktop), c.cut) << c.key << ":" << c.value;
    }
}

TEST(KeyBounds, TheExplanationLineNamesTheKeyTheValueAndWhatItBecame)
{
    EXPECT_EQ(valueCutText(1, "100000", "1024"), sj("001の値「100000」は範囲外のため「1024」にしました。"));
}

} // namespace
} // namespace mirelo::settings
