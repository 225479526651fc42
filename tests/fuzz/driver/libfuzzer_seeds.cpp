// Under libFuzzer: the seeds a target gives (mireloFuzzSeeds) become the
// starting corpus of a run. Called with -mirelo_write_seeds=DIR, the target
// empties DIR, writes one file a seed into it and exits, before libFuzzer
// reads its own flags; a run then gets DIR as its corpus.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

__attribute__((weak)) std::vector<std::string> mireloFuzzSeeds() { return {}; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const char kFlag[] = "-mirelo_write_seeds=";
    for (int i = 1; i < *argc; ++i) {
        const char* arg = (*argv)[i];
        if (std::strncmp(arg, kFlag, sizeof kFlag - 1) != 0)
            continue;
        const std::filesystem::path dir(arg + sizeof kFlag - 1);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            std::fprintf(stderr, "cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
            std::exit(1);
        }
        const std::vector<std::string> seeds = mireloFuzzSeeds();
        for (std::size_t k = 0; k < seeds.size(); ++k) {
            std::ofstream out(dir / ("seed-" + std::to_string(k)), std::ios::binary);
            out.write(seeds[k].data(), static_cast<std::streamsize>(seeds[k].size()));
            if (!out) {
                std::fprintf(stderr, "cannot write a seed into %s\n", dir.c_str());
                std::exit(1);
            }
        }
        std::printf("%zu seeds written to %s\n", seeds.size(), dir.c_str());
        std::exit(0);
    }
    return 0;
}
