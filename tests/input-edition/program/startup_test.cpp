// The input edition's entry, creation and start-up timer with virtual time.
#include "fixtures.h"

#include "suite/lan/port_plan.h"
#include "suite/settings/settings_file.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include <functional>
#include <optional>

namespace mirelo::testing {
namespace {

// Expected whenever the computer has more than one address to choose from, even with the warnings
// switched off.
const std::string kSeveral =
    sj("複数のＩＰアドレスが見つかりました。\n「自分のパソコン」の「赤いＩＰアドレスの一覧」から\nＭｉｒｅｌｏで使うＩＰアドレスをクリックしてください。");
const std::string kFallback = sj(
    "入力したＩＰアドレスが間違っていたので\n１０．１４．１．１に書き換えました。\nこのままでは、他のＭｉｒｅｌｏと通信できません。\n\n書き換えている途中も通信しているため、挿入削除を\nうまく使って正しいＩＰの形を維持して書き換えてください。\n\n起動した時にこのメッセージが出る場合は、次のチェックをしてください。\n１）ＬＡＮカードが入っていない。\n２）「ＩＰアドレスを自動取得」にしているのにネットワークに接続していない。\n３）ＩＰアドレスが正しく設定されていない。");
const std::string kReadFailed = sj("ＩＰアドレスの読込に失敗しました。\n他のパソコンと通信できません。");
const std::string kIntervalZeroStart = sj("「起動時設定」で「保存」ページの「定期的な消去と自動保存」が\n無効（０分の指定）になっています。");
// The scenario with two 166 lines expects this box twice, in a row.
const std::string kNameChanged = sj("このパソコンの「名前」が変わりました。");

// Puts the header line first and ends each line with CRLF. The lines are taken as they are, so
// callers convert Japanese text themselves.
std::string settingsFile(const std::vector<std::string>& lines)
{
    std::string out = sj("999:＜番号付き表示設定ファイル２＞") + "\r\n";
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// The table fills this struct by position, so a new field belongs at the end, with a default; put
// in between, it would shift the values of the rows after it. Defaults describe a plain start with
// no start-up file and no boxes.
struct Scenario {
    const char* name = "";
    std::vector<std::string> cidrs = {};
    bool loopback = false;
    std::string startupFile = {}; // none when empty
    // Done after creation, before the start-up timer.
    std::function<void(InputStation&)> before = nullptr;
    std::string ownAddress = {};
    std::string ownName = {};
    std::vector<std::string> boxes = {}; // every box shown, in order (a prefix of a long one will do)
    // Also decides the page expected after start-up: with the list shown it is the partner page,
    // and Button39 is hidden.
    bool redList = false;
    bool searched = true;  // a SearchRequest went out at creation
    // When false, the splash is still up after 5 s and the program folder is still empty.
    bool timerRan = true;  // the start-up timer finished the start-up
    // What Label67 shows after the timer: the start-up file's name once it was applied, otherwise
    // this default.
    std::string label67 = sj("読み込み無し");
    std::optional<std::string> partnerRequestTo = std::nullopt; // its address; the bytes follow the layout
    // The start-up file applied: a changed own name turns to the partner
    // page, and 801 of another channel than the first puts its number
    // before the caption (the first one, where the program is, changes
    // nothing).
    bool partnerPage = false;
    std::string baseCaption = "mirelo-belan(ctrl+d)";
};

// Used by cases whose box must come although the warning switch is off.
void untickWarnings(InputStation& s) { s.w().CheckBox19->setChecked(false); }

TEST(InputStartupTest, Scenarios)
{
    const std::vector<Scenario> scenarios = {
        {"one address", {"192.168.1.10/24"}, false, "", nullptr, "192.168.1.10", "A", {}},
        {"two addresses: red list, the notice at 5 s with warnings off",
         {"192.168.1.10/24", "10.0.0.5/8"}, false, "", untickWarnings, "192.168.1.10", "A", {kSeveral}, true},
        {"no address at all", {}, false, "", nullptr, "10.14.1.1", "A", {kFallback, kReadFailed}, true, false, false},
        {"only 127.0.0.1", {}, true, "", nullptr, "10.14.1.1", "A", {kFallback, kReadFailed}, false, false, false},
        {"two 166 lines: the later wins", {"192.168.1.10/24"}, false,
         settingsFile({sj("166:Ｘ:自分のパソコンのホスト名（最後に書く）"), "166:Yname:", "801:0:"}), nullptr,
         "192.168.1.10", "Yname", {kNameChanged, kNameChanged}, false, true, true, sj("自動読込表示設定.dp9"),
         std::nullopt, true, "mirelo-belan(ctrl+d)"},
        {"074 \"0\" warns with warnings off", {"192.168.1.10/24"}, false, "",
         [](InputStation& s) {
             // The box is expected for the text "0" with warnings off. The next row enters "00",
             // the same number, and expects none: the text decides, not its value.
             untickWarnings(s);
             s.w().Edit92->setText("0");
         },
         "192.168.1.10", "A", {kIntervalZeroStart}},
        {"074 \"00\" does not", {"192.168.1.10/24"}, false, "",
         [](InputStation& s) { s.w().Edit92->setText("00"); }, "192.168.1.10", "A", {}},
        {"the splash closed with its button before 5 s", {"192.168.1.10/24"}, false, "",
         [](InputStation& s) { s.program->splash()->closeButton->Click(); }, "192.168.1.10", "A", {}},
        {"slot 1 ticked, slot 2 not: a partner request at 5 s", {"192.168.1.10/24"}, false, "",
         [](InputStation& s) {
             // A single ticked slot makes that member the partner at 5 s. The unticked .21 does
             // not stand in the way.
             s.w().CheckBox6->setChecked(true);
             setMemberSlots([&s](int k) -> lan::MemberSlotView& { return s.w().MemberSlots[static_cast<std::size_t>(k)]; },
                            {{"192.168.1.20", true}, {"192.168.1.21", false}});
         },
         "192.168.1.10", "A", {}, false, true, true, sj("読み込み無し"), "192.168.1.20"},
        {"slots 1 and 2 ticked: none", {"192.168.1.10/24"}, false, "",
         [](InputStation& s) {
             // With two members ticked there is no single candidate, so no request goes out.
             s.w().CheckBox6->setChecked(true);
             setMemberSlots([&s](int k) -> lan::MemberSlotView& { return s.w().MemberSlots[static_cast<std::size_t>(k)]; },
                            {{"192.168.1.20", true}, {"192.168.1.21", true}});
         },
         "192.168.1.10", "A", {}},
    };

    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        Lan lan;
        InputStation a(lan, "A", sc.cidrs, sc.loopback);
        // Written before the start, because the own name from its 166 line is already checked
        // before the timer runs.
        if (!sc.startupFile.empty())
            a.writeFile(sj("自動読込表示設定.dp9"), sc.startupFile);
        ASSERT_TRUE(a.start(lan.clock));
        input::Tvesk2e& w = a.w();
        // Serves what is due at once without reaching the timer: 4999 ms later the start-up must
        // still be undone.
        lan.clock.runUntilIdle();
        // Address and name are settled at creation, so they are checked before the timer has run.
        EXPECT_EQ(w.Edit35->Text(), sc.ownAddress);
        EXPECT_EQ(w.Edit30->Text(), sc.ownName);
        EXPECT_EQ(w.ListBox2->Visible(), sc.redList);
        EXPECT_EQ(w.ListBox2->font().Color == ui::clRed, sc.redList);
        EXPECT_EQ(w.Button39->Visible(), !sc.redList);
        // Counted before clearSent below, which would wipe the search sent at creation.
        EXPECT_EQ(sentTo(lan, lan::basePort(lan::PortRole::Search)).size(), sc.searched ? 1u : 0u);
        // Runs between creation and timer, so the timer finds the changed boxes, slots or closed
        // splash.
        if (sc.before)
            sc.before(a);
        // After the hook, so the pairing records checked at the end date from the timer's 5 s
        // only.
        lan.lan.clearSent();

        // 4999 + 1 ms pins the timer to exactly 5 s: not done one millisecond before, done on it.
        lan.clock.advance(4999);
        EXPECT_FALSE(w.Startup.done());
        EXPECT_FALSE(w.Startup.settled());
        lan.clock.advance(1);
        lan.clock.runUntilIdle();
        EXPECT_EQ(w.Startup.done(), sc.timerRan);
        EXPECT_EQ(w.Startup.settled(), sc.timerRan);
        // Where the start-up stops, the splash must still exist. In the row that closes it early,
        // the start-up finishes all the same.
        EXPECT_EQ(a.program->splash() == nullptr, sc.timerRan);
        EXPECT_EQ(w.Startup.programFolder().empty(), !sc.timerRan);
        EXPECT_EQ(w.Label67->Caption(), sc.label67);
        if (sc.timerRan) {
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(w.MainBaseCaption, sc.baseCaption);
            EXPECT_EQ(w.SubInputCaptionAtStart, sj("サブ入力ウィンド(ctrl+i)"));
            EXPECT_TRUE(w.CheckBox5->Checked());
            EXPECT_EQ(w.PageControl1->ActivePage(), sc.redList || sc.partnerPage ? w.TabPartner : w.TabSheet1);
        }

        // Counts the boxes of creation and timer together. Fatal, because the loop below indexes
        // the shown boxes by the expected ones.
        ASSERT_EQ(a.dialogs.shown.size(), sc.boxes.size());
        // rfind with position 0 matches only at the start of the text, which makes it a prefix
        // test.
        for (std::size_t i = 0; i < sc.boxes.size(); ++i)
            EXPECT_EQ(a.dialogs.shown[i].text.rfind(sc.boxes[i], 0), 0u) << i;

        const std::vector<net::SentRecord> pairing = sentTo(lan, lan::basePort(lan::PortRole::Pairing));
        if (sc.partnerRequestTo) {
            ASSERT_EQ(pairing.size(), 1u);
            EXPECT_EQ(pairing[0].toAddress, *sc.partnerRequestTo);
            EXPECT_EQ(pairing[0].bytes, "192.168.1.10," + *sc.partnerRequestTo + ",A,Req-Partner,Req");
            // Slots count from 0 here, so the row's "slot 1" is 0.
            EXPECT_EQ(w.MemberTable.PartnerSlot, 0);
        } else {
            EXPECT_TRUE(pairing.empty());
        }
    }
}

TEST(InputStartupTest, TheSearchAtCreationAsksTheOwnNetwork)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.runUntilIdle();
    // The port is written out here, while the scenarios ask the port plan for it, so a changed
    // plan shows up in this test.
    const std::vector<net::SentRecord> search = sentTo(lan, 6722);
    ASSERT_EQ(search.size(), 1u);
    EXPECT_EQ(search[0].toAddress, "192.168.1.255");
    EXPECT_EQ(search[0].bytes, "192.168.1.10,A,Req,1");
    // The sockets send from the own address.
    EXPECT_EQ(search[0].fromAddress, "192.168.1.10");
}

TEST(InputStartupTest, AStartupFileThatIsALinkIsRefusedAndThePageSaysSo)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The target lies outside the station's folder, in a temporary one that is removed when the
    // test ends.
    const std::filesystem::path target = std::filesystem::path(elsewhere.path().toStdString()) / "planted.dp9";
    {
        // The inner block closes the stream, so the file is complete before the program starts.
        std::ofstream out(target, std::ios::binary);
        // Both lines would leave a visible trace if applied: 166 in the own name at creation, 801
        // with channel 3 in the main caption at the timer.
        out << settingsFile({"166:linked:name", "801:3:x"});
    }
    const std::filesystem::path name = a.folderPath() / text::toUtf8(sj("自動読込表示設定.dp9"));
    std::filesystem::create_symlink(target, name);
    ASSERT_TRUE(a.start(lan.clock));
    // Checked before the clock moves, since the name is taken at creation. The caption and label
    // wait for the timer.
    EXPECT_EQ(a.w().Edit30->Text(), "A") << "the own name came through the link";
    lan.clock.advance(5000);
    EXPECT_TRUE(a.w().Startup.done());
    EXPECT_EQ(a.w().Label67->Caption(), sj("読み込み無し"));
    EXPECT_EQ(a.w().MainBaseCaption, "mirelo-belan(ctrl+d)") << "the channel came through the link";
    const std::string page = a.w().RichEdit3->Text();
    const std::string said = settings::refusedFileText(name);
    EXPECT_NE(page.find(said), std::string::npos) << text::toUtf8(page);
    // The first and the last find agree only if the text occurs once.
    EXPECT_EQ(page.find(said), page.rfind(said)) << "told once, at the start-up timer";
    // Refusing leaves the link in place, neither removed nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_symlink(name));
}

// Answering Yes to the question ends the new copy, and No lets it go on after a second box.
TEST(InputStartupTest, SecondStart)
{
    Lan lan;
    {
        InputStation a(lan, "A", {"192.168.1.10/24"});
        a.lock.heldElsewhere = true;
        // Queued before start, because the question opens inside it.
        a.dialogs.answers.push_back(ui::MsgResult::Yes);
        EXPECT_FALSE(a.start(lan.clock));
        EXPECT_EQ(a.program->exitCode(), 1);
        ASSERT_EQ(a.dialogs.shown.size(), 1u);
        EXPECT_EQ(a.dialogs.shown[0].buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(a.dialogs.shown[0].text.rfind(sj("もう起動されています。"), 0), 0u);
        // The refusal comes before any window is created or any datagram sent.
        EXPECT_FALSE(a.program->windowsCreated());
        EXPECT_TRUE(lan.lan.sent().empty());
    }
    {
        InputStation b(lan, "B", {"192.168.1.11/24"});
        b.lock.heldElsewhere = true;
        b.dialogs.answers.push_back(ui::MsgResult::No);
        ASSERT_TRUE(b.start(lan.clock));
        EXPECT_TRUE(b.lock.held) << "a copy that goes on holds the lock too";
        // The question comes first, then the advice for running two copies.
        ASSERT_EQ(b.dialogs.shown.size(), 2u);
        EXPECT_EQ(b.dialogs.shown[1].text.rfind(sj("Ｍｉｒｅｌｏを２つ起動した場合は"), 0), 0u);
        EXPECT_NE(b.dialogs.shown[1].text.find(sj("「Ａｒｖｏに表示」チェックを入れてください。")), std::string::npos);
        lan.clock.advance(5000);
        EXPECT_TRUE(b.w().Startup.done());
        EXPECT_EQ(b.program->exitCode(), 0);
    }
}

// The windows in their fixed order, with their captions and styles.
TEST(InputStartupTest, WindowsInTheirOrderWithCaptionsAndStyles)
{
    Lan lan;
    InputStation a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    using Style = ui::Form::Style;
    struct Row {
        const char* caption;
        Style style;
    };
    // The row number is the window's place in toolWindows, so a window added or moved there needs
    // its row at the same index.
    const std::vector<Row> table = {
        {"連絡(ctrl+r)", Style::StayOnTop},
        {"テンプレート・前ロール(ctrl+n)", Style::StayOnTop},
        {"お知らせ(ctrl+o)", Style::StayOnTop},
        {"８人モニター(ctrl+8)", Style::StayOnTop},
        {"Ｆキー・メモ(ctrl+f)", Style::StayOnTop},
        {"ワ停止モニター", Style::StayOnTop},
        {"テンプレート前ロールモニター", Style::StayOnTop},
        {"Form9", Style::Normal},
        {"サブ入力ウィンド(ctrl+i)", Style::StayOnTop},
        {"インターネット", Style::StayOnTop},
        {"確認・修正パレット(ctrl+s)", Style::StayOnTop},
        // On top from the start, as its switch "常に前面にする。" starts ticked.
        {"スライド前ロール送信 (Ctrl+L)", Style::StayOnTop},
        {"カラオケ・送信リモコン(ctrl+k)", Style::StayOnTop},
        {"確認修正モニター", Style::StayOnTop},
        {"訂正送信", Style::Normal},
    };
    const std::vector<input::ToolWindow*> windows = a.program->toolWindows();
    // Fatal on a different count, since the loop indexes both lists with the same i.
    ASSERT_EQ(windows.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(windows[i]->Caption(), sj(table[i].caption)) << i;
        EXPECT_EQ(windows[i]->FormStyle(), table[i].style) << i;
        // None of the tool windows shows at creation. The main window, checked at the end, already
        // does.
        EXPECT_FALSE(windows[i]->Visible()) << i;
    }
    // Still there because the clock has not moved to 5 s. The splash and the main window have no
    // row in the table, so they are checked apart.
    ASSERT_NE(a.program->splash(), nullptr);
    EXPECT_EQ(a.program->splash()->FormStyle(), Style::StayOnTop);
    EXPECT_EQ(a.program->splash()->Caption(), "splash");
    EXPECT_EQ(a.w().FormStyle(), Style::Normal);
    EXPECT_TRUE(a.w().Visible());
}

} // namespace
} // namespace mirelo::testing
