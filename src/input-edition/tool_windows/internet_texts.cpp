/*
 * Turns the window's values into message, file and form texts and takes received texts apart
 * again, without any state of its own. Received fields pass through cutField before a caller sees
 * them, while the functions that build messages join their parts uncut, so the sender has to check
 * the finished size. Failure is told by the result, an empty optional or a nonzero code, and the
 * window chooses the message.
 */
#include "input-edition/tool_windows/internet_texts.h"

#include "platform/net/http_client.h"
#include "platform/text/cp932.h"

namespace mirelo::input::internet {

Bytes cutField(std::string_view field) { return Bytes(field.substr(0, text::safeCut(field, kFieldMaxBytes))); }

std::vector<Bytes> receivedFields(std::string_view t)
{
    std::vector<Bytes> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = t.find(',', at);
        out.push_back(cutField(t.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at)));
        // The test comes after the push, so there is always at least one field: an empty text
        // gives one empty field, and "Req,5," gives "Req", "5" and an empty one.
        if (comma == std::string_view::npos)
            return out;
        at = comma + 1;
    }
}

int splitNameAddress(std::string_view entry, Entry& out)
{
    // A comma is never a trail byte, so the byte walk is the character walk.
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos)
        return 2;
    // Both checks come before the first write, which is what leaves out untouched on failure.
    // "A,B,C" gives 1, "A" gives 2, and "," gives 0 with two empty parts.
    if (entry.find(',', comma + 1) != std::string_view::npos)
        return 1;
    out.name = cutField(entry.substr(0, comma));
    out.address = cutField(entry.substr(comma + 1));
    return 0;
}

std::vector<Bytes> readAddressFile(std::string_view bytes)
{
    // As a string list loads a file: CR LF, CR or LF ends a line, and a
    // line break at the end adds no empty line.
    std::vector<Bytes> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.emplace_back(bytes.substr(at, end - at));
        // CR is taken before LF, so CR LF counts as one line end. "a", CR LF, CR LF, "b" gives
        // three lines, the middle one empty.
        if (end < bytes.size() && bytes[end] == '\r')
            ++end;
        if (end < bytes.size() && bytes[end] == '\n')
            ++end;
        at = end;
    }
    return lines;
}

Bytes writeAddressFile(const std::vector<Bytes>& lines)
{
    Bytes out;
    // The last line gets its CR LF too, and readAddressFile adds no empty line for it, so lines
    // without breaks inside come back unchanged.
    for (const Bytes& l : lines)
        out += l + "\r\n";
    return out;
}

Bytes scanRequest(int channel, int group, std::string_view name, std::string_view address)
{
    // Name and address are fields 3 and 4, counted from 0, where the probe port's receiver and
    // Button9Click read them.
    return "Req," + text::intToStr(channel) + "," + text::intToStr(group) + "," + Bytes(name) + "," + Bytes(address);
}

Bytes scanAnswer(int channel, int group, std::string_view name, std::string_view globalAddress)
{
    return "Ans," + text::intToStr(channel) + "," + text::intToStr(group) + "," + Bytes(name) + "," +
           Bytes(globalAddress);
}

Bytes memberListRequest(std::string_view name, std::string_view address)
{
    // Also starts with "Req", but has no channel or group: name and address are fields 1 and 2.
    // The port decides which layout applies.
    return "Req," + Bytes(name) + "," + Bytes(address);
}

Bytes memberListAnswer(std::string_view name, std::string_view address)
{
    return "Ans," + Bytes(name) + "," + Bytes(address);
}

Bytes serverUrl(std::string_view base, std::string_view path)
{
    Bytes b(base);
    // Only the base loses its slashes; the path must bring its own.
    while (!b.empty() && b.back() == '/')
        b.pop_back();
    return b + Bytes(path);
}

Bytes onlineListForm(std::string_view name, std::string_view passPhrase, std::string_view circle,
                     std::string_view onOff)
{
    using net::formEncode;
    // Each value is encoded by itself, so a "&" or "=" inside a name cannot be taken for a
    // separator.
    return "name02=" + formEncode(Bytes(name)) + "&pass_wd=" + formEncode(Bytes(passPhrase)) +
           "&circle=" + formEncode(Bytes(circle)) + "&comment02=" + formEncode(text::sj("MireloBelanより(99以降)")) +
           "&on_line=" + formEncode(Bytes(onOff));
}

namespace {

// The length of the character at pos, a CR LF counting as one.
std::size_t stepAt(std::string_view s, std::size_t pos)
{
    if (s[pos] == '\r' && pos + 1 < s.size() && s[pos + 1] == '\n')
        return 2;
    return text::charLengthAt(s, pos);
}

} // namespace

std::optional<Bytes> extractBodyText(std::string_view page)
{
    // "<" is neither a lead nor a trail byte: a marker found by bytes
    // starts at a character.
    const std::size_t open = page.find("<BODY>");
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = page.find("</BODY>", open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    // Counts characters, not bytes, so that neither cut can split a double-byte character. The
    // count starts at the marker itself: the ten skipped are the six of "<BODY>" and four after
    // it.
    std::vector<std::size_t> starts;
    for (std::size_t at = open; at < close; at += stepAt(page, at))
        starts.push_back(at);
    // With exactly 15 starts both cuts fall on starts[10] and the text is empty; with 20 they are
    // starts[10] and starts[15], which leaves five characters.
    if (starts.size() < 15)
        return std::nullopt;
    const std::size_t from = starts[10];
    const std::size_t to = starts[starts.size() - 5];
    return Bytes(page.substr(from, to - from));
}

std::optional<Bytes> extractListSection(std::string_view reply)
{
    const std::size_t open = reply.find("<HR><HR>");
    if (open == std::string_view::npos)
        return std::nullopt;
    // 8 is the length of "<HR><HR>". Searching from behind it means a third "<HR>" directly after
    // gives an empty section, not a failure.
    const std::size_t from = open + 8;
    const std::size_t close = reply.find("<HR>", from);
    if (close == std::string_view::npos)
        return std::nullopt;
    return Bytes(reply.substr(from, close - from));
}

std::vector<Bytes> onlineListEntries(std::string_view section)
{
    std::vector<Bytes> out;
    Bytes first, current;
    bool second = false;
    for (const char c : section) {
        if (c != ',') {
            current += c;
            continue;
        }
        // The commas alternate: the first one stores the name, the second one completes the pair.
        // "A,1,B,2" gives only "A,1", because nothing closes the "2".
        if (!second) {
            first = std::move(current);
            second = true;
        } else {
            out.push_back(cutField(first) + "," + cutField(current));
            second = false;
        }
        // Needed after both branches: a moved-from string has no promised content, and the next
        // field must start empty.
        current.clear();
    }
    return out;
}

} // namespace mirelo::input::internet
