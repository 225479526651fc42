// The karaoke send remote: the cues its slider and keys give, the modes and
// their socket, the copy to the display edition here, and the six remote
// batches (typed here as the partner's display must get them), which a
// paired display edition applies.
#include "../partners_by_hand.h"

#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "suite/lan/settings_batch_send.h"
#include "platform/values/virtual_key_codes.h"

namespace mirelo::testing {
namespace {

using Lines = std::vector<std::string>;

const char* const kA = "192.168.1.10";
const char* const kD = "192.168.1.20";

struct KaraokeRemote : ::testing::Test {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    Station d{lan, "D", {"192.168.1.20/24"}};

    void SetUp() override
    {
        makePartnersByHand(lan, a, kA, d, kD);
        if (HasFatalFailure())
            return;
        w().NMUDP2->setRemoteHost(kD);
        k().Show();
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    input::Tvesk2e& w() { return a.w(); }
    input::TFmojikara& k() { return a.program->karaokeRemoteWindow(); }
    // The cues that went out, as "address:port text".
    Lines cues()
    {
        Lines out;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.fromHost == "A" && (r.toPort % 100 == 16 || r.toPort % 100 == 28))
                out.push_back(r.toAddress + ":" + std::to_string(r.toPort) + " " + r.bytes);
        return out;
    }
    // What went to the partner's monitor port.
    Lines monitorLines()
    {
        Lines out;
        for (const net::SentRecord& r : lan.lan.sent())
            if (r.fromHost == "A" && r.toPort == 6712)
                out.push_back(r.bytes);
        return out;
    }
    int press(int vk, ui::ShiftState shift = {})
    {
        int key = vk;
        k().TrackBar1KeyDown(key, shift);
        lan.clock.runUntilIdle();
        return key;
    }
    void slideTo(int position)
    {
        k().TrackBar1->setPosition(position);
        lan.clock.runUntilIdle();
    }
};

TEST_F(KaraokeRemote, TheSliderAndItsKeysSendTheirCues)
{
    const std::string toD = std::string(kD) + ":6728 ";
    struct Case {
        const char* name;
        bool karaokeMode;
        int from;
        int vk;
        ui::ShiftState shift;
        int to;
        Lines sent;
        int beeps;
    };
    const Case cases[] = {
        {"maximum 20, step 1: 5 further", true, 10, ui::kVkRight, {}, 15, {toD + "15"}, 0},
        {"Shift with step 2: 10 back", true, 30, ui::kVkLeft, {true, false, false}, 20, {toD + "20"}, 0},
        {"to 100: sent, a beep and 1", true, 98, ui::kVkRight, {}, 1, {toD + "100", toD + "1"}, 1},
        {"to 0: sent, a beep and 99", true, 3, ui::kVkLeft, {}, 99, {toD + "0", toD + "99"}, 1},
        {"Down at 50: 1, then the next line", true, 50, ui::kVkDown, {}, 1, {toD + "1", toD + "$next$"}, 0},
        {"Up at 50: 1, then the previous line", true, 50, ui::kVkUp, {}, 1, {toD + "1", toD + "$befor$"}, 0},
        {"no mode: nothing sent", false, 10, ui::kVkRight, {}, 15, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        k().CheckBox1->setChecked(c.karaokeMode);
        slideTo(c.from);
        lan.lan.clearSent();
        a.beeper.beeps = 0;
        EXPECT_EQ(press(c.vk, c.shift), 0) << "the key is consumed";
        EXPECT_EQ(k().TrackBar1->Position(), c.to);
        EXPECT_EQ(cues(), c.sent);
        EXPECT_EQ(a.beeper.beeps, c.beeps);
    }
    // The column reached: position x maximum / 100.
    k().TrackBar1->setPosition(55);
    EXPECT_EQ(k().Edit5->Text(), "11");
    // A maximum of 0 counts as 1: nothing divides by zero.
    k().Edit4->setText("0");
    slideTo(40);
    EXPECT_EQ(press(ui::kVkRight), 0);
    EXPECT_EQ(k().TrackBar1->Position(), 1) << "one column is the whole line";
    // With Alt the slider has the key too.
    EXPECT_EQ(press(ui::kVkDown, {false, false, true}), ui::kVkDown);
}

TEST_F(KaraokeRemote, CharacterKaraokeMovesTheSocketWithTheChannelAndNoModeLeavesIt)
{
    k().CheckBox59->setChecked(true);
    EXPECT_FALSE(k().CheckBox1->Checked());
    EXPECT_TRUE(k().GroupBox2->Visible());
    EXPECT_EQ(k().NMUDP1->LocalPort(), 6716);
    w().ComboBox2->chooseItem(2); // "3ch"
    lan.clock.runUntilIdle();
    EXPECT_EQ(k().NMUDP1->LocalPort(), 6916);
    // The channel change left the partner; here it is paired again.
    w().MemberTable.HasPartner = true;
    // At most one mode: karaoke turns character karaoke off and hides the columns.
    k().CheckBox1->setChecked(true);
    EXPECT_FALSE(k().CheckBox59->Checked());
    EXPECT_FALSE(k().GroupBox2->Visible());
    EXPECT_EQ(k().NMUDP1->LocalPort(), 6928);
    k().CheckBox1->setChecked(false);
    EXPECT_TRUE(k().GroupBox2->Visible());
    w().ComboBox2->chooseItem(4);
    lan.clock.runUntilIdle();
    EXPECT_EQ(k().NMUDP1->LocalPort(), 6928) << "no mode: the socket stays";
}

TEST_F(KaraokeRemote, WithTheCopyOnEachCueAlsoGoesToTheDualStartPortOfItsMode)
{
    w().CheckBox60->setChecked(true);
    a.dialogs.clear();
    k().CheckBox1->setChecked(true);
    lan.lan.clearSent();
    slideTo(30);
    EXPECT_EQ(cues(), (Lines{std::string(kD) + ":6728 30", "127.0.0.1:7928 30"}));
    k().CheckBox59->setChecked(true);
    lan.lan.clearSent();
    slideTo(31);
    EXPECT_EQ(cues(), (Lines{std::string(kD) + ":6716 31", "127.0.0.1:7916 31"}));
}

TEST_F(KaraokeRemote, TheSixButtonsSendTheirBatchesAndThePartnersDisplayTakesThem)
{
    const std::string head = sj("$set$999:＜番号付き表示設定ファイル２＞");
    const std::string redraw = sj("$set$619:true:再描画");
    struct Case {
        const char* name;
        ui::Button* button;
        std::optional<ui::Color> colour; // the dialog's answer, for a colour button
        Lines lines;
    };
    display::TForm7& dk = d.program->karaokeRemoteWindow();
    const Case cases[] = {
        {"character karaoke on", k().Button2, std::nullopt,
         {sj("$set$441:true:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
          sj("$set$443:true:「文字カラオケ」ウインドの「受信する」のチェック")}},
        {"character karaoke off", k().Button4, std::nullopt,
         {sj("$set$441:false:「文字カラオケ」ウインドの「自分の色を変える」のチェック"),
          sj("$set$443:false:「文字カラオケ」ウインドの「受信する」のチェック")}},
        {"karaoke on", k().Button5, std::nullopt,
         {sj("$set$174:on:「色変わり」表示する"), sj("$set$176:on:「色変わり」受信する")}},
        {"karaoke off", k().Button6, std::nullopt,
         {sj("$set$174:off:「色変わり」表示しない"), sj("$set$176:off:「色変わり」受信しない")}},
        {"a cancelled colour dialog sends red", k().Button1, std::nullopt,
         {sj("$set$184:255:「文字カラオケ」ウインドの変化色"), redraw}},
        {"character karaoke's colour", k().Button3, ui::Color{65280},
         {sj("$set$450:65280:「文字カラオケ」ウインドの変化色"), redraw}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lan.lan.clearSent();
        a.dialogs.colorAnswers = {c.colour};
        c.button->Click();
        lan.clock.runUntilIdle();
        Lines want{head};
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        want.push_back("$end$");
        EXPECT_EQ(monitorLines(), want);
    }
    // The display edition applied them as they came: character karaoke's
    // switches off again, its colour green; karaoke off; its colour red.
    EXPECT_FALSE(dk.CheckBox2->Checked());
    EXPECT_FALSE(dk.CheckBox58->Checked());
    EXPECT_EQ(dk.ColorDialog2.Color, 65280u);
    EXPECT_TRUE(k().CheckBox59->Checked()) << "the colour button turned its mode on";
    k().Button5->Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(dk.CheckBox58->Checked());
    EXPECT_TRUE(dk.CheckBox60->Checked());
}

TEST_F(KaraokeRemote, AKaraokeCueMovesThePartnersColouring)
{
    k().Button5->Click();
    k().CheckBox1->setChecked(true);
    lan.clock.runUntilIdle();
    display::TForm7& dk = d.program->karaokeRemoteWindow();
    ASSERT_TRUE(dk.CheckBox60->Checked());
    slideTo(40);
    EXPECT_EQ(dk.TrackBar1->Position(), 40);
}

TEST_F(KaraokeRemote, ThePartnersBatchesRaiseNoBoxOnTheDisplayItsPageSaysWhatTheyWouldHave)
{
    // The display's user may be nowhere near it: "文字ｶﾗ on" and "on" leave
    // their notices on its explanation page and carry out their batches
    // whole, so the karaoke line's "受信する" is on behind its notice.
    display::TForm7& dk = d.program->karaokeRemoteWindow();
    ASSERT_TRUE(d.w().CheckBox23->Checked()) << "the warning switch";
    d.dialogs.clear();
    k().Button2->Click();
    lan.clock.runUntilIdle();
    k().Button5->Click();
    lan.clock.runUntilIdle();
    EXPECT_TRUE(d.dialogs.shown.empty()) << text::toUtf8(d.dialogs.shown.front().text);
    EXPECT_TRUE(dk.CheckBox58->Checked());
    EXPECT_TRUE(dk.CheckBox60->Checked());
    const std::string page = d.w().RichEdit3->Text();
    EXPECT_NE(page.find(sj("遠隔操作の通知：「カラオケ表示」と")), std::string::npos) << text::toUtf8(page);
    EXPECT_NE(page.find(sj("遠隔操作の通知：「カラオケ」と「文字カラ」は同時に使えません。 ")), std::string::npos)
        << text::toUtf8(page);

    // What the display's own user does still tells in a box.
    dk.CheckBox58->setChecked(false);
    dk.CheckBox58->setChecked(true);
    EXPECT_EQ(d.dialogs.countContaining(sj("「カラオケ表示」と")), 1);
}

TEST_F(KaraokeRemote, APartnersMessageCommandGoesToTheInputEditionsPage)
{
    lan::sendSettingsBatch(d.w().LanStation, {sj("$set$603:相手からの知らせ:x")});
    lan.clock.runUntilIdle();
    EXPECT_EQ(a.dialogs.countContaining(sj("相手からの知らせ")), 0);
    EXPECT_NE(w().RichEdit3->Text().find(sj("遠隔操作の通知：相手からの知らせ")), std::string::npos)
        << text::toUtf8(w().RichEdit3->Text());
}

TEST(KaraokeRemoteAlone, TheModesRefuseWithoutAPartnerAfterStartUpButNotWhileSettingsLoadAtStart)
{
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    const std::string startup = settings::headerLine() + "\r\n" + sj("765:true:x") + "\r\n";
    a.writeFile(sj("自動読込表示設定.dp9"), startup);
    ASSERT_TRUE(a.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    input::TFmojikara& k = a.program->karaokeRemoteWindow();
    EXPECT_TRUE(k.CheckBox1->Checked()) << "set by the start-up settings";
    k.CheckBox1->setChecked(false);
    a.dialogs.clear();
    k.CheckBox59->setChecked(true);
    EXPECT_FALSE(k.CheckBox59->Checked());
    EXPECT_EQ(a.dialogs.countContaining(sj("パートナーが指名されていません。")), 1);
}

} // namespace
} // namespace mirelo::testing
