#pragma once
// A display station whose program shows page videos with the test's media
// player.

#include "station.h"

namespace mirelo::testing {

inline bool startWithPlayer(Station& s, sys::Scheduler& clock, media::MediaPlayer& player)
{
    app::Services services{clock,     *s.network, s.host,      s.lock,    s.dialogs,
                           s.shell,   s.clipboard, s.screens, folderOf(s)};
    services.player = &player;
    s.program = std::make_unique<display::ScoreboardProgram>(services);
    return s.program->start();
}

} // namespace mirelo::testing
