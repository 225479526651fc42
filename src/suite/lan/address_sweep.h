#pragma once
// The address sweep ("ＩＰアドレスを教える"): a DirectSearchRequest to every
// host number 1 to 254 of the own network, one a step, so that a PC whose
// address read failed learns it from the request and both enter each other.
// The rule of one step is a pure function; AddressSweep is the state a
// form's timer steps.

#include <string>
#include <string_view>

namespace mirelo::lan {

// One step every kSweepIntervalMs while the sweep runs.
inline constexpr int kSweepIntervalMs = 30;
// The step at which the sweep ends, after host number 254.
inline constexpr int kSweepEnd = 255;

// The own address cut before its third "." ("192.168.1.20" gives
// "192.168.1"); the whole text when it has fewer.
std::string sweepPrefixOf(std::string_view ownAddress);
// The first three characters of the own address.
std::string sweepHeadOf(std::string_view ownAddress);

struct SweepStep {
    int count = 0;      // the count after the step; 0 once the sweep ended
    bool ended = false; // the timer stops
    std::string target; // prefix "." count, while not ended
    bool send = false;  // false for the own address
};

// From the count before the step: the count goes up by one; at kSweepEnd,
// or with a loopback head "127", the sweep ends; the own address is asked
// nothing.
SweepStep nextSweepStep(int count, std::string_view prefix, std::string_view head, std::string_view ownAddress);

class AddressSweep {
public:
    // A new prefix and head from the own address; a running count goes on.
    void start(std::string_view ownAddress)
    {
        prefix = sweepPrefixOf(ownAddress);
        head = sweepHeadOf(ownAddress);
    }
    SweepStep step(std::string_view ownAddress)
    {
        SweepStep s = nextSweepStep(count, prefix, head, ownAddress);
        count = s.count;
        return s;
    }

    std::string prefix; // SweepPrefix
    std::string head;   // SweepHead
    int count = 0;      // SweepCount: 0 idle, then the host number
};

} // namespace mirelo::lan
