// The membership receivers (search, answer, pairing, leave) take whatever a
// host on the channel sends. One display edition runs for the whole fuzz
// run on a simulated LAN; each input is one datagram from one of two other
// hosts. The first byte picks the port (bits 0-1), the sender (bit 2) and
// sometimes a user action first (bits 5-7), so the table fills, pairs,
// freezes and empties again. Nothing may crash, raise to the user, or cost
// more than a bounded amount per datagram.
//
// Every parser of the membership messages reads the same bytes first, and
// each keeps its promise: its fields are the text's fields at their places
// within the limits, an address it lets through passes the check and one it
// drops for fails it, and what its builder makes of a message parses back.
#include "../display-edition/station.h"
#include "fuzz_application.h"
#include "fuzz_lan_peers.h"

#include "suite/lan/ip_address.h"
#include "suite/lan/membership_messages.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace mirelo;
using namespace mirelo::testing;

namespace {

constexpr const char* kTarget = "fuzz_membership";
constexpr int kPorts[4] = {6722, 6718, 6719, 6724}; // search, answer, pairing, leave

struct World {
    Lan lan;
    Station station{lan, "A", {std::string(FuzzPeers::kProgramAddress) + "/24", "10.0.0.5/8"}};
    std::unique_ptr<FuzzPeers> peers;

    World()
    {
        if (!station.start(lan.clock))
            fuzzFail(kTarget, "the program did not start");
        lan.clock.advance(5000);
        peers = std::make_unique<FuzzPeers>(lan, kTarget);
    }
};

// ---- the parsers

// The text's fields as a receiver reads them: up to the first zero byte,
// split at every ",", the first ten, each cut within the limit.
std::vector<std::string> fieldsOf(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> out;
    for (const std::string& f : text::splitFields(text, ','))
        if (out.size() < lan::kMembershipMaxFields)
            out.push_back(lan::cutMembershipField(f));
    return out;
}

void expectField(const std::vector<std::string>& fields, std::size_t index, const std::string& got)
{
    if (got != (index < fields.size() ? fields[index] : std::string()))
        fuzzFail(kTarget, "a parser named a field that is not the text's");
}

void expectGroup(const std::vector<std::string>& fields, std::size_t index, const std::optional<std::string>& got)
{
    if (got.has_value() != (index < fields.size()) || (got && *got != fields[index]))
        fuzzFail(kTarget, "a group field is not the text's");
}

bool isAddress(const std::string& s) { return lan::CheckIpAddress(s) == 0; }

template <typename Parse>
void expectAddressDrop(const Parse& p, const std::vector<std::string>& fields)
{
    const lan::MembershipDrop& d = p.drop();
    expectField(fields, 0, d.sender);
    const bool badSender = d.reason == lan::MembershipDropReason::BadSender;
    if (!badSender && d.reason != lan::MembershipDropReason::BadAddressForUs)
        fuzzFail(kTarget, "an address parser dropped for no address");
    expectField(fields, badSender ? 0 : 1, d.field);
    if (isAddress(d.field) || (!badSender && !isAddress(d.sender)))
        fuzzFail(kTarget, "a drop names the wrong address");
}

void checkParsers(const std::string& bytes)
{
    const std::vector<std::string> f = fieldsOf(bytes);

    if (const auto search = lan::parseSearchRequest(bytes)) {
        expectField(f, 0, search->sender);
        expectField(f, 1, search->name);
        expectGroup(f, 3, search->group);
        if (!isAddress(search->sender) || search->request != (f.size() > 2 && f[2] == "Req"))
            fuzzFail(kTarget, "a search request let through what it should drop");
        const auto back = lan::parseSearchRequest(lan::buildSearchRequest(search->sender, search->name, 1));
        if (!back || back->name != lan::membershipTextField(search->name) || back->group != "1" || !back->request)
            fuzzFail(kTarget, "a search request does not parse back");
    } else {
        expectAddressDrop(search, f);
    }

    if (const auto answer = lan::parseAnswerPortMessage(bytes)) {
        expectField(f, 0, answer->sender);
        expectField(f, 1, answer->addressForUs);
        expectField(f, 2, answer->name);
        expectGroup(f, 4, answer->group);
        if (answer->kind != lan::AnswerKind::GroupFull && (!isAddress(answer->sender) || !isAddress(answer->addressForUs)))
            fuzzFail(kTarget, "an answer let through a bad address");
    } else {
        expectAddressDrop(answer, f);
    }

    if (const auto pairing = lan::parsePartnerMessage(bytes)) {
        expectField(f, 0, pairing->sender);
        expectField(f, 1, pairing->addressForUs);
        expectField(f, 2, pairing->name);
        expectField(f, 3, std::string(lan::partnerKindText(pairing->kind)));
        const auto back = lan::parsePartnerMessage(lan::buildPairingMessage(
            pairing->sender, pairing->addressForUs, pairing->name, lan::partnerKindText(pairing->kind), "Req"));
        // The sender may hold a line break the builder keeps; a comma it
        // cannot hold.
        if (!back || back->kind != pairing->kind || !back->asksAnswer || back->sender != pairing->sender)
            fuzzFail(kTarget, "a pairing message does not parse back");
    } else {
        expectField(f, 0, pairing.drop().sender);
        expectField(f, 3, pairing.drop().field);
        if (pairing.drop().reason != lan::MembershipDropReason::UnknownKind)
            fuzzFail(kTarget, "a pairing message dropped for another reason than its kind");
    }

    const lan::LeaveNotice leave = lan::parseLeaveNotice(bytes);
    expectField(f, 0, leave.sender);
    expectField(f, 1, leave.name);
}

} // namespace

std::vector<std::string> mireloFuzzSeeds()
{
    std::vector<std::string> seeds;
    for (const MembershipSeed& m : membershipSeeds())
        seeds.push_back(std::string(1, static_cast<char>(static_cast<int>(m.port) | (m.fromY ? 4 : 0))) + m.text);
    const std::string x = FuzzPeers::kAddresses[0], a = FuzzPeers::kProgramAddress;
    seeds.push_back(std::string(1, static_cast<char>(0xC0)) + x + ",X,Req,1");                       // after "メンバーを捜す"
    seeds.push_back(std::string(1, static_cast<char>(0xE2)) + x + "," + a + ",X,Req-Partner,Req"); // after "お休み"
    seeds.push_back(std::string(1, static_cast<char>(0xA1)) + x + "," + a + ",X,Ful");             // switches off first
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    checkParsers(bytes);

    World& w = fuzzWorld<World>();
    display::Tvesk2e& main = w.station.w();
    ui::ScriptedDialogs& dialogs = w.station.dialogs;
    w.lan.lan.clearSent();
    dialogs.clear();

    switch (data[0] >> 5) {
    case 5: main.CheckBox6->setChecked(false); main.CheckBox7->setChecked(false); break;
    case 6: main.Button47->Click(); break;
    case 7: main.Button53->Click(); break;
    default: break;
    }
    const int logBefore = main.RichEdit3->lineCount();
    const std::size_t sentBefore = w.lan.lan.sent().size();

    w.peers->send((data[0] >> 2) & 1, kPorts[data[0] & 3], bytes);
    w.lan.clock.advance(1);

    for (const auto& shown : dialogs.shown)
        if (shown.kind == ui::ScriptedDialogs::Kind::Error)
            fuzzFail(kTarget, "a handler raised an error to the user");
    if (dialogs.shown.size() > 1)
        fuzzFail(kTarget, "more than one message box for one datagram");
    checkDatagramCost(kTarget, w.lan.lan.sent().size() - sentBefore,
                      static_cast<std::size_t>(std::max(0, main.RichEdit3->lineCount() - logBefore)));
    if (w.lan.clock.pendingEvents() > 64)
        fuzzFail(kTarget, "events pile up on the loop");
    // The explanation page is the program's own log and grows with what it
    // rejects, one line a datagram; keep the run's memory flat.
    if (main.RichEdit3->lineCount() > 2000)
        main.RichEdit3->clear();
    return 0;
}
