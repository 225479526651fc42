/*
 * Plays an IPv4 network inside the process, with hosts, subnets, broadcasts and a simple router,
 * for code that talks through the datagram interface. A binding hands its datagram to its host,
 * which works out the receiving hosts and the sender address each one sees, records the send and
 * passes one delivery per host to the shared core. The core applies loss, duplication and delay,
 * and schedules the receiver's call on the scheduler. The core owns the hosts; bindings and queued
 * deliveries hold only weak pointers to it, so both do nothing more once the LAN is gone.
 */
#include "platform/net/simulated_lan.h"

#include <random>
#include <stdexcept>

namespace mirelo::net {

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001; // 127.0.0.1
constexpr std::uint32_t kLimitedBroadcast = 0xFFFFFFFF;

bool isLoopback(std::uint32_t a) { return isLoopbackIpv4(a); }

// The broadcast address of the classful network an address belongs to.
std::uint32_t classfulBroadcast(std::uint32_t a)
{
    const std::uint32_t first = a >> 24;
    if (first >= 192)
        return a | 0x000000FF;
    if (first < 128)
        return a | 0x00FFFFFF;
    return a | 0x0000FFFF;
}

} // namespace

namespace detail {

// The state shared by the LAN, its hosts and its bindings. It must be held by a shared_ptr, since
// deliveries and bindings take weak pointers from it.
struct LanCore : std::enable_shared_from_this<LanCore> {
    explicit LanCore(sys::Scheduler& s) : scheduler(s) {}

    sys::Scheduler& scheduler;
    SimulatedLanOptions options;
    // A fixed seed makes the same sends meet the same losses and delays in each run.
    std::mt19937 rng{1};
    // Bindings and queued deliveries keep raw pointers to hosts, so a removed host is only marked
    // and its object stays.
    std::vector<std::unique_ptr<SimulatedHost>> hosts; // never shrinks
    std::map<std::string, SimulatedHost*> byName;
    std::vector<SentRecord> sent;
    std::size_t delivered = 0;

    // Dividing a 32-bit value by 2^32 gives a number from 0 up to but not including 1, so a
    // probability of 1 always strikes.
    double chance() { return static_cast<double>(rng()) / 4294967296.0; }

    // Loss is drawn first, and only a datagram that survives can be doubled. An option set to 0
    // draws no number, so switching one on shifts the random sequence for the others.
    void queueDelivery(SimulatedHost* to, int port, ReceivedDatagram d)
    {
        int copies = 1;
        if (options.lossProbability > 0 && chance() < options.lossProbability)
            copies = 0;
        if (copies && options.duplicateProbability > 0 && chance() < options.duplicateProbability)
            copies = 2;
        for (int i = 0; i < copies; ++i) {
            std::int64_t delay = std::max<std::int64_t>(0, options.delayMs);
            // Each copy draws its own jitter, both ends included: a delay of 10 with a jitter of 5
            // gives 10 to 15 ms. A later datagram can thus overtake an earlier one.
            if (options.reorderJitterMs > 0)
                delay += static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(options.reorderJitterMs + 1));
            std::weak_ptr<LanCore> weak = weak_from_this();
            // Host and port are looked up on arrival, not at the send: a port released meanwhile
            // misses the datagram, and one bound again meanwhile gets it. The raw host pointer
            // holds as long as the core is locked, which the check on weak ensures.
            scheduler.schedule(delay, [weak, to, port, d]() {
                auto core = weak.lock();
                if (!core || !to->isUp())
                    return;
                auto it = to->bindings_.find(port);
                // Bindings from bindAny have no receiver; what is sent to them is dropped and not
                // counted as delivered.
                if (it == to->bindings_.end() || !it->second.receiver)
                    return;
                // The receiver may release its own binding: call a copy.
                DatagramNetwork::Receiver receiver = it->second.receiver;
                ++core->delivered;
                receiver(d);
            });
        }
    }
};

} // namespace detail

class SimulatedBinding final : public PortBinding {
public:
    SimulatedBinding(std::weak_ptr<detail::LanCore> core, SimulatedHost* host, int port)
        : core_(std::move(core)), host_(host), port_(port)
    {
    }
    ~SimulatedBinding() override
    {
        // The host lives in the core, so host_ may be touched only while the core still exists.
        // Erasing the slot frees the port.
        if (core_.lock())
            host_->bindings_.erase(port_);
    }
    int port() const override { return port_; }
    bool sendTo(const std::string& address, int port, std::string_view bytes, std::string* error) override
    {
        // Must come before any use of host_, which dangles once the core is gone.
        if (!core_.lock()) {
            if (error)
                *error = "network is gone";
            return false;
        }
        return host_->send(port_, address, port, bytes, error);
    }

private:
    std::weak_ptr<detail::LanCore> core_;
    SimulatedHost* host_;
    int port_;
};

SimulatedHost::SimulatedHost(detail::LanCore& core, std::string name, std::vector<Interface> interfaces)
    : core_(core), name_(std::move(name)), interfaces_(std::move(interfaces))
{
}

SimulatedHost::~SimulatedHost() = default;

std::vector<std::string> SimulatedHost::addresses() const
{
    std::vector<std::string> out;
    for (const auto& i : interfaces_)
        out.push_back(formatDottedIpv4(i.address));
    return out;
}

sys::Scheduler& SimulatedHost::scheduler() { return core_.scheduler; }

// Zero in source_ stands for the system's choice. An address that is refused also resets source_,
// so an earlier choice does not survive a failed call.
bool SimulatedHost::setSourceAddress(const std::string& dotted)
{
    if (dotted.empty()) {
        source_ = 0;
        return true;
    }
    std::uint32_t a = 0;
    // Each host owns all of 127.x.x.x, though no interface lists it.
    bool own = parseDottedIpv4(dotted, a) && isLoopback(a);
    for (const auto& i : interfaces_)
        own = own || i.address == a;
    source_ = own ? a : 0;
    return own;
}

std::string SimulatedHost::sourceAddress() const { return source_ ? formatDottedIpv4(source_) : std::string(); }

std::unique_ptr<PortBinding> SimulatedHost::bind(int port, Receiver receiver, std::string* error)
{
    if (port < 1 || port > 65535) {
        if (error)
            *error = "port " + std::to_string(port) + " out of range";
        return nullptr;
    }
    // A port has one binding per host; other hosts may bind the same number.
    if (bindings_.count(port)) {
        if (error)
            *error = "port " + std::to_string(port) + " already bound on host " + name_;
        return nullptr;
    }
    // The slot lasts as long as the returned binding, whose destructor erases it.
    bindings_[port] = Slot{std::move(receiver)};
    return std::make_unique<SimulatedBinding>(core_.weak_from_this(), this, port);
}

std::unique_ptr<PortBinding> SimulatedHost::bindAny(std::string* error)
{
    // The range 49152 to 65535 holds 16384 ports, so the search gives up after as many tries. It
    // goes on from the last port handed out, so a released one is not taken again at once.
    for (int tries = 0; tries < 16384; ++tries) {
        const int port = nextEphemeral_;
        nextEphemeral_ = nextEphemeral_ >= 65535 ? 49152 : nextEphemeral_ + 1;
        if (!bindings_.count(port)) {
            bindings_[port] = Slot{};
            return std::make_unique<SimulatedBinding>(core_.weak_from_this(), this, port);
        }
    }
    if (error)
        *error = "no free port on host " + name_;
    return nullptr;
}

// Checks the arguments, collects the targets, records the send and only then queues deliveries. A
// send that fails is neither recorded nor delivered.
bool SimulatedHost::send(int fromPort, const std::string& address, int port, std::string_view bytes, std::string* error)
{
    auto fail = [&](std::string text) {
        if (error)
            *error = std::move(text);
        return false;
    };
    std::uint32_t to = 0;
    if (!parseDottedIpv4(address, to))
        return fail("not a dotted IPv4 address: " + address);
    if (port < 1 || port > 65535)
        return fail("port " + std::to_string(port) + " out of range");
    if (bytes.size() > kMaxDatagramBytes)
        return fail("datagram of " + std::to_string(bytes.size()) + " bytes is too large");
    // Beyond this check every address outside loopback has at least one interface to leave by,
    // which the calls of interfaces_.front() below rely on.
    if (!isLoopback(to) && interfaces_.empty())
        return fail("network unreachable from host " + name_);

    // The address a receiver with interface (address, mask) sees: the chosen
    // source, else ours on its subnet, else ours in its classful network,
    // else our first one.
    const bool networkSource = source_ != 0 && !isLoopback(source_);
    auto senderFor = [this, networkSource](const Interface& theirs) {
        if (networkSource)
            return source_;
        for (const auto& mine : interfaces_)
            if ((mine.address & mine.mask) == (theirs.address & mine.mask))
                return mine.address;
        for (const auto& mine : interfaces_)
            if (classfulBroadcast(mine.address) == classfulBroadcast(theirs.address))
                return mine.address;
        return interfaces_.front().address;
    };

    std::uint32_t recordedFrom = kLoopback;
    std::vector<std::pair<SimulatedHost*, std::uint32_t>> targets;
    if (isLoopback(to)) {
        // Toward loopback only a loopback source is taken.
        recordedFrom = (source_ != 0 && isLoopback(source_)) ? source_ : kLoopback;
        // Loopback never leaves the host: it is its own only target.
        targets.emplace_back(this, recordedFrom);
    } else if (to == kLimitedBroadcast) {
        recordedFrom = networkSource ? source_ : interfaces_.front().address;
        for (const auto& h : core_.hosts) {
            if (h->removed_)
                continue;
            // A host sharing two subnets with the sender still gets one copy; found ends the outer
            // loop. The sender is in the list as well and hears its own broadcast.
            bool found = false;
            for (const auto& mine : interfaces_) {
                for (const auto& theirs : h->interfaces_) {
                    if ((mine.address & mine.mask) == (theirs.address & mine.mask)) {
                        targets.emplace_back(h.get(), networkSource ? source_ : mine.address);
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
        }
    } else {
        // On a subnet of ours the address is a host there or the subnet's
        // broadcast; anything else leaves through a router, which forwards
        // to the host that holds the address, or to a subnet whose directed
        // broadcast it is (as a VPN router toward a remote network does),
        // but never a classful broadcast across the subnets of a network.
        const Interface* link = nullptr;
        for (const auto& mine : interfaces_)
            if ((to & mine.mask) == (mine.address & mine.mask)) {
                link = &mine;
                break;
            }
        const bool hasBroadcast = link && link->mask != 0xFFFFFFFF && link->mask != 0xFFFFFFFE;
        const bool linkBroadcast = hasBroadcast && to == (link->address | ~link->mask);
        // A LAN without a default route has no way off its subnets.
        if (!link && core_.options.offLinkUnreachable)
            return fail("send to " + address + ": Network is unreachable");
        bool recorded = false;
        for (const auto& h : core_.hosts) {
            if (h->removed_)
                continue;
            for (const auto& theirs : h->interfaces_) {
                bool reached = to == theirs.address;
                if (linkBroadcast)
                    reached = reached || (theirs.address & link->mask) == (link->address & link->mask);
                else if (!link)
                    reached = reached || (theirs.mask != 0xFFFFFFFF && to == (theirs.address | ~theirs.mask));
                if (reached) {
                    const std::uint32_t from = senderFor(theirs);
                    targets.emplace_back(h.get(), from);
                    // Receivers may see different senders; the record keeps the one for the first
                    // host reached.
                    if (!recorded) {
                        recordedFrom = from;
                        recorded = true;
                    }
                    break; // one copy per host
                }
            }
        }
        // Nobody holds the address. As with real UDP the send still succeeds and is recorded, with
        // no delivery.
        if (!recorded)
            recordedFrom = networkSource ? source_ : interfaces_.front().address;
    }

    // Recorded before the check for a dead host and before any loss is drawn, so the list shows
    // what was sent, not what arrived.
    core_.sent.push_back(SentRecord{name_, formatDottedIpv4(recordedFrom), fromPort, address, port, std::string(bytes)});
    if (!isUp())
        return true; // gone out of a dead cable: nobody hears it
    for (const auto& [host, from] : targets)
        core_.queueDelivery(host, port, ReceivedDatagram{std::string(bytes), formatDottedIpv4(from), fromPort});
    return true;
}

SimulatedLan::SimulatedLan(sys::Scheduler& scheduler) : core_(std::make_shared<detail::LanCore>(scheduler)) {}

SimulatedLan::~SimulatedLan() = default;

// All addresses are checked before the host is added, so an exception leaves the LAN as it was.
SimulatedHost& SimulatedLan::addHost(std::string name, std::vector<std::string> cidrs)
{
    if (core_->byName.count(name))
        throw std::invalid_argument("host " + name + " exists already");
    std::vector<SimulatedHost::Interface> interfaces;
    for (const auto& cidr : cidrs) {
        const auto slash = cidr.find('/');
        std::uint32_t addr = 0;
        if (slash == std::string::npos || !parseDottedIpv4(std::string_view(cidr).substr(0, slash), addr))
            throw std::invalid_argument("not an a.b.c.d/prefix address: " + cidr);
        const std::string prefixText = cidr.substr(slash + 1);
        // At most two digits, and digits only, so stoi below can neither throw nor overflow.
        if (prefixText.empty() || prefixText.size() > 2 || prefixText.find_first_not_of("0123456789") != std::string::npos)
            throw std::invalid_argument("bad prefix length: " + cidr);
        const int prefix = std::stoi(prefixText);
        if (prefix > 32)
            throw std::invalid_argument("bad prefix length: " + cidr);
        if (isLoopback(addr))
            throw std::invalid_argument("loopback is given to every host: " + cidr);
        // Shifting a 32-bit value by 32 is undefined, hence the separate case for /0. A /24 gives
        // 0xFFFFFF00.
        const std::uint32_t mask = prefix == 0 ? 0 : 0xFFFFFFFFu << (32 - prefix);
        interfaces.push_back({addr, mask});
    }
    auto host = std::unique_ptr<SimulatedHost>(new SimulatedHost(*core_, name, std::move(interfaces)));
    // The reference stays good as more hosts are added: the vector moves the pointers, not the
    // hosts.
    SimulatedHost& ref = *host;
    core_->hosts.push_back(std::move(host));
    core_->byName[name] = &ref;
    return ref;
}

// Throws for an unknown or removed name, and setHostUp and removeHost do so through it.
SimulatedHost& SimulatedLan::host(const std::string& name)
{
    auto it = core_->byName.find(name);
    if (it == core_->byName.end())
        throw std::invalid_argument("no host " + name);
    return *it->second;
}

void SimulatedLan::setHostUp(const std::string& name, bool up) { host(name).up_ = up; }

// The host is marked and loses its name, which a new host may then take. Its bindings can still be
// destroyed normally.
void SimulatedLan::removeHost(const std::string& name)
{
    host(name).removed_ = true;
    core_->byName.erase(name);
}

void SimulatedLan::setOptions(const SimulatedLanOptions& options)
{
    core_->options = options;
    // Reseeds on each call, even with an unchanged seed, so the random sequence starts over.
    // Deliveries already queued keep their delay.
    core_->rng.seed(options.seed);
}

const SimulatedLanOptions& SimulatedLan::options() const { return core_->options; }

const std::vector<SentRecord>& SimulatedLan::sent() const { return core_->sent; }

// Leaves the count of delivered datagrams as it is.
void SimulatedLan::clearSent() { core_->sent.clear(); }

std::size_t SimulatedLan::deliveredCount() const { return core_->delivered; }

} // namespace mirelo::net
