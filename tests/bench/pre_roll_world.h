#pragma once
// A settled input edition on the simulated LAN with its template pre-roll
// shown (on the offscreen platform), as it is while an operator works in
// it: the rolls' widgets take every edit. The warning switch is off (no
// question or outcome box in the way) and roll 1 has no typing capacity,
// for rolls of a megabyte.
#include "../input-edition/fixtures.h"

#include <chrono>

namespace mirelo::testing {

struct PreRollWorld {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    PreRollWorld()
    {
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        a.w().CheckBox19->setChecked(false);
        f().RichEdit1->setMaxLength(0);
        f().Show();
    }
    input::TForm11& f() { return a.program->templatePreRollWindow(); }
};

// One world for the whole run, never torn down.
inline PreRollWorld& preRollWorld()
{
    static PreRollWorld* w = new PreRollWorld();
    return *w;
}

inline double secondsSince(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace mirelo::testing
