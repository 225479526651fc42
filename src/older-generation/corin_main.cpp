// mirelo-corin: the older generation, on the real system.
#include "older-generation/program.h"

int main(int argc, char** argv)
{
    const mirelo::older::OlderBuild& build = mirelo::older::kCorinBuild;
    return mirelo::app::runProgram(argc, argv, build.program, [&build](mirelo::app::Services s) {
        return std::make_unique<mirelo::older::OlderGenerationProgram>(std::move(s), build);
    });
}
