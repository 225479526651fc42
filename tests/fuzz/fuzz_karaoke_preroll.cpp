// The karaoke pre-roll's list as any text, split and played by one display
// edition's karaoke remote on virtual time: the first byte chooses clock
// mode, sending to the partner, showing, the stretch and the delay; the
// rest is the list. No crash, no hang; the splitter gives back what a
// line holds, the player never changes the list, its step stays within
// the run's bounds, the slider in its range, and nothing goes to the
// partner while sending is off.
#include "fuzz_application.h"
#include "fuzz_display.h"

#include "display-edition/tool_windows/karaoke_remote_window.h"
#include "suite/slides/karaoke_preroll.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace mirelo;

namespace {

constexpr int kKaraokePort = 6728;
// The most virtual time one input plays, and the step it advances by.
constexpr int kPlayMs = 20000;
constexpr int kAdvanceMs = 250;

struct World : testing::FuzzDisplay {
    World() : FuzzDisplay("fuzz_karaoke_preroll")
    {
        display.w().MemberTable.HasPartner = true;
        display.w().NMUDP2->setRemoteHost(kSenderAddress);
        for (int i = 0; i < 12; ++i)
            display.w().ShowReceivedText(text::sj("■■■■■■■■"));
        lan.clock.advance(10000);
    }
    display::TForm7& remote() { return display.program->karaokeRemoteWindow(); }
};

World& world() { return mirelo::testing::fuzzWorld<World>(); }

// What a line splits into gives the line back, unless a field was cut.
void checkSplit(World& w, std::string_view line)
{
    const slides::RecordFields f = slides::SplitRecordLine(line);
    for (const std::string* field : {&f.time, &f.mark, &f.value})
        if (field->size() > slides::kRecordFieldBytes)
            w.fail("a field passed its size");
    if (f.refused || line.size() > slides::kRecordFieldBytes)
        return;
    std::string back = f.time;
    if (f.commas >= 1)
        back += "," + f.mark;
    if (f.commas == 2)
        back += "," + f.value;
    if (back != line)
        w.fail("a split line does not give the line back");
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    return {
        std::string(1, '\x02') + text::sj("1:0:0:0,,50\r\n1:0:2:0,[自分],$next$"),
        std::string(1, '\x00') + text::sj(",●,カラオケ前ロールは、ここに記録、読み込みされます。\r\n"),
        std::string(1, '\x0A') + text::sj("1:0:0:0,[192.168.1.10],はい、そうです,ね\r\n1:0:0:500,[自分],$befor$\r\n"
                                          "1:0:1:0,[自分],$改行$\r\n1:0:1:1,,5,0\r\n"),
        std::string(1, '\x01') + "0:0:0:5,,20\r\n0:0:0:9,,30\r\n23:59:59:999,,40",
        std::string(1, '\x36') + "1:0:0:0,,abc\r\n1:0:0:x,,1\r\n25:0:0:0,,2\r\n1::0:0,,3\r\n,,\r\n\r\n",
        std::string(1, '\xE6') + "1:0:0:0,,10\r\n1:0:0:1,,20\r\n1:0:0:2,,30\r\n0:0:0:0,,40\r\n1:0:0:3,,100\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    if (size == 0)
        return 0;
    const unsigned char first = data[0];
    display::TForm7& r = w.remote();
    const std::string list(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t end = std::min(list.find('\n', from), list.size());
        checkSplit(w, std::string_view(list).substr(from, end - from));
        from = end + 1;
    }

    r.Button1->Click();
    r.CheckBox59->setChecked((first & 2) != 0);
    r.CheckBox58->setChecked((first & 4) != 0);
    static const char* const stretches[] = {"0", "3600", "-4000", "32400"};
    r.Edit42->setText(stretches[(first >> 3) & 3]);
    static const char* const delays[] = {"0", "1.5", "-90", "91", "0.25", "-0.7", "12", "x"};
    r.Edit41->setText(delays[first >> 5]);
    r.CheckBox7->setChecked((first & 1) != 0);
    r.RichEdit1->setText(list);
    const std::string held = r.RichEdit1->Text();

    r.Button32->Click();
    for (int t = 0; t < kPlayMs && r.Timer2->Interval() != 0; t += kAdvanceMs) {
        w.lan.clock.advance(kAdvanceMs);
        const int step = r.Timer2->Interval();
        if (step != 0 && (step < slides::kShortestStepMs || step > slides::kLongestStepMs))
            w.fail("the step left the run's bounds");
        if (text::strToIntDef(r.Edit38->Text(), -1) < 0)
            w.fail("the countdown is no count");
        if (r.preroll().PrerollIndex < 0 || r.preroll().PrerollIndex > r.RichEdit1->lineCount() + 1)
            w.fail("the player left the list");
        if (r.TrackBar1->Position() < 0 || r.TrackBar1->Position() > 100)
            w.fail("the slider left its range");
        // A press during the playback plays the next line at once.
        if ((first & 0x40) != 0 && t == 4 * kAdvanceMs)
            r.Button32->Click();
    }
    r.Button33->Click();
    w.lan.clock.runUntilIdle();
    if (r.Timer2->Interval() != 0 || r.Timer3->Interval() != 0)
        w.fail("the player runs after a stop");
    if (r.RichEdit1->Text() != held)
        w.fail("the player changed the list");
    if (!r.CheckBox59->Checked())
        for (const net::SentRecord& sent : w.lan.lan.sent())
            if (sent.toPort == kKaraokePort)
                w.fail("a cue went out while sending was off");
    w.clearNowAndThen();
    w.forget();
    return 0;
}
