// mirelo-dessa: the older generation's twin build, on the real system.
#include "older-generation/program.h"

int main(int argc, char** argv)
{
    const mirelo::older::OlderBuild& build = mirelo::older::kDessaBuild;
    return mirelo::app::runProgram(argc, argv, build.program, [&build](mirelo::app::Services s) {
        return std::make_unique<mirelo::older::OlderGenerationProgram>(std::move(s), build);
    });
}
