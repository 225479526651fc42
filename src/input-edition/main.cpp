// mirelo-belan: the input edition, on the real system.
#include "input-edition/program.h"

int main(int argc, char** argv)
{
    return mirelo::app::runProgram(argc, argv, "mirelo-belan", [](mirelo::app::Services s) {
        return std::make_unique<mirelo::input::InputEditionProgram>(std::move(s));
    });
}
