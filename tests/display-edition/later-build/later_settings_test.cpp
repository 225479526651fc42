// The later build's settings file: its keys 472 to 476 and 810 to 822 at
// their places, the applier's rules for them, and files passing between
// the two display builds.
#include "later_fixtures.h"

#include "display-edition/tool_windows/ruby_sender_window.h"

#include <fstream>

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

// The lines this build adds to the display edition's file at start values,
// as the writer puts them down.
const Lines& rubyLines()
{
    // Lines have the form key, value, description. They are written out in full, so a changed
    // start value, such as the window height of 200, fails the file comparison as well as a
    // changed key or text.
    static const Lines l{sj("472:200:ルビ送信Ｗのウィンドウの高さ"), sj("473:300:ルビ送信Ｗのウィンドの幅"),
                         sj("474:0:ルビ送信Ｗのウィンドの縦位置"), sj("475:0:ルビ送信Ｗのウィンドの横位置"),
                         sj("476:off:ルビ送信ウィンド非表示")};
    return l;
}
const Lines& correctionLines()
{
    // These 13 lines and the 5 above make up the difference between the 250 lines of the
    // scoreboard's file and the 268 of this build's.
    static const Lines l{sj("810:false:禁則処理"),
                         sj("811:280:訂正送信Ｗのウィンドウの高さ"),
                         sj("812:350:訂正送信Ｗのウィンドの幅"),
                         sj("813:0:訂正送信Ｗのウィンドの縦位置"),
                         sj("814:0:訂正送信Ｗのウィンドの横位置"),
                         sj("815:false:訂正送信でテロップ"),
                         sj("816:1:訂正送信の位置指定"),
                         sj("817:0:訂正送信の色の指定"),
                         sj("818:false:訂正送信を送受信する"),
                         sj("819:off:訂正送信ウィンド非表示"),
                         sj("820:false:１行の桁数指定"),
                         sj("821:false:禁則の指定"),
                         sj("822:20:１行の桁数")};
    return l;
}

// A template because the scoreboard's station and the later one are different types. The file goes
// into the station's own folder and is read back as raw bytes, so line ends count in comparisons.
template <class S>
std::string savedBytes(S& s, const std::string& name)
{
    const std::filesystem::path file = folderOf(s) / name;
    EXPECT_TRUE(display::writeSettingsFile(s.w(), file, true));
    return readBytes(file);
}

// The colon is part of the search, so "47" does not match "471:". A key that is not there gives
// the size of the list, which callers have to check before they use it.
std::size_t indexOfKey(const Lines& lines, const std::string& key)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(key + ":"))
            return i;
    return lines.size();
}

// Gives the cases below a fixture type they can take as their argument.
struct LaterSettings : SettledLaterDisplay {};

TEST_F(LaterSettings, TheWholeSetIsTheDisplayEditionsWithTheLaterLinesAtTheirPlaces)
{
    // A scoreboard at the same address on its own LAN writes the file to compare with, so the
    // older lines need not be listed here.
    Lan other;
    Station scoreboard{other, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(scoreboard.start(other.clock));
    other.clock.advance(5000);
    other.clock.runUntilIdle();
    const Lines older = settings::splitFileLines(savedBytes(scoreboard, "all.dp9"));
    ASSERT_EQ(older.size(), 250u);

    const std::string bytes = savedBytes(a, "all.dp9");
    const Lines lines = settings::splitFileLines(bytes);
    ASSERT_EQ(lines.size(), 268u);
    std::size_t crlf = 0;
    // Counting 268 pairs shows that the last line ends in CR LF too.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        crlf += bytes[i] == '\r' && bytes[i + 1] == '\n';
    EXPECT_EQ(crlf, 268u);

    // The display edition's lines in its order, 472 to 476 right after 471
    // and 810 to 822 right after 809, before 801, 802 and 166.
    Lines expected = older;
    // If 809 were missing, the index plus one would lie past the end; the check below stops the
    // test before such a position is used for the insertion.
    const std::size_t after809 = indexOfKey(expected, "809") + 1;
    ASSERT_LT(after809, expected.size());
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(after809), correctionLines().begin(),
                    correctionLines().end());
    // Searched for after the first insertion, so the position is right for the list as it now
    // stands.
    const std::size_t after471 = indexOfKey(expected, "471") + 1;
    ASSERT_LT(after471, expected.size());
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(after471), rubyLines().begin(), rubyLines().end());
    EXPECT_EQ(lines, expected);
    // Pins the seam by number: 822 at index 264 and 801 right after it, which leaves 265 to 267
    // for the three closing lines.
    EXPECT_EQ(lines[264], correctionLines().back());
    EXPECT_EQ(lines[265], sj("801:0:チャンネル"));
}

TEST_F(LaterSettings, SaveChangeLoadSaveGivesTheSameBytes)
{
    // These values differ from the start values 20, false, 1 and 200, so the first file cannot be
    // mistaken for an untouched one.
    w().Edit20->setText("32");
    correction().CheckBox1->setChecked(true);
    correction().PositionButtons[3]->setChecked(true);
    p().rubySenderWindow().setHeight(222);
    const std::string first = savedBytes(a, "one.dp9");
    // Everything is changed again before loading. If the load skipped one of these keys, the
    // second file would hold the value set here and differ.
    w().Edit20->setText("20");
    correction().CheckBox1->setChecked(false);
    correction().PositionButtons[0]->setChecked(true);
    p().rubySenderWindow().setHeight(200);
    w().SettingsMemo->setText(first);
    w().ApplySettingsFromMemo();
    lan.clock.runUntilIdle();
    EXPECT_EQ(savedBytes(a, "two.dp9"), first);
}

TEST_F(LaterSettings, TheApplierRulesOfTheLaterKeys)
{
    struct Case {
        const char* name;
        // Lines are applied in order, so a case can set a state and then test the next line
        // against it: "476:on" shows the window that "476:ON" must hide.
        Lines lines;
        std::function<bool(LaterSettings&)> holds;
    } cases[] = {
        {"476 ON in capitals hides", {"476:on:x", "476:ON:x"}, [](LaterSettings& t) { return !t.p().rubySenderWindow().Visible(); }},
        {"476 on shows", {"476:on:x"}, [](LaterSettings& t) { return t.p().rubySenderWindow().Visible(); }},
        {"819 on shows the correction window", {"819:on:x"}, [](LaterSettings& t) { return t.correction().Visible(); }},
        {"816 out of range is the last", {"816:9:x"},
         [](LaterSettings& t) { return t.correction().PositionButtons[1]->Checked(); }},
        {"816 in range", {"816:4:x"}, [](LaterSettings& t) { return t.correction().PositionButtons[4]->Checked(); }},
        {"817 out of range is colour 1", {"817:8:x", "817:-1:x"},
         [](LaterSettings& t) { return t.correction().ColourButtons[0]->Checked(); }},
        {"810 true then 821 false leaves the rule off", {"810:true:x", "821:false:x"},
         [](LaterSettings& t) { return !t.w().CheckBox51->Checked(); }},
        {"821 true alone sets the rule", {"821:true:x"}, [](LaterSettings& t) { return t.w().CheckBox51->Checked(); }},
        {"815 True is not true", {"815:True:x"}, [](LaterSettings& t) { return !t.correction().CheckBox1->Checked(); }},
        {"822 takes its text unchecked", {"822:abc:x"}, [](LaterSettings& t) { return t.w().Edit20->Text() == "abc"; }},
        {"811 to 814 place the correction window", {"811:300:x", "812:360:x", "813:5:x", "814:6:x"},
         [](LaterSettings& t) {
             // All four are read together, because each key sets one side or edge of the same
             // window.
             const display::TF_teisei& c = t.correction();
             return c.Height() == 300 && c.Width() == 360 && c.Top() == 5 && c.Left() == 6;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The station is not started again between cases. Controls that a case does not name keep
        // what the case before left, so the order of the table matters.
        apply(c.lines);
        EXPECT_TRUE(c.holds(*this));
        a.dialogs.clear();
    }
}

TEST_F(LaterSettings, AScoreboardFileLeavesTheLaterControlsAlone)
{
    Lan other;
    Station scoreboard{other, "A", {"192.168.1.10/24"}};
    ASSERT_TRUE(scoreboard.start(other.clock));
    other.clock.advance(5000);
    other.clock.runUntilIdle();
    const std::string older = savedBytes(scoreboard, "old.dp9");

    // Values other than the start ones, so a load that reset these controls would show.
    correction().CheckBox1->setChecked(true);
    correction().PositionButtons[4]->setChecked(true);
    correction().setHeight(311);
    p().rubySenderWindow().setWidth(333);
    // Put in the memo as it is, without apply, because a saved file is already complete.
    w().SettingsMemo->setText(older);
    w().ApplySettingsFromMemo();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(correction().CheckBox1->Checked());
    EXPECT_TRUE(correction().PositionButtons[4]->Checked());
    EXPECT_EQ(correction().Height(), 311);
    EXPECT_EQ(p().rubySenderWindow().Width(), 333);
}

TEST_F(LaterSettings, AnArvoFileInTheScoreboardPassesOverTheLaterKeys)
{
    // The scoreboard's window has these same controls, so a key it took by mistake would show in
    // them.
    w().Edit20->setText("33");
    w().CheckBox51->setChecked(true);
    p().rubySenderWindow().setWidth(333);
    std::string later = savedBytes(a, "new.dp9");
    // 626 is a command between partners and not among the saved lines, so it is added by hand.
    later += sj("626:true:カバー画の更新表示") + "\r\n";

    Lan other;
    Station scoreboard{other, "B", {"192.168.1.10/24"}};
    ASSERT_TRUE(scoreboard.start(other.clock));
    other.clock.advance(5000);
    other.clock.runUntilIdle();
    display::Tvesk2e& s = scoreboard.w();
    s.SettingsMemo->setText(later);
    s.ApplySettingsFromMemo();
    other.clock.runUntilIdle();
    // Still the start values 20, unchecked and 300, not the 33, checked and 333 that the file
    // carries.
    EXPECT_EQ(s.Edit20->Text(), "20");
    EXPECT_FALSE(s.CheckBox51->Checked());
    EXPECT_EQ(scoreboard.program->rubySenderWindow().Width(), 300);
    // Saving again gives 250 lines: no key of the later build was taken over into the scoreboard's
    // own file.
    EXPECT_EQ(settings::splitFileLines(savedBytes(scoreboard, "again.dp9")).size(), 250u);
}

} // namespace
} // namespace mirelo::testing
