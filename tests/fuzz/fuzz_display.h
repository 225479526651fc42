#pragma once
// The display a receiver target fuzzes: one display edition on a simulated
// LAN, past its start-up timer with notices off (they would pile up in the
// scripted dialogs), and another host to send the inputs from; and what the
// targets read out of an input and check in the display box.
#include "../display-edition/station.h"

#include "suite/settings/setting_line.h"
#include "suite/settings/settings_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelo::testing {

// Of one display build: the result sheet's (FuzzDisplay) or the later
// build's.
template <class StationT>
struct FuzzDisplayOf {
    static constexpr const char* kDisplayAddress = "192.168.1.10";
    static constexpr const char* kSenderAddress = "192.168.1.99";

    Lan lan;
    StationT display{lan, "A", {std::string(kDisplayAddress) + "/24"}};
    std::unique_ptr<net::PortBinding> sender;

    explicit FuzzDisplayOf(const char* target) : target_(target)
    {
        if (!display.start(lan.clock))
            fail("the display edition did not start");
        lan.clock.advance(5000);
        lan.clock.runUntilIdle();
        display.w().CheckBox23->setChecked(false);
        std::string error;
        sender = lan.lan.addHost("X", {std::string(kSenderAddress) + "/24"}).bindAny(&error);
        if (!sender)
            fail("no sending host");
    }

    [[noreturn]] void fail(const char* what) const
    {
        std::fprintf(stderr, "%s: %s\n", target_, what);
        std::abort();
    }

    // From the sending host to the display; it arrives when the clock runs.
    void send(int port, const std::string& bytes) { sender->sendTo(kDisplayAddress, port, bytes, nullptr); }

    // Called for every input: now and then the display text and the
    // recorder start empty again, so that a run does not check an ever
    // longer box.
    void clearNowAndThen()
    {
        constexpr int kClearEvery = 200;
        if (++inputs_ % kClearEvery != 0)
            return;
        display.w().Button44Click();
        display.program->karaokeRemoteWindow().RichEdit1->clear();
    }

    // What an input sent and asked is not kept for the next one.
    void forget()
    {
        lan.lan.clearSent();
        display.dialogs.clear();
    }

private:
    const char* target_;
    int inputs_ = 0;
};
struct FuzzDisplay : FuzzDisplayOf<Station> {
    using FuzzDisplayOf::FuzzDisplayOf;
};

// The datagrams of an input after its first byte: each a two-byte length
// (taken modulo lengthModulo, so that both sides of a receiver's drop are
// reached) and as many bytes as are left of it; at most 64.
inline std::vector<std::string> lengthFramedDatagrams(const uint8_t* data, size_t size, std::size_t lengthModulo)
{
    std::vector<std::string> out;
    std::size_t i = 1;
    while (i + 2 <= size && out.size() < 64) {
        const std::size_t length = ((static_cast<std::size_t>(data[i]) << 8) | data[i + 1]) % lengthModulo;
        i += 2;
        const std::size_t n = std::min(length, size - i);
        std::string d(reinterpret_cast<const char*>(data) + i, n);
        i += n;
        if (!d.empty())
            out.push_back(std::move(d)); // a datagram is never empty
    }
    return out;
}

// A seed of such an input: the switches, then the datagrams.
inline std::string lengthFramed(char switches, const std::vector<std::string>& datagrams)
{
    std::string out(1, switches);
    for (const std::string& d : datagrams) {
        out += static_cast<char>((d.size() >> 8) & 0xFF);
        out += static_cast<char>(d.size() & 0xFF);
        out += d;
    }
    return out;
}

// The datagram of an input whose first byte chooses the switches.
inline std::string datagramOf(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
}

// The lines of a settings memo made of an input whose first byte puts the
// header in front (bit 0), without those keep(LineFields) turns down.
template <typename Keep>
std::vector<std::string> memoLinesOf(const uint8_t* data, size_t size, Keep keep)
{
    std::vector<std::string> lines;
    if ((data[0] & 0x01) != 0)
        lines.push_back(settings::headerLine());
    for (std::string& line : settings::splitFileLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)))
        if (keep(settings::LineFields(line)))
            lines.push_back(std::move(line));
    return lines;
}

inline bool isTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Every lead byte has its second byte. (Walked from the start, which a line
// break never misleads: CR and LF are never the second byte of a
// character.)
inline bool wholeCharacters(std::string_view t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!text::isLeadByte(t[i]))
            continue;
        if (i + 1 >= t.size() || !isTrailByte(static_cast<unsigned char>(t[i + 1])))
            return false;
        ++i;
    }
    return true;
}

// The text made of whole characters: a lead byte without its second byte
// becomes "?".
inline std::string ofWholeCharacters(std::string t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!text::isLeadByte(t[i]))
            continue;
        if (i + 1 < t.size() && isTrailByte(static_cast<unsigned char>(t[i + 1])))
            ++i;
        else
            t[i] = '?';
    }
    return t;
}

} // namespace mirelo::testing
