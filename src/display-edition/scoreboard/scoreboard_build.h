#pragma once
// mirelo-arvo-scoreboard: the display edition with the table-tennis result
// sheet. Its build value makes the two score windows last, with the group
// "試合結果表示" on the page "★Ｎｏｒｖｉ用" and the two score items of the
// main window's hidden menu.

#include "display-edition/display_build.h"
#include "display-edition/program.h"

namespace mirelo::display {

class TFtabletennis1;
class TFtabletennis2;

const DisplayBuild& scoreboardBuild();

// The program of this build, which reaches its own windows.
class ScoreboardProgram final : public DisplayEditionProgram {
public:
    explicit ScoreboardProgram(Services services);

    TFtabletennis1& scoreSheetWindow() const;
    TFtabletennis2& scoreFormatWindow() const;
};

} // namespace mirelo::display
