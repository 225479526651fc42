#pragma once
// A program's place on the LAN: its sockets (one per role of its edition's
// port plan), the member table with the partner, the comm cipher's state
// and the collector of remote-settings batches. The receivers live here:
// each handler is handed the bytes its port's limits let through, and the
// form learns what arrived through typed events, never by reading a
// socket. The form holds the station and tells it, through a StationView,
// what its controls say.
//
// The rule for which peer may change this PC (move the own address, pair
// with it, send it settings) is the station's, once for every edition.

#include "suite/lan/edit_commands.h"
#include "suite/lan/member_table.h"
#include "suite/lan/membership_decisions.h"
#include "suite/lan/monitor_texts.h"
#include "suite/lan/partner_intervention.h"
#include "suite/lan/peer_changes.h"
#include "suite/lan/port_plan.h"
#include "platform/net/udp_socket.h"
#include "platform/sys/host_info.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mirelo::lan {

// One slot of the member table as an edition keeps it (controls in the
// display edition, plain fields in a test).
class MemberSlotView {
public:
    virtual ~MemberSlotView() = default;
    virtual bool isMember() const = 0;
    virtual std::string addressText() const = 0;
    virtual std::string nameText() const = 0;
    virtual void setMember(bool on) = 0;
    virtual void setAddressText(const std::string& text) = 0;
    virtual void setNameText(const std::string& text) = 0;
    virtual void showAsPartner(bool on) = 0;
};

// The remote networks searched besides the own one.
struct RemoteNetworks {
    bool search = false;  // "下のネットワークアドレスも探す"
    bool direct = false;  // the addresses themselves, not their broadcasts
    bool checkAddresses = false; // a bad address is told before any search
    std::vector<std::string> addresses; // three boxes, empty ones included
};

// What the station reads of the form and the few things it sets there.
class StationView {
public:
    virtual ~StationView() = default;
    virtual std::string ownAddress() const = 0;
    virtual void setOwnAddress(const std::string& address) = 0;
    virtual std::string ownName() const = 0;
    virtual bool fixedPartner() const = 0; // "ﾊﾟｰﾄﾅｰ固定"
    virtual bool fixedMember() const = 0;  // the table held against searches
    virtual bool lanInput() const = 0;     // input goes to the LAN
    virtual bool sendToAll() const = 0;    // to the whole channel
    virtual bool cipherOn() const = 0;
    virtual bool timePrefixOn() const = 0;
    virtual bool memberMonitorOn() const = 0;
    // A caption line as it goes out (time prefix on, not enciphered), for
    // the liaison window's copy to the channel while the form wants one.
    virtual void copyToLiaison(const std::string& line) = 0;
    virtual RemoteNetworks remoteNetworks() const = 0;
    virtual int channel() const = 0; // index, never negative
    virtual MemberSlotView& memberSlot(int k) = 0;
    // The PC's global address while the edition talks across the internet:
    // an answer may move the own address there too. Empty: none.
    virtual std::string globalOwnAddress() const { return {}; }
};

// The steps of the member search that an edition may show as they happen.
enum class SearchTrace {
    Sent,              // a request to one address
    AnswerHeard,       // anything the answer port read
    AnswerRegistered,  // a new member answered us, was registered and answered
    AnswerKnownAsked,  // a member held already asked on the answer port: answered
    AnswerKnown,       // a member held already answered: nothing sent
    RequestHeard,      // anything the search port read
    RequestRegistered, // a new member asked, was registered and answered
    RequestKnownAsked, // a member held already asked again: answered
    RequestFull,       // a new asker met a full table: told so
};

// The steps of pairing that an edition may show as they happen.
enum class PairingTrace {
    Heard,             // anything the pairing port read
    Requested,         // the request button's PartnerRequest to a slot
    Dropped,           // the partner button's PartnerCancel to a slot
    Accepted,          // the PartnerAccept to a slot that asked
    FormerTold,        // the former partner's PartnerCancel
    FormerUnreachable, // the former partner's slot holds no address: nothing sent
};

// The steps of leaving a group that an edition may show.
enum class LeaveTrace {
    Sent,  // the notice about to go to the members (whether there are any)
    Heard, // a notice that names its real sender
};

// What arrived, in the form's terms.
class StationEvents {
public:
    virtual ~StationEvents() = default;
    // A caption line as deciphered and cleaned, its time prefix still on.
    virtual void captionLine(const std::string& fromAddress, const std::string& text) = 0;
    virtual void editCommand(const std::string& fromAddress, EditCommandKind command) = 0;
    // A text of the partner's monitor (never a settings line).
    virtual void monitorText(MonitorTextKind kind, const std::string& text) = 0;
    // A member's monitor text for the row of slot (0-based).
    virtual void memberMonitorText(int slot, const std::string& text) = 0;
    virtual void rewrite(const std::string& fromAddress, const std::string& text) = 0;
    // A whole settings batch from a peer the partner rule lets through.
    virtual void remoteBatch(std::vector<std::string> lines) = 0;
    // The partner asked for this PC's settings ("$send$").
    virtual void settingsRequested() {}
    // Where the plan reads them: the partner's intervention, and its
    // acknowledgement of one of ours.
    virtual void partnerIntervention(PartnerIntervention) {}
    virtual void interventionDone() {}
    virtual void partnerChanged() = 0;
    virtual void warning(const std::string& text) = 0;
    // A line of the explanation page.
    virtual void logLine(const std::string& tag, const std::string& text) = 0;
    // An exception a handler let out.
    virtual void datagramFailed(std::exception_ptr failure) = 0;

    // ---- the member search as it goes; an edition that shows nothing of
    // it leaves these alone.
    // address: where a reply or request went (empty for what was heard);
    // text: the datagram sent or read, as it travels.
    virtual void searchTraffic(SearchTrace, const std::string& /*address*/, const std::string& /*text*/) {}
    // A GroupFullAnswer arrived (before its notice).
    virtual void groupFullReceived() {}
    // The search port read a request (whatever it says), as received.
    virtual void searchRequestHeard(const std::string& /*text*/) {}
    // Once for every datagram of the search port, dropped ones too: the
    // third field of a request from a member held already (whether it is
    // answered or not), else empty.
    virtual void memberRequestKind(const std::string& /*kind*/) {}
    // The pairing as it goes. slot: the slot (0-based) a message went to,
    // -1 for what was heard and for an unreachable former partner; text:
    // the datagram sent or read, as it travels (empty when nothing went).
    virtual void pairingTraffic(PairingTrace, int /*slot*/, const std::string& /*text*/) {}
    // The leave notices: text as sent, or as read.
    virtual void leaveTraffic(LeaveTrace, const std::string& /*text*/) {}
    // A leave notice freed the slot (0-based).
    virtual void memberLeft(int /*slot*/) {}
};

// A member table slot reached through the view.
struct StationSlot {
    StationView* view = nullptr;
    int k = 0;
    MemberSlotView& s() const { return view->memberSlot(k); }
    bool isMember() const { return s().isMember(); }
    std::string addressText() const { return s().addressText(); }
    std::string nameText() const { return s().nameText(); }
    void setMember(bool on) { s().setMember(on); }
    void setAddressText(const std::string& t) { s().setAddressText(t); }
    void setNameText(const std::string& t) { s().setNameText(t); }
    void showAsPartner(bool on) { s().showAsPartner(on); }
};
using StationMemberTable = MemberTable<StationSlot>;

class Station {
public:
    using Handler = std::function<void(const std::string& text, const std::string& fromAddress)>;

    Station(net::DatagramNetwork& network, sys::HostInfo& host, const PortPlan& plan, StationView& view,
            StationEvents& events);
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    const PortPlan& plan() const { return plan_; }
    StationMemberTable& members() { return members_; }
    const StationMemberTable& members() const { return members_; }

    // ---- sockets
    // A socket of the role at its port on the current channel. The station
    // keeps it; a handler given here sees each datagram within the role's
    // limits, deciphered by the role's cipher rule. A taken port is logged,
    // and the socket still sends.
    net::UdpSocket& open(PortRole role, Handler handler = nullptr);
    // The socket of the role, or null while none is open.
    net::UdpSocket* socket(PortRole role) const;
    // The seam for a socket that serves two roles in turn: it moves to the
    // new role's port on the current channel and its handler follows.
    void changeRole(net::UdpSocket& socket, PortRole to);
    // Every moving socket to its port on the channel, in the plan's order;
    // a socket named as staying keeps its ports.
    void moveToChannel(int channelIndex, const net::UdpSocket* stays = nullptr);
    // The channel the moving sockets are on: the first (0) until a move.
    // A channel change runs only when the channel asked for is another.
    int currentChannel() const { return channel_; }

    // ---- sending
    void sendToMembers(PortRole role, const std::string& datagram);
    // To one address, whatever the member table says of it (a forward to
    // a chosen slot).
    void sendToAddress(PortRole role, const std::string& address, const std::string& datagram);
    // To the member of one slot (1 to 8) only, while its check is on.
    void sendToSlot(PortRole role, int slot, const std::string& datagram);
    // To the broadcast of the own network (broadcast.h: the classful
    // address, and the own interface's when it differs); the classful
    // address, or empty when nothing was sent (a bad own address is told,
    // and so is a broadcast that no address took).
    std::string broadcastToChannel(PortRole role, const std::string& datagram);
    // A committed caption line: the time prefix, the liaison copy, then to
    // the members or the whole channel. The classful address when it went
    // to the whole channel, else empty.
    std::string sendCaptionLine(const std::string& line, int inputStartMsSinceMidnight);
    // An edit command as the form sends it: nothing while input does not go
    // to the LAN, to the whole channel while it goes to all, else to the
    // members one by one. True when it went to the members (the whole
    // channel includes this PC's other program; the members do not).
    bool sendEditCommand(const std::string& command);
    // The undo of the newest line, to the whole channel (the line went to
    // every display there), and like every edit command only while input
    // goes to the LAN: otherwise the channel would lose its newest line,
    // most likely someone else's, for a line this PC never sent. The
    // classful address it went to, or empty when nothing went.
    std::string sendUndo();
    // To the partner's monitor port; nothing before the first pairing.
    void sendToPartnerMonitor(const std::string& text);
    // A copy for the other program on this PC: to 127.0.0.1 at the role's
    // dual-start port, through the role's socket, whose remote host and
    // port are put back afterwards.
    void relayToDualStart(PortRole role, const std::string& datagram);

    // ---- cipher
    void setPassPhrase(const std::string& phrase);
    const std::string& passPhrase() const { return passPhrase_; }
    int keyOffset() const { return keyOffset_; }
    std::string encipher(const std::string& plain) const;
    std::string decipher(const std::string& received) const;
    std::string encipherIfOn(const std::string& text) const;

    // ---- membership
    // The own network (or, given, the edition's search in its place),
    // then the remote networks.
    void searchMembers(const std::function<void()>& searchOwnNetwork = nullptr);
    void searchFrom(const std::string& address); // by broadcast
    void searchAt(const std::string& address);   // that address only
    // A DirectSearchRequest to the address on the answer port (a step of
    // an address sweep); the text sent.
    std::string sendDirectSearchRequest(const std::string& target);
    void sendPartnerRequest(int slot);
    int cancelPartner();
    // The user's "パートナー" button of a slot.
    void dropPartnerSlot(int slot);
    // The request button "なってよ！" of a slot (0-based): nothing while the
    // partner is held ("ﾊﾟｰﾄﾅｰ固定") or the slot is no member. The present
    // partner is told first; the slot becomes the partner when its accept
    // comes, and a slot whose address is no address is sent nothing.
    void requestButton(int slot);
    // The partner button "パートナー" of a slot: nothing while the partner
    // is held. The captions keep the mark until the partner's own cancel.
    void partnerButton(int slot);
    void sendLeave();
    // Set once a group-full notice was shown since the last search.
    bool groupFullNoticeShown = false;

    // ---- the peer rule
    // Whether a settings batch from the address may change this PC: the
    // partner's, or on the dual-start channel the other program's here.
    bool acceptsRemoteSettingsFrom(const std::string& address) const;
    // Whether a datagram of a kind that moves or sizes a window or
    // overwrites another's work (slide pages, telop batches, ruby ...) may
    // act here: the member rule of peer_rules.h over this station's slots,
    // own addresses and send-to-all mode.
    bool acceptsWindowChangesFrom(const std::string& address) const;
    // A monitor-port settings line (a header, "$set$...", "$end$" or a
    // settings request) from a peer.
    void receiveRemoteSettings(const std::string& text, const std::string& fromAddress);
    // Held while a peer's batch (settings, karaoke, remote commands) is
    // carried out, by the station around each batch it delivers and by a
    // receiver that carries out a peer's change of its own: the notices it
    // raises go to the explanation page (peer_changes.h).
    PeerChanges peerChanges;
    // The lines of the batch under way, without their "$set$".
    const std::vector<std::string>& pendingBatch() const { return batch_; }
    void dropPendingBatch() { batch_.clear(); }

private:
    struct Open {
        std::unique_ptr<net::UdpSocket> socket;
        PortRole role;
        Handler handler;
    };
    Open* entryOf(const net::UdpSocket& socket);
    void deliver(Open& entry, int byteCount, const std::string& from);
    std::string pairingMessage(int slot, std::string_view kind, std::string_view direction) const;
    void logBadPeerAddress(const std::string& address);
    // A membership message the plan drops for holding more, or longer,
    // fields than its receivers keep.
    bool overflowDropped(const std::string& text) const;
    // What the membership receivers decide from.
    MembershipState membershipState() const;
    // A SearchAnswer to the member in slot; the text sent.
    std::string answerSlot(int slot);
    void send(PortRole role, const std::string& to, const std::string& datagram);
    // As send; false with the network's reason when the datagram did not
    // leave (no route to a broadcast address, say).
    bool sendChecked(PortRole role, const std::string& to, const std::string& datagram, std::string* error);
    // To every address of a broadcast toward the network of address;
    // whether one of them took it. A failure is told once per cause: on
    // the explanation page, and in a box when nothing went out at all.
    bool broadcastFrom(PortRole role, const std::string& address, const std::string& datagram);
    void tellSendFailures(const std::vector<std::string>& causes, bool nothingSent);

    void onText(const std::string& text, const std::string& from);
    void onMonitor(const std::string& text, const std::string& from);
    void onRewrite(const std::string& text, const std::string& from);
    void onAnswer(const std::string& text, const std::string& from);
    void onPairing(const std::string& text, const std::string& from);
    void onMemberMonitor(const std::string& text, const std::string& from);
    void onSearch(const std::string& text, const std::string& from);
    void onEditCommand(const std::string& text, const std::string& from);
    void onLeave(const std::string& text, const std::string& from);

    net::DatagramNetwork& network_;
    sys::HostInfo& host_;
    const PortPlan& plan_;
    int channel_ = 0;
    StationView& view_;
    StationEvents& events_;
    StationMemberTable members_;
    std::vector<std::unique_ptr<Open>> open_;
    std::string passPhrase_;
    int keyOffset_ = 0;
    std::vector<std::string> batch_;
    // The members' scroll-boost batches under way, by sender; bounded in
    // senders and lines (a longer one is refused at its end).
    struct BoostBatch {
        std::string sender;
        std::vector<std::string> lines;
        bool overflowed = false;
    };
    std::vector<BoostBatch> boostBatches_;
    void receiveMemberBoost(const std::string& text, const std::string& fromAddress);
    // The send failures told so far: each cause once, however often it
    // comes back (a subnetted LAN refuses its classful broadcast every
    // time). Bounded, the causes being the system's texts.
    std::set<std::string> toldSendFailures_;
};

// A settings batch that never closes stops growing here.
inline constexpr std::size_t kMaxBatchLines = 2048;

} // namespace mirelo::lan
