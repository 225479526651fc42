#pragma once
// What the targets that play other hosts on a simulated channel share: the
// two hosts that send the inputs to the program under test, the membership
// messages they start from, and what one datagram may cost a receiver.

#include "platform/text/cp932.h"

#include "../fixtures/simulated_lan.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace mirelo::testing {

[[noreturn]] inline void fuzzFail(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

// Two hosts beside the program's own (at kProgramAddress): X, and Y for
// the messages that must come from someone else than a member.
struct FuzzPeers {
    static constexpr const char* kProgramAddress = "192.168.1.10";
    static constexpr const char* kAddresses[2] = {"192.168.1.99", "192.168.1.98"};

    std::unique_ptr<net::PortBinding> hosts[2];

    FuzzPeers(Lan& lan, const char* target)
    {
        std::string error;
        hosts[0] = lan.lan.addHost("X", {std::string(kAddresses[0]) + "/24"}).bindAny(&error);
        hosts[1] = lan.lan.addHost("Y", {std::string(kAddresses[1]) + "/24"}).bindAny(&error);
        if (!hosts[0] || !hosts[1])
            fuzzFail(target, "no peer socket");
    }

    // From X (0) or Y (1) to the program; it arrives when the clock runs.
    void send(int which, int port, const std::string& bytes)
    {
        std::string error;
        hosts[which & 1]->sendTo(kProgramAddress, port, bytes, &error);
    }
};

// What one datagram may make a receiver do: at most two answers or
// accepts, a cancel, and whatever a user action before it sends (a leave
// notice to eight members, a search); one log line at most.
inline constexpr std::size_t kMaxSentPerInput = 16;

inline void checkDatagramCost(const char* target, std::size_t sent, std::size_t logLines)
{
    if (sent > kMaxSentPerInput)
        fuzzFail(target, "one datagram made too many sends");
    if (logLines > 1)
        fuzzFail(target, "one datagram made more than one log line");
}

enum class MembershipPort { Search, Answer, Pairing, Leave };

struct MembershipSeed {
    MembershipPort port;
    bool fromY;
    std::string text;
};

// Well-formed messages of each kind from X and Y to the program, and the
// shapes that went wrong once: a name over the limit, leading zeros, empty
// and surplus fields, line breaks in the fields the log shows.
inline std::vector<MembershipSeed> membershipSeeds()
{
    using P = MembershipPort;
    const std::string x = FuzzPeers::kAddresses[0], y = FuzzPeers::kAddresses[1], a = FuzzPeers::kProgramAddress;
    const std::string leave = text::sj("離脱");
    return {
        {P::Search, false, x + ",X,Req,1"},
        {P::Search, true, y + ",Y,Req"},
        {P::Search, false, x + ",X,Req,2"},
        {P::Answer, false, x + "," + a + ",X,Ans"},
        {P::Answer, true, y + ",10.0.0.5,Y,Ans,1"},
        {P::Answer, false, x + "," + a + ",X,Ful"},
        {P::Answer, false, x + "," + a + ",X,Req,1"},
        {P::Pairing, false, x + "," + a + ",X,Req-Partner,Req"},
        {P::Pairing, true, y + "," + a + ",Y,Req-Partner,Ans"},
        {P::Pairing, false, x + "," + a + ",X,Can-Partner,Ans"},
        {P::Pairing, true, x + "," + a + ",X,Can-Partner,Ans"},
        {P::Pairing, false, x + "," + a + ",X,Xyz-Partner,Req"},
        {P::Leave, false, x + ",X," + leave},
        {P::Leave, true, y + ",Y," + leave},
        {P::Search, false, x + "," + std::string(140, '\x82') + ",Req,1"},
        {P::Search, false, "0000000192.168.1.99,X,Req,1"},
        {P::Search, false, x + ",,,,,,,,,,,,,,,,,"},
        {P::Answer, false, std::string(255, ',')},
        {P::Search, false, "192.168\r\n.1.99\r,X,Req,1"},
        {P::Answer, false, x + "," + a + ",X\r\nfake line\r,Ful"},
    };
}

} // namespace mirelo::testing
