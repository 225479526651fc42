/*
 * Runs a whole display station on a simulated LAN under a virtual clock and checks its switch for
 * enciphered communication: the mark in two window captions, the notice, the pass phrase with its
 * fallback and key offset, and the text sent to a partner's monitor. The tests work the controls
 * as a user would, then read captions, recorded dialogs, shell calls and sent datagrams. Notices
 * stay silent for a while after the start, so the clock has to be advanced past that time before
 * they can be counted.
 */
#include "station.h"

#include "suite/lan/comm_cipher.h"

#include <gtest/gtest.h>

namespace mirelo::testing {
namespace {

const std::string kMark = sj("【暗号化通信中】");
const std::string kOwn = sj("Ｍｉｒｅｌｏ　Ａｒｖｏ");
const std::string kRemoteOwn = sj("設定送信ウィンド(ctrl+i)");
const std::string kNoticeStart =
    sj("「通信を暗号化する」のチェックを入れると入力や前ロールなどをパスワードで暗号化して送信します。\n暗号化中は、メインウィンドとサブ入力ウィンドのキャプション部に「【暗号化通信中】」と表示します。");

struct OneDisplay {
    // Declared before the station, which is built on it and has to be destroyed first.
    Lan lan;
    Station a{lan, "A", {"192.168.1.10/24"}};
    explicit OneDisplay(const std::string& commSettings = {})
    {
        // The settings file has to be in place before start(), since its pass phrases are expected
        // in the box once start-up is over.
        if (!commSettings.empty())
            a.writeFile(sj("通信設定.ini"), commSettings);
        EXPECT_TRUE(a.start(lan.clock));
        // Five seconds of virtual time take the station past its silent start-up; what was sent or
        // shown until then is dropped, so that the tests count from zero.
        lan.clock.advance(5000);
        lan.lan.clearSent();
        a.dialogs.clear();
    }
    display::Tvesk2e& w() { return a.w(); }
    std::string remoteCaption() { return a.program->remoteSettingsWindow().Caption(); }
};

TEST(CipherSwitchTest, CaptionsCarryOneMarkWhileOnAndThePartnerWithoutBlanks)
{
    OneDisplay d;
    auto& w = d.w();
    w.CheckBox42->setChecked(true);
    EXPECT_EQ(w.Caption(), kOwn + kMark);
    EXPECT_EQ(d.remoteCaption(), kRemoteOwn + kMark);
    w.CheckBox42->setChecked(false);
    EXPECT_EQ(w.Caption(), kOwn);
    w.CheckBox42->setChecked(true);
    EXPECT_EQ(w.Caption(), kOwn + kMark) << "exactly one mark after on, off, on";

    // With a partner (its button shown) the name follows in angle brackets.
    w.CheckBox42->setChecked(false);
    w.MemberSlots[2].name->setText("B");
    w.MemberSlots[2].partner->setVisible(true);
    w.CheckBox42->setChecked(true);
    EXPECT_EQ(w.Caption(), kOwn + kMark + "<B>");
    EXPECT_EQ(d.remoteCaption(), kRemoteOwn + kMark + "<B>");
    w.MemberSlots[2].partner->setVisible(false);

    // Off drops the channel number too, until the next channel change.
    w.CheckBox42->setChecked(false);
    // Items count from zero, so choosing item 2 puts channel 3 into the caption.
    w.ComboBox2->chooseItem(2);
    ASSERT_EQ(w.Caption(), "3 : " + kOwn);
    w.CheckBox42->setChecked(true);
    EXPECT_EQ(w.Caption(), "3 : " + kOwn + kMark);
    w.CheckBox42->setChecked(false);
    EXPECT_EQ(w.Caption(), kOwn);
    EXPECT_EQ(d.remoteCaption(), kRemoteOwn);
}

TEST(CipherSwitchTest, NoticeOnlyWhenSettledWarningOnAndSwitchedOn)
{
    Lan lan;
    Station a(lan, "A", {"192.168.1.10/24"});
    ASSERT_TRUE(a.start(lan.clock));
    auto& w = a.w();
    w.CheckBox42->setChecked(true); // as the start-up settings would: silent
    w.CheckBox42->setChecked(false);
    EXPECT_EQ(a.dialogs.countContaining(kNoticeStart), 0);
    // The same switch that stayed silent above raises the notice once this time has passed.
    lan.clock.advance(5000);
    a.dialogs.clear();

    w.CheckBox42->setChecked(true);
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].text.rfind(kNoticeStart, 0), 0u) << "the notice begins with the explanation";
    EXPECT_NE(a.dialogs.shown[0].text.find(sj("ＶＰＮルーター")), std::string::npos);
    w.CheckBox42->setChecked(false);
    // With the warnings off the next switch-on adds no dialog, so the count stays at the one
    // already shown.
    w.CheckBox23->setChecked(false);
    w.CheckBox42->setChecked(true);
    EXPECT_EQ(a.dialogs.shown.size(), 1u);
}

TEST(CipherSwitchTest, EmptiedPassPhraseTakesTheFallbackAndTheOffsetFollows)
{
    OneDisplay d;
    auto& w = d.w();
    EXPECT_EQ(w.Edit1->Text(), sj("回線向けの内緒の合言葉だ"));
    EXPECT_EQ(w.LanStation.keyOffset(), display::ComputeCommKeyOffset(w.Edit1->Text()));
    w.Edit1->setText("abc");
    // 294 is 97 + 98 + 99, the byte values of "abc" added up.
    EXPECT_EQ(w.LanStation.keyOffset(), 294);
    w.Edit1->setText("");
    EXPECT_EQ(w.Edit1->Text(), sj("予備に使う符丁の文"));
    EXPECT_EQ(w.LanStation.keyOffset(), display::ComputeCommKeyOffset(sj("予備に使う符丁の文")));
}

TEST(CipherSwitchTest, InstallationFileSetsBothPassPhrases)
{
    struct Case {
        std::string file;
        std::string expectedDefault;
        std::string expectedFallback;
    };
    std::string longValue;
    for (int i = 0; i < 200; ++i)
        longValue += sj("長");
    // Each row holds rules for reading the file. Lines opening with ; or # are passed over, a
    // value runs on from the first equals sign (so "spare=1" keeps its own), an empty value or one
    // with a tab leaves the built-in phrase, and the last of two lines for a key wins. The long
    // value is 200 double-byte characters, 400 bytes, cut to 254, which is 127 whole characters.
    const std::vector<Case> cases = {
        {"; group phrases\r\nDefaultPassPhrase=" + sj("班の合言葉") + "\r\n# comment\r\nFallbackPassPhrase=spare=1\r\n",
         sj("班の合言葉"), "spare=1"},
        {"FallbackPassPhrase=only\n", sj("回線向けの内緒の合言葉だ"), "only"},
        {"DefaultPassPhrase=\r\nFallbackPassPhrase=a\tb\r\n", sj("回線向けの内緒の合言葉だ"), sj("予備に使う符丁の文")},
        {"DefaultPassPhrase=first\r\nDefaultPassPhrase=second\r\n", "second", sj("予備に使う符丁の文")},
        {"DefaultPassPhrase=" + longValue + "\r\n", longValue.substr(0, 254), sj("予備に使う符丁の文")},
    };
    for (const Case& c : cases) {
        OneDisplay d(c.file);
        EXPECT_EQ(d.w().Edit1->Text(), c.expectedDefault) << c.file;
        EXPECT_EQ(d.w().DefaultPassPhrase, c.expectedDefault);
        d.w().Edit1->setText("");
        EXPECT_EQ(d.w().Edit1->Text(), c.expectedFallback) << c.file;
    }
}

TEST(CipherSwitchTest, IpconfigButtonExplainsWhileWarningsAreOnThenOpensTheTool)
{
    OneDisplay d;
    d.w().Button72->Click();
    EXPECT_EQ(d.a.dialogs.countContaining(sj("ipconfig.exeは、Windows2000,XPでＩＰアドレスを表示します。\nWindows95,98,Meは、「winipcfg｣のボタンを押してください。")), 1);
    ASSERT_EQ(d.a.shell.calls.size(), 1u);
    EXPECT_EQ(d.a.shell.calls[0].file, "cmd.exe");
    EXPECT_EQ(d.a.shell.calls[0].parameters, "/k ipconfig.exe");
    d.w().CheckBox23->setChecked(false);
    d.w().Button72->Click();
    EXPECT_EQ(d.a.dialogs.shown.size(), 1u);
    EXPECT_EQ(d.a.shell.calls.size(), 2u);
}

TEST(CipherSwitchTest, PartnerMonitorGetsNothingBeforePairingThenTheTextEncipheredWhileOn)
{
    OneDisplay d;
    auto& w = d.w();
    w.SendToPartnerMonitor("hello");
    EXPECT_TRUE(d.lan.lan.sent().empty()) << "no partner address held yet";

    // The partner text goes to the remote host of this socket; until one is set, nothing is sent.
    w.NMUDP2->setRemoteHost("192.168.1.20");
    w.SendToPartnerMonitor("hello");
    ASSERT_EQ(d.lan.lan.sent().size(), 1u);
    EXPECT_EQ(d.lan.lan.sent()[0].toAddress, "192.168.1.20");
    EXPECT_EQ(d.lan.lan.sent()[0].toPort, 6712);
    EXPECT_EQ(d.lan.lan.sent()[0].bytes, "hello");

    w.Edit1->setText(sj("別の合言葉"));
    w.CheckBox42->setChecked(true);
    const std::string text = sj("モニター文");
    w.SendToPartnerMonitor(text);
    ASSERT_EQ(d.lan.lan.sent().size(), 2u);
    const std::string& sent = d.lan.lan.sent()[1].bytes;
    // Enciphering the text again with the same phrase and offset must give the very bytes sent,
    // and the station's own decipher must then bring the text back.
    EXPECT_EQ(sent, display::EncryptCommText(text, text.size(), sj("別の合言葉"),
                                             display::ComputeCommKeyOffset(sj("別の合言葉"))));
    EXPECT_EQ(w.LanStation.decipher(sent), text);

    // The pass phrase shows up nowhere in the clear.
    EXPECT_EQ(w.RichEdit3->Text().find(sj("別の合言葉")), std::string::npos);
    for (const auto& s : d.a.dialogs.shown)
        EXPECT_EQ(s.text.find(sj("別の合言葉")), std::string::npos);
}

} // namespace
} // namespace mirelo::testing
