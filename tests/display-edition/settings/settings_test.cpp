// The settings memo of the display edition: the whole set written in its
// order, files saved and applied back, the applier's reactions and its stop
// at a bad line, and the remote settings and commands between partners.
#include "fixtures.h"

#include "platform/ui/track_bar.h"
#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace mirelo::testing {
namespace {

constexpr int kMonitorPort = 6712;

// B (192.168.1.10) settled alone, then A (192.168.1.11) started and paired
// with B: each is the other's partner. X (192.168.1.99) is a bare host.
struct Partners : PairedDisplays {
    std::unique_ptr<net::PortBinding> x;

    void SetUp() override
    {
        PairedDisplays::SetUp();
        std::string error;
        x = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
    }

    void xSendsBatch(const std::vector<std::string>& lines)
    {
        std::string error;
        x->sendTo("192.168.1.10", kMonitorPort, "$set$" + settings::headerLine(), &error);
        for (const std::string& l : lines)
            x->sendTo("192.168.1.10", kMonitorPort, "$set$" + l, &error);
        x->sendTo("192.168.1.10", kMonitorPort, "$end$", &error);
        lan.clock.runUntilIdle();
    }
    // The texts that reached A's monitor port from B.
    std::vector<std::string> repliesToA()
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kMonitorPort))
            if (r.toAddress == "192.168.1.11")
                out.push_back(r.bytes);
        return out;
    }
};

// One display alone, past its start-up.
struct OneDisplay : ::testing::Test {
    Group g;
    void SetUp() override
    {
        g.add("A");
        g.settle();
    }
    display::Tvesk2e& w() { return g.w(0); }
    Station& station() { return *g.s[0]; }
    // The memo holds the header and these lines, and is applied.
    void apply(const std::vector<std::string>& lines)
    {
        std::vector<std::string> all{settings::headerLine()};
        all.insert(all.end(), lines.begin(), lines.end());
        w().SettingsMemo->setText(settings::joinFileLines(all));
        w().ApplySettingsFromMemo();
        g.lan.clock.runUntilIdle();
    }
    std::string saveAll(const std::string& name)
    {
        const std::filesystem::path file = folderOf(station()) / name;
        EXPECT_TRUE(writeSettingsFile(w(), file, true));
        return readBytes(file);
    }
};

TEST_F(OneDisplay, TheWholeSetAtStartValuesIsTwoHundredFiftyCrLfLines)
{
    const std::string bytes = saveAll("all.dp9");
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_FALSE(bytes.ends_with("\r\n\r\n"));
    const std::vector<std::string> lines = settings::splitFileLines(bytes);
    ASSERT_EQ(lines.size(), 250u);
    std::size_t crlf = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++crlf;
    EXPECT_EQ(crlf, 250u);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    EXPECT_EQ(lines[0], sj("999:＜番号付き表示設定ファイル２＞"));
    EXPECT_EQ(lines[1], sj("121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）"));
    EXPECT_EQ(lines[247], sj("801:0:チャンネル"));
    EXPECT_EQ(lines[248], sj("802:1:班"));
    EXPECT_EQ(lines[249], "166:A:" + sj("自分のパソコンのホスト名（最後に書く）"));
    // The file carries the pass phrase: its owner alone may read it.
    struct stat st {};
    ASSERT_EQ(::stat((folderOf(station()) / "all.dp9").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST_F(OneDisplay, EveryWrittenKeyFindsItsControl)
{
    for (const settings::KeySpec& k : display::displayKeys().keys()) {
        if (k.written != settings::Written::Always || k.form == settings::ValueForm::Unused)
            continue;
        EXPECT_TRUE(w().settingsBinding.valueOf(k).has_value()) << "key " << k.key << " " << k.window << "." << k.control;
    }
}

TEST_F(OneDisplay, ControlsStartWithTheTablesStartValues)
{
    for (const settings::KeySpec& k : display::displayKeys().keys()) {
        if (!k.hasStart || k.written != settings::Written::Always)
            continue;
        // The creation and the start-up timer move these on purpose: the
        // layout sets rows, spacing and step from the font, the start-up
        // turns acceleration on, the creation writes the factory tag
        // colours and clears the picture slots, and the address box and the
        // pass phrase hold the installation's defaults.
        const bool moved = k.key == 4 || k.key == 5 || k.key == 171 || k.key == 12 || k.key == 35 ||
                           k.key == 404 || k.key == 807 || (k.key >= 409 && k.key <= 425 && k.key != 421);
        if (moved)
            continue;
        EXPECT_EQ(w().settingsBinding.valueOf(k).value_or("<none>"), k.start) << "key " << k.key;
    }
}

TEST_F(OneDisplay, SavingAfterLoadingGivesTheSameBytesAgain)
{
    const std::string first = saveAll("first.dp9");
    auto& p = *station().program;
    // Twenty options across the main window and the tool windows.
    w().CheckBox8->setChecked(!w().CheckBox8->Checked());
    w().Edit78->setText(sj("『"));
    w().Edit79->setText(sj("』"));
    w().Edit21->setText("5");
    w().CheckBox9->setChecked(!w().CheckBox9->Checked());
    w().Edit16->setText("http://127.0.0.1/page.html");
    w().CheckBox23->setChecked(false);
    w().Edit97->setText(sj("発信者"));
    w().Edit98->setText("10.1.2.255");
    w().TrackBar1->setPosition(100);
    w().CheckBox36->setChecked(!w().CheckBox36->Checked());
    p.telopWindow().Edit1->setText(sj("お知らせです"));
    p.telopWindow().CheckBox12->setChecked(true);
    p.telopWindow().Edit2->setText("70");
    p.karaokeRemoteWindow().Edit2->setText("6");
    p.karaokeRemoteWindow().CheckBox58->setChecked(true);
    p.functionKeyMemoWindow().Edit45->setText(sj("拍手"));
    p.functionKeyMemoWindow().CheckBox1->setChecked(true);
    p.slidePreRollWindow().CheckBox5->setChecked(false);
    p.eightPersonMonitorWindow().CheckBox2->setChecked(true);
    ASSERT_NE(saveAll("changed.dp9"), first);

    ASSERT_TRUE(LoadSettingsFile(w(), folderOf(station()) / "first.dp9"));
    w().ApplySettingsFromMemo();
    g.lan.clock.runUntilIdle();
    EXPECT_EQ(saveAll("second.dp9"), first);
    EXPECT_EQ(saveAll("third.dp9"), first);
}

TEST_F(OneDisplay, AValueInForceRunsNoReactionAndAChangedOneExactlyOne)
{
    auto& telop = station().program->telopWindow();
    int clicks = 0;
    telop.CheckBox12->OnClick = [&clicks]() { ++clicks; };
    apply({sj("267:お知らせＷを受信する:x")});
    EXPECT_EQ(clicks, 0);
    apply({"267:true:x", "267:true:x"});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(telop.CheckBox12->Checked());
}

TEST_F(OneDisplay, ABadLineStopsTheApplicationThereAndTheProgramGoesOn)
{
    const std::string spacing = w().Edit12->Text();
    const std::string outline = w().Edit21->Text();
    apply({"004:9:x", "005:abc:x", "275:7:x"});
    EXPECT_EQ(w().Edit8->Text(), "9");
    EXPECT_EQ(w().Edit12->Text(), spacing);
    EXPECT_EQ(w().Edit21->Text(), outline);
    EXPECT_EQ(station().dialogs.countContaining("abc"), 1);

    // A key that is no number, or a key alone, stops it as well.
    apply({"004:7:x", "x04:8:x", "004:9:x"});
    EXPECT_EQ(w().Edit8->Text(), "7");
    apply({"004"});
    EXPECT_EQ(w().Edit8->Text(), "7");
}

TEST_F(OneDisplay, AWrongHeaderAddsOneExplanationLineAndChangesNothing)
{
    const int before = w().RichEdit3->lineCount();
    w().SettingsMemo->setText(settings::joinFileLines(std::vector<std::string>{
        settings::headerLine() + " ", "004:9:x"}));
    w().ApplySettingsFromMemo();
    EXPECT_EQ(w().RichEdit3->lineCount(), before + 1);
    EXPECT_EQ(w().RichEdit3->line(before), sj("表示設定ファイルのバージョンが違います"));
    EXPECT_NE(w().Edit8->Text(), "9");
}

TEST_F(OneDisplay, KeysAreNumbersAndUnknownKeysAreIgnored)
{
    apply({"4:8:x", "900:true:x", settings::headerLine(), "030:9", "-4:1:x"});
    EXPECT_EQ(w().Edit8->Text(), "8");
    apply({"004:0011:x"});
    EXPECT_EQ(w().Edit8->Text(), "11");
    EXPECT_TRUE(station().dialogs.shown.empty());
}

TEST_F(OneDisplay, TheInputGroupKeyChecksItsButton)
{
    struct Case {
        std::string value;
        int group;
        int radio; // 0-based index into the group buttons
        int listIndex;
    };
    for (const Case& c : {Case{"3", 3, 2, -1}, Case{"9", 9, 6, 2}, Case{"40", 1, 0, -1}, Case{"0", 1, 0, -1}}) {
        apply({"802:" + c.value + ":x"});
        EXPECT_EQ(w().MemberTable.InputGroup, c.group) << c.value;
        EXPECT_TRUE(w().GroupRadios[static_cast<std::size_t>(c.radio)]->Checked()) << c.value;
        if (c.listIndex >= 0) {
            EXPECT_EQ(w().ComboBox1->ItemIndex(), c.listIndex);
        }
    }
    apply({"802::x"});
    EXPECT_EQ(w().MemberTable.InputGroup, 1);
}

TEST_F(OneDisplay, TheStepCommandSetsStepsPerLineAndRefusesAStepBelowOne)
{
    // Manual metrics: the spacing stays as typed.
    w().CheckBox67->setChecked(false);
    w().Edit12->setText("60");
    apply({"620:4:x"});
    EXPECT_EQ(w().Screen.scroll().StepsPerLine, 15);
    EXPECT_EQ(w().Screen.scroll().ScrollStep, 4);
    EXPECT_EQ(w().Screen.scroll().BaseStep, 4);
    EXPECT_EQ(w().Edit9->Text(), "4");
    apply({"620:0:x", "620:-3:x"});
    EXPECT_EQ(w().Screen.scroll().StepsPerLine, 15);
    EXPECT_EQ(w().Screen.scroll().ScrollStep, 4);
}

TEST_F(OneDisplay, TheSpinnerKeysSetOnlyTheirOwnBoxAndSpinner)
{
    auto& karaoke = station().program->karaokeRemoteWindow();
    const std::string shift = karaoke.Edit5->Text();
    apply({"444:3:x", "452:24:x"});
    EXPECT_EQ(karaoke.Edit4->Text(), "3");
    EXPECT_EQ(karaoke.UpDown4->Position(), 3);
    EXPECT_EQ(karaoke.Edit5->Text(), shift);
    EXPECT_EQ(w().Edit18->Text(), "24");
    EXPECT_EQ(w().UpDown13->Position(), 24);
}

// The rows name their spinners by name: each key moves the one beside its
// own box, and no key moves a spinner the list below leaves out.
TEST_F(OneDisplay, EverySpinnerKeyMovesTheSpinnerBesideItsBox)
{
    auto& karaoke = station().program->karaokeRemoteWindow();
    const std::vector<std::pair<int, ui::UpDown*>> spinners = {
        {171, w().UpDown4},    {172, w().UpDown1},    {173, w().UpDown2},    {275, w().UpDown3},
        {421, w().UpDown10},   {452, w().UpDown13},   {453, w().UpDown11},   {454, w().UpDown12},
        {444, karaoke.UpDown4}, {445, karaoke.UpDown5}, {446, karaoke.UpDown6},
    };
    std::set<int> named;
    for (const settings::KeySpec& k : display::displayKeys().keys())
        if (!k.spinner.empty())
            named.insert(k.key);
    std::set<int> listed;
    for (const auto& [key, spinner] : spinners) {
        listed.insert(key);
        for (const auto& [other, s] : spinners)
            s->setPosition(3);
        apply({settings::keyText(key) + ":7:x"});
        for (const auto& [other, s] : spinners)
            EXPECT_EQ(s->Position(), other == key ? 7 : 3) << "key " << key << ", spinner of " << other;
    }
    EXPECT_EQ(named, listed);
}

TEST_F(OneDisplay, AWidthWithoutAButtonChecksNoneAndLeavesNoPartnersMark)
{
    apply({"622:5:x"});
    // No button changes, so no handler would take a mark back: a mark
    // left here would keep the user's next own choice from the partner.
    EXPECT_FALSE(w().Handwriting.penFromPartner());
    for (ui::RadioButton* b : station().program->handwritingPadWindow().penWidthButtons())
        EXPECT_FALSE(b->Checked() && b->Caption() == "5");
}

TEST_F(OneDisplay, FileNamesFromSettingsAreBareNamesOfTheProgramFolder)
{
    // A picture slot named outside the folder changes nothing.
    std::ofstream(folderOf(station()).parent_path() / "outside.bmp") << "x";
    const std::string before = w().RowValues.pictureSlots()[0].name->Caption();
    apply({"417:../outside.bmp:x"});
    EXPECT_EQ(w().RowValues.pictureSlots()[0].name->Caption(), before);
}

TEST_F(Partners, TheSizeRequestFromThePartnerGetsExactlyNineDatagrams)
{
    aSendsBatch({sj("609:true:x")});
    const std::vector<std::string> replies = repliesToA();
    ASSERT_EQ(replies.size(), 9u);
    EXPECT_EQ(replies[0], "$set$" + settings::headerLine());
    EXPECT_EQ(replies[1], "$set$000:" + std::to_string(b().Height()) + ":" + sj("ウィンドウの高さ"));
    EXPECT_EQ(replies[2], "$set$001:" + std::to_string(b().Width()) + ":" + sj("メインウィンドの幅"));
    EXPECT_EQ(replies[3], "$set$002:" + std::to_string(b().Top()) + ":" + sj("メインウィンドの縦位置"));
    EXPECT_EQ(replies[4], "$set$003:" + std::to_string(b().Left()) + ":" + sj("メインウィンドの横位置"));
    EXPECT_EQ(replies[5], "$set$004:" + b().Edit8->Text() + ":" + sj("マニュアル調整の表示行数"));
    EXPECT_EQ(replies[6], "$set$005:" + b().Edit12->Text() + ":" + sj("マニュアル調整の行間"));
    EXPECT_EQ(replies[7],
              "$set$009:" + std::to_string(b().RichEdit2->font().Size) + ":" + sj("表示部のフォントサイズ"));
    EXPECT_EQ(replies[8], "$end$");
}

TEST_F(Partners, WithoutAPartnerTheSizeRequestIsNotAnswered)
{
    releasePartner(b());
    ASSERT_FALSE(b().MemberTable.HasPartner);
    // Sent from the address the pairing used, but B has no partner now.
    aSendsBatch({sj("609:true:x")});
    EXPECT_TRUE(repliesToA().empty());
}

TEST_F(Partners, ABatchFromAnyoneButThePartnerIsDroppedAndLogged)
{
    const std::string rows = b().Edit8->Text();
    const int lines = b().RichEdit3->lineCount();
    xSendsBatch({"004:3:x", sj("807:secret:「暗号化通信」のパスワード")});
    EXPECT_EQ(b().Edit8->Text(), rows);
    EXPECT_GT(b().RichEdit3->lineCount(), lines);
    EXPECT_EQ(b().RichEdit3->Text().find("secret"), std::string::npos);
}

TEST_F(Partners, ThePassPhraseLineIsLoggedWithoutItsValue)
{
    aSendsBatch({sj("807:secret:「暗号化通信」のパスワード")});
    EXPECT_EQ(b().Edit1->Text(), "secret");
    EXPECT_EQ(b().RichEdit3->Text().find("secret"), std::string::npos);
    EXPECT_NE(b().RichEdit3->Text().find(sj("$set$807::「暗号化通信」のパスワード")), std::string::npos);
}

TEST_F(Partners, ABatchWhoseEndWasLostIsNotAppliedInFrontOfTheNext)
{
    a().SendToPartnerMonitor("$set$" + settings::headerLine());
    a().SendToPartnerMonitor("$set$004:3:x");
    lan.clock.runUntilIdle(); // its "$end$" never came
    aSendsBatch({"275:4:x"});
    EXPECT_NE(b().Edit8->Text(), "3");
    EXPECT_EQ(b().Edit21->Text(), "4");
}

TEST_F(Partners, ABatchArrivingDuringAnApplicationWaitsForItsEnd)
{
    // A reaction of the application opens a message box, and the partner's
    // next batch arrives while it is open.
    auto& telop = bStation.program->telopWindow();
    bool sent = false;
    telop.CheckBox12->OnClick = [&]() {
        if (sent)
            return;
        sent = true;
        b().LanStation.receiveRemoteSettings("$set$" + settings::headerLine(), "192.168.1.11");
        b().LanStation.receiveRemoteSettings("$set$275:7:x", "192.168.1.11");
        b().LanStation.receiveRemoteSettings("$end$", "192.168.1.11");
    };
    aSendsBatch({"267:true:x", "004:5:x", "275:6:x"});
    EXPECT_TRUE(telop.CheckBox12->Checked());
    // The first batch went on to its end, then the second one applied.
    EXPECT_EQ(b().Edit8->Text(), "5");
    EXPECT_EQ(b().Edit21->Text(), "7");
}

TEST_F(Partners, AMissingCoverPictureRepliesAndStopsThere)
{
    const std::string outline = b().Edit21->Text();
    aSendsBatch({sj("271:ない.bmp:x"), "275:9:x"});
    const std::vector<std::string> replies = repliesToA();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0], "$set$" + settings::headerLine());
    EXPECT_EQ(replies[1], "$set$" + sj("603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー"));
    EXPECT_EQ(replies[2], "$end$");
    EXPECT_EQ(b().Edit21->Text(), outline);
    EXPECT_EQ(b().Label6->Caption(), sj("ない.bmp"));
}

TEST_F(Partners, SaveAndLoadCommandsWorkOnBareNamesOfTheProgramFolder)
{
    const std::filesystem::path folder = folderOf(bStation);
    b().Edit21->setText("6");
    aSendsBatch({"615:saved.dp9"});
    const std::string saved = readBytes(folder / "saved.dp9");
    const std::vector<std::string> lines = settings::splitFileLines(saved);
    ASSERT_EQ(lines.size(), 250u);
    EXPECT_NE(saved.find("275:6:"), std::string::npos);

    // A name with a folder part is answered as a missing file and writes
    // nothing.
    aSendsBatch({"615:../escaped.dp9"});
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escaped.dp9"));
    EXPECT_EQ(repliesToA().size(), 3u);
    lan.lan.clearSent();

    aSendsBatch({"617:missing.dp9"});
    EXPECT_EQ(repliesToA().size(), 3u);

    // The saved file holds the channel, whose change ends the partnership:
    // what comes after it in the batch is not applied.
    b().Edit21->setText("2");
    aSendsBatch({"617:saved.dp9", "275:8:x"});
    EXPECT_EQ(b().Edit21->Text(), "6");
    EXPECT_TRUE(b().Startup.settled());
}

TEST_F(Partners, ALoadedFileWithABadLineLeavesTheProgramSettled)
{
    bStation.writeFile("bad.dp9", settings::joinFileLines(std::vector<std::string>{
                                      settings::headerLine(), "275:5:x", "004:zz:x", "275:9:x"}));
    aSendsBatch({"617:bad.dp9"});
    EXPECT_EQ(b().Edit21->Text(), "5");
    EXPECT_TRUE(b().Startup.settled());
    // The partner's doing: told on the explanation page, in no box.
    EXPECT_EQ(bStation.dialogs.countContaining("zz"), 0);
    EXPECT_NE(b().RichEdit3->Text().find("zz"), std::string::npos);
}

TEST_F(Partners, TheStartupCommandWritesTheStartupFileWithoutChannelLinesOnTheFirstChannel)
{
    aSendsBatch({"616:true"});
    const std::vector<std::string> lines =
        settings::splitFileLines(readBytes(folderOf(bStation) / text::toUtf8(sj("自動読込表示設定.dp9"))));
    ASSERT_EQ(lines.size(), 248u);
    EXPECT_TRUE(lines.back().starts_with("166:B:"));
}

TEST_F(Partners, MatchingAsksThePartnerForItsSize)
{
    b().Button18->Click();
    lan.clock.runUntilIdle();
    // A answered B's request: B now has A's rows and size.
    EXPECT_EQ(b().Width(), a().Width());
    EXPECT_EQ(b().Edit8->Text(), a().Edit8->Text());
    EXPECT_FALSE(b().CheckBox67->Checked());
}

} // namespace
} // namespace mirelo::testing
