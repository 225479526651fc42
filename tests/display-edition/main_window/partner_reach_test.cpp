// What a partner can reach on this display. Any host of the LAN can make
// itself the partner, so what the partner's batches may do is what anyone
// may do: save settings files only, point the web cover at no service of
// this PC and at no file but a page, and (while the cipher is off) see the
// pass phrase in no send-all.
#include "fixtures.h"

#include "suite/settings/settings_file.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>

#include <filesystem>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kMonitorPort = 6712;

std::string set(const std::string& cp932Line) { return "$set$" + cp932Line; }

// B (192.168.1.10) is the display; A (192.168.1.11) its partner.
struct PartnerReach : PairedDisplays {
    void SetUp() override
    {
        PairedDisplays::SetUp();
        b().CheckBox23->setChecked(false);
        bStation.dialogs.clear();
    }
    void aSendsBatch(const std::vector<std::string>& lines)
    {
        lan.lan.clearSent();
        a().SendToPartnerMonitor(set(settings::headerLine()));
        for (const std::string& l : lines)
            a().SendToPartnerMonitor(set(l));
        a().SendToPartnerMonitor("$end$");
        lan.clock.runUntilIdle();
    }
    std::vector<std::string> sentBetween(const std::string& to)
    {
        std::vector<std::string> out;
        for (const net::SentRecord& r : sentTo(lan, kMonitorPort))
            if (r.toAddress == to)
                out.push_back(r.bytes);
        return out;
    }
    bool missingFileReplied()
    {
        return sentBetween("192.168.1.11") ==
               std::vector<std::string>{set(settings::headerLine()),
                                        set(sj("603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー")),
                                        "$end$"};
    }
};

TEST_F(PartnerReach, TheSaveCommandWritesSettingsFilesOnlyAndAnswersAnyOtherNameAsMissing)
{
    const std::filesystem::path folder = folderOf(bStation);
    for (const char* name : {"x.html", "x.HTM", "page.txt", "x.dp9.html", "x.dp", "dp9"}) {
        aSendsBatch({std::string("615:") + name + ":x"});
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
        EXPECT_TRUE(missingFileReplied()) << name;
    }
    for (const char* name : {"saved.dp9", "SAVED2.Dp9"}) {
        aSendsBatch({std::string("615:") + name + ":x"});
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
        EXPECT_TRUE(sentBetween("192.168.1.11").empty()) << name;
    }
}

TEST_F(PartnerReach, ThePartnerCannotPointTheWebCoverAtThisPcNorAtAFileButAPage)
{
    bStation.writeFile("page.html", "<html></html>");
    bStation.writeFile(sj("自動読込表示設定.dp9"), settings::headerLine() + "\r\n");
    const std::string before = "http://example.org/";
    // Loopback in every spelling the engine reads as loopback, the
    // unspecified address, and B's own address.
    for (const char* value : {"*127.0.0.1/", "*127.9.9.9/a.html", "*localhost/", "*LocalHost./", "*a.localhost/",
                              "*2130706433/", "*0x7f.1/", "*127.1/", "*0177.0.0.1/", "*0.0.0.0/",
                              "*192.168.1.10/", "*127.0.0.1\\@example.org/",
                              "*127.0.0.%31/"}) {
        b().Edit16->setText(before);
        aSendsBatch({std::string("404:") + value + ":x"});
        EXPECT_EQ(b().Edit16->Text(), before) << "404 " << value;
        aSendsBatch({std::string("618:") + value + ":x"});
        EXPECT_EQ(b().Edit16->Text(), before) << "618 " << value;
        EXPECT_TRUE(missingFileReplied()) << "618 " << value;
    }
    // Files of the folder that are no page, such as the start-up settings
    // with the pass phrase.
    aSendsBatch({sj("618:自動読込表示設定.dp9:x")});
    EXPECT_EQ(b().Edit16->Text(), before);
    EXPECT_TRUE(missingFileReplied());
    aSendsBatch({sj("404:自動読込表示設定.dp9:x")});
    EXPECT_EQ(b().Edit16->Text(), before);

    // Pages of the network (the partner's own among them) and of the folder.
    aSendsBatch({"618:*example.org/a.html:x"});
    EXPECT_EQ(b().Edit16->Text(), "http://example.org/a.html");
    aSendsBatch({"404:*192.168.1.11/:x"});
    EXPECT_EQ(b().Edit16->Text(), "http://192.168.1.11/");
    aSendsBatch({"618:PAGE.html:x"});
    EXPECT_EQ(b().Edit16->Text(), "http://192.168.1.11/") << "no such file";
    aSendsBatch({"618:page.html:x"});
    EXPECT_EQ(b().Edit16->Text(), "page.html");
}

TEST_F(PartnerReach, ThePartnerCannotNameThisPcByAHostNameThatLeadsHere)
{
    // This PC's own name, where the hosts file gives it a loopback address
    // (the test reads no other resolver).
    const std::string own = QHostInfo::localHostName().toLower().toStdString();
    bool loopback = false;
    for (const std::string& a : ui::lookUpWebHost(own))
        loopback = loopback || QHostAddress(QString::fromStdString(a)).isLoopback();
    if (own.empty() || own == "localhost" || !loopback)
        GTEST_SKIP() << "the hosts file gives this PC's name no loopback address";
    const std::string before = "http://example.org/";
    b().Edit16->setText(before);
    aSendsBatch({"404:*" + own + "/:x"});
    EXPECT_EQ(b().Edit16->Text(), before);
    aSendsBatch({"618:*" + own + "/a.html:x"});
    EXPECT_EQ(b().Edit16->Text(), before);
    EXPECT_TRUE(missingFileReplied());
}

TEST_F(PartnerReach, AnAddressOfThisPcTheUserGaveStaysAndThePartnerMayShowIt)
{
    // Typed by the user, or read from a settings file of the user's.
    b().SettingsMemo->clear();
    b().SettingsMemo->addLine(settings::headerLine());
    b().SettingsMemo->addLine("404:*127.0.0.1/:x");
    b().ApplySettingsFromMemo();
    EXPECT_EQ(b().Edit16->Text(), "http://127.0.0.1/");
    b().Edit16->setText("http://127.0.0.1/cover.html");
    aSendsBatch({"405:true:x"});
    EXPECT_TRUE(b().CheckBox20->Checked());
    EXPECT_EQ(bStation.program->webCoverWindow().WebBrowser1->LocationURL(), "http://127.0.0.1/cover.html");
}

// The send-all of A's remote-settings window to B.
struct SendAllPhrase : PartnerReach {
    display::TForm14& form() { return aStation.program->remoteSettingsWindow(); }
    std::string note()
    {
        const auto* label = form().widget()->findChild<QLabel*>(QStringLiteral("Label63"));
        return label ? label->text().toStdString() : std::string();
    }
    std::vector<std::string> sendAll()
    {
        lan.lan.clearSent();
        form().Button29->Click();
        for (int i = 0; i < 400 && form().sendingAll(); ++i)
            lan.clock.advance(50);
        lan.clock.runUntilIdle();
        return sentBetween("192.168.1.10");
    }
};

TEST_F(SendAllPhrase, WithTheCipherOffThePassPhraseStaysHereAndTheWindowSaysSo)
{
    a().Edit1->setText("sesame-phrase");
    b().Edit1->setText("b-phrase");
    // Said once, beside the button.
    EXPECT_EQ(note(), "暗号化通信がoffの時は、パスワード（807）を送信しません。");
    const std::vector<std::string> sent = sendAll();
    ASSERT_EQ(sent.size(), 247u) << "246 lines and the end";
    for (const std::string& s : sent)
        EXPECT_FALSE(s.starts_with("$set$807:")) << s;
    EXPECT_EQ(sent.back(), "$end$");
    EXPECT_EQ(b().Edit1->Text(), "b-phrase");
}

TEST_F(SendAllPhrase, WithTheCipherOnThePassPhraseGoesEnciphered)
{
    for (display::Tvesk2e* w : {&a(), &b()}) {
        w->Edit1->setText("shared-phrase");
        w->CheckBox42->setChecked(true);
    }
    a().Edit21->setText("7");
    aStation.dialogs.clear();
    const std::vector<std::string> sent = sendAll();
    ASSERT_EQ(sent.size(), 248u) << "all 247 lines and the end";
    for (const std::string& s : sent)
        EXPECT_EQ(s.find("shared-phrase"), std::string::npos);
    EXPECT_EQ(b().Edit21->Text(), "7");
    EXPECT_NE(b().RichEdit3->Text().find(sj("$set$807::")), std::string::npos) << "the line came, logged bare";
}

} // namespace
} // namespace mirelo::testing
