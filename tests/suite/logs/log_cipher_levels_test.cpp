// The earlier forms of the cipher, as a read knows them: files made here by
// a forward of their own (the substitution without the key's bytes, the
// counter base with or without the addend) read back at their level and at
// no other.
#include "suite/logs/log_cipher.h"
#include "suite/logs/log_cipher_run.h"
#include "suite/logs/log_cipher_tables.h"

#include "../../fixtures/earlier_log_cipher.h"

#include "platform/sys/scheduler.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace mirelo::logs {
namespace {

using text::sj;
using testing::earlier_log::earlierFile;

// Six lines that bring the cipher different kinds of text: kanji, full-width and half-width kana,
// circled digits and ASCII. The two empty lines must come back at their places.
std::vector<Bytes> sampleLog()
{
    return {sj("文先頭　"), "", sj("今日は晴れです。ABC xyz 123"), sj("ｶﾀｶﾅと①②と漢字"), "",
            sj("最後の行です、句読点。")};
}

TEST(LogCipherLevels, EarlierFilesReadBackAtTheirLevelOnly)
{
    // Hosk1 is the form without the addend, Hosk2 the one with it. Two forms, three keys and three
    // reading levels make 18 reads, of which 6 succeed.
    const struct {
        CipherLevel level;
        bool withAddend;
    } forms[] = {{CipherLevel::Hosk1, false}, {CipherLevel::Hosk2, true}};
    for (const Bytes& key : {sj("内輪だけの合図語"), Bytes("HOvask"), Bytes("k")}) {
        for (const auto& form : forms) {
            const std::vector<Bytes> file = earlierFile(sampleLog(), key, form.withAddend);
            for (CipherLevel level : {CipherLevel::Hosk1, CipherLevel::Hosk2, CipherLevel::Hosk3}) {
                const DecipheredLog got = DecipherLog(file, key, level);
                if (level == form.level) {
                    EXPECT_TRUE(got.ok()) << static_cast<int>(level);
                    EXPECT_EQ(got.lines, sampleLog());
                } else {
                    // A read at the wrong level must fail its check, and the lines are then
                    // withheld, so no garbled text reaches the caller.
                    EXPECT_FALSE(got.ok()) << static_cast<int>(form.level) << " read at " << static_cast<int>(level);
                    EXPECT_TRUE(got.lines.empty());
                }
            }
        }
    }
}

TEST(LogCipherLevels, TodaysFilesReadAtHosk3Only)
{
    const Bytes key = sj("内輪だけの合図語");
    // EncipherLog takes no level: what it writes is the Hosk3 form. A read at an earlier level has
    // to fail rather than return wrong text.
    const std::vector<Bytes> file = EncipherLog(sampleLog(), key);
    EXPECT_EQ(DecipherLog(file, key, CipherLevel::Hosk3).lines, sampleLog());
    EXPECT_FALSE(DecipherLog(file, key, CipherLevel::Hosk2).ok());
    EXPECT_FALSE(DecipherLog(file, key, CipherLevel::Hosk1).ok());
}

TEST(LogCipherTerms, KeySumAndStartLineOfTheViewersPhrases)
{
    // The key's bytes are summed as signed values: those from 0x80 up count as negative, so a
    // Japanese phrase can fall below zero. HOvask is 72 + 79 + 118 + 97 + 115 + 107 = 588.
    EXPECT_EQ(KeySum(sj("内輪だけの合図語")), -1226);
    EXPECT_EQ(KeySum("HOvask"), 588);
    EXPECT_EQ(RoundCount(sj("内輪だけの合図語").size()), 5);
    EXPECT_EQ(RoundCount(0), 1);
    const struct {
        std::size_t lines;
        Bytes key;
        int start;
    } cases[] = {{10, sj("内輪だけの合図語"), 6}, {10, "HOvask", 8}, {1, sj("内輪だけの合図語"), 1}, {1, "HOvask", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CipherStartLine(c.lines, c.key), c.start) << c.lines << " " << text::toUtf8(c.key);
}

TEST(LogCipherLevels, TheDecipherersCheckIsAPassOfItsOwn)
{
    const std::vector<Bytes> file = EncipherLog(sampleLog(), "HOvask");
    LogDecipherer d(file, "HOvask");
    int output = 0, check = 0;
    // The pass is read before step(), as the step may already move on to the next pass. Each of
    // the two kinds takes one step for each of the six lines.
    while (!d.done()) {
        (d.pass() == LogDecipherer::Pass::Output ? output : check) += 1;
        d.step();
    }
    EXPECT_EQ(output, 6);
    EXPECT_EQ(check, 6);
    EXPECT_EQ(d.result().lines, sampleLog());
}

TEST(LogCipherRunTest, OneStepATurnThenTheEndAndNothingAfterACancelOrItsEnd)
{
    sys::VirtualScheduler clock;
    LogEncipherer e(sampleLog(), "HOvask");
    int progress = 0, ends = 0;
    // The first callback does one step and returns whether more remain, the second follows each
    // step, and the third comes once at the end. start() does no step itself, so the scheduler has
    // to turn before anything happens.
    LogCipherRun run(
        clock, [&] { e.step(); return !e.done(); }, [&] { ++progress; }, [&] { ++ends; });
    run.start();
    EXPECT_TRUE(run.running());
    EXPECT_EQ(progress, 0); // nothing before the loop turns
    clock.runUntilIdle();
    EXPECT_EQ(progress, 12); // the check pass and the output passes
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(e.fileLines(), EncipherLog(sampleLog(), "HOvask"));

    // Cancelled from its progress: no step after.
    LogEncipherer again(sampleLog(), "HOvask");
    int steps = 0;
    // The progress callback cancels the run that is calling it, so a run must bear being stopped
    // while its own callback is still on the stack. The pointer is set before start(), ahead of
    // its first use.
    LogCipherRun* self = nullptr;
    LogCipherRun cancelled(
        clock, [&] { ++steps; again.step(); return !again.done(); }, [&] { self->cancel(); }, [&] { ++ends; });
    self = &cancelled;
    cancelled.start();
    clock.runUntilIdle();
    EXPECT_EQ(steps, 1);

    // Destroyed between two turns: the posted step goes with it.
    LogEncipherer third(sampleLog(), "HOvask");
    steps = 0;
    auto gone = std::make_unique<LogCipherRun>(
        clock, [&] { ++steps; third.step(); return !third.done(); }, nullptr, [&] { ++ends; });
    gone->start();
    // This task is queued behind the run's first step, so exactly one step is done before the run
    // is destroyed. The step posted after it must not touch the destroyed run. ends is still 1
    // from the first run, as neither of the later two reached its end.
    clock.post([&] { gone.reset(); });
    clock.runUntilIdle();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace mirelo::logs
