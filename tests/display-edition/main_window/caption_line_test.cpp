/*
 * Sends captions from one display to another over a simulated network and checks them at three
 * points: the bytes in the send log, the text in the receiver's RichEdit2, and the receiver's line
 * history. A line passes A's time prefix, cipher and choice of addresses, and at B it is
 * deciphered before it is cleaned or stripped of its time. X feeds B raw datagrams, so the
 * receiving rules can be tested without A. Each test builds its own TwoDisplays, and the clock
 * must run until idle before a result is read.
 */
#include "fixtures.h"

#include "suite/lan/comm_cipher.h"

#include <gtest/gtest.h>

#include <regex>

namespace mirelo::testing {
namespace {

// Stands for an empty line on the wire. B shows nothing for it, yet its line history keeps the
// mark itself.
const std::string kEmptyMark = sj("$改行$");
const std::string kSlideSwitchFile = sj("リアル・スライド切替.dp9");
// Milliseconds since midnight: 9 h 5 min is 545 min, times 60 plus 3 is 32703 s, so the value is
// 32703007.
constexpr int kNineOhFive = ((9 * 60 + 5) * 60 + 3) * 1000 + 7; // 09:05:03.007

// A (192.168.1.10) has B (192.168.1.20) as its only member; X is a bare
// host that sends raw datagrams.
struct TwoDisplays : MembersByHand {
    // B starts with no members, so a test that needs B to know a sender, such as the slide test,
    // must fill B's list itself.
    TwoDisplays()
    {
        EXPECT_TRUE(startAll());
        setMembers(a, {{"192.168.1.20", true}});
        setMembers(b, {});
        settle();
    }
    // Takes A's own send path, then runs the clock until nothing is pending, so callers may check
    // the log and B's text at once.
    void send(const std::string& line)
    {
        wa().SendTextToMembers(line);
        lan.clock.runUntilIdle();
    }
    void inject(const std::string& bytes, int port = 6711)
    {
        x->sendTo("192.168.1.20", port, bytes, nullptr);
        lan.clock.runUntilIdle();
    }
    // The last line as it went into B's buffer (the box may show it wrapped
    // over several rows).
    std::string lastOfB()
    {
        const std::string& t = wb().RichEdit2->Text();
        // The text ends in CR LF, which is cut off first. For "ab\r\ncd\r\n", 8 bytes, end is 6,
        // the search finds the break at 2 and the result is the two bytes from 4, "cd".
        const std::size_t end = t.size() >= 2 ? t.size() - 2 : 0;
        // Starting at end - 1 keeps the search from finding the final terminator, which begins at
        // end. An empty last line works too: in "ab\r\n\r\n" end is 4, the break at 2 is found and
        // zero bytes are taken from 4.
        const std::size_t start = t.rfind("\r\n", end == 0 ? 0 : end - 1);
        return t.substr(start == std::string::npos ? 0 : start + 2, end - (start == std::string::npos ? 0 : start + 2));
    }
    // Filters by destination port and keeps the sending order, because one caption can also put a
    // liaison copy on 6727.
    std::vector<net::SentRecord> sentTo(int port)
    {
        std::vector<net::SentRecord> out;
        for (const auto& r : lan.lan.sent())
            if (r.toPort == port)
                out.push_back(r);
        return out;
    }
};

TEST(CaptionLineTest, ALineSentByALandsInBsBufferByteForByte)
{
    TwoDisplays t;
    for (const std::string& line : {std::string("plain ASCII, with commas"), sj("字幕の一行です。"),
                                    sj("ｱｲｳｴｵ半角カナ"), sj("表示")}) {
        t.lan.lan.clearSent();
        const std::size_t before = t.wb().RichEdit2->Text().size();
        t.send(line);
        ASSERT_EQ(t.sentTo(6711).size(), 1u);
        EXPECT_EQ(t.sentTo(6711)[0].toAddress, "192.168.1.20");
        EXPECT_EQ(t.sentTo(6711)[0].bytes, line);
        EXPECT_EQ(t.lastOfB(), line);
        // The two extra bytes are the CR LF. Rows that the box wraps add nothing to the buffer.
        EXPECT_EQ(t.wb().RichEdit2->Text().size(), before + line.size() + 2);
        EXPECT_EQ(t.wb().Screen.buffer().LineHistory[0], line);
    }
    // An empty line travels as the mark and is shown empty.
    t.send(kEmptyMark);
    EXPECT_EQ(t.lastOfB(), "");
    EXPECT_EQ(t.wb().Screen.buffer().LineHistory[0], kEmptyMark);
}

// Plain text is shown only when both ends agree on switch and phrase. The four cases pin down what
// B shows otherwise: other bytes, the raw base64 text, or an empty line.
TEST(CaptionLineTest, CipherAtBothEndsOneEndOrWithAnotherPassPhrase)
{
    const std::string line = sj("暗号で送る字幕です。ABC");
    // A's pass phrase is not set in this test, so this must equal the one A starts with, or the
    // wire comparison fails for the enciphered cases.
    const std::string phrase = sj("回線向けの内緒の合言葉だ");
    const std::string other = sj("違う合言葉");
    enum class Expect { Same, Garbled, Base64, Empty };
    struct Case {
        bool cipherA, cipherB;
        std::string phraseB;
        Expect expect;
    };
    for (const Case& c : {Case{true, true, phrase, Expect::Same}, Case{true, true, other, Expect::Garbled},
                          Case{true, false, phrase, Expect::Base64}, Case{false, true, phrase, Expect::Empty}}) {
        // A fresh pair for each case, so lastOfB() cannot return a line left by the case before.
        TwoDisplays t;
        t.wa().CheckBox42->setChecked(c.cipherA);
        t.wb().CheckBox42->setChecked(c.cipherB);
        t.wb().Edit1->setText(c.phraseB);
        t.send(line);
        ASSERT_EQ(t.sentTo(6711).size(), 1u);
        const std::string wire = t.sentTo(6711)[0].bytes;
        const std::string base64 = display::EncryptCommText(line, line.size(), phrase, display::ComputeCommKeyOffset(phrase));
        EXPECT_EQ(wire, c.cipherA ? base64 : line);
        switch (c.expect) {
        case Expect::Same: EXPECT_EQ(t.lastOfB(), line); break;
        case Expect::Garbled:
            // Different from the base64 text as well as from the line: B did decipher, but with
            // the wrong key.
            EXPECT_NE(t.lastOfB(), line);
            EXPECT_NE(t.lastOfB(), base64);
            break;
        case Expect::Base64: EXPECT_EQ(t.lastOfB(), base64); break;
        // Plain text is not valid cipher text, so a deciphering B ends up with an empty line
        // instead of showing it raw.
        case Expect::Empty: EXPECT_EQ(t.lastOfB(), ""); break;
        }
    }
}

TEST(CaptionLineTest, TimePrefixSwitchesAtSenderReceiverOrBoth)
{
    const std::string line = sj("時刻つきの行");
    struct Case {
        bool atA, atB;
        std::string wire, shown;
    };
    const std::string prefix = "09:05:03:007,";
    // In the third case B strips but finds no time. The prefix is 13 characters long, so a blind
    // cut would leave "DEFG" of the 17 sent; the whole line must stay.
    for (const Case& c : {Case{true, true, prefix + line, line}, Case{true, false, prefix + line, prefix + line},
                          Case{false, true, "0123456789ABCDEFG", "0123456789ABCDEFG"}}) {
        TwoDisplays t;
        t.wa().InputStartTime = kNineOhFive;
        t.wa().CheckBox24->setChecked(c.atA);
        t.wb().CheckBox24->setChecked(c.atB);
        // With the switch on, A adds the prefix itself and gets the bare line; otherwise it is
        // given the exact wire text.
        t.send(c.atA ? line : c.wire);
        ASSERT_EQ(t.sentTo(6711).size(), 1u);
        EXPECT_EQ(t.sentTo(6711)[0].bytes, c.wire);
        EXPECT_EQ(t.lastOfB(), c.shown);
    }
    // Enciphered with the prefix inside, deciphered before the strip.
    TwoDisplays t;
    t.wa().InputStartTime = 0;
    for (auto* w : {&t.wa(), &t.wb()}) {
        w->CheckBox24->setChecked(true);
        w->CheckBox42->setChecked(true);
    }
    t.send(kEmptyMark);
    // A's station can decipher its own datagram because the same phrase serves both directions.
    EXPECT_EQ(t.wa().LanStation.decipher(t.sentTo(6711)[0].bytes),
              "00:00:00:000," + kEmptyMark);
    // The mark is recognised after deciphering and stripping; compared any earlier, it would not
    // match and would be shown as text.
    EXPECT_EQ(t.lastOfB(), "");
    EXPECT_EQ(t.wb().Screen.buffer().LineHistory[0], kEmptyMark);
}

TEST(CaptionLineTest, ReceiverCleansWhatArrivesPlainOrEnciphered)
{
    TwoDisplays t;
    // Tab becomes a space; 07, FD, FE, FF and a lone 80 or A0 become '@'. The same 80 and A0 stay
    // when they are the second byte of a pair, as in 81 80 and 88 A0, so cleaning has to walk the
    // text pair by pair. The literal is split after \x07 because the hex escape would otherwise
    // swallow the c.
    t.inject(std::string("a\tb\x07" "c\xFD\xFE\xFF\x81\x81\x80\xA0\x81\x80\x88\xA0"));
    EXPECT_EQ(t.lastOfB(), std::string("a b@c@@@\x81\x81@@\x81\x80\x88\xA0"));
    // The explicit length is needed to get the zero byte and "cd" onto the wire at all.
    t.inject(std::string("ab\0cd", 5));
    EXPECT_EQ(t.lastOfB(), "ab") << "the text ends at its first zero byte";

    t.wb().CheckBox42->setChecked(true);
    const std::string phrase = t.wb().Edit1->Text();
    const std::string dirty = "x\ty\x1B";
    // The tab and the 1B are hidden inside the cipher text, so this passes only if cleaning runs
    // after deciphering.
    t.inject(display::EncryptCommText(dirty, dirty.size(), phrase, display::ComputeCommKeyOffset(phrase)));
    EXPECT_EQ(t.lastOfB(), "x y@");
}

TEST(CaptionLineTest, ReceiverDropRules)
{
    TwoDisplays t;
    const std::size_t before = t.wb().RichEdit2->Text().size();
    t.inject(std::string(1024, 'a'));
    EXPECT_EQ(t.wb().RichEdit2->Text().size(), before) << "1024 bytes or more are ignored";
    t.inject(std::string(1023, 'a'));
    // The longest accepted text: 1023 bytes plus CR LF is 1025.
    EXPECT_EQ(t.wb().RichEdit2->Text().size(), before + 1025);

    t.wb().CheckBox22->setChecked(false);
    t.inject("while off");
    EXPECT_EQ(t.wb().RichEdit2->Text().size(), before + 1025);
    t.wb().CheckBox22->setChecked(true);

    // In send-to-all mode a sender whose address reads as a broadcast one
    // is dropped.
    std::string error;
    auto odd = t.lan.lan.addHost("Y", {"192.168.2.255/16"}).bindAny(&error);
    ASSERT_TRUE(odd);
    t.wb().CheckBox73->setChecked(true);
    odd->sendTo("192.168.1.20", 6711, "from a broadcast-like address", nullptr);
    t.lan.clock.runUntilIdle();
    EXPECT_EQ(t.wb().RichEdit2->Text().size(), before + 1025);
    t.wb().CheckBox73->setChecked(false);
    odd->sendTo("192.168.1.20", 6711, "accepted", nullptr);
    t.lan.clock.runUntilIdle();
    EXPECT_EQ(t.lastOfB(), "accepted");
}

TEST(CaptionLineTest, MemberLoopSendsToTheCheckedSlotsInOrder)
{
    TwoDisplays t;
    // The unchecked slot in the middle shows that the loop skips it and goes on instead of
    // stopping there.
    setMembers(t.a, {{"192.168.1.20", true}, {"192.168.1.30", false}, {"192.168.1.40", true}});
    t.lan.lan.clearSent();
    t.send("to members");
    const auto sent = t.sentTo(6711);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].toAddress, "192.168.1.20");
    EXPECT_EQ(sent[1].toAddress, "192.168.1.40");
    EXPECT_EQ(t.lastOfB(), "to members");
}

TEST(CaptionLineTest, SendToAllReachesAnotherGroupAndNothingLeavesForALoopbackAddress)
{
    TwoDisplays t;
    // With no members, the broadcast is the one way left for the line to reach B.
    setMembers(t.a, {});
    t.wb().MemberTable.InputGroup = 2;
    t.wa().CheckBox73->setChecked(true);
    t.wb().CheckBox73->setChecked(true);
    t.send("to the channel");
    ASSERT_EQ(t.sentTo(6711).size(), 1u);
    EXPECT_EQ(t.sentTo(6711)[0].toAddress, "192.168.1.255");
    EXPECT_EQ(t.lastOfB(), "to the channel");

    // The box never keeps such an address; force one past its handler.
    t.lan.lan.clearSent();
    auto saved = t.wa().Edit35->OnChange;
    // The change handler would replace the loopback address at once, so it is taken off while the
    // text is set and put back afterwards.
    t.wa().Edit35->OnChange = nullptr;
    t.wa().Edit35->setText("127.0.0.1");
    t.wa().Edit35->OnChange = saved;
    t.wa().CheckBox18->setChecked(true);
    t.send("nowhere");
    EXPECT_TRUE(t.lan.lan.sent().empty());
    EXPECT_EQ(t.a.dialogs.count(sj("自分のＩＰアドレスが間違っています。")), 2) << "text and liaison copy";
}

TEST(CaptionLineTest, LiaisonCopyGoesToTheChannelEncipheredOnce)
{
    TwoDisplays t;
    t.wa().CheckBox18->setChecked(true);
    t.wa().CheckBox24->setChecked(true);
    t.wa().CheckBox42->setChecked(true);
    t.wa().InputStartTime = kNineOhFive;
    t.send(sj("連絡にも"));
    const auto liaison = t.sentTo(6727);
    ASSERT_EQ(liaison.size(), 1u);
    EXPECT_EQ(liaison[0].toAddress, "192.168.1.255");
    EXPECT_EQ(t.a.program->liaisonWindow().Edit71->Text(), "192.168.1.255");
    // One deciphering gives prefix and text in the clear. Had the copy been made from the already
    // enciphered line, a second layer would remain.
    EXPECT_EQ(t.wa().LanStation.decipher(liaison[0].bytes), "09:05:03:007," + sj("連絡にも"));
    EXPECT_EQ(t.sentTo(6711).size(), 1u);
}

TEST(CaptionLineTest, RecorderTakesEveryReceivedLineWhileOn)
{
    TwoDisplays t;
    ui::Memo& list = *t.b.program->karaokeRemoteWindow().RichEdit1;
    const int lines = list.lineCount();
    t.send("not recorded");
    EXPECT_EQ(list.lineCount(), lines);
    t.b.program->karaokeRemoteWindow().CheckBox1->setChecked(true);
    // B strips the time before the recorder takes the line, so the record begins with B's own time
    // and the sender's address.
    t.wb().CheckBox24->setChecked(true);
    t.inject("12:00:00:000," + sj("記録する行"));
    ASSERT_EQ(list.lineCount(), lines + 1);
    const std::string record = list.line(lines);
    // The numbers are not padded: 9:5:3:7 fits this shape, 09:05:03:007 does not.
    static const std::regex shape("^(0|[1-9][0-9]?):(0|[1-9][0-9]?):(0|[1-9][0-9]?):(0|[1-9][0-9]{0,2}),"
                                  "\\[192\\.168\\.1\\.99\\],");
    EXPECT_TRUE(std::regex_search(record, shape)) << record;
    EXPECT_EQ(record.substr(record.find("],") + 2), sj("記録する行")) << "as displayed, prefix removed";
}

TEST(CaptionLineTest, RecorderKeepsToItsLimitWhateverElseChangesTheList)
{
    TwoDisplays t;
    ui::Memo& list = *t.b.program->karaokeRemoteWindow().RichEdit1;
    t.b.program->karaokeRemoteWindow().CheckBox1->setChecked(true);
    t.inject("first");
    // Takes off the line the list held at the start and its CR LF, leaving the size of one whole
    // record.
    const std::size_t recordBytes = list.Text().size() - list.line(0).size() - 2; // "h:m:s:ms,[..],first" + CR LF
    // A list set from elsewhere (a loaded record) to just below the limit:
    // one record line of this size still fits, the next does not.
    const std::size_t limit = static_cast<std::size_t>(list.MaxLength());
    // The filler and its CR LF come to limit - recordBytes, so the next record ends exactly at the
    // limit.
    list.setText(std::string(limit - recordBytes - 2, 'x') + "\r\n");
    t.inject("first");
    EXPECT_EQ(list.Text().size(), limit);
    t.b.dialogs.clear();
    t.inject("first");
    EXPECT_EQ(list.Text().size(), limit) << "a full list takes no more";
    // The recorder says so once and stops, keeping what the list holds.
    t.inject("first");
    EXPECT_FALSE(t.b.program->karaokeRemoteWindow().CheckBox1->Checked());
    EXPECT_EQ(t.b.dialogs.countContaining(sj("記録が一杯になりました")), 1);
    EXPECT_EQ(list.Text().size(), limit);
    // Emptied by hand and switched on again, it records, counting from its
    // new length.
    list.clear();
    t.b.program->karaokeRemoteWindow().CheckBox1->setChecked(true);
    for (int i = 0; i < 3; ++i)
        t.inject("first");
    // Exactly three records and no leading line: clearing by hand also removed the one the list
    // began with.
    EXPECT_EQ(list.Text().size(), 3 * recordBytes);
    EXPECT_EQ(list.lineCount(), 3);
}

TEST(CaptionLineTest, OnlyTheFirstLineAfterASlidePageRestoresTheLiveLook)
{
    TwoDisplays t;
    auto& w = t.wb();
    const auto file = std::filesystem::path(t.b.folder.path().toStdString()) / text::toUtf8(kSlideSwitchFile);
    // X's slot may be unchecked: that flag governs sending, and pages from it are still taken.
    setMembers(t.b, {{"192.168.1.99", false}}); // slide pages come from a slot

    t.inject("slide page", 6733);
    EXPECT_FALSE(w.realTimeDisplay());
    ASSERT_TRUE(std::filesystem::exists(file));
    // What the slide side saved is what comes back.
    t.b.writeFile(kSlideSwitchFile, sj("999:＜番号付き表示設定ファイル２＞") + "\r\n123:marker:x\r\n");
    t.inject("second page", 6733); // already switched: nothing saved again
    // Emptied so that the marker can come back from the file and from nowhere else.
    w.SettingsMemo->clear();

    const int before = w.RichEdit2->lineCount();
    t.send("first");
    EXPECT_TRUE(w.realTimeDisplay());
    EXPECT_EQ(w.SettingsMemo->line(1), "123:marker:x");
    // A screenful of blank lines pushes the old ones out of view, then the caption follows. With 6
    // rows and 10 lines before, the count becomes 17.
    ASSERT_EQ(w.RichEdit2->lineCount(), before + w.Screen.scroll().DisplayRows + 1);
    for (int i = 0; i < w.Screen.scroll().DisplayRows; ++i)
        EXPECT_EQ(w.RichEdit2->line(before + i), "");
    EXPECT_EQ(w.Screen.scroll().ShownLine, before + w.Screen.scroll().DisplayRows) << "the old lines do not scroll again";
    EXPECT_EQ(t.lastOfB(), "first");

    w.SettingsMemo->clear();
    t.send("second");
    // One line more and no new blanks; the memo emptied above stays empty, so nothing was loaded
    // again either.
    EXPECT_EQ(w.RichEdit2->lineCount(), before + w.Screen.scroll().DisplayRows + 2);
    EXPECT_EQ(w.SettingsMemo->Text(), "");

    // Without a switch file the settings stay, the screen is still cleared.
    t.inject("slide page", 6733);
    std::filesystem::remove(file);
    t.send("third");
    EXPECT_TRUE(w.realTimeDisplay());
    // Another screenful of blanks and one caption on top of the previous before + DisplayRows + 2.
    EXPECT_EQ(w.RichEdit2->lineCount(), before + 2 * w.Screen.scroll().DisplayRows + 3);

    // "スライドを受信しない": the slide port leaves live captions alone.
    w.CheckBox33->setChecked(true);
    t.inject("slide page", 6733);
    EXPECT_TRUE(w.realTimeDisplay());
    // The file was removed above, so its presence here would mean that the page had saved the
    // settings.
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace mirelo::testing
