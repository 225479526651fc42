// The input edition's main ports as a peer on the LAN reaches them: what is
// shown, held, collected, logged and dropped, one table of datagrams.
#include "fixtures.h"

#include "suite/lan/rewrites.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/setting_line.h"

#include <functional>

namespace mirelo::testing {
namespace {

// Sends raw datagrams to the four ports and checks the boxes they end up in. Receiving builds a
// started station whose partner is the raw peer; each case of the table gets a fresh one, prepares
// it, sends its datagrams in order and then runs its check. The display box, the log page, the
// partner box, the settings memo and the held lines are what the checks read. Two further tests
// cover enciphered rewrites and settings sent by a host that is not the partner.
constexpr int kText = 6711, kMonitor = 6712, kRewrite = 6713, kEdit = 6723;
const char* const kPeer = "192.168.1.99";

// A settled input edition and a raw peer that is slot 1, the partner.
struct Receiving {
    // Declared first because the station and the peer are built on it, and so destroyed last.
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    RawHost peer{lan, kPeer};
    Receiving()
    {
        EXPECT_TRUE(a.start(lan.clock));
        // Passes the five-second start-up mark before the peer is entered as a member, so that the
        // station does not ask it to be partner by itself.
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.dialogs.clear();
        setMemberSlots([this](int k) -> lan::MemberSlotView& { return w().MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kPeer, true}});
        // Index 0 is slot 1, which must hold the peer's address by now.
        w().MemberTable.makePartner(0);
        // Start-up text goes, so that shown() and logHas() see only what the case brings about.
        w().RichEdit2->clear();
        w().RichEdit3->clear();
        lan.lan.clearSent();
    }
    input::Tvesk2e& w() { return a.w(); }
    // The display buffer's paragraphs (its rows break at the box's width).
    std::vector<std::string> shown() { return paragraphs(w().RichEdit2->Text()); }
    bool logHas(const std::string& part) { return w().RichEdit3->Text().find(part) != std::string::npos; }
};

struct Datagram {
    int port;
    std::string bytes;
};

struct Case {
    const char* name;
    // May be null, for a case that needs no preparation.
    std::function<void(Receiving&)> before;
    std::vector<Datagram> datagrams;
    std::function<void(Receiving&)> check;
};

using Lines = std::vector<std::string>;

// Puts the lines straight into the display box, so they are there whatever the LAN switches say.
void twoLines(Receiving& r)
{
    r.w().RichEdit2->addLine("one");
    r.w().RichEdit2->addLine("two");
}

void lanInputOff(Receiving& r)
{
    r.w().CheckBox22->setChecked(false);
    twoLines(r);
}

// Fills up with NUL bytes to an exact datagram size. The text must not be longer than size, or the
// unsigned subtraction wraps around.
std::string padded(const std::string& text, std::size_t size) { return text + std::string(size - text.size(), '\0'); }

TEST(InputReceiversTest, Table)
{
    const std::string end = lan::rewriteEndMarker();
    const std::string a1023(1023, 'a'), a1024(1024, 'a'), b300(300, 'b');
    // The checks that capture by reference use the strings above, which live as long as this
    // table.
    const std::vector<Case> cases = {
        {"text of 1023 bytes is shown", nullptr, {{kText, a1023}},
         [&](Receiving& r) { EXPECT_EQ(r.shown(), Lines{a1023}); }},
        {"text of 1024 bytes is not", nullptr, {{kText, a1024}},
         [](Receiving& r) { EXPECT_TRUE(r.shown().empty()); }},
        {"an empty line's token is an empty line", nullptr, {{kText, sj("$改行$")}, {kText, "x"}},
         [](Receiving& r) { EXPECT_EQ(r.shown(), (Lines{"", "x"})); }},
        {"edit command of 255 bytes is read", twoLines, {{kEdit, padded("undo", 255)}},
         [](Receiving& r) { EXPECT_EQ(r.shown(), Lines{"one"}); }},
        {"edit command of 256 bytes is dropped", twoLines, {{kEdit, padded("undo", 256)}},
         [](Receiving& r) { EXPECT_EQ(r.shown(), (Lines{"one", "two"})); }},
        {"\"UNDO\" and \"undo \" do nothing", twoLines, {{kEdit, "UNDO"}, {kEdit, "undo "}},
         [](Receiving& r) { EXPECT_EQ(r.shown(), (Lines{"one", "two"})); }},
        {"\"cls\" keeps the buffer and empties the screen", twoLines, {{kEdit, "cls"}},
         [](Receiving& r) {
             // Both lines are still in the box; only the scroll position has moved, a full screen
             // of rows past the second line.
             EXPECT_EQ(r.shown(), (Lines{"one", "two"}));
             EXPECT_EQ(r.w().Screen.scroll().ShownLine, 2 + r.w().Screen.scroll().DisplayRows);
         }},
        {"LAN input off: text and edit commands ignored", lanInputOff, {{kText, "hello"}, {kEdit, "undo"}},
         [](Receiving& r) { EXPECT_EQ(r.shown(), (Lines{"one", "two"})); }},
        {"LAN input off: monitor text, settings and rewrites still arrive", lanInputOff,
         {{kMonitor, "typing"},
          {kMonitor, settings::batchHeaderLine()},
          {kMonitor, "$set$801:0:"},
          {kMonitor, "$end$"},
          {kRewrite, "R"},
          {kRewrite, end}},
         [](Receiving& r) {
             EXPECT_EQ(r.w().RichEdit27->Text(), "typing");
             EXPECT_EQ(r.w().SettingsMemo->lines(), (Lines{settings::headerLine(), "801:0:"}));
             // The rewrite is added behind the lines already there, while the settings line has
             // lost its "$set$" and stands under the header.
             EXPECT_EQ(r.shown(), (Lines{"one", "two", "R"}));
         }},
        {"time prefix on: the prefix goes, the page keeps it",
         [](Receiving& r) { r.w().CheckBox20->setChecked(true); }, {{kText, "12:34:56:789,hello"}},
         [](Receiving& r) {
             // The sender's time is cut from the displayed line only; the log page keeps the line
             // as it came.
             EXPECT_EQ(r.shown(), Lines{"hello"});
             EXPECT_TRUE(r.logHas(",12:34:56:789,hello"));
         }},
        {"time prefix on: a line without one is shown whole",
         [](Receiving& r) { r.w().CheckBox20->setChecked(true); }, {{kText, sj("先頭から本文のある行です")}},
         [](Receiving& r) { EXPECT_EQ(r.shown(), Lines{sj("先頭から本文のある行です")}); }},
        {"record lines: sender and text", [](Receiving& r) { r.w().CheckBox32->setChecked(true); },
         {{kText, "hello"}, {kEdit, "del"}},
         [](Receiving& r) {
             EXPECT_TRUE(r.logHas(",[192.168.1.99],hello"));
             // An edit command is recorded as well, under its Japanese label and with the sender's
             // address.
             EXPECT_TRUE(r.logHas(",[192.168.1.99]," + sj("（ＤＥＬ）")));
         }},
        {"rewrite batch: three lines, $null$ empty, not the end line", nullptr,
         {{kRewrite, "A"}, {kRewrite, "$null$"}, {kRewrite, "C"}, {kRewrite, end}},
         [](Receiving& r) {
             EXPECT_EQ(r.shown(), (Lines{"A", "", "C"}));
             // The end line empties the collector, so the next batch starts from nothing.
             EXPECT_EQ(r.w().Memo3->lineCount(), 0);
             // All three lines count as shown at once, with nothing left to scroll in.
             EXPECT_EQ(r.w().Screen.scroll().ShownLine, 3);
             EXPECT_EQ(r.w().Screen.scroll().LineCount, 3);
         }},
        {"backquote-asterisk clears the collector", nullptr,
         {{kRewrite, "X"}, {kRewrite, "`*"}, {kRewrite, "Y"}, {kRewrite, "`@"}},
         [](Receiving& r) { EXPECT_EQ(r.shown(), Lines{"Y"}); }},
        {"a 300-byte rewrite arrives whole", nullptr, {{kRewrite, b300}, {kRewrite, end}},
         [&](Receiving& r) { EXPECT_EQ(r.shown(), Lines{b300}); }},
        {"a rewrite of 1024 bytes is dropped", nullptr, {{kRewrite, a1024}, {kRewrite, end}},
         [](Receiving& r) { EXPECT_TRUE(r.shown().empty()); }},
        {"\"$send$\" is shown in the partner box, never read as a request", nullptr,
         {{kMonitor, "$send$"}},
         [](Receiving& r) { EXPECT_EQ(r.w().RichEdit27->Text(), "$send$"); }},
        {"monitor: $null$ empties, $clear$ shows the mark until Timer4", nullptr,
         {{kMonitor, "abc"}, {kMonitor, "$null$"}},
         [](Receiving& r) {
             // The table's datagrams are through, so the box is empty again before "$clear$" is
             // tried. The mark then stays for 500 ms: still there at 499, gone one later.
             EXPECT_EQ(r.w().RichEdit27->Text(), "");
             r.peer.send(kMonitor, "$clear$");
             EXPECT_EQ(r.w().RichEdit27->Text(), sj("・"));
             r.lan.clock.advance(499);
             EXPECT_EQ(r.w().RichEdit27->Text(), sj("・"));
             r.lan.clock.advance(1);
             EXPECT_EQ(r.w().RichEdit27->Text(), "");
         }},
        {"monitor: CR LF as the mark while asked", [](Receiving& r) { r.w().CheckBox57->setChecked(true); },
         {{kMonitor, "ab\r\ncd"}}, [](Receiving& r) { EXPECT_EQ(r.w().RichEdit27->Text(), "ab" + sj("■") + "cd"); }},
        {"空行のみ改行: a lead byte that ends a line takes nothing of the next",
         [](Receiving& r) { r.w().CheckBox8->setChecked(true); }, {{kText, "A\x81"}, {kText, "B"}},
         [](Receiving& r) {
             const std::string t = r.w().RichEdit2->Text();
             // Here the two lines stand together without a break. Left as it came, the lead byte
             // 81 would pair with the B, byte 42, into one double-byte character; turned into "@"
             // it leaves the B whole.
             EXPECT_NE(t.find("A@B"), std::string::npos) << t;
             EXPECT_TRUE(text::isValidCp932(t));
         }},
        {"monitor: a broken character is cleaned as a line is", nullptr, {{kMonitor, "ab\x81"}},
         [](Receiving& r) { EXPECT_EQ(r.w().RichEdit27->Text(), "ab@"); }},
        {"key 807's value never on the explanation page", nullptr,
         {{kMonitor, settings::batchHeaderLine()}, {kMonitor, "$set$807:SeCrEt:"}, {kMonitor, "$end$"}},
         [](Receiving& r) {
             EXPECT_FALSE(r.logHas("SeCrEt"));
             // The reception itself is logged, which shows that the value is missing by choice and
             // not for want of an entry.
             EXPECT_TRUE(r.logHas(sj("表示設定受信：")));
             // The settings memo does get the value, since the setting has to be applied.
             EXPECT_EQ(r.w().SettingsMemo->lines(), (Lines{settings::headerLine(), "807:SeCrEt:"}));
         }},
        {"correction mode holds lines and edit commands, the display stays",
         [](Receiving& r) {
             twoLines(r);
             // Ticked after the two lines are in, so they are on display before holding begins.
             r.w().CheckBox85->setChecked(true);
         },
         {{kEdit, "del"}, {kText, "held"}, {kEdit, "undo"}, {kEdit, "cls"}},
         [](Receiving& r) {
             EXPECT_EQ(r.shown(), (Lines{"one", "two"}));
             // Commands wait in the same list as lines, wrapped in "$", which keeps the order of
             // arrival: "del" came before "held" and stays before it.
             EXPECT_EQ(r.a.program->heldLinesMonitorWindow().Memo2->lines(),
                       (Lines{"$del$", "held", "$undo$", "$cls$"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new station for each case, so no switch, collected line or log entry carries over to
        // the next.
        Receiving r;
        if (c.before)
            c.before(r);
        for (const Datagram& d : c.datagrams)
            r.peer.send(d.port, d.bytes);
        // Runs without moving the clock; a check that needs time to pass advances it itself.
        c.check(r);
    }
}

// The pass phrase as the station keys it; the peer enciphers as its own
// station would.
TEST(InputReceiversTest, EncipheredRewriteOf300BytesArrivesWhole)
{
    Receiving r;
    r.w().CheckBox42->setChecked(true);
    // The peer borrows the station's own encipher below, so both sides work with the same phrase.
    r.w().LanStation.setPassPhrase("phrase");
    const std::string line(300, 'c');
    // The line and the end marker are enciphered one by one, each as a datagram of its own.
    r.peer.send(kRewrite, r.w().LanStation.encipher(line));
    r.peer.send(kRewrite, r.w().LanStation.encipher(lan::rewriteEndMarker()));
    EXPECT_EQ(r.shown(), Lines{line});
}

TEST(InputReceiversTest, SettingsFromAnyoneButThePartnerAreDroppedAndLoggedWithoutTheirLines)
{
    Receiving r;
    // On the same LAN but in no member slot, so it cannot be the partner.
    RawHost third{r.lan, "192.168.1.77"};
    for (const std::string& l : {settings::batchHeaderLine(), std::string("$set$801:3:"), std::string("$end$")})
        third.send(kMonitor, l);
    EXPECT_TRUE(r.w().SettingsMemo->lines().empty());
    EXPECT_TRUE(r.logHas("192.168.1.77"));
    // The log names the sender but does not repeat what it sent.
    EXPECT_FALSE(r.logHas("801:3:"));
    // The partner's batch, sent after the stranger's, alone is applied.
    for (const std::string& l : {settings::batchHeaderLine(), std::string("$set$801:1:")})
        r.peer.send(kMonitor, l);
    EXPECT_TRUE(r.w().SettingsMemo->lines().empty()) << "applied only at $end$";
    r.peer.send(kMonitor, "$end$");
    // Exactly two lines: nothing of the dropped batch was kept and mixed in.
    EXPECT_EQ(r.w().SettingsMemo->lines(), (Lines{settings::headerLine(), "801:1:"}));
}

} // namespace
} // namespace mirelo::testing
