// Correction mode: what the main ports bring while it is on is held in the
// held-lines monitor, and replayed in arrival order when it ends, standing
// on the screen at once; the hold is bounded.
#include "fixtures.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mirelo::testing {
namespace {

constexpr int kText = 6711, kEdit = 6723;
const char* const kPeer = "192.168.1.99";
using Lines = std::vector<std::string>;
using input::TForm8;

// A settled input edition whose display ends with "zero" and "first", and a
// raw peer on the channel.
struct Correcting : SettledInput {
    RawHost peer{lan, kPeer};
    void SetUp() override
    {
        SettledInput::SetUp();
        w().ShowReceivedText("zero");
        w().ShowReceivedText("first");
        settle();
        w().RichEdit3->clear();
        base = shown();
    }
    Lines base; // the paragraphs before the case, "zero" and "first" last
    // The base and then these.
    Lines baseAnd(const Lines& more) const
    {
        Lines out = base;
        out.insert(out.end(), more.begin(), more.end());
        return out;
    }
    TForm8& held() { return p().heldLinesMonitorWindow(); }
    void settle()
    {
        for (int i = 0; i < 1000 && w().Timer1->Interval() != 0; ++i)
            lan.clock.advance(1000);
    }
    void modeOn() { w().CheckBox85->setChecked(true); }
    void modeOff() { w().CheckBox85->setChecked(false); }
    // The display buffer's paragraphs (its rows break at the box's width).
    Lines shown() const
    {
        std::string t = a.w().RichEdit2->Text();
        Lines out;
        if (t.ends_with("\r\n"))
            t.resize(t.size() - 2);
        for (std::size_t at = 0; !t.empty();) {
            const std::size_t crlf = t.find("\r\n", at);
            out.push_back(t.substr(at, crlf == std::string::npos ? std::string::npos : crlf - at));
            if (crlf == std::string::npos)
                break;
            at = crlf + 2;
        }
        return out;
    }
    bool pageHas(const std::string& part) { return w().RichEdit3->Text().find(part) != std::string::npos; }
    QImage screen() { return w().Image1->Picture().image().copy(); }
    bool inked()
    {
        const QImage img = screen();
        const QRgb bg = img.pixel(0, 0);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != bg)
                    return true;
        return false;
    }
};

TEST_F(Correcting, HeldLinesAndAnUndoReplayInOrderAndStandWithoutScrolling)
{
    modeOn();
    for (const char* line : {"one", "two", "three"})
        peer.send(kText, line);
    peer.send(kEdit, "undo");
    EXPECT_EQ(shown(), base) << "held, not shown";
    EXPECT_EQ(held().Memo2->lines(), (Lines{"one", "two", "three", "$undo$"}));

    modeOff();
    EXPECT_EQ(shown(), baseAnd({"one", "two"}));
    EXPECT_EQ(held().heldLineCount(), 0);
    const caption::ScrollState& s = w().Screen.scroll();
    EXPECT_EQ(s.LineCount, w().RichEdit2->lineCount());
    EXPECT_EQ(s.ShownLine, w().RichEdit2->lineCount());
    // What the redraw drew is what stays: no frame of a scroll follows.
    EXPECT_TRUE(inked());
    const QImage replayed = screen();
    lan.clock.advance(5000);
    EXPECT_EQ(screen(), replayed);
    EXPECT_EQ(s.ShownLine, w().RichEdit2->lineCount());

    // After the mode, lines are shown again as they come.
    peer.send(kText, "live");
    EXPECT_EQ(shown().back(), "live");
}

TEST_F(Correcting, SwitchingOnAndOffWithNothingHeldOnlyRedraws)
{
    const std::string before = w().RichEdit2->Text();
    const caption::ScrollState s0 = w().Screen.scroll();
    const QImage settled = screen();
    QImage smudge = settled;
    smudge.fill(Qt::magenta);
    w().Image1->Picture().setImage(smudge);
    modeOn();
    modeOff();
    EXPECT_EQ(w().RichEdit2->Text(), before);
    const caption::ScrollState& s = w().Screen.scroll();
    EXPECT_EQ(s.LineCount, s0.LineCount);
    EXPECT_EQ(s.ShownLine, s0.ShownLine);
    EXPECT_EQ(s.DisplayRows, s0.DisplayRows);
    EXPECT_EQ(screen(), settled) << "redrawn over the smudge";
    EXPECT_FALSE(pageHas(sj("修正モード")));

    // A screen that "cls" emptied stays empty.
    peer.send(kEdit, "cls");
    const int cleared = s.ShownLine;
    const QImage empty = screen();
    ASSERT_FALSE(inked());
    modeOn();
    modeOff();
    EXPECT_EQ(s.ShownLine, cleared);
    EXPECT_EQ(screen(), empty);
}

// "ワ" twice edits the display; typing on and Enter end that: the held lines
// come back, and the button and the input part say so too.
TEST_F(Correcting, EnterAfterEditingTheDisplayEndsTheModeOnScreenToo)
{
    w().Button12Click();
    w().Button12Click();
    ASSERT_EQ(w().Button12->Caption(), sj("動"));
    ASSERT_TRUE(w().CheckBox85->Checked());
    ASSERT_EQ(w().RichEdit1->color(), ui::clRed);
    peer.send(kText, "held");
    EXPECT_EQ(shown(), base);

    w().RichEdit1->SetFocus();
    w().RichEdit1->setText("typed");
    char enter = 13;
    w().RichEdit1KeyPress(enter);
    EXPECT_FALSE(w().CheckBox85->Checked());
    const Lines now = shown();
    EXPECT_NE(std::find(now.begin(), now.end(), "held"), now.end()) << "replayed";
    EXPECT_EQ(w().Button12->Caption(), sj("止"));
    EXPECT_EQ(w().RichEdit1->color(), w().ColorDialog2.Color);
    EXPECT_TRUE(w().RichEdit1->TabStop());
}

// Enter and Esc put the input part's characters back at the size of the
// input font chosen.
TEST_F(Correcting, EnterAndEscBringTheInputPartBackToTheChosenSize)
{
    const int chosen = w().FontDialog2.Font.Size;
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "Esc");
        ui::FontSpec f = w().RichEdit1->font();
        f.Size = chosen + 7;
        w().RichEdit1->setFont(f);
        w().RichEdit1->setText("x");
        if (byEnter) {
            char enter = 13;
            w().RichEdit1KeyPress(enter);
        } else {
            int esc = ui::kVkEscape;
            w().RichEdit1KeyDown(esc, {});
        }
        EXPECT_EQ(w().RichEdit1->font().Size, chosen);
    }
}

// The memo is the user's to edit while the mode is on: its lines as they
// stand are what comes back, and a held text of several lines is several.
TEST_F(Correcting, TheMemoAsEditedIsReplayedLineByLine)
{
    modeOn();
    peer.send(kText, "tpyo");
    peer.send(kText, "upper\r\nlower");
    peer.send(kText, sj("$改行$"));
    EXPECT_EQ(held().Memo2->lines(), (Lines{"tpyo", "upper", "lower", sj("$改行$")}));
    held().Memo2->setLine(0, "typo");
    modeOff();
    EXPECT_EQ(shown(), baseAnd({"typo", "upper", "lower", ""}));
}

// The replay applies each held line as the live path would have: a twin
// that saw the same datagrams live ends with the same display buffer.
TEST(CorrectionModeTest, ReplayEndsWhereTheLivePathEnds)
{
    struct Datagram {
        int port;
        std::string bytes;
    };
    const std::vector<std::vector<Datagram>> cases = {
        {{kText, "one"}, {kText, "two"}, {kEdit, "undo"}, {kText, "three"}},
        {{kText, "a"}, {kEdit, "del"}, {kText, "b"}, {kEdit, "cls"}, {kText, "c"}},
        {{kText, "upper\r\nlower"}, {kText, sj("$改行$")}, {kEdit, "del"}, {kEdit, "undo"}},
        {{kText, "gone"}, {kEdit, "cls"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Lan lan;
        InputStation held{lan, "A", {"192.168.1.10/24"}}, live{lan, "B", {"192.168.1.11/24"}};
        for (InputStation* st : {&held, &live}) {
            ASSERT_TRUE(st->start(lan.clock));
            lan.clock.advance(5000);
            lan.clock.runUntilIdle();
            st->w().ShowReceivedText("zero");
        }
        RawHost peer{lan, kPeer};
        held.w().CheckBox85->setChecked(true);
        for (const Datagram& d : cases[i]) {
            peer.send(d.port, d.bytes, "192.168.1.10");
            peer.send(d.port, d.bytes, "192.168.1.11");
        }
        held.w().CheckBox85->setChecked(false);
        EXPECT_EQ(held.w().RichEdit2->Text(), live.w().RichEdit2->Text());
        // Once the live one has scrolled, both screens show the same rows.
        lan.clock.advance(60000);
        EXPECT_EQ(held.w().Screen.scroll().ShownLine, live.w().Screen.scroll().ShownLine);
        EXPECT_EQ(held.w().Image1->Picture().image(), live.w().Image1->Picture().image());
    }
}

// Well past the memo's 64 KB: the memo shows what it can hold and every
// line comes back, in order.
TEST_F(Correcting, TwoThousandHeldLinesOfAHundredBytesAllReplay)
{
    modeOn();
    Lines sent;
    for (int i = 0; i < 2000; ++i) {
        std::string line = std::to_string(i) + ":";
        line.resize(100, 'x');
        sent.push_back(line);
        peer.send(kText, line);
    }
    EXPECT_EQ(held().heldLineCount(), 2000);
    EXPECT_LE(held().Memo2->Text().size(), static_cast<std::size_t>(TForm8::kMemoTextLimit));
    EXPECT_LT(held().Memo2->lineCount(), 2000);
    EXPECT_EQ(held().Memo2->line(0), sent[0]);
    modeOff();
    EXPECT_EQ(shown(), baseAnd(sent));
    EXPECT_EQ(w().Screen.scroll().ShownLine, w().RichEdit2->lineCount());
}

// A peer cannot make the hold grow without end: past the bound its newest
// lines go, the page says so once at the first and with the count at the
// replay, and the next switch-on starts from nothing.
TEST_F(Correcting, TheHoldIsBoundedAndTheDropsAreCounted)
{
    modeOn();
    for (int i = 0; i < TForm8::kMaxHeldLines - 2; ++i)
        ASSERT_TRUE(held().holdText("h" + std::to_string(i)));
    peer.send(kText, "kept 1");
    peer.send(kText, "kept 2");
    EXPECT_FALSE(pageHas(sj("修正モード")));
    peer.send(kText, "lost\r\nlost too");
    peer.send(kEdit, "cls");
    peer.send(kText, "lost last");
    EXPECT_EQ(held().heldLineCount(), TForm8::kMaxHeldLines);
    EXPECT_EQ(held().droppedLineCount(), 4);
    EXPECT_EQ(w().RichEdit3->lineCount(), 1) << "the first drop alone is told while the mode is on";
    EXPECT_TRUE(pageHas(sj("保留行が上限の20000行に達しました")));

    modeOff();
    const Lines s = shown();
    EXPECT_EQ(s.back(), "kept 2");
    EXPECT_EQ(std::count(s.begin(), s.end(), "lost last"), 0);
    EXPECT_TRUE(pageHas(sj("4行を捨てました")));

    w().RichEdit3->clear();
    modeOn();
    peer.send(kText, "again");
    modeOff();
    EXPECT_EQ(shown().back(), "again");
    EXPECT_FALSE(pageHas(sj("捨て")));
}

// "モニター表示" empties the held lines, the ones behind a full memo too.
TEST_F(Correcting, TheMonitorButtonEmptiesWhatWaitsBehindTheMemo)
{
    modeOn();
    const std::string line(1000, 'y');
    for (int i = 0; i < 70; ++i)
        peer.send(kText, line);
    ASSERT_GT(held().heldLineCount(), held().Memo2->lineCount());
    w().Button5->Click();
    EXPECT_TRUE(held().Visible());
    EXPECT_EQ(held().heldLineCount(), 0);
    peer.send(kText, "after");
    modeOff();
    EXPECT_EQ(shown(), baseAnd({"after"}));
}

} // namespace
} // namespace mirelo::testing
