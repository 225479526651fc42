// mirelo-arvo: the later display build, on the real system.
#include "display-edition/later-build/later_build.h"

int main(int argc, char** argv)
{
    return mirelo::app::runProgram(argc, argv, "mirelo-arvo", [](mirelo::app::Services s) {
        return std::make_unique<mirelo::display::LaterBuildProgram>(std::move(s));
    });
}
