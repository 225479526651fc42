#pragma once
// Input edition A and display edition D, started on the simulated LAN and
// past their start-up timers, made each other's member and partner by hand.

#include "fixtures.h"

#include "../display-edition/station.h"

namespace mirelo::testing {

inline void makePartnersByHand(Lan& lan, InputStation& a, const std::string& aAddress, Station& d,
                               const std::string& dAddress)
{
    ASSERT_TRUE(a.start(lan.clock));
    ASSERT_TRUE(d.start(lan.clock));
    lan.clock.advance(5000);
    lan.clock.runUntilIdle();
    setMembers(d, {{aAddress, true}});
    d.w().MemberTable.makePartner(0);
    d.w().NMUDP2->setRemoteHost(aAddress);
    input::Tvesk2e& w = a.w();
    w.CheckBox6->setChecked(true);
    setMemberSlots([&w](int k) -> lan::MemberSlotView& { return w.MemberSlots[static_cast<std::size_t>(k)]; },
                   {{dAddress, true}});
    w.MemberTable.makePartner(0);
}

} // namespace mirelo::testing
