#include "suite/lan/station.h"

#include "suite/lan/broadcast.h"
#include "suite/lan/comm_cipher.h"
#include "suite/lan/ip_address.h"
#include "suite/lan/membership_messages.h"
#include "suite/lan/peer_rules.h"
#include "suite/lan/receive_limits.h"
#include "suite/lan/text_line.h"
#include "suite/settings/remote_batch.h"
#include "suite/settings/setting_line.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <utility>

namespace mirelo::lan {

using text::sj;

namespace {

const char* const kOrdinals[3] = {"１番目", "２番目", "３番目"};

// Whether every receiver of the role takes the datagram whole; when not,
// nothing goes and the user is told: better that than the members silently
// keeping an old text. What a peer made this PC send (a relay) is told on
// the explanation page only, never in a box.
enum class Tell { Box, PageOnly };
bool fitsReceiversOrTell(StationEvents& events, PortRole role, const std::string& datagram, Tell tell = Tell::Box)
{
    if (fitsReceivers(role, datagram))
        return true;
    if (tell == Tell::Box)
        events.warning(tooLongToSendMessage());
    events.logLine(sj("送信中止："), tooLongToSendMessage());
    return false;
}

// The gate of the texts that act on the screen (caption lines, edit
// commands): only while input goes to the LAN, and in send-to-all mode
// never from a sender that reads as a broadcast address.
bool passesLanGate(const StationView& view, const std::string& fromAddress)
{
    if (!view.lanInput())
        return false;
    return !(view.sendToAll() && IsUnicastAddress(fromAddress) == 0);
}

} // namespace

Station::Station(net::DatagramNetwork& network, sys::HostInfo& host, const PortPlan& plan, StationView& view,
                 StationEvents& events)
    : network_(network), host_(host), plan_(plan), view_(view), events_(events)
{
    for (int k = 0; k < kMemberSlotCount; ++k)
        members_[static_cast<std::size_t>(k)] = StationSlot{&view_, k};
}

// ---- sockets

net::UdpSocket& Station::open(PortRole role, Handler handler)
{
    if (!handler) {
        using Member = void (Station::*)(const std::string&, const std::string&);
        static const std::map<PortRole, Member> builtIn = {
            {PortRole::Text, &Station::onText},
            {PortRole::Monitor, &Station::onMonitor},
            {PortRole::Rewrite, &Station::onRewrite},
            {PortRole::Answer, &Station::onAnswer},
            {PortRole::Pairing, &Station::onPairing},
            {PortRole::MemberMonitor, &Station::onMemberMonitor},
            {PortRole::Search, &Station::onSearch},
            {PortRole::EditCommand, &Station::onEditCommand},
            {PortRole::Leave, &Station::onLeave},
        };
        if (const auto it = builtIn.find(role); it != builtIn.end())
            handler = [this, m = it->second](const std::string& t, const std::string& f) { (this->*m)(t, f); };
    }
    const int port = plan_.portFor(role, view_.channel());
    auto entry = std::make_unique<Open>(Open{std::make_unique<net::UdpSocket>(network_, port), role, std::move(handler)});
    net::UdpSocket& socket = *entry->socket;
    socket.setRemotePort(port);
    Open* e = entry.get();
    socket.OnDataReceived = [this, e](int count, const std::string& from, int) {
        try {
            deliver(*e, count, from);
        } catch (...) {
            events_.datagramFailed(std::current_exception());
        }
    };
    socket.OnBindError = [this](int taken, const std::string&) {
        events_.logLine(sj("ポート使用中："), text::intToStr(taken));
    };
    open_.push_back(std::move(entry));
    socket.open();
    return socket;
}

void Station::deliver(Open& entry, int byteCount, const std::string& from)
{
    if (!entry.handler)
        return;
    const PortSpec* spec = plan_.find(entry.role);
    const int dropAt = spec ? spec->dropAt : 1024;
    const int readSize = spec ? spec->readSize : 1024;
    // The dual-start channel is the other program on this PC, and nobody
    // else: a host of the LAN must not write on the inputter's own screen.
    if (!mayReachDualStartPort(entry.role, entry.socket->LocalPort(), from))
        return;
    std::optional<std::string> text = net::readLimited(*entry.socket, byteCount, dropAt, readSize);
    if (!text) {
        // A search datagram too long to read still ends what the last one
        // said of its member.
        if (entry.role == PortRole::Search)
            events_.memberRequestKind({});
        return;
    }
    if (spec && spec->cipher && view_.cipherOn())
        *text = decipher(*text);
    entry.handler(*text, from);
}

net::UdpSocket* Station::socket(PortRole role) const
{
    for (const auto& e : open_)
        if (e->role == role)
            return e->socket.get();
    return nullptr;
}

Station::Open* Station::entryOf(const net::UdpSocket& socket)
{
    for (auto& e : open_)
        if (e->socket.get() == &socket)
            return e.get();
    return nullptr;
}

void Station::changeRole(net::UdpSocket& socket, PortRole to)
{
    Open* e = entryOf(socket);
    if (!e)
        return;
    e->role = to;
    const int port = plan_.portFor(to, view_.channel());
    socket.setLocalPort(port);
    socket.setRemotePort(port);
}

void Station::moveToChannel(int channelIndex, const net::UdpSocket* stays)
{
    channel_ = channelIndex;
    for (const PortSpec& spec : plan_.ports) {
        if (!spec.moves)
            continue;
        net::UdpSocket* s = socket(spec.role);
        if (!s || s == stays)
            continue;
        const int port = plan_.portFor(spec.role, channelIndex);
        s->setLocalPort(port);
        s->setRemotePort(port);
    }
}

// ---- sending

void Station::send(PortRole role, const std::string& to, const std::string& datagram)
{
    net::UdpSocket* s = socket(role);
    if (!s || !fitsReceiversOrTell(events_, role, datagram))
        return;
    s->setRemoteHost(to);
    s->SendBuffer(datagram);
}

bool Station::sendChecked(PortRole role, const std::string& to, const std::string& datagram, std::string* error)
{
    net::UdpSocket* s = socket(role);
    if (!s)
        return false;
    const int failuresBefore = s->sendFailures();
    s->setRemoteHost(to);
    s->SendBuffer(datagram);
    if (s->sendFailures() == failuresBefore)
        return true;
    if (error)
        *error = s->lastSendError();
    return false;
}

namespace {

// Causes are the system's texts; a handful per PC. The bound only keeps a
// failing network from growing the set without end.
constexpr std::size_t kMaxToldSendFailures = 64;

} // namespace

void Station::tellSendFailures(const std::vector<std::string>& causes, bool nothingSent)
{
    std::string box;
    for (const std::string& cause : causes) {
        if (toldSendFailures_.count(cause) || toldSendFailures_.size() >= kMaxToldSendFailures)
            continue;
        toldSendFailures_.insert(cause);
        events_.logLine(sj("送信失敗："), cause);
        box += "\n" + cause;
    }
    // One address of two refused (a subnetted LAN's classful broadcast)
    // while the other took it: the page says so, the search went out.
    if (nothingSent && !box.empty())
        events_.warning(sj("送信できませんでした。") + box);
}

bool Station::broadcastFrom(PortRole role, const std::string& address, const std::string& datagram)
{
    if (!socket(role))
        return false;
    bool sent = false;
    std::vector<std::string> causes;
    for (const std::string& to : broadcastAddresses(address, host_)) {
        std::string error;
        if (sendChecked(role, to, datagram, &error))
            sent = true;
        else
            causes.push_back(error);
    }
    tellSendFailures(causes, !sent);
    return sent;
}

void Station::sendToMembers(PortRole role, const std::string& datagram)
{
    // Told once, not once a member.
    if (!fitsReceiversOrTell(events_, role, datagram))
        return;
    for (const std::string& address : members_.memberAddresses())
        send(role, address, datagram);
}

void Station::sendToAddress(PortRole role, const std::string& address, const std::string& datagram)
{
    send(role, address, datagram);
}

void Station::sendToSlot(PortRole role, int slot, const std::string& datagram)
{
    if (slot < 1 || slot > kMemberSlotCount)
        return;
    const StationSlot& s = members_[static_cast<std::size_t>(slot - 1)];
    if (s.isMember())
        send(role, s.addressText(), datagram);
}

std::string Station::broadcastToChannel(PortRole role, const std::string& datagram)
{
    const std::string own = view_.ownAddress();
    if (CheckIpAddress(own) != 0) {
        events_.warning(sj("自分のＩＰアドレスが間違っています。"));
        return {};
    }
    // Nothing for a loopback own address.
    const std::string broadcast = classfulBroadcast(own);
    if (broadcast.empty() || !broadcastFrom(role, own, datagram))
        return {};
    return broadcast;
}

std::string Station::sendCaptionLine(const std::string& line, int inputStartMsSinceMidnight)
{
    const std::string l = view_.timePrefixOn() ? timePrefix(inputStartMsSinceMidnight) + line : line;
    view_.copyToLiaison(l);
    const std::string enciphered = encipherIfOn(l);
    if (view_.sendToAll())
        return broadcastToChannel(PortRole::Text, enciphered);
    sendToMembers(PortRole::Text, enciphered);
    return {};
}

bool Station::sendEditCommand(const std::string& command)
{
    if (!view_.lanInput())
        return false;
    if (view_.sendToAll()) {
        broadcastToChannel(PortRole::EditCommand, command);
        return false;
    }
    sendToMembers(PortRole::EditCommand, command);
    return true;
}

std::string Station::sendUndo()
{
    if (!view_.lanInput())
        return {};
    return broadcastToChannel(PortRole::EditCommand, editCommandText(EditCommandKind::Undo));
}

void Station::sendToPartnerMonitor(const std::string& text)
{
    // Pairing sets the monitor socket's remote host; until the first
    // pairing there is no partner to send to.
    net::UdpSocket* s = socket(PortRole::Monitor);
    if (!s || s->RemoteHost().empty())
        return;
    // Told on the explanation page only: a settings reply goes out on the
    // partner's request, and the typing monitor leaves a text too long for
    // it out before it gets here (the batches are checked whole before).
    const std::string datagram = encipherIfOn(text);
    if (fitsReceiversOrTell(events_, PortRole::Monitor, datagram, Tell::PageOnly))
        s->SendBuffer(datagram);
}

void Station::relayToDualStart(PortRole role, const std::string& datagram)
{
    // A datagram is never empty: a text that deciphered to nothing has
    // nothing to pass on.
    net::UdpSocket* s = socket(role);
    if (!s || datagram.empty() || !fitsReceiversOrTell(events_, role, datagram, Tell::PageOnly))
        return;
    const std::string host = s->RemoteHost();
    const int port = s->RemotePort();
    s->setRemoteHost("127.0.0.1");
    s->setRemotePort(dualStartPort(role));
    s->SendBuffer(datagram);
    s->setRemoteHost(host);
    s->setRemotePort(port);
}

// ---- cipher

void Station::setPassPhrase(const std::string& phrase)
{
    passPhrase_ = phrase;
    keyOffset_ = ComputeCommKeyOffset(phrase);
}

std::string Station::encipher(const std::string& plain) const
{
    return EncryptCommText(plain, plain.size(), passPhrase_, keyOffset_);
}

std::string Station::decipher(const std::string& received) const
{
    return DecryptCommText(received, received.size(), passPhrase_, keyOffset_);
}

std::string Station::encipherIfOn(const std::string& text) const
{
    return view_.cipherOn() ? encipher(text) : text;
}

// ---- membership

void Station::logBadPeerAddress(const std::string& address)
{
    events_.logLine(sj("不正ＩＰ受信："), loggablePeerText(address));
}

void Station::searchFrom(const std::string& address)
{
    if (CheckIpAddress(address) != 0) {
        events_.warning(sj("相手のＩＰアドレスが間違っています。"));
        return;
    }
    broadcastFrom(PortRole::Search, address,
                  buildSearchRequest(view_.ownAddress(), view_.ownName(), members_.InputGroup));
}

void Station::searchAt(const std::string& address)
{
    const std::string request = buildSearchRequest(view_.ownAddress(), view_.ownName(), members_.InputGroup);
    // A request the network refused is told, never shown as sent.
    std::string error;
    if (sendChecked(PortRole::Search, address, request, &error))
        events_.searchTraffic(SearchTrace::Sent, address, request);
    else if (socket(PortRole::Search))
        tellSendFailures({error}, true);
}

std::string Station::sendDirectSearchRequest(const std::string& target)
{
    const std::string request =
        directSearchRequest(view_.ownAddress(), target, view_.ownName(), members_.InputGroup);
    send(PortRole::Answer, target, request);
    return request;
}

void Station::searchMembers(const std::function<void()>& searchOwnNetwork)
{
    if (CheckIpAddress(view_.ownAddress()) != 0) {
        events_.warning(sj("自分のＩＰアドレスが間違っています。"));
        return;
    }
    // A new search may be answered "full" again, and that deserves a box.
    groupFullNoticeShown = false;
    if (searchOwnNetwork)
        searchOwnNetwork();
    else
        searchFrom(view_.ownAddress());
    const RemoteNetworks remote = view_.remoteNetworks();
    if (!remote.search)
        return;
    if (remote.checkAddresses) {
        for (std::size_t i = 0; i < remote.addresses.size() && i < 3; ++i) {
            const std::string& a = remote.addresses[i];
            if (!a.empty() && CheckIpAddress(a) != 0) {
                events_.warning(sj("「パートナー」ページの「遠隔地で使う」の\n") + sj(kOrdinals[i]) +
                                sj("のＩＰアドレスが間違っています。"));
                return;
            }
        }
    }
    for (const std::string& a : remote.addresses) {
        if (a.empty())
            continue;
        if (remote.direct)
            searchAt(a);
        else
            searchFrom(a);
    }
}

MembershipState Station::membershipState() const
{
    MembershipState state = membershipStateOf(members_);
    state.ownAddress = view_.ownAddress();
    state.fixedMembers = view_.fixedMember();
    state.fixedPartner = view_.fixedPartner();
    state.ownAddresses = host_.lookupAddresses().addresses;
    if (std::string global = view_.globalOwnAddress(); !global.empty())
        state.ownAddresses.push_back(std::move(global));
    return state;
}

std::string Station::answerSlot(int slot)
{
    const std::string to = members_[static_cast<std::size_t>(slot)].addressText();
    const std::string answer = buildSearchAnswer(view_.ownAddress(), to, view_.ownName());
    send(PortRole::Answer, to, answer);
    return answer;
}

namespace {

// A peer's text in a trace line: one datagram, one line.
std::string traced(const std::string& text) { return loggablePeerText(text); }

} // namespace

// Search port: a SearchRequest.
void Station::onSearch(const std::string& text, const std::string& fromAddress)
{
    if (overflowDropped(text)) {
        events_.memberRequestKind({});
        return;
    }
    const MembershipDecision d = decideSearchRequest(membershipState(), text, fromAddress);
    const bool known = d.action == MembershipAction::AnswerKnown || d.action == MembershipAction::KnownNoReply;
    events_.memberRequestKind(known ? d.kind : std::string());
    if (d.heard) {
        events_.searchTraffic(SearchTrace::RequestHeard, {}, traced(text));
        events_.searchRequestHeard(text);
    }
    switch (d.action) {
    case MembershipAction::LogBadAddress:
        logBadPeerAddress(d.logField);
        return;
    case MembershipAction::Register: {
        StationSlot& s = members_[static_cast<std::size_t>(d.slot)];
        s.setAddressText(d.sender);
        s.setNameText(d.name);
        s.setMember(true);
        events_.searchTraffic(SearchTrace::RequestRegistered, d.sender, answerSlot(d.slot));
        return;
    }
    case MembershipAction::AnswerKnown:
        events_.searchTraffic(SearchTrace::RequestKnownAsked, d.sender, answerSlot(d.slot));
        return;
    case MembershipAction::AnswerFull: {
        const std::string full = buildGroupFullAnswer(view_.ownAddress(), d.sender, view_.ownName());
        send(PortRole::Answer, d.sender, full);
        events_.searchTraffic(SearchTrace::RequestFull, d.sender, full);
        return;
    }
    default:
        return;
    }
}

// Answer port: SearchAnswer, GroupFullAnswer and the older generation's
// DirectSearchRequest.
void Station::onAnswer(const std::string& text, const std::string& fromAddress)
{
    if (overflowDropped(text))
        return;
    const MembershipDecision d = decideAnswer(membershipState(), text, fromAddress);
    if (d.heard)
        events_.searchTraffic(SearchTrace::AnswerHeard, {}, traced(text));
    // The address the peer reached us at becomes the own address.
    if (d.moveOwnAddressTo)
        view_.setOwnAddress(*d.moveOwnAddressTo);
    switch (d.action) {
    case MembershipAction::LogBadAddress:
        logBadPeerAddress(d.logField);
        return;
    case MembershipAction::GroupFull:
        events_.groupFullReceived();
        // Every full member answers the same search; one box says it, the
        // log keeps each answer.
        if (!groupFullNoticeShown) {
            groupFullNoticeShown = true;
            events_.warning(d.name + "(" + d.sender +
                            sj(")です。\n今この入力班は満員です。\nどうしてもこの班に入りたい時は、連絡してください。"));
        }
        events_.logLine(sj("満員通知受信："), loggablePeerText(text));
        return;
    case MembershipAction::Register: {
        StationSlot& s = members_[static_cast<std::size_t>(d.slot)];
        s.setAddressText(d.sender);
        s.setNameText(d.name);
        s.setMember(true);
        events_.searchTraffic(SearchTrace::AnswerRegistered, d.sender, answerSlot(d.slot));
        return;
    }
    case MembershipAction::AnswerKnown:
        events_.searchTraffic(SearchTrace::AnswerKnownAsked, d.sender, answerSlot(d.slot));
        return;
    case MembershipAction::KnownNoReply:
        events_.searchTraffic(SearchTrace::AnswerKnown, d.sender, {});
        return;
    default:
        return;
    }
}

bool Station::overflowDropped(const std::string& text) const
{
    return plan_.fieldOverflow == FieldOverflow::Drop && membershipFieldsOverflow(text);
}

std::string Station::pairingMessage(int slot, std::string_view kind, std::string_view direction) const
{
    return buildPairingMessage(view_.ownAddress(), members_[static_cast<std::size_t>(slot)].addressText(),
                               view_.ownName(), kind, direction);
}

void Station::sendPartnerRequest(int slot)
{
    send(PortRole::Pairing, members_[static_cast<std::size_t>(slot)].addressText(),
         pairingMessage(slot, kReqPartner, kPairReq));
}

int Station::cancelPartner()
{
    const int former = members_.endPartnership();
    if (former < 0)
        return 0;
    const std::string address = members_[static_cast<std::size_t>(former)].addressText();
    if (CheckIpAddress(address) != 0) {
        events_.pairingTraffic(PairingTrace::FormerUnreachable, -1, {});
        return 0;
    }
    const std::string cancel = pairingMessage(former, kCanPartner, kPairAns);
    events_.pairingTraffic(PairingTrace::FormerTold, former, cancel);
    send(PortRole::Pairing, address, cancel);
    return 0;
}

void Station::dropPartnerSlot(int slot)
{
    StationSlot& s = members_[static_cast<std::size_t>(slot)];
    s.showAsPartner(false);
    members_.forgetPartner();
    if (!s.isMember())
        return;
    const std::string cancel = pairingMessage(slot, kCanPartner, kPairAns);
    events_.pairingTraffic(PairingTrace::Dropped, slot, cancel);
    send(PortRole::Pairing, s.addressText(), cancel);
}

void Station::requestButton(int slot)
{
    const StationSlot& s = members_[static_cast<std::size_t>(slot)];
    if (view_.fixedPartner() || !s.isMember())
        return;
    cancelPartner();
    members_.forgetPartner();
    // Nothing waits for the answer: the slot becomes the partner when its
    // accept comes.
    if (CheckIpAddress(s.addressText()) != 0)
        return;
    const std::string request = pairingMessage(slot, kReqPartner, kPairReq);
    events_.pairingTraffic(PairingTrace::Requested, slot, request);
    send(PortRole::Pairing, s.addressText(), request);
}

void Station::partnerButton(int slot)
{
    if (!view_.fixedPartner())
        dropPartnerSlot(slot);
}

// Pairing port: PartnerRequest, PartnerAccept, PartnerCancel.
void Station::onPairing(const std::string& text, const std::string& fromAddress)
{
    if (view_.fixedPartner())
        return;
    events_.pairingTraffic(PairingTrace::Heard, -1, traced(text));
    if (overflowDropped(text))
        return;
    const PairingDecision d = decidePairing(membershipState(), text, fromAddress);
    if (d.action == PairingAction::LogBadAddress) {
        logBadPeerAddress(d.sender);
        return;
    }
    if (d.action == PairingAction::Ignore)
        return;
    if (d.cancelFirst) {
        members_.HasPartner = false;
        cancelPartner();
    }
    for (int k : d.slots) {
        if (d.action == PairingAction::Pair) {
            if (net::UdpSocket* monitor = socket(PortRole::Monitor))
                monitor->setRemoteHost(d.sender);
            members_.makePartner(k);
            events_.partnerChanged();
            if (d.sendAccept) {
                const std::string accept = pairingMessage(k, kReqPartner, kPairAns);
                events_.pairingTraffic(PairingTrace::Accepted, k, accept);
                send(PortRole::Pairing, d.sender, accept);
            }
        } else {
            members_.forgetPartner();
            events_.partnerChanged();
        }
    }
    // The mark goes with the partnership, also when the partner's slot was
    // emptied before its cancel came.
    if (!members_.HasPartner)
        events_.partnerChanged();
}

void Station::sendLeave()
{
    const std::string notice = buildLeaveNotice(view_.ownAddress(), view_.ownName());
    events_.leaveTraffic(LeaveTrace::Sent, notice);
    sendToMembers(PortRole::Leave, notice);
}

// Leave port: a LeaveNotice.
void Station::onLeave(const std::string& text, const std::string& fromAddress)
{
    if (overflowDropped(text))
        return;
    const LeaveDecision d = decideLeave(membershipState(), text, fromAddress);
    if (d.logBadAddress) {
        logBadPeerAddress(d.sender);
        return;
    }
    if (d.heard)
        events_.leaveTraffic(LeaveTrace::Heard, traced(text));
    if (d.slot < 0)
        return;
    // The partner that left is no partner any more, as if its cancel had
    // come: a stranger later registered in its freed slot would otherwise
    // be taken for it.
    const bool partnerLeft = members_.HasPartner && members_.isPartner(d.sender);
    members_.removeMember(d.sender);
    events_.memberLeft(d.slot);
    if (partnerLeft) {
        members_.endPartnership();
        members_.PartnerAddress.clear();
        events_.partnerChanged();
    }
}

// ---- texts

void Station::onText(const std::string& text, const std::string& fromAddress)
{
    if (!passesLanGate(view_, fromAddress))
        return;
    events_.captionLine(fromAddress, SanitizeReceivedText(text));
}

void Station::onEditCommand(const std::string& text, const std::string& fromAddress)
{
    if (!passesLanGate(view_, fromAddress))
        return;
    // Any instance on the channel may edit this display; only the three
    // texts exactly.
    if (const std::optional<EditCommandKind> command = parseEditCommand(text))
        events_.editCommand(fromAddress, *command);
}

void Station::onRewrite(const std::string& text, const std::string& fromAddress)
{
    // From any sender on the channel, whatever the LAN input switch says.
    events_.rewrite(fromAddress, SanitizeReceivedText(text));
}

void Station::onMonitor(const std::string& text, const std::string& fromAddress)
{
    if (plan_.interventions) {
        const std::optional<PartnerIntervention> intervention = classifyIntervention(text);
        if (intervention || text == kInterventionDone) {
            // Only the partner's, from its real address: anyone else's are
            // dropped unseen.
            if (!members_.HasPartner || !members_.isPartner(fromAddress))
                return;
            if (intervention)
                events_.partnerIntervention(*intervention);
            else
                events_.interventionDone();
            return;
        }
    }
    const MonitorTextKind kind = classifyMonitorText(text, plan_.monitorSend);
    if (kind == MonitorTextKind::RemoteSettings) {
        // The remote-settings batch and the settings request share this port.
        receiveRemoteSettings(text, fromAddress);
        return;
    }
    // Shown as it came but for what no code page can show: a broken
    // character must not take the first byte of what follows it.
    events_.monitorText(kind, SanitizeReceivedText(text));
}

void Station::onMemberMonitor(const std::string& text, const std::string& fromAddress)
{
    if (!view_.memberMonitorOn())
        return;
    const std::optional<MemberMonitorText> parsed = parseMemberMonitorText(text);
    if (!parsed)
        return;
    // A peer always names its own source address; a text naming another
    // would write that member's row for it. Dropped unlogged, as these
    // come at every key release.
    if (!namesItsRealSender(parsed->address, fromAddress))
        return;
    // The row of the first slot that holds the address, checked or not.
    const int k = members_.slotWithAddress(parsed->address);
    if (k >= 0)
        events_.memberMonitorText(k, SanitizeReceivedText(parsed->text));
}

// ---- remote settings

bool Station::acceptsRemoteSettingsFrom(const std::string& address) const
{
    if (members_.HasPartner && members_.isPartner(address))
        return true;
    return plan_.dualStartChannel >= 0 && view_.channel() == plan_.dualStartChannel && address == "127.0.0.1";
}

bool Station::acceptsWindowChangesFrom(const std::string& address) const
{
    return mayChangeWindows(address, members_.slotWithAddress(address) >= 0, view_.ownAddress(),
                            host_.lookupAddresses().addresses, view_.sendToAll());
}

void Station::receiveRemoteSettings(const std::string& text, const std::string& fromAddress)
{
    using settings::kBatchEnd;
    using settings::kBatchLine;
    using settings::kSettingsRequest;
    if (!acceptsRemoteSettingsFrom(fromAddress)) {
        if (plan_.scrollBoostFromMembers && text != kSettingsRequest && acceptsWindowChangesFrom(fromAddress)) {
            receiveMemberBoost(text, fromAddress);
            return;
        }
        // Told once per batch, by its header and its end, and never with
        // its lines: they may carry the pass phrase.
        if (text == kBatchEnd || text == kSettingsRequest || text == settings::batchHeaderLine())
            events_.logLine(sj("表示設定受信拒否："), sj("パートナー以外から：") + fromAddress);
        return;
    }
    // Logged as a received text is shown: no broken character on the page.
    events_.logLine(sj("表示設定受信："), SanitizeReceivedText(settings::loggableBatchText(text)));
    if (text == kSettingsRequest) {
        events_.settingsRequested();
        return;
    }
    if (text.starts_with(kBatchLine)) {
        // A header starts a batch afresh: what a batch whose end was lost
        // left behind is not applied in front of the next one.
        // The page says so when settings lines go that way.
        if (std::string_view(text).substr(kBatchLine.size()) == settings::headerLine()) {
            const auto dropped = std::count_if(batch_.begin(), batch_.end(),
                                               [](const std::string& l) { return !settings::isHeaderLine(l); });
            if (dropped > 0)
                events_.logLine(sj("表示設定受信："), settings::droppedBeforeHeaderText(static_cast<std::size_t>(dropped)));
            batch_.clear();
        }
        if (batch_.size() < kMaxBatchLines)
            batch_.push_back(text.substr(kBatchLine.size()));
        return;
    }
    if (text == kBatchEnd) {
        std::vector<std::string> batch;
        batch.swap(batch_);
        const PeerChanges::Held fromPeer(peerChanges);
        events_.remoteBatch(std::move(batch));
    }
}

namespace {

// Members whose boost batches are under way at once.
constexpr std::size_t kMostBoostSenders = 8;

} // namespace

void Station::receiveMemberBoost(const std::string& text, const std::string& fromAddress)
{
    using settings::kBatchEnd;
    using settings::kBatchLine;
    auto it = std::find_if(boostBatches_.begin(), boostBatches_.end(),
                           [&](const BoostBatch& b) { return b.sender == fromAddress; });
    if (text.starts_with(kBatchLine)) {
        const std::string line = text.substr(kBatchLine.size());
        if (it == boostBatches_.end()) {
            if (boostBatches_.size() >= kMostBoostSenders)
                boostBatches_.erase(boostBatches_.begin());
            boostBatches_.push_back(BoostBatch{fromAddress, {}, false});
            it = boostBatches_.end() - 1;
        }
        // A header starts the batch afresh.
        if (line == settings::headerLine())
            *it = BoostBatch{fromAddress, {}, false};
        if (it->lines.size() < settings::kScrollBoostBatchLines)
            it->lines.push_back(line);
        else
            it->overflowed = true;
        return;
    }
    if (text != kBatchEnd)
        return;
    BoostBatch batch;
    if (it != boostBatches_.end()) {
        batch = std::move(*it);
        boostBatches_.erase(it);
    }
    if (batch.overflowed || !settings::isScrollBoostBatch(batch.lines)) {
        // One line for the whole batch, none of its lines on it.
        events_.logLine(sj("表示設定受信拒否："), sj("パートナー以外から：") + fromAddress);
        return;
    }
    events_.logLine(sj("表示設定受信："), SanitizeReceivedText(batch.lines[1]));
    const PeerChanges::Held fromPeer(peerChanges);
    events_.remoteBatch(std::move(batch.lines));
}

} // namespace mirelo::lan
