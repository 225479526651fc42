#pragma once
// The relay ring of the older generation's relay input: PCs that take turns
// at committing what they typed ahead. Each PC knows its own place in the
// ring and the place of the PC after it; messages on the relay port, three
// ","-fields "kind,a,b" with a and b decimal, keep the places consistent
// as PCs join and leave and carry the turn round. Pure rules: the window
// runs the actions and sends the texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::lan {

struct RelayMessage {
    std::string kind; // "new", "next", "next_ok", "next_next", "reave", "reave_last"
    int a = 0;
    int b = 0;
    bool operator==(const RelayMessage&) const = default;
};

// The first three ","-fields (more are ignored); nothing when a field is
// missing or a or b is no decimal integer of 32 bits.
std::optional<RelayMessage> parseRelayMessage(std::string_view text);
// kind + "," + a + "," + b.
std::string relayText(std::string_view kind, int a, int b);

// A ring holds nine PCs; the PC that would take the tenth place is pushed
// out and keeps that place until its user leaves and joins again.
inline constexpr int kRelayRingSize = 9;
inline constexpr int kRelayPushedOut = kRelayRingSize + 1;

struct RelayRing {
    int position = 0; // 1 for the first, 0 outside the ring
    int next = 0;     // the PC after this one; 1 when this one is the last
    bool turn = false;
    bool operator==(const RelayRing&) const = default;
};

// What one relay message makes this PC do.
struct RelayDecision {
    RelayRing ring;
    // The turn came: commit the input part as a line (when it is not
    // empty), empty it, tell the partner, the input part red, the panels
    // back to the button face.
    bool takeTurn = false;
    // This PC comes next: the input panels red.
    bool getReady = false;
    // The follower took the turn: the input part back to its own colour.
    bool giveUpTurn = false;
    // The position of the PC holding the turn, for the "ワ" button.
    std::optional<int> holder;
    // This PC was pushed out of a full ring: tell the user.
    bool pushedOut = false;
    // The relay messages to send to every member, in order.
    std::vector<std::string> sends;
};

// The ring after the message and what to do. A "new" that would push a PC
// to the tenth place pushes it out, whether it is the last or not (two PCs
// with equal places would otherwise push each other up without end); a
// PC already pushed out takes no place from a "new"; a "reave" never takes
// a place below 1.
RelayDecision decideRelay(const RelayRing& ring, const RelayMessage& message);

// Joining: the first place with the turn, alone; the text to send.
RelayRing joinedRing();
std::string joinText();
// Leaving: the turn passed on first while it is held, then the leave
// ("reave_last" from the last PC); the ring is empty after them.
std::vector<std::string> leaveTexts(const RelayRing& ring);
// The turn passed on by a key of the holder: "next,p,n", nothing without
// the turn.
std::optional<std::string> passTurnText(const RelayRing& ring);

} // namespace mirelo::lan
