// The page "保存": saving every setting into a chosen file, loading one,
// the start-up file, and the factory defaults, checked against the values
// the restore button is meant to give.
#include "station.h"

#include "../../platform/sys/unwritable_folder.h"

#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace mirelo::testing {
namespace {

// "KKK:value" of a line: what a reader takes of it.
std::string keyAndValue(const std::string& line)
{
    const settings::LineFields f(line);
    // The description is dropped, so "275:5:x" becomes "275:5".
    return f.keyField() + ":" + f.value();
}

// Keeps order and number of the lines, header included, so positions counted from the end are the
// same as in the file.
std::vector<std::string> keysAndValues(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        out.push_back(keyAndValue(l));
    return out;
}

// One settled station, with helpers that work its buttons as a user would and read back the file
// that results.
struct SettingsCommands : ::testing::Test {
    Group g;
    void SetUp() override
    {
        g.add("A");
        g.settle();
    }
    display::Tvesk2e& w() { return g.w(0); }
    Station& station() { return *g.s[0]; }
    display::DisplayEditionProgram& program() { return *station().program; }
    void click(ui::Button* b)
    {
        b->Click();
        // Lets the work started by the click finish, so that callers can check its effects at
        // once.
        g.lan.clock.runUntilIdle();
    }
    // "保存" into the program folder under name.
    std::vector<std::string> saveAs(const std::string& name)
    {
        // The name becomes part of the path as it stands, so a Japanese name has to go through
        // text::toUtf8 first.
        const std::filesystem::path file = folderOf(station()) / name;
        // Assigning replaces leftover answers, so the dialog is sure to get this file.
        station().dialogs.saveAnswers = {file};
        click(w().Button21);
        return settings::splitFileLines(readBytes(file));
    }
    // Moves settings of the main window and the tool windows away from
    // their factory values.
    void changeEverywhere()
    {
        auto& p = program();
        // The factory values are 640 by 480 at 0, 0, so all four of the keys 000 to 003 have to be
        // put back.
        w().setBounds(30, 40, 700, 520);
        w().CheckBox67->setChecked(false);
        w().Edit8->setText("9");
        w().Edit12->setText("33");
        w().Edit9->setText("3");
        w().Edit11->setText("45");
        w().Edit43->setText("8");
        ui::FontSpec f = w().RichEdit2->font();
        f.Size = 20;
        f.Color = 0x0000FF;
        // Bold is saved as a word; the factory file has to say "!fsbold" again.
        f.Bold = true;
        w().RichEdit2->setFont(f);
        w().RichEdit2->setColor(0x223344);
        w().Edit6->setText("2");
        w().CheckBox8->setChecked(true);
        w().CheckBox9->setChecked(true);
        w().Edit21->setText("6");
        w().Edit78->setText(sj("『"));
        w().Edit97->setText(sj("発信者"));
        w().Edit98->setText("10.1.2.255");
        w().Edit16->setText("http://127.0.0.1/x.html");
        w().TrackBar1->setPosition(90);
        w().CheckBox23->setChecked(false);
        w().CheckBox42->setChecked(true);
        w().Edit1->setText("changed-phrase");
        setTagColour(w(), 3, "123");
        w().Edit18->setText("30");
        w().CheckBox13->setChecked(true);
        w().ComboBox2->setItemIndex(4);
        // Choosing the entry is followed by ApplyChannel, so that the program leaves the first
        // channel and the restore has something to undo.
        w().ApplyChannel();
        w().GroupRadios[2]->setChecked(true);
        // Opened, like the telop and handwriting windows below, so that finding them hidden
        // afterwards shows that the restore closed them.
        p.eightPersonMonitorWindow().Show();
        p.eightPersonMonitorWindow().CheckBox2->setChecked(true);
        p.eightPersonMonitorWindow().setHeight(400);
        p.telopWindow().Edit1->setText(sj("お知らせです"));
        p.telopWindow().CheckBox5->setChecked(false);
        p.telopWindow().Show();
        p.telopWindow().CheckBox14->setChecked(true);
        p.karaokeRemoteWindow().Edit2->setText("6");
        p.karaokeRemoteWindow().CheckBox58->setChecked(true);
        p.karaokeRemoteWindow().Edit4->setText("5");
        p.functionKeyMemoWindow().Edit45->setText(sj("拍手"));
        p.functionKeyMemoWindow().CheckBox1->setChecked(true);
        p.slidePreRollWindow().CheckBox5->setChecked(false);
        p.liaisonWindow().setWidth(333);
        p.handwritingPadWindow().Show();
        g.lan.clock.runUntilIdle();
        // Drops boxes that the changes may have raised, so that a test sees only its own.
        station().dialogs.clear();
    }
};

TEST_F(SettingsCommands, FactoryDefaultsThenSaveGiveTheFactoryValuesOfEveryKey)
{
    changeEverywhere();
    click(w().Button67);
    EXPECT_EQ(w().Label67->Caption(), sj("初期値に戻した"));
    EXPECT_TRUE(w().Startup.settled());
    EXPECT_TRUE(w().realTimeDisplay());

    const std::vector<std::string> lines = saveAs("factory.dp9");
    ASSERT_EQ(lines.size(), 250u);
    // These colours are named constants of the interface library, so their decimal text is worked
    // out here and not written into the table.
    const std::string btnFace = text::intToStr(ui::clBtnFace);
    const std::string windowText = text::intToStr(ui::clWindowText);
    const std::string window = text::intToStr(ui::clWindow);
    const std::string font = "ＭＳ Ｐゴシック";
    // The values the restore button gives, key by key (switches by their
    // words; places that follow the main window worked out from it).
    const std::map<int, std::string> expected{
        {121, "８人モニター非表示"}, {0, "480"}, {1, "640"}, {2, "0"}, {3, "0"}, {4, "6"}, {5, "60"},
        {7, font}, {8, windowText}, {9, "36"}, {10, "16777215"}, {12, "47"}, {11, "2"}, {13, "11"},
        {14, "23"}, {15, "50"}, {16, "11"}, {17, "23"}, {18, "26"}, {19, "0"}, {20, "26"}, {21, "26"},
        {22, "26"}, {23, window}, {24, window}, {25, "0"}, {26, font}, {27, windowText}, {28, font},
        {29, windowText}, {30, "未使用"}, {31, "15"}, {32, "30"}, {33, "5"}, {34, "2"}, {35, "on"}, {38, "off"},
        {40, ""}, {41, ""}, {42, ""}, {43, ""}, {44, ""}, {45, ""}, {46, ""}, {47, ""}, {48, ""},
        {49, "off"}, {50, "off"}, {51, "off"}, {52, "off"}, {53, "off"}, {54, "off"}, {55, "off"}, {56, "off"},
        {57, "off"}, {61, "on"}, {101, "off"}, {102, "「"}, {103, "」"}, {104, "on"}, {108, "!fsbold"},
        {109, "!fsItalic"}, {110, "!fsUnderline"}, {114, "!fsbold"}, {115, "!fsItalic"}, {116, "!fsUnderline"},
        {117, font}, {118, windowText}, {119, "9"}, {120, window}, {122, "285"}, {123, "361"}, {124, "0"},
        {125, "0"}, {129, "!fsbold"}, {130, "!fsItalic"}, {131, "!fsUnderline"}, {132, "!fsbold"},
        {133, "!fsItalic"}, {134, "!fsUnderline"}, {135, btnFace}, {136, windowText}, {144, "32768"},
        {140, "off"}, {141, "訂正：↑の「"}, {142, "」は「」です。"}, {147, "!fsbold"}, {148, "!fsItalic"},
        {149, "!fsUnderline"}, {150, window}, {151, "255"}, {152, "off"}, {153, font}, {154, "0"}, {155, "12"},
        {156, "150"}, {157, "200"}, {158, "0"}, {159, "0"}, {160, "38"}, {161, "Ｆキーメモ非表示"},
        {162, "80"}, {163, "25"}, {164, "205"}, {165, "303"}, {167, "65"}, {168, "off"}, {169, "off"},
        {171, "2"}, {172, "1"}, {173, "1"}, {174, "off"}, {175, "off"}, {176, "off"}, {177, "off"},
        {178, std::to_string(w().Panel6->Height())}, {179, std::to_string(w().Panel6->Width() / 4)},
        {180, "217"}, {181, "531"}, {182, "89"}, {184, "255"}, {191, ""}, {192, "off"}, {194, "off"},
        {195, ""}, {196, ""}, {197, ""}, {193, "off"}, {216, "♪"}, {217, "♪"}, {218, "4"}, {219, "10"},
        {238, "on"}, {258, "true"}, {260, "false"}, {267, "false"}, {268, "false"}, {269, "0"},
        {270, "false"}, {271, "読み込み無し"}, {272, "false"}, {273, "false"}, {274, "false"}, {275, "2"},
        {276, "16776960"}, {277, "true"}, {400, "false"}, {401, "false"}, {402, "255"}, {403, "false"},
        {404, text::toUtf8(settings::webAddressValue(display::Tvesk2e::kDefaultWebCoverAddress))},
        {405, "false"}, {406, "false"}, {407, "false"}, {408, "false"}, {409, "255"}, {410, "16711680"},
        {411, "65535"}, {412, "16777215"}, {413, "32768"}, {414, "4227327"}, {415, "16776960"},
        {416, "16711935"}, {417, "消去"}, {418, "消去"}, {419, "消去"}, {420, "消去"}, {421, "2"},
        {422, "消去"}, {423, "消去"}, {424, "消去"}, {425, "消去"}, {426, "false"}, {427, "true"},
        {428, "false"}, {429, "0"}, {430, "0"}, {431, "640"}, {432, "460"}, {433, "true"}, {434, "false"},
        {435, "false"}, {436, "true"}, {441, "false"}, {442, "false"}, {443, "false"}, {444, "1"}, {445, "2"},
        {446, "20"}, {448, "90"}, {450, "255"}, {451, "false"}, {452, "18"}, {453, "5"}, {454, "20"},
        {455, "false"}, {456, "false"}, {457, "480"}, {458, "640"}, {459, "100"}, {460, "100"},
        {461, "false"}, {462, "260"}, {463, "470"}, {464, "0"}, {465, "0"}, {466, "100"}, {467, "false"},
        {468, "false"}, {469, "false"}, {470, "false"}, {471, "false"}, {500, "330"}, {501, "640"},
        {502, "0"}, {503, "0"}, {504, "ここにお知らせを入力します。（最大５００文字）"}, {505, "true"},
        {506, "false"}, {507, "true"}, {508, "0"}, {509, "50"}, {510, "3"}, {511, font}, {512, windowText},
        {513, "36"}, {514, "16777215"}, {515, "!fsbold"}, {516, "!fsItalic"}, {517, "!fsUnderline"},
        {518, "true"}, {519, "true"}, {520, "true"}, {521, "false"}, {522, "true"}, {523, "true"},
        // Not among the keys the defaults give a value, but the defaults
        // turn CheckBox4 on, and its click rule turns this one off.
        {524, "false"}, {800, "false"}, {803, "true"}, {804, "false"}, {805, "false"}, {806, "false"},
        {807, "回線向けの内緒の合言葉だ"}, {808, "false"}, {809, "false"}, {801, "0"}, {802, "1"}, {166, "A"},
    };
    ASSERT_EQ(lines[0], settings::headerLine());
    // Counts the lines found in the table, to show at the end that no entry of the table was left
    // out.
    std::size_t checked = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const settings::LineFields f(lines[i]);
        const int key = f.key();
        // The step is not in the table, so it has to be handled before the search, which would
        // otherwise fail on it.
        if (key == 6) {
            // The running step is not reset: it is the step the box holds.
            EXPECT_EQ(f.value(), text::intToStr(w().Screen.scroll().BaseStep));
            continue;
        }
        // A key the table does not know ends the test here, before the missing entry is read.
        const auto it = expected.find(key);
        ASSERT_NE(it, expected.end()) << "key " << key;
        // The table holds UTF-8 text from this source, so the value is converted before comparing.
        EXPECT_EQ(text::toUtf8(f.value()), it->second) << "key " << key;
        ++checked;
    }
    // The loop shows that each saved key is in the table; equal counts show the reverse as well.
    // Of the 250 lines, the header and key 6 do not count, which leaves 248.
    EXPECT_EQ(checked, expected.size());

    // Beyond the keys: the windows are hidden, the screen is the plain
    // smooth screen, the cipher mark is gone and the program is on channel
    // 1 in group A.
    auto& p = program();
    for (ui::Form* tool : std::initializer_list<ui::Form*>{
             &p.eightPersonMonitorWindow(), &p.telopWindow(), &p.handwritingPadWindow(), &p.liaisonWindow(),
             &p.functionKeyMemoWindow(), &p.karaokeRemoteWindow(), &p.secondMonitorWindow(),
             &p.slidePreRollWindow(), &p.remoteSettingsWindow()})
        EXPECT_FALSE(tool->Visible()) << tool->Name();
    // changeEverywhere switched this box on, so it must be off again and the mark gone from the
    // caption.
    EXPECT_FALSE(w().CheckBox13->Checked());
    EXPECT_EQ(w().Caption().find(sj("【暗号化通信中】")), std::string::npos);
    // Groups count from 1 here and in key 802, while the radio buttons count from 0, so group 1 is
    // button 0.
    EXPECT_EQ(w().MemberTable.InputGroup, 1);
    EXPECT_TRUE(w().GroupRadios[0]->Checked());
    EXPECT_EQ(w().ComboBox1->Text(), sj("Ｇ班"));
    EXPECT_EQ(w().Edit10->Text(), "15");
    EXPECT_EQ(program().karaokeRemoteWindow().UpDown4->Position(), 1);
    // The up-down control keeps a position of its own beside the text; it has to follow the 2 that
    // key 275 gives.
    EXPECT_EQ(w().UpDown3->Position(), 2);
}

TEST_F(SettingsCommands, ASavedFileAlwaysEndsWithChannelGroupAndOwnName)
{
    // With no answer queued the dialog counts as cancelled; the request is still recorded, so its
    // preset name, filter and folder can be checked.
    station().dialogs.saveAnswers.clear();
    click(w().Button21);
    ASSERT_EQ(station().dialogs.savesAsked.size(), 1u);
    const ui::OpenFileRequest& asked = station().dialogs.savesAsked.back();
    EXPECT_EQ(asked.DefaultExt, "dp9");
    EXPECT_EQ(asked.FileName, sj("表示全般設定.dp9"));
    EXPECT_EQ(asked.Filter, sj("表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(asked.InitialDir, folderOf(station()));
    EXPECT_EQ(w().Label67->Caption(), sj("読み込み無し")) << "a cancelled save changes nothing";

    const std::vector<std::string> lines = saveAs(text::toUtf8(sj("私の設定.dp9")));
    ASSERT_EQ(lines.size(), 250u);
    // Only the last three lines are compared, in their order: channel, group, own name.
    EXPECT_EQ(keysAndValues(std::vector<std::string>(lines.end() - 3, lines.end())),
              (std::vector<std::string>{"801:0", "802:1", "166:A"}));
    // The label shows the file name without its folder.
    EXPECT_EQ(w().Label67->Caption(), sj("私の設定.dp9"));
}

TEST_F(SettingsCommands, TheStartupFileCarriesChannelAndGroupOnlyOffTheFirstChannelAndGroup)
{
    // Leaving either the first channel or the first group is enough to bring both lines in. The
    // channel is saved as its index, the group as its button plus one: button 1 gives 802:2. Each
    // tail starts at 809 to show that nothing else comes between the last setting and these lines.
    const struct {
        int channel;
        int groupButton; // 0-based: "Ａ班" is 0
        std::vector<std::string> tail;
    } cases[] = {
        {0, 0, {"809:false", "166:A"}},
        {0, 1, {"809:false", "801:0", "802:2", "166:A"}},
        {3, 0, {"809:false", "801:3", "802:1", "166:A"}},
    };
    // The start-up file has a fixed name, so no dialog answer is queued for the button.
    const std::filesystem::path file = folderOf(station()) / text::toUtf8(sj("自動読込表示設定.dp9"));
    for (const auto& c : cases) {
        w().GroupRadios[static_cast<std::size_t>(c.groupButton)]->setChecked(true);
        w().ComboBox2->setItemIndex(c.channel);
        w().ApplyChannel();
        g.lan.clock.runUntilIdle();
        click(w().Button66);
        EXPECT_EQ(w().Label67->Caption(), sj("自動読込表示設定.dp9"));
        const std::vector<std::string> lines = keysAndValues(settings::splitFileLines(readBytes(file)));
        // Gives 248 lines on the first channel and group and 250 otherwise. It is an assertion
        // because stepping back from the end below needs at least as many lines as the tail has.
        ASSERT_EQ(lines.size(), 246u + c.tail.size()) << c.channel << " " << c.groupButton;
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(c.tail.size()), lines.end()), c.tail)
            << c.channel << " " << c.groupButton;
    }
}

TEST_F(SettingsCommands, LoadAppliesTheChosenFileAndACancelledLoadAppliesNothing)
{
    const std::filesystem::path file = folderOf(station()) / "kept.dp9";
    w().Edit21->setText("6");
    // Written directly and not by the button, so this test of loading does not depend on the save
    // dialog.
    ASSERT_TRUE(writeSettingsFile(w(), file, true));
    // Now differs from the 6 in the file, so that a load can be seen.
    w().Edit21->setText("3");

    // Leaves old settings in the memo with a 9 in them. The cancelled load has to empty the memo
    // without applying it, so Edit21 stays at 3.
    w().SettingsMemo->setText(settings::headerLine() + "\r\n275:9:x\r\n");
    click(w().Button20);
    ASSERT_EQ(station().dialogs.filesAsked.size(), 1u);
    const ui::OpenFileRequest& asked = station().dialogs.filesAsked.back();
    EXPECT_EQ(asked.DefaultExt, "dp9");
    EXPECT_EQ(asked.FileName, sj("表示全般設定.dp9"));
    EXPECT_EQ(asked.Filter, sj("表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*"));
    EXPECT_EQ(w().SettingsMemo->lineCount(), 0);
    EXPECT_EQ(w().Edit21->Text(), "3");
    EXPECT_EQ(w().Label67->Caption(), sj("読み込み無し"));

    // The same click with an answer queued; the 6 can only come from the file.
    station().dialogs.fileAnswers = {file};
    click(w().Button20);
    EXPECT_EQ(w().Edit21->Text(), "6");
    EXPECT_EQ(w().Label67->Caption(), "kept.dp9");
    EXPECT_TRUE(w().Startup.settled());

    // A file that cannot be read is told, and applies nothing.
    station().dialogs.clear();
    w().Edit21->setText("3");
    // No file of this name is ever made, so the read fails and the message has to name it.
    station().dialogs.fileAnswers = {folderOf(station()) / "none.dp9"};
    click(w().Button20);
    EXPECT_EQ(w().Edit21->Text(), "3");
    EXPECT_EQ(station().dialogs.countContaining("none.dp9"), 1);
}

TEST_F(SettingsCommands, ASaveIntoAReadOnlyFolderReportsTheErrorAndLeavesTheOldFileWhole)
{
    const std::filesystem::path folder = folderOf(station()) / "ro";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "old.dp9";
    // The old file has to be there before the folder refuses writes.
    ASSERT_TRUE(writeSettingsFile(w(), file, true));
    const std::string old = readBytes(file);
    // Makes the new contents differ from the old, so that equal bytes afterwards prove the old
    // file was not replaced.
    w().Edit21->setText("7");
    // Where the folder cannot be made to refuse writes, the save would succeed and the checks
    // would mean nothing, so the test is skipped after undoing the attempt.
    if (!makeUnwritable(folder, true)) {
        makeUnwritable(folder, false);
        GTEST_SKIP() << "cannot make a folder refuse writes here";
    }
    station().dialogs.saveAnswers = {file};
    click(w().Button21);
    // Undone before the checks, since a failed assertion returns at once and would leave the
    // folder locked.
    makeUnwritable(folder, false);
    EXPECT_EQ(readBytes(file), old);
    // One entry means the failed save left no partial or temporary file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    // Exactly one box, asserted so that reading the first one below is valid.
    ASSERT_EQ(station().dialogs.shown.size(), 1u);
    EXPECT_EQ(station().dialogs.shown[0].kind, ui::ScriptedDialogs::Kind::Error);
    EXPECT_NE(station().dialogs.shown[0].text.find("old.dp9"), std::string::npos);
    // The message carries a file path and still has to be valid in the program's own text
    // encoding.
    EXPECT_TRUE(text::isValidCp932(station().dialogs.shown[0].text));
}

// Needs two stations, so it stands outside the fixture, which has only one.
TEST(SettingsCommandsBetweenPartners, FactoryDefaultsEndThePartnershipEvenOnTheFirstChannel)
{
    Group g;
    // B is added first and is therefore station 0, the one whose defaults are restored.
    g.add("B");
    g.settle();
    g.add("A");
    g.settle();
    ASSERT_TRUE(g.w(0).MemberTable.HasPartner);
    // The station is already on the first channel, so the end of the partnership cannot be put
    // down to a change of channel.
    ASSERT_EQ(g.w(0).ComboBox2->ItemIndex(), 0);
    g.w(0).Button67->Click();
    // Runs the clock by hand, as the fixture's click is not available here.
    g.lan.clock.runUntilIdle();
    EXPECT_FALSE(g.w(0).MemberTable.HasPartner);
}

} // namespace
} // namespace mirelo::testing
