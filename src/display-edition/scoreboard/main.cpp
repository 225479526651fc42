// mirelo-arvo-scoreboard: the display edition with the table-tennis result
// sheet, on the real system.
#include "display-edition/program.h"

int main(int argc, char** argv)
{
    return mirelo::app::runProgram(argc, argv, "mirelo-arvo-scoreboard", [](mirelo::app::Services s) {
        return std::make_unique<mirelo::display::DisplayEditionProgram>(std::move(s));
    });
}
