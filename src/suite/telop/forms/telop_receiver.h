#pragma once
// The telop port's receiver: a block moves, sizes, raises and focuses the
// window, so only the peers the station lets change windows here are
// heard; their lines are collected up to "$end$" and the block applied.

#include "suite/lan/station.h"
#include "suite/telop/forms/telop_flow.h"

#include <functional>

namespace mirelo::telop {

class TelopReceiver {
public:
    // keys: the edition's settings key table, whose rows bound the numbers;
    // desktop: the screens' area the geometry keys are held to.
    TelopReceiver(const lan::Station& station, TelopFlow& flow, const TelopControls& controls,
                  const settings::KeyTable& keys, std::function<settings::ScreenArea()> desktop);

    // A datagram of the telop port, deciphered by the station.
    void receive(const Bytes& received, const Bytes& fromAddress);
    // The collected lines applied (at "$end$"), then dropped.
    void applyReceived(const std::vector<Bytes>& block);
    const std::vector<Bytes>& pending() const { return collector_.pending(); }

private:
    const lan::Station& station_;
    TelopFlow& flow_;
    TelopControls c_;
    const settings::KeyTable& keys_;
    std::function<settings::ScreenArea()> desktop_;
    TelopCollector collector_;
};

} // namespace mirelo::telop
