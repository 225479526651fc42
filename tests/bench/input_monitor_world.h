#pragma once
// A settled input edition on the simulated LAN with three checked members,
// the first its partner, and member monitoring on: every key release in an
// input box hands four monitor datagrams to the network.
#include "../input-edition/fixtures.h"

#include <string>

namespace mirelo::testing {

inline const char* const kMonitorMembers[] = {"192.168.1.21", "192.168.1.22", "192.168.1.23"};

struct InputMonitorWorld {
    Lan lan;
    InputStation a{lan, "A", {"192.168.1.10/24"}};
    InputMonitorWorld()
    {
        a.start(lan.clock);
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        input::Tvesk2e& m = w();
        m.CheckBox19->setChecked(false);
        m.CheckBox6->setChecked(true);
        setMemberSlots([&m](int k) -> lan::MemberSlotView& { return m.MemberSlots[static_cast<std::size_t>(k)]; },
                       {{kMonitorMembers[0], true}, {kMonitorMembers[1], true}, {kMonitorMembers[2], true}});
        m.MemberTable.makePartner(0);
        m.NMUDP2->setRemoteHost(kMonitorMembers[0]);
        m.CheckBox12->setChecked(true);
        lan.clock.runUntilIdle();
    }
    input::Tvesk2e& w() { return a.w(); }
    // The datagrams handed to the network since the last clear.
    std::size_t handed() const { return lan.lan.sent().size(); }
    void settle()
    {
        lan.clock.runUntilIdle();
        lan.lan.clearSent();
    }
};

// An input of that many bytes: full-width characters, and one half-width
// one for an odd count.
inline std::string monitorInputOf(int bytes)
{
    std::string t;
    while (static_cast<int>(t.size()) + 2 <= bytes)
        t += text::sj("あ");
    if (static_cast<int>(t.size()) < bytes)
        t += 'a';
    return t;
}

} // namespace mirelo::testing
