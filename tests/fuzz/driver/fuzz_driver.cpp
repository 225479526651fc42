// A stand-in for libFuzzer when the build is not clang's: feeds the target a
// bounded run of inputs made from its seeds (mutated) and from random bytes.
#include "platform/web/web_browser.h"

#include <QApplication>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Targets may give seeds that reach deeper than random bytes.
__attribute__((weak)) std::vector<std::string> mireloFuzzSeeds() { return {}; }

int main(int argc, char** argv)
{
    long runs = 10000;
    double seconds = 60;
    // Other arguments are ignored. A value that is not a number reads as 0, and --runs=0 leaves
    // just the unmutated seeds to run.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::atol(argv[i] + 7);
        else if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            seconds = std::atof(argv[i] + 10);
    }
    // Qt reads this when QApplication is constructed, so it must be set before that; a platform
    // the caller chose is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    mirelo::ui::keepWebBrowsersOnLoopback();
    mirelo::ui::prepareWebBrowsers();
    QApplication app(argc, argv);

    // The constant seed repeats the same random draws from run to run; the time limit may still
    // end one run sooner than another.
    std::mt19937 rng(12345);
    std::vector<std::string> seeds = mireloFuzzSeeds();
    // Seeds go in unchanged first, outside both the run and the time limits.
    for (const std::string& s : seeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());

    const auto start = std::chrono::steady_clock::now();
    std::string input;
    long done = 0;
    for (; done < runs; ++done) {
        // Checked between inputs, so an input under way is never cut short.
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
            break;
        const int kind = static_cast<int>(rng() % 4);
        // Three draws in four mutate a seed; the fourth, or a target without seeds, gives pure
        // random bytes.
        if (kind > 0 && !seeds.empty()) {
            input = seeds[rng() % seeds.size()];
            const int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                const int op = static_cast<int>(rng() % 5);
                // The end counts as a position so that inserts can append. Overwrite and erase
                // wrap it: with 5 bytes, position 5 becomes 0.
                const size_t pos = input.empty() ? 0 : rng() % (input.size() + 1);
                // On an empty input, ops 0 and 2 fall through to the append, which adds 0 to 1199
                // copies of one byte.
                if (op == 0 && !input.empty())
                    input[pos % input.size()] = static_cast<char>(rng());
                else if (op == 1)
                    input.insert(pos, 1, static_cast<char>(rng()));
                else if (op == 2 && !input.empty())
                    input.erase(pos % input.size(), 1 + rng() % 4);
                else if (op == 3)
                    input.insert(pos, 1, ",:$"[rng() % 3]);
                else
                    input.append(rng() % 1200, static_cast<char>(rng()));
            }
        } else {
            // Length 0 to 2199, so the target also meets empty input.
            input.resize(rng() % 2200);
            for (char& c : input)
                c = static_cast<char>(rng());
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    // Reached only when every call returned; 10000 runs and 4 seeds print 10004.
    std::printf("fuzz driver: %ld inputs, no crash\n", done + static_cast<long>(seeds.size()));
    return 0;
}
