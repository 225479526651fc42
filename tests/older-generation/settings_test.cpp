// The older generation's settings: the writer's lines over the started
// program's windows.
#include "fixtures.h"

#include "older-generation/settings/older_keys.h"
#include "older-generation/tool_windows/function_key_memo_window.h"
#include "older-generation/tool_windows/liaison_window.h"
#include "older-generation/tool_windows/telop_window.h"
#include "suite/caption/scroll_state.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

// Writes the settings of a started station into its memo and applies memos back, checking lines,
// controls and messages in both directions. A settings line is number, value and description
// parted by colons, under a 999 header. Running starts the program and takes the written lines;
// Paired builds on it with a partner, because a picture that cannot be loaded is answered over the
// network. The applier works through the memo from the top, so the order of lines matters, and a
// line that stops it leaves the earlier ones applied.
struct Running {
    // Must stay above a, whose constructor takes it: members are built in the order they are
    // declared and destroyed in reverse.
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

// Pads with zeros on the left, 7 to "007". k must have at most three characters, as 3 - s.size()
// is unsigned and would wrap round.
std::string threeDigits(int k)
{
    std::string s = std::to_string(k);
    return std::string(3 - s.size(), '0') + s;
}

// The writer's order, as the settings file's description lists it.
std::vector<std::string> writtenOrder()
{
    // Numbers rise except where a run breaks the order: 121 moves to second place, 6 precedes 5,
    // 12 precedes 11 and 193 follows 197. 137 and 166 are absent. With these two lines the runs
    // add up to 301, the size the tests below check.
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
    // A system colour is written as a signed 32-bit number: the window colour is 0x80000005, which
    // reads as -2147483643.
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

// ---------------------------------------------------------------------------
// The applier

const std::string kPartner = "192.168.1.11";

// A started program paired with the partner at kPartner.
struct Paired : Running {
    explicit Paired(const older::OlderBuild& build = older::kCorinBuild) : Running(build)
    {
        // The member must be in slot 0 before makePartner(0) picks it. The clears come last, so
        // whatever the pairing itself showed, logged or sent is not counted by a test.
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return a.slot(k); }, {{kPartner, true}});
        w().CheckBox6->setChecked(true);
        w().MemberTable.makePartner(0);
        w().NMUDP2->setRemoteHost(kPartner);
        a.dialogs.clear();
        w().RichEdit3->clear();
        lan.lan.clearSent();
    }
    // The memo of these lines under the header, applied.
    void apply(const std::vector<std::string>& lines)
    {
        // The header is put in front for the caller, because the applier reads no memo without it.
        // Running until idle lets replies to the partner go out before a test looks.
        w().SettingsMemo->clear();
        w().SettingsMemo->addLine(sj("999:＜番号付き表示設定ファイル２＞"));
        for (const std::string& l : lines)
            w().SettingsMemo->addLine(l);
        w().ApplySettingsFromMemo();
        lan.clock.runUntilIdle();
    }
    std::vector<std::string> page() const { return w().RichEdit3->lines(); }
    std::vector<std::string> toPartner() const
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, 6712))
            out.push_back(r.toAddress + " " + r.bytes);
        return out;
    }
};

std::vector<std::string> shownTexts(const ui::ScriptedDialogs& d)
{
    std::vector<std::string> out;
    for (const auto& s : d.shown)
        out.push_back(s.text);
    return out;
}

TEST(OlderSettingsApplierTest, HeaderUnknownNumbersAndThePlaceholder)
{
    Paired p;
    older::Tvesk2e& w = p.w();
    w.Edit8->setText("5");
    // One space after the header is enough for the memo to be refused: a message on the page, and
    // Edit8 keeps its 5.
    w.SettingsMemo->setText(sj("999:＜番号付き表示設定ファイル２＞ ") + "\r\n004:9:x\r\n");
    w.ApplySettingsFromMemo();
    EXPECT_EQ(p.page(), (std::vector<std::string>{sj("表示設定ファイルのバージョンが違います")}));
    EXPECT_EQ(w.Edit8->Text(), "5");

    w.RichEdit3->clear();
    // 030 is a known placeholder and passes in silence. The numbers without a setting, and a
    // second header, are copied to the page, and the applier goes on. "0004" is read as the number
    // 4, so the last line still sets Edit8.
    p.apply({sj("030:未使用"), "278:x", "-1:x", sj("999:＜番号付き表示設定ファイル２＞"), "524:y", "599:z", "606:true",
             "0004:8:c"});
    EXPECT_EQ(p.page(), (std::vector<std::string>{"278:x", "-1:x", sj("999:＜番号付き表示設定ファイル２＞"), "524:y",
                                                  "599:z", "606:true"}));
    EXPECT_EQ(w.Edit8->Text(), "8");
}

TEST(OlderSettingsApplierTest, ValuesAsTheirFormsReadThem)
{
    Paired p;
    older::Tvesk2e& w = p.w();
    w.CheckBox5->setChecked(true);
    // 004 is read as a number and loses its zeros, 007 to 7; 031 is taken over as text and keeps
    // them.
    p.apply({"035:On:x", "004:007:x", "031:007:x", "108:fsbold:x"});
    EXPECT_FALSE(w.CheckBox5->Checked()) << "the switch words match exactly";
    EXPECT_EQ(w.Edit8->Text(), "7");
    EXPECT_EQ(w.Edit10->Text(), "007");
    EXPECT_TRUE(w.RichEdit2->font().Bold);
    p.apply({"108:!fsbold:x"});
    EXPECT_FALSE(w.RichEdit2->font().Bold);
}

TEST(OlderSettingsApplierTest, ANumberThatIsNoneStopsAtItsLineAndIsShownOnce)
{
    Paired p;
    older::Tvesk2e& w = p.w();
    // The first line stays applied, the second stops the run, and the third is not reached: Edit12
    // keeps its 70.
    p.apply({"004:9:x", "004:abc:x", "005:90:x"});
    EXPECT_EQ(w.Edit8->Text(), "9");
    EXPECT_EQ(w.Edit12->Text(), "70");
    EXPECT_EQ(p.a.dialogs.shown.size(), 1u);
}

TEST(OlderSettingsApplierTest, ACoverPictureThatIsNotThereIsToldToThePartner)
{
    // The answer is a small settings memo in itself: header, one 603 line, end mark. A program
    // that applies 603 shows its value in a dialog, as TheCommands checks.
    const std::vector<std::string> reply = {
        kPartner + " $set$" + sj("999:＜番号付き表示設定ファイル２＞"),
        kPartner + " $set$" + sj("603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー"),
        kPartner + " $end$"};
    for (const std::string& name : {std::string("nofile.bmp"), std::string("../bg.bmp"), std::string("sub\\bg.bmp")}) {
        SCOPED_TRACE(name);
        Paired p;
        p.w().Edit8->setText("5");
        p.apply({"271:" + name + ":x", "004:9:x"});
        EXPECT_EQ(p.w().Label6->Caption(), name);
        EXPECT_EQ(p.toPartner(), reply);
        EXPECT_EQ(p.w().Edit8->Text(), "5") << "the lines after it are not applied";
        EXPECT_TRUE(p.w().SettingsMemo->lines().empty());
    }
    Paired p;
    // This value means no picture, so there is nothing to load: no answer is sent and the next
    // line is applied.
    p.apply({sj("271:読み込み無し:x"), "004:9:x"});
    EXPECT_EQ(p.w().Label6->Caption(), sj("読み込み無し"));
    EXPECT_TRUE(p.toPartner().empty());
    EXPECT_EQ(p.w().Edit8->Text(), "9");
}

TEST(OlderSettingsApplierTest, TheCommands)
{
    Paired p;
    older::Tvesk2e& w = p.w();
    // 600 "true": the metrics from the window's height and the display font.
    w.setHeight(623);
    ui::FontSpec f = w.RichEdit2->font();
    f.Size = 36;
    w.RichEdit2->setFont(f);
    w.Edit9->setText("2");
    w.Screen.scroll().BaseStep = 2;
    p.apply({"600:false:x"});
    const std::string rows = w.Edit8->Text();
    p.apply({"600:true:x"});
    EXPECT_EQ(w.Edit8->Text(), "8");
    EXPECT_EQ(w.Edit12->Text(), "68");
    EXPECT_EQ(w.Edit10->Text(), "34");
    w.FramelessMode = true;
    p.apply({"600:true:x"});
    EXPECT_EQ(w.Edit8->Text(), "9");
    w.FramelessMode = false;
    (void)rows;

    // 604 twice leaves the background switch as it was; 605 sets it.
    const bool shown = w.CheckBox15->Checked();
    p.apply({"604:true:x", "604:true:x"});
    EXPECT_EQ(w.CheckBox15->Checked(), shown);
    p.apply({"605:true:x"});
    EXPECT_TRUE(w.CheckBox15->Checked());
    p.apply({"605:no:x"});
    EXPECT_FALSE(w.CheckBox15->Checked());

    // 603: the partner's message; 602 "消去" and a missing picture.
    p.apply({sj("603:指定されたファイルが無い:x")});
    // The whole list is compared, so this also shows that the 600, 604 and 605 lines before it
    // opened no dialog.
    EXPECT_EQ(shownTexts(p.a.dialogs), (std::vector<std::string>{sj("指定されたファイルが無い")}));
    p.apply({sj("602:消去:x")});
    EXPECT_TRUE(p.toPartner().empty());
    p.apply({"602:nofile.bmp:x"});
    EXPECT_EQ(p.toPartner().size(), 3u);
    // An empty page means that 600 and 602 to 605 were all taken as known numbers.
    EXPECT_TRUE(p.page().empty());
}

TEST(OlderSettingsApplierTest, TheTwinReportsCommand605AndRepliesInItsOwnWords)
{
    Paired p(older::kDessaBuild);
    const bool shown = p.w().CheckBox15->Checked();
    p.apply({"605:true:x"});
    // This build does not act on 605: the number and value land on the page without the
    // description, and the switch stays.
    EXPECT_EQ(p.page(), (std::vector<std::string>{"605:true"}));
    EXPECT_EQ(p.w().CheckBox15->Checked(), shown);
    p.apply({"602:nofile.bmp:x"});
    const std::vector<std::string> sent = p.toPartner();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], kPartner + " $set$" + sj("603:指定された背景が無い:ビットマップ背景読み込み時のエラー"));
}

TEST(OlderSettingsApplierTest, TheOwnNameAndTheScrollBoost)
{
    Paired p;
    older::Tvesk2e& w = p.w();
    const std::string own = w.Edit30->Text();
    // The name it already has is accepted in silence; a different one is put in too, but with a
    // dialog and the partner page brought to the front.
    p.apply({"166:" + own + ":x"});
    EXPECT_TRUE(p.a.dialogs.shown.empty());
    p.apply({"166:Other:x"});
    EXPECT_EQ(p.a.dialogs.shown.size(), 1u);
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabPartner);
    EXPECT_EQ(w.Edit30->Text(), "Other");

    w.Screen.scroll().BaseStep = 2;
    w.Screen.scroll().AccelFactor = 2;
    w.RedrawAfterBatch = true;
    // The step is base times factor times value, 2 * 2 * 4 = 16.
    p.apply({"137:4:x"});
    EXPECT_EQ(w.Edit9->Text(), "16");
    EXPECT_TRUE(w.CheckBox5->Checked());
    EXPECT_FALSE(w.RedrawAfterBatch);
    // A factor from the partner cannot overflow the step (the step box's
    // own handler then takes it as a whole line).
    p.apply({"137:999999999:x"});
    // With 2 and 2 as set above the plain product would be 3999999996, more than the 2147483647 of
    // a 32-bit int. The check asks for a range, not an exact step.
    const int step = text::strToInt(w.Edit9->Text());
    EXPECT_GT(step, 0);
    EXPECT_LE(step, caption::kMaxScrollParameter);
}

// What the writer put down, applied over changed options, gives the same
// lines again.
TEST(OlderSettingsApplierTest, WrittenThenAppliedGivesTheSameLines)
{
    Paired p;
    older::Tvesk2e& w = p.w();
    const std::vector<std::string> first = p.written();
    w.CheckBox5->setChecked(!w.CheckBox5->Checked());
    w.CheckBox8->setChecked(!w.CheckBox8->Checked());
    w.Edit8->setText("4");
    w.Edit11->setText("45");
    w.Edit30->setText(w.Edit30->Text());
    w.RichEdit27->setColor(255);
    ui::FontSpec f = w.RichEdit2->font();
    f.Bold = !f.Bold;
    w.RichEdit2->setFont(f);
    w.Label6->setCaption(sj("読み込み無し"));
    p.a.program->functionKeyMemoWindow().setWidth(300);
    p.a.program->liaisonWindow().setTop(40);
    p.a.program->telopWindow().setLeft(30);
    // The set is put in directly instead of through apply, which would add a second 999 line; that
    // would land on the page and break the last check.
    w.SettingsMemo->clear();
    for (const std::string& l : first)
        w.SettingsMemo->addLine(l);
    w.ApplySettingsFromMemo();
    EXPECT_EQ(p.written(), first);
    // Applying once more over the finished state must change nothing.
    w.SettingsMemo->clear();
    for (const std::string& l : first)
        w.SettingsMemo->addLine(l);
    w.ApplySettingsFromMemo();
    EXPECT_EQ(p.written(), first);
    EXPECT_TRUE(p.page().empty());
}

} // namespace
} // namespace mirelo::testing
