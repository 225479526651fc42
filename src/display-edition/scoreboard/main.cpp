// mirelo-arvo-scoreboard: the display edition with the table-tennis result
// sheet, on the real system.
#include "display-edition/scoreboard/scoreboard_build.h"

int main(int argc, char** argv)
{
    return mirelo::app::runProgram(argc, argv, "mirelo-arvo-scoreboard", [](mirelo::app::Services s) {
        return std::make_unique<mirelo::display::ScoreboardProgram>(std::move(s));
    });
}
