// The comm cipher over a long caption text, against a plain Base64 of the
// same bytes measured in the same run. Every benchmark reports "vs_base64":
// its time per text divided by that of the plain Base64 encoding (for the
// encoders) or decoding (for the decoders) of the same 1500 bytes.
#include "suite/lan/comm_cipher.h"

#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

using namespace mirelo::lan;

namespace {

constexpr std::size_t kTextBytes = 1500;

std::string passPhrase() { return mirelo::text::sj("回線向けの内緒の合言葉だ"); }

std::string sampleText()
{
    // Printable bytes, as a cleaned caption text holds.
    std::mt19937 rng(1500);
    std::uniform_int_distribution<unsigned> byte(0x20, 0xFC);
    std::string s(kTextBytes, ' ');
    for (char& c : s)
        c = static_cast<char>(byte(rng));
    return s;
}

template <typename F>
double secondsPerCall(F f)
{
    constexpr int kRounds = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        std::string r = f();
        benchmark::DoNotOptimize(r);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

// The plain Base64 of the same text, timed once on first use so that every
// benchmark of the run divides by the same baseline.
double encodeBaseline()
{
    static const double s = [] {
        const std::string text = sampleText();
        return secondsPerCall([&] { return Base64Encode(text); });
    }();
    return s;
}

double decodeBaseline()
{
    static const double s = [] {
        const std::string encoded = Base64Encode(sampleText());
        return secondsPerCall([&] { return Base64Decode(encoded).bytes; });
    }();
    return s;
}

template <typename F>
void runAgainst(benchmark::State& state, double baseline, F f)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string r = f();
        benchmark::DoNotOptimize(r);
    }
    const double per = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                       static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTextBytes));
    state.counters["vs_base64"] = baseline > 0 ? per / baseline : 0;
}

void BM_PlainBase64Encode(benchmark::State& state)
{
    const std::string text = sampleText();
    runAgainst(state, encodeBaseline(), [&] { return Base64Encode(text); });
}

void BM_PlainBase64Decode(benchmark::State& state)
{
    const std::string encoded = Base64Encode(sampleText());
    runAgainst(state, decodeBaseline(), [&] { return Base64Decode(encoded).bytes; });
}

void BM_EncryptCommText(benchmark::State& state)
{
    const std::string text = sampleText();
    const std::string key = passPhrase();
    const int offset = ComputeCommKeyOffset(key);
    runAgainst(state, encodeBaseline(), [&] { return EncryptCommText(text, text.size(), key, offset); });
}

void BM_DecryptCommText(benchmark::State& state)
{
    const std::string text = sampleText();
    const std::string key = passPhrase();
    const int offset = ComputeCommKeyOffset(key);
    const std::string received = EncryptCommText(text, text.size(), key, offset);
    if (DecryptCommText(received, received.size(), key, offset) != text) {
        state.SkipWithError("round trip failed");
        return;
    }
    runAgainst(state, decodeBaseline(),
               [&] { return DecryptCommText(received, received.size(), key, offset); });
}

} // namespace

BENCHMARK(BM_PlainBase64Encode);
BENCHMARK(BM_PlainBase64Decode);
BENCHMARK(BM_EncryptCommText);
BENCHMARK(BM_DecryptCommText);

BENCHMARK_MAIN();
