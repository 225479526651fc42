#pragma once
// mirelo-arvo: the later display build. Its build value makes the
// correction window last, with the group "訂正送信" on the page "補助Ｗ",
// and takes the later key table, the moving pen and correction ports, the
// input edition's fold, the eighth pen colour, the later remote commands
// and the slide window's show keys and focus return.

#include "display-edition/display_build.h"
#include "display-edition/program.h"

namespace mirelo::display {

class TF_teisei;

const DisplayBuild& laterBuild();

// The program of this build, which reaches its correction window.
class LaterBuildProgram final : public DisplayEditionProgram {
public:
    explicit LaterBuildProgram(Services services);

    TF_teisei& correctionWindow() const;
};

} // namespace mirelo::display
