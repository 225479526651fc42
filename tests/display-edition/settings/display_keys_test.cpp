/*
 * Checks the table of settings keys of the display edition against lists typed out here. The
 * table's own order is the order in which lines are written, so most tests walk
 * displayKeys().keys() from front to back and compare keys, texts or properties. Each entry's kind
 * of writing decides whether it belongs to the fixed run, to the later build, to the appended tail
 * or to no output. Lookups go through entry(), which finds any key in the table, while find()
 * leaves some out and has a test of its own. The last tests cover the start values and the order
 * in which factory defaults apply.
 */
#include "display-edition/settings/display_keys.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mirelo::settings {
namespace {

using text::sj;

// Inclusive ranges of keys, one key being a range of one.
std::vector<int> expand(std::initializer_list<std::pair<int, int>> ranges)
{
    // Both ends belong to a range: {0, 4} gives five keys and {6, 6} gives one. The ranges are
    // kept in the order given and nothing is sorted, which the written order depends on.
    std::vector<int> keys;
    for (const auto& [first, last] : ranges)
        for (int k = first; k <= last; ++k)
            keys.push_back(k);
    return keys;
}

// The writer's order, typed from its description rather than read from the
// table.
std::vector<int> writtenOrder()
{
    // Some keys stand out of numerical order on purpose: 6 before 5, 12 before 11, 144 before 140
    // to 142, and 193 after 194 to 197. The comments written with 006, 012 and 193 state the order
    // themselves, so sorting this list would break what it checks.
    return expand({{121, 121}, {0, 4},     {6, 6},     {5, 5},     {7, 10},    {12, 12},   {11, 11},   {13, 29},
                   {30, 30},   {31, 35},   {38, 38},   {40, 57},   {61, 61},   {101, 104}, {108, 110}, {114, 120},
                   {122, 125}, {129, 136}, {144, 144}, {140, 142}, {147, 165}, {167, 169}, {171, 182}, {184, 184},
                   {191, 192}, {194, 197}, {193, 193}, {216, 219}, {238, 238}, {258, 258}, {260, 260}, {267, 277},
                   {400, 436}, {441, 446}, {448, 448}, {450, 471}, {500, 524}, {800, 800}, {803, 809}});
}

// Filters the table by kind and keeps its order. The order of the kinds in the argument has no
// effect, so two kinds come out interleaved as they stand in the table.
std::vector<int> keysWritten(std::initializer_list<Written> kinds)
{
    std::vector<int> keys;
    for (const KeySpec& k : display::displayKeys().keys())
        if (std::find(kinds.begin(), kinds.end(), k.written) != kinds.end())
            keys.push_back(k.key);
    return keys;
}

// Searches the whole table, including the entries find() answers with null, such as 472 or 30. The
// result refers to the table's own entry. An unknown key throws, which fails the test by name of
// the key instead of going on with a wrong entry.
const KeySpec& entry(int key)
{
    for (const KeySpec& k : display::displayKeys().keys())
        if (k.key == key)
            return k;
    throw std::logic_error("no key " + std::to_string(key));
}

TEST(DisplayEditionKeys, TheWriterPutsDownItsKeysInTheFixedOrder)
{
    const std::vector<int> written = keysWritten({Written::Always});
    // The count is checked apart from the list, so a key added or lost is told by number before
    // the long lists are printed.
    EXPECT_EQ(written.size(), 246u);
    EXPECT_EQ(written, writtenOrder());
}

TEST(DisplayEditionKeys, TheLaterBuildsKeysSitAtTheirPlacesInTheOrder)
{
    std::vector<int> expected = writtenOrder();
    const std::vector<int> ruby = expand({{472, 476}});
    const std::vector<int> correction = expand({{810, 822}});
    // 472 to 476 go in directly behind 471 and so before 500; 810 to 822 go behind 809, at the
    // end. The place is searched anew for the second insertion because the first one can
    // invalidate iterators.
    expected.insert(std::find(expected.begin(), expected.end(), 471) + 1, ruby.begin(), ruby.end());
    expected.insert(std::find(expected.begin(), expected.end(), 809) + 1, correction.begin(), correction.end());

    EXPECT_EQ(keysWritten({Written::Always, Written::LaterBuild}), expected);
    // 5 keys from 472 to 476 and 13 from 810 to 822.
    EXPECT_EQ(keysWritten({Written::LaterBuild}).size(), 18u);
}

TEST(DisplayEditionKeys, ReadOnlyKeysFollowTheWrittenOnesWithTheOwnNameLast)
{
    const auto keys = display::displayKeys().keys();
    // Guards the subtraction below: sizes are unsigned, and with fewer than four entries the index
    // would wrap round to a huge number.
    ASSERT_GE(keys.size(), 4u);
    // In file order: 166 is the last entry because its line has to close the file, as its comment
    // text says. 64 is in the table without being written.
    const std::vector<std::pair<int, Written>> tail = {
        {64, Written::Never}, {801, Written::Appended}, {802, Written::Appended}, {166, Written::Appended}};
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const KeySpec& k = keys[keys.size() - tail.size() + i];
        EXPECT_EQ(k.key, tail[i].first);
        EXPECT_EQ(k.written, tail[i].second) << k.key;
    }
    // 268 entries in all. Together with the two counts before, this leaves no room for an entry of
    // a kind not covered by these tests.
    EXPECT_EQ(keys.size(), 246u + 18u + 4u);
}

TEST(DisplayEditionKeys, EachKeyOnceAndFoundOnlyWhereThisEditionReadsIt)
{
    std::set<int> seen;
    for (const KeySpec& k : display::displayKeys().keys()) {
        // insert() reports false in second when the key is already in the set, so a key entered
        // twice is named.
        EXPECT_TRUE(seen.insert(k.key).second) << "twice: " << k.key;
        const KeySpec* found = display::displayKeys().find(k.key);
        if (k.form == ValueForm::Unused || k.written == Written::LaterBuild) {
            EXPECT_EQ(found, nullptr) << k.key;
        } else {
            // Compares addresses, not contents: find() must hand back the very entry of the table.
            // The loop variable has to stay a reference for this.
            EXPECT_EQ(found, &k) << k.key;
        }
    }
    // 30 is the unused key, and 810 and 822 belong to the later build; these are in the table and
    // still not found. The others, such as 36 and 126 in the gaps between ranges, are not in the
    // table.
    for (int key : {30, 810, 822, 999, 600, 616, 900, -1, 36, 126})
        EXPECT_EQ(display::displayKeys().find(key), nullptr) << key;
}

// 118 keys of the main window's own list, 127 of the tool windows' (the
// eight-person monitor's front switch among them, though its check box is on
// the main window), and 030.
TEST(DisplayEditionKeys, WrittenKeysSplitBetweenMainAndToolWindows)
{
    int main = 0, tools = 0, unused = 0;
    for (const KeySpec& k : display::displayKeys().keys()) {
        if (k.written != Written::Always)
            continue;
        // Tested before the window, so that the unused key is counted by itself whatever window
        // its entry names.
        if (k.form == ValueForm::Unused)
            ++unused;
        else if (k.window == "Tvesk2e" && k.key != 238)
            ++main;
        else
            ++tools;
    }
    // The three counts add up to the 246 written keys: 118 + 127 + 1.
    EXPECT_EQ(main, 118);
    EXPECT_EQ(tools, 127);
    EXPECT_EQ(unused, 1);
}

// What a typing slip in the table would break: a switch without its two
// words, a text that CP932 cannot hold, a colon that would cut the line.
TEST(DisplayEditionKeys, EveryEntryCanBeWrittenAndReadBack)
{
    for (const KeySpec& k : display::displayKeys().keys()) {
        SCOPED_TRACE(k.key);
        if (k.isSwitch()) {
            EXPECT_FALSE(k.onWord.empty());
            EXPECT_FALSE(k.offWord.empty());
            EXPECT_NE(k.onWord, k.offWord);
        } else {
            // Words on an entry that is no switch are refused too, since they would suggest an on
            // and off state the form does not have.
            EXPECT_TRUE(k.onWord.empty() && k.offWord.empty());
        }
        if (k.form != ValueForm::Unused && k.written != Written::Never) {
            EXPECT_FALSE(k.comment.empty());
        }
        if (!k.offComment.empty()) {
            EXPECT_TRUE(k.isSwitch() || k.form == ValueForm::WebAddress);
        }
        // A check box has two states, so its start value must be present and spelled like one of
        // its own two words.
        if (k.property == Property::Checked) {
            ASSERT_TRUE(k.hasStart);
            EXPECT_TRUE(k.start == k.onWord || k.start == k.offWord);
        }
        // The searches for '?' and ':' work on CP932 bytes. That is sound because the second byte
        // of a double-byte character starts at 0x40, above both signs, so half a character cannot
        // be mistaken for them. Full-width colons in the comments pass for the same reason.
        for (const std::string* s : {&k.comment, &k.offComment, &k.onWord, &k.offWord, &k.start}) {
            EXPECT_TRUE(text::isValidCp932(*s)) << *s;
            EXPECT_EQ(s->find('?'), std::string::npos) << text::toUtf8(*s);
            EXPECT_EQ(s->find(':'), std::string::npos) << text::toUtf8(*s);
        }
    }
}

// Four consecutive keys hold a window's place, but the order of the four differs. From 162 they
// are top, left, width, height; from 178 top, left, height, width; from 0 height, width, top,
// left. Assuming one order for all would swap sizes and positions.
TEST(DisplayEditionKeys, WindowPlacesGoInEachWindowsOwnOrder)
{
    const struct {
        int first;
        const char* window;
        std::vector<Property> order;
    } windows[] = {
        {0, "Tvesk2e", {Property::Height, Property::Width, Property::Top, Property::Left}},
        {122, "TForm2", {Property::Height, Property::Width, Property::Top, Property::Left}},
        {156, "TForm6", {Property::Height, Property::Width, Property::Top, Property::Left}},
        {162, "TForm5", {Property::Top, Property::Left, Property::Width, Property::Height}},
        {178, "TForm7", {Property::Top, Property::Left, Property::Height, Property::Width}},
        {429, "TForm3", {Property::Top, Property::Left, Property::Width, Property::Height}},
        {457, "TFsub_disp", {Property::Height, Property::Width, Property::Top, Property::Left}},
        {462, "TFpad_input", {Property::Height, Property::Width, Property::Top, Property::Left}},
        {472, "TF_rubi", {Property::Height, Property::Width, Property::Top, Property::Left}},
        {500, "TForm15", {Property::Height, Property::Width, Property::Top, Property::Left}},
        {811, "CorrectionSenderWindow", {Property::Height, Property::Width, Property::Top, Property::Left}},
    };
    for (const auto& w : windows) {
        for (int i = 0; i < 4; ++i) {
            // entry() and not find(), because the windows at 472 and 811 belong to the later
            // build, which find() does not return.
            const KeySpec& k = entry(w.first + i);
            SCOPED_TRACE(k.key);
            EXPECT_EQ(k.window, w.window);
            // No control name means that the property is the window's own.
            EXPECT_EQ(k.control, "");
            EXPECT_EQ(k.property, w.order[static_cast<std::size_t>(i)]);
            EXPECT_EQ(k.form, ValueForm::Integer);
        }
    }
}

TEST(DisplayEditionKeys, LinesAsTheWriterPutsThemDown)
{
    // Value and line are typed in UTF-8; the value is converted to CP932 for the call and the
    // result converted back. The comment texts are compared to the last character, so they have to
    // be copied exactly as the table holds them. Keys are filled up to three digits, 4 becoming
    // 004.
    const struct {
        int key;
        std::string value;
        std::string line;
    } cases[] = {
        {35, "on", "035:on:スクロール：加速の有無"},
        {35, "off", "035:off:スクロール：加速の有無"},
        // Anything but the "on" word is off, as the reader takes it.
        {35, "ON", "035:off:スクロール：加速の有無"},
        {121, "８人モニター非表示", "121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）"},
        {121, "８人モニター表示", "121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）"},
        {161, "Ｆキーメモ非表示", "161:Ｆキーメモ非表示:表示有無"},
        {192, "on", "192:on:マウスカーソル非表示"},
        {192, "off", "192:off:マウスカーソル非表示なし"},
        {147, "!fsbold", "147:!fsbold:連絡窓のフォントスタイル：！ｂｏｌｄ"},
        {177, "on", "177:on:「カラオケ・リモンコ」表示。"},
        {177, "off", "177:off:「カラオケ・リモコン」非表示"},
        {108, "fsbold", "108:fsbold:表示部のフォントスタイル：ｂｏｌｄ"},
        {109, "!fsItalic", "109:!fsItalic:表示部のフォントスタイル：Ｉｔａｌｉｃ"},
        {110, "fsUnderline", "110:fsUnderline:表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"},
        {404, "http://example.jp/cover.html", "404:*example.jp/cover.html:urlの背景画名、*はｈｔｔｐ：／／の代わり"},
        {404, "cover.html", "404:cover.html:ｈｔｍｌの背景画名"},
        {404, "https://example.jp/", "404:https://example.jp/:ｈｔｍｌの背景画名"},
        {404, "", "404::ｈｔｍｌの背景画名"},
        {30, "", "030:未使用"},
        {30, "whatever", "030:未使用"},
        {4, "6", "004:6:マニュアル調整の表示行数"},
        {6, "2", "006:2:マニュアル設定のスクロール速度 ＜注意＞００５の前に００６を書く事！"},
        {171, "2", "171:2:スクロール移動量（２度目、パグ対策）"},
        {7, "ＭＳ Ｐゴシック", "007:ＭＳ Ｐゴシック:表示部のフォントの種類"},
        {10, "16777215", "010:16777215:表示部の背景色"},
        {12, "47", "012:47:パネルの大きさ＜注意＞０１１の前に０１２を書く事！"},
        {193, "on", "193:on:VPNルーター・インターネットで使う（アドレスの後に書く事）"},
        {271, "読み込み無し", "271:読み込み無し:デスクトップをカバーする画のファイル名"},
        {451, "true", "451:true:「`r」でルビ開始の「ルビを使う」のチェック"},
        {454, "20", "454:20:「`r」でルビ開始の「 ルビ縦位置」"},
        {456, "false", "456:false:「全員に送信｣時に自分に表示されない時」のチェック"},
        {519, "false", "519:false:お知らせＷの表示後そ元位置に戻らない"},
        {803, "false", "803:false:メッセージを抑制"},
        {476, "on", "476:on:ルビ送信ウィンド表示"},
        {816, "1", "816:1:訂正送信の位置指定"},
        {801, "3", "801:3:チャンネル"},
        {802, "1", "802:1:班"},
        {166, "PC-01", "166:PC-01:自分のパソコンのホスト名（最後に書く）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::toUtf8(formatKeyLine(entry(c.key), sj(c.value))), c.line) << c.key;
}

TEST(DisplayEditionKeys, StartValuesBeforeAnySettingsApply)
{
    // hasStart tells an empty start value from none at all: 807 starts with an empty text, while 9
    // has no start value, and both have an empty start string.
    const struct {
        int key;
        std::string start; // empty with hasStart false: the layout gives none
        bool hasStart;
    } cases[] = {
        {121, "８人モニター非表示", true},
        {4, "6", true},
        {5, "60", true},
        {7, "ＭＳ Ｐゴシック", true},
        {10, "16777215", true},
        {11, "2", true},
        {12, "47", true},
        {35, "off", true},
        {61, "on", true},
        {104, "on", true},
        {141, "訂正：↑の「", true},
        {238, "on", true},
        {277, "true", true},
        {271, "読み込み無し", true},
        {402, "255", true},
        {409, "0", true},
        {417, "読込無し", true},
        {425, "読込無し", true},
        {508, "0", true},
        {803, "true", true},
        {822, "20", true},
        {64, "on", true},
        // Text boxes without a given text start empty.
        {807, "", true},
        {504, "", true},
        {404, "", true},
        {0, "", false},
        {9, "", false},
        {108, "", false},
        {152, "", false},
        {269, "", false},
    };
    for (const auto& c : cases) {
        const KeySpec& k = entry(c.key);
        EXPECT_EQ(k.hasStart, c.hasStart) << c.key;
        EXPECT_EQ(text::toUtf8(k.start), c.start) << c.key;
    }
}

// Every key this edition writes or appends has a factory value in the form
// its line takes, except the running step, the placeholder and the telop's
// place below the main window, which keep what they hold.
TEST(DisplayEditionKeys, EveryKeyButThreeHasAFactoryValueOfItsForm)
{
    // Collects the keys of the written and appended kinds that have no factory step, so the end of
    // the test can name the exceptions exactly.
    std::vector<int> left;
    for (const KeySpec& k : display::displayKeys().keys()) {
        // The later build's keys, the one that is read but not written, and the own host name in
        // 166 must take no part in the factory defaults.
        if (k.written == Written::LaterBuild || k.written == Written::Never || k.key == 166) {
            EXPECT_EQ(display::factoryStepOf(k), display::FactoryStep::None) << k.key;
            continue;
        }
        if (display::factoryStepOf(k) == display::FactoryStep::None) {
            left.push_back(k.key);
            continue;
        }
        // An entry marked this way must leave its factory text empty, so the checks of form below
        // do not apply to it.
        if (k.factoryByEdition) {
            EXPECT_TRUE(k.factory.empty()) << k.key;
            continue;
        }
        if (k.isSwitch()) {
            EXPECT_TRUE(k.factory == k.onWord || k.factory == k.offWord) << k.key << " " << k.factory;
        }
        if (k.form == ValueForm::Integer || k.form == ValueForm::Colour) {
            EXPECT_NO_THROW(integerValue(k.factory)) << k.key << " " << k.factory;
        }
    }
    // The order is the table's, 6 before 30 before 524. A new key without a factory value turns up
    // here and has to be added on purpose.
    EXPECT_EQ(left, (std::vector<int>{6, 30, 524}));
}

TEST(DisplayEditionKeys, FactoryDefaultsGoStepByStepInTheTablesOrderWithinAStep)
{
    const std::vector<const KeySpec*> order = display::displayKeys().factoryOrder();
    // 246 written keys and the appended 801 and 802 make 248; without 6, 30 and 524 there remain
    // 245.
    ASSERT_EQ(order.size(), 245u);
    // Gives a key's position in the run. For a key that is not in it the result is the size of the
    // list, 245, which is behind every real position.
    auto at = [&order](int key) {
        const auto it = std::find_if(order.begin(), order.end(), [key](const KeySpec* k) { return k->key == key; });
        return it - order.begin();
    };
    // The covers first, the main window's place next.
    EXPECT_EQ(order[0]->key, 270);
    EXPECT_EQ(order[1]->key, 272);
    EXPECT_EQ(order[2]->key, 405);
    EXPECT_EQ(order[3]->key, 0);
    // The step box rewrites the steps per line, the row boxes lay the parts
    // out: both go before what they would overwrite.
    EXPECT_LT(at(171), at(31));
    // The same rule as in the written file for 12 and 11: the panel size comes before the key that
    // relies on it.
    EXPECT_LT(at(173), at(12));
    EXPECT_LT(at(12), at(11));
    // The channel, the group and then the cipher close the run.
    const std::vector<int> last{801, 802, 806, 807};
    // Counted from the end, positions 241 to 244 of the 245.
    for (std::size_t i = 0; i < last.size(); ++i)
        EXPECT_EQ(order[order.size() - last.size() + i]->key, last[i]);
    // A named system colour is written as its number, as the files of
    // existing installations hold it (button face: -16777216 + 15).
    EXPECT_EQ(entry(135).factory, "-16777201");
}

} // namespace
} // namespace mirelo::settings
