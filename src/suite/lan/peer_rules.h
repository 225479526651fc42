#pragma once
// Who may make this PC do what: through the membership messages (search,
// answer, pairing, leave), and on the dual-start channel at all. One rule
// for every edition, so that all of them answer peers the same way. Each
// receiver asks these before it changes anything; what it logs when they
// say no is its own.

#include "suite/lan/port_plan.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

// A membership message names its sender in its first field, and that
// address is what a receiver registers, answers, pairs with or drops. It is
// taken only when it is the address the datagram really came from: a
// forged one would let any host on the channel point our captions at a
// third PC, or take a member out of our table.
bool namesItsRealSender(std::string_view namedSender, std::string_view datagramSender);

// An answer names the address its sender reached this PC at, and the own
// address follows it. It may move only to another of this PC's own
// interface addresses: every broadcast and every message we send is
// derived from the own address, and nobody outside may point it elsewhere.
bool mayMoveOwnAddressTo(std::string_view proposed, std::string_view current,
                         const std::vector<std::string>& ownInterfaceAddresses);

// The dual-start channel carries what the input edition on this PC sends
// and relays to a display edition started beside it: a socket of a role
// listening at the role's dual-start port takes datagrams from this PC's
// loopback address only. No edition's own channels reach those ports.
bool mayReachDualStartPort(PortRole role, int localPort, std::string_view datagramSender);

// Kinds that move, size or raise a window or overwrite another's work
// (palette lines and slot updates, telop batches, cues, pre-roll feeds,
// corrections, ruby, slide pages) act only when their real sender is one
// of ours: an address in one of the eight member slots, checked or not,
// one of this PC's own interface addresses, or 127.0.0.1. In send-to-all
// mode the team is the whole classful network of the own address, so any
// unicast address of it counts too; a broadcast address never does.
bool mayChangeWindows(std::string_view sender, bool inMemberSlot, std::string_view ownAddress,
                      const std::vector<std::string>& ownInterfaceAddresses, bool sendToAll);

// Beside it, for a program that copies what it sends to a display edition
// started on this PC: while it does, what comes from 127.0.0.1 is that
// program's traffic or our own copy come back, never a peer's, and its
// receivers drop it before any other rule.
bool isCopyFromThisPc(std::string_view sender, bool copyingToThisPc);

} // namespace mirelo::lan
