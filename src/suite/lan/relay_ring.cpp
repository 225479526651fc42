/*
 * Works out, from a PC's place in the ring and one message, its new place and the texts to send,
 * without sending anything itself. A newcomer enters at place 1 and the PCs already there move up
 * in a chain, each "new" sent on reaching the PC at the place it names; a "reave" closes the gap
 * the same way. decideRelay changes a copy, so the caller has to keep the decision's ring for the
 * next message.
 */
#include "suite/lan/relay_ring.h"

#include "suite/lan/pre_roll_cue.h"

namespace mirelo::lan {

namespace {

std::string positions(const RelayRing& r) { return "," + std::to_string(r.position) + "," + std::to_string(r.next); }

// Pushed out of a full ring: the turn passed on, the leave as the last PC.
void pushOut(RelayDecision& d)
{
    d.pushedOut = true;
    d.ring.position = kRelayPushedOut;
    if (d.ring.turn)
        d.sends.push_back("next" + positions(d.ring));
    d.sends.push_back("reave_last" + positions(d.ring));
}

void onNew(RelayDecision& d, const RelayMessage& m)
{
    RelayRing& r = d.ring;
    if (r.position >= kRelayPushedOut)
        return;
    if (r.position == 1 && r.next == 1) {
        // Joined and met nobody yet.
        if (m.a == 1 && m.b == 1) {
            // The PC already waiting moves up to 2. Its "new,2,1" brings the newcomer, still at 1
            // and 1, into the branch below, which sets its next to 2.
            r.position = 2;
            d.sends.push_back(relayText("new", 2, 1));
        } else {
            r.next = 2;
        }
        return;
    }
    // Only the PC whose place was just taken moves. When a third PC joins two, its "new,1,1" turns
    // places 1,2 into 2,3, and the "new,2,3" sent from there moves the last PC from 2 to 3.
    if (m.a != r.position)
        return;
    if (r.position + 1 >= kRelayPushedOut) {
        pushOut(d);
        return;
    }
    ++r.position;
    // The last PC keeps next at 1 and sends nothing, which ends the chain.
    if (r.next != 1) {
        ++r.next;
        d.sends.push_back("new" + positions(r));
    }
}

void onReave(RelayDecision& d, const RelayMessage& m)
{
    RelayRing& r = d.ring;
    if (m.b != r.position || r.position <= 1)
        return;
    if (r.next == 1) {
        --r.position;
        return;
    }
    // The old places go out before the step down, so that the follower finds its own place in b.
    // When the first of three leaves with "reave,1,2", the second sends "reave,2,3" and becomes 1,
    // and the third becomes 2.
    d.sends.push_back("reave" + positions(r));
    --r.position;
    --r.next;
}

} // namespace

std::optional<RelayMessage> parseRelayMessage(std::string_view text)
{
    std::string_view fields[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',');
        fields[i] = text.substr(0, comma);
        if (comma == std::string_view::npos) {
            if (i < 2)
                return std::nullopt;
            break;
        }
        text.remove_prefix(comma + 1);
    }
    const std::optional<int> a = decimalInteger(fields[1]);
    const std::optional<int> b = decimalInteger(fields[2]);
    if (!a || !b)
        return std::nullopt;
    return RelayMessage{std::string(fields[0]), *a, *b};
}

std::string relayText(std::string_view kind, int a, int b)
{
    return std::string(kind) + "," + std::to_string(a) + "," + std::to_string(b);
}

RelayDecision decideRelay(const RelayRing& ring, const RelayMessage& m)
{
    RelayDecision d;
    d.ring = ring;
    RelayRing& r = d.ring;
    // Outside the ring nothing moves this PC.
    if (r.position < 1)
        return d;
    if (m.kind == "next") {
        if (m.b != r.position)
            return d;
        d.holder = r.position;
        d.takeTurn = true;
        r.turn = true;
        d.sends.push_back("next_ok" + positions(r));
        d.sends.push_back("next_next" + positions(r));
    } else if (m.kind == "next_next") {
        d.getReady = m.b == r.position;
    } else if (m.kind == "next_ok") {
        d.holder = m.a;
        // The turn is held until the follower confirms it, so a "next" that gets lost leaves the
        // turn here.
        if (r.turn && m.a == r.next) {
            r.turn = false;
            d.giveUpTurn = true;
        }
    } else if (m.kind == "new") {
        onNew(d, m);
    } else if (m.kind == "reave") {
        onReave(d, m);
    } else if (m.kind == "reave_last") {
        // The PC just before the one that left becomes the last.
        if (m.a == r.next)
            r.next = 1;
    }
    return d;
}

RelayRing joinedRing() { return {1, 1, true}; }

std::string joinText() { return relayText("new", 1, 1); }

std::vector<std::string> leaveTexts(const RelayRing& ring)
{
    std::vector<std::string> out;
    if (ring.turn)
        out.push_back("next" + positions(ring));
    out.push_back((ring.next == 1 ? "reave_last" : "reave") + positions(ring));
    return out;
}

std::optional<std::string> passTurnText(const RelayRing& ring)
{
    if (!ring.turn)
        return std::nullopt;
    return "next" + positions(ring);
}

} // namespace mirelo::lan
