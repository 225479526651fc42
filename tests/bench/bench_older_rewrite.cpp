// The older generation's rewrite block against its caption lines: a block
// of 500 corrected lines and its end marker on the rewrite port, shown at
// once under the correction mark, as a ratio ("vs_lines") to the same 500
// lines received one by one on the text port and scrolled in, through the
// real receivers on a simulated LAN in virtual time, measured in turns in
// the same run. The block adds its lines with the scroll held at the end;
// it must cost no more than the lines it replaces (at most 1).
#include "older-generation/main_window/main_window.h"
#include "older-generation/program.h"

#include "../fixtures/fake_services.h"
#include "../fixtures/simulated_lan.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

using namespace mirelo;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = 500;
constexpr const char* kOwn = "192.168.1.10";

struct World {
    testing::Lan lan;
    testing::FakeHost host{lan, "A", {std::string(kOwn) + "/24"}};
    testing::FakeServices services;
    QTemporaryDir folder;
    std::unique_ptr<older::OlderGenerationProgram> program;
    std::unique_ptr<net::PortBinding> sender;

    World()
    {
        program = std::make_unique<older::OlderGenerationProgram>(
            app::Services{lan.clock, *host.network, host.host, services.lock, services.dialogs, services.shell,
                          services.clipboard, services.screens, folder.path().toStdString()},
            older::kCorinBuild);
        if (!program->start())
            std::abort();
        lan.clock.advance(2000);
        lan.clock.runUntilIdle();
        std::string error;
        sender = lan.lan.addHost("X", {"192.168.1.99/24"}).bindAny(&error);
        if (!sender)
            std::abort();
    }
    older::Tvesk2e& w() { return program->mainWindow(); }
    void reset()
    {
        lan.lan.clearSent();
        w().RichEdit2->clear();
        w().ResetLineHistory();
        w().Screen.scroll().restAt(0);
        lan.clock.runUntilIdle();
        QCoreApplication::processEvents();
    }
    static std::string line(int i) { return text::sj("訂正した一行です。") + " " + std::to_string(i); }
    double lineByLine()
    {
        reset();
        const auto start = Clock::now();
        for (int i = 0; i < kLines; ++i) {
            sender->sendTo(kOwn, 6711, line(i), nullptr);
            lan.clock.runUntilIdle();
        }
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    double block()
    {
        reset();
        const auto start = Clock::now();
        for (int i = 0; i < kLines; ++i)
            sender->sendTo(kOwn, 6713, line(i), nullptr);
        sender->sendTo(kOwn, 6713, text::sj("＜エラー＞行数違い！"), nullptr);
        lan.clock.runUntilIdle();
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

World& world()
{
    static World* w = new World();
    return *w;
}

void BM_OlderRewriteBlock(benchmark::State& state)
{
    World& w = world();
    double lines = 0, blocks = 0;
    for (auto _ : state) {
        lines += w.lineByLine();
        blocks += w.block();
    }
    state.counters["vs_lines"] = lines > 0 ? blocks / lines : 0;
    state.counters["box_lines"] = w.w().RichEdit2->lineCount();
}
BENCHMARK(BM_OlderRewriteBlock)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return mirelo::testing::runQtBenchmarks<QApplication>(argc, argv); }
