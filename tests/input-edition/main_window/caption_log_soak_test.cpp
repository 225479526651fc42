// The caption log under a long session: two display editions and two input
// editions send 20 000 lines to one input edition that checks its log every
// minute and saves before each erase, plain and enciphered. What it
// received is, in order, in its saved files and its final buffer, the
// files overlapping by the kept lines only, and its buffer stays bounded.
#include "fixtures.h"

#include "../../display-edition/station.h"

#include "suite/logs/caption_log.h"
#include "suite/logs/log_cipher.h"

#include <chrono>
#include <cstdio>
#include <set>

namespace mirelo::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr int kLines = 20000;
// Forty a second: over 2000 lines between two checks, so that each check
// saves and erases; the session's cost is mostly the five programs'
// scroll frames, one every 30 ms of virtual time each.
constexpr int kLinesPerSecond = 40;

struct Soak : ::testing::TestWithParam<bool> {
    Lan lan;
    InputStation t{lan, "T", {"192.168.1.10/24"}};
    Station d1{lan, "D1", {"192.168.1.21/24"}}, d2{lan, "D2", {"192.168.1.22/24"}};
    InputStation i1{lan, "I1", {"192.168.1.31/24"}}, i2{lan, "I2", {"192.168.1.32/24"}};
    Lines sent;
    int duringSaves = 0; // lines that arrived while an enciphered save ran
    std::vector<fs::path> saved; // in the order they were written
    std::set<fs::path> known;

    bool enciphered() const { return GetParam(); }

    void SetUp() override
    {
        for (InputStation* s : {&t, &i1, &i2})
            ASSERT_TRUE(s->start(lan.clock));
        for (Station* s : {&d1, &d2})
            ASSERT_TRUE(s->start(lan.clock));
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        // Each sender has the target alone as its member.
        for (Station* s : {&d1, &d2})
            setMembers(*s, {{"192.168.1.10", true}});
        for (InputStation* s : {&i1, &i2}) {
            input::Tvesk2e& w = s->w();
            w.CheckBox6->setChecked(true);
            setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                           {{"192.168.1.10", true}});
        }
        input::Tvesk2e& w = t.w();
        w.CheckBox39->setChecked(true);
        w.CheckBox34->setChecked(enciphered());
        w.Edit92->setText("1");
        ASSERT_EQ(w.Timer5->Interval(), 60000);
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
        // While an enciphered save runs a line per turn of the loop, lines
        // go on arriving between its turns.
        std::function<void()> check = w.Timer5->OnTimer;
        w.Timer5->OnTimer = [this, check]() {
            check();
            if (t.w().LogSaveRunning())
                lan.clock.schedule(0, [this]() { duringSave(0); });
        };
    }
    void duringSave(int turn)
    {
        if (!t.w().LogSaveRunning())
            return;
        if (turn % 100 == 99 && static_cast<int>(sent.size()) < kLines) {
            sendNext();
            ++duringSaves;
        }
        lan.clock.schedule(0, [this, turn]() { duringSave(turn + 1); });
    }

    void sendNext()
    {
        const int n = static_cast<int>(sent.size());
        char line[32];
        std::snprintf(line, sizeof line, "S%d-%05d", n % 4, n);
        sent.push_back(line);
        commit(n, line);
    }

    void commit(int k, const std::string& line)
    {
        switch (k % 4) {
        case 0: d1.w().RichEdit1->setText(line); d1.w().CommitInputPart(); break;
        case 1: i1.w().RichEdit1->setText(line); i1.w().CommitInputPart(); break;
        case 2: d2.w().RichEdit1->setText(line); d2.w().CommitInputPart(); break;
        default: i2.w().RichEdit1->setText(line); i2.w().CommitInputPart(); break;
        }
    }

    void collectNewFiles()
    {
        for (const auto& e : fs::directory_iterator(t.folderPath()))
            if (e.path().extension() == ".txt" && known.insert(e.path()).second)
                saved.push_back(e.path());
    }

    // A saved file's caption lines: deciphered, or plain without the head.
    Lines captionLinesOf(const fs::path& file)
    {
        const std::string bytes = readBytes(file);
        if (enciphered()) {
            const logs::DecipheredLog back = logs::DecipherLog(logs::SplitFileLines(bytes), t.w().Edit2->Text());
            EXPECT_TRUE(back.ok()) << file;
            return withoutHead(back.lines);
        }
        return withoutHead(paragraphs(bytes));
    }
    static Lines withoutHead(const Lines& lines)
    {
        Lines out;
        for (const std::string& l : lines)
            if (!l.empty() && l != sj("文先頭　") && l != logs::ContinuedLogHead())
                out.push_back(l);
        return out;
    }
};

long residentKb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

TEST_P(Soak, EveryLineReceivedIsSavedOrShownOnceInOrder)
{
    const auto started = std::chrono::steady_clock::now();
    std::size_t largestBuffer = 0;
    long residentAtQuarter = 0;
    const int stepMs = 1000 / kLinesPerSecond;
    for (int n = 0; static_cast<int>(sent.size()) < kLines; ++n) {
        sendNext();
        lan.clock.advance(stepMs);
        if (n % (60 * kLinesPerSecond) == 0) {
            collectNewFiles();
            lan.lan.clearSent(); // the simulated LAN's own record, not the program's
        }
        largestBuffer = std::max(largestBuffer, t.w().RichEdit2->Text().size());
        if (n == kLines / 4)
            residentAtQuarter = residentKb();
    }
    // Past the last check's save, whatever it was doing.
    lan.clock.runUntilIdle();
    ASSERT_FALSE(t.w().LogSaveRunning());
    collectNewFiles();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak %s: %d lines (%d during saves), %zu files, %.1f s, largest buffer %zu bytes, resident %ld -> "
                "%ld kB\n",
                enciphered() ? "enciphered" : "plain", kLines, duringSaves, saved.size(), seconds, largestBuffer,
                residentAtQuarter, residentKb());

    ASSERT_GE(saved.size(), 8u) << "the log was saved and erased again and again";
    if (enciphered()) {
        EXPECT_GT(duringSaves, 100) << "lines came between the turns of the saves";
    }
    // The pieces in order: each file, then the buffer; each piece after the
    // first begins with the last 10 lines of the one before, and nothing
    // else is in two pieces.
    std::vector<Lines> pieces;
    for (const fs::path& f : saved)
        pieces.push_back(captionLinesOf(f));
    pieces.push_back(withoutHead(paragraphs(t.w().RichEdit2->Text())));
    Lines joined = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const Lines& before = pieces[i - 1];
        const Lines& piece = pieces[i];
        ASSERT_GE(before.size(), 10u) << i;
        ASSERT_GE(piece.size(), 10u) << i;
        ASSERT_EQ(Lines(piece.begin(), piece.begin() + 10), Lines(before.end() - 10, before.end()))
            << "piece " << i << " starts with the kept lines";
        joined.insert(joined.end(), piece.begin() + 10, piece.end());
    }
    ASSERT_EQ(joined.size(), sent.size());
    EXPECT_TRUE(joined == sent) << "every line, in order, once";

    // The buffer never holds much more than a minute of lines over the
    // threshold, and the program's memory does not grow with the session.
    EXPECT_LT(largestBuffer, 64u * 1024);
    EXPECT_LT(residentKb() - residentAtQuarter, 64L * 1024) << "kB";
}

INSTANTIATE_TEST_SUITE_P(CaptionLog, Soak, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Enciphered" : "Plain"; });

} // namespace
} // namespace mirelo::testing
